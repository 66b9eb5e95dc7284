#include "SheafValueBase.h"

#include <cstring>

namespace SheafAttrValTypes {

const char *const ExptMsgOutRange = "SheafAttrValTypes: The value is out of the range.\n";
const char *const ExptMsgInvalidValue = "SheafAttrValTypes: Invalid value";

const TypeID TypeID::Integer("VT_INTEGER");
const TypeID TypeID::Double("VT_DOUBLE");
const TypeID TypeID::String("VT_STRING");
const TypeID TypeID::IntegerList("VT_INTEGER_LIST");
const TypeID TypeID::Boolean("VT_BOOLEAN");
const TypeID TypeID::Range("VT_RANGE");
const TypeID TypeID::StartPage("VT_START_PAGE");
const TypeID TypeID::DateTime("VT_DATE_TIME");
const TypeID TypeID::TimePeriod("VT_TIME_PERIOD");
const TypeID TypeID::RGBColorVal("VT_RGB");
const TypeID TypeID::ModifyRecord("VT_MODIFIED");

// Tags of one kind share their text, but a tag made from a text of its own
// (an attribute's type) is still the same kind.
bool TypeID::operator==(const TypeID &other) const {
    return m_text == other.m_text || *this == other.m_text;
}

bool TypeID::operator==(const char *text) const {
    if (m_text == nullptr || text == nullptr) return m_text == text;
    return std::strcmp(m_text, text) == 0;
}

SheafValueBase::~SheafValueBase() = default;

} // namespace SheafAttrValTypes
