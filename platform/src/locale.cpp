#include "platform/locale.h"
#include "utf8.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>

namespace platform {

namespace {

const wchar_t kDefaultSeparator[] = L".";

// Owns a locale_t for the duration of one call.
class ScopedLocale {
  public:
    explicit ScopedLocale(locale_t loc) : loc_(loc) {}
    ~ScopedLocale() {
        if (loc_ != locale_t(0)) freelocale(loc_);
    }
    ScopedLocale(const ScopedLocale &) = delete;
    ScopedLocale &operator=(const ScopedLocale &) = delete;
    locale_t get() const { return loc_; }

  private:
    locale_t loc_;
};

// The separator bytes are in the locale's own character set, so they are
// decoded under that locale's character type; undecodable bytes give none.
std::wstring decode(const char *bytes, locale_t loc) {
    const locale_t previous = uselocale(loc);
    std::wstring text;
    const std::size_t length = std::mbstowcs(nullptr, bytes, 0);
    if (length != static_cast<std::size_t>(-1)) {
        text.resize(length);
        std::mbstowcs(&text[0], bytes, length);
    }
    uselocale(previous);
    return text;
}

// The override lives in the environment so that every copy of this
// library in the process (each shared library links its own) sees it.
const char kMeasurementVariable[] = "PLATFORM_MEASUREMENT";
const char kSeparatorVariable[] = "PLATFORM_DECIMAL_SEPARATOR";

std::optional<std::string> variable(const char *name) {
    const char *value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

void restore(const char *name, const std::optional<std::string> &value) {
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
}

} // namespace

ScopedLocaleOverride::ScopedLocaleOverride(std::optional<bool> metric,
                                           std::optional<std::string> separator)
    : previousMetric_(variable(kMeasurementVariable)),
      previousSeparator_(variable(kSeparatorVariable)) {
    if (metric) setenv(kMeasurementVariable, *metric ? "metric" : "us", 1);
    if (separator && !separator->empty()) setenv(kSeparatorVariable, separator->c_str(), 1);
}

ScopedLocaleOverride::~ScopedLocaleOverride() {
    restore(kMeasurementVariable, previousMetric_);
    restore(kSeparatorVariable, previousSeparator_);
}

std::string decimal_separator_utf8() {
    std::string out;
    for (wchar_t wc : decimal_separator()) detail::appendUtf8(&out, static_cast<unsigned long>(wc));
    return out;
}

std::wstring decimal_separator() {
    if (auto separator = variable(kSeparatorVariable)) {
        std::wstring text = detail::decodeUtf8(*separator);
        if (!text.empty()) return text;
    }
    // The character type comes from the same environment so that the
    // separator's bytes can be decoded; a numeric locale alone still serves
    // for an ASCII separator.
    ScopedLocale loc(newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, "", locale_t(0)));
    ScopedLocale numeric_only(loc.get() == locale_t(0) ? newlocale(LC_NUMERIC_MASK, "", locale_t(0))
                                                       : locale_t(0));
    const locale_t use = loc.get() != locale_t(0) ? loc.get() : numeric_only.get();
    if (use == locale_t(0)) return kDefaultSeparator;
    const char *radix = nl_langinfo_l(RADIXCHAR, use);
    if (radix == nullptr || *radix == '\0') return kDefaultSeparator;
    std::wstring separator = decode(radix, use);
    return separator.empty() ? std::wstring(kDefaultSeparator) : separator;
}

bool uses_metric_system() {
    if (auto measurement = variable(kMeasurementVariable)) return *measurement != "us";
    // glibc's measurement category: 1 is metric, 2 is the US system.
    ScopedLocale loc(newlocale(LC_MEASUREMENT_MASK, "", locale_t(0)));
    if (loc.get() == locale_t(0)) return true;
    const char *measurement = nl_langinfo_l(_NL_MEASUREMENT_MEASUREMENT, loc.get());
    return measurement == nullptr || measurement[0] != 2;
}

} // namespace platform
