// JDF durations: texts, refusals and setters.
#include "JtRuntimeException.h"
#include "JtTimePeriod.h"
#include "jmf_test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

namespace {

using ferrix_test::codeOf;

TEST(JtTimePeriod, TextsReadAndRendered) {
    EXPECT_STREQ(JtTimePeriod(0, 0, 0, 0, 0).toString(), "P0Y0M0DT00H00M");
    EXPECT_STREQ(JtTimePeriod(1, 2, 3, 4, 5).toString(), "P1Y2M3DT04H05M");
    EXPECT_STREQ(JtTimePeriod(1, 2, 3, 4, 5, 6).toString(), "P1Y2M3DT04H05M06S");
    EXPECT_STREQ(JtTimePeriod(1, 2, 3, 4, 5, 0).toString(), "P1Y2M3DT04H05M");
    struct Case {
        const char *text;
        const char *rendered; // null: refused with code 1
    } cases[] = {
        {"-P0Y0M1DT00H30M", "-P0Y0M1DT00H30M"},
        {"P1Y2M3DT4H5M6S", "P1Y2M3DT04H05M06S"},
        {"INF", "INF"},
        {"PT5M", nullptr},
        {"P1D", nullptr},
        {"P-1Y0M0DT00H00M", nullptr},
        {"", nullptr},
        {"P", nullptr},
        {"junk", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        if (c.rendered) {
            JtTimePeriod period(c.text);
            EXPECT_STREQ(period.toString(), c.rendered);
        } else {
            EXPECT_EQ(codeOf([&] { JtTimePeriod period(c.text); }), 1);
        }
    }
    EXPECT_EQ(codeOf([] { JtTimePeriod period(nullptr); }), 1);
    // The largest fields still fit the text.
    JtTimePeriod big(INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    std::string max = std::to_string(INT_MAX);
    EXPECT_EQ(std::string(big.toString()),
              "P" + max + "Y" + max + "M" + max + "DT" + max + "H" + max + "M" + max + "S");
}

TEST(JtTimePeriod, RefusesNegativeFields) {
    EXPECT_EQ(codeOf([] { JtTimePeriod p(0, 0, -1, 0, 0); }), 1);
    EXPECT_EQ(codeOf([] { JtTimePeriod p(0, 0, 0, 0, 0, -1); }), 1);
    JtTimePeriod period(0, 0, 1, 2, 3);
    EXPECT_EQ(period.getSeconds(), -1);
    EXPECT_EQ(codeOf([&] { period.setSeconds(-1); }), 1);
    EXPECT_EQ(period.getSeconds(), -1);
    period.setYears(1);
    period.setMonths(2);
    period.setDays(3);
    period.setHours(4);
    period.setMinutes(5);
    period.setSeconds(6);
    EXPECT_EQ(period.getYears() * 100000 + period.getMonths() * 10000 + period.getDays() * 1000 +
                  period.getHours() * 100 + period.getMinutes() * 10 + period.getSeconds(),
              123456);
    EXPECT_STREQ(period.toString(), "P1Y2M3DT04H05M06S");
    JtTimePeriod infinite("INF");
    infinite.setHours(1);
    EXPECT_STREQ(infinite.toString(), "P0Y0M0DT01H00M");
}

} // namespace
