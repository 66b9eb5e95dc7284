/*
 * Checks that NumberFormatter shows a stored number and parses the shown text back to it, and
 * which texts parse refuses. The formatters for range items come from range_formatter, which ties
 * the digits and the multiplier to one exponent.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/number_formatter.h"

using platform::NumberFormatter;

namespace {

// A range item's formatter: exponent e gives e fraction digits and the
// multiplier 10^-e, so stored integers show as decimals and back.
NumberFormatter range_formatter(int exponent, const std::string &separator) {
    NumberFormatter f;
    f.setMinimumFractionDigits(exponent);
    f.setMaximumFractionDigits(exponent);
    // Exponent 2 gives the multiplier 0.01, so a stored 5 shows as 0.05 with two digits, and
    // parsing 0.05 has to undo the multiplier to reach 5.
    f.setMultiplier(std::pow(10.0, -exponent));
    f.setDecimalSeparator(separator);
    return f;
}

TEST(NumberParseTest, RangeValuesBothWays) {
    struct Case {
        int exponent;
        const char *separator;
        double stored;
        const char *shown;
    } cases[] = {
        {0, ".", 125, "125"}, {1, ".", 125, "12.5"}, {2, ".", 125, "1.25"},
        {0, ",", -7, "-7"},   {1, ",", 125, "12,5"}, {2, ",", 5, "0,05"},
    };
    for (const Case &c : cases) {
        const NumberFormatter f = range_formatter(c.exponent, c.separator);
        EXPECT_EQ(f.format(c.stored), c.shown) << c.exponent << c.separator;
        auto back = f.parse(c.shown);
        ASSERT_TRUE(back) << c.shown;
        EXPECT_NEAR(*back, c.stored, 1e-9) << c.shown;
    }
}

TEST(NumberParseTest, TextsThatAreNoNumber) {
    const NumberFormatter comma = range_formatter(1, ",");
    EXPECT_NEAR(*comma.parse(" 12,5 "), 125, 1e-9);
    EXPECT_NEAR(*comma.parse("+3"), 30, 1e-9);
    // With a comma as separator the point is refused, as are grouping spaces, exponents and a
    // separator without digits.
    for (const char *text : {"12.5", "", " ", "1,2,3", "12a", "-", ",", "1 000", "1e3"})
        EXPECT_FALSE(comma.parse(text)) << '"' << text << '"';
    const NumberFormatter point = range_formatter(1, ".");
    EXPECT_FALSE(point.parse("12,5"));
    EXPECT_NEAR(*point.parse(".5"), 5, 1e-9);

    NumberFormatter digits;
    digits.setMaximumIntegerDigits(2);
    digits.setMinimumIntegerDigits(2);
    // The integer limit keeps the low digits, 12345 giving 45, while the minimum pads 7 to 07.
    EXPECT_EQ(digits.format(12345), "45");
    EXPECT_EQ(digits.format(7), "07");
}

} // namespace
