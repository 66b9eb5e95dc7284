/*
 * A range of longs that takes its rules from range_bounds: bounds 5 and 9 accept 5 to 9, while 5
 * and -1 accept 5 and everything above.
 */
#include "RangeLong.h"

#include "RangeBounds.h"

namespace {

const char kRangeSeparator[] = " ~ ";

} // namespace

RangeLong::RangeLong(long lower, long upper) : lower(lower), upper(upper) {
    range_bounds::check(lower, upper);
}

RangeLong::~RangeLong() = default;

bool RangeLong::isValid(long value) const { return range_bounds::contains(lower, upper, value); }

long RangeLong::getLower() const { return lower; }

long RangeLong::getUpper() const { return upper; }

std::string RangeLong::toString() const {
    std::string text = std::to_string(lower);
    // Equal bounds print once: 3 and 7 give "3 ~ 7", 3 and 3 give "3".
    if (lower != upper) text += kRangeSeparator + std::to_string(upper);
    return text;
}
