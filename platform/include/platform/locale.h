// Locale facts of the user's environment that the host system would
// otherwise supply.
#ifndef PLATFORM_LOCALE_H
#define PLATFORM_LOCALE_H

#include <string>

namespace platform {

// The decimal separator of the user's current locale, as the environment
// names it (LC_ALL, then LC_NUMERIC, then LANG). The environment is read
// afresh on every call; "." when no locale can be had or its separator is
// empty.
std::wstring decimal_separator();

// Whether the user's locale measures in metric units, as the environment
// names its measurement locale (LC_ALL, then LC_MEASUREMENT, then LANG).
// Read afresh on every call; metric when no locale can be had.
bool uses_metric_system();

} // namespace platform

#endif // PLATFORM_LOCALE_H
