// A capability map that a test owns: it frees what the readers stored and
// renders the map, one capability a line, in name order.
#ifndef FERRIX_TESTS_OWNED_MAP_H
#define FERRIX_TESTS_OWNED_MAP_H

#include "capability_text.h"

#include <map>
#include <string>

struct OwnedMap {
    std::map<std::string, CapAttribute *> map;
    OwnedMap() = default;
    OwnedMap(const OwnedMap &) = delete;
    OwnedMap &operator=(const OwnedMap &) = delete;
    ~OwnedMap() {
        for (auto &entry : map) delete entry.second;
    }
    // Hands the capability to the map (replacing one of its name).
    void put(CapAttribute *capability) {
        const std::string name = capability->getName();
        const auto found = map.find(name);
        if (found != map.end()) delete found->second;
        map[name] = capability;
    }
    // The text of the named capability, or "absent".
    std::string text(const std::string &name) const { return capability_text::entry(map, name); }
    std::string text() const {
        std::string all;
        for (const auto &entry : map) all += capability_text::render(entry.second) + "\n";
        return all;
    }
};

#endif // FERRIX_TESTS_OWNED_MAP_H
