// The range list and default rules that the numeric capability kinds share.
#ifndef FERRIX_NUMERIC_CAPABILITY_H
#define FERRIX_NUMERIC_CAPABILITY_H

#include "JtRuntimeException.h"

#include <memory>
#include <string>
#include <vector>

namespace numeric_capability {

// Appends a new range; a refused range changes nothing. The first range of a
// capability without default lends the default its lower bound.
template <typename Range, typename T>
bool addRange(std::vector<std::unique_ptr<Range>> &ranges, bool defaultSet, T &defaultValue,
              T lower, T upper) {
    std::unique_ptr<Range> range;
    try {
        range.reset(new Range(lower, upper));
    } catch (const JtRuntimeException &) {
        return false;
    }
    ranges.push_back(std::move(range));
    if (!defaultSet && ranges.size() == 1) defaultValue = lower;
    return true;
}

template <typename Range, typename T>
bool isValid(const std::vector<std::unique_ptr<Range>> &ranges, T value) {
    for (const auto &range : ranges) {
        if (range->isValid(value)) return true;
    }
    return false;
}

template <typename Range>
std::vector<Range *> borrowed(const std::vector<std::unique_ptr<Range>> &ranges) {
    std::vector<Range *> list;
    for (const auto &range : ranges) list.push_back(range.get());
    return list;
}

} // namespace numeric_capability

#endif // FERRIX_NUMERIC_CAPABILITY_H
