// An ordered list of integers, as libsheaf's integer-list attributes hold.
#ifndef NIMBIC_SHEAF_VALUE_INTEGER_LIST_H
#define NIMBIC_SHEAF_VALUE_INTEGER_LIST_H

#include "SheafValueBase.h"

#include <cstddef>
#include <list>

namespace SheafAttrValTypes {

class NIMBIC_API IntegerList {
  public:
    IntegerList() = default;
    // A null pointer gives the empty list.
    IntegerList(const int *values, std::size_t count);
    IntegerList(const IntegerList &) = default;
    IntegerList &operator=(const IntegerList &) = default;
    virtual ~IntegerList();

    const std::list<int> &get() const { return m_list; }
    void push(int value) { m_list.push_back(value); }
    std::size_t size() const { return m_list.size(); }
    void clear() { m_list.clear(); }
    bool include(int value) const;

    // Blank-separated, INT_MIN as "-INF" and INT_MAX as "INF".
    std::string str() const;
    bool operator==(const IntegerList &other) const { return m_list == other.m_list; }
    // Every number of this list occurs in the other, repeats counted; order
    // plays no part.
    bool operator<=(const IntegerList &other) const;

    static IntegerList invalidValue();
    static const TypeID typeID;

  private:
    std::list<int> m_list;
};

extern template class SheafValueContainer<IntegerList>;

} // namespace SheafAttrValTypes

#endif // NIMBIC_SHEAF_VALUE_INTEGER_LIST_H
