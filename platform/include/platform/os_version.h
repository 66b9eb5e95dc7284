// The host system's version, as the system-version query of the host
// would give it.
#ifndef PLATFORM_OS_VERSION_H
#define PLATFORM_OS_VERSION_H

namespace platform {

struct SystemVersion {
    int major = 0;
    int minor = 0;
};

// The interface level this stand-in provides, unless the environment
// variable PLATFORM_SYSTEM_VERSION ("major.minor") names another (tests,
// hosts that emulate an older system). A value that does not read as two
// numbers gives 0.0, as a failed query does.
SystemVersion system_version();

} // namespace platform

#endif // PLATFORM_OS_VERSION_H
