/*
 * value_types_test.cpp - page range, date-time, time period, RGB, start
 * page and modification record: their checks, texts and parsing, and how
 * objects own them.
 */
#include "sheaf_internal.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

/* A small object type whose fields hold every value record, so that the
 * set shortcuts and the ownership rules can be exercised. */
struct HostData {
    // Each field is a list of record pointers that the generic functions reach through its offset
    // in hostTable. The calloc in newHost starts them out empty.
    void **range;
    void **date_time;
    void **period;
    void **rgb;
    void **start_page;
    void **modified;
};

// Getting, setting and freeing all go by this one table, so a field added to HostData needs a row
// here or its records can be neither stored nor freed. The row with a null name ends the table.
const sheaf_attr_info_s hostTable[] = {
    {"host-range", offsetof(HostData, range), VT_RANGE, 0, 0.0},
    {"host-date-time", offsetof(HostData, date_time), VT_DATE_TIME, 0, 0.0},
    {"host-period", offsetof(HostData, period), VT_TIME_PERIOD, 0, 0.0},
    {"host-rgb", offsetof(HostData, rgb), VT_RGB, 0, 0.0},
    {"host-start-page", offsetof(HostData, start_page), VT_START_PAGE, 0, 0.0},
    {"host-modified", offsetof(HostData, modified), VT_MODIFIED, 0, 0.0},
    {nullptr, 0, nullptr, 0, 0.0},
};

// The records go first, because the pointers to them lie inside the data block that is freed after
// them.
void hostDestroy(sheaf_int_object_s *obj) {
    freeAllAttributes(hostTable, obj->data);
    std::free(obj->data);
}
sheaf_int_attr_s *hostGet(void *data, const char *name) {
    return genericGet(hostTable, data, name, name);
}
int hostSet(void *data, sheaf_int_attr_s *attr) {
    return genericSet(hostTable, data, getName(attr), attr);
}

// Until newObject succeeds the data block belongs to this function, which frees it on failure and
// returns null. After that hostDestroy frees it along with the object. The caller gets an object
// it must pass to destroy.
sheaf_int_object_s *newHost() {
    sheaf_int_object_s *obj = nullptr;
    void *data = std::calloc(1, sizeof(HostData));
    if (newObject(&obj, "SHEAF_TEST_HOST", data) != SHEAF_OK) {
        std::free(data);
        return nullptr;
    }
    setDestroyFunction(obj, hostDestroy);
    setGetFunction(obj, hostGet);
    setSetFunction(obj, hostSet);
    return obj;
}

/* An object that counts its destruction, to see who frees it. */
int probesDestroyed = 0;
// The probe has no data, so there is nothing to free and the call is merely counted. The count
// runs on from test to test unless a test sets it to 0 first.
void probeDestroy(sheaf_int_object_s *) {
    ++probesDestroyed;
}
sheaf_int_object_s *newProbe() {
    sheaf_int_object_s *obj = nullptr;
    newObject(&obj, "SHEAF_TEST_PROBE", nullptr);
    setDestroyFunction(obj, probeDestroy);
    return obj;
}

/* Sets TZ for one test and puts the previous zone back. */
class ZoneGuard {
  public:
    // The old value is copied into a string, since setenv may invalidate the pointer getenv
    // returned. had_ keeps an unset TZ apart from an empty one, which mean different things when
    // the zone is restored. tzset is called because localtime_r need not look at TZ by itself.
    explicit ZoneGuard(const char *zone) {
        const char *old = std::getenv("TZ");
        had_ = old != nullptr;
        if (had_) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    // A TZ that was not set before is removed rather than left empty, and tzset makes the C
    // library take up the restored zone.
    ~ZoneGuard() {
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    bool had_ = false;
    std::string old_;
};

// The text is built in a local buffer, so it is returned as a string that copies it before the
// buffer goes away.
std::string rangeText(const sheaf_int_range_s *r) {
    char buf[SHEAF_RANGE_TEXT_SIZE];
    return toStringRange(buf, r);
}

std::string dateTimeText(const sheaf_int_date_time_s *dt) {
    char buf[SHEAF_DATE_TIME_TEXT_SIZE];
    return toStringDateTime(buf, dt);
}

std::string periodText(const sheaf_time_period_s *tp) {
    char buf[SHEAF_TIME_PERIOD_TEXT_SIZE];
    return toStringTimePeriod(buf, tp);
}

/* Reads text with a FromString function and checks its status; the record
 * read, or none when the text was refused (and then none was handed out). */
template <class Record>
Record *readText(int (*fromString)(Record **, const char *), const char *text, int status) {
    Record *record = nullptr;
    // The status is compared but does not stop the test. If a text is read that should have been
    // refused, the record is still returned, so the caller can destroy it.
    const int got = fromString(&record, text);
    EXPECT_EQ(status, got) << text;
    if (got != 0) {
        EXPECT_EQ(nullptr, record) << text;
    }
    return got == 0 ? record : nullptr;
}

// The tabs are part of the expected message, and the two literals join into one line. The
// comparison is exact, so changing the blanks or tabs makes the range test fail.
const char kInvalidPairTrace[] = "lower value must always be less than \t\t\t\t\tthe upper value "
                                 "unless the upper value \t\t\t\t\tis a negative 'relative' value";

/* ---- page range ---- */

struct RangePair {
    long lower, upper;
    // Checked by the constructor test; the round trip uses valid pairs alone and does not look at
    // it.
    int status;
};

TEST(RangeTest, NewRangeAcceptsOnlyValidPairs) {
    // Two bounds of the same sign need lower <= upper: 3 ~ 3 and -5 ~ -2 pass, 5 ~ 2 and -2 ~ -5
    // do not. With mixed signs the negative bound must be the upper one, so 7 ~ -3 passes although
    // 7 is greater, while -1 ~ 3 is refused although -1 is smaller.
    const RangePair cases[] = {
        {0, -1, 0}, {3, 3, 0}, {2, 7, 0},   {-5, -2, 0}, {7, -3, 0},
        {-1, 3, 2}, {5, 2, 2}, {-2, -5, 2}, {-1, 0, 2},
    };
    for (const RangePair &c : cases) {
        // A new capture for each pair makes the count exact: no line for a valid pair and one for
        // a refused pair.
        sheaf_test::TraceCapture trace;
        sheaf_int_range_s *r = nullptr;
        EXPECT_EQ(c.status, newRange(&r, c.lower, c.upper)) << c.lower << " ~ " << c.upper;
        if (c.status == 0) {
            EXPECT_EQ(c.lower, getLower(r));
            EXPECT_EQ(c.upper, getUpper(r));
            EXPECT_TRUE(trace.lines().empty());
        } else {
            EXPECT_EQ(nullptr, r);
            ASSERT_EQ(1u, trace.lines().size());
            EXPECT_EQ(kInvalidPairTrace, trace.lines()[0]);
        }
        // For a refused pair r is still null here, so the loop relies on destroyRange accepting
        // null.
        destroyRange(r);
    }
    EXPECT_EQ(2, newRange(nullptr, 0, 1));
}

TEST(RangeTest, SettersRefuseInvalidPairsAndKeepTheRange) {
    sheaf_int_range_s *r = nullptr;
    ASSERT_EQ(0, newRange(&r, 2, 5));
    {
        sheaf_test::TraceCapture trace;
        // Each setter checks its new bound against the one already stored: 6 is above the upper
        // bound 5, and 1 is below the lower bound 2. Both refusals leave a trace, and the range
        // stays 2 ~ 5.
        EXPECT_EQ(2, setLower(r, 6));
        EXPECT_EQ(2, setUpper(r, 1));
        EXPECT_EQ(2u, trace.lines().size());
    }
    EXPECT_EQ("2 ~ 5", rangeText(r));
    // The order matters. Lower bound 9 would be refused while the upper bound is 5, but it is
    // valid once the upper bound is -1.
    EXPECT_EQ(0, setUpper(r, -1));
    EXPECT_EQ(0, setLower(r, 9));
    EXPECT_EQ("9 ~ -1", rangeText(r));
    EXPECT_EQ(2, setLower(nullptr, 0));
    destroyRange(r);
}

struct RangeText {
    const char *text;
    int status;
    long lower, upper;
};

TEST(RangeTest, FromStringReadsBothForms) {
    // A text without "~" names a single page, and words after the number are passed over: "  4
    // pages" gives 4 to 4. A run of "~" counts as one separator, so "1~~9" reads as 1 to 9. A "~"
    // with one number, as in "2~" or "~4", is refused. The pair must also pass the check of
    // newRange, which "9 ~ 3" does not, and 20 nines do not fit a 64-bit long.
    const RangeText cases[] = {
        {"3 ~ 7", 0, 3, 7},
        {"5", 0, 5, 5},
        {"0~-1", 0, 0, -1},
        {"1~~9", 0, 1, 9},
        {"~~3~8", 0, 3, 8},
        {"  4 pages", 0, 4, 4},
        /* Bounds beyond int, as toStringRange may write them, read back. */
        {"4000000000 ~ 4000000001", 0, 4000000000L, 4000000001L},
        {"2~", 2, 0, 0},
        {"~4", 2, 0, 0},
        {"9 ~ 3", 2, 0, 0},
        {"99999999999999999999", 2, 0, 0},
        {"1 ~ 99999999999999999999", 2, 0, 0},
    };
    for (const RangeText &c : cases) {
        sheaf_test::TraceCapture quiet;
        sheaf_int_range_s *r = nullptr;
        ASSERT_EQ(c.status, newRangeFromString(&r, c.text)) << c.text;
        if (c.status == 0) {
            EXPECT_EQ(c.lower, getLower(r)) << c.text;
            EXPECT_EQ(c.upper, getUpper(r)) << c.text;
        } else {
            EXPECT_EQ(nullptr, r) << c.text;
        }
        destroyRange(r);
    }
    sheaf_int_range_s *r = nullptr;
    EXPECT_EQ(2, newRangeFromString(&r, nullptr));
    EXPECT_EQ(2, newRangeFromString(nullptr, "1"));
}

TEST(RangeTest, TextsRoundTrip) {
    // The smallest long is written as a subtraction because 9223372036854775808 does not fit a
    // long before the minus is applied. The last pair gives the longest text, 19 + 3 + 20 = 42
    // characters, so SHEAF_RANGE_TEXT_SIZE must be at least 43 with the closing null.
    const RangePair cases[] = {
        {4, 4, 0},
        {0, -1, 0},
        {-3, -1, 0},
        {1, 12, 0},
        {9223372036854775807L, 9223372036854775807L, 0},
        {-9223372036854775807L - 1, -1, 0},
        {9223372036854775807L, -9223372036854775807L - 1, 0},
    };
    // Matched to cases by index, so a pair added or moved there needs the same change here. Equal
    // bounds print as one number.
    const char *expected[] = {"4",
                              "0 ~ -1",
                              "-3 ~ -1",
                              "1 ~ 12",
                              "9223372036854775807",
                              "-9223372036854775808 ~ -1",
                              "9223372036854775807 ~ -9223372036854775808"};
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        sheaf_int_range_s *r = nullptr;
        sheaf_int_range_s *back = nullptr;
        ASSERT_EQ(0, newRange(&r, cases[i].lower, cases[i].upper));
        std::string text = rangeText(r);
        EXPECT_EQ(expected[i], text);
        ASSERT_EQ(0, newRangeFromString(&back, text.c_str())) << text;
        // Comparing the records as well as the text shows that the single number "4" comes back
        // with both bounds set to 4.
        EXPECT_EQ(0, compareRange(r, back)) << text;
        destroyRange(r);
        destroyRange(back);
    }
}

TEST(RangeTest, CloneAndCompare) {
    sheaf_int_range_s *a = nullptr, *b = nullptr, *c = nullptr;
    ASSERT_EQ(0, newRange(&a, 1, 4));
    ASSERT_EQ(0, cloneRange(&b, a));
    ASSERT_EQ(0, newRange(&c, 1, 5));
    EXPECT_NE(a, b);
    EXPECT_EQ(0, compareRange(a, b));
    // The result says equal or different, not which range is smaller: a ends before c, and the
    // answer is 1. Two nulls are equal, and a null differs from a record.
    EXPECT_EQ(1, compareRange(a, c));
    EXPECT_EQ(1, compareRange(a, nullptr));
    EXPECT_EQ(0, compareRange(nullptr, nullptr));
    EXPECT_EQ(2, cloneRange(nullptr, a));
    EXPECT_EQ(2, cloneRange(&c, nullptr));
    destroyRange(a);
    destroyRange(b);
    destroyRange(c);
}

/* ---- date-time ---- */

struct DateTimeText {
    const char *text;
    int status;
    const char *printed; /* none: the text itself */
    // The sign sits in the hours when there are any: "-03:30" is -3 and 30. Zero cannot carry a
    // sign, so "-00:30" is 0 and -30.
    int offset_hours, offset_minutes, zulu;
};

/* Reads c.text and checks the status, and for a stamp read its text and
 * offset fields. */
void expectDateTimeReads(const DateTimeText &c) {
    sheaf_int_date_time_s *dt = readText(newDateTimeFromString, c.text, c.status);
    // Null means the text was refused or did not read, and readText has already checked the
    // status, so there are no fields to look at.
    if (!dt) return;
    EXPECT_EQ(c.printed ? c.printed : c.text, dateTimeText(dt)) << c.text;
    EXPECT_EQ(c.offset_hours, getOffset(dt)) << c.text;
    EXPECT_EQ(c.offset_minutes, getOffsetMinute(dt)) << c.text;
    EXPECT_EQ(c.zulu, getZulu(dt)) << c.text;
    EXPECT_EQ(nullptr, getINF(dt));
    destroyDateTime(dt);
}

TEST(DateTimeTest, FromStringReadsAndPrintsBack) {
    // Short numbers are accepted and padded when printed, and "-00:00" prints as "+00:00" because
    // a zero offset has no sign to keep. Month and day may be 0. An offset is required, either "Z"
    // or hours and minutes together, so "+09" is refused. A minus in front of the minutes, as in
    // "+00:-30", is refused as well. Numbers too large for an int are refused rather than cut
    // down.
    const DateTimeText cases[] = {
        {"2011-03-04T05:06:07Z", 0, nullptr, 0, 0, 1},
        {"2011-03-04T05:06:07+09:00", 0, nullptr, 9, 0, 0},
        {"2011-03-04T05:06:07-03:30", 0, nullptr, -3, 30, 0},
        /* West of UTC by under an hour keeps its sign. */
        {"2011-03-04T05:06:07-00:30", 0, nullptr, 0, -30, 0},
        {"2011-03-04T05:06:07+00:30", 0, nullptr, 0, 30, 0},
        {"2011-03-04T05:06:07+05:45", 0, nullptr, 5, 45, 0},
        /* The zones reach from -12 to +14 hours. */
        {"2011-03-04T05:06:07+14:00", 0, nullptr, 14, 0, 0},
        {"2011-03-04T05:06:07-12:00", 0, nullptr, -12, 0, 0},
        {"0000-00-00T00:00:00+00:00", 0, nullptr, 0, 0, 0},
        {"2011-3-4T5:6:7+9:00", 0, "2011-03-04T05:06:07+09:00", 9, 0, 0},
        {"2011-03-04T05:06:07-00:00", 0, "2011-03-04T05:06:07+00:00", 0, 0, 0},
        {"2011-03-04T05:06:07+15:00", 2, nullptr, 0, 0, 0},
        {"2011-03-04T05:06:07-13:00", 2, nullptr, 0, 0, 0},
        {"2011-03-04T05:06:07+09:60", 2, nullptr, 0, 0, 0},
        {"2011-03-04T05:06:07+00:-30", 2, nullptr, 0, 0, 0},
        {"2011-03-04T05:06:07+09", 2, nullptr, 0, 0, 0},
        {"2011-03-04T05:06:07", 2, nullptr, 0, 0, 0},
        {"2011-03-04", 2, nullptr, 0, 0, 0},
        {"2011-13-04T05:06:07Z", 2, nullptr, 0, 0, 0},
        {"2011-03-32T05:06:07Z", 2, nullptr, 0, 0, 0},
        {"2011-03-04T24:06:07Z", 2, nullptr, 0, 0, 0},
        {"2011-03-04T05:60:07Z", 2, nullptr, 0, 0, 0},
        {"10000-03-04T05:06:07Z", 2, nullptr, 0, 0, 0},
        {"99999999999-03-04T05:06:07Z", 2, nullptr, 0, 0, 0},
        {"2011-03-04T05:06:07+99999999999:00", 2, nullptr, 0, 0, 0},
        {"", 2, nullptr, 0, 0, 0},
        {"inf", 2, nullptr, 0, 0, 0},
    };
    for (const DateTimeText &c : cases)
        expectDateTimeReads(c);
    sheaf_int_date_time_s *dt = nullptr;
    EXPECT_EQ(2, newDateTimeFromString(&dt, nullptr));
    EXPECT_EQ(2, newDateTimeFromString(nullptr, "2011-03-04T05:06:07Z"));
}

TEST(DateTimeTest, FromStringRefusesTextAfterTheStamp) {
    // A fraction is dropped, not rounded, and is accepted only between the seconds and "Z":
    // "07.5Z" prints as "07Z", while "07.5+09:00" is refused. It needs digits after the point, so
    // "07.Z" fails. Blanks may surround the stamp but not split it, which is why "07 Z" is
    // refused.
    const DateTimeText cases[] = {
        {"2011-03-04T05:06:07Z~2012-01-01T00:00:00Z", 2, nullptr, 0, 0, 0},
        {"2011-03-04T05:06:07+09:00~2012-01-01T00:00:00+09:00", 2, nullptr, 0, 0, 0},
        {"2011-03-04T05:06:07+09:00 2012-01-01T00:00:00+09:00", 2, nullptr, 0, 0, 0},
        /* The "Z" chose the pattern, but an offset stands where it belongs. */
        {"2011-03-04T05:06:07+09:00Z", 2, nullptr, 0, 0, 0},
        {"2011-03-04T05:06:07ZZ", 2, nullptr, 0, 0, 0},
        {"2011-03-04T05:06:07+09:00:00", 2, nullptr, 0, 0, 0},
        /* Blanks around the stamp are passed over (XML Schema collapses
         * them); any other text after them is not. */
        {"2011-03-04T05:06:07Z ", 0, "2011-03-04T05:06:07Z", 0, 0, 1},
        {"2011-03-04T05:06:07+09:00 ", 0, "2011-03-04T05:06:07+09:00", 9, 0, 0},
        {" 2011-03-04T05:06:07+09:00", 0, "2011-03-04T05:06:07+09:00", 9, 0, 0},
        {" \t2025-04-11T10:41:52+01:00\r\n ", 0, "2025-04-11T10:41:52+01:00", 1, 0, 0},
        {"\n2011-03-04T05:06:07-00:30\t", 0, "2011-03-04T05:06:07-00:30", 0, -30, 0},
        {"\t2011-03-04T05:06:07.5Z\n", 0, "2011-03-04T05:06:07Z", 0, 0, 1},
        {" \t\r\n", 2, nullptr, 0, 0, 0},
        {"2011-03-04T05:06:07Z x", 2, nullptr, 0, 0, 0},
        {"2011-03-04T05:06:07+09:00 ~", 2, nullptr, 0, 0, 0},
        {" 2011-03-04T05:06:07Z ~ 2012-01-01T00:00:00Z ", 2, nullptr, 0, 0, 0},
        {"2011-03-04T05:06:07 Z", 2, nullptr, 0, 0, 0},
        /* A fraction of the seconds is passed over where it always was. */
        {"2011-03-04T05:06:07.5Z", 0, "2011-03-04T05:06:07Z", 0, 0, 1},
        {"2011-03-04T05:06:07.125Z", 0, "2011-03-04T05:06:07Z", 0, 0, 1},
        {"2011-03-04T05:06:07.5Z~", 2, nullptr, 0, 0, 0},
        {"2011-03-04T05:06:07.Z", 2, nullptr, 0, 0, 0},
        {"2011-03-04T05:06:07.5.5Z", 2, nullptr, 0, 0, 0},
        {"2011-03-04T05:06.5:07Z", 2, nullptr, 0, 0, 0},
        {"2011-03-04T05:06:07.5+09:00", 2, nullptr, 0, 0, 0},
    };
    for (const DateTimeText &c : cases)
        expectDateTimeReads(c);
}

TEST(DateTimeTest, FromStringFillsTheFields) {
    sheaf_int_date_time_s *dt = nullptr;
    // The parts from month to second are 3, 4, 5, 6 and 7, so a getter that returned its
    // neighbour's field would be noticed.
    ASSERT_EQ(0, newDateTimeFromString(&dt, "2011-03-04T05:06:07-03:30"));
    EXPECT_EQ(2011, getYear(dt));
    EXPECT_EQ(3, getMonth(dt));
    EXPECT_EQ(4, getDay(dt));
    EXPECT_EQ(5, getHour(dt));
    EXPECT_EQ(6, getMinute(dt));
    EXPECT_EQ(7, getSecond(dt));
    destroyDateTime(dt);
}

struct DateTimeInf {
    const char *text;
    const char *inf; /* none: the text is refused */
};

TEST(DateTimeTest, InfiniteStamps) {
    for (const char *text : {"INF", "-INF"}) {
        sheaf_int_date_time_s *dt = nullptr;
        ASSERT_EQ(0, newDateTimeFromString(&dt, text));
        EXPECT_STREQ(text, getINF(dt));
        EXPECT_EQ(text, dateTimeText(dt));
        // A stamp read as infinite reports -1 for the year and the hour but 0 for the month, so
        // callers should ask getINF rather than judge by a field.
        EXPECT_EQ(-1, getYear(dt));
        EXPECT_EQ(-1, getHour(dt));
        EXPECT_EQ(0, getMonth(dt));
        destroyDateTime(dt);
    }
    /* Blanks around them are passed over as around any stamp. */
    const DateTimeInf blanked[] = {
        {" INF\t", "INF"}, {"\r\n-INF ", "-INF"}, {"INF x", nullptr}, {"IN F", nullptr}};
    for (const DateTimeInf &c : blanked) {
        sheaf_int_date_time_s *dt = readText(newDateTimeFromString, c.text, c.inf ? 0 : 2);
        if (!dt) continue;
        EXPECT_STREQ(c.inf, getINF(dt)) << c.text;
        destroyDateTime(dt);
    }
    sheaf_int_date_time_s *inf = nullptr, *neg = nullptr, *other = nullptr;
    ASSERT_EQ(0, newDateTimeFromString(&inf, "INF"));
    ASSERT_EQ(0, newDateTimeFromString(&neg, "-INF"));
    ASSERT_EQ(0, newDateTime(&other, 1, 2, 3, 4, 5, 2006, 7));
    // The sign is part of the value, so the two infinities differ.
    EXPECT_EQ(1, compareDateTime(inf, neg));

    ASSERT_EQ(0, setINF(other, "INF"));
    // The hour is -1 in the stamp that was read and 0 in the one made by setINF, yet they compare
    // equal. For infinite stamps the INF text decides, not the fields behind it.
    EXPECT_EQ(0, compareDateTime(inf, other));
    EXPECT_EQ("INF", dateTimeText(other));
    EXPECT_EQ(0, getHour(other));
    EXPECT_EQ(0, getOffset(other));
    // The spelling must match exactly. A refused value leaves the stamp infinite, as the last line
    // of this group checks.
    EXPECT_EQ(2, setINF(other, "inf"));
    EXPECT_EQ(2, setINF(other, nullptr));
    EXPECT_STREQ("INF", getINF(other));

    // Setting one field makes the stamp finite again. setINF had cleared the others, so the date
    // prints as zeros and not as the 2006-04-05 it was created with.
    ASSERT_EQ(0, setHour(other, 10));
    EXPECT_EQ(nullptr, getINF(other));
    EXPECT_EQ("0000-00-00T10:00:00+00:00", dateTimeText(other));
    destroyDateTime(inf);
    destroyDateTime(neg);
    destroyDateTime(other);
}

struct DateTimeArgs {
    // The same order as the arguments of newDateTime: the time first, then month, day, year and
    // the offset in hours. It is not the order in which a stamp is printed.
    int hour, minute, second, month, day, year, offset;
    int status;
};

TEST(DateTimeTest, NewDateTimeChecksEveryComponent) {
    // The first two rows take the lowest and highest date and time values, and each refused row
    // breaks a single component. Month and day accept 0, hour 24 and second 60 are refused, and
    // offsets run from -12 to 14.
    const DateTimeArgs cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0},      {23, 59, 59, 12, 31, 9999, 14, 0},
        {0, 0, 0, 1, 1, 2000, -12, 0}, {24, 0, 0, 1, 1, 2000, 0, 2},
        {0, 60, 0, 1, 1, 2000, 0, 2},  {0, 0, 60, 1, 1, 2000, 0, 2},
        {0, 0, 0, 13, 1, 2000, 0, 2},  {0, 0, 0, 1, 32, 2000, 0, 2},
        {0, 0, 0, 1, 1, 10000, 0, 2},  {0, 0, 0, 1, 1, -1, 0, 2},
        {-1, 0, 0, 1, 1, 2000, 0, 2},  {0, 0, 0, 1, 1, 2000, 15, 2},
        {0, 0, 0, 1, 1, 2000, -13, 2},
    };
    for (const DateTimeArgs &c : cases) {
        sheaf_int_date_time_s *dt = nullptr;
        EXPECT_EQ(c.status,
                  newDateTime(&dt, c.hour, c.minute, c.second, c.month, c.day, c.year, c.offset))
            << c.hour << ":" << c.minute << ":" << c.second << " " << c.year << "-" << c.month
            << "-" << c.day << " " << c.offset;
        // A record exists exactly when the status is 0. destroyDateTime below is therefore also
        // called with null.
        EXPECT_EQ(c.status != 0, dt == nullptr);
        if (dt) {
            // The constructor takes whole hours of offset, so the minutes start at 0, and an
            // offset of 0 does not turn the stamp into a zulu one.
            EXPECT_EQ(0, getOffsetMinute(dt));
            EXPECT_EQ(0, getZulu(dt));
        }
        destroyDateTime(dt);
    }
    EXPECT_EQ(2, newDateTime(nullptr, 0, 0, 0, 1, 1, 2000, 0));
}

struct SetterCase {
    // Paired with the getter of the same field, so that one loop can check both the value stored
    // and the value kept.
    int (*setter)(sheaf_int_date_time_s *, int);
    int (*getter)(const sheaf_int_date_time_s *);
    int value;
    int status;
};

TEST(DateTimeTest, SettersRefuseOutOfRangeValues) {
    const SetterCase cases[] = {
        {setYear, getYear, 9999, 0},
        {setYear, getYear, 10000, 2},
        {setMonth, getMonth, 0, 0},
        {setMonth, getMonth, 13, 2},
        {setDay, getDay, 31, 0},
        {setDay, getDay, -1, 2},
        {setHour, getHour, 23, 0},
        {setHour, getHour, 24, 2},
        {setMinute, getMinute, 59, 0},
        {setMinute, getMinute, 60, 2},
        {setSecond, getSecond, 0, 0},
        {setSecond, getSecond, 60, 2},
        {setOffset, getOffset, -12, 0},
        {setOffset, getOffset, 14, 0},
        {setOffset, getOffset, 15, 2},
        {setOffset, getOffset, -13, 2},
        {setOffsetMinute, getOffsetMinute, 59, 0},
        {setOffsetMinute, getOffsetMinute, 60, 2},
    };
    for (const SetterCase &c : cases) {
        sheaf_int_date_time_s *dt = nullptr;
        ASSERT_EQ(0, newDateTime(&dt, 1, 1, 1, 1, 1, 2001, 1));
        const int before = c.getter(dt);
        EXPECT_EQ(c.status, c.setter(dt, c.value)) << c.value;
        // A refused value must leave the field as it was. The month starts at 1, for example, so
        // after setMonth with 13 getMonth must still give 1.
        EXPECT_EQ(c.status == 0 ? c.value : before, c.getter(dt)) << c.value;
        EXPECT_EQ(2, c.setter(nullptr, 0));
        destroyDateTime(dt);
    }
}

TEST(DateTimeTest, NegativeOffsetMinutesOnlyWithoutHours) {
    sheaf_int_date_time_s *dt = nullptr;
    ASSERT_EQ(0, newDateTime(&dt, 5, 6, 7, 3, 4, 2011, 0));
    // Allowed because the hours are 0 and cannot show the direction themselves.
    ASSERT_EQ(0, setOffsetMinute(dt, -30));
    EXPECT_EQ("2011-03-04T05:06:07-00:30", dateTimeText(dt));
    /* Once the hours carry the sign, the minutes are a plain count. */
    ASSERT_EQ(0, setOffset(dt, -3));
    EXPECT_EQ(30, getOffsetMinute(dt));
    EXPECT_EQ("2011-03-04T05:06:07-03:30", dateTimeText(dt));
    // With -3 hours a second sign on the minutes would be ambiguous, so -30 is refused and the
    // stored 30 stays.
    EXPECT_EQ(2, setOffsetMinute(dt, -30));
    EXPECT_EQ(30, getOffsetMinute(dt));
    destroyDateTime(dt);

    sheaf_int_date_time_s *west = nullptr, *east = nullptr;
    ASSERT_EQ(0, newDateTimeFromString(&west, "2011-03-04T05:06:07-00:30"));
    ASSERT_EQ(0, newDateTimeFromString(&east, "2011-03-04T05:06:07+00:30"));
    // Both stamps have 0 offset hours and differ just in the sign of the minutes. Comparing the
    // hours alone would make two moments an hour apart look equal.
    EXPECT_EQ(1, compareDateTime(west, east));
    destroyDateTime(west);
    destroyDateTime(east);
}

TEST(DateTimeTest, CloneEqualsItsSource) {
    // One text for each way a stamp can be kept: zulu, a negative offset held in the minutes, and
    // infinite. Copying just the hours of the offset would lose the second.
    const char *texts[] = {"2011-03-04T05:06:07Z", "2011-03-04T05:06:07-00:30", "INF"};
    for (const char *text : texts) {
        sheaf_int_date_time_s *dt = nullptr, *copy = nullptr;
        ASSERT_EQ(0, newDateTimeFromString(&dt, text));
        ASSERT_EQ(0, cloneDateTime(&copy, dt));
        EXPECT_NE(dt, copy);
        EXPECT_EQ(0, compareDateTime(dt, copy)) << text;
        EXPECT_EQ(text, dateTimeText(copy));
        destroyDateTime(dt);
        destroyDateTime(copy);
    }
    /* A zulu stamp keeps an offset it was given; the copy must too. */
    sheaf_int_date_time_s *dt = nullptr, *copy = nullptr;
    ASSERT_EQ(0, newDateTime(&dt, 1, 2, 3, 4, 5, 2006, 7));
    ASSERT_EQ(0, setZulu(dt, 1));
    ASSERT_EQ(0, cloneDateTime(&copy, dt));
    EXPECT_EQ(0, compareDateTime(dt, copy));
    EXPECT_EQ(7, getOffset(copy));
    EXPECT_EQ(2, cloneDateTime(nullptr, dt));
    EXPECT_EQ(2, cloneDateTime(&copy, nullptr));
    destroyDateTime(dt);
    destroyDateTime(copy);
}

TEST(DateTimeTest, CompareLooksAtEveryField) {
    sheaf_int_date_time_s *a = nullptr, *b = nullptr;
    ASSERT_EQ(0, newDateTimeFromString(&a, "2011-03-04T05:06:07+09:00"));
    ASSERT_EQ(0, newDateTimeFromString(&b, "2011-03-04T05:06:07+09:00"));
    EXPECT_EQ(0, compareDateTime(a, b));
    int (*setters[])(sheaf_int_date_time_s *, int) = {setYear,   setMonth,        setDay,
                                                      setHour,   setMinute,       setSecond,
                                                      setOffset, setOffsetMinute, setZulu};
    // No field of a is 1 to begin with: the year is 2011, the offset hours 9, the offset minutes
    // and zulu 0. Setting 1 therefore changes one field of the clone at a time, and a field left
    // out of the comparison would give 0.
    for (auto setter : setters) {
        sheaf_int_date_time_s *c = nullptr;
        ASSERT_EQ(0, cloneDateTime(&c, a));
        ASSERT_EQ(0, setter(c, 1));
        EXPECT_EQ(1, compareDateTime(a, c));
        destroyDateTime(c);
    }
    EXPECT_EQ(1, compareDateTime(a, nullptr));
    EXPECT_EQ(0, compareDateTime(nullptr, nullptr));
    // Without a buffer the function returns null instead of text.
    EXPECT_EQ(nullptr, toStringDateTime(nullptr, a));
    destroyDateTime(a);
    destroyDateTime(b);
}

struct ZoneCase {
    const char *zone; /* POSIX TZ: the sign is west of UTC */
    const char *offset;
};

TEST(DateTimeTest, CurrentDateTimeTakesTheZonesOffset) {
    // "XST-9" lies nine hours east and must give "+09:00"; "XST0:30" must keep its minus although
    // the hours are 0. The two daylight saving zones do not move by the usual hour: +10:30 becomes
    // +11:00, and -03:00 becomes -01:00. Code that added a fixed hour would give +11:30 and
    // -02:00.
    const ZoneCase cases[] = {
        {"UTC0", "+00:00"},
        {"XST-9", "+09:00"},
        {"XST3:30", "-03:30"},
        {"XST0:30", "-00:30"},
        {"XST-5:45", "+05:45"},
        {"XST-14", "+14:00"},
        {"XST12", "-12:00"},
        /* Daylight saving all year, half an hour ahead. */
        {"XST-10:30XDT-11,J1/0,J365/25", "+11:00"},
        /* Daylight saving all year, two hours ahead. */
        {"XST3XDT1,J1/0,J365/25", "-01:00"},
    };
    for (const ZoneCase &c : cases) {
        // The guard ends with each pass, so the former zone is back before the next one is set,
        // and also when an ASSERT leaves the test early.
        ZoneGuard zone(c.zone);
        sheaf_int_date_time_s *dt = nullptr;
        ASSERT_EQ(0, newCurrentDateTime(&dt)) << c.zone;
        std::string text = dateTimeText(dt);
        // Date, "T" and time take 19 characters and the offset 6. The length is checked first
        // because substr(19) below throws if the text is shorter than that.
        ASSERT_EQ(25u, text.size()) << text;
        EXPECT_EQ(c.offset, text.substr(19)) << c.zone;
        EXPECT_EQ(0, getZulu(dt));
        EXPECT_GE(getYear(dt), 2024);

        // The library's local time is taken in the same zone as the stamp. Only year and month are
        // compared, because the clock moves on between the two readings.
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        EXPECT_EQ(local.tm_year + 1900, getYear(dt));
        EXPECT_EQ(local.tm_mon + 1, getMonth(dt));
        destroyDateTime(dt);
    }
    EXPECT_EQ(2, newCurrentDateTime(nullptr));
}

/* ---- time period ---- */

struct PeriodText {
    const char *text;
    int status;
    const char *printed; /* none: the text itself */
    // Seconds are -1 when the period has none, which is not the same as 0. The sign is kept apart
    // from the numbers: negative is 1 for a text with a leading minus.
    int seconds, negative;
};

/* Reads c.text and checks the status, and for a period read its text,
 * seconds and sign. */
void expectPeriodReads(const PeriodText &c) {
    sheaf_time_period_s *tp = readText(newTimePeriodFromString, c.text, c.status);
    // As with date-times, null means there is no period to look at, and readText has already
    // checked the status.
    if (!tp) return;
    EXPECT_EQ(c.printed ? c.printed : c.text, periodText(tp)) << c.text;
    EXPECT_EQ(c.seconds, getSeconds(tp)) << c.text;
    EXPECT_EQ(c.negative, getNegativeDuration(tp)) << c.text;
    destroyTimePeriod(tp);
}

TEST(TimePeriodTest, FromStringNeedsYearsToMinutes) {
    // Years to minutes must all be there, even when they are 0; seconds may be missing and then
    // read as -1. Hours, minutes and seconds print with two digits, the other parts as they are.
    // Zero seconds are read as 0 but not printed, so the row ending in "0M0S" prints without them.
    // Unlike a date-time, a period has no "-INF", and a minus is accepted in front of "P" but not
    // inside.
    const PeriodText cases[] = {
        {"P0Y0M1DT2H30M", 0, "P0Y0M1DT02H30M", -1, 0},
        {"P0Y0M1DT2H30M15S", 0, "P0Y0M1DT02H30M15S", 15, 0},
        {"P1Y2M3DT04H05M06S", 0, nullptr, 6, 0},
        {"-P0Y0M1DT2H5M", 0, "-P0Y0M1DT02H05M", -1, 1},
        {"P0Y0M0DT0H0M0S", 0, "P0Y0M0DT00H00M", 0, 0},
        {"INF", 0, nullptr, -1, 0},
        {"PT2H", 2, nullptr, 0, 0},
        {"P0Y0M1D", 2, nullptr, 0, 0},
        {"-INF", 2, nullptr, 0, 0},
        {"P", 2, nullptr, 0, 0},
        {"", 2, nullptr, 0, 0},
        {"P-1Y0M0DT0H0M", 2, nullptr, 0, 0},
        {"P0Y0M0DT0H0M-5S", 2, nullptr, 0, 0},
        {"P99999999999Y0M0DT0H0M", 2, nullptr, 0, 0},
    };
    for (const PeriodText &c : cases)
        expectPeriodReads(c);
    sheaf_time_period_s *tp = nullptr;
    EXPECT_EQ(2, newTimePeriodFromString(&tp, nullptr));
    EXPECT_EQ(2, newTimePeriodFromString(nullptr, "INF"));
}

TEST(TimePeriodTest, FromStringRefusesTextAfterThePeriod) {
    // A fraction belongs to the seconds alone and is cut off, so "15.5S" gives 15; "5.5M" is
    // refused. It needs digits on both sides of the point, so "15.S" and ".5S" fail. The closing
    // "S" may be left out, but one letter too many, as in "15SS", is refused.
    const PeriodText cases[] = {
        /* Two periods make a range only with blanks around the "~". */
        {"P0Y0M0DT0H5M~P0Y0M1DT0H0M", 2, nullptr, 0, 0},
        {"P0Y0M0DT0H5M ~ P0Y0M1DT0H0M", 2, nullptr, 0, 0},
        {"P0Y0M0DT0H5M~", 2, nullptr, 0, 0},
        {"-P0Y0M1DT2H5M~P0Y0M0DT0H0M", 2, nullptr, 0, 0},
        {"P0Y0M1DT2H30M15S~P0Y0M2DT0H0M", 2, nullptr, 0, 0},
        {"P0Y0M1DT2H30MX", 2, nullptr, 0, 0},
        {"P0Y0M1DT2H30M15SS", 2, nullptr, 0, 0},
        {"INF~P0Y0M1DT0H0M", 2, nullptr, 0, 0},
        /* Blanks around the period are passed over (XML Schema collapses
         * them); any other text after them is not. */
        {"P0Y0M1DT2H30M ", 0, "P0Y0M1DT02H30M", -1, 0},
        {"P0Y0M0DT1H0M0S ", 0, "P0Y0M0DT01H00M", 0, 0},
        {" P0Y0M1DT2H30M15S", 0, "P0Y0M1DT02H30M15S", 15, 0},
        {" \t-P0Y0M1DT2H5M\r\n ", 0, "-P0Y0M1DT02H05M", -1, 1},
        {"\nP0Y0M0DT0H0M15.5S\t", 0, "P0Y0M0DT00H00M15S", 15, 0},
        {" INF\t", 0, "INF", -1, 0},
        {" \t\r\n", 2, nullptr, 0, 0},
        {"P0Y0M1DT2H30M x", 2, nullptr, 0, 0},
        {"P0Y0M1DT2H30M15S ~", 2, nullptr, 0, 0},
        {" P0Y0M0DT0H5M ~ P0Y0M1DT0H0M ", 2, nullptr, 0, 0},
        {"INF ~ P0Y0M1DT0H0M", 2, nullptr, 0, 0},
        {"- P0Y0M1DT2H5M", 2, nullptr, 0, 0},
        /* A fraction of the seconds is passed over; the whole seconds stay. */
        {"P0Y0M0DT0H0M15.5S", 0, "P0Y0M0DT00H00M15S", 15, 0},
        {"-P0Y0M1DT2H5M7.25S", 0, "-P0Y0M1DT02H05M07S", 7, 1},
        {"P0Y0M0DT0H0M15.5", 0, "P0Y0M0DT00H00M15S", 15, 0},
        {"P0Y0M0DT0H0M15", 0, "P0Y0M0DT00H00M15S", 15, 0},
        {"P0Y0M0DT0H0M15.5S~P0Y0M1DT0H0M", 2, nullptr, 0, 0},
        {"P0Y0M0DT0H0M15.S", 2, nullptr, 0, 0},
        {"P0Y0M0DT0H0M15.5.5S", 2, nullptr, 0, 0},
        {"P0Y0M0DT0H5.5M", 2, nullptr, 0, 0},
        {"P0Y0M0DT0H5M.5S", 2, nullptr, 0, 0},
    };
    for (const PeriodText &c : cases)
        expectPeriodReads(c);
}

TEST(TimePeriodTest, ZeroSecondsAreNotWrittenAndReadBackAsNone) {
    sheaf_time_period_s *tp = nullptr, *back = nullptr;
    // The arguments run from years to seconds, so this is 1 day, 2 hours, 5 minutes and 0 seconds.
    ASSERT_EQ(0, newTimePeriodWithSeconds(&tp, 0, 0, 1, 2, 5, 0));
    std::string text = periodText(tp);
    EXPECT_EQ("P0Y0M1DT02H05M", text);
    ASSERT_EQ(0, newTimePeriodFromString(&back, text.c_str()));
    // The text does not mention the zero seconds, so reading it gives "none" (-1). The two periods
    // print alike but do not compare equal, and code that stores periods as text must allow for
    // that.
    EXPECT_EQ(-1, getSeconds(back));
    EXPECT_EQ(1, compareTimePeriod(tp, back));
    destroyTimePeriod(tp);
    destroyTimePeriod(back);
}

TEST(TimePeriodTest, NegativePeriodsPrintWithAMinus) {
    sheaf_time_period_s *tp = nullptr;
    ASSERT_EQ(0, newTimePeriod(&tp, 0, 0, 1, 2, 5));
    // Since the numbers themselves may not be negative, the direction is set as a flag of its own,
    // and it covers the whole period.
    setNegativeDuration(tp, 1);
    EXPECT_EQ("-P0Y0M1DT02H05M", periodText(tp));
    destroyTimePeriod(tp);
}

TEST(TimePeriodTest, ConstructorsAndSettersRefuseNegativeValues) {
    sheaf_time_period_s *tp = nullptr;
    // The year and the minutes, first and last of the arguments, are tried here, then the seconds.
    // The null check below shows that none of the refused calls handed out a record.
    EXPECT_EQ(2, newTimePeriod(&tp, -1, 0, 0, 0, 0));
    EXPECT_EQ(2, newTimePeriod(&tp, 0, 0, 0, 0, -1));
    EXPECT_EQ(2, newTimePeriodWithSeconds(&tp, 0, 0, 0, 0, 0, -1));
    EXPECT_EQ(2, newTimePeriod(nullptr, 0, 0, 0, 0, 0));
    EXPECT_EQ(nullptr, tp);

    ASSERT_EQ(0, newTimePeriodWithSeconds(&tp, 1, 2, 3, 4, 5, 6));
    int (*setters[])(sheaf_time_period_s *, int) = {setYears, setMonths,  setDays,
                                                    setHours, setMinutes, setSeconds};
    // -1 is refused for the seconds too, although getSeconds reports -1 when there are none. The
    // setter cannot be used to take the seconds away.
    for (auto setter : setters)
        EXPECT_EQ(2, setter(tp, -1));
    EXPECT_EQ("P1Y2M3DT04H05M06S", periodText(tp));

    // INF covers the numbers without clearing them. When setDays ends it, the years, months,
    // hours, minutes and seconds from before are back and the day alone is new. A date-time
    // behaves differently: its setINF zeroes the fields.
    ASSERT_EQ(0, setINFtp(tp, "INF"));
    EXPECT_EQ("INF", periodText(tp));
    EXPECT_EQ(2, setINFtp(tp, "-INF"));
    ASSERT_EQ(0, setDays(tp, 9));
    EXPECT_EQ(nullptr, getINFtp(tp));
    EXPECT_EQ("P1Y2M9DT04H05M06S", periodText(tp));
    destroyTimePeriod(tp);
}

TEST(TimePeriodTest, InfEqualsAZeroPeriodWithoutSeconds) {
    sheaf_time_period_s *inf = nullptr, *zero = nullptr, *other = nullptr, *copy = nullptr;
    ASSERT_EQ(0, newTimePeriodFromString(&inf, "INF"));
    ASSERT_EQ(0, newTimePeriod(&zero, 0, 0, 0, 0, 0));
    ASSERT_EQ(0, newTimePeriod(&other, 0, 0, 0, 0, 1));
    // The comparison does not look at the INF text, so an infinite period equals one whose numbers
    // are all 0 and which has no seconds. Code that must tell them apart has to ask getINFtp.
    EXPECT_EQ(0, compareTimePeriod(inf, zero));
    EXPECT_EQ(1, compareTimePeriod(inf, other));
    // The sign does count: a zero period marked negative no longer equals the infinite one.
    setNegativeDuration(zero, 1);
    EXPECT_EQ(1, compareTimePeriod(inf, zero));

    ASSERT_EQ(0, cloneTimePeriod(&copy, inf));
    // compareTimePeriod would also accept a plain zero period as the copy, so the INF text is
    // checked separately.
    EXPECT_STREQ("INF", getINFtp(copy));
    EXPECT_EQ(0, compareTimePeriod(inf, copy));
    EXPECT_EQ(2, cloneTimePeriod(nullptr, inf));
    EXPECT_EQ(1, compareTimePeriod(inf, nullptr));
    destroyTimePeriod(inf);
    destroyTimePeriod(zero);
    destroyTimePeriod(other);
    destroyTimePeriod(copy);
}

/* ---- RGB ---- */

struct RGBText {
    const char *text;
    int status;
    int red, green, blue;
};

TEST(RGBTest, FromStringReadsThreeComponents) {
    // Blanks and tabs in front of the numbers are passed over. Three numbers from 0 to 255 are
    // needed: "12 34" has too few, 256 and -1 lie outside, and a number too large for an int is
    // refused rather than wrapped into the range.
    const RGBText cases[] = {
        {"0 128 255", 0, 0, 128, 255}, {"  1  2\t3", 0, 1, 2, 3},       {"12 34", 2, 0, 0, 0},
        {"1 2 256", 2, 0, 0, 0},       {"-1 2 3", 2, 0, 0, 0},          {"", 2, 0, 0, 0},
        {"red", 2, 0, 0, 0},           {"99999999999 0 0", 2, 0, 0, 0},
    };
    for (const RGBText &c : cases) {
        sheaf_RGB_s *rgb = nullptr;
        ASSERT_EQ(c.status, newRGBFromString(&rgb, c.text)) << c.text;
        if (c.status == 0) {
            EXPECT_EQ(c.red, getRed(rgb));
            EXPECT_EQ(c.green, getGreen(rgb));
            EXPECT_EQ(c.blue, getBlue(rgb));
        } else {
            EXPECT_EQ(nullptr, rgb);
        }
        destroyRGB(rgb);
    }
    sheaf_RGB_s *rgb = nullptr;
    EXPECT_EQ(2, newRGBFromString(&rgb, nullptr));
    EXPECT_EQ(2, newRGBFromString(nullptr, "1 2 3"));
}

TEST(RGBTest, ComponentsStayWithinAByte) {
    sheaf_RGB_s *rgb = nullptr;
    EXPECT_EQ(2, newRGB(&rgb, 0, 0, 256));
    EXPECT_EQ(2, newRGB(&rgb, -1, 0, 0));
    EXPECT_EQ(2, newRGB(nullptr, 0, 0, 0));
    ASSERT_EQ(0, newRGB(&rgb, 255, 0, 10));
    char buf[SHEAF_RGB_TEXT_SIZE];
    EXPECT_STREQ("255 0 10", toStringRGB(buf, rgb));
    EXPECT_EQ(2, setRed(rgb, 256));
    EXPECT_EQ(2, setGreen(rgb, -1));
    EXPECT_EQ(2, setBlue(rgb, 1000));
    // Printing the whole record again shows that the three refused setters changed neither their
    // own component nor another.
    EXPECT_STREQ("255 0 10", toStringRGB(buf, rgb));
    ASSERT_EQ(0, setGreen(rgb, 255));
    ASSERT_EQ(0, setBlue(rgb, 255));
    // The longest text a colour can have: 11 characters, so SHEAF_RGB_TEXT_SIZE must be at least
    // 12 with the closing null.
    EXPECT_STREQ("255 255 255", toStringRGB(buf, rgb));

    sheaf_RGB_s *copy = nullptr;
    ASSERT_EQ(0, cloneRGB(&copy, rgb));
    EXPECT_EQ(0, compareRGB(rgb, copy));
    // Changing the copy makes the two differ, so the clone is a record of its own and not a second
    // pointer to the first.
    ASSERT_EQ(0, setRed(copy, 0));
    EXPECT_EQ(1, compareRGB(rgb, copy));
    EXPECT_EQ(0, compareRGB(nullptr, nullptr));
    EXPECT_EQ(1, compareRGB(rgb, nullptr));
    EXPECT_EQ(2, cloneRGB(&copy, nullptr));
    destroyRGB(rgb);
    destroyRGB(copy);
}

/* ---- start page ---- */

TEST(StartPageTest, SheetSideIsRequired) {
    sheaf_int_start_page_s *sp = nullptr;
    // Side 0 is refused by the constructor and, further down, by the setter, so a start page that
    // exists has a side. The description is optional and starts at 0.
    EXPECT_EQ(2, newStartPage(&sp, 3, 0));
    EXPECT_EQ(2, newStartPage(nullptr, 3, 2));
    ASSERT_EQ(0, newStartPage(&sp, 3, 2));
    EXPECT_EQ(3, getPage(sp));
    EXPECT_EQ(2, getSheetSide(sp));
    EXPECT_EQ(0, getDescription(sp));

    EXPECT_EQ(2, setSheetSide(sp, 0));
    EXPECT_EQ(2, getSheetSide(sp));
    EXPECT_EQ(0, setSheetSide(sp, 1));
    // 5000000000 is beyond the 2147483647 of a 32-bit int, so the page must be kept as a long in
    // the record and in its clone.
    EXPECT_EQ(0, setPage(sp, 5000000000L));
    EXPECT_EQ(0, setDescription(sp, 1));

    sheaf_int_start_page_s *copy = nullptr;
    ASSERT_EQ(0, cloneStartPage(&copy, sp));
    EXPECT_EQ(5000000000L, getPage(copy));
    EXPECT_EQ(0, compareStartPage(sp, copy));
    ASSERT_EQ(0, setDescription(copy, 2));
    // The copy differs in the description alone, which shows that this optional field takes part
    // in the comparison.
    EXPECT_EQ(1, compareStartPage(sp, copy));
    EXPECT_EQ(1, compareStartPage(sp, nullptr));
    EXPECT_EQ(2, cloneStartPage(nullptr, sp));
    destroyStartPage(sp);
    destroyStartPage(copy);
}

/* ---- modification record ---- */

sheaf_int_modified_s *newRecord(const char *by, const char *project_id, const char *version) {
    // The stamp passes to the record, and destroyModified is the one cleanup the tests need for
    // both. Each record gets the same date, so two of them differ just by the texts given here.
    // Null leaves a text out.
    sheaf_int_date_time_s *dt = nullptr;
    newDateTimeFromString(&dt, "2011-03-04T05:06:07+09:00");
    sheaf_int_modified_s *m = nullptr;
    newModified(&m, dt, by);
    setProjectID(m, project_id);
    setProjectVersion(m, version);
    return m;
}

struct RecordPair {
    const char *by_a, *id_a, *version_a;
    const char *by_b, *id_b, *version_b;
    int result;
};

TEST(ModifiedTest, CompareTreatsTheTextsAsTheRecordSays) {
    // A missing author matches whatever author the other record has, but a missing project id or
    // version does not: "ann" against none gives 0, "p1" against none gives 1.
    const RecordPair cases[] = {
        {"ann", "p1", "1.0", "ann", "p1", "1.0", 0},
        /* An author on one side only does not make the records differ. */
        {"ann", "p1", "1.0", nullptr, "p1", "1.0", 0},
        {"ann", "p1", "1.0", "bob", "p1", "1.0", 1},
        {"ann", "p1", "1.0", "ann", nullptr, "1.0", 1},
        {"ann", "p1", "1.0", "ann", "p2", "1.0", 1},
        {"ann", "p1", "1.0", "ann", "p1", nullptr, 1},
        {"ann", "p1", "1.0", "ann", "p1", "2.0", 1},
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    };
    for (const RecordPair &c : cases) {
        sheaf_int_modified_s *a = newRecord(c.by_a, c.id_a, c.version_a);
        sheaf_int_modified_s *b = newRecord(c.by_b, c.id_b, c.version_b);
        EXPECT_EQ(c.result, compareModified(a, b));
        // The swapped call matters for the rows with a text on one side only: the answer must not
        // depend on which record lacks it.
        EXPECT_EQ(c.result, compareModified(b, a));
        destroyModified(a);
        destroyModified(b);
    }
}

TEST(ModifiedTest, CompareLooksAtDateTimeTypeAndAttribute) {
    sheaf_int_modified_s *a = newRecord("ann", nullptr, nullptr);
    sheaf_int_modified_s *b = newRecord("ann", nullptr, nullptr);
    EXPECT_EQ(0, compareModified(a, b));

    // The type and then the stamp are changed and put back before the next step, so each
    // comparison sees a single difference.
    ASSERT_EQ(0, setModifiedType(b, 2));
    EXPECT_EQ(2, getModifiedType(b));
    EXPECT_EQ(1, compareModified(a, b));
    ASSERT_EQ(0, setModifiedType(b, 0));

    // getDateTime lends the record's own stamp, so this changes b itself, from second 7 to 8.
    ASSERT_EQ(0, setSecond(getDateTime(b), 8));
    EXPECT_EQ(1, compareModified(a, b));
    sheaf_int_date_time_s *dt = nullptr;
    ASSERT_EQ(0, cloneDateTime(&dt, getDateTime(a)));
    // From here the clone belongs to b, and destroying b is enough to free it.
    ASSERT_EQ(0, setDateTime(b, dt));
    EXPECT_EQ(0, compareModified(a, b));

    sheaf_int_attr_s *attr = nullptr;
    int copies = 3;
    ASSERT_EQ(0, newAttribute(&attr, "job-copies", VT_INTEGER, &copies));
    ASSERT_EQ(0, setModifiedAttribute(b, attr));
    // The record keeps the attribute it was given, not a copy, so the caller must not destroy it
    // afterwards.
    EXPECT_EQ(attr, getModifiedAttribute(b));
    EXPECT_EQ(1, compareModified(a, b));
    EXPECT_EQ(1, compareModified(a, nullptr));
    EXPECT_EQ(0, compareModified(nullptr, nullptr));
    destroyModified(a);
    destroyModified(b);
}

TEST(ModifiedTest, EmptyTextsRemoveTheField) {
    sheaf_int_modified_s *m = newRecord("ann", "p1", "1.0");
    EXPECT_STREQ("ann", getModifiedBy(m));
    // An empty text and, below, a null one both clear the field, and the getter then returns null
    // instead of an empty string.
    ASSERT_EQ(0, setModifiedBy(m, ""));
    EXPECT_EQ(nullptr, getModifiedBy(m));
    ASSERT_EQ(0, setProjectID(m, nullptr));
    EXPECT_EQ(nullptr, getProjectID(m));
    /* A record's own text set again is copied before the old one goes. */
    ASSERT_EQ(0, setProjectVersion(m, getProjectVersion(m)));
    EXPECT_STREQ("1.0", getProjectVersion(m));
    destroyModified(m);

    sheaf_int_modified_s *bare = nullptr;
    // A record may start with no stamp and no author; the empty author is dropped here just as
    // setModifiedBy drops it.
    ASSERT_EQ(0, newModified(&bare, nullptr, ""));
    EXPECT_EQ(nullptr, getModifiedBy(bare));
    EXPECT_EQ(nullptr, getDateTime(bare));
    EXPECT_EQ(0, getModifiedType(bare));
    EXPECT_EQ(nullptr, getModifiedAttribute(bare));
    EXPECT_EQ(2, newModified(nullptr, nullptr, "ann"));
    destroyModified(bare);
}

TEST(ModifiedTest, TheRecordOwnsItsAttributesObjects) {
    // The counter is shared by the whole program run, so it is reset before counting.
    probesDestroyed = 0;
    sheaf_int_modified_s *m = newRecord("ann", nullptr, nullptr);
    sheaf_int_attr_s *attr = nullptr;
    ASSERT_EQ(0, newAttribute(&attr, "job-media", VT_OBJECT, newProbe()));
    // One probe comes in with the new attribute and one through addValue. Both must be destroyed
    // with the record, hence the count of 2.
    ASSERT_EQ(0, addValue(attr, newProbe()));
    ASSERT_EQ(0, setModifiedAttribute(m, attr));
    destroyModified(m);
    EXPECT_EQ(2, probesDestroyed);

    /* Replacing the attribute frees the one before with its values. */
    probesDestroyed = 0;
    m = newRecord("ann", nullptr, nullptr);
    ASSERT_EQ(0, newAttribute(&attr, "job-media", VT_OBJECT, newProbe()));
    ASSERT_EQ(0, setModifiedAttribute(m, attr));
    sheaf_int_attr_s *texts = nullptr;
    ASSERT_EQ(0, newAttribute(&texts, "job-name", VT_STRING, const_cast<char *>("report")));
    ASSERT_EQ(0, setModifiedAttribute(m, texts));
    // Checked before the record is destroyed, so the count can come only from the replacement. The
    // text attribute that took its place holds no probe.
    EXPECT_EQ(1, probesDestroyed);
    destroyModified(m);
}

TEST(ModifiedTest, CloneCopiesTheAttributesValues) {
    sheaf_int_modified_s *m = newRecord("ann", "p1", "1.0");
    ASSERT_EQ(0, setModifiedType(m, 3));
    sheaf_int_range_s *r = nullptr;
    ASSERT_EQ(0, newRange(&r, 2, 9));
    sheaf_int_attr_s *attr = nullptr;
    ASSERT_EQ(0, newAttribute(&attr, "job-include-pages", VT_RANGE, r));
    // The range now belongs to the attribute, and the attribute to the record. r stays valid as a
    // plain pointer until m is destroyed, and is used below to compare with the copy.
    ASSERT_EQ(0, setModifiedAttribute(m, attr));

    sheaf_int_modified_s *copy = nullptr;
    ASSERT_EQ(0, cloneModified(&copy, m));
    EXPECT_EQ(0, compareModified(m, copy));
    // Equal contents are not enough. If the two records shared a stamp, a text or a range,
    // destroying both would free it twice.
    EXPECT_NE(getDateTime(m), getDateTime(copy));
    EXPECT_NE(getModifiedBy(m), getModifiedBy(copy));
    sheaf_int_attr_s *copied = getModifiedAttribute(copy);
    ASSERT_NE(nullptr, copied);
    // Reading values moves the attribute's iterator, so it is set back to be sure that nextValue
    // gives the first one.
    resetIterator(copied);
    void *value = nextValue(copied);
    EXPECT_NE(static_cast<void *>(r), value);
    EXPECT_EQ(0, compareRange(r, static_cast<sheaf_int_range_s *>(value)));

    /* Each record frees its own range. */
    destroyModified(m);
    destroyModified(copy);

    EXPECT_EQ(2, cloneModified(&copy, nullptr));
    EXPECT_EQ(2, cloneModified(nullptr, copy));
}

/* ---- the set shortcuts and ownership in objects ---- */

TEST(ValueTypeAttributeTest, ShortcutsStoreTheRecordsInTheObject) {
    sheaf_int_object_s *host = newHost();
    ASSERT_NE(nullptr, host);

    sheaf_int_date_time_s *dt = nullptr;
    sheaf_time_period_s *tp = nullptr;
    sheaf_RGB_s *rgb = nullptr;
    ASSERT_EQ(0, newDateTimeFromString(&dt, "2011-03-04T05:06:07-00:30"));
    ASSERT_EQ(0, newTimePeriod(&tp, 0, 0, 1, 2, 3));
    ASSERT_EQ(0, newRGB(&rgb, 1, 2, 3));
    // When a shortcut returns 0 the record belongs to the host, which frees it in destroy at the
    // end of the test.
    EXPECT_EQ(0, setDateTimeAttribute(host, "host-date-time", dt));
    EXPECT_EQ(0, setTimePeriodAttribute(host, "host-period", tp));
    EXPECT_EQ(0, setRGBAttribute(host, "host-rgb", rgb));

    sheaf_int_attr_s *got = get(host, "host-date-time");
    ASSERT_NE(nullptr, got);
    EXPECT_STREQ(VT_DATE_TIME, getValueType(got));
    ASSERT_EQ(1, hasNextValue(got));
    // The attribute returned by get lends the stored pointer itself. destroyAttribute then frees
    // the attribute but not the stamp, which the host still holds.
    EXPECT_EQ(static_cast<void *>(dt), nextValue(got));
    destroyAttribute(got);

    /* Setting a new value frees the one the object held. */
    sheaf_RGB_s *rgb2 = nullptr;
    ASSERT_EQ(0, newRGB(&rgb2, 4, 5, 6));
    EXPECT_EQ(0, setRGBAttribute(host, "host-rgb", rgb2));

    /* A name no object knows is refused; the record stays the caller's. */
    sheaf_RGB_s *spare = nullptr;
    ASSERT_EQ(0, newRGB(&spare, 7, 8, 9));
    // An unknown name and a missing object both give 3, a missing name 2. None of these calls
    // takes the record, so one spare serves all three and is freed by hand.
    EXPECT_EQ(3, setRGBAttribute(host, "no-such-name", spare));
    EXPECT_EQ(3, setRGBAttribute(nullptr, "host-rgb", spare));
    EXPECT_EQ(2, setRGBAttribute(host, nullptr, spare));
    destroyRGB(spare);

    destroy(host);
}

TEST(ValueTypeAttributeTest, ModificationsAttributeHoldsEveryRecordInOrder) {
    sheaf_int_object_s *host = newHost();
    ASSERT_NE(nullptr, host);
    // The null at the end marks the length of the list, since no count is passed. The array itself
    // is local; the records in it go to the host.
    sheaf_int_modified_s *records[] = {newRecord("ann", nullptr, nullptr),
                                       newRecord("bob", nullptr, nullptr), nullptr};
    EXPECT_EQ(0, setModificationsAttribute(host, "host-modified", records));

    sheaf_int_attr_s *got = get(host, "host-modified");
    // An attribute fresh from get starts at its first value, so the two calls below give the
    // records in the order they were set.
    ASSERT_EQ(2, getNumValues(got));
    EXPECT_EQ(static_cast<void *>(records[0]), nextValue(got));
    EXPECT_EQ(static_cast<void *>(records[1]), nextValue(got));

    /* Cloning the attribute copies the records; compared they are equal. */
    sheaf_int_attr_s *copy = nullptr;
    ASSERT_EQ(0, cloneAttribute(&copy, got));
    EXPECT_EQ(1, attributesEqual(got, copy));
    // Comparing may have moved the iterator, and the loop has to meet every record.
    resetIterator(copy);
    // destroyAttribute leaves the values alone, so the copied records must be destroyed one by one
    // before it. The records in got are not touched here, because they belong to the host.
    while (hasNextValue(copy))
        destroyModified(static_cast<sheaf_int_modified_s *>(nextValue(copy)));
    destroyAttribute(copy);
    destroyAttribute(got);

    // A null list empties the field and is no error. get still answers with an attribute, one that
    // has no values.
    EXPECT_EQ(0, setModificationsAttribute(host, "host-modified", nullptr));
    got = get(host, "host-modified");
    EXPECT_EQ(0, getNumValues(got));
    destroyAttribute(got);
    destroy(host);
}

} // namespace
