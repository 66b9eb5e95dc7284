/*
 * Checks the bounded string functions, the number readers and the wide file opening declared in
 * ConvertToMac.h. The bounded functions run from one table, whose rows give the destination, the
 * size, the source and the expected code and text. The number readers share checkReadings, which
 * compares both the value and what happened to errno. Further tests repeat the readings under the
 * users' locales and open files under two process locales.
 */
#include "ConvertToMac.h"

#include "desktop_locales.h"
#include "locale_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// A new enumerator needs a case in name() and one in the Table test, where a missing call leaves
// the code at -1 and fails the row.
enum class Fn { wcscpy_s, wcscat_s, strcpy_s, strcat_s, itow_s };

const char *name(Fn fn) {
    switch (fn) {
    case Fn::wcscpy_s:
        return "wcscpy_s";
    case Fn::wcscat_s:
        return "wcscat_s";
    case Fn::strcpy_s:
        return "strcpy_s";
    case Fn::strcat_s:
        return "strcat_s";
    case Fn::itow_s:
        return "_itow_s";
    }
    return "?";
}

// This and kUnterminated are recognised by address, not by content, so a row must use the
// constants themselves and not an equal literal.
const char *const kNull = nullptr;
const char kUnterminated[] = "\x01"; // destination filled to its size, no terminator

// One call and its expected outcome. The result is compared only where code is 0, so the empty
// result in a failure row says nothing about the destination.
struct Case {
    Fn fn;
    const char *dest; // initial text; kNull for a null destination
    // The capacity told to the function, counted in characters and not bytes. It must not exceed
    // kBuffer.
    std::size_t size;
    std::string src;  // "\x01" for a null source
    int value, radix; // _itow_s only
    int code;         // returned, and errno's value on failure
    std::string result;
};

// Compared by content, unlike the destination markers, so no row can pass a real source made of
// this one character.
const std::string kNullSrc = "\x01";

std::string repeat(char c, std::size_t n) {
    return std::string(n, c);
}

// With its terminator the first exactly fills a size of 260, and the second is one character too
// long. Both must stay above kCases, which copies them during the same unit's initialisation in
// order of definition.
const std::string s259 = repeat('s', 259), s260 = repeat('s', 260);

// Many rows stand in pairs on either side of a limit. "abcd" and "efghi" need 9 characters and a
// terminator, which fits 10, while "efghij" needs 11 in all. INT_MIN in decimal takes 11
// characters, so size 12 works and 11 fails. Lack of room is ERANGE for the copying and appending
// functions but EINVAL for _itow_s. A negative value gets a minus sign in radix 10 only; radix 16
// and 8 show its bits, so -1 gives "ffffffff".
const Case kCases[] = {
    // function, destination, size, source, value, radix -> code, result
    {Fn::wcscpy_s, "old", 260, s259, 0, 0, 0, s259},
    {Fn::wcscpy_s, "old", 260, s260, 0, 0, ERANGE, ""},
    {Fn::wcscpy_s, "old", 4, "abc", 0, 0, 0, "abc"},
    {Fn::wcscpy_s, "old", 3, "abc", 0, 0, ERANGE, ""},
    {Fn::wcscpy_s, "old", 0, "", 0, 0, ERANGE, ""},
    {Fn::wcscpy_s, "old", 10, kNullSrc, 0, 0, EINVAL, ""},
    {Fn::wcscpy_s, kNull, 10, "abc", 0, 0, EINVAL, ""},
    {Fn::wcscpy_s, "old", 10, "", 0, 0, 0, ""},
    {Fn::wcscat_s, "abcd", 10, "efghi", 0, 0, 0, "abcdefghi"},
    {Fn::wcscat_s, "abcd", 10, "efghij", 0, 0, ERANGE, ""},
    {Fn::wcscat_s, "", 1, "", 0, 0, 0, ""},
    {Fn::wcscat_s, "abcd", 0, "e", 0, 0, ERANGE, ""},
    {Fn::wcscat_s, "abcd", 10, kNullSrc, 0, 0, EINVAL, ""},
    {Fn::wcscat_s, kNull, 10, "e", 0, 0, EINVAL, ""},
    {Fn::wcscat_s, kUnterminated, 8, "e", 0, 0, EINVAL, ""},
    {Fn::strcpy_s, "old", 260, s259, 0, 0, 0, s259},
    {Fn::strcpy_s, "old", 260, s260, 0, 0, ERANGE, ""},
    {Fn::strcpy_s, "old", 0, "", 0, 0, ERANGE, ""},
    {Fn::strcpy_s, "old", 10, kNullSrc, 0, 0, EINVAL, ""},
    {Fn::strcpy_s, kNull, 10, "abc", 0, 0, EINVAL, ""},
    {Fn::strcat_s, "abcd", 10, "efghi", 0, 0, 0, "abcdefghi"},
    {Fn::strcat_s, "abcd", 10, "efghij", 0, 0, ERANGE, ""},
    {Fn::strcat_s, "abcd", 0, "e", 0, 0, ERANGE, ""},
    {Fn::strcat_s, "abcd", 10, kNullSrc, 0, 0, EINVAL, ""},
    {Fn::strcat_s, kNull, 10, "e", 0, 0, EINVAL, ""},
    {Fn::strcat_s, kUnterminated, 8, "e", 0, 0, EINVAL, ""},
    {Fn::itow_s, "old", 2, "", 5, 10, 0, "5"},
    {Fn::itow_s, "old", 2, "", 10, 10, EINVAL, ""},
    {Fn::itow_s, "old", 10, "", 255, 16, 0, "ff"},
    {Fn::itow_s, "old", 10, "", 8, 8, 0, "10"},
    {Fn::itow_s, "old", 10, "", -12, 10, 0, "-12"},
    {Fn::itow_s, "old", 10, "", 5, 2, EINVAL, ""},
    {Fn::itow_s, "old", 10, "", -1, 16, 0, "ffffffff"},
    {Fn::itow_s, "old", 12, "", -1, 8, 0, "37777777777"},
    {Fn::itow_s, "old", 12, "", INT_MIN, 10, 0, "-2147483648"},
    {Fn::itow_s, "old", 11, "", INT_MIN, 10, EINVAL, ""},
    {Fn::itow_s, "old", 10, "", 0, 10, 0, "0"},
    {Fn::itow_s, "old", 0, "", 1, 10, EINVAL, ""},
    {Fn::itow_s, kNull, 10, "", 1, 10, EINVAL, ""},
};

// Larger than the largest size in the table, 260, so a write somewhat past the told size still
// lands in the array, where the comparison after a failure sees it.
const std::size_t kBuffer = 300;

// A destination prepared from a row, in either character type. The array exists even when the row
// passes a null pointer, so it can still be compared afterwards.
template <typename Ch> struct Buffer {
    Ch data[kBuffer];

    explicit Buffer(const Case &c) {
        // The filler leaves no terminator anywhere, so characters a function writes stand out. For
        // a null destination the array stays like this, and text() must not be called on it.
        std::fill(data, data + kBuffer, Ch('#'));
        if (c.dest == kNull) return;
        if (c.dest == kUnterminated) {
            // No terminator within the told size means an append cannot find the end of the
            // existing text, which the table expects to give EINVAL.
            std::fill(data, data + c.size, Ch('x'));
            return;
        }
        const std::string text = c.dest;
        std::copy(text.begin(), text.end(), data);
        data[text.size()] = Ch(0);
    }
    Ch *target(const Case &c) { return c.dest == kNull ? nullptr : data; }
    std::basic_string<Ch> text() const { return std::basic_string<Ch>(data); }
};

// Widens character by character, which is right only for ASCII text such as the table's.
template <typename Ch> std::basic_string<Ch> as(const std::string &text) {
    return std::basic_string<Ch>(text.begin(), text.end());
}

// Each row prepares both a wide and a narrow buffer although its function uses just one; after an
// expected failure both must be unchanged.
TEST(BoundedFunctions, Table) {
    for (const Case &c : kCases) {
        // The source is cut to 12 characters so that the long rows keep the trace readable.
        SCOPED_TRACE(std::string(name(c.fn)) + " size " + std::to_string(c.size) + " src " +
                     c.src.substr(0, 12) + " value " + std::to_string(c.value));
        Buffer<wchar_t> wide(c);
        Buffer<char> narrow(c);
        // Copies taken before the call. A failing function has to leave its destination exactly as
        // it was, not even emptied.
        const Buffer<wchar_t> wideBefore = wide;
        const Buffer<char> narrowBefore = narrow;
        const std::wstring wsrc = as<wchar_t>(c.src);
        const wchar_t *ws = c.src == kNullSrc ? nullptr : wsrc.c_str();
        const char *ns = c.src == kNullSrc ? nullptr : c.src.c_str();

        // Cleared so that one comparison below serves both outcomes: errno stays 0 on success and
        // equals the returned code on failure.
        errno = 0;
        int code = -1;
        switch (c.fn) {
        case Fn::wcscpy_s:
            code = wcscpy_s(wide.target(c), c.size, ws);
            break;
        case Fn::wcscat_s:
            code = wcscat_s(wide.target(c), c.size, ws);
            break;
        case Fn::strcpy_s:
            code = strcpy_s(narrow.target(c), c.size, ns);
            break;
        case Fn::strcat_s:
            code = strcat_s(narrow.target(c), c.size, ns);
            break;
        case Fn::itow_s:
            code = _itow_s(c.value, wide.target(c), c.size, c.radix);
            break;
        }
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(errno, c.code);
        // _itow_s writes wide text, so only the two str functions are read back from the narrow
        // buffer.
        const bool isWide = c.fn != Fn::strcpy_s && c.fn != Fn::strcat_s;
        // Branches on the expected code, not the returned one, so text() is read only for rows
        // whose destination holds a terminator.
        if (c.code != 0) {
            EXPECT_TRUE(std::equal(wide.data, wide.data + kBuffer, wideBefore.data));
            EXPECT_TRUE(std::equal(narrow.data, narrow.data + kBuffer, narrowBefore.data));
        } else if (isWide) {
            EXPECT_EQ(wide.text(), as<wchar_t>(c.result));
        } else {
            EXPECT_EQ(narrow.text(), c.result);
        }
    }
}

template <typename T> struct Reading {
    const wchar_t *text;
    T value;
    int error; // errno after the call; 0 for unchanged
};

// The readers never clear errno, so a marker set before the call survives a
// clean reading.
const int kMarker = 12345;

// T cannot be deduced from nested braces, so each caller names it, as in checkReadings<int>.
template <typename T, typename Reader>
void checkReadings(Reader read, std::initializer_list<Reading<T>> cases) {
    for (const Reading<T> &c : cases) {
        // Shows the length because the text is wide, and guards against null, which wcslen does
        // not accept.
        SCOPED_TRACE(testing::Message() << "text length " << (c.text ? std::wcslen(c.text) : 0));
        errno = kMarker;
        // Doubles are compared exactly, so the finite expected values are ones binary floating
        // point holds without rounding, such as 0.5 and 11.25.
        EXPECT_EQ(read(c.text), c.value);
        EXPECT_EQ(errno, c.error == 0 ? kMarker : c.error);
    }
}

// Reading stops at the first character that does not fit, so "1.9" gives 1. Values beyond int are
// clamped to the nearer limit with ERANGE, and a text without a number gives 0 with EINVAL.
TEST(NumberReaders, Int) {
    checkReadings<int>(_wtoi, {
                                  {L"25", 25, 0},
                                  {L"12abc", 12, 0},
                                  {L" 7", 7, 0},
                                  {L"1.9", 1, 0},
                                  {L"-5", -5, 0},
                                  {L"+3", 3, 0},
                                  {L"2147483647", INT_MAX, 0},
                                  {L"-2147483648", INT_MIN, 0},
                                  {L"2147483648", INT_MAX, ERANGE},
                                  {L"-2147483649", INT_MIN, ERANGE},
                                  {L"99999999999999999999", INT_MAX, ERANGE},
                                  {L"", 0, EINVAL},
                                  {L"x", 0, EINVAL},
                                  {L" ", 0, EINVAL},
                                  {nullptr, 0, EINVAL},
                              });
}

TEST(NumberReaders, Long) {
    // The first row and the two clamped ones assume a 64-bit long: 3000000000 does not fit 32
    // bits, and 9223372036854775808 is one above the 64-bit maximum.
    checkReadings<long>(_wtol, {
                                   {L"3000000000", 3000000000L, 0},
                                   {L"-42x", -42L, 0},
                                   {L"9223372036854775808", LONG_MAX, ERANGE},
                                   {L"-9223372036854775809", LONG_MIN, ERANGE},
                                   {L"", 0L, EINVAL},
                               });
}

TEST(NumberReaders, Double) {
    // Hexadecimal floating form is read too: "0x1p4" is 1 times 2 to the 4th, or 16.
    checkReadings<double>(_wtof, {
                                     {L"0.5", 0.5, 0},
                                     {L"25", 25.0, 0},
                                     {L"1e3", 1000.0, 0},
                                     {L"  -2.5kg", -2.5, 0},
                                     {L"0x1p4", 16.0, 0},
                                     {L"x", 0.0, EINVAL},
                                     {L"", 0.0, EINVAL},
                                 });
    // The marker is set again because the last row above leaves EINVAL. These two stand outside
    // the table since NaN equals nothing, itself included.
    errno = kMarker;
    EXPECT_TRUE(std::isinf(_wtof(L"inf")));
    EXPECT_TRUE(std::isnan(_wtof(L"nan")));
    EXPECT_EQ(errno, kMarker);
}

// Item values are machine text: every desktop locale reads them as "C" does.
TEST(NumberReaders, CFormUnderEveryUserLocale) {
    // A 7 behind an em space, a blank only the desktop locales know.
    const wchar_t *const emSpaced = L"\u2003"
                                    L"7";
    nimbic_test::underEveryUserLocale(nimbic_test::CxxLocale::kClassic, [emSpaced] {
        // With "0,5" the reader has a valid 0 before the comma, so errno keeps the marker; a
        // reading by a comma locale would give 0.5. The em space is no blank in the "C" form, so
        // nothing is read and the 7 behind it is not reached.
        checkReadings<double>(_wtof, {
                                         {L"0.5", 0.5, 0},
                                         {L"8.5", 8.5, 0},
                                         {L"11.25", 11.25, 0},
                                         {L"80.5", 80.5, 0},
                                         {L"0,5", 0.0, 0}, // stops at the comma
                                         {L"  -2.5kg", -2.5, 0},
                                         {L"1.5e2", 150.0, 0},
                                         {L"0x1.8p1", 3.0, 0},
                                         {emSpaced, 0.0, EINVAL},
                                         {L"x", 0.0, EINVAL},
                                     });
        checkReadings<int>(_wtoi, {
                                      {L"105", 105, 0},
                                      {L"12,5", 12, 0},
                                      {emSpaced, 0, EINVAL},
                                  });
        checkReadings<long>(_wtol, {
                                       {L"-42x", -42L, 0},
                                       {emSpaced, 0L, EINVAL},
                                   });
    });
}

// Under a UTF-8 locale and under "C", where names are taken as UTF-8.
TEST(WideFileOpen, OpensAUtf8PathForWritingAndReading) {
    for (const char *locale : {"C.UTF-8", "C"}) {
        nimbic_test::ScopedProcessLocale set(locale);
        ASSERT_TRUE(set.ok()) << locale;
        // The temporary directory's name is ASCII; the file's is not.
        const std::string dir = std::filesystem::temp_directory_path().string();
        // The process id keeps test runs at the same time from sharing a file.
        const std::string pid = std::to_string(::getpid());
        // The accented letter is spelled here as its UTF-8 bytes and in the wide path as U+00E9,
        // so the expected name does not depend on the conversion being tested.
        const std::string narrowPath = dir + "/nimbic-\xc3\xa9t\xc3\xa9-" + pid + ".jdf";
        const std::wstring path = std::wstring(dir.begin(), dir.end()) + L"/nimbic-\u00e9t\u00e9-" +
                                  std::wstring(pid.begin(), pid.end()) + L".jdf";

        FILE *out = _wfopen(path.c_str(), L"w");
        ASSERT_NE(out, nullptr) << locale;
        std::fputs("<JDF/>", out);
        std::fclose(out);
        // The name reached the file system as UTF-8.
        EXPECT_TRUE(std::filesystem::exists(narrowPath)) << locale;

        FILE *in = _wfopen(path.c_str(), L"r");
        ASSERT_NE(in, nullptr) << locale;
        char text[16] = {};
        ASSERT_NE(std::fgets(text, sizeof text, in), nullptr);
        std::fclose(in);
        EXPECT_STREQ(text, "<JDF/>");
        // Without this the second locale's existence check could be met by the file the first one
        // left behind.
        std::filesystem::remove(narrowPath);
    }
}

TEST(WideFileOpen, FailuresGiveNull) {
    errno = 0;
    EXPECT_EQ(_wfopen(L"/nonexistent-dir/x.jdf", L"r"), nullptr);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(_wfopen(nullptr, L"r"), nullptr);
    EXPECT_EQ(_wfopen(L"/tmp/x", nullptr), nullptr);
    // errno was last seen as ENOENT and is not cleared in between, so EINVAL has to come from the
    // calls with a null argument.
    EXPECT_EQ(errno, EINVAL);
    // A name the locale's character set cannot carry names no file.
    nimbic_test::ScopedProcessLocale c("C");
    ASSERT_TRUE(c.ok());
    errno = 0;
    // 0xD800 is a surrogate, which has no valid UTF-8 form. It is built by a cast because C++ does
    // not allow a surrogate as a universal character name in a literal.
    EXPECT_EQ(_wfopen((std::wstring(L"/tmp/x") + wchar_t(0xD800)).c_str(), L"w"), nullptr);
    EXPECT_EQ(errno, EILSEQ);
}

} // namespace
