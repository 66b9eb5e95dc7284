#include "PageNumberDecomposer.h"
#include "PageRangeUtl.h"

#include "locale_fixture.h"

#include <platform/locale.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// glibc's newlocale keeps the search path it builds from LOCPATH, which only
// the comma-locale tests set; the leak checker is told so.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions() {
    return "leak:__argz_add_sep\nleak:__argz_create_sep\n";
}

namespace {

using varnholt_driver::PageDecomposeError_E;
using varnholt_driver::PageNumberDecomposer;
using varnholt_driver::PageRangeUtl;

typedef std::vector<std::pair<int, int>> Pairs;
typedef std::vector<PageDecomposeError_E> Codes;

const int END = PageNumberDecomposer::END_PAGE;
const auto EMPTY = varnholt_driver::ERROR_EMPTY_STRING;
const auto HYPHEN = varnholt_driver::ERROR_WRONG_USE_OF_HYPHEN;
const auto RANGE = varnholt_driver::ERROR_OUT_OF_RANGE;
const auto ORDER = varnholt_driver::ERROR_START_EXCEEDS_END;

TEST(PageRanges, Parse) {
    struct Case {
        std::wstring text;
        Pairs pairs;
        Codes codes;
    } const cases[] = {
        {L"1,3-5,7-", {{1, 1}, {3, 5}, {7, END}}, {}},
        {L"3,1-2", {{3, 3}, {1, 2}}, {}},
        {L"-5", {{1, 5}}, {}},
        {L"", {}, {EMPTY}},
        {L",", {}, {EMPTY}},
        {L"1--3,4", {{4, 4}}, {HYPHEN}},
        {L"-", {}, {HYPHEN}},
        {L"0,2", {{2, 2}}, {RANGE}},
        {L"abc", {}, {RANGE}},
        {L"2147483648", {}, {RANGE}},
        {L"3- ", {}, {RANGE}},
        {L"5-3", {{5, 3}}, {ORDER}},
        {L" 2 - 4", {{2, 4}}, {}},
        {L"7-", {{7, END}}, {}},
        {L"1,,2,", {{1, 1}, {2, 2}}, {}},
        {L"2147483647", {{2147483647, 2147483647}}, {}},
        {L"1-2-3", {}, {HYPHEN}},
        {L"-,0,5-3", {{5, 3}}, {HYPHEN, RANGE, ORDER}},
        // Every number that cannot be a page is reported, whatever the
        // length of its text.
        {L"0.5", {}, {RANGE}},
        {L"0000000000", {}, {RANGE}},
        {L"abcdefghijkl", {}, {RANGE}},
        {L"4,00000000000.5", {{4, 4}}, {RANGE}},
        {L"1-0000000000", {}, {RANGE}},
        {L"0x10", {}, {RANGE}},
        {L"1.9", {{1, 1}}, {}},
    };
    for (const Case &c : cases) {
        Codes codes;
        EXPECT_EQ(PageNumberDecomposer::getPageRanges(codes, c.text), c.pairs)
            << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(codes, c.codes) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(PageRanges, CodesFollowWhatTheListHeld) {
    Codes codes{ORDER, EMPTY};
    EXPECT_EQ(PageNumberDecomposer::getPageRanges(codes, L"2"), (Pairs{{2, 2}}));
    EXPECT_EQ(codes, (Codes{ORDER, EMPTY}));
    EXPECT_EQ(PageNumberDecomposer::getPageRanges(codes, L"5-3,9-1"), (Pairs{{5, 3}, {9, 1}}));
    EXPECT_EQ(codes, (Codes{ORDER, EMPTY, ORDER}));
}

TEST(PageRanges, Canonical) {
    struct Case {
        Pairs pairs;
        std::wstring text;
    } const cases[] = {
        {{{7, END}, {1, 1}, {3, 5}, {4, 6}, {2, 2}}, L"1-"},
        {{{5, 5}, {1, 3}}, L"1-3,5"},
        {{{1, 3}, {5, 6}}, L"1-3,5-6"},
        {{{1, 3}, {4, 6}}, L"1-6"},
        {{{2, 4}, {2, 4}}, L"2-4"},
        {{{1, 1}, {3, END}}, L"1,3-"},
        {{}, L""},
        {{{1, 10}, {5, END}}, L"1-"},
        {{{10, 12}, {1, 20}, {30, 30}}, L"1-20,30"},
        {{{2147483647, 2147483647}, {1, END}}, L"1-"},
        {{{2147483646, 2147483647}, {1, 2}}, L"1-2,2147483646-2147483647"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PageRangeUtl::ToCanonicalPageRangeString(c.pairs), c.text);
}

TEST(PageRanges, AnyPairsAreWrittenWithoutOverflow) {
    const Pairs odd{{-2147483647 - 1, 5}, {2147483647, -2147483647 - 1}, {0, 0}};
    EXPECT_EQ(PageRangeUtl::ToCanonicalPageRangeString(odd),
              L"-2147483648-5,2147483647--2147483648");
}

TEST(PageRanges, CanonicalTextReadsBackSortedAndDisjoint) {
    const std::wstring texts[] = {L"9,1-3,2-5,7-", L"3,1-2", L"10-12,1,11,2-3", L"-4,6-"};
    const Pairs merged[] = {{{1, 5}, {7, END}}, {{1, 3}}, {{1, 3}, {10, 12}}, {{1, 4}, {6, END}}};
    for (std::size_t i = 0; i < sizeof texts / sizeof texts[0]; ++i) {
        Codes codes;
        const Pairs first = PageNumberDecomposer::getPageRanges(codes, texts[i]);
        ASSERT_TRUE(codes.empty());
        const std::wstring canonical = PageRangeUtl::ToCanonicalPageRangeString(first);
        EXPECT_EQ(PageNumberDecomposer::getPageRanges(codes, canonical), merged[i]);
        EXPECT_TRUE(codes.empty());
    }
}

TEST(PageRanges, ConnectStrings) {
    EXPECT_EQ(ConnectStrings({}, L","), L"");
    EXPECT_EQ(ConnectStrings({L"a"}, L","), L"a");
    EXPECT_EQ(ConnectStrings({L"a", L"b"}, L","), L"a,b");
    EXPECT_EQ(ConnectStrings({L"", L""}, L"--"), L"--");
}

// Number texts under the user's locale as the environment names it.
class UserLocale : public testing::Test {
  protected:
    nimbic_test::ScopedEnv all_{"LC_ALL", nullptr};
    nimbic_test::ScopedEnv numeric_{"LC_NUMERIC", nullptr};
    nimbic_test::ScopedEnv lang_{"LANG", nullptr};
};

TEST_F(UserLocale, PointByDefault) {
    EXPECT_EQ(GetDecimalPoint(), L'.');
    EXPECT_EQ(ToString(5, 0), L"5");
    EXPECT_EQ(ToString(-7, 0), L"-7");
    EXPECT_EQ(ToString(5, 1), L"0.5");
    EXPECT_EQ(ToString(1234, 2), L"12.34");
    EXPECT_EQ(ToString(-5, 1), L"-0.5");
    EXPECT_EQ(ToString(5, 3), L"0.005");
    EXPECT_EQ(ToString(25, 1), L"2.5");
    EXPECT_EQ(ToString(0, 2), L"0.00");
}

TEST_F(UserLocale, CommaLocaleIsReadAfreshEachCall) {
    const nimbic_test::CommaLocale &comma = nimbic_test::CommaLocale::instance();
    ASSERT_TRUE(comma.ok()) << "localedef could not build the test locale";
    nimbic_test::ScopedEnv path("LOCPATH", comma.path().c_str());

    {
        nimbic_test::ScopedEnv numeric("LC_NUMERIC", comma.kName);
        EXPECT_EQ(platform::decimal_separator(), L",");
        EXPECT_EQ(GetDecimalPoint(), L',');
        EXPECT_EQ(ToString(5, 1), L"0,5");
        EXPECT_EQ(ToString(1234, 2), L"12,34");
        EXPECT_EQ(ToString(5, 0), L"5");
    }
    EXPECT_EQ(ToString(5, 1), L"0.5");
    {
        nimbic_test::ScopedEnv lang("LANG", comma.kName);
        EXPECT_EQ(ToString(5, 1), L"0,5");
        // LC_ALL wins over LANG.
        nimbic_test::ScopedEnv all("LC_ALL", "C");
        EXPECT_EQ(ToString(5, 1), L"0.5");
    }
}

TEST_F(UserLocale, UnknownLocaleGivesPoint) {
    nimbic_test::ScopedEnv all("LC_ALL", "zz_ZZ.nonexistent");
    EXPECT_EQ(platform::decimal_separator(), L".");
    EXPECT_EQ(GetDecimalPoint(), L'.');
}

TEST(PageRanges, NumbersOfCanonicalTextIgnoreTheLocale) {
    const nimbic_test::CommaLocale &comma = nimbic_test::CommaLocale::instance();
    ASSERT_TRUE(comma.ok());
    nimbic_test::ScopedEnv path("LOCPATH", comma.path().c_str());
    nimbic_test::ScopedEnv all("LC_ALL", comma.kName);
    EXPECT_EQ(PageRangeUtl::ToCanonicalPageRangeString({{1000, 2000}}), L"1000-2000");
}

} // namespace
