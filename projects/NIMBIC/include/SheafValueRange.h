// A page range of 0-based indexes; a negative index counts from the end, -1
// being the last page.
#ifndef NIMBIC_SHEAF_VALUE_RANGE_H
#define NIMBIC_SHEAF_VALUE_RANGE_H

#include "SheafValueBase.h"

#include <cstdint>
#include <utility>

namespace SheafAttrValTypes {

class NIMBIC_API Range {
  public:
    Range(std::int64_t lower, std::int64_t upper) : m_lower(lower), m_upper(upper) {}
    Range(const Range &) = default;
    Range &operator=(const Range &) = default;
    virtual ~Range();

    void set(std::int64_t lower, std::int64_t upper) {
        m_lower = lower;
        m_upper = upper;
    }
    std::pair<std::int64_t, std::int64_t> get() const { return {m_lower, m_upper}; }

    std::string str() const;
    bool operator==(const Range &other) const {
        return m_lower == other.m_lower && m_upper == other.m_upper;
    }
    bool operator!=(const Range &other) const { return !(*this == other); }
    // Containment: this range lies within the other, indexes from the end
    // ranking above all others, so 0 to -1 contains every range.
    bool operator<=(const Range &other) const;

    static Range invalidValue();
    static const TypeID typeID;

  private:
    std::int64_t m_lower;
    std::int64_t m_upper;
};

extern template class SheafValueContainer<Range>;

} // namespace SheafAttrValTypes

#endif // NIMBIC_SHEAF_VALUE_RANGE_H
