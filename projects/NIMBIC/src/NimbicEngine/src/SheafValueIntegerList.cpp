/*
 * Keeps a list of ints in the order given and offers membership, subset and text forms of it.
 */
#include "SheafValueIntegerList.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace SheafAttrValTypes {

const TypeID IntegerList::typeID = TypeID::IntegerList;

IntegerList::IntegerList(const int *values, std::size_t count) {
    // A null pointer gives an empty list whatever the count says.
    if (values != nullptr) m_list.assign(values, values + count);
}

IntegerList::~IntegerList() = default;

bool IntegerList::include(int value) const {
    return std::find(m_list.begin(), m_list.end(), value) != m_list.end();
}

std::string IntegerList::str() const {
    std::string text;
    for (int value : m_list) {
        if (!text.empty()) text += ' ';
        // The int limits are written as open ends: INT_MIN followed by 5 reads "-INF 5".
        if (value == INT_MIN)
            text += "-INF";
        else if (value == INT_MAX)
            text += "INF";
        else
            text += std::to_string(value);
    }
    return text;
}

// A subset test that counts duplicates: {2, 2} fits in {3, 2, 2} but not in {2, 3}, and an empty
// list fits in any. std::includes needs sorted input, so copies are sorted and both lists keep
// their order.
bool IntegerList::operator<=(const IntegerList &other) const {
    std::vector<int> mine(m_list.begin(), m_list.end());
    std::vector<int> theirs(other.m_list.begin(), other.m_list.end());
    std::sort(mine.begin(), mine.end());
    std::sort(theirs.begin(), theirs.end());
    return std::includes(theirs.begin(), theirs.end(), mine.begin(), mine.end());
}

IntegerList IntegerList::invalidValue() {
    static const int marker[] = {INT_MAX, INT_MIN, -5,      INT_MAX, INT_MAX,
                                 12,      INT_MIN, INT_MIN, INT_MAX};
    return IntegerList(marker, sizeof marker / sizeof marker[0]);
}

template class SheafValueContainer<IntegerList>;

} // namespace SheafAttrValTypes
