// A colour of three channels from 0 to 255.
#ifndef NIMBIC_SHEAF_VALUE_RGB_H
#define NIMBIC_SHEAF_VALUE_RGB_H

#include "SheafValueBase.h"

namespace SheafAttrValTypes {

class NIMBIC_API RGBcolor {
  public:
    enum E_CHANNEL : int { RED = 0, GREEN = 1, BLUE = 2 };

    // std::domain_error "RGB value MUST be in [ 0, 255].\n" when a channel
    // lies outside; nothing changes then.
    RGBcolor(int red, int green, int blue);
    RGBcolor(const RGBcolor &) = default;
    RGBcolor &operator=(const RGBcolor &) = default;
    virtual ~RGBcolor();

    void setRGB(int red, int green, int blue);
    // std::out_of_range for a channel code outside the three.
    int &operator[](E_CHANNEL channel);
    const int &operator[](E_CHANNEL channel) const;

    std::string str() const;
    bool operator==(const RGBcolor &other) const;

    static RGBcolor invalidValue();
    static const TypeID typeID;

  private:
    struct Unchecked {};
    RGBcolor(int red, int green, int blue, Unchecked) : m_red(red), m_green(green), m_blue(blue) {}

    int m_red;
    int m_green;
    int m_blue;
};

extern template class SheafValueContainer<RGBcolor>;

} // namespace SheafAttrValTypes

#endif // NIMBIC_SHEAF_VALUE_RGB_H
