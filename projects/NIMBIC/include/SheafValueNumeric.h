// A number with inclusive limits and a count of decimal digits for its text.
// Instances exist for int and double.
#ifndef NIMBIC_SHEAF_VALUE_NUMERIC_H
#define NIMBIC_SHEAF_VALUE_NUMERIC_H

#include "SheafValueBase.h"

namespace SheafAttrValTypes {

template <class T> class NIMBIC_API NumericVal {
  public:
    // The widest limits of T: INT_MIN to INT_MAX with 0 digits, or -DBL_MAX
    // to DBL_MAX with 4 digits.
    explicit NumericVal(T value);
    // Limits given in either order; OutRange when the value lies outside.
    NumericVal(T value, T minimum, T maximum);
    // Limits given in either order; the value is the lower limit.
    NumericVal(T a, T b);
    NumericVal(const NumericVal &) = default;
    virtual ~NumericVal();

    // Takes the other's value and digits and keeps these limits; OutRange
    // when the value lies outside them.
    NumericVal &operator=(const NumericVal &other);
    // Scaling leaves the limits meaningless, so they widen to all of T.
    NumericVal &operator*=(T factor);

    T get() const { return m_value; }
    T getMin() const { return m_min; }
    T getMax() const { return m_max; }
    operator T() const { return m_value; }
    // OutRange when the value lies outside the limits (for double, also a
    // value that compares with neither, such as NaN).
    void set(T value);
    void setDecimalDigit(unsigned int digits) { m_decimalDigit = digits; }

    // int in decimal; double in fixed notation with the decimal digits.
    std::string str() const;
    bool operator==(const NumericVal &other) const { return m_value == other.m_value; }
    bool operator!=(const NumericVal &other) const { return m_value != other.m_value; }
    bool operator==(const T &value) const { return m_value == value; }
    bool operator!=(const T &value) const { return m_value != value; }
    // This value lies within the other's limits.
    bool operator<=(const NumericVal &other) const;

    static NumericVal invalidValue();
    static const TypeID typeID;

  private:
    bool within(T value) const { return value >= m_min && value <= m_max; }

    T m_min;
    T m_max;
    T m_value;
    unsigned int m_decimalDigit;
};

template <> NIMBIC_API const TypeID NumericVal<int>::typeID;
template <> NIMBIC_API const TypeID NumericVal<double>::typeID;

extern template class NumericVal<int>;
extern template class NumericVal<double>;
extern template class SheafValueContainer<NumericVal<int>>;
extern template class SheafValueContainer<NumericVal<double>>;

} // namespace SheafAttrValTypes

#endif // NIMBIC_SHEAF_VALUE_NUMERIC_H
