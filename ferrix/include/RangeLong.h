// RangeLong - a closed range of 64-bit integers, or an open one: an upper
// bound below 0 with a lower bound of 0 or more stands for the lower bound
// and every value above it.
#ifndef FERRIX_RANGE_LONG_H
#define FERRIX_RANGE_LONG_H

#include "ferrix_export.h"

#include <string>

class FERRIX_API RangeLong {
  public:
    // A lower bound above the upper one throws JtRuntimeException code 1,
    // unless the range is open.
    RangeLong(long lower, long upper);

    virtual bool isValid(long value) const;
    virtual long getLower() const;
    virtual long getUpper() const;
    // "1 ~ 5", "5 ~ -1"; a single value stands alone ("7").
    virtual std::string toString() const;
    virtual ~RangeLong();

  private:
    long lower;
    long upper;
};

#endif // FERRIX_RANGE_LONG_H
