#include "platform/locale.h"
#include "platform/text_encoding.h"
#include "utf8.h"

#include <array>
#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <mutex>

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
    std::wstring text = wideFromLocaleText(bytes).value_or(std::wstring());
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

// An answer made from the environment, kept until one of the variables it
// was made from changes. Building a locale opens and maps its files, which a
// caller asking once per table cell must not pay at every call; comparing
// the variables is cheap, so a changed environment is still seen at once.
template <typename Answer, std::size_t N> class RememberedAnswer {
  public:
    using Names = std::array<const char *, N>;
    explicit RememberedAnswer(const Names &names) : names_(names) {}

    template <typename Make> Answer get(Make make) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!made_ || changed()) {
            // Read before the answer is made: a change while it is being
            // made then shows at the next call.
            for (std::size_t i = 0; i < N; ++i)
                values_[i] = variable(names_[i]);
            answer_ = make();
            made_ = true;
        }
        return answer_;
    }

  private:
    bool changed() const {
        for (std::size_t i = 0; i < N; ++i) {
            const char *now = std::getenv(names_[i]);
            if (now == nullptr ? values_[i].has_value() : !values_[i] || *values_[i] != now)
                return true;
        }
        return false;
    }

    const Names names_;
    std::array<std::optional<std::string>, N> values_;
    Answer answer_{};
    bool made_ = false;
    std::mutex mutex_;
};

struct Separator {
    std::wstring wide;
    std::string utf8;
};

std::wstring separatorOfLocale() {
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

Separator separatorOfEnvironment() {
    Separator separator{separatorOfLocale(), std::string()};
    for (wchar_t wc : separator.wide)
        detail::appendUtf8(&separator.utf8, static_cast<unsigned long>(wc));
    return separator;
}

bool metricOfEnvironment() {
    if (auto measurement = variable(kMeasurementVariable)) return *measurement != "us";
    // glibc's measurement category: 1 is metric, 2 is the US system.
    ScopedLocale loc(newlocale(LC_MEASUREMENT_MASK, "", locale_t(0)));
    if (loc.get() == locale_t(0)) return true;
    const char *measurement = nl_langinfo_l(_NL_MEASUREMENT_MEASUREMENT, loc.get());
    return measurement == nullptr || measurement[0] != 2;
}

// What newlocale reads for the categories asked, and the override.
RememberedAnswer<Separator, 6> &rememberedSeparator() {
    static RememberedAnswer<Separator, 6> remembered(
        {kSeparatorVariable, "LC_ALL", "LC_NUMERIC", "LC_CTYPE", "LANG", "LOCPATH"});
    return remembered;
}

RememberedAnswer<bool, 5> &rememberedMetric() {
    static RememberedAnswer<bool, 5> remembered(
        {kMeasurementVariable, "LC_ALL", "LC_MEASUREMENT", "LANG", "LOCPATH"});
    return remembered;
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
    return rememberedSeparator().get(separatorOfEnvironment).utf8;
}

std::wstring decimal_separator() {
    return rememberedSeparator().get(separatorOfEnvironment).wide;
}

bool uses_metric_system() {
    return rememberedMetric().get(metricOfEnvironment);
}

} // namespace platform
