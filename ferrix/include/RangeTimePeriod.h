// RangeTimePeriod - a range of JDF durations between two holders of
// libsheaf time periods.
//
// A holder is a one-element array holding one libsheaf handle, made by
// createTimePeriod and freed by releaseTimePeriod. The range owns both
// holders; a range whose bounds are the same holder owns it once.
#ifndef FERRIX_RANGE_TIME_PERIOD_H
#define FERRIX_RANGE_TIME_PERIOD_H

#include "ferrix_export.h"

#include <sheaf.h>

#include <string>

class FERRIX_API RangeTimePeriod {
  public:
    // Takes both holders; a null one or a lower bound above the upper throws
    // JtRuntimeException code 1, and the holders then stay the caller's.
    RangeTimePeriod(sheaf_time_period_s **lower, sheaf_time_period_s **upper);
    ~RangeTimePeriod();
    RangeTimePeriod(const RangeTimePeriod &) = delete;
    RangeTimePeriod &operator=(const RangeTimePeriod &) = delete;

    sheaf_time_period_s *getLower() const;
    sheaf_time_period_s *getUpper() const;
    bool isValid(sheaf_time_period_s **value) const;
    // "P0Y0M0DT00H05M ~ P0Y0M1DT00H00M"; a single value stands alone.
    std::string toString() const;

    // -1, 0 or 1; 999 when either is null. Infinite is the greatest, then
    // the sign, then years down to minutes (reversed for negatives); seconds
    // are ignored.
    static int compare(sheaf_time_period_s **a, sheaf_time_period_s **b);
    // A new holder; values or a text that libsheaf refuses throw
    // JtRuntimeException code 1.
    static sheaf_time_period_s **createTimePeriod(int years, int months, int days, int hours,
                                                  int minutes);
    static sheaf_time_period_s **createTimePeriod(std::string text);
    // Frees the handle and the holder; null is ignored.
    static void releaseTimePeriod(sheaf_time_period_s **holder);
    // The duration text of a handle as libsheaf writes it.
    static std::string text(const sheaf_time_period_s *period);

  private:
    sheaf_time_period_s **lower;
    sheaf_time_period_s **upper;
};

#endif // FERRIX_RANGE_TIME_PERIOD_H
