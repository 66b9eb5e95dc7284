// DevCaps documents kept as files under tests/fixtures/devcap, shared by
// the reader and writer tests of the codec families.
#ifndef FERRIX_TESTS_DEVCAP_FIXTURE_H
#define FERRIX_TESTS_DEVCAP_FIXTURE_H

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace devcap_fixture {

// The text of tests/fixtures/devcap/<relative>; empty when it is missing.
inline std::string text(const std::string &relative) {
    const char *dir = std::getenv("TEST_DATA_DIR");
    std::ifstream in(std::string(dir != nullptr ? dir : ".") + "/tests/fixtures/devcap/" +
                     relative);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

} // namespace devcap_fixture

#endif // FERRIX_TESTS_DEVCAP_FIXTURE_H
