#include "CapRGBType.h"
#include "CapTimePeriodType.h"
#include "exception_code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Holder = sheaf_time_period_s **;

Holder period(const char *text) { return RangeTimePeriod::createTimePeriod(text); }

std::vector<std::string> rangeTexts(const CapTimePeriodType &cap) {
    std::vector<std::string> texts;
    for (const RangeTimePeriod *r : cap.getRangeList()) texts.push_back(r->toString());
    return texts;
}

TEST(TimePeriodTest, Compare) {
    const struct {
        const char *a, *b;
        int expected;
    } cases[] = {
        {"P0Y0M0DT0H1M30S", "P0Y0M0DT0H1M0S", 0}, // seconds are ignored
        {"-P0Y0M1DT0H0M", "-P0Y0M2DT0H0M", 1},    // negatives in reverse
        {"P0Y0M1DT0H0M", "P0Y0M2DT0H0M", -1},
        {"P1Y0M0DT0H0M", "P0Y11M30DT23H59M", 1},
        {"P0Y1M0DT0H0M", "P0Y0M30DT0H0M", 1}, // fields are not normalised
        {"INF", "INF", 0},
        {"INF", "P99Y0M0DT0H0M", 1},
        {"P0Y0M0DT0H0M", "INF", -1},
        {"-P0Y0M0DT0H1M", "P0Y0M0DT0H0M", -1},
        {"P0Y0M0DT0H0M", "-P5Y0M0DT0H0M", 1},
    };
    for (const auto &c : cases) {
        Holder a = period(c.a);
        Holder b = period(c.b);
        EXPECT_EQ(RangeTimePeriod::compare(a, b), c.expected) << c.a << " vs " << c.b;
        RangeTimePeriod::releaseTimePeriod(a);
        RangeTimePeriod::releaseTimePeriod(b);
    }
    Holder one = period("P1Y0M0DT0H0M");
    EXPECT_EQ(RangeTimePeriod::compare(one, one), 0);
    EXPECT_EQ(RangeTimePeriod::compare(one, nullptr), 999);
    EXPECT_EQ(RangeTimePeriod::compare(nullptr, one), 999);
    RangeTimePeriod::releaseTimePeriod(one);
    RangeTimePeriod::releaseTimePeriod(nullptr);
}

TEST(TimePeriodTest, CreateAndRanges) {
    for (const char *bad : {"", "P", "~", "P1Y", "P-1Y0M0DT0H0M", "soon"}) {
        EXPECT_EQ(codeOf([&] { RangeTimePeriod::releaseTimePeriod(period(bad)); }), 1) << bad;
    }
    EXPECT_EQ(codeOf([] { RangeTimePeriod::releaseTimePeriod(RangeTimePeriod::createTimePeriod(0, -1, 0, 0, 0)); }),
              1);
    Holder made = RangeTimePeriod::createTimePeriod(1, 2, 3, 4, 5);
    EXPECT_EQ(RangeTimePeriod::text(*made), "P1Y2M3DT04H05M");
    RangeTimePeriod::releaseTimePeriod(made);

    // INF to a year is refused and the holders stay ours; a year to INF is open.
    Holder inf = period("INF");
    Holder year = period("P1Y0M0DT0H0M");
    EXPECT_EQ(codeOf([&] { RangeTimePeriod refused(inf, year); }), 1);
    EXPECT_EQ(codeOf([&] { RangeTimePeriod refused(nullptr, year); }), 1);
    const RangeTimePeriod open(year, inf);
    const struct {
        const char *value;
        bool valid;
    } cases[] = {{"P1Y0M0DT0H0M", true}, {"P40Y0M0DT0H0M", true}, {"INF", true},
                 {"P0Y11M0DT0H0M", false}, {"-P2Y0M0DT0H0M", false}};
    for (const auto &c : cases) {
        Holder value = period(c.value);
        EXPECT_EQ(open.isValid(value), c.valid) << c.value;
        RangeTimePeriod::releaseTimePeriod(value);
    }
    EXPECT_FALSE(open.isValid(nullptr));
    EXPECT_EQ(open.toString(), "P1Y0M0DT00H00M ~ INF");
}

TEST(TimePeriodTest, TextConstructor) {
    const struct {
        const char *allowed, *defaults;
        std::vector<std::string> ranges;
        const char *list, *defaultText;
        bool hasDefault;
    } cases[] = {
        {"P0Y0M0DT0H5M ~ P0Y0M1DT0H0M P0Y0M2DT0H0M", "P0Y0M1DT0H0M",
         {"P0Y0M0DT00H05M ~ P0Y0M1DT00H00M", "P0Y0M2DT00H00M"},
         "P0Y0M0DT00H05M ~ P0Y0M1DT00H00M P0Y0M2DT00H00M ", "P0Y0M1DT00H00M", true},
        {"P0Y0M0DT0H5M ~ P0Y0M1DT0H0M", "", {"P0Y0M0DT00H05M ~ P0Y0M1DT00H00M"},
         "P0Y0M0DT00H05M ~ P0Y0M1DT00H00M ", "", false},
        {"INF", "", {"INF"}, "INF ", "", false},
        {" INF ", " INF ", {"INF"}, "INF ", "INF", true},
        {"   ", "P0Y0M1DT0H0M", {}, "", "", false},
        {"", "P0Y0M1DT0H0M", {}, "", "P0Y0M1DT00H00M", true},
        {"", "", {}, "", "", false},
    };
    for (const auto &c : cases) {
        const CapTimePeriodType cap("job-retain-duration", c.allowed, c.defaults);
        EXPECT_EQ(rangeTexts(cap), c.ranges) << c.allowed;
        EXPECT_EQ(cap.getAllowedValueList(), c.list) << c.allowed;
        EXPECT_EQ(cap.getDefaultString(), c.defaultText) << c.allowed;
        EXPECT_EQ(cap.hasDefault(), c.hasDefault) << c.allowed;
        EXPECT_EQ(cap.getType(), EAttrType::TIMEPERIOD_TYPE);
    }
    // A refused token or pair throws; what was made before is released (ASan).
    for (const char *bad : {"P0Y0M1DT0H0M ~", "P0Y0M1DT0H0M P0Y0M2DT0H0M ~",
                            "P0Y0M2DT0H0M ~ P0Y0M1DT0H0M", "P0Y0M1DT0H0M ~ bad",
                            "P0Y0M0DT0H5M~P0Y0M1DT0H0M", "P0Y0M0DT0H5M~ P0Y0M1DT0H0M"}) {
        EXPECT_EQ(codeOf([&] { CapTimePeriodType("d", bad, ""); }), 1) << bad;
    }
    EXPECT_EQ(codeOf([] { CapTimePeriodType("d", "P0Y0M1DT0H0M", "soon"); }), 1);
}

TEST(TimePeriodTest, OneHolderUsedTwice) {
    CapTimePeriodType cap("job-retain-duration");
    Holder h = period("P0Y0M1DT0H0M");
    EXPECT_TRUE(cap.addValue(h));
    EXPECT_TRUE(cap.setDefault(h));
    EXPECT_TRUE(cap.setDefault(h));
    Holder h2 = period("P0Y0M2DT0H0M");
    EXPECT_TRUE(cap.setDefault(h2)); // h stays alive in its range
    EXPECT_EQ(cap.getRangeList()[0]->toString(), "P0Y0M1DT00H00M");
    EXPECT_TRUE(cap.isValid(h));
    EXPECT_FALSE(cap.isValid(h2));
    Holder h3 = period("P0Y0M3DT0H0M");
    EXPECT_TRUE(cap.setDefault(h3)); // h2 is released
    EXPECT_FALSE(cap.setDefault(nullptr));
    EXPECT_EQ(cap.getDefault(), h3);
    EXPECT_EQ(cap.getDefaultString(), "P0Y0M3DT00H00M");
    // Deleting releases h once and h3 once (ASan).
}

std::vector<std::string> rangeTexts(const CapRGBType &cap) {
    std::vector<std::string> texts;
    for (const RangeRGB *r : cap.getRangeList()) texts.push_back(r->toString());
    return texts;
}

TEST(RGBTest, TextConstructor) {
    const struct {
        const char *allowed, *defaults;
        std::vector<std::string> ranges;
        bool hasDefault;
    } cases[] = {
        {"0 0 0 255 255 255", "", {"0 0 0", "255 255 255"}, false},
        {"0 ~ 255 0 0", "", {"0~255 0 0"}, false},
        {"0~255 0 10~20", "1 2 3", {"0~255 0 10~20"}, true},
        {"255~0 0 0", "", {"0~255 0 0"}, false},
        {"0 0 0 1 1", "", {"0 0 0"}, false},       // an incomplete group adds no range
        {"0~ 0 0", "", {}, false},                 // nothing after "~"
        {"0 0 256 1 1 1", "", {"1 1 1"}, false},   // refused by libsheaf
        {"-1~5 0 0", "", {}, false},
        {"red 0 0", "", {"0 0 0"}, false},         // no number reads as 0
        {"", "1 2", {}, false},                    // a short default sets none
        {"", "1 2 300", {}, false},                // a refused one neither
        {"", "1 2 3 4", {}, true},
        {"99999999999999999999 0 0", "", {}, false},
    };
    for (const auto &c : cases) {
        const CapRGBType cap(new LocalizedString("mark-text-font-color"), c.allowed, c.defaults);
        EXPECT_EQ(rangeTexts(cap), c.ranges) << c.allowed;
        EXPECT_EQ(cap.hasDefault(), c.hasDefault) << c.allowed;
        EXPECT_EQ(cap.getDefaultString(), "") << c.allowed;
    }
    const CapRGBType cap(new LocalizedString("c"), "0 0 0 255 0 0 1 ~ 2 3 4", "1 2 3");
    EXPECT_EQ(cap.getAllowedValueList(), "0 0 0 255 0 0 1~2 3 4 ");
    ASSERT_NE(cap.getDefault(), nullptr);
    EXPECT_EQ(getBlue(*cap.getDefault()), 3);
    EXPECT_EQ(cap.getType(), EAttrType::INTEGER_TYPE);
}

TEST(RGBTest, OrderAndValidity) {
    auto colour = [](int r, int g, int b) {
        sheaf_RGB_s *c = nullptr;
        EXPECT_EQ(newRGB(&c, r, g, b), 0);
        return new sheaf_RGB_s *(c);
    };
    const RangeRGB reds(colour(0, 0, 0), colour(255, 0, 0));
    const struct {
        int r, g, b;
        bool valid;
    } cases[] = {{100, 200, 50, true}, {0, 0, 0, true}, {255, 0, 0, true}, {255, 0, 1, false}};
    for (const auto &c : cases) {
        sheaf_RGB_s **value = colour(c.r, c.g, c.b);
        EXPECT_EQ(reds.isValid(value), c.valid) << c.r << " " << c.g << " " << c.b;
        RangeRGB::releaseRGB(value);
    }
    EXPECT_EQ(RangeRGB::compare(nullptr, nullptr), 999);
    sheaf_RGB_s **kept = colour(1, 2, 3);
    EXPECT_EQ(codeOf([&] { RangeRGB refused(kept, nullptr); }), 1);
    CapRGBType cap("c");
    cap.addValue(kept);
    EXPECT_TRUE(cap.setDefault(kept)); // released once with the range
    EXPECT_EQ(cap.getRangeList()[0]->toString(), "1 2 3");
}

} // namespace
