/*
 * Holds a colour as red, green and blue channels and gives its text and comparison. Both the
 * public setter and the constructor that uses it accept only 0 to 255.
 */
#include "SheafValueRGB.h"

#include <stdexcept>

namespace SheafAttrValTypes {

namespace {

const int kChannelMin = 0;
const int kChannelMax = 255;

bool inChannelRange(int value) {
    return value >= kChannelMin && value <= kChannelMax;
}

} // namespace

const TypeID RGBcolor::typeID = TypeID::RGBColorVal;

RGBcolor::RGBcolor(int red, int green, int blue) : m_red(0), m_green(0), m_blue(0) {
    setRGB(red, green, blue);
}

RGBcolor::~RGBcolor() = default;

void RGBcolor::setRGB(int red, int green, int blue) {
    // All three are tested before any is stored, so a throw leaves the old colour whole.
    if (!inChannelRange(red) || !inChannelRange(green) || !inChannelRange(blue))
        throw std::domain_error("RGB value MUST be in [ 0, 255].\n");
    m_red = red;
    m_green = green;
    m_blue = blue;
}

// Reuses the const lookup; the cast is allowed because this object is not const. Writing through
// the reference passes no range check.
int &RGBcolor::operator[](E_CHANNEL channel) {
    return const_cast<int &>(static_cast<const RGBcolor &>(*this)[channel]);
}

const int &RGBcolor::operator[](E_CHANNEL channel) const {
    switch (channel) {
    case RED:
        return m_red;
    case GREEN:
        return m_green;
    case BLUE:
        return m_blue;
    }
    // Reached only when a number outside the three channels was cast to E_CHANNEL.
    throw std::out_of_range("RGBcolor: no such channel");
}

std::string RGBcolor::str() const {
    return std::to_string(m_red) + " " + std::to_string(m_green) + " " + std::to_string(m_blue);
}

bool RGBcolor::operator==(const RGBcolor &other) const {
    return m_red == other.m_red && m_green == other.m_green && m_blue == other.m_blue;
}

RGBcolor RGBcolor::invalidValue() {
    // The Unchecked tag avoids the range test, which would throw; no colour stored by setRGB can
    // equal this one.
    return RGBcolor(-1024, -1024, -1024, Unchecked());
}

template class SheafValueContainer<RGBcolor>;

} // namespace SheafAttrValTypes
