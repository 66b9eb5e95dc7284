// CapRGBType - a colour capability: ranges of libsheaf RGB values and an
// optional default colour, held in holders (single cells). Its kind is
// INTEGER_TYPE, but it is no CapIntegerType.
//
// Holders handed to addRange, addValue or setDefault belong to the
// capability; a default that is also a range bound is released once.
#ifndef FERRIX_CAP_RGB_TYPE_H
#define FERRIX_CAP_RGB_TYPE_H

#include "ferrix_export.h"

#include "CapAttribute.h"
#include "RangeRGB.h"

#include <memory>
#include <string>
#include <vector>

class FERRIX_API CapRGBType : public CapAttribute {
  public:
    static const std::string DELIMITER; // " "
    static const std::string RANGE;     // "~"

    explicit CapRGBType(LocalizedString *name);
    explicit CapRGBType(std::string name);
    // Reads groups of three components ("0 0 0 255 255 255", "0~255 0 0")
    // and a default of three numbers. Incomplete groups, components with
    // nothing after "~" and colours out of 0 to 255 add no range; a short or
    // refused default sets none.
    CapRGBType(LocalizedString *name, std::string allowedValues, std::string defaultValue);
    ~CapRGBType() override;

    // Throws as RangeRGB does; the holders then stay the caller's.
    bool addRange(sheaf_RGB_s **lower, sheaf_RGB_s **upper);
    bool addValue(sheaf_RGB_s **value);
    bool isValid(sheaf_RGB_s **value) const;
    // Borrowed.
    std::vector<RangeRGB *> getRangeList() const;
    // False for null.
    bool setDefault(sheaf_RGB_s **value);
    sheaf_RGB_s **getDefault() const;
    bool hasDefault() const;
    // Always "": the default is read with getDefault.
    std::string getDefaultString() const;
    // Each range's text followed by a blank.
    std::string getAllowedValueList() const;

  private:
    void read(const std::string &allowedValues, const std::string &defaultValue);

    std::vector<std::unique_ptr<RangeRGB>> ranges;
    sheaf_RGB_s **defaultValue = nullptr;
    bool defaultSet = false;
};

#endif // FERRIX_CAP_RGB_TYPE_H
