// CapRectangleType - a JDF rectangle (x, y, z, t) held as four real-number
// components, converted to and from the allowed-value and default texts of
// a DevCaps RectangleState element.
//
// The base is not public: a rectangle is handed to and from the generic
// State code by an explicit pointer conversion to CapAttribute*, and deleting
// it through that pointer deletes its components too.
#ifndef FERRIX_CAP_RECTANGLE_TYPE_H
#define FERRIX_CAP_RECTANGLE_TYPE_H

#include "ferrix_export.h"

#include "CapAttribute.h"
#include "CapDoubleType.h"
#include "RangeDouble.h"

#include <list>
#include <memory>
#include <string>

class FERRIX_API CapRectangleType : private CapAttribute {
  public:
    static const std::string PADDING;     // "0": no value
    static const std::string DELIMINATOR; // " "

    // Takes over the four components. A null component or an empty name
    // throws JtRuntimeException code 1 before anything is taken over.
    CapRectangleType(std::string name, CapDoubleType *x, CapDoubleType *y, CapDoubleType *z,
                     CapDoubleType *t);
    // Reads the texts in decimal form: "0" stands for a missing component.
    // A bad allowed-value text leaves the four components empty (but named)
    // and the default unread; it never throws. Empty names throw code 1.
    CapRectangleType(std::string name, std::string allowedValues, std::string defaultValue,
                     std::string xName, std::string yName, std::string zName, std::string tName);
    ~CapRectangleType() override;

    // Borrowed; owned by the rectangle.
    CapDoubleType *getXCapability() const;
    CapDoubleType *getYCapability() const;
    CapDoubleType *getZCapability() const;
    CapDoubleType *getTCapability() const;

    std::string getDefaultXYZT() const;
    std::string getAllowedValueList() const;
    // Entry i takes range i of each component; a range entry has two blanks
    // before "~"; every value ends with a blank.
    std::string outputXYZTList(std::list<RangeDouble *> x, std::list<RangeDouble *> y,
                               std::list<RangeDouble *> z, std::list<RangeDouble *> t) const;
    unsigned long maxLen(unsigned long a, unsigned long b, unsigned long c, unsigned long d) const;

    static bool isPadding(std::string text);
    static bool isNumeric(std::string text);
    static std::string nonPaddingValue(double value);

    std::string toString() const;

  private:
    std::unique_ptr<CapDoubleType> x;
    std::unique_ptr<CapDoubleType> y;
    std::unique_ptr<CapDoubleType> z;
    std::unique_ptr<CapDoubleType> t;
};

#endif // FERRIX_CAP_RECTANGLE_TYPE_H
