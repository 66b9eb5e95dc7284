// RangeDouble - a closed range of reals, or an open one: an upper bound
// below 0 with a lower bound of 0 or more stands for the lower bound and
// every value above it.
#ifndef FERRIX_RANGE_DOUBLE_H
#define FERRIX_RANGE_DOUBLE_H

#include "ferrix_export.h"

#include <string>

class FERRIX_API RangeDouble {
  public:
    // A lower bound above the upper one throws JtRuntimeException code 1,
    // unless the range is open.
    RangeDouble(double lower, double upper);

    // True for a value in the range or within 0.000001 of both bounds; NaN
    // lies in no range.
    virtual bool isValid(double value) const;
    virtual double getLower() const;
    virtual double getUpper() const;
    // "0.5 ~ 2.25"; a single value stands alone ("1.0").
    virtual std::string toString() const;
    virtual ~RangeDouble();

  private:
    double lower;
    double upper;
};

#endif // FERRIX_RANGE_DOUBLE_H
