/*
 * Exercises PPD reading, the conversion of PPD text to UTF-8, the marking of choices by a print
 * dialog host, and the sending of jobs. PPD text is written to a temporary file by OpenedPpdFile
 * and opened as a PpdDocument, whose handle the ppd functions take; PpdTest does this with one
 * fixed PPD before each of its tests. The text tests compare conversions with literal bytes and
 * with what libcups itself decodes. The printer tests use a recording printer, or a scheduler
 * socket that does not exist.
 */
#include "platform/ppd.h"
#include "platform/print_job.h"

#include "test_support.h"

#include <cups/transcode.h>
#include <gtest/gtest.h>
#include <testsupport/shift_jis.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

using namespace platform;

namespace {

// The tests depend on details here: QXPsdModelName appears three times, in another case and with a
// specifier too; Odd is a page size without PaperDimension or ImageableArea; Finisher sits in a
// named group; and Staple On and MediaType Transparency exclude each other, with the constraint
// given in both directions.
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

// A PPD file of the test's own, opened; removed at the end.
class OpenedPpdFile {
  public:
    // On a failed mkstemp the path stays empty and no document is opened, so handle() gives
    // nullptr and the destructor removes nothing. Callers have to check the handle or document
    // before use.
    explicit OpenedPpdFile(const std::string &text) {
        char pattern[] = "/tmp/ppd_textXXXXXX";
        const int fd = mkstemp(pattern);
        if (fd < 0) return;
        // Only the unique name is needed from here on; the file is written through a stream of its
        // own.
        close(fd);
        path_ = pattern;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before open reads the file. Binary mode keeps bytes and line ends as given.
        std::ofstream(path_, std::ios::binary) << text;
        doc_ = PpdDocument::open(path_, &error_);
    }
    ~OpenedPpdFile() {
        // This object's reference to the document is dropped before its file is removed.
        doc_.reset();
        if (!path_.empty()) unlink(path_.c_str());
    }
    PpdHandle handle() const { return doc_ ? doc_->handle() : nullptr; }
    const std::shared_ptr<PpdDocument> &document() const { return doc_; }
    const std::string &path() const { return path_; }
    const std::string &error() const { return error_; }

  private:
    std::string path_, error_;
    std::shared_ptr<PpdDocument> doc_;
};

// Opens the fixed PPD afresh for each test, so choices marked in one test don't reach the next.
// Members are destroyed in reverse order, so doc_ lets go of the document before file_ removes the
// file.
class PpdTest : public ::testing::Test {
  protected:
    void SetUp() override {
        file_ = std::make_unique<OpenedPpdFile>(kPpd);
        doc_ = file_->document();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use doc_
        // without checking it.
        ASSERT_TRUE(doc_) << file_->error();
        path_ = file_->path();
    }
    std::unique_ptr<OpenedPpdFile> file_;
    std::string path_;
    std::shared_ptr<PpdDocument> doc_;
};

} // namespace

TEST_F(PpdTest, AttributesOptionsAndSizes) {
    PpdHandle ppd = doc_->handle();
    // Of the three similar attributes the one with this exact case and no specifier is wanted, not
    // "other case" or "second".
    EXPECT_EQ(ppdAttributeValue(ppd, "QXPsdModelName"), "first");
    EXPECT_FALSE(ppdAttributeValue(ppd, "QXPsdDirectory"));
    EXPECT_FALSE(ppdAttributeValue(nullptr, "QXPsdModelName"));
    auto pageSize = ppdFindOption(ppd, "PageSize");
    ASSERT_TRUE(pageSize);
    // Choices keep the order of the file, so index 0 is A4, index 1 Letter and index 2 Odd.
    ASSERT_EQ(pageSize->choices.size(), 3u);
    EXPECT_EQ(pageSize->choices[1].keyword, "Letter");
    EXPECT_EQ(pageSize->choices[1].text, "US Letter");
    // A4 is marked although no test code marked it: it is the DefaultPageSize.
    EXPECT_TRUE(pageSize->choices[0].marked);
    auto a4 = ppdPageSize(ppd, "A4");
    ASSERT_TRUE(a4);
    EXPECT_EQ(a4->width, 595.0f);
    EXPECT_EQ(a4->length, 842.0f);
    // Being a choice of PageSize is not enough: Odd has no dimensions in the PPD, so no size is
    // returned. An empty name gives none either.
    EXPECT_FALSE(ppdPageSize(ppd, "Odd"));
    EXPECT_FALSE(ppdPageSize(ppd, ""));
    EXPECT_EQ(ppdGroupOptions(ppd, "installableoptions"), (std::vector<std::string>{"Finisher"}));
    // An unknown group gives no value at all, which differs from a group with an empty list.
    EXPECT_FALSE(ppdGroupOptions(ppd, "NoSuchGroup"));
    auto options = ppdOptionKeywords(ppd);
    // Finisher counts too, though it lies inside a group: Finisher, PageSize, Staple and
    // MediaType.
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
    // The last "e" is a string of its own because a hex escape takes every hex digit that follows,
    // and \xA9e would be read as one number.
    const std::string memory = std::string("M\xC3\xA9moire install\xC3\xA9") + "e";
    // The texts are std::string with an explicit length where a NUL lies inside, since a plain
    // literal would end there. ISOLatin5 is the surprising row: libcups reads it as ISO 8859-5, so
    // E9 becomes the Cyrillic U+0449, bytes D1 89, and not an accented e.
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
        // Half-width katakana that happen to be UTF-8 (U+02B6 U+07B7).
        {"Shift-JIS UTF-8 by accident", "\xCA\xB6\xDE\xB7", "JIS83-RKSJ", "ﾊｶﾞｷ"},
        {"WindowsANSI undefined byte", "A\x81Z", "WindowsANSI", "A\xEF\xBF\xBDZ"},
        {"WindowsANSI around an undefined byte", "\x80 caf\xE9 \x9D tail", "WindowsANSI",
         "\xE2\x82\xAC caf\xC3\xA9 \xEF\xBF\xBD tail"},
        {"Shift-JIS pair without a character", "a\xFC\xFC" "b", "JIS83-RKSJ", "a\xEF\xBF\xBD" "b"},
        {"Shift-JIS lead byte before a line end", "\x83\n\x83\x65", "JIS83-RKSJ", "\xEF\xBF\xBD\nテ"},
        {"Shift-JIS lead byte at the end", "\x83\x65\x83", "JIS83-RKSJ", "テ\xEF\xBF\xBD"},
        {"Shift-JIS undefined single byte", "\xA0x\xFF", "JIS83-RKSJ", "\xEF\xBF\xBDx\xEF\xBF\xBD"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ppdTextAsUtf8(c.text, c.encoding), c.utf8) << c.name;
    // These five bytes have no character in Windows-1252. Each must become one U+FFFD and leave
    // the A and Z around it alone. The cast through unsigned char prints 129 for 0x81 where a
    // signed char would give a negative number.
    for (char undefined : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'})
        EXPECT_EQ(ppdTextAsUtf8(std::string("A") + undefined + "Z", "WindowsANSI"), "A\xEF\xBF\xBDZ")
            << static_cast<int>(static_cast<unsigned char>(undefined));

    // A file: each line in the encoding of the *LanguageEncoding line before
    // it, with ISOLatin1 before any; a carriage return ends a line too.
    EXPECT_EQ(
        ppdFileTextAsUtf8(
            "*ModelName: \"Qualit\xE9\"\r\n*LanguageEncoding: WindowsANSI\n*A: \"\x80\"\r"
            "*B: \"M\xC3\xA9moire\"\n"),
        "*ModelName: \"Qualit\xC3\xA9\"\r\n*LanguageEncoding: WindowsANSI\n*A: \"\xE2\x82\xAC\"\r"
        "*B: \"M\xC3\xA9moire\"\n");
    // A byte the table leaves undefined costs neither the rest of its line
    // nor the line end.
    EXPECT_EQ(ppdFileTextAsUtf8("*LanguageEncoding: WindowsANSI\n*A: \"\x90x\"\n*B: \"y\"\n"),
              "*LanguageEncoding: WindowsANSI\n*A: \"\xEF\xBF\xBDx\"\n*B: \"y\"\n");
    // Shift-JIS: a line is UTF-8 only when it is a translation line.
    EXPECT_EQ(ppdFileTextAsUtf8("*LanguageEncoding: JIS83-RKSJ\n"
                                "*PageSize Postcard/\xCA\xB6\xDE\xB7: \"\"\n"
                                "*ja.Translation Color/\xE3\x82\xAB: \"\"\n"
                                "*zh_TW.Translation Color/\xE8\x89\xB2: \"\"\n"
                                "*Color K/\x83\x4A\x83\x89\x81\x5B: \"\"\n"
                                "*Cut/\x83\n"),
              "*LanguageEncoding: JIS83-RKSJ\n"
              "*PageSize Postcard/ﾊｶﾞｷ: \"\"\n"
              "*ja.Translation Color/カ: \"\"\n"
              "*zh_TW.Translation Color/色: \"\"\n"
              "*Color K/カラー: \"\"\n"
              "*Cut/\xEF\xBF\xBD\n");
    // A file wholly in UTF-8 reads as it is, whatever it declares.
    const std::string utf8File = "*LanguageEncoding: JIS83-RKSJ\n*PageSize Postcard/\xCA\xB6\xDE\xB7: \"\"\n"
                                 "*Color K/カラー: \"\"\n";
    // The postcard bytes are Shift-JIS katakana in the file above, but here the whole file is
    // valid UTF-8, so the same bytes stay unchanged despite the declaration.
    EXPECT_EQ(ppdFileTextAsUtf8(utf8File), utf8File);
}

// Where libcups' table decodes a byte or a Shift-JIS pair, it reads as
// libcups reads it; where it does not, as one U+FFFD.
TEST(PpdText, DecodedAsLibcupsDecodesWhereItCan) {
    // Pairs the name a PPD declares with the libcups encoding expected to stand behind it, so a
    // wrong mapping of names shows up as differing text.
    const struct {
        const char *name;
        cups_encoding_t encoding;
    } encodings[] = {{"ISOLatin1", CUPS_ISO8859_1}, {"ISOLatin2", CUPS_ISO8859_2},
                     {"ISOLatin5", CUPS_ISO8859_5}, {"MacStandard", CUPS_MAC_ROMAN},
                     {"WindowsANSI", CUPS_WINDOWS_1252}, {"JIS83-RKSJ", CUPS_JIS_X0213}};
    // Negative results, which libcups returns on failure, are clamped to 0. An empty string
    // therefore means that libcups could not decode the text.
    const auto libcups = [](const std::string &text, cups_encoding_t encoding) {
        cups_utf8_t out[32];
        const int length = cupsCharsetToUTF8(out, text.c_str(), sizeof out, encoding);
        return std::string(reinterpret_cast<const char *>(out), static_cast<size_t>(std::max(length, 0)));
    };
    // Holds the 128 single bytes from 80 to FF, then the two-byte Shift-JIS pairs: 60 lead bytes
    // with 188 trail bytes each, 11280 in all. Leads A0 to DF are left out because they don't
    // start a pair, and 7F is no trail byte.
    std::vector<std::string> texts;
    for (int b = 0x80; b <= 0xFF; ++b) texts.push_back(std::string(1, static_cast<char>(b)));
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead > 0x9F && lead < 0xE0) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail)
            if (trail != 0x7F) texts.push_back({static_cast<char>(lead), static_cast<char>(trail)});
    }
    for (const auto &e : encodings) {
        int decoded = 0;
        for (const auto &text : texts) {
            // In the single-byte encodings a pair is just two characters, already covered one by
            // one.
            if (text.size() == 2 && e.encoding != CUPS_JIS_X0213) continue;
            const std::string expected = libcups(text, e.encoding);
            if (!expected.empty()) ++decoded;
            EXPECT_EQ(ppdTextAsUtf8(text, e.name), expected.empty() ? "\xEF\xBF\xBD" : expected)
                << e.name << " " << std::hex << static_cast<int>(static_cast<unsigned char>(text[0]));
        }
        // Without this, a libcups that decoded nothing would let the loop pass with U+FFFD
        // expected everywhere. The single-byte encodings can reach 128 at most.
        EXPECT_GT(decoded, 100) << e.name;
    }
}

namespace {

// Builds a PPD from a fixed ASCII header, a declared encoding, a model name and a body. The
// declaration is only text: model and body go in byte for byte, so the caller has to encode them,
// or leave them in another encoding on purpose.
std::string ppdWith(const std::string &encoding, const std::string &model, const std::string &body) {
    return "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
           "*LanguageVersion: Japanese\n*LanguageEncoding: " +
           encoding + "\n*PCFileName: \"TEXT.PPD\"\n*Manufacturer: \"Fixture\"\n*Product: \"(Fixture)\"\n"
                      "*ModelName: \"" +
           model + "\"\n*ShortNickName: \"Fixture\"\n*NickName: \"Fixture\"\n*PSVersion: \"(3010.000) 0\"\n" + body;
}

// Gives the option's own text first, then those of its choices in order. An unknown option gives
// an empty vector, so callers compare the whole vector or check its size before indexing.
std::vector<std::string> optionTexts(PpdHandle ppd, const char *keyword) {
    std::vector<std::string> texts;
    if (auto option = ppdFindOption(ppd, keyword)) {
        texts.push_back(option->text);
        for (const auto &choice : option->choices) texts.push_back(choice.text);
    }
    return texts;
}

} // namespace

// Each option and choice text on its own, as its maker wrote it: the kana
// that ends one text stays there, half-width katakana read as katakana,
// also where their bytes happen to be UTF-8.
TEST(PpdText, ShiftJisOptionTextsReadAsTheirMakerWroteThem) {
    // Only the two long ColorModel texts vary; the other texts are the same in both cases. The
    // result is UTF-8, to be converted as a whole when a Shift-JIS file is wanted.
    const auto body = [](const std::string &cmyk, const std::string &cmy) {
        return "*OpenUI *ColorModel/カラー: PickOne\n*DefaultColorModel: CMYK\n"
               "*ColorModel CMYK/" + cmyk + ": \"\"\n*ColorModel CMY/" + cmy +
               ": \"\"\n*ColorModel Gray/ブラック: \"\"\n*CloseUI: *ColorModel\n"
               "*OpenUI *PageSize/Page Size: PickOne\n*DefaultPageSize: A4\n"
               "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
               "*PageSize Postcard/ﾊｶﾞｷ: \"<</PageSize[283 420]>>setpagedevice\"\n"
               "*CloseUI: *PageSize\n";
    };
    const std::string model = "Fixture ﾊｶﾞｷ";
    // Confirms that the converter gives the bytes the test is about: four half-width katakana in
    // Shift-JIS that also form two valid UTF-8 characters, so validity alone can't tell the
    // encoding of this text.
    ASSERT_EQ(testsupport::shiftJis("ﾊｶﾞｷ"), "\xCA\xB6\xDE\xB7");
    // Shift-JIS, and UTF-8 under the same declaration (in shorter texts:
    // libcups, reading them as Shift-JIS, keeps 80 bytes of what it reads).
    const struct {
        const char *name;
        std::string file, cmyk, cmy;
    } cases[] = {
        {"Shift-JIS", "", "シアン-マゼンタ-イエロー-ブラック", "シアン-マゼンタ-イエロー"},
        {"UTF-8", "", "シアン-ブラック", "シアン"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = body(c.cmyk, c.cmy);
        // The name is compared as a std::string, since comparing two char pointers would compare
        // addresses. In the UTF-8 case the file declares Shift-JIS but its text is left
        // unconverted.
        OpenedPpdFile ppd(c.name == std::string("UTF-8")
                              ? ppdWith("JIS83-RKSJ", model, text)
                              : ppdWith("JIS83-RKSJ", testsupport::shiftJis(model), testsupport::shiftJis(text)));
        ASSERT_TRUE(ppd.handle()) << ppd.error();
        EXPECT_EQ(optionTexts(ppd.handle(), "ColorModel"),
                  (std::vector<std::string>{"カラー", c.cmyk, c.cmy, "ブラック"}));
        EXPECT_EQ(optionTexts(ppd.handle(), "PageSize"), (std::vector<std::string>{"Page Size", "A4", "ﾊｶﾞｷ"}));
        // A missing attribute becomes an empty text here and fails the comparison, where
        // dereferencing an absent value would be undefined.
        EXPECT_EQ(ppdTextAsUtf8(ppd.handle(), ppdAttributeValue(ppd.handle(), "ModelName").value_or("")), model);
    }
}

// libcups keeps 80 bytes of an option text: a UTF-8 text it cut inside a
// character reads up to the last whole one, a Latin-1 text as libcups
// read it.
TEST(PpdText, OptionTextsCutByLibcups) {
    // Gives 1 + 2 * count bytes: the single "a" shifts the two-byte characters so that an 80-byte
    // limit falls in the middle of one.
    const auto accented = [](int count) {
        std::string text = "a";
        for (int i = 0; i < count; ++i) text += "\xC3\xA9";
        return text;
    };
    // Ten repeats of eight bytes make 80 in Latin-1 but 90 in UTF-8, so this text is cut as well
    // once it is converted.
    std::string latin1;
    for (int i = 0; i < 10; ++i) latin1 += "Qualit\xE9 ";
    // Under ISOLatin1 libcups makes four bytes of each UTF-8 "\xC3\xA9",
    // under a UTF-8 declaration it copies them.
    const struct {
        const char *encoding;
        // Of the 50 accents written, a copied text keeps 39: 1 + 2 * 39 is 79 bytes, and byte 80
        // is half a character. At four bytes each only 19 are whole: 1 + 4 * 19 is 77, and the 3
        // bytes left can't hold another.
        std::string whole;
    } cases[] = {{"ISOLatin1", accented(19)}, {"Unicode", accented(39)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.encoding);
        OpenedPpdFile ppd(ppdWith(c.encoding, "Fixture",
                                  "*OpenUI *Quality/Quality: PickOne\n*DefaultQuality: UTF8\n*Quality UTF8/" +
                                      accented(50) + ": \"\"\n*Quality Latin1/" + latin1 +
                                      ": \"\"\n*CloseUI: *Quality\n"));
        ASSERT_TRUE(ppd.handle()) << ppd.error();
        const auto texts = optionTexts(ppd.handle(), "Quality");
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[1], c.whole);
        // Only this declaration fits the Latin-1 choice, so only here is its text compared.
        if (c.encoding == std::string("ISOLatin1")) {
            const std::string read = ppdTextAsUtf8(latin1, "ISOLatin1");
            // The comparison below uses the length that came back, so an empty or much shortened
            // text would pass it without this lower bound.
            EXPECT_GE(texts[2].size(), 78u);
            EXPECT_EQ(texts[2], read.substr(0, texts[2].size()));
        }
    }
}

// Group names are keywords: their case is ASCII's in every locale.
TEST_F(PpdTest, GroupNamesMatchWithoutCaseUnderTheUserLocales) {
    const std::vector<std::string> finisher{"Finisher"};
    const std::string skipped = under_user_locales([&](const std::string &name) {
        for (const char *group : {"InstallableOptions", "installableoptions", "INSTALLABLEOPTIONS"})
            EXPECT_EQ(ppdGroupOptions(doc_->handle(), group), finisher) << name << " " << group;
        // The name starts with U+0130, the capital dotted I. It must not match the plain I, even
        // in a locale that relates the two letters.
        EXPECT_FALSE(ppdGroupOptions(doc_->handle(), "\xC4\xB0nstallableOptions")) << name;
    });
    if (!skipped.empty()) GTEST_SKIP() << skipped;
}

TEST_F(PpdTest, HostMarksChoicesAndRefusesConflictsAndUnknowns) {
    auto printer = std::make_shared<RecordingPrinter>();
    PpdPrintDialogHost host(doc_, printer);
    PpdHandle ppd = host.ppdFile();
    // The steps build on each other: the stapling marked here is what makes Transparency conflict
    // until it is turned off again further down.
    EXPECT_TRUE(host.willChangePPDOptionKeyValue("Staple", "On"));
    EXPECT_EQ(ppdMarkedChoice(ppd, "Staple"), "On");
    // Transparency conflicts with stapling: refused, Plain stays marked.
    EXPECT_FALSE(host.willChangePPDOptionKeyValue("MediaType", "Transparency"));
    // A refusal has to leave the document as it was: the old choice still marked and no conflict
    // behind.
    EXPECT_EQ(ppdMarkedChoice(ppd, "MediaType"), "Plain");
    EXPECT_EQ(ppdConflictCount(ppd), 0);
    // An unknown choice of a known option and an unknown option are both refused, and the earlier
    // mark survives them.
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
    // The third argument locks the entry; InputSlot, set without it, stays unlocked.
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
    // The same format that passed before is rejected once the session is invalid, so the result
    // depends on the session too.
    EXPECT_NE(session.validatePageFormat(format), kPrintOk);
    RecordingPrinter printer;
    EXPECT_EQ(printer.sendCommand("text", "title"), kPrintOk);
    // The status set here becomes the result of later commands. A failed command is not recorded,
    // so "lost" is missing from the list and one command remains.
    printer.setStatus(kPrintFailed);
    EXPECT_EQ(printer.sendCommand("lost", "t"), kPrintFailed);
    ASSERT_EQ(printer.commands().size(), 1u);
    EXPECT_EQ(printer.commands()[0].text, "text");
    EXPECT_EQ(printer.commands()[0].title, "title");
}

TEST(PrintJob, CupsPrinterReportsAnUnreachableScheduler) {
    char dir[] = "/tmp/cups_absentXXXXXX";
    // The directory is new and empty, so the socket name below cannot exist in it. The assertion
    // comes before the environment is changed, so a failure leaves nothing to restore.
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string socket = std::string(dir) + "/none.sock";
    // libcups takes a CUPS_SERVER that begins with a slash as the path of a local socket.
    setenv("CUPS_SERVER", socket.c_str(), 1);
    CupsPrinter printer("queue");
    EXPECT_NE(printer.sendCommand("x", "title"), kPrintOk);
    EXPECT_FALSE(printer.lastError().empty());
    // Cleared so that later tests in this process don't inherit the absent scheduler.
    unsetenv("CUPS_SERVER");
    rmdir(dir);
}
