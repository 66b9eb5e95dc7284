// CapDoubleType - a real-number capability: closed or open ranges (a single
// value is a range whose ends are equal) and an optional default.
//
// The capability owns its ranges; getRangeList hands out borrowed pointers.
#ifndef FERRIX_CAP_DOUBLE_TYPE_H
#define FERRIX_CAP_DOUBLE_TYPE_H

#include "ferrix_export.h"

#include "CapAttribute.h"
#include "RangeDouble.h"

#include <memory>
#include <string>
#include <vector>

class FERRIX_API CapDoubleType : public CapAttribute {
  public:
    explicit CapDoubleType(std::string name);
    CapDoubleType();
    // Copies the name text, the default and the ranges; not the
    // localisations or children.
    CapDoubleType(const CapDoubleType &source);
    CapDoubleType &operator=(const CapDoubleType &) = delete;
    ~CapDoubleType() override;

    // True when some range holds the value; false without ranges.
    virtual bool isValid(double value) const;
    // Appends a range; false for a refused one. The first range of a
    // capability without default gives the default its lower bound, without
    // setting the has-default flag.
    virtual bool addRange(double lower, double upper);
    virtual bool addValue(double value);
    virtual std::vector<RangeDouble *> getRangeList() const;
    virtual double getDefault() const;
    // Accepts any value.
    virtual bool setDefault(double value);
    virtual bool hasDefault() const;

  private:
    // The default checks of the trimming definition and the DevCap codec
    // drop defaults that do not fit the capability.
    friend struct DefaultValidation;

    bool defaultSet = false;
    std::vector<std::unique_ptr<RangeDouble>> ranges;
    double defaultValue = 0.0;
};

#endif // FERRIX_CAP_DOUBLE_TYPE_H
