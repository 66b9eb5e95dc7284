/*
 * Checks that scoped overrides of the unit system and the decimal separator nest and unwind, and
 * that the number formatter scales, rounds and pads as set and takes its separator from an
 * override in force.
 */
#include "platform/locale.h"
#include "platform/number_formatter.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(LocaleOverride, ReplacesAndRestoresTheEnvironment) {
    // These depend on the machine, so they are read beforehand and compared after the last
    // override has gone.
    bool metric = platform::uses_metric_system();
    std::wstring separator = platform::decimal_separator();
    {
        platform::ScopedLocaleOverride outer(false, std::string(","));
        EXPECT_FALSE(platform::uses_metric_system());
        EXPECT_EQ(platform::decimal_separator_utf8(), ",");
        {
            // A nullopt leaves that setting as it stands: metric changes, while the comma of outer
            // still shows through.
            platform::ScopedLocaleOverride inner(true, std::nullopt);
            EXPECT_TRUE(platform::uses_metric_system());
            EXPECT_EQ(platform::decimal_separator(), L",");
        }
        EXPECT_FALSE(platform::uses_metric_system());
        platform::ScopedLocaleOverride wide(std::nullopt, std::string("\xD9\xAB"));
        EXPECT_EQ(platform::decimal_separator_utf8(), "\xD9\xAB");
    }
    EXPECT_EQ(platform::uses_metric_system(), metric);
    EXPECT_EQ(platform::decimal_separator(), separator);
}

TEST(NumberFormatter, FormatsWithDigitsMultiplierAndSeparator) {
    // The value is multiplied before rounding: 125 * 0.1 gives 12.5. Trailing zeros are dropped
    // down to the minimum, so 1.0 with 0 to 3 digits gives "1"; a minimum of 0 integer digits
    // drops the leading zero; and a negative value that rounds to zero loses its sign.
    struct Case {
        double value, multiplier;
        int minFraction, maxFraction, minInteger;
        const char *separator, *expected;
    } cases[] = {
        {125, 0.1, 1, 1, 1, ".", "12.5"},
        {125, 0.1, 1, 1, 1, ",", "12,5"},
        {5, 0.01, 2, 2, 1, ".", "0.05"},
        {5, 0.01, 2, 2, 0, ".", ".05"},
        {-5, 0.1, 1, 1, 1, ".", "-0.5"},
        {100, 1, 0, 0, 1, ".", "100"},
        {0.125, 1, 0, 2, 1, ".", "0.12"}, // half to even
        {0.375, 1, 0, 2, 1, ".", "0.38"},
        {2.5, 1, 0, 0, 1, ".", "2"},
        {1.5, 1, 0, 3, 1, ".", "1.5"},
        {1.0, 1, 0, 3, 1, ".", "1"},
        {-0.0001, 1, 0, 2, 1, ".", "0"},
        {1e20, 1, 0, 0, 1, ".", "100000000000000000000"},
    };
    for (const auto &c : cases) {
        platform::NumberFormatter f;
        f.setMultiplier(c.multiplier);
        f.setMinimumFractionDigits(c.minFraction);
        f.setMaximumFractionDigits(c.maxFraction);
        f.setMinimumIntegerDigits(c.minInteger);
        f.setDecimalSeparator(c.separator);
        EXPECT_EQ(f.format(c.value), c.expected) << c.value;
    }
    platform::ScopedLocaleOverride comma(std::nullopt, std::string(","));
    EXPECT_EQ(platform::NumberFormatter().decimalSeparator(), ",");
    platform::NumberFormatter f;
    f.setMaximumFractionDigits(2);
    EXPECT_EQ(f.format(HUGE_VAL), "+\xE2\x88\x9E");
    EXPECT_EQ(f.format(std::nan("")), "NaN");
}
