#include "SheafValueString.h"

#include <cstring>
#include <stdexcept>

namespace SheafAttrValTypes {

namespace {

const char kTrimmed[] = " \t\v\r\n";

} // namespace

const TypeID String::typeID = TypeID::String;

String::String(const char *text, std::uint64_t minimum, std::uint64_t maximum)
    : m_min(minimum), m_max(maximum), m_text(text != nullptr ? text : "") {
    const std::uint64_t length = m_text.size();
    if (m_max < m_min || m_max < length) m_max = ABS_MAX_STR_LEN;
    if (length < m_min) m_min = 0;
}

String::~String() = default;

String &String::operator=(const String &other) {
    if (!fits(other.m_text.size())) throw std::domain_error(ExptMsgOutRange);
    m_text = other.m_text;
    return *this;
}

void String::set(const char *text) {
    if (text == nullptr) throw std::domain_error(ExptMsgInvalidValue);
    const std::uint64_t length = std::strlen(text);
    if (length >= ABS_MAX_STR_LEN) throw std::domain_error(ExptMsgInvalidValue);
    if (!fits(length)) throw std::domain_error(ExptMsgOutRange);
    m_text = text;
}

void String::setLenLimit(std::uint64_t minimum, std::uint64_t maximum) {
    if (maximum < minimum || minimum > ABS_MAX_STR_LEN || maximum > ABS_MAX_STR_LEN)
        throw std::domain_error(ExptMsgInvalidValue);
    std::string text = m_text;
    if (text.size() < minimum) text.resize(minimum, ' ');
    if (text.size() > maximum) text.resize(maximum);
    m_text.swap(text);
    m_min = minimum;
    m_max = maximum;
}

void String::trim() {
    const std::string::size_type first = m_text.find_first_not_of(kTrimmed);
    if (first == std::string::npos) return;
    const std::string::size_type last = m_text.find_last_not_of(kTrimmed);
    m_text = m_text.substr(first, last - first + 1);
}

bool String::operator<=(const String &other) const {
    return other.m_text.find(m_text) != std::string::npos;
}

String String::invalidValue() {
    // 48 characters that no ticket's attribute value carries.
    static const String marker("\r\t<SheafAttrValTypes::String 7f3Q:invalid!#> \t\r\n", 0,
                               ABS_MAX_STR_LEN);
    return marker;
}

template class SheafValueContainer<String>;

} // namespace SheafAttrValTypes
