/*
 * Checks the conversions between narrow and wide text in both directions, under a UTF-8 process
 * locale held by the fixture. Table rows pair an input with the expected success flag and text.
 */
#include "OSDepend_import.h"

#include "locale_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ImportTextConversion : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(locale_.ok()); }
    // As a member it is constructed before SetUp runs, so SetUp can stop the test if the locale is
    // not available.
    nimbic_test::ScopedProcessLocale locale_{"C.UTF-8"};
};

TEST_F(ImportTextConversion, NarrowToWide) {
    struct Case {
        std::string narrow;
        bool ok;
        std::wstring wide;
    } const cases[] = {
        {"", true, L""},
        {"Tray not found", true, L"Tray not found"},
        {"\xc3\xa9t\xc3\xa9", true, L"\u00e9t\u00e9"},
        {std::string("ab\0cd", 5), true, L"ab"}, // up to the first NUL
        {"ab\xff", false, L""},
    };
    for (const Case &c : cases) {
        // Starts with text so that a failed conversion is seen to empty it, as for "ab\xff".
        std::wstring wide = L"previous";
        EXPECT_EQ(nimbic_engine::mbstr2wstr(c.narrow, wide), c.ok) << c.narrow;
        EXPECT_EQ(wide, c.wide) << c.narrow;
    }
}

TEST_F(ImportTextConversion, WideToNarrow) {
    struct Case {
        std::wstring wide;
        bool ok;
        std::string narrow;
    } const cases[] = {
        {L"", true, ""},
        {L"mm", true, "mm"},
        {std::wstring(1, L'\U0001d11e'), true, "\xf0\x9d\x84\x9e"}, // four bytes for one
        {std::wstring(L"ab") + wchar_t(0xd800), false, ""},         // no character
    };
    for (const Case &c : cases) {
        // Filled beforehand for the same reason: the lone surrogate must leave an empty text, not
        // "ab".
        std::string narrow = "previous";
        EXPECT_EQ(nimbic_engine::wstr2mbstr(c.wide, narrow), c.ok);
        EXPECT_EQ(narrow, c.narrow);
    }
}

} // namespace
