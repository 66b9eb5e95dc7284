#include "SheafAttrValTypes.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>

using namespace SheafAttrValTypes;

namespace {

// The message of the std::domain_error that f throws, or "" when it throws
// none.
template <class F> std::string domainErrorOf(F f) {
    try {
        f();
    } catch (const std::domain_error &e) {
        return e.what();
    }
    return "";
}

const std::string kOutRange = "SheafAttrValTypes: The value is out of the range.\n";
const std::string kInvalid = "SheafAttrValTypes: Invalid value";
const std::string kBadRgb = "RGB value MUST be in [ 0, 255].\n";

TEST(TypeIDTest, KindsCarryLibsheafTypeNames) {
    struct Case {
        const TypeID &kind;
        const char *text;
    } const cases[] = {
        {NumericVal<int>::typeID, "VT_INTEGER"}, {NumericVal<double>::typeID, "VT_DOUBLE"},
        {String::typeID, "VT_STRING"},           {IntegerList::typeID, "VT_INTEGER_LIST"},
        {Boolean::typeID, "VT_BOOLEAN"},         {Range::typeID, "VT_RANGE"},
        {StartPage::typeID, "VT_START_PAGE"},    {DateTime::typeID, "VT_DATE_TIME"},
        {TimePeriod::typeID, "VT_TIME_PERIOD"},  {RGBcolor::typeID, "VT_RGB"},
        {ModifyRecord::typeID, "VT_MODIFIED"},
    };
    for (const Case &c : cases) {
        EXPECT_STREQ(c.kind.str(), c.text);
        EXPECT_TRUE(c.kind == c.text);
        EXPECT_TRUE(c.kind == TypeID(c.text)) << "a tag made from another copy of the text";
    }
    EXPECT_TRUE(TypeID::Integer != TypeID::Double);
    EXPECT_TRUE(TypeID::Integer != "VT_INTEGER_LIST");
}

TEST(SheafValueContainerTest, HoldsOneValueOfItsKind) {
    std::unique_ptr<SheafValueBase> value(new SheafValueContainer<Range>(Range(0, 4)));
    EXPECT_FALSE(value->empty());
    EXPECT_TRUE(value->belong() == TypeID::Range);
    EXPECT_EQ(value->str(), "0 4");
    value->hasValue(false);
    EXPECT_TRUE(value->empty());
    ASSERT_NE(dynamic_cast<SheafValueContainer<Range> *>(value.get()), nullptr);
    EXPECT_EQ(dynamic_cast<SheafValueContainer<Range> &>(*value).m_value, Range(0, 4));
}

TEST(BooleanTest, InvalidValuesNeverCompareEqual) {
    const Boolean yes(true), no(false), unset = Boolean::invalidValue();
    EXPECT_TRUE(yes == Boolean(true));
    EXPECT_TRUE(yes != no);
    EXPECT_FALSE(unset == Boolean::invalidValue());
    EXPECT_TRUE(unset != Boolean::invalidValue());
    EXPECT_FALSE(unset == no) << "an unset value equals no valid one, even with the same bit";
    EXPECT_TRUE(unset != no);
    EXPECT_EQ(yes.str(), "true");
    EXPECT_EQ(unset.str(), "false");

    Boolean stillUnset = Boolean::invalidValue();
    stillUnset.set(false);
    EXPECT_FALSE(stillUnset == no) << "set keeps the valid flag";
}

TEST(IntegerListTest, TextAndInclusion) {
    const int values[] = {INT_MIN, 3, INT_MAX};
    EXPECT_EQ(IntegerList(values, 3).str(), "-INF 3 INF");
    EXPECT_EQ(IntegerList().str(), "");
    EXPECT_EQ(IntegerList(nullptr, 5).size(), 0u);
    EXPECT_TRUE(IntegerList(values, 3).include(3));
    EXPECT_FALSE(IntegerList(values, 3).include(4));

    const int one[] = {1}, oneOne[] = {1, 1}, twoOne[] = {2, 1}, oneTwoThree[] = {1, 2, 3};
    EXPECT_FALSE(IntegerList(oneOne, 2) <= IntegerList(one, 1)) << "repeats count";
    EXPECT_TRUE(IntegerList(twoOne, 2) <= IntegerList(oneTwoThree, 3)) << "order does not";
    EXPECT_TRUE(IntegerList() <= IntegerList(one, 1));
    EXPECT_FALSE(IntegerList(twoOne, 2) == IntegerList(oneTwoThree, 2)) << "== keeps order";

    const IntegerList marker = IntegerList::invalidValue();
    EXPECT_EQ(marker.str(), "INF -INF -5 INF INF 12 -INF -INF INF");
}

TEST(NumericValTest, Construction) {
    const NumericVal<int> fromTwo(7, 3);
    EXPECT_EQ(fromTwo.getMin(), 3);
    EXPECT_EQ(fromTwo.getMax(), 7);
    EXPECT_EQ(fromTwo.get(), 3);

    const NumericVal<int> swapped(5, 10, 1);
    EXPECT_EQ(swapped.getMin(), 1);
    EXPECT_EQ(swapped.getMax(), 10);
    EXPECT_EQ(swapped.get(), 5);

    EXPECT_EQ(domainErrorOf([] { NumericVal<int>(20, 1, 10); }), kOutRange);

    const NumericVal<int> widest(5);
    EXPECT_EQ(widest.getMin(), INT_MIN);
    EXPECT_EQ(widest.getMax(), INT_MAX);
    const NumericVal<double> widestDouble(5.0);
    EXPECT_EQ(widestDouble.getMin(), -DBL_MAX);
    EXPECT_EQ(widestDouble.getMax(), DBL_MAX);
}

TEST(NumericValTest, LimitsGuardSetAndAssignment) {
    NumericVal<int> bounded(5, 1, 10);
    EXPECT_EQ(domainErrorOf([&] { bounded.set(11); }), kOutRange);
    EXPECT_EQ(bounded.get(), 5) << "a refused value leaves the old one";
    bounded.set(10);
    EXPECT_EQ(bounded, 10);

    EXPECT_EQ(domainErrorOf([&] { bounded = NumericVal<int>(0); }), kOutRange);
    bounded = NumericVal<int>(2, 0, 100);
    EXPECT_EQ(bounded.get(), 2);
    EXPECT_EQ(bounded.getMax(), 10) << "assignment keeps this object's limits";

    NumericVal<double> unit(0.5, 0.0, 1.0);
    EXPECT_EQ(domainErrorOf([&] { unit.set(std::nan("")); }), kOutRange);

    bounded *= 100;
    EXPECT_EQ(bounded.get(), 200);
    EXPECT_EQ(bounded.getMin(), INT_MIN);
    EXPECT_EQ(bounded.getMax(), INT_MAX);
}

TEST(NumericValTest, ComparisonsAndText) {
    EXPECT_TRUE(NumericVal<int>(4, 0, 9) == NumericVal<int>(4, 4, 4)) << "values only";
    EXPECT_TRUE(NumericVal<int>(4) <= NumericVal<int>(0, 4));
    EXPECT_FALSE(NumericVal<int>(5) <= NumericVal<int>(0, 4));
    EXPECT_EQ(NumericVal<int>(-42).str(), "-42");

    NumericVal<double> length(12.5);
    EXPECT_EQ(length.str(), "12.5000");
    length.setDecimalDigit(2);
    EXPECT_EQ(length.str(), "12.50");
    length.setDecimalDigit(0);
    EXPECT_EQ(length.str(), "12");

    const NumericVal<int> marker = NumericVal<int>::invalidValue();
    EXPECT_EQ(marker.get(), INT_MAX);
    EXPECT_EQ(marker.getMin(), INT_MAX);
    EXPECT_EQ(NumericVal<double>::invalidValue().getMin(), DBL_MAX);
}

TEST(RangeTest, ContainmentCountsNegativeIndexesFromTheEnd) {
    struct Case {
        Range inner, outer;
        bool contained;
    } const cases[] = {
        {{5, 9}, {0, -1}, true},    {{0, -1}, {0, 100}, false},  {{-3, -1}, {0, -1}, true},
        {{0, -1}, {0, -1}, true},   {{9, 5}, {4, 10}, true},     {{3, 11}, {4, 10}, false},
        {{-1, -1}, {-2, -1}, true}, {{-3, -2}, {-2, -1}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.inner <= c.outer, c.contained) << c.inner.str() << " in " << c.outer.str();
    EXPECT_EQ(Range(0, 4).str(), "0 4");
    EXPECT_EQ(Range::invalidValue().str(), "9223372036854775807 9223372036854775807");
    EXPECT_TRUE(Range(1, 2) != Range(1, 3));
}

TEST(RGBcolorTest, ChannelsStayWithinTheirRange) {
    EXPECT_EQ(domainErrorOf([] { RGBcolor(0, 256, 0); }), kBadRgb);
    EXPECT_EQ(domainErrorOf([] { RGBcolor(-1, 0, 0); }), kBadRgb);

    RGBcolor colour(10, 20, 30);
    EXPECT_EQ(domainErrorOf([&] { colour.setRGB(1, 2, 300); }), kBadRgb);
    EXPECT_EQ(colour.str(), "10 20 30");
    colour[RGBcolor::GREEN] = 99;
    EXPECT_EQ(colour, RGBcolor(10, 99, 30));
    EXPECT_EQ(RGBcolor::invalidValue().str(), "-1024 -1024 -1024");
}

TEST(StartPageTest, UnknownCodesFallBackTogether) {
    struct Case {
        int side, usage;
        const char *text;
    } const cases[] = {
        {3, 1, "Page:4  Side:not set  Usage:not set"},
        {1, 2, "Page:4  Side:back  Usage:DesignationSheet"},
        {2, 1, "Page:4  Side:front  Usage:Cover"},
        {2, -1, "Page:4  Side:not set  Usage:not set"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StartPage(4, c.side, c.usage).str(), c.text);
    EXPECT_TRUE(StartPage(4, SHEET_SIDE_BACK, SHEET_USAGE_COVER) ==
                StartPage(4, SHEET_SIDE_FRONT, SHEET_USAGE_NOT_SET))
        << "only the page number identifies a start page";
    EXPECT_EQ(StartPage::invalidValue().getPage(), INT_MAX);
}

TEST(StringTest, ConstructionWidensBrokenLimits) {
    const String abc("abc", 5, 2);
    EXPECT_EQ(abc.str(), "abc");
    EXPECT_EQ(abc.getLenLimit(), std::make_pair(std::uint64_t(0), String::ABS_MAX_STR_LEN));
    EXPECT_EQ(String(nullptr, 0, 3).str(), "");
    EXPECT_EQ(String("abcd", 1, 3).getLenLimit().second, String::ABS_MAX_STR_LEN);
}

TEST(StringTest, SetAndLimits) {
    String text("abc", 0, 4);
    EXPECT_EQ(domainErrorOf([&] { text.set(nullptr); }), kInvalid);
    EXPECT_EQ(domainErrorOf([&] { text.set("abcde"); }), kOutRange);
    EXPECT_EQ(domainErrorOf([&] { text = String("abcde", 0, 9); }), kOutRange);
    EXPECT_EQ(text.str(), "abc");
    EXPECT_EQ(domainErrorOf([&] { text.setLenLimit(3, 2); }), kInvalid);
    EXPECT_EQ(domainErrorOf([&] { text.setLenLimit(0, String::ABS_MAX_STR_LEN + 1); }), kInvalid);

    String padded("abc", 0, 9);
    padded.setLenLimit(5, 10);
    EXPECT_EQ(padded.str(), "abc  ");
    String cut("abc", 0, 9);
    cut.setLenLimit(0, 2);
    EXPECT_EQ(cut.str(), "ab");
    EXPECT_EQ(static_cast<std::string>(cut), "ab");
}

TEST(StringTest, TrimAndComparison) {
    struct Case {
        const char *text, *trimmed;
    } const cases[] = {
        {" \t\r\nA4 \v", "A4"},
        {" \t \t", " \t \t"}, // nothing but blanks stays as it is
        {"a b", "a b"},
        {"", ""},
    };
    for (const Case &c : cases) {
        String text(c.text, 0, String::ABS_MAX_STR_LEN);
        text.trim();
        EXPECT_EQ(text.str(), c.trimmed);
    }
    const String empty("", 0, 0), needle("ell", 0, 9), hay("hello", 0, 9);
    EXPECT_TRUE(empty <= hay);
    EXPECT_TRUE(needle <= hay);
    EXPECT_FALSE(hay <= needle);
    EXPECT_TRUE(needle != hay);

    const String marker = String::invalidValue();
    EXPECT_EQ(marker.str().size(), 48u);
    EXPECT_EQ(marker.getLenLimit().second, String::ABS_MAX_STR_LEN);
}

TEST(ModifyRecordTest, Text) {
    ModifyRecord::Record record;
    record.attribute = "job-copies";
    record.modifiedBy = "op1";
    record.time = "2014-05-01T10:00:00+09:00";
    record.modificationType = 3;
    record.projectID = "p1";
    record.projectVersion = "1.0";
    ModifyRecord records;
    EXPECT_EQ(records.str(), "[ ]");
    records.push_back(record);
    EXPECT_EQ(records.str(),
              "[ { \"Attribute\": \"job-copies\", \"Modified by\": \"op1\", \"Time\": "
              "\"2014-05-01T10:00:00+09:00\", \"Modification type\": \"modified\", \"Project "
              "ID\": \"p1\", \"Project Ver.\": \"1.0\" } ]");

    struct Case {
        int type;
        const char *text;
    } const types[] = {
        {0, "not set"}, {1, "created"}, {2, "deleted"}, {9, "modified"}, {-4, "modified"}};
    for (const Case &c : types) {
        ModifyRecord one;
        record.modificationType = c.type;
        one.push_back(record);
        EXPECT_NE(one.str().find(std::string("\"Modification type\": \"") + c.text + "\""),
                  std::string::npos)
            << c.type;
    }
}

TEST(ModifyRecordTest, RecordsCompareByTimeAndProject) {
    ModifyRecord::Record a, b;
    a.time = b.time = "2014-05-01T10:00:00+09:00";
    a.projectID = b.projectID = "p";
    a.attribute = "job-copies";
    b.attribute = "media";
    EXPECT_TRUE(a == b);
    b.projectVersion = "2";
    EXPECT_FALSE(a == b);
    b.time = "2015";
    EXPECT_TRUE(a < b);

    ModifyRecord one, two;
    one.push_back(a);
    two.push_back(a);
    EXPECT_TRUE(one == two);
    two.push_back(a);
    EXPECT_FALSE(one == two);
    EXPECT_EQ(ModifyRecord::invalidValue().getRecordList().size(), 1u);
    EXPECT_EQ(ModifyRecord::invalidValue().getRecordList()[0].modificationType, 0);
}

// Seconds as the tree builds them: the ticket's calendar fields taken as UTC.
std::int64_t localSeconds(int year, int month, int day, int hour, int minute, int second) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return static_cast<std::int64_t>(timegm(&fields));
}

TEST(DateTimeTest, PrintsTheTicketsOwnFields) {
    struct Case {
        int offset;
        const char *text;
    } const cases[] = {
        {9 * 3600, "2014-05-01T10:00:00+09:00"},
        {-5400, "2014-05-01T10:00:00-01:30"},
        {0, "2014-05-01T10:00:00+00:00"},
        {-3 * 3600, "2014-05-01T10:00:00-03:00"},
    };
    const std::int64_t local = localSeconds(2014, 5, 1, 10, 0, 0);
    for (const Case &c : cases) {
        const DateTime time(local, c.offset);
        EXPECT_EQ(time.getUTC(), local - c.offset);
        EXPECT_EQ(time.getUTCOffset_sec(), c.offset);
        EXPECT_EQ(time.str(), c.text);
    }
    EXPECT_TRUE(DateTime(local, 0) == DateTime(local + 3600, 3600)) << "UTC seconds only";
    EXPECT_EQ(DateTime::invalidValue().getUTC(), 0);
}

TEST(DateTimeTest, SecondsBeyondTheClockAreNoText) {
    struct Case {
        std::int64_t utc;
        int offset;
    } const cases[] = {
        {INT64_MAX, 3600},  // local time past the last second
        {INT64_MIN, -3600}, // and before the first
        {INT64_MAX, 0},     // no calendar year
    };
    for (const Case &c : cases) {
        DateTime time(0, c.offset);
        time.setUTC(c.utc);
        EXPECT_THROW(time.str(), std::domain_error) << c.utc << " " << c.offset;
    }
}

TEST(TimePeriodTest, TextAndEquality) {
    EXPECT_EQ(TimePeriod().str(), "0000-00-00 00:00:00");
    Tmperiod period;
    period.years = 1;
    period.months = 2;
    period.days = 3;
    period.hours = 4;
    period.minutes = 5;
    period.seconds = 61;
    EXPECT_EQ(TimePeriod(period).str(), "0001-02-03 04:05:61");
    TimePeriod changed(period);
    EXPECT_TRUE(changed == TimePeriod(period));
    period.seconds = 0;
    changed.set(period);
    EXPECT_FALSE(changed == TimePeriod());
    const Tmperiod marker = TimePeriod::invalidValue().get();
    EXPECT_EQ(marker.years, INT_MIN);
    EXPECT_EQ(marker.months, INT_MAX);
    EXPECT_EQ(marker.seconds, INT_MIN);
}

} // namespace
