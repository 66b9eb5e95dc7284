// Shared helpers of the platform tests.
#ifndef PLATFORM_TEST_SUPPORT_H
#define PLATFORM_TEST_SUPPORT_H

#include <cstdlib>
#include <string>

inline std::string test_data(const std::string &relative) {
    const char *dir = std::getenv("TEST_DATA_DIR");
    return std::string(dir != nullptr ? dir : ".") + "/tests/data/" + relative;
}

#endif // PLATFORM_TEST_SUPPORT_H
