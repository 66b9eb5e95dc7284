/*
 * Keeps a range of time periods as two owned holders, each a one-element array with a libsheaf
 * handle. createTimePeriod makes such holders, the constructor takes them over, and the destructor
 * releases them. compare defines the order that the constructor, isValid and toString share.
 */
#include "RangeTimePeriod.h"

#include "HolderRanges.h"
#include "JtRuntimeException.h"

#include <memory>

namespace {

// The cell alone, when its handle is released through another.
void freeCell(sheaf_time_period_s **holder) { delete[] holder; }

const char kRangeSeparator[] = " ~ ";
const char kBadBounds[] = "Upper must be greater or equal to lower";
const char kBadPeriod[] = "Invalid time period string";

int order(int a, int b) { return a > b ? 1 : (a < b ? -1 : 0); }

// A new holder of a handle libsheaf made, or the exception when it made none.
sheaf_time_period_s **hold(int status, sheaf_time_period_s *period) {
    if (status != 0 || period == nullptr) {
        // A failed call may still have delivered a period, which has to be destroyed before the
        // throw.
        if (period != nullptr) destroyTimePeriod(period);
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST, kBadPeriod);
    }
    // An array of one, because releaseTimePeriod and freeCell use delete[].
    std::unique_ptr<sheaf_time_period_s *[]> holder(new sheaf_time_period_s *[1]);
    holder[0] = period;
    return holder.release();
}

} // namespace

RangeTimePeriod::RangeTimePeriod(sheaf_time_period_s **lower, sheaf_time_period_s **upper)
    : lower(lower), upper(upper) {
    // When this throws, the destructor does not run and both holders stay with the caller.
    if (lower == nullptr || upper == nullptr || compare(lower, upper) == 1) {
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST, kBadBounds);
    }
}

RangeTimePeriod::~RangeTimePeriod() { holder_ranges::releaseBounds(lower, upper, releaseTimePeriod, freeCell); }

sheaf_time_period_s *RangeTimePeriod::getLower() const { return *lower; }
sheaf_time_period_s *RangeTimePeriod::getUpper() const { return *upper; }

bool RangeTimePeriod::isValid(sheaf_time_period_s **value) const {
    return holder_ranges::between(compare, value, lower, upper);
}

std::string RangeTimePeriod::toString() const {
    std::string result = text(*lower);
    if (compare(lower, upper) != 0) result += kRangeSeparator + text(*upper);
    return result;
}

int RangeTimePeriod::compare(sheaf_time_period_s **a, sheaf_time_period_s **b) {
    if (a == nullptr || b == nullptr || *a == nullptr || *b == nullptr) return 999;
    if (a == b || *a == *b) return 0;
    const bool infiniteA = getINFtp(*a) != nullptr;
    const bool infiniteB = getINFtp(*b) != nullptr;
    // An infinite period ranks above a finite one, and two infinite ones are equal; the sign is
    // not looked at then.
    if (infiniteA || infiniteB) return order(infiniteA, infiniteB);
    const bool negativeA = getNegativeDuration(*a) != 0;
    const bool negativeB = getNegativeDuration(*b) != 0;
    // With different signs the negative period is the lower one, whatever the amounts.
    if (negativeA != negativeB) return negativeA ? -1 : 1;
    int (*const fields[])(const sheaf_time_period_s *) = {getYears, getMonths, getDays, getHours,
                                                          getMinutes};
    // The largest unit that differs decides, with no carry between units: 0 years 12 months ranks
    // below 1 year 0 months.
    for (auto field : fields) {
        const int result = order(field(*a), field(*b));
        // Among negative periods the larger amount is the lower value: for minus 2 years against
        // minus 1 year, order gives 1 and the result is -1.
        if (result != 0) return negativeA ? -result : result;
    }
    return 0;
}

sheaf_time_period_s **RangeTimePeriod::createTimePeriod(int years, int months, int days, int hours,
                                                         int minutes) {
    // Starting from null lets hold() recognise a call that made no period.
    sheaf_time_period_s *period = nullptr;
    const int status = newTimePeriod(&period, years, months, days, hours, minutes);
    return hold(status, period);
}

sheaf_time_period_s **RangeTimePeriod::createTimePeriod(std::string text) {
    sheaf_time_period_s *period = nullptr;
    const int status = newTimePeriodFromString(&period, text.c_str());
    return hold(status, period);
}

void RangeTimePeriod::releaseTimePeriod(sheaf_time_period_s **holder) {
    if (holder == nullptr) return;
    destroyTimePeriod(holder[0]);
    delete[] holder;
}

std::string RangeTimePeriod::text(const sheaf_time_period_s *period) {
    // Starts as an empty text, so the result is empty if nothing is written to the buffer.
    char buffer[SHEAF_TIME_PERIOD_TEXT_SIZE] = "";
    toStringTimePeriod(buffer, period);
    return buffer;
}
