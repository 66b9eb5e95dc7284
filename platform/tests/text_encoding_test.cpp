// UTF-8 and file names between bytes and wide text, under every locale a
// host may run in.
#include "platform/text_encoding.h"

#include <testsupport/user_locales.h>

#include <gtest/gtest.h>

#include <clocale>
#include <locale.h>
#include <optional>
#include <string>

namespace {

using platform::fileNameFromWide;
using platform::utf8FromWide;
using platform::wideFromFileName;
using platform::wideFromUtf8;

struct Utf8Case {
    const char *what;
    std::string utf8;
    std::optional<std::wstring> wide;
};

const Utf8Case kUtf8Cases[] = {
    {"empty", "", L""},
    {"ASCII", "Plain 80", L"Plain 80"},
    {"two, three and four bytes", "\xC3\xA9\xE7\xB4\x99\xF0\x9F\x98\x80",
     L"\u00E9\u7D19\U0001F600"},
    {"last scalar value", "\xF4\x8F\xBF\xBF", L"\U0010FFFF"},
    {"stops at a NUL", std::string("ab\0\xFF", 4), L"ab"},
    {"overlong", "\xC0\xAF", std::nullopt},
    {"surrogate", "\xED\xA0\x80", std::nullopt},
    {"past U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
    {"five bytes", "\xF8\x88\x80\x80\x80", std::nullopt},
    {"cut short", "ab\xE2\x80", std::nullopt},
    {"Latin-1 byte", "r\xE9sum\xE9", std::nullopt},
    {"lone continuation", "\x80", std::nullopt},
};

// The same under every locale: the C one, ISO-8859-1 and UTF-8.
TEST(TextEncoding, Utf8WhateverTheLocale) {
    const std::string why = testsupport::underEveryHostLocale([](const std::string &locale) {
        for (const auto &c : kUtf8Cases) {
            EXPECT_EQ(wideFromUtf8(c.utf8), c.wide) << locale << ": " << c.what;
            if (c.wide) {
                EXPECT_EQ(utf8FromWide(*c.wide), c.utf8.substr(0, c.utf8.find('\0')))
                    << locale << ": " << c.what;
            }
        }
        for (wchar_t bad : {wchar_t(0xD800), wchar_t(0xDFFF), wchar_t(0x110000), wchar_t(-1)})
            EXPECT_EQ(utf8FromWide(std::wstring(L"a") + bad + L"b"), std::nullopt)
                << locale << ": " << static_cast<long>(bad);
    });
    if (!why.empty()) GTEST_SKIP() << why;
}

// A name converted to wide text and back is the same bytes, under each
// locale's character set and as UTF-8 under C; what the set cannot carry
// is refused, not renamed.
TEST(TextEncoding, FileNamesKeepTheirBytes) {
    const std::string utf8Name = "/tmp/r\xC3\xA9sum\xC3\xA9.jdf",
                      latin1Name = "/tmp/r\xE9sum\xE9.jdf";
    const struct {
        const char *locale;
        std::string name;
        std::optional<std::wstring> wide;
    } cases[] = {
        {"C", utf8Name, L"/tmp/r\u00E9sum\u00E9.jdf"},
        {"C", latin1Name, std::nullopt},
        {testsupport::kLatin1Locale, latin1Name, L"/tmp/r\u00E9sum\u00E9.jdf"},
        // UTF-8 bytes chosen under ISO-8859-1 read as their Latin-1 letters.
        {testsupport::kLatin1Locale, utf8Name, L"/tmp/r\u00C3\u00A9sum\u00C3\u00A9.jdf"},
        {"en_US.UTF-8", utf8Name, L"/tmp/r\u00E9sum\u00E9.jdf"},
        {"en_US.UTF-8", latin1Name, std::nullopt},
        {"C", std::string("a\0b", 3), std::nullopt},
    };
    std::string why;
    for (const auto &c : cases)
        testsupport::underLocale(c.locale, &why, [&] {
            const auto wide = wideFromFileName(c.name);
            EXPECT_EQ(wide, c.wide) << c.locale << ": " << c.name;
            if (wide) {
                EXPECT_EQ(fileNameFromWide(*wide), c.name) << c.locale;
            }
        });
    testsupport::underLocale(testsupport::kLatin1Locale, &why,
                             [] { EXPECT_EQ(fileNameFromWide(L"\u7D19.jdf"), std::nullopt); });
    EXPECT_EQ(fileNameFromWide(std::wstring(L"a\0b", 3)), std::nullopt);
    if (!why.empty()) GTEST_SKIP() << why;
}

// A locale the calling thread uses (uselocale) counts, not the process's.
TEST(TextEncoding, FileNamesFollowTheThreadsLocale) {
    std::string why;
    const std::string path = testsupport::userLocalePath(testsupport::kLatin1Locale, &why);
    if (path.empty()) GTEST_SKIP() << why;
    testsupport::ScopedUserLocale c("C");
    ASSERT_TRUE(c.ok());
    ::setenv("LOCPATH", path.c_str(), 1);
    const locale_t latin1 = newlocale(LC_CTYPE_MASK, testsupport::kLatin1Locale, locale_t(0));
    ::unsetenv("LOCPATH");
    ASSERT_NE(latin1, locale_t(0));
    EXPECT_EQ(fileNameFromWide(L"\u00E9"), "\xC3\xA9");
    const locale_t previous = uselocale(latin1);
    EXPECT_EQ(fileNameFromWide(L"\u00E9"), "\xE9");
    uselocale(previous);
    freelocale(latin1);
}

} // namespace
