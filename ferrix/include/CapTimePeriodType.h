// CapTimePeriodType - a duration capability: ranges of libsheaf time
// periods and an optional default duration, held in holders
// (RangeTimePeriod::createTimePeriod).
//
// Holders handed to addRange, addValue or setDefault belong to the
// capability; a default that is also a range bound is released once.
#ifndef FERRIX_CAP_TIME_PERIOD_TYPE_H
#define FERRIX_CAP_TIME_PERIOD_TYPE_H

#include "ferrix_export.h"

#include "CapAttribute.h"
#include "RangeTimePeriod.h"

#include <memory>
#include <string>
#include <vector>

class FERRIX_API CapTimePeriodType : public CapAttribute {
  public:
    static const std::string DELIMITER; // " "
    static const std::string RANGE;     // "~"

    explicit CapTimePeriodType(LocalizedString *name);
    explicit CapTimePeriodType(std::string name);
    // Reads "P0Y0M0DT0H5M ~ P0Y0M1DT0H0M P0Y0M2DT0H0M" and a default text. A
    // duration libsheaf refuses, or a reversed pair, throws JtRuntimeException
    // code 1; nothing made on the way stays allocated.
    CapTimePeriodType(std::string name, std::string allowedValues, std::string defaultValue);
    ~CapTimePeriodType() override;

    // Throws as RangeTimePeriod does; the holders then stay the caller's.
    bool addRange(sheaf_time_period_s **lower, sheaf_time_period_s **upper);
    bool addValue(sheaf_time_period_s **value);
    bool isValid(sheaf_time_period_s **value) const;
    // Borrowed.
    std::vector<RangeTimePeriod *> getRangeList() const;
    // False for null.
    bool setDefault(sheaf_time_period_s **value);
    sheaf_time_period_s **getDefault() const;
    bool hasDefault() const;
    std::string getDefaultString() const;
    // Each range's text followed by a blank.
    std::string getAllowedValueList() const;

  private:
    // The default checks of the capability set drop defaults that do not fit.
    friend struct DefaultValidation;

    void read(const std::string &allowedValues, const std::string &defaultValue);

    std::vector<std::unique_ptr<RangeTimePeriod>> ranges;
    sheaf_time_period_s **defaultValue = nullptr;
    bool defaultSet = false;
};

#endif // FERRIX_CAP_TIME_PERIOD_TYPE_H
