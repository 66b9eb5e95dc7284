// Text helpers, number formatting, time stamps, rotations, state kinds,
// status mappings and the named texts.
#include "Constants.h"
#include "DevCapUtil.h"
#include "JtRuntimeException.h"
#include "LocalizedString.h"
#include "RangeDouble.h"
#include "Util.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <list>
#include <memory>
#include <regex>
#include <sstream>

#include <unistd.h>

namespace {

TEST(Util, TextHelpers) {
    // Without a second argument trim strips whitespace at both ends; with one it strips just that
    // character.
    EXPECT_EQ(Util::trim(" \tabc\r\n"), "abc");
    EXPECT_EQ(Util::trim(" \f\v "), "");
    EXPECT_EQ(Util::trim("]]", ']'), "");
    EXPECT_EQ(Util::trim("]a]]", ']'), "a");
    EXPECT_EQ(Util::replaceFirst("a.b.c", '.', '-'), "a-b.c");
    std::vector<std::string> tokens{"kept"};
    // Pieces are appended to what the vector already holds, and empty ones, between adjacent
    // commas or after the last, are dropped.
    Util::tokenize("a,,b,", tokens, ",");
    EXPECT_EQ(tokens, (std::vector<std::string>{"kept", "a", "b"}));
    EXPECT_TRUE(Util::endsWith("abc", "bc"));
    EXPECT_TRUE(Util::endsWith("abc", ""));
    // A suffix longer than the text must be ruled out before any subtraction of lengths, which
    // would wrap around.
    EXPECT_FALSE(Util::endsWith("c", "bc"));
    EXPECT_TRUE(Util::equalsIgnoreCase("Running", "rUNNING"));
    EXPECT_FALSE(Util::equalsIgnoreCase("Running", "Runnin"));
    EXPECT_TRUE(Util::isEmpty(nullptr));
    EXPECT_TRUE(Util::isEmpty(""));
    EXPECT_TRUE(Util::isEmpty("   "));
    // Only spaces count as blank here; a tab makes the text non-empty, although trim would remove
    // it.
    EXPECT_FALSE(Util::isEmpty("\t"));
}

// Points the capability log at a temporary file for one test.
class LogFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running side by side from sharing a log.
        std::snprintf(path, sizeof path, "/tmp/ferrix_util_log_%d", static_cast<int>(getpid()));
        // Lines left by an earlier process with the same id would upset the count of logged
        // failures.
        std::remove(path);
        DevCapUtil::logFile = path;
    }
    void TearDown() override {
        // logFile points into this fixture's own buffer, so it must be cleared before the fixture
        // is destroyed.
        DevCapUtil::logFile = nullptr;
        std::remove(path);
    }
    // Gives an empty vector when the file was never created, which is the case if nothing was
    // logged.
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }
    char path[64];
};

TEST_F(LogFile, NumberParsingLogsEachFailure) {
    struct Case {
        const char *text;
        bool ok;
        double value;
    } doubles[] = {
        {"12.5kg", true, 12.5}, {" 2", true, 2}, {"1e3", true, 1000}, {"-0.5", true, -0.5},
        {"abc", false, 7},      {"", false, 7},  {"kg12", false, 7},
    };
    // Counts the rows expected to fail: three doubles and two integers, so five log lines in all.
    int failures = 0;
    for (const Case &c : doubles) {
        SCOPED_TRACE(c.text);
        // 7 is a marker: a failed parse must leave the caller's value alone, so the failing rows
        // expect it back.
        double value = 7;
        EXPECT_EQ(Util::string2double(c.text, value), c.ok);
        EXPECT_EQ(value, c.value);
        failures += !c.ok;
    }
    struct IntCase {
        const char *text;
        bool ok;
        int value;
    } ints[] = {{"42 pages", true, 42},
                {"-3", true, -3},
                {"12abc", true, 12},
                {"pages", false, 7},
                {"99999999999", false, 7}};
    for (const IntCase &c : ints) {
        SCOPED_TRACE(c.text);
        // The last row, 99999999999, is well formed but beyond a 32-bit int, whose maximum is
        // 2147483647. It must fail without storing a truncated number.
        int value = 7;
        EXPECT_EQ(Util::string2integer(c.text, value), c.ok);
        EXPECT_EQ(value, c.value);
        failures += !c.ok;
    }
    std::vector<std::string> logged = lines();
    // Fatal, because the checks below index the first and last lines. The doubles run first, so
    // "abc" heads the log and the overflowing integer ends it.
    ASSERT_EQ(static_cast<int>(logged.size()), failures);
    EXPECT_NE(logged[0].find(" : Error: parsing double from: abc "), std::string::npos)
        << logged[0];
    EXPECT_NE(logged.back().find(" : Error: parsing int from: 99999999999 "), std::string::npos);
    EXPECT_NE(logged[0].find("Util.cpp:"), std::string::npos);
}

TEST(Util, RotationRangesAndLocalizedNames) {
    struct Case {
        long code;
        // The four matrix entries the code stands for; codes 0 and 5 name no rotation and add
        // nothing.
        std::vector<double> values;
    } cases[] = {
        {1, {0, -1, 1, 0}}, {2, {1, 0, 0, 1}}, {3, {-1, 0, 0, -1}},
        {4, {0, 1, -1, 0}}, {0, {}},           {5, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // An entry already in the list shows that convertRotation appends instead of replacing. It
        // lives on the stack, so it has to leave the list before the loop that deletes the rest.
        RangeDouble kept(9, 9);
        std::list<RangeDouble *> ranges{&kept};
        Util::convertRotation(c.code, ranges);
        // Fatal, since a longer list would index past the end of values.
        ASSERT_EQ(ranges.size(), c.values.size() + 1);
        ranges.pop_front();
        size_t i = 0;
        for (RangeDouble *r : ranges) {
            // Each matrix entry becomes a range of a single number, with equal bounds.
            EXPECT_EQ(r->getLower(), c.values[i]);
            EXPECT_EQ(r->getUpper(), c.values[i]);
            ++i;
            // The ranges were allocated by convertRotation and belong to the caller.
            delete r;
        }
    }

    LocalizedString source("name");
    source.addLoc("de", "Hilfe", "Wert");
    source.addLoc("fr", "aide", "valeur");
    LocalizedString target("name");
    // The target shares "de" with the source and has "ja" to itself. The merge overwrites the
    // first, keeps the second and adds "fr", giving three entries.
    target.addLoc("de", "alt", "alt");
    target.addLoc("ja", "h", "v");
    Util::setLocalizedString(&target, &source);
    EXPECT_EQ(target.getLocMap().size(), 3u);
    EXPECT_EQ(target.getLoc("de")->getLocValue(), "Wert");
    EXPECT_EQ(target.getLoc("fr")->getHelpText(), "aide");
    EXPECT_EQ(target.getLoc("ja")->getLocValue(), "v");
    // Either side may be null. There is no result to compare; the calls just have to return.
    Util::setLocalizedString(nullptr, &source);
    Util::setLocalizedString(&target, nullptr);
}

TEST(Util, FormatsDoubles) {
    // The rows fix the format: at most six decimals, rounded, trailing zeros dropped but one
    // decimal kept. So 3.1415926 gives 3.141593 and 0.0000001 gives 0.0.
    struct Case {
        double value;
        const char *text;
    } cases[] = {
        {1.5, "1.5"},   {2, "2.0"}, {-0.25, "-0.25"}, {0.0000001, "0.0"}, {3.1415926, "3.141593"},
        {100, "100.0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Util::convertDoubleToString(c.value), c.text);
    std::string huge = Util::convertDoubleToString(1e300);
    EXPECT_EQ(huge.size(), 303u); // 301 digits, ".0"
    // Only the leading digits are compared, because 1e300 has no exact binary form and its later
    // digits are not all zeros.
    EXPECT_EQ(huge.substr(0, 4), "1000");
    EXPECT_EQ(huge.substr(huge.size() - 2), ".0");
}

class TimeZone : public ::testing::Test {
  protected:
    void SetUp() override {
        const char *old = std::getenv("TZ");
        // Kept apart from the text because an empty TZ is not the same as an unset one.
        hadOld = old != nullptr;
        // Copied, since a later setenv may invalidate the pointer getenv returned.
        if (old) saved = old;
    }
    void TearDown() override {
        if (hadOld)
            setenv("TZ", saved.c_str(), 1);
        else
            unsetenv("TZ");
        // Makes the C library read the restored variable; changing the environment alone does not
        // update its zone data.
        tzset();
    }
    bool hadOld = false;
    std::string saved;
};

TEST_F(TimeZone, StampsCarryTheWholeOffset) {
    struct Case {
        // POSIX zone texts count hours west of Greenwich as positive, the opposite of ISO 8601, so
        // "IST-5:30" means +05:30. "XST0:30" checks that the minus sign survives when the hour
        // part is zero.
        const char *tz;
        const char *offset;
    } cases[] = {
        {"CET-1", "+01:00"},   {"IST-5:30", "+05:30"},
        {"EDT4", "-04:00"}, // five hours west, daylight saving in force
        {"XST0:30", "-00:30"}, {"UTC0", "+00:00"},
    };
    const std::regex shape(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tz);
        setenv("TZ", c.tz, 1);
        tzset();
        std::string stamp = Util::getISO8601TimeStamp();
        EXPECT_TRUE(std::regex_match(stamp, shape)) << stamp;
        // The offset is the last six characters: sign, two digits, colon, two digits.
        EXPECT_EQ(stamp.substr(stamp.size() - 6), c.offset);
    }
}

TEST(Util, Rotations) {
    struct Case {
        // Entries are in the same order as in the code-to-range direction tested above. Matching
        // allows no tolerance as wide as 0.0001, and a scaled identity is not a rotation either;
        // both give 0.
        double m[4];
        int code;
    } cases[] = {
        {{0, -1, 1, 0}, 1}, {{1, 0, 0, 1}, 2},       {{-1, 0, 0, -1}, 3},
        {{0, 1, -1, 0}, 4}, {{0, -1, 1, 0.0001}, 0}, {{2, 0, 0, 2}, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Util::convertRotation(c.m), c.code);
    // A null matrix gives the same 0 as an unrecognised one.
    EXPECT_EQ(Util::convertRotation(static_cast<const double *>(nullptr)), 0);
}

TEST(Util, StateKindsAndStatusMappings) {
    EXPECT_EQ(Util::getStateByString("BooleanState"), 0);
    EXPECT_EQ(Util::getStateByString("NameState"), 1);
    EXPECT_EQ(Util::getStateByString("EnumerationState"), 2);
    EXPECT_EQ(Util::getStateByString("StringState"), 3);
    try {
        Util::getStateByString("IntegerState");
        // FAIL returns from the test at once, so a missing exception also ends the mapping checks
        // below.
        FAIL() << "no exception";
    } catch (const JtRuntimeException &e) {
        EXPECT_EQ(e.getCode(), JtRuntimeException::SHEAF_INVALID_REQUEST);
    }
    // One detail text feeds two mappings that can disagree: "Pause" is Waiting as a queue status
    // but Stopped as a job phase. Matching is case-sensitive, and unknown or empty details give
    // empty texts, not an exception.
    struct Case {
        const char *details;
        const char *status;
        const char *phase;
    } cases[] = {
        {"Good", "Running", "InProgress"},
        {"Processing", "Running", "InProgress"},
        {"PendingPrinting", "Running", "InProgress"},
        {"PendingProcessing", "Running", "InProgress"},
        {"JobCompletedSuccessfully", "Completed", "Completed"},
        {"JobCompletedWithErrors", "Completed", "Completed"},
        {"JobCompletedWithWarnings", "Completed", "Completed"},
        {"JobHeldOnCreate", "Held", "Waiting"},
        {"JobHeld", "Held", "Waiting"},
        {"JobIncoming", "Waiting", "Waiting"},
        {"Pause", "Waiting", "Stopped"},
        {"JobAbortedBySystem", "Aborted", "Aborted"},
        {"JobCanceledByOperator", "Aborted", "Aborted"},
        {"JobCanceledByUser", "Aborted", "Aborted"},
        {"JobSuspended", "Suspended", "Suspended"},
        {"pause", "", ""},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.details);
        EXPECT_EQ(Util::getStatusByStatusDetails(c.details), c.status);
        EXPECT_EQ(Util::getJobPhaseStatusByStatusDetails(c.details), c.phase);
    }
    // Mapping from the queue status cannot recover a pause: "Waiting" gives Waiting here, whereas
    // the detail "Pause" gives Stopped directly.
    struct Entry {
        const char *status;
        const char *phase;
    } entries[] = {
        {"Running", "InProgress"}, {"Completed", "Completed"},
        {"Held", "Waiting"},       {"Waiting", "Waiting"},
        {"Aborted", "Aborted"},    {"Suspended", "Suspended"},
        {"PendingReturn", ""},     {"Removed", ""},
        {"running", ""},
    };
    for (const Entry &e : entries)
        EXPECT_EQ(Util::getJobPhaseStatusByQueueEntryStatus(e.status), e.phase);
}

TEST(Constants, UnusualTexts) {
    EXPECT_EQ(Constants::headXML, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>");
    // The colon is part of the constant, so code that joins it to a name must not add another.
    EXPECT_EQ(Constants::XSI_NS_PREFIX, "xsi:");
    EXPECT_EQ(Constants::NAMESPACE_URI, "http://www.w3.org/2000/xmlns/");
    EXPECT_EQ(Constants::XSINS_VALUE, "http://www.w3.org/2001/XMLSchema-instance");
    // This check and the next compare two constants with each other, so they hold the pairs equal
    // without fixing the text itself.
    EXPECT_EQ(Constants::ATTR_LINK_USAGE, Constants::LINK_USAGE);
    EXPECT_EQ(Constants::Catalog, Constants::DEV_NS_VAL);
    EXPECT_EQ(Constants::VELA_CREST, "VelaCrest");
    EXPECT_EQ(Constants::LOWER_VELA_CREST, "velacrest");
    EXPECT_EQ(Constants::ALL, "all");
    EXPECT_EQ(Constants::COUNT, "count");
    EXPECT_EQ(Constants::RETAIN, "retain");
    EXPECT_EQ(Constants::MAX_ENTRIES, "MaxEntries");
    EXPECT_EQ(Constants::velacrest_CatalogMaxEntries, "velacrest:CatalogMaxEntries");
    EXPECT_EQ(Constants::JT_TIME_PERIOD, "JtTimePeriod");
}

} // namespace
