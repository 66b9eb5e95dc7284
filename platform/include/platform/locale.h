// Locale facts of the user's environment that the host system would
// otherwise supply.
#ifndef PLATFORM_LOCALE_H
#define PLATFORM_LOCALE_H

#include <optional>
#include <string>

namespace platform {

// The decimal separator of the user's current locale, as the environment
// names it (LC_ALL, then LC_NUMERIC, then LANG). The environment is read
// afresh on every call, the locale itself only when the environment changed
// since the last; "." when no locale can be had or its separator is empty.
std::wstring decimal_separator();

// Whether the user's locale measures in metric units, as the environment
// names its measurement locale (LC_ALL, then LC_MEASUREMENT, then LANG).
// Read afresh on every call, as the separator is; metric when no locale can
// be had.
bool uses_metric_system();

// Replaces, while it lives, what the locale says about the metric system
// and the decimal separator (UTF-8), for tests and headless hosts. The
// override is kept in the environment variables PLATFORM_MEASUREMENT
// ("metric" or "us") and PLATFORM_DECIMAL_SEPARATOR, which a host may set
// itself; scopes nest, the innermost wins.
class ScopedLocaleOverride {
  public:
    ScopedLocaleOverride(std::optional<bool> metric, std::optional<std::string> separator);
    ~ScopedLocaleOverride();
    ScopedLocaleOverride(const ScopedLocaleOverride &) = delete;
    ScopedLocaleOverride &operator=(const ScopedLocaleOverride &) = delete;

  private:
    std::optional<std::string> previousMetric_;
    std::optional<std::string> previousSeparator_;
};

// The decimal separator as UTF-8 text.
std::string decimal_separator_utf8();

} // namespace platform

#endif // PLATFORM_LOCALE_H
