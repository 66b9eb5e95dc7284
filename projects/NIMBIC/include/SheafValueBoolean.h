// A truth value that may also be unset.
#ifndef NIMBIC_SHEAF_VALUE_BOOLEAN_H
#define NIMBIC_SHEAF_VALUE_BOOLEAN_H

#include "SheafValueBase.h"

namespace SheafAttrValTypes {

class NIMBIC_API Boolean {
  public:
    explicit Boolean(bool value) : m_value(value), m_valid(true) {}
    Boolean(const Boolean &) = default;
    Boolean &operator=(const Boolean &) = default;
    virtual ~Boolean();

    bool get() const { return m_value; }
    // Keeps the valid flag: an unset value stays unset.
    void set(bool value) { m_value = value; }

    std::string str() const;
    // Unset values compare unequal to everything, themselves included.
    bool operator==(const Boolean &other) const;
    bool operator!=(const Boolean &other) const;

    static Boolean invalidValue();
    static const TypeID typeID;

  private:
    Boolean() : m_value(false), m_valid(false) {}

    bool m_value;
    bool m_valid;
};

} // namespace SheafAttrValTypes

#endif // NIMBIC_SHEAF_VALUE_BOOLEAN_H
