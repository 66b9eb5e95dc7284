/*
 * Tests how structured data gets from a PPD into property lists and back. Reading joins the
 * numbered pieces of a keyword, decodes the Base64 text, inflates the bytes and parses the result;
 * a break at one of these stages gives an empty result. Writing turns a list into a command text
 * for a printer, and a fixture applies that text to the PPD so that the reader can fetch the list
 * again. Page sizes are matched by their dimensions, first against the PPD and then against a
 * built-in catalog. Key conversion builds both of its maps from one dictionary stored in the PPD.
 */
#include "model/DynamicPPD.h"
#include "model/PPD.h"
#include "model/PSDKeyConversion.h"

#include "PpdFixture.h"

#include <platform/driver_identity.h>

#include <gtest/gtest.h>

using platform::PropertyList;
using fixture::Broken;

namespace {

// Mixes strings with an integer, so a comparison after a round trip also shows that the types
// survive.
PropertyList sampleDictionary() {
    return PropertyList::dictionary({{"staple", "Staple"}, {"punch", "PunchUnit"}, {"count", PropertyList::integer(3)}});
}

// The file is declared before the wrapper on purpose: members are initialised in declaration
// order, and the wrapper's initialiser needs the handle. Destruction runs the other way, so this
// reference to the wrapper goes before the file is closed.
struct Opened {
    explicit Opened(const std::string &extra) : file(fixture::basePpd(extra)), ppd(PPD::ppdWithPPDStruct(file.handle())) {}
    fixture::OpenedPpd file;
    std::shared_ptr<PPD> ppd;
};

// Dimensions are thousandths of a point, so A4 at 595.28 by 841.89 points reads "A4
// 595280x841890". A null size gives "none", which lets the tables below express that nothing
// matches.
std::string sizeText(const std::shared_ptr<QV27T4W8_CLS_PreDefinedSize> &size) {
    return size ? size->name() + " " + std::to_string(size->width()) + "x" + std::to_string(size->height()) : "none";
}

// The page sizes' names as the media catalog's table shows them.
std::vector<std::string> paperSizeNames(const fixture::OpenedPpd &file) {
    std::vector<std::string> names;
    for (auto &size : PPD(file.handle()).paperSizes()) names.push_back(size->localizedName());
    return names;
}

} // namespace

// Covers the lookups on an open PPD and then the same calls without one.
TEST(PPDWrapper, KeywordsSizesAndInstallableOptions) {
    Opened o("");
    ASSERT_TRUE(o.file.handle()) << o.file.error();
    EXPECT_EQ(o.ppd->ppdValueForKey("QXPsdModelName"), "fixture_model");
    EXPECT_EQ(o.ppd->ppdValueForKey("QXPsdDirectory"), "psd");
    // Keyword lookup depends on case: the same word in lower case finds nothing.
    EXPECT_FALSE(o.ppd->ppdValueForKey("qxpsddirectory"));
    EXPECT_FALSE(o.ppd->ppdValueForKey("QXAbsent"));
    auto sizes = o.ppd->paperSizes();
    std::vector<std::string> texts;
    for (auto &s : sizes) texts.push_back(sizeText(s) + " " + s->localizedName());
    // The choice without a size record is left out; the others keep order.
    EXPECT_EQ(texts, (std::vector<std::string>{"A4 595280x841890 A4", "Letter 612000x792000 US Letter",
                                                "B5 516000x729000 JIS B5", "LetterToo 612500x792500 Letter Too",
                                                "BDNear 516500x595500 BD Near"}));
    EXPECT_EQ(o.ppd->installableOptions(), (std::vector<std::string>{"Finisher", "PunchUnit"}));
    // The description carries both names, since the choice keyword "Letter" and the shown text "US
    // Letter" differ.
    EXPECT_EQ(sizes[1]->description(),
              "QV27T4W8_CLS_PreDefinedSize {name=Letter, localizedName=US Letter, width(milli-point)=612000, "
              "height(milli-point)=792000}");
    // The lookup goes by the choice keyword, not by the shown text, which is "JIS B5" here. It
    // depends on case as well.
    EXPECT_EQ(sizeText(QV27T4W8_CLS_PreDefinedSize::sizeWithName("B5", o.ppd)), "B5 516000x729000");
    EXPECT_FALSE(QV27T4W8_CLS_PreDefinedSize::sizeWithName("b5", o.ppd));

    // A wrapper without a PPD answers with empty lists and empty values, so callers need no check
    // of their own before asking.
    PPD none;
    EXPECT_TRUE(none.paperSizes().empty());
    EXPECT_TRUE(none.installableOptions().empty());
    EXPECT_FALSE(none.ppdValueForKey("QXPsdModelName"));
    EXPECT_FALSE(installableOptionsGroup(nullptr));
}

// The page sizes' names reach the media catalog's table: a Latin-1 text
// converted, a UTF-8 one in the same ISOLatin1 PPD kept as it is.
TEST(PPDWrapper, TextsOfALatin1PpdReadAsUtf8) {
    fixture::OpenedPpd file(fixture::latin1Ppd());
    ASSERT_TRUE(file.handle()) << file.error();
    // The bytes C3 A9 are the UTF-8 form of the letter that Latin-1 stores as the single byte E9.
    // The converted name and the one that was UTF-8 already must both end up with this form;
    // converting the second one again would give four bytes.
    EXPECT_EQ(paperSizeNames(file), (std::vector<std::string>{"A4 Qualit\xC3\xA9", "Letter", "L\xC3\xA9gal"}));
    auto memory = platform::ppdFindOption(file.handle(), "Memory");
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory->text, fixture::kInstalledMemory);
}

// Each text on its own as the maker wrote it: half-width katakana stay
// katakana, the kana ending one size name stays in it.
TEST(PPDWrapper, TextsOfAShiftJisPpdReadAsWritten) {
    fixture::OpenedPpd file(fixture::shiftJisPpd());
    ASSERT_TRUE(file.handle()) << file.error();
    EXPECT_EQ(paperSizeNames(file), (std::vector<std::string>{"A4", "往復ハガキ", "ﾊｶﾞｷ"}));
    auto colour = platform::ppdFindOption(file.handle(), "ColorModel");
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->text, "カラー");
    // Option and choice texts are converted too, not just the names of page sizes. The count is
    // asserted because the next lines index into the list.
    ASSERT_EQ(colour->choices.size(), 2u);
    EXPECT_EQ(colour->choices[0].text, "ブラック");
    EXPECT_EQ(colour->choices[1].text, "シアン");
}

// The search takes the first size in PPD order that lies within 1000 in both dimensions, not the
// nearest one. So 612500x792500 gives Letter, which is 500 off, although LetterToo fits exactly.
// At 613500x793500 Letter is 1500 off and LetterToo exactly 1000, so LetterToo is found.
TEST(PreDefinedSize, MatchingWithinTheTolerance) {
    Opened o("");
    ASSERT_TRUE(o.file.handle());
    // These sizes come from no PPD. The search turns to them after the PPD's own sizes, so
    // 516000x595000 gives BDNear from the PPD, while 515000x594000 is 1500 away from BDNear and
    // gives the catalog's bd.
    auto catalog = QV27T4W8_CLS_PreDefinedSize::paperSizesForCatalogOnly();
    ASSERT_EQ(catalog.size(), 5u);
    EXPECT_EQ(sizeText(catalog[0]) + " " + catalog[0]->localizedName(), "glt 576000x756000 pmc_papersize_glt");
    EXPECT_EQ(sizeText(catalog[4]), "doublepostcard 420000x566000");
    struct Case {
        // The width is 64 bits so that the last row can hold the extreme values. A plain
        // subtraction of 792000 from INT64_MIN would overflow, and the row expects that this pair
        // matches nothing.
        std::int64_t width, height;
        const char *expected;
    } cases[] = {
        {612000, 792000, "Letter 612000x792000"},
        {613000, 793000, "Letter 612000x792000"}, // exactly 1000 off in both
        {611000, 791000, "Letter 612000x792000"},
        {596280, 842890, "A4 595280x841890"},
        {596281, 841890, "none"}, // 1001 off in one dimension
        {595280, 840889, "none"},
        {792000, 612000, "none"},                 // dimensions are not swapped
        {612500, 792500, "Letter 612000x792000"}, // the earlier PPD choice wins
        {613500, 793500, "LetterToo 612500x792500"},
        {516000, 595000, "BDNear 516500x595500"}, // a PPD size wins over a catalog-only one
        {515000, 594000, "bd 516000x595000"},     // catalog-only
        {516000, 729000, "B5 516000x729000"},
        {482000, 595000, "lineslider1 482000x595000"},
        {INT64_MAX, INT64_MIN, "none"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sizeText(QV27T4W8_CLS_PreDefinedSize::sizeWithWidth(c.width, c.height, o.ppd)), c.expected)
            << c.width << "x" << c.height;
    EXPECT_EQ(QV27T4W8_CLS_PreDefinedSize::acceptableRangeMilliPoint(), 1000);
    // Without a PPD the built-in catalog is still searched.
    EXPECT_EQ(sizeText(QV27T4W8_CLS_PreDefinedSize::sizeWithWidth(576000, 756000, nullptr)), "glt 576000x756000");
}

// Stores three lists in one PPD and reads them back by keyword.
TEST(DynamicPPDReader, ReadsChunkedPropertyLists) {
    // Of the five entries just m1 and m2 are valid. The others have no media-id, an empty one, or
    // an integer where a string is needed, and they are dropped without disturbing the order of
    // the rest.
    PropertyList media = PropertyList::array();
    media.append(PropertyList::dictionary({{"media-id", "m1"}, {"name", "first"}}));
    media.append(PropertyList::dictionary({{"name", "no id"}}));
    media.append(PropertyList::dictionary({{"media-id", ""}}));
    media.append(PropertyList::dictionary({{"media-id", PropertyList::integer(4)}}));
    media.append(PropertyList::dictionary({{"media-id", "m2"}}));
    Opened o(fixture::chunkLines("QXPsdPpdConversionMap", sampleDictionary(), 7) +
             fixture::chunkLines("QXMedia", media) + fixture::chunkLines("QXHalftone", sampleDictionary()));
    ASSERT_TRUE(o.file.handle()) << o.file.error();
    QV27T4W8_CLS_DynamicPPDReader reader(o.ppd);
    auto dict = reader.dictionaryForPPDKey("QXPsdPpdConversionMap");
    ASSERT_TRUE(dict);
    EXPECT_EQ(*dict, sampleDictionary());
    // The root is handed back whatever the caller expects.
    auto root = reader.arrayForPPDKey("QXHalftone");
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->isDictionary());
    auto valid = reader.validMediaCatalog();
    ASSERT_EQ(valid.size(), 2u);
    EXPECT_EQ(valid[0].stringForKey("media-id"), "m1");
    EXPECT_EQ(valid[1].stringForKey("media-id"), "m2");
    EXPECT_FALSE(reader.dataForPPDKey("QXAbsent"));
    // A reader whose PPD has no file gives an empty catalog instead of failing.
    EXPECT_TRUE(QV27T4W8_CLS_DynamicPPDReader(PPD::ppdWithPPDStruct(nullptr)).validMediaCatalog().empty());
}

// Pieces are numbered from 0 and end with an empty one. QXJoin gives "ab" + "cd" and stops at
// piece 2, so "ef" in piece 3 is left out. QXOpen has no empty piece and QXGap lacks piece 1; both
// count as absent as a whole, and no partial text is handed out.
TEST(DynamicPPDReader, PiecesJoinUpToTheEmptyTerminator) {
    Opened o("*QXJoin.0: \"ab\"\n*QXJoin.1: \"cd\"\n*QXJoin.2: \"\"\n*QXJoin.3: \"ef\"\n"
             "*QXOpen.0: \"ab\"\n*QXOpen.1: \"cd\"\n*QXEmpty.0: \"\"\n*QXGap.0: \"ab\"\n*QXGap.2: \"\"\n"
             "*QXLead.01: \"ab\"\n*QXLead.1: \"\"\n");
    ASSERT_TRUE(o.file.handle()) << o.file.error();
    struct Case {
        const char *key;
        // An absent value and an empty one are different results: QXEmpty ends at piece 0 and
        // gives "", while QXNone gives no value.
        std::optional<std::string> expected;
    } cases[] = {
        {"QXJoin", std::string("abcd")},
        {"QXOpen", std::nullopt},
        {"QXEmpty", std::string("")},
        {"QXGap", std::nullopt},
        {"QXLead", std::nullopt}, // "01" is not index 0
        {"QXNone", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QV27T4W8_CLS_DynamicPPDReader::VH_combinedPPDValueForKey(c.key, o.ppd), c.expected) << c.key;
    EXPECT_FALSE(QV27T4W8_CLS_DynamicPPDReader::VH_combinedPPDValueForKey("QXJoin", nullptr));
}

// Each form breaks the chain at some stage, and the caller sees the same empty result for all of
// them. Just the inflate stage writes to stderr. EmptyOnly gets that far because an empty chain
// joins to "" and decodes to zero bytes, which are no complete zlib stream.
TEST(DynamicPPDReader, BrokenChainsReadAsAbsentWithOneErrorLine) {
    struct Case {
        Broken form;
        const char *stderrStart; // "" when nothing is written
    } cases[] = {
        {Broken::NoTerminator, ""},
        {Broken::MissingFirst, ""},
        {Broken::MissingMiddle, ""},
        {Broken::TrailingSpace, "ERROR: inflate: "},
        {Broken::TruncatedStream, "ERROR: inflate: "},
        {Broken::NotZlib, "ERROR: inflate: "},
        {Broken::NotAPlist, ""},
        {Broken::NonAscii, ""},
        {Broken::EmptyOnly, "ERROR: inflate: "},
    };
    for (const auto &c : cases) {
        Opened o(fixture::brokenChunkLines("QXPSDValues", sampleDictionary(), c.form));
        ASSERT_TRUE(o.file.handle()) << o.file.error();
        // The capture surrounds just the read, so output from opening the PPD cannot be mistaken
        // for the reader's.
        testing::internal::CaptureStderr();
        auto result = QV27T4W8_CLS_DynamicPPDReader(o.ppd).dictionaryForPPDKey("QXPSDValues");
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(result) << static_cast<int>(c.form);
        // Tests the first character: for "" that is the terminating zero, so the else branch
        // expects silence.
        if (*c.stderrStart) {
            // A backward search starting at position 0 can match nowhere else, so this is a test
            // for the prefix.
            EXPECT_EQ(err.rfind(c.stderrStart, 0), 0u) << static_cast<int>(c.form) << ": " << err;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        } else {
            EXPECT_EQ(err, "") << static_cast<int>(c.form);
        }
    }
}

// Checks the two steps on their own, including the input at which each of them stops or gives up.
TEST(DynamicPPDReader, DecodingAndInflatingSteps) {
    // The text holds two padded words. Decoding stops at the first "=", so the second word does
    // not appear.
    auto decoded = QV27T4W8_CLS_DynamicPPDReader::decodeBase64String("aGVsbG8=d29ybGQ=");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), "hello"); // ends at "="
    // A line break ends the decoding as well; it is not skipped. The four characters before it
    // give "hel" and the rest is lost, so the pieces have to be joined without separators.
    decoded = QV27T4W8_CLS_DynamicPPDReader::decodeBase64String("aGVs\nbG8=");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), "hel");
    // A byte outside ASCII makes the whole call fail, even though the four characters before it
    // could be decoded.
    EXPECT_FALSE(QV27T4W8_CLS_DynamicPPDReader::decodeBase64String("aGVs\xC3\xA9"));
    // Empty input is a valid result with no bytes, not a failure.
    EXPECT_TRUE(QV27T4W8_CLS_DynamicPPDReader::decodeBase64String("")->empty());

    // That is 3089 bytes, so the output spans several kilobytes and ends with an incomplete one.
    std::string big(3 * 1024 + 17, 'x');
    auto inflated = QV27T4W8_CLS_DynamicPPDReader::decompressByteData(fixture::compress(big));
    ASSERT_TRUE(inflated);
    EXPECT_EQ(std::string(inflated->begin(), inflated->end()), big);
    // A complete stream with nothing in it succeeds with zero bytes. This differs from having no
    // stream at all, which is an error.
    auto empty = QV27T4W8_CLS_DynamicPPDReader::decompressByteData(fixture::compress(""));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());

    // A bomb: more than the limit inflates to nothing, with one error line.
    std::string huge(QV27T4W8_CLS_DynamicPPDReader::kMaxInflatedBytes + 1, '\0');
    auto bomb = fixture::compress(huge);
    // Zeros compress so well that the input stays under 64 KB while the output passes the limit.
    // The size of the input therefore says nothing about the output, and the limit has to apply to
    // what is inflated.
    EXPECT_LT(bomb.size(), 64u * 1024);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(QV27T4W8_CLS_DynamicPPDReader::decompressByteData(bomb));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("ERROR: inflate: ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    // The limit is inclusive: exactly kMaxInflatedBytes is accepted, and one byte more, as above,
    // is refused.
    std::string exact(QV27T4W8_CLS_DynamicPPDReader::kMaxInflatedBytes, '\0');
    auto atLimit = QV27T4W8_CLS_DynamicPPDReader::decompressByteData(fixture::compress(exact));
    ASSERT_TRUE(atLimit);
    EXPECT_EQ(atLimit->size(), exact.size());
}

// First the command text, then the keywords and values it refuses, then sending it to a printer.
TEST(DynamicPPDWriter, CommandTextAndSend) {
    PropertyList values = PropertyList::dictionary({{"staple", "on"}});
    auto text = QV27T4W8_CLS_DynamicPPDWriter::VH_commandStringWithPPDKey("QXPSDValues", values);
    ASSERT_TRUE(text);
    std::string word = std::string(platform::kDriverDomainPrefix) + ".StoreUserPresets";
    EXPECT_EQ(QV27T4W8_CLS_DynamicPPDWriter::storeUserPresetsCommand(), word);
    EXPECT_EQ(*text, word + " QXPSDValues\n" + *platform::writePropertyList(values));
    // The line break follows the command word, one space and the 11 characters of QXPSDValues,
    // hence 12 more than the length of the word.
    EXPECT_EQ(text->find("\n<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"), word.size() + 12);
    // The text starts directly with the command word and has no CUPS command file header.
    EXPECT_EQ(text->find("#CUPS-COMMAND"), std::string::npos);

    // Keywords that could add lines or break the PPD, and unserialisable lists.
    for (const char *bad : {"", "QX Values", "QXValues\n*Evil", "QX:Values", "QX/Values", "*QXValues",
                            "QX\"Values", "QXaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}) {
        // The keyword goes unescaped into a line of the command, so spaces, line breaks and the
        // PPD's own delimiters are refused, as are an empty keyword and an overlong one. Each
        // refusal must leave a message on stderr.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(QV27T4W8_CLS_DynamicPPDWriter::VH_commandStringWithPPDKey(bad, values)) << bad;
        EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    }
    testing::internal::CaptureStderr();
    // XML 1.0 cannot represent the control character 01, so this value cannot be serialised and no
    // command is built.
    EXPECT_FALSE(QV27T4W8_CLS_DynamicPPDWriter::VH_commandStringWithPPDKey("QXPSDValues", PropertyList("\x01")));
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");

    // The two ways to create a writer differ on null: without a wrapper object there is no writer,
    // but without a file there is one. That writer can still send, because the command is made
    // from the keyword and the values alone.
    EXPECT_FALSE(QV27T4W8_CLS_DynamicPPDWriter::writerWithPPDObject(nullptr));
    auto writer = QV27T4W8_CLS_DynamicPPDWriter::writerWithPPDFile(nullptr);
    ASSERT_TRUE(writer);
    platform::RecordingPrinter printer;
    // A missing printer and an empty title both make the call fail before a command is recorded.
    EXPECT_FALSE(writer->writePPDForPPDKey("QXPSDValues", values, "title", nullptr));
    EXPECT_FALSE(writer->writePPDForPPDKey("QXPSDValues", values, "", &printer));
    EXPECT_TRUE(printer.commands().empty());
    // The form without a title argument sends the command as "Update PPD".
    EXPECT_TRUE(writer->writePPDForPPDKey("QXPSDValues", values, &printer));
    ASSERT_EQ(printer.commands().size(), 1u);
    EXPECT_EQ(printer.commands()[0].title, "Update PPD");
    EXPECT_EQ(printer.commands()[0].text, *text);
    // A failed print status has to reach the caller as false.
    printer.setStatus(platform::kPrintFailed);
    EXPECT_FALSE(writer->writePPDForPPDKey("QXPSDValues", values, "Updating PPD.", &printer));
}

// Sends a list, applies the command to the PPD text, opens the result and reads the list back.
TEST(DynamicPPDWriter, WriteFilterReadBack) {
    PropertyList presets = PropertyList::array();
    for (int i = 0; i < 40; ++i)
        presets.append(PropertyList::dictionary({{"name", "preset " + std::to_string(i)},
                                                 {"value", PropertyList::integer(i * 1000)}}));
    // The keyword already holds a value, so the first write replaces one and does not just add.
    std::string ppdText = fixture::basePpd(fixture::chunkLines("QXPresets", sampleDictionary()));
    for (const auto &list : {presets, sampleDictionary()}) {
        platform::RecordingPrinter printer;
        ASSERT_TRUE(QV27T4W8_CLS_DynamicPPDWriter(PPD::ppdWithPPDStruct(nullptr))
                        .writePPDForPPDKey("QXPresets", list, &printer));
        auto updated = fixture::applyStoreCommand(ppdText, printer.commands().at(0).text);
        ASSERT_TRUE(updated);
        // The text carries over to the next round. There a small dictionary replaces the 40
        // entries, so pieces left over from the longer value would spoil the read.
        ppdText = *updated;
        fixture::OpenedPpd file(ppdText);
        ASSERT_TRUE(file.handle()) << file.error();
        auto back = QV27T4W8_CLS_DynamicPPDReader::readerWithPPD(file.handle())->arrayForPPDKey("QXPresets");
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, list);
    }
    // The fixture accepts no other command word, which shows that the successes above depend on
    // the right one.
    EXPECT_FALSE(fixture::applyStoreCommand(ppdText, "other.Command QXPresets\n<plist/>"));
}

// Builds the converter from a map with two difficult cases: two keys that share one PPD name, and
// a value that is not a string.
TEST(PSDKeyConversion, MapsAndPrintSettingsKeys) {
    PropertyList map = PropertyList::dictionary(
        {{"staple", "Staple"}, {"a_first", "Shared"}, {"b_second", "Shared"}, {"count", PropertyList::integer(1)}});
    Opened o(fixture::chunkLines("QXPsdPpdConversionMap", map));
    ASSERT_TRUE(o.file.handle());
    auto converter = QV27T4W8_CLS_PSDKeyConversion::converterWithPPDFile(o.file.handle());
    EXPECT_EQ(converter->ppdKeyForPsdKey("staple"), "Staple");
    EXPECT_EQ(converter->psdKeyForPpdKey("Staple"), "staple");
    // Both a_first and b_second map to Shared. The reverse map can hold one of them, and the later
    // key wins.
    EXPECT_EQ(converter->psdKeyForPpdKey("Shared"), "b_second");
    EXPECT_FALSE(converter->ppdKeyForPsdKey("count"));
    EXPECT_FALSE(converter->ppdKeyForPsdKey("absent"));
    // Three of the four entries remain, as count has an integer value and is left out.
    EXPECT_EQ(converter->psdToPpdDict().size(), 3u);

    // Without a PPD there is still a converter, with both maps empty.
    auto empty = QV27T4W8_CLS_PSDKeyConversion::initWithPPDStruct(nullptr);
    EXPECT_TRUE(empty->psdToPpdDict().empty());
    EXPECT_TRUE(empty->ppdToPsdDict().empty());

    std::string key = QV27T4W8_CLS_PSDKeyConversion::pmprintsettingsKeyForPsdKey("staple");
    EXPECT_EQ(key, std::string(platform::kDriverKeyPrefix) + "staple");
    // The key prefix is the domain prefix plus a dot, so both ways of building the key must agree.
    EXPECT_EQ(key, std::string(platform::kDriverDomainPrefix) + ".staple");
    EXPECT_TRUE(QV27T4W8_CLS_PSDKeyConversion::isPmprintsettingsKey(key));
    EXPECT_EQ(QV27T4W8_CLS_PSDKeyConversion::psdKeyForPmprintsettingsKey(key), "staple");
    // None of these carries the full prefix, including the empty text and short ones such as
    // "com". Both functions must agree on that.
    for (const char *other : {"", "staple", "com", "InputSlot"}) {
        EXPECT_FALSE(QV27T4W8_CLS_PSDKeyConversion::isPmprintsettingsKey(other)) << other;
        EXPECT_FALSE(QV27T4W8_CLS_PSDKeyConversion::psdKeyForPmprintsettingsKey(other)) << other;
    }
    EXPECT_TRUE(QV27T4W8_CLS_PSDKeyConversion::isPPDKey("QXMedia"));
    EXPECT_FALSE(QV27T4W8_CLS_PSDKeyConversion::isPPDKey("qxMedia"));
    // A text shorter than the two-letter prefix must be handled as no match.
    EXPECT_FALSE(QV27T4W8_CLS_PSDKeyConversion::isPPDKey("Q"));
}
