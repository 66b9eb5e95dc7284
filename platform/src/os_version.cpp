/*
 * Reports the system version from an environment variable, or the provided level when it is unset.
 */
#include "platform/os_version.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

const char kVersionVariable[] = "PLATFORM_SYSTEM_VERSION";
// The level whose interfaces this layer stands in for.
const SystemVersion kProvidedLevel{10, 6};

} // namespace

SystemVersion system_version() {
    const char *text = std::getenv(kVersionVariable);
    if (text == nullptr) return kProvidedLevel;
    SystemVersion version;
    int major = 0, minor = 0;
    char rest = '\0';
    // The trailing %c detects leftovers: "10.6" converts two items, "10.6.8" three, which leaves
    // the default-constructed version.
    if (std::sscanf(text, "%d.%d%c", &major, &minor, &rest) == 2 && major >= 0 && minor >= 0) {
        version.major = major;
        version.minor = minor;
    }
    return version;
}

} // namespace platform
