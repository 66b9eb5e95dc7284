#include "StringUtl.h"
#include "TableItemUtl.h"

#include "locale_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

typedef std::vector<std::wstring> Pieces;

class Utf8Locale : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(locale_.ok()); }
    nimbic_test::ScopedProcessLocale locale_{"C.UTF-8"};
};

TEST_F(Utf8Locale, NarrowToWide) {
    struct Case {
        const char *narrow;
        std::wstring wide;
    } const cases[] = {
        {"", L""},
        {"Courier-Bold", L"Courier-Bold"},
        {"\xc3\xa9t\xc3\xa9", L"\u00e9t\u00e9"},              // two-byte characters
        {"\xe2\x82\xac", L"\u20ac"},                          // three bytes
        {"\xf0\x9d\x84\x9e", std::wstring(1, L'\U0001d11e')}, // four bytes
        {"\xff", L""},                                        // never valid
        {"ab\xc3", L""},                                      // cut sequence
        {"\xc3(", L""},                                       // bad continuation
        {"\xc0\xaf", L""},                                    // overlong form
        {"\xed\xa0\x80", L""},                                // encoded surrogate
    };
    for (const Case &c : cases)
        EXPECT_EQ(toWideString(c.narrow), c.wide) << c.narrow;
}

TEST_F(Utf8Locale, WideToNarrow) {
    struct Case {
        std::wstring wide;
        const char *narrow;
    } const cases[] = {
        {L"", ""},
        {L"A4", "A4"},
        {L"\u00e9", "\xc3\xa9"},
        {std::wstring(1, L'\U0001d11e'), "\xf0\x9d\x84\x9e"},
        {std::wstring(L"ok") + wchar_t(-1), ""}, // no character
    };
    for (const Case &c : cases)
        EXPECT_EQ(toUtf8String(c.wide), c.narrow);
}

TEST_F(Utf8Locale, ConvertibleTextRoundTrips) {
    const std::string texts[] = {"plain",
                                 "Gr\xc3\xbc\xc3\x9f"
                                 "e",
                                 "\xe6\x97\xa5\xe6\x9c\xac", "mixed \xf0\x9f\x96\xa8 printer"};
    for (const std::string &text : texts)
        EXPECT_EQ(toUtf8String(toWideString(text)), text);
}

TEST(StringUtl, IntToWide) {
    EXPECT_EQ(toWstringFromInt(0), L"0");
    EXPECT_EQ(toWstringFromInt(1234567), L"1234567");
    EXPECT_EQ(toWstringFromInt(-42), L"-42");
    EXPECT_EQ(toWstringFromInt(INT_MIN), L"-2147483648");
}

TEST(StringUtl, Split) {
    struct Case {
        std::wstring text;
        std::wstring separator;
        bool omitTrailingEmpty;
        Pieces pieces;
    } const cases[] = {
        {L"a;b;", L";", true, {L"a", L"b"}},
        {L"a;b;", L";", false, {L"a", L"b", L""}},
        {L"", L";", true, {}},
        {L"", L";", false, {L""}},
        {L";a", L";", true, {L"", L"a"}},
        {L";a", L";", false, {L"", L"a"}},
        {L"a::b", L":", false, {L"a", L"", L"b"}},
        {L"abc", L",", true, {L"abc"}},
        {L"a--b", L"--", true, {L"a", L"b"}},
        {L"a---b", L"--", true, {L"a", L"-b"}}, // occurrences do not overlap
        {L"abc", L"", true, {L"abc"}},
        {L"", L"", true, {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(splitString(c.text, c.separator, c.omitTrailingEmpty), c.pieces);
        EXPECT_EQ(SplitString(c.text, c.separator, c.omitTrailingEmpty), c.pieces);
    }
}

TEST(TableItemUtl, Unescape) {
    struct Case {
        std::wstring cell;
        std::wstring text;
    } const cases[] = {
        {L"plain", L"plain"}, {L"a\\\\b", L"a\\b"}, {L"a\\cb", L"a:b"},
        {L"a\\rb", L"a;b"},   {L"x\\q", L"x"},      {L"x\\", L"x"},
        {L"\\s", L""},        {L"\\\\c", L"\\c"},   {L"", L""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TableItemUtl::Unescape(c.cell), c.text) << c.cell.size();
}

TEST(TableItemUtl, DecodeRow) {
    EXPECT_EQ(TableItemUtl::DecodeRow(L"a:b:;"), (Pieces{L"a", L"b", L""}));
    EXPECT_EQ(TableItemUtl::DecodeRow(L"a:b"), (Pieces{L"a", L"b"}));
    EXPECT_EQ(TableItemUtl::DecodeRow(L"a\\cb:c;ignored"), (Pieces{L"a:b", L"c"}));
    EXPECT_EQ(TableItemUtl::DecodeRow(L";"), (Pieces{L""}));
}

TEST(TableItemUtl, DecodeTable) {
    typedef std::vector<Pieces> Rows;
    EXPECT_EQ(TableItemUtl::DecodeTable(L"A4:1:210:297;Letter:2:\\c;"),
              (Rows{{L"A4", L"1", L"210", L"297"}, {L"Letter", L"2", L":"}}));
    EXPECT_EQ(TableItemUtl::DecodeTable(L"a:b;c"), (Rows{{L"a", L"b"}, {L"c"}}));
    EXPECT_EQ(TableItemUtl::DecodeTable(L"a;;b;"), (Rows{{L"a"}, {L""}, {L"b"}}));
    EXPECT_EQ(TableItemUtl::DecodeTable(L""), Rows{});
    EXPECT_EQ(TableItemUtl::DecodeTable(L"semi\\r:x;"), (Rows{{L"semi;", L"x"}}));
}

} // namespace
