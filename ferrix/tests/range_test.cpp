/*
 * Checks RangeLong and RangeDouble: which bounds their constructors accept, which values isValid()
 * takes and how ranges print. An upper bound of -1 stands for no upper limit in all three. The
 * bounds table is shared by both classes, with refused() turning the constructor's exception into
 * a bool.
 */
#include "JtRuntimeException.h"
#include "RangeDouble.h"
#include "RangeLong.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// True only for a JtRuntimeException with code 1. Another code counts as not refused, and another
// exception type leaves the function and fails the test.
template <typename Range, typename T> bool refused(T lower, T upper) {
    try {
        Range range(lower, upper);
    } catch (const JtRuntimeException &e) {
        return e.getCode() == 1;
    }
    return false;
}

// Only -1 opens a range: {5, -1} passes although 5 > -1, while {-3, -5} is refused like {5, 3}.
TEST(RangeTest, Bounds) {
    const struct {
        long lower, upper;
        bool refused;
    } cases[] = {
        {1, 5, false}, {5, 5, false}, {5, 3, true}, {5, -1, false},
        {0, -1, false}, {-3, -5, true}, {-5, -3, false},
    };
    for (const auto &c : cases) {
        // The extra parentheses keep the macro from splitting its arguments at the template's
        // comma.
        EXPECT_EQ((refused<RangeLong, long>(c.lower, c.upper)), c.refused) << c.lower << " " << c.upper;
        EXPECT_EQ((refused<RangeDouble, double>(c.lower, c.upper)), c.refused)
            << c.lower << " " << c.upper;
    }
}

TEST(RangeTest, LongValidity) {
    // The -1 is no value of the range: isValid(-1) is false because it lies below 5.
    const RangeLong open(5, -1);
    const RangeLong closed(1, 5);
    const struct {
        const RangeLong &range;
        long value;
        bool valid;
    } cases[] = {
        {open, 5, true},   {open, std::numeric_limits<long>::max(), true},
        {open, 4, false},  {open, -1, false},
        {closed, 1, true}, {closed, 5, true},
        {closed, 0, false}, {closed, 6, false},
    };
    for (const auto &c : cases) EXPECT_EQ(c.range.isValid(c.value), c.valid) << c.value;
}

TEST(RangeTest, DoubleValidity) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Equal bounds allow a small tolerance, so 1.0000005 passes and 1.000002 does not. The wider
    // range has none: 10.0000005 is already refused.
    const RangeDouble one(1.0, 1.0);
    const RangeDouble span(0.0, 10.0);
    const RangeDouble open(0.5, -1.0);
    const struct {
        const RangeDouble &range;
        double value;
        bool valid;
    } cases[] = {
        {one, 1.0, true},       {one, 1.0000005, true}, {one, 0.9999995, true},
        {one, 1.000002, false}, {one, nan, false},      {span, 1e12, false},
        {span, -1e12, false},   {span, 10.0000005, false}, {span, 10.000002, false},
        {span, nan, false},     {span, inf, false},     {open, 0.5, true},
        {open, 1e300, true},    {open, inf, true},      {open, 0.4, false},
        {open, nan, false},
    };
    for (const auto &c : cases) EXPECT_EQ(c.range.isValid(c.value), c.valid) << c.value;
}

TEST(RangeTest, Texts) {
    EXPECT_EQ(RangeLong(5, -1).toString(), "5 ~ -1");
    EXPECT_EQ(RangeLong(1, 5).toString(), "1 ~ 5");
    EXPECT_EQ(RangeLong(7, 7).toString(), "7");
    EXPECT_EQ(RangeDouble(1.0, 1.0).toString(), "1.0");
    EXPECT_EQ(RangeDouble(0.5, 2.25).toString(), "0.5 ~ 2.25");
    EXPECT_EQ(RangeDouble(2.0, -1.0).toString(), "2.0 ~ -1.0");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN is not equal to itself, so the range prints both bounds even though they were given the
    // same value.
    const std::string nanText = RangeDouble(nan, nan).toString();
    EXPECT_NE(nanText.find(" ~ "), std::string::npos) << nanText;
    EXPECT_EQ(RangeDouble(1.5, 4.0).getLower(), 1.5);
    EXPECT_EQ(RangeDouble(1.5, 4.0).getUpper(), 4.0);
}

} // namespace
