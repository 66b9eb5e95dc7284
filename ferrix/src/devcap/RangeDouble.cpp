#include "RangeDouble.h"

#include "RangeBounds.h"
#include "Util.h"

#include <cmath>

namespace {

const char kRangeSeparator[] = " ~ ";
// Values closer than this to both bounds are taken as equal to them.
const double kTolerance = 0.000001;

bool near(double value, double bound) {
    return std::fabs(value - bound) < kTolerance;
}

} // namespace

RangeDouble::RangeDouble(double lower, double upper) : lower(lower), upper(upper) {
    range_bounds::check(lower, upper);
}

RangeDouble::~RangeDouble() = default;

bool RangeDouble::isValid(double value) const {
    // A plain comparison: scaling the distance to an integer overflows for
    // values far from the bounds.
    return range_bounds::contains(lower, upper, value) || (near(value, lower) && near(value, upper));
}

double RangeDouble::getLower() const { return lower; }

double RangeDouble::getUpper() const { return upper; }

std::string RangeDouble::toString() const {
    std::string text = Util::convertDoubleToString(lower);
    if (lower != upper) text += kRangeSeparator + Util::convertDoubleToString(upper);
    return text;
}
