// DevCaps documents kept as files under tests/fixtures/devcap, shared by
// the reader and writer tests of the codec families.
#ifndef FERRIX_TESTS_DEVCAP_FIXTURE_H
#define FERRIX_TESTS_DEVCAP_FIXTURE_H

#include "CapAttribute.h"
#include "capability_text.h"
#include "owned_map.h"

#include <cstdlib>
#include <fstream>
#include <map>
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

// One DevCaps document of a DevCap element below a DevCaps of the name.
inline std::string wrap(const std::string &devCaps, const std::string &body) {
    return "<DeviceCap><DevCaps Name='" + devCaps + "'><DevCap>" + body +
           "</DevCap></DevCaps></DeviceCap>";
}

// The test's capability map, with the text of one capability by name.
struct Stored : OwnedMap {
    // The canonical text of the named capability, or "absent".
    std::string at(const std::string &name) const {
        return text(name);
    }
};

} // namespace devcap_fixture

#endif // FERRIX_TESTS_DEVCAP_FIXTURE_H
