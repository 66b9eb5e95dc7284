// CapXYPairType - a pair of numbers (a JDF XYPair) held as two real-number
// components, converted to and from the allowed-value and default texts of
// a DevCaps XYPairState element.
//
// The base is not public: a pair is handed to and from the generic State
// code by an explicit pointer conversion to CapAttribute*, and deleting it
// through that pointer deletes its components too. A pair lives only while
// one State element is read or written.
#ifndef FERRIX_CAP_XY_PAIR_TYPE_H
#define FERRIX_CAP_XY_PAIR_TYPE_H

#include "ferrix_export.h"

#include "CapAttribute.h"
#include "CapDoubleType.h"
#include "RangeDouble.h"

#include <list>
#include <memory>
#include <string>

class FERRIX_API CapXYPairType : private CapAttribute {
  public:
    static const std::string PADDING;      // "0": no value, decimal lists and defaults
    static const std::string PADDING_NrUp; // "1": no value, integer and step lists
    static const std::string DELIMINATOR;  // " "

    // Takes over both components (a null one becomes a new unnamed
    // component). An empty name throws JtRuntimeException code 1 before
    // anything is taken over.
    CapXYPairType(std::string name, CapDoubleType *x, CapDoubleType *y);
    // Reads the texts in decimal form: "0" stands for a missing component.
    // A bad allowed-value text leaves both components empty (but named) and
    // the default unread; it never throws. Empty names throw code 1.
    CapXYPairType(std::string name, std::string allowedValues, std::string defaultValue,
                  std::string xName, std::string yName);
    // The same in integer form, where every token is a number; the flag is
    // not looked at.
    CapXYPairType(std::string name, std::string allowedValues, std::string defaultValue,
                  std::string xName, std::string yName, bool integerForm);
    ~CapXYPairType() override;

    // Borrowed; owned by the pair.
    CapDoubleType *getXCapability() const;
    CapDoubleType *getYCapability() const;

    std::string getDefaultXY() const;
    std::string getDefaultXYAsInt() const;
    std::string getAllowedValueList() const;
    std::string getAllowedValueListAsInt() const;
    std::string getAllowedValueListStep() const;

    // Entry i pairs range i of x with range i of y; every entry ends with a
    // blank.
    std::string outputXYList(std::list<RangeDouble *> x, std::list<RangeDouble *> y) const;
    std::string outputXYListAsLong(std::list<RangeDouble *> x, std::list<RangeDouble *> y) const;
    std::string outputXYListStep(std::list<RangeDouble *> x, std::list<RangeDouble *> y) const;

    static bool isPadding(std::string text);
    static bool isNumeric(std::string text);
    static std::string nonPaddingValue(double value);

    std::string toString() const;

  private:
    void read(const std::string &allowedValues, const std::string &defaultValue, bool integerForm);
    std::string allowedValueList(std::string (CapXYPairType::*formatter)(
        std::list<RangeDouble *>, std::list<RangeDouble *>) const) const;

    std::unique_ptr<CapDoubleType> x;
    std::unique_ptr<CapDoubleType> y;
};

#endif // FERRIX_CAP_XY_PAIR_TYPE_H
