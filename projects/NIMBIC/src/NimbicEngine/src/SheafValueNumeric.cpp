/*
 * Holds an int or double together with the bounds it must stay in. A value given alone gets the
 * widest bounds, a value with a minimum and maximum is checked at once, and a pair makes a range
 * that starts at its lower end. Later set and assignment check against the bounds of the target
 * and throw, while scaling drops the bounds.
 */
#include "SheafValueNumeric.h"

#include <cfloat>
#include <climits>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace SheafAttrValTypes {

namespace {

template <class T> struct Widest;

template <> struct Widest<int> {
    static constexpr int lowest = INT_MIN;
    static constexpr int highest = INT_MAX;
    // Decimal places that str writes for a number built from a value alone; the constructors that
    // take bounds start at 0.
    static constexpr unsigned int digits = 0;
};

template <> struct Widest<double> {
    static constexpr double lowest = -DBL_MAX;
    static constexpr double highest = DBL_MAX;
    static constexpr unsigned int digits = 4;
};

// Scaled in a wider type and clamped, so that an overflowing product is the
// nearest int instead of undefined.
int scaled(int value, int factor) {
    const long long product = static_cast<long long>(value) * factor;
    // 2000000000 times 2 is 4000000000, which ends as INT_MAX.
    if (product > INT_MAX) return INT_MAX;
    if (product < INT_MIN) return INT_MIN;
    return static_cast<int>(product);
}

double scaled(double value, double factor) {
    return value * factor;
}

[[noreturn]] void throwOutRange() {
    throw std::domain_error(ExptMsgOutRange);
}

} // namespace

template <> const TypeID NumericVal<int>::typeID = TypeID::Integer;
template <> const TypeID NumericVal<double>::typeID = TypeID::Double;

template <class T>
NumericVal<T>::NumericVal(T value)
    : m_min(Widest<T>::lowest), m_max(Widest<T>::highest), m_value(value),
      m_decimalDigit(Widest<T>::digits) {}

template <class T>
NumericVal<T>::NumericVal(T value, T minimum, T maximum)
    : m_min(minimum), m_max(maximum), m_value(value), m_decimalDigit(0) {
    // The bounds may come in either order: (5, 10, 1) is checked against 1 to 10.
    if (m_max < m_min) std::swap(m_min, m_max);
    if (!within(value)) throwOutRange();
}

template <class T>
NumericVal<T>::NumericVal(T a, T b) : m_min(a), m_max(b), m_value(a), m_decimalDigit(0) {
    if (m_max < m_min) std::swap(m_min, m_max);
    // After a swap the first argument is the upper bound, so the value is taken again: (10, 1)
    // starts at 1.
    m_value = m_min;
}

template <class T> NumericVal<T>::~NumericVal() = default;

// Takes over the value and its decimal places but keeps the target's own bounds. The check comes
// first, so a throw leaves the target unchanged.
template <class T> NumericVal<T> &NumericVal<T>::operator=(const NumericVal &other) {
    if (!within(other.m_value)) throwOutRange();
    m_value = other.m_value;
    m_decimalDigit = other.m_decimalDigit;
    return *this;
}

template <class T> NumericVal<T> &NumericVal<T>::operator*=(T factor) {
    m_value = scaled(m_value, factor);
    // The old bounds belong to the unscaled value and would no longer fit the product.
    m_min = Widest<T>::lowest;
    m_max = Widest<T>::highest;
    return *this;
}

template <class T> void NumericVal<T>::set(T value) {
    if (!within(value)) throwOutRange();
    m_value = value;
}

template <class T> std::string NumericVal<T>::str() const {
    // Ticket values are written with a decimal point whatever the locale.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    if (std::numeric_limits<T>::is_integer) {
        text << m_value;
    } else {
        // A double built from 0.5 alone reads "0.5000".
        text.setf(std::ios::fixed, std::ios::floatfield);
        text.precision(m_decimalDigit);
        text << m_value;
    }
    return text.str();
}

// Asks whether this value lies within the bounds of the other, not whether it is smaller: 3 <= a
// range from 1 to 10 holds, although that range has the value 1.
template <class T> bool NumericVal<T>::operator<=(const NumericVal &other) const {
    return other.within(m_value);
}

template <class T> NumericVal<T> NumericVal<T>::invalidValue() {
    NumericVal marker(Widest<T>::highest);
    marker.m_min = Widest<T>::highest;
    marker.m_decimalDigit = 0;
    return marker;
}

// The members are defined in this source, so another number type needs a Widest specialisation and
// its own lines here.
template class NumericVal<int>;
template class NumericVal<double>;
template class SheafValueContainer<NumericVal<int>>;
template class SheafValueContainer<NumericVal<double>>;

} // namespace SheafAttrValTypes
