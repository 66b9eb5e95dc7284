// Shared helpers of the platform tests.
#ifndef PLATFORM_TEST_SUPPORT_H
#define PLATFORM_TEST_SUPPORT_H

#include <testsupport/user_locales.h>

#include <cstdlib>
#include <functional>
#include <string>

inline std::string test_data(const std::string &relative) {
    const char *dir = std::getenv("TEST_DATA_DIR");
    return std::string(dir != nullptr ? dir : ".") + "/tests/data/" + relative;
}

// Runs body once under each desktop locale that can be set here, the
// process set to it as a desktop host sets it; the reasons of those that
// cannot, empty when every one ran.
inline std::string under_user_locales(const std::function<void(const std::string &)> &body) {
    std::string why;
    int tried = 0;
    for (const std::string &name : testsupport::userLocales()) {
        testsupport::ScopedUserLocale locale(name);
        if (!locale.ok()) {
            why += name + ": " + locale.why() + "; ";
            continue;
        }
        ++tried;
        body(name);
    }
    return tried == 0 ? why : std::string();
}

#endif // PLATFORM_TEST_SUPPORT_H
