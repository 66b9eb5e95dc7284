#include "ErrorLogger.h"

#include "locale_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

template <typename Report> std::string captured(Report report) {
    CaptureStderr();
    report();
    return GetCapturedStderr();
}

// A job ticket's start as the generator makes it.
void startTicket(ErrorLogger &log) {
    log.initEventSource(L"drv", L"1.0.0", L"", L"", 2);
}

TEST(ErrorLogger, RecordsAsTheGeneratorStartsThem) {
    ErrorLogger log;
    startTicket(log);
    EXPECT_EQ(captured([&] { log.generateSHEAFErrorLog(L"f", 1); }),
              "ERROR:  (1.0.0)[2003] SHEAF internal error occured\n");
    startTicket(log);
    EXPECT_EQ(captured([&] { log.generateValueErrorLog(L"f", 1, L"outputtray", L"Top"); }),
              "ERROR:  (1.0.0)[2002] Unexpected value: outputtray was Top\n");
}

TEST(ErrorLogger, HeaderForms) {
    ErrorLogger fresh;
    EXPECT_EQ(captured([&] { fresh.generateSHEAFErrorLog(L"f", 1); }),
              "ERROR: [2003] SHEAF internal error occured\n");

    ErrorLogger named;
    named.initEventSource(nullptr, L"1.0.0", L"drv", nullptr, 0);
    EXPECT_EQ(captured([&] { named.generateSHEAFErrorLog(L"f", 1); }),
              "ERROR: drv (1.0.0)\n[2003] SHEAF internal error occured\n");

    ErrorLogger sourceOnly;
    sourceOnly.initEventSource(nullptr, nullptr, L"drv", nullptr, 0);
    EXPECT_EQ(captured([&] { sourceOnly.generateSHEAFErrorLog(L"f", 1); }),
              "ERROR: drv[2003] SHEAF internal error occured\n");
}

TEST(ErrorLogger, EveryCodeAndMessage) {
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
        ErrorLogger log;
        EXPECT_EQ(captured([&] { c.report(log); }), c.record);
    }
}

// Every faulty item of a run has its record at level 2, only the first at
// level 1 and at any other.
TEST(ErrorLogger, RecordsByLevel) {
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
    EXPECT_EQ(captured([&] {
                  log.generateSHEAFErrorLog(L"f", 8);
                  log.generateSHEAFErrorLog(L"f", 9);
              }),
              "ERROR:  (1.0.0)[2003] SHEAF internal error occured\n");
}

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
    log.initEventSource(nullptr, L"3.0", nullptr, nullptr, 2);
    EXPECT_EQ(captured([&] { log.generateSHEAFErrorLog(L"f", 1); }),
              "ERROR: drv (3.0)\n[2003] SHEAF internal error occured\n");
}

TEST(ErrorLogger, NarrowValuesReportAsWideOnes) {
    ErrorLogger wide, narrow;
    const std::string expected =
        captured([&] { wide.generateValueErrorLog(L"f", 1, L"resolution", L"600"); });
    EXPECT_EQ(captured([&] { narrow.generateSHEAFValueErrorLog(L"f", 1, "resolution", "600"); }),
              expected);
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
    };
    for (const auto &c : cases) {
        ErrorLogger log;
        EXPECT_EQ(captured([&] { log.generateValueErrorLog(L"f", 1, L"item\n", c.value); }),
                  std::string("ERROR: [2002] Unexpected value: item\\n was ") + c.shown + "\n");
    }
    ErrorLogger load;
    EXPECT_EQ(captured([&] { load.generateLoadErrorLog(L"f", 1, L"/x\ny"); }),
              "ERROR: [1002] Installed file (/x\\ny) was not found\n");
}

TEST(ErrorLogger, LongTextsAreCut) {
    ErrorLogger log;
    const std::wstring item(800, L'i');
    const std::string record =
        captured([&] { log.generateValueErrorLog(L"f", 1, item.c_str(), L"v"); });
    // "Unexpected value: " and 681 of the item's characters make 699.
    EXPECT_EQ(record, "ERROR: [2002] Unexpected value: " + std::string(681, 'i') + "\n");

    ErrorLogger direct;
    const std::wstring message(1000, L'm');
    EXPECT_EQ(captured([&] { direct.generateErrorLog(L"f", 1, 0, 1, message.c_str()); }),
              "ERROR: [1] " + std::string(799, 'm') + "\n");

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
    EXPECT_EQ(captured([&] { log.generateErrorLog(L"f", 1, 0, 1, message.c_str()); }),
              expected + "\n");
}

TEST(ErrorLogger, ConversionStopsAtAnUnconvertibleCharacter) {
    nimbic_test::ScopedProcessLocale c("C");
    ASSERT_TRUE(c.ok());
    ErrorLogger log;
    EXPECT_EQ(captured([&] { log.generateErrorLog(L"f", 1, 0, 1, L"ab\u00e9cd"); }),
              "ERROR: [1] ab\n");
    ErrorLogger narrow;
    EXPECT_EQ(captured([&] { narrow.generateSHEAFValueErrorLog(L"f", 1, "media", "A4\xff"); }),
              "ERROR: [2002] Unexpected value: media was A4\n");
}

TEST(ErrorLogger, PrintSettingLogDoesNothing) {
    ErrorLogger log;
    std::map<std::wstring, std::wstring> settings{{L"copies", L"2"}};
    EXPECT_EQ(captured([&] { log.generatePrintSettingLog(settings); }), "");
    EXPECT_EQ(settings.size(), 1u);
    // The gate is still open.
    EXPECT_EQ(captured([&] { log.generateSHEAFErrorLog(L"f", 1); }),
              "ERROR: [2003] SHEAF internal error occured\n");
}

TEST(ErrorLogger, TheLibraryLogger) {
    startTicket(_errlogger);
    EXPECT_EQ(captured([&] {
                  _errlogger.generateSHEAFErrorLog(L"f", 1);
                  _errlogger.generateSHEAFErrorLog(L"f", 2);
              }),
              "ERROR:  (1.0.0)[2003] SHEAF internal error occured\n"
              "ERROR:  (1.0.0)[2003] SHEAF internal error occured\n");
}

} // namespace
