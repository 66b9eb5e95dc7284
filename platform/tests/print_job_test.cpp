#include "platform/ppd.h"
#include "platform/print_job.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

using namespace platform;

namespace {

const char kPpd[] = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TEST.PPD"
*Manufacturer: "Test"
*Product: "(Test)"
*ModelName: "Test Printer"
*ShortNickName: "Test Printer"
*NickName: "Test Printer"
*PSVersion: "(3010.000) 0"
*QXPsdModelName: "first"
*qxpsdmodelname: "other case"
*QXPsdModelName second: "second"
*OpenGroup: InstallableOptions/Installed Options
*OpenUI *Finisher/Finisher: PickOne
*DefaultFinisher: None
*Finisher None/None: ""
*Finisher Stapler/Stapler: ""
*CloseUI: *Finisher
*CloseGroup: InstallableOptions
*OpenUI *PageSize/Page Size: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize Odd/Odd: "<</PageSize[1 1]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *Staple/Staple: PickOne
*DefaultStaple: Off
*Staple Off/Off: ""
*Staple On/On: ""
*CloseUI: *Staple
*OpenUI *MediaType/Media: PickOne
*DefaultMediaType: Plain
*MediaType Plain/Plain: ""
*MediaType Transparency/Transparency: ""
*CloseUI: *MediaType
*UIConstraints: *Staple On *MediaType Transparency
*UIConstraints: *MediaType Transparency *Staple On
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/US Letter: "612 792"
*ImageableArea A4/A4: "0 0 595 842"
*ImageableArea Letter/US Letter: "0 0 612 792"
)PPD";

class PpdTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/ppd_testXXXXXX";
        int fd = mkstemp(pattern);
        ASSERT_GE(fd, 0);
        close(fd);
        path_ = pattern;
        std::ofstream(path_) << kPpd;
        std::string error;
        doc_ = PpdDocument::open(path_, &error);
        ASSERT_TRUE(doc_) << error;
    }
    void TearDown() override { unlink(path_.c_str()); }
    std::string path_;
    std::shared_ptr<PpdDocument> doc_;
};

} // namespace

TEST_F(PpdTest, AttributesOptionsAndSizes) {
    PpdHandle ppd = doc_->handle();
    EXPECT_EQ(ppdAttributeValue(ppd, "QXPsdModelName"), "first");
    EXPECT_FALSE(ppdAttributeValue(ppd, "QXPsdDirectory"));
    EXPECT_FALSE(ppdAttributeValue(nullptr, "QXPsdModelName"));
    auto pageSize = ppdFindOption(ppd, "PageSize");
    ASSERT_TRUE(pageSize);
    ASSERT_EQ(pageSize->choices.size(), 3u);
    EXPECT_EQ(pageSize->choices[1].keyword, "Letter");
    EXPECT_EQ(pageSize->choices[1].text, "US Letter");
    EXPECT_TRUE(pageSize->choices[0].marked);
    auto a4 = ppdPageSize(ppd, "A4");
    ASSERT_TRUE(a4);
    EXPECT_EQ(a4->width, 595.0f);
    EXPECT_EQ(a4->length, 842.0f);
    EXPECT_FALSE(ppdPageSize(ppd, "Odd"));
    EXPECT_FALSE(ppdPageSize(ppd, ""));
    EXPECT_EQ(ppdGroupOptions(ppd, "installableoptions"), (std::vector<std::string>{"Finisher"}));
    EXPECT_FALSE(ppdGroupOptions(ppd, "NoSuchGroup"));
    auto options = ppdOptionKeywords(ppd);
    EXPECT_EQ(options.size(), 4u);
    EXPECT_EQ(ppdMarkedChoice(ppd, "Staple"), "Off");
    EXPECT_FALSE(ppdMarkedChoice(ppd, "Nothing"));
    std::string error;
    EXPECT_FALSE(PpdDocument::open(path_ + ".absent", &error));
    EXPECT_FALSE(error.empty());
}

// A text already UTF-8 stays; any other is converted from the declared
// encoding as libcups converts it; what is still not UTF-8 reads as U+FFFD.
TEST(PpdText, ConvertedFromTheDeclaredEncodingUnlessUtf8) {
    const std::string memory = std::string("M\xC3\xA9moire install\xC3\xA9") + "e";
    const struct {
        const char *name;
        std::string text;
        const char *encoding;
        std::string utf8;
    } cases[] = {
        {"Latin-1", "Qualit\xE9", "ISOLatin1", "Qualit\xC3\xA9"},
        {"UTF-8 declared Latin-1", memory, "ISOLatin1", memory},
        {"no declaration", "Qualit\xE9", "", "Qualit\xC3\xA9"},
        {"name in another case", "\xE9", "isolatin1", "\xC3\xA9"},
        {"Latin-2", "\xB1", "ISOLatin2", "\xC4\x85"},
        {"ISOLatin5 as libcups reads it", "\xE9", "ISOLatin5", "\xD1\x89"},
        {"WindowsANSI", "\x80", "WindowsANSI", "\xE2\x82\xAC"},
        {"MacStandard", "\x8E", "MacStandard", "\xC3\xA9"},
        {"Shift-JIS", "\x83\x65\x83\x58\x83\x67", "JIS83-RKSJ",
         "\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88"},
        {"NUL inside", std::string("a\0\xE9", 3), "ISOLatin1", std::string("a\0\xC3\xA9", 4)},
        {"declared Unicode", "caf\xE9", "Unicode", "caf\xEF\xBF\xBD"},
        {"surrogate as UTF-8", "\xED\xA0\x80", "Unicode", "\xEF\xBF\xBD"},
        {"plain", "Plain", "JIS83-RKSJ", "Plain"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ppdTextAsUtf8(c.text, c.encoding), c.utf8) << c.name;

    // A file: each line in the encoding of the *LanguageEncoding line before
    // it, with ISOLatin1 before any; a carriage return ends a line too.
    EXPECT_EQ(
        ppdFileTextAsUtf8(
            "*ModelName: \"Qualit\xE9\"\r\n*LanguageEncoding: WindowsANSI\n*A: \"\x80\"\r"
            "*B: \"M\xC3\xA9moire\"\n"),
        "*ModelName: \"Qualit\xC3\xA9\"\r\n*LanguageEncoding: WindowsANSI\n*A: \"\xE2\x82\xAC\"\r"
        "*B: \"M\xC3\xA9moire\"\n");
}

// Group names are keywords: their case is ASCII's in every locale.
TEST_F(PpdTest, GroupNamesMatchWithoutCaseUnderTheUserLocales) {
    const std::vector<std::string> finisher{"Finisher"};
    const std::string skipped = under_user_locales([&](const std::string &name) {
        for (const char *group : {"InstallableOptions", "installableoptions", "INSTALLABLEOPTIONS"})
            EXPECT_EQ(ppdGroupOptions(doc_->handle(), group), finisher) << name << " " << group;
        EXPECT_FALSE(ppdGroupOptions(doc_->handle(), "\xC4\xB0nstallableOptions")) << name;
    });
    if (!skipped.empty()) GTEST_SKIP() << skipped;
}

TEST_F(PpdTest, HostMarksChoicesAndRefusesConflictsAndUnknowns) {
    auto printer = std::make_shared<RecordingPrinter>();
    PpdPrintDialogHost host(doc_, printer);
    PpdHandle ppd = host.ppdFile();
    EXPECT_TRUE(host.willChangePPDOptionKeyValue("Staple", "On"));
    EXPECT_EQ(ppdMarkedChoice(ppd, "Staple"), "On");
    // Transparency conflicts with stapling: refused, Plain stays marked.
    EXPECT_FALSE(host.willChangePPDOptionKeyValue("MediaType", "Transparency"));
    EXPECT_EQ(ppdMarkedChoice(ppd, "MediaType"), "Plain");
    EXPECT_EQ(ppdConflictCount(ppd), 0);
    EXPECT_FALSE(host.willChangePPDOptionKeyValue("Staple", "Twice"));
    EXPECT_FALSE(host.willChangePPDOptionKeyValue("Nothing", "On"));
    EXPECT_EQ(ppdMarkedChoice(ppd, "Staple"), "On");
    EXPECT_TRUE(host.willChangePPDOptionKeyValue("Staple", "Off"));
    EXPECT_TRUE(host.willChangePPDOptionKeyValue("MediaType", "Transparency"));
    EXPECT_EQ(host.printer(), printer.get());
}

TEST(PrintJob, SettingsFormatSessionAndRecordingPrinter) {
    PrintSettings settings;
    EXPECT_EQ(settings.copies(), 1);
    EXPECT_FALSE(settings.value("InputSlot"));
    settings.setValue("InputSlot", "Tray1");
    settings.setValue("k", "v", true);
    EXPECT_EQ(settings.value("InputSlot"), "Tray1");
    EXPECT_TRUE(settings.isLocked("k"));
    EXPECT_FALSE(settings.isLocked("InputSlot"));
    PageFormat format;
    EXPECT_EQ(format.orientation(), Orientation::Portrait);
    format.setOrientation(Orientation::ReverseLandscape);
    EXPECT_EQ(format.orientation(), Orientation::ReverseLandscape);
    PrintSession session;
    EXPECT_EQ(session.validatePageFormat(format), kPrintOk);
    session.setValid(false);
    EXPECT_NE(session.validatePageFormat(format), kPrintOk);
    RecordingPrinter printer;
    EXPECT_EQ(printer.sendCommand("text", "title"), kPrintOk);
    printer.setStatus(kPrintFailed);
    EXPECT_EQ(printer.sendCommand("lost", "t"), kPrintFailed);
    ASSERT_EQ(printer.commands().size(), 1u);
    EXPECT_EQ(printer.commands()[0].text, "text");
    EXPECT_EQ(printer.commands()[0].title, "title");
}

TEST(PrintJob, CupsPrinterReportsAnUnreachableScheduler) {
    char dir[] = "/tmp/cups_absentXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string socket = std::string(dir) + "/none.sock";
    setenv("CUPS_SERVER", socket.c_str(), 1);
    CupsPrinter printer("queue");
    EXPECT_NE(printer.sendCommand("x", "title"), kPrintOk);
    EXPECT_FALSE(printer.lastError().empty());
    unsetenv("CUPS_SERVER");
    rmdir(dir);
}
