/*
 * Pins down the exact text that ErrorLogger writes to standard error: header, code, message,
 * escapes and cuts. Reports run inside captured(), whose result is compared with a whole record,
 * final line feed included. Much turns on the gate, a state inside the logger that at levels other
 * than 2 lets one gated record through per start, so unrelated checks use a fresh logger or call
 * initEventSource again. The text also depends on the process locale, so the tests of UTF-8 output
 * and of unwritable characters set one first. The table kEntries lets two of those tests send the
 * same text through every place where a record can quote it.
 */
#include "ErrorLogger.h"

#include "locale_fixture.h"

#include <testsupport/user_locales.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Googletest allows one stderr capture at a time, so report must not call captured() itself.
// Fetching the text also ends the capture, which leaves the next call free to begin its own.
template <typename Report> std::string captured(Report report) {
    CaptureStderr();
    report();
    return GetCapturedStderr();
}

// A job ticket's start as the generator makes it.
void startTicket(ErrorLogger &log) {
    // The first text, "drv", shows in no record. The header is made from the third (source) and
    // the second (version), and the 2 is the level at which every error gets a record.
    log.initEventSource(L"drv", L"1.0.0", L"", L"", 2);
}

TEST(ErrorLogger, RecordsAsTheGeneratorStartsThem) {
    ErrorLogger log;
    startTicket(log);
    // The two blanks after "ERROR:" are no slip: one belongs to the prefix and one precedes the
    // bracketed version, with the empty source between them.
    EXPECT_EQ(captured([&] { log.generateSHEAFErrorLog(L"f", 1); }),
              "ERROR:  (1.0.0)[2003] SHEAF internal error occured\n");
    startTicket(log);
    EXPECT_EQ(captured([&] { log.generateValueErrorLog(L"f", 1, L"outputtray", L"Top"); }),
              "ERROR:  (1.0.0)[2002] Unexpected value: outputtray was Top\n");
}

TEST(ErrorLogger, HeaderForms) {
    // A logger that was never started still reports; its record goes from the prefix straight to
    // the code.
    ErrorLogger fresh;
    EXPECT_EQ(captured([&] { fresh.generateSHEAFErrorLog(L"f", 1); }),
              "ERROR: [2003] SHEAF internal error occured\n");

    ErrorLogger named;
    // With both a source and a version the header ends in a line feed, so this record takes two
    // lines. An empty source, as in startTicket, gives no such break.
    named.initEventSource(nullptr, L"1.0.0", L"drv", nullptr, 0);
    EXPECT_EQ(captured([&] { named.generateSHEAFErrorLog(L"f", 1); }),
              "ERROR: drv (1.0.0)\n[2003] SHEAF internal error occured\n");

    ErrorLogger sourceOnly;
    // Without a version the code follows the source directly, with neither a blank nor a line feed
    // between them.
    sourceOnly.initEventSource(nullptr, nullptr, L"drv", nullptr, 0);
    EXPECT_EQ(captured([&] { sourceOnly.generateSHEAFErrorLog(L"f", 1); }),
              "ERROR: drv[2003] SHEAF internal error occured\n");
}

TEST(ErrorLogger, EveryCodeAndMessage) {
    // The lambdas capture nothing, so they convert to plain function pointers and the table needs
    // no std::function. In the generateErrorLog row the 42 becomes the bracketed code, while the 7
    // before it shows nowhere.
    struct Case {
        void (*report)(ErrorLogger &);
        const char *record;
    } const cases[] = {
        {[](ErrorLogger &l) { l.generateMemoryErrorLog(L"f", 1); },
         "ERROR: [1001] Memory allocation failed\n"},
        {[](ErrorLogger &l) { l.generateLoadErrorLog(L"f", 1, L"/x/y.plist"); },
         "ERROR: [1002] Installed file (/x/y.plist) was not found\n"},
        {[](ErrorLogger &l) { l.generateItemErrorLog(L"f", 1, L"duplex"); },
         "ERROR: [2001] Value of duplex was reset\n"},
        {[](ErrorLogger &l) { l.generateValueErrorLog(L"f", 1, L"copies", L"-1"); },
         "ERROR: [2002] Unexpected value: copies was -1\n"},
        {[](ErrorLogger &l) { l.generateSHEAFErrorLog(L"f", 1); },
         "ERROR: [2003] SHEAF internal error occured\n"},
        {[](ErrorLogger &l) { l.generateErrorLog(L"f", 1, 7, 42, L"free text"); },
         "ERROR: [42] free text\n"},
    };
    for (const Case &c : cases) {
        // A new logger for each row, so that no earlier row can have used up the one record the
        // gate may allow.
        ErrorLogger log;
        EXPECT_EQ(captured([&] { c.report(log); }), c.record);
    }
}

// Every faulty item of a run has its record at level 2, only the first at
// level 1 and at any other.
TEST(ErrorLogger, RecordsByLevel) {
    // The 0 row stands for a level that is neither of the two named ones; it must behave like
    // kFirstError and not silence the logger.
    const struct {
        unsigned level;
        const char *records;
    } cases[] = {
        {ErrorLogger::kEveryError, "ERROR:  (1.0.0)[2002] Unexpected value: outputtray was Top\n"
                                   "ERROR:  (1.0.0)[2002] Unexpected value: staple was x\n"
                                   "ERROR:  (1.0.0)[2002] Unexpected value: punch was y\n"},
        {ErrorLogger::kFirstError, "ERROR:  (1.0.0)[2002] Unexpected value: outputtray was Top\n"},
        {0, "ERROR:  (1.0.0)[2002] Unexpected value: outputtray was Top\n"},
    };
    for (const auto &c : cases) {
        ErrorLogger log;
        log.initEventSource(L"drv", L"1.0.0", L"", L"", c.level);
        // The middle report takes the narrow entry point, which shows that it obeys the level just
        // as the wide ones around it do.
        EXPECT_EQ(captured([&] {
                      log.generateValueErrorLog(L"f", 1, L"outputtray", L"Top");
                      log.generateSHEAFValueErrorLog(L"f", 2, "staple", "x");
                      log.generateValueErrorLog(L"f", 3, L"punch", L"y");
                  }),
                  c.records)
            << c.level;
    }
}

TEST(ErrorLogger, OneGatedRecordPerStartAtLevelOne) {
    ErrorLogger log;
    log.initEventSource(L"drv", L"1.0.0", L"", L"", ErrorLogger::kFirstError);
    // Seven reports by seven entry points with different codes leave one record, so the gate is a
    // single one for the whole logger and not one per code or per function.
    const std::string first = captured([&] {
        log.generateValueErrorLog(L"f", 1, L"outputtray", L"Top");
        log.generateValueErrorLog(L"f", 2, L"staple", L"x");
        log.generateSHEAFErrorLog(L"f", 3);
        log.generateMemoryErrorLog(L"f", 4);
        log.generateLoadErrorLog(L"f", 5, L"a");
        log.generateItemErrorLog(L"f", 6, L"b");
        log.generateSHEAFValueErrorLog(L"f", 7, "c", "d");
    });
    EXPECT_EQ(first, "ERROR:  (1.0.0)[2002] Unexpected value: outputtray was Top\n");

    // The next start writes its first error again.
    log.initEventSource(L"drv", L"1.0.0", L"", L"", ErrorLogger::kFirstError);
    // Starting again with the same arguments is enough to open the gate: report 8 is written and
    // report 9 is held back.
    EXPECT_EQ(captured([&] {
                  log.generateSHEAFErrorLog(L"f", 8);
                  log.generateSHEAFErrorLog(L"f", 9);
              }),
              "ERROR:  (1.0.0)[2003] SHEAF internal error occured\n");
}

// generateErrorLog passes by the gate in both directions. "one" does not close it, or the 2003
// record would be missing; "two" is written although that 2003 record has closed it.
TEST(ErrorLogger, UngatedRecordsNeitherWaitForNorArmTheGate) {
    ErrorLogger log;
    log.initEventSource(L"drv", L"1.0.0", L"", L"", ErrorLogger::kFirstError);
    const std::string out = captured([&] {
        log.generateErrorLog(L"f", 1, 0, 2002, L"one");
        log.generateSHEAFErrorLog(L"f", 2);
        log.generateErrorLog(L"f", 3, 0, 2002, L"two");
    });
    EXPECT_EQ(out, "ERROR:  (1.0.0)[2002] one\n"
                   "ERROR:  (1.0.0)[2003] SHEAF internal error occured\n"
                   "ERROR:  (1.0.0)[2002] two\n");
}

TEST(ErrorLogger, NullTextsKeepTheEarlierSource) {
    ErrorLogger log;
    log.initEventSource(L"n", L"2.0", L"drv", L"x", 1);
    // A null text leaves the stored one alone and any other replaces it, so the source "drv" stays
    // while the version goes from 2.0 to 3.0.
    log.initEventSource(nullptr, L"3.0", nullptr, nullptr, 2);
    EXPECT_EQ(captured([&] { log.generateSHEAFErrorLog(L"f", 1); }),
              "ERROR: drv (3.0)\n[2003] SHEAF internal error occured\n");
}

TEST(ErrorLogger, NarrowValuesReportAsWideOnes) {
    // Two loggers, because on a shared one the first report could close the gate and leave the
    // second with nothing to compare.
    ErrorLogger wide, narrow;
    const std::string expected =
        captured([&] { wide.generateValueErrorLog(L"f", 1, L"resolution", L"600"); });
    EXPECT_EQ(captured([&] { narrow.generateSHEAFValueErrorLog(L"f", 1, "resolution", "600"); }),
              expected);
    // The literal guards the comparison above, which would also hold if both entry points wrote
    // the same wrong text or none.
    EXPECT_EQ(expected, "ERROR: [2002] Unexpected value: resolution was 600\n");
}

// A quoted text from outside stays within its record's line.
TEST(ErrorLogger, QuotedControlCharactersAreEscaped) {
    const struct {
        const wchar_t *value;
        const char *shown;
    } cases[] = {
        {L"Millimeters\nERROR:  (1.0.0)\n[1001] Memory allocation failed",
         "Millimeters\\nERROR:  (1.0.0)\\n[1001] Memory allocation failed"},
        {L"a\r\tb", "a\\r\\tb"},
        {L"\x1b[5mblink\x07", "\\x1B[5mblink\\x07"},
        {L"del\x7f c1\x9b", "del\\x7F c1\\x9B"},
        {L"C:\\plain \"text\"", "C:\\plain \"text\""},
        {L"Top\u2028ERROR:  (1.0.0)[2003] SHEAF internal error occured",
         "Top\\u2028ERROR:  (1.0.0)[2003] SHEAF internal error occured"},
        {L"a\u2029b\u2028", "a\\u2029b\\u2028"},
    };
    for (const auto &c : cases) {
        ErrorLogger log;
        // The item name carries a line feed as well, so each row checks that both quoted texts are
        // escaped, not just the value.
        EXPECT_EQ(captured([&] { log.generateValueErrorLog(L"f", 1, L"item\n", c.value); }),
                  std::string("ERROR: [2002] Unexpected value: item\\n was ") + c.shown + "\n");
    }
    ErrorLogger load;
    EXPECT_EQ(captured([&] { load.generateLoadErrorLog(L"f", 1, L"/x\ny"); }),
              "ERROR: [1002] Installed file (/x\\ny) was not found\n");
}

// Whether a record is one line of well-formed UTF-8: no line feed but the
// last, and every character a Unicode scalar value in its shortest form.
testing::AssertionResult oneLineOfUtf8(const std::string &record) {
    // The empty test must come first: size() - 1 would wrap round to npos, which equals find's
    // result for an empty record, and it would pass. For other records the comparison rejects both
    // a missing line feed and an early one.
    if (record.empty() || record.find('\n') != record.size() - 1)
        return testing::AssertionFailure() << "not one line: " << record;
    for (std::size_t at = 0; at < record.size();) {
        const unsigned char lead = static_cast<unsigned char>(record[at]);
        const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // 0x80 to 0xBF can only continue a character, and nothing above 0xF4 starts one. The last
        // condition keeps record[at + k] below within the string.
        if ((lead >= 0x80 && lead < 0xC0) || lead > 0xF4 || at + extra >= record.size())
            return testing::AssertionFailure() << "no UTF-8 at byte " << at << ": " << record;
        // The shifted mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
        // further bytes. E2 80 A8 gives 2, then 0x80, then 0x2028.
        std::uint32_t code = extra == 0 ? lead : lead & (0x3Fu >> extra);
        for (std::size_t k = 1; k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(record[at + k]);
            if ((next & 0xC0) != 0x80)
                return testing::AssertionFailure() << "no UTF-8 at byte " << at << ": " << record;
            code = (code << 6) | (next & 0x3Fu);
        }
        // Indexed by the number of further bytes, this is the smallest code that needs that
        // length. C0 80 decodes to 0, below 0x80, and is rejected as overlong; ED A0 80 has a
        // proper length but gives the surrogate 0xD800.
        const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (code < least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return testing::AssertionFailure()
                   << "no scalar value at byte " << at << ": " << record;
        at += extra + 1;
    }
    return testing::AssertionSuccess();
}

// Every entry point, a text quoted where it shows: before and after it.
const struct {
    // before and after hold the record around the quoted text without its final line feed, which
    // the tests add. Each report needs a fresh logger, since most of these entry points are gated
    // and the last two rows also change the header.
    void (*report)(ErrorLogger &, const wchar_t *);
    const char *before;
    const char *after;
} kEntries[] = {
    {[](ErrorLogger &l, const wchar_t *t) { l.generateValueErrorLog(L"f", 1, L"item", t); },
     "ERROR: [2002] Unexpected value: item was ", ""},
    {[](ErrorLogger &l, const wchar_t *t) { l.generateValueErrorLog(L"f", 1, t, L"v"); },
     "ERROR: [2002] Unexpected value: ", " was v"},
    {[](ErrorLogger &l, const wchar_t *t) { l.generateItemErrorLog(L"f", 1, t); },
     "ERROR: [2001] Value of ", " was reset"},
    {[](ErrorLogger &l, const wchar_t *t) { l.generateLoadErrorLog(L"f", 1, t); },
     "ERROR: [1002] Installed file (", ") was not found"},
    {[](ErrorLogger &l, const wchar_t *t) { l.generateErrorLog(L"f", 1, 0, 2002, t); },
     "ERROR: [2002] ", ""},
    {[](ErrorLogger &l, const wchar_t *t) { l.generateErrorLog_m(L"f", 1, 0, 2002, t); },
     "ERROR: [2002] ", ""},
    // The source texts: the header keeps to its own line.
    {[](ErrorLogger &l, const wchar_t *t) {
         // The version stays null on purpose: with both texts set, the header would end in a line
         // feed and the record could not be one line.
         l.initEventSource(nullptr, nullptr, t, nullptr, 0);
         l.generateSHEAFErrorLog(L"f", 1);
     },
     "ERROR: ", "[2003] SHEAF internal error occured"},
    {[](ErrorLogger &l, const wchar_t *t) {
         l.initEventSource(nullptr, t, nullptr, nullptr, 0);
         l.generateSHEAFErrorLog(L"f", 1);
     },
     "ERROR:  (", ")[2003] SHEAF internal error occured"},
};

// Under a UTF-8 locale, as the dialog runs: whatever a record quotes and
// whichever entry point writes it, it is one line of UTF-8 that keeps every
// character after a bad one.
TEST(ErrorLogger, EveryRecordIsOneWholeLineOfUtf8) {
    nimbic_test::ScopedProcessLocale utf8("C.UTF-8");
    // The expected bytes hold only under a UTF-8 locale; under "C" the same characters come out as
    // escapes.
    ASSERT_TRUE(utf8.ok());
    const std::string replacement = "\xEF\xBF\xBD";
    const struct {
        std::wstring text;
        std::string shown;
    } texts[] = {
        {L"Top\u2028ERROR:  (1.0.0)[2003] SHEAF internal error occured",
         "Top\\u2028ERROR:  (1.0.0)[2003] SHEAF internal error occured"},
        {L"Top\u2029x", "Top\\u2029x"},
        {L"x\nERROR:  (1.0.0)[2003] SHEAF internal error occured",
         "x\\nERROR:  (1.0.0)[2003] SHEAF internal error occured"},
        {std::wstring(L"a") + wchar_t(0xD800) + L"bc", "a" + replacement + "bc"},
        {std::wstring(L"a") + wchar_t(0xDFFF) + wchar_t(0xD800) + L"\u00e9",
         "a" + replacement + replacement + "\xC3\xA9"},
        {std::wstring(L"a") + wchar_t(0x110000) + L"bc", "a" + replacement + "bc"},
        {std::wstring(L"a") + wchar_t(-1) + L"bc", "a" + replacement + "bc"},
        {L"\U0010FFFF\uFFFD ok", "\xF4\x8F\xBF\xBF" + replacement + " ok"},
    };
    for (const auto &t : texts) {
        for (const auto &e : kEntries) {
            ErrorLogger log;
            const std::string record = captured([&] { e.report(log, t.text.c_str()); });
            EXPECT_EQ(record, e.before + t.shown + e.after + "\n");
            // Independent of the table: it would also catch an expected string that is itself not
            // well-formed.
            EXPECT_TRUE(oneLineOfUtf8(record));
        }
    }

    // The narrow road: a byte that starts no character reads as U+FFFD, one
    // for each such byte, and the text after it is kept.
    const struct {
        // ED A0 80 spells a surrogate and each of its three bytes is replaced separately. F4 90 80
        // 80 would be 0x110000 and is read as one character, so a single mark stands for four
        // bytes. A character cut off by the end of the text, as in E2 80, also gives one.
        const char *text;
        std::string shown;
    } narrowTexts[] = {
        {"Top\xE2\x80\xA8 ERROR: x", "Top\\u2028 ERROR: x"},
        {"x\nERROR: y", "x\\nERROR: y"},
        {"a\xED\xA0\x80xyz", "a" + replacement + replacement + replacement + "xyz"},
        {"a\xF4\x90\x80\x80xyz", "a" + replacement + "xyz"},
        {"a\xFFxyz\xC3\xA9", "a" + replacement + "xyz\xC3\xA9"},
        {"ab\xE2\x80", "ab" + replacement},
        // As the C library reads UTF-8: a five-byte form is one character
        // (no scalar value), an overlong start cut short one U+FFFD.
        {"a\xF8\x88\x80\x80\x80z", "a" + replacement + "z"},
        {"ab\xE0\x80", "ab" + replacement},
    };
    for (const auto &t : narrowTexts) {
        // Each text is tried as value and as item name, with a logger for each so that the first
        // record cannot hold back the second.
        ErrorLogger value, item;
        const std::string asValue =
            captured([&] { value.generateSHEAFValueErrorLog(L"f", 1, "media", t.text); });
        EXPECT_EQ(asValue, "ERROR: [2002] Unexpected value: media was " + t.shown + "\n");
        EXPECT_TRUE(oneLineOfUtf8(asValue));
        const std::string asItem =
            captured([&] { item.generateSHEAFValueErrorLog(L"f", 1, t.text, "v"); });
        EXPECT_EQ(asItem, "ERROR: [2002] Unexpected value: " + t.shown + " was v\n");
        EXPECT_TRUE(oneLineOfUtf8(asItem));
    }
}

TEST(ErrorLogger, LongTextsAreCut) {
    ErrorLogger log;
    const std::wstring item(800, L'i');
    const std::string record =
        captured([&] { log.generateValueErrorLog(L"f", 1, item.c_str(), L"v"); });
    // "Unexpected value: " and 681 of the item's characters make 699.
    EXPECT_EQ(record, "ERROR: [2002] Unexpected value: " + std::string(681, 'i') + "\n");

    // A message given directly may be longer than one built from item and value: 799 characters
    // remain of 1000, against 699 above.
    ErrorLogger direct;
    const std::wstring message(1000, L'm');
    EXPECT_EQ(captured([&] { direct.generateErrorLog(L"f", 1, 0, 1, message.c_str()); }),
              "ERROR: [1] " + std::string(799, 'm') + "\n");

    // The header has a limit of its own: the 7 characters of "ERROR: " and 792 of the source make
    // 799. The code and message still follow in full, so a long source cannot push them out.
    ErrorLogger header;
    const std::wstring source(900, L's');
    header.initEventSource(nullptr, nullptr, source.c_str(), nullptr, 0);
    EXPECT_EQ(captured([&] { header.generateErrorLog(L"f", 1, 0, 1, L"m"); }),
              "ERROR: " + std::string(792, 's') + "[1] m\n");
}

TEST(ErrorLogger, MultibytePiecesAreCutAtWholeCharacters) {
    nimbic_test::ScopedProcessLocale utf8("C.UTF-8");
    ASSERT_TRUE(utf8.ok());
    ErrorLogger log;
    // 500 two-byte characters: 399 of them fill 798 of the 799 bytes.
    const std::wstring message(500, L'\u00e9');
    std::string expected = "ERROR: [1] ";
    for (int i = 0; i < 399; ++i)
        expected += "\xc3\xa9";
    // A 400th character would need 800 bytes. It is dropped whole and the last byte stays unused,
    // because half a character would break the UTF-8.
    EXPECT_EQ(captured([&] { log.generateErrorLog(L"f", 1, 0, 1, message.c_str()); }),
              expected + "\n");
}

// Under the locales a host runs in: a character the locale's character set
// cannot write shows as an escape and the rest of the record is kept;
// libsheaf's narrow texts read as UTF-8 in every one.
TEST(ErrorLogger, UnwritableCharactersShowAsEscapesUnderEveryLocale) {
    const std::wstring text = L"\u7D19\u30C8\u30EC\u30A4 \u00E9 \U0001F600";
    const char *const sheafValue = "Bac sup\xC3\xA9rieur (gauche)\xFF";
    const struct {
        std::string locale, shown, sheafShown;
    } cases[] = {
        {"C", "\\u7D19\\u30C8\\u30EC\\u30A4 \\u00E9 \\U0001F600",
         "Bac sup\\u00E9rieur (gauche)\\uFFFD"},
        {testsupport::kLatin1Locale, "\\u7D19\\u30C8\\u30EC\\u30A4 \xE9 \\U0001F600",
         "Bac sup\xE9rieur (gauche)\\uFFFD"},
        {"en_US.UTF-8",
         "\xE7\xB4\x99\xE3\x83\x88\xE3\x83\xAC\xE3\x82\xA4 \xC3\xA9 \xF0\x9F\x98\x80",
         "Bac sup\xC3\xA9rieur (gauche)\xEF\xBF\xBD"},
    };
    std::string why;
    for (const auto &c : cases)
        testsupport::underLocale(c.locale, &why, [&] {
            for (const auto &e : kEntries) {
                ErrorLogger log;
                EXPECT_EQ(captured([&] { e.report(log, text.c_str()); }),
                          e.before + c.shown + e.after + "\n")
                    << c.locale << ": " << e.before;
            }
            ErrorLogger value, item;
            EXPECT_EQ(captured([&] {
                          value.generateSHEAFValueErrorLog(L"f", 1, "outputtray", sheafValue);
                      }),
                      "ERROR: [2002] Unexpected value: outputtray was " + c.sheafShown + "\n")
                << c.locale;
            EXPECT_EQ(captured([&] { item.generateSHEAFValueErrorLog(L"f", 1, sheafValue, "v"); }),
                      "ERROR: [2002] Unexpected value: " + c.sheafShown + " was v\n")
                << c.locale;
        });
    // Decided after the loop, so that a reason left by one locale does not keep the remaining ones
    // from being checked.
    if (!why.empty()) GTEST_SKIP() << why;
}

// An escape that does not fit the 799 bytes is left out whole.
TEST(ErrorLogger, EscapesAreNotCut) {
    testsupport::ScopedUserLocale c("C");
    ASSERT_TRUE(c.ok());
    const struct {
        std::wstring message;
        std::string record;
    } cases[] = {
        {std::wstring(793, L'm') + L"\u00E9x", std::string(793, 'm') + "\\u00E9"},
        {std::wstring(794, L'm') + L"\u00E9x", std::string(794, 'm')},
        {std::wstring(789, L'm') + L"\U0001F600x", std::string(789, 'm') + "\\U0001F600"},
        {std::wstring(790, L'm') + L"\U0001F600x", std::string(790, 'm')},
    };
    for (const auto &t : cases) {
        ErrorLogger log;
        EXPECT_EQ(captured([&] { log.generateErrorLog(L"f", 1, 0, 1, t.message.c_str()); }),
                  "ERROR: [1] " + t.record + "\n")
            << t.record.size();
    }
}

TEST(ErrorLogger, PrintSettingLogDoesNothing) {
    ErrorLogger log;
    std::map<std::wstring, std::wstring> settings{{L"copies", L"2"}};
    // The call must leave three things as they were: the stream stays empty, the map keeps its
    // entry, and the gate stays open for the next error.
    EXPECT_EQ(captured([&] { log.generatePrintSettingLog(settings); }), "");
    EXPECT_EQ(settings.size(), 1u);
    // The gate is still open.
    EXPECT_EQ(captured([&] { log.generateSHEAFErrorLog(L"f", 1); }),
              "ERROR: [2003] SHEAF internal error occured\n");
}

TEST(ErrorLogger, TheLibraryLogger) {
    // _errlogger is shared by the whole process, so it is started here rather than relied on to be
    // fresh, and what this start sets outlasts the test. Level 2 is why both reports below are
    // written.
    startTicket(_errlogger);
    EXPECT_EQ(captured([&] {
                  _errlogger.generateSHEAFErrorLog(L"f", 1);
                  _errlogger.generateSHEAFErrorLog(L"f", 2);
              }),
              "ERROR:  (1.0.0)[2003] SHEAF internal error occured\n"
              "ERROR:  (1.0.0)[2003] SHEAF internal error occured\n");
}

} // namespace
