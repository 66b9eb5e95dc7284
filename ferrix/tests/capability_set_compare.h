// Compares two capability sets by name, kind, ranges in order, values,
// defaults and children (recursively, insert-sheet components too), and
// lists the differences that no row of an expected-difference table names.
#ifndef FERRIX_TESTS_CAPABILITY_SET_COMPARE_H
#define FERRIX_TESTS_CAPABILITY_SET_COMPARE_H

#include "CapInsertSheetType.h"
#include "DeviceCap.h"
#include "capability_text.h"

#include <map>
#include <string>
#include <vector>

namespace capability_set_compare {

// One loss a family's reader and writer name: the capability and, in plain
// words, what comes back otherwise.
struct ExpectedDifference {
    const char *name;
    const char *loss;
};

inline std::string components(const CapAttribute *cap);

inline std::string text(const CapAttribute *cap) {
    if (cap == nullptr) return "null";
    std::string rendered = capability_text::render(cap);
    if (const auto *sheet = dynamic_cast<const CapInsertSheetType *>(cap)) rendered += components(sheet);
    for (int i = 0; i < cap->getChildCapabilitiesCount(); ++i) {
        if (dynamic_cast<const CapInsertSheetType *>(cap->getChildCapability(i)) != nullptr) {
            rendered += " sheet(" + text(cap->getChildCapability(i)) + ")";
        }
    }
    return rendered;
}

inline std::string components(const CapAttribute *cap) {
    const auto *sheet = static_cast<const CapInsertSheetType *>(cap);
    return std::string(" interleaves=") + (sheet->isInterleaves() ? "1" : "0") +
           " pages=" + text(sheet->getInsertSheetPages()) + " sheets=" + text(sheet->getInsertSheetSheets()) +
           " position=" + text(sheet->getInsertSheetPosition()) + " content=" + text(sheet->getInsertSheetContent()) +
           " copies=" + text(sheet->getInsertSheetCopies()) + " media=" + text(sheet->getInsertSheetMedia());
}

// Name to text of every capability of a set, in the given rendering.
template <typename Render> std::map<std::string, std::string> textsBy(DeviceCap &set, Render render) {
    std::map<std::string, std::string> all;
    set.resetIterator();
    while (set.hasNext()) {
        CapAttribute *cap = set.next();
        if (cap != nullptr) all[cap->getName()] = render(cap);
    }
    return all;
}

// Name to canonical text of every capability of a set.
inline std::map<std::string, std::string> texts(DeviceCap &set) {
    return textsBy(set, [](const CapAttribute *cap) { return text(cap); });
}

// The names (of the given ones, or all when none is given) whose texts
// differ and that no table row names, each with both texts.
inline std::vector<std::string> unexpected(const std::map<std::string, std::string> &first,
                                           const std::map<std::string, std::string> &second,
                                           const std::vector<ExpectedDifference> &table,
                                           const std::vector<std::string> &names = {}) {
    std::vector<std::string> keys = names;
    if (keys.empty()) {
        for (const auto &entry : first) keys.push_back(entry.first);
        for (const auto &entry : second) {
            if (!first.count(entry.first)) keys.push_back(entry.first);
        }
    }
    std::vector<std::string> found;
    for (const std::string &name : keys) {
        const auto a = first.find(name);
        const auto b = second.find(name);
        const std::string left = a == first.end() ? "absent" : a->second;
        const std::string right = b == second.end() ? "absent" : b->second;
        if (left == right) continue;
        bool named = false;
        for (const ExpectedDifference &row : table) named = named || name == row.name;
        if (!named) found.push_back(name + ": " + left + " | " + right);
    }
    return found;
}

} // namespace capability_set_compare

#endif // FERRIX_TESTS_CAPABILITY_SET_COMPARE_H
