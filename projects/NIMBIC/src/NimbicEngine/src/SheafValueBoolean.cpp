/*
 * Gives a boolean ticket value its text and comparisons; an invalid value equals nothing, not even
 * another invalid one, and != is then true.
 */
#include "SheafValueBoolean.h"

namespace SheafAttrValTypes {

const TypeID Boolean::typeID = TypeID::Boolean;

Boolean::~Boolean() = default;

std::string Boolean::str() const {
    return m_value ? "true" : "false";
}

bool Boolean::operator==(const Boolean &other) const {
    return m_valid && other.m_valid && m_value == other.m_value;
}

bool Boolean::operator!=(const Boolean &other) const {
    return !(m_valid && other.m_valid) || m_value != other.m_value;
}

Boolean Boolean::invalidValue() {
    return Boolean();
}

} // namespace SheafAttrValTypes
