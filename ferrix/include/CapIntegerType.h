// CapIntegerType - an integer capability, also for enumeration codes and
// booleans (0 and 1): closed or open ranges and an optional default.
//
// The capability owns its ranges; getRangeList hands out borrowed pointers.
#ifndef FERRIX_CAP_INTEGER_TYPE_H
#define FERRIX_CAP_INTEGER_TYPE_H

#include "ferrix_export.h"

#include "CapAttribute.h"
#include "RangeLong.h"

#include <memory>
#include <string>
#include <vector>

class FERRIX_API CapIntegerType : public CapAttribute {
  public:
    explicit CapIntegerType(std::string name);
    CapIntegerType();
    ~CapIntegerType() override;

    virtual long getDefault() const;
    // Throws JtRuntimeException code 1 for a capability the table marks
    // Required; otherwise accepts any value.
    virtual bool setDefault(long value);
    virtual bool hasDefault() const;
    virtual bool addValue(long value);
    // Appends a range; false for a refused one. The first range of a
    // capability without default gives the default its lower bound, without
    // setting the has-default flag.
    virtual bool addRange(long lower, long upper);
    virtual std::vector<RangeLong *> getRangeList() const;
    virtual bool isValid(long value) const;

    // The capability's own Required text, apart from the table.
    void setRequired(std::string value);
    std::string getRequired() const;

  private:
    // The default checks of the trimming definition and the DevCap codec
    // drop defaults that do not fit the capability.
    friend struct DefaultValidation;

    bool defaultSet = false;
    std::vector<std::unique_ptr<RangeLong>> ranges;
    long defaultValue = 0;
    std::string required;
};

#endif // FERRIX_CAP_INTEGER_TYPE_H
