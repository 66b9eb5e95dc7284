#include "SheafValueRange.h"

#include <algorithm>
#include <climits>

namespace SheafAttrValTypes {

namespace {

// Indexes from the end rank above every index from the start, -1 highest:
// x + 2^63 for a negative x.
std::int64_t ranked(std::int64_t index) {
    return index < 0 ? index + LLONG_MAX + 1 : index;
}

} // namespace

const TypeID Range::typeID = TypeID::Range;

Range::~Range() = default;

std::string Range::str() const {
    return std::to_string(m_lower) + " " + std::to_string(m_upper);
}

bool Range::operator<=(const Range &other) const {
    const std::int64_t lower = ranked(m_lower);
    const std::int64_t upper = ranked(m_upper);
    const std::int64_t otherLower = ranked(other.m_lower);
    const std::int64_t otherUpper = ranked(other.m_upper);
    return std::min(lower, upper) >= std::min(otherLower, otherUpper) &&
           std::max(lower, upper) <= std::max(otherLower, otherUpper);
}

Range Range::invalidValue() {
    return Range(LLONG_MAX, LLONG_MAX);
}

template class SheafValueContainer<Range>;

} // namespace SheafAttrValTypes
