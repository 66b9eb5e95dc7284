// Insert sheets, interleaves and the insert-sheet text: the integer-state
// parser, the readers on small DevCaps documents, the writers into fresh
// ones and the way back for every variant.
#include "CapInsertSheetType.h"
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "DeviceCap.h"
#include "DeviceCapFactory.h"
#include "devcap_fixture.h"
#include "capability_text.h"
#include "codec_fixture.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using capability_text::render;
using codec_fixture::Document;
using codec_fixture::Map;
using codec_fixture::doc;
using codec_fixture::layout;
using codec_fixture::integer;

// The predicate picks the RunList DevCaps whose TypeOccurrenceNum is "0 1", the same one that
// runList() builds and the insert-sheet writer produces. A RunList without that attribute would
// not match.
const char kTextPath[] = "RunList[@TypeOccurrenceNum='0 1']/InsertSheet/Layout/MarkObject";

// Keeps three conditions apart that matter to these tests: "-" for no object, "{}" for an object
// without ranges, and a trailing "d" with the value only if a default is set. The ranges 1 to 3
// and 5 with default 2 become "{1 ~ 3,5,}d2".
std::string codes(const CapIntegerType *c) {
    if (c == nullptr) return "-";
    std::string text = "{";
    for (const RangeLong *r : c->getRangeList()) text += r->toString() + ",";
    return text + "}" + (c->hasDefault() ? "d" + std::to_string(c->getDefault()) : std::string());
}

// pages | sheets | position | content | copies | media, "i" for an interleave.
std::string sheetText(const CapAttribute *cap) {
    const auto *s = dynamic_cast<const CapInsertSheetType *>(cap);
    // The cast also gives null for a capability of another type, which is then rendered in the
    // general form, so a stray child shows up in the text instead of vanishing.
    if (s == nullptr) return render(cap);
    return std::string(s->isInterleaves() ? "i " : "") + codes(s->getInsertSheetPages()) + " | " +
           codes(s->getInsertSheetSheets()) + " | " + codes(s->getInsertSheetPosition()) + " | " +
           codes(s->getInsertSheetContent()) + " | " + codes(s->getInsertSheetCopies()) + " | " +
           (s->getInsertSheetMedia() ? s->getInsertSheetMedia()->getName() : "-");
}

// "none" means that the map has no job-insert-sheets entry; a container without children would
// give an empty string. Each child adds one pair of brackets in container order, so the expected
// texts check the order too.
std::string containerText(const Map &map) {
    const auto found = map.map.find("job-insert-sheets");
    if (found == map.map.end()) return "none";
    std::string text;
    for (int i = 0; i < found->second->getChildCapabilitiesCount(); ++i) {
        text += "[" + sheetText(found->second->getChildCapability(i)) + "]";
    }
    return text;
}

// Reads into a new map and returns the container as text. The flag goes both to the Document,
// which chooses the base element, and to the reader; the two must agree or the reader searches
// from the wrong level.
std::string readContainer(const std::string &document, bool relative = false) {
    Document in(document, relative);
    Map map;
    DevCapReader().readInsertAndOrInterleaveSheets(in.base(), map.map, relative);
    return containerText(map);
}

// Insert sheets are read from this RunList DevCaps, interleaves and indexed sheets from what
// layout() builds; the tests choose the kind of sheet partly by which wrapper they use.
std::string runList(const std::string &content) {
    return "<DevCaps Name=\"RunList\" TypeOccurrenceNum=\"0 1\"><DevCap>" + content + "</DevCap></DevCaps>";
}

// Read back as "{1 ~ 3,5,}d2". The RunList insert sheets depend on this state: without Pages none
// is reported.
const char kPages[] = "<IntegerState Name=\"Pages\" AllowedValueList=\"1 ~ 3 5\" DefaultValue=\"2\"/>";
// SheetType decides whether an InsertSheet DevCap counts at all: InsertSheet is needed below
// RunList and SeparatorSheet below Layout.
const char kInsertType[] = "<EnumerationState Name=\"SheetType\" AllowedValueList=\"InsertSheet\"/>";
const char kSeparatorType[] = "<EnumerationState Name=\"SheetType\" AllowedValueList=\"SeparatorSheet\"/>";

// Pins down how the text of an integer state is split. Blanks around "~" do not matter. "1~2~3"
// and the reversed "5 ~ 3" give no range, but "1 ~ -1" is kept, so -1 is allowed as an upper end
// below the lower one. Text that is no number gives 0, and numbers too large for 64 bits are held
// at the largest or smallest value.
TEST(InsertSheetCodecTest, ParsesIntegerStateTexts) {
    const struct {
        const char *list, *defaults, *expected;
    } cases[] = {
        {"1 ~ 5 7 ~ 9", "", "{1 ~ 5,7 ~ 9,}"},
        {"1 ~ 5 7", "", "{1 ~ 5,7,}"},
        {"1~5 7", "", "{1 ~ 5,7,}"},
        {"1 2 3", "", "{1,2,3,}"},
        {"1~2~3", "", "{}"},
        {"5 ~ 3", "", "{}"},
        {"1 ~ -1", "", "{1 ~ -1,}"},
        {"", "", "{}"},
        {"", " 2 ", "{}d2"},
        {"x7 -4", "x", "{0,-4,}d0"},
        {"99999999999999999999 ~ -99999999999999999999", "-99999999999999999999",
         "{9223372036854775807 ~ -9223372036854775808,}d-9223372036854775808"},
    };
    for (const auto &c : cases) {
        // DefaultValue is written only when the row has one, because a missing default and a
        // default read as 0 must stay distinguishable: "{}" against "{0,-4,}d0".
        Document in(std::string("<IntegerState AllowedValueList=\"") + c.list + "\"" +
                    (*c.defaults ? std::string(" DefaultValue=\"") + c.defaults + "\"" : "") + "/>");
        std::unique_ptr<CapIntegerType> parsed(DevCapReader().readElementAsIntType(in.root()));
        EXPECT_EQ(codes(parsed.get()), c.expected) << c.list;
    }
    // A null element still yields an object, only without ranges: codes() would give "-" for a
    // null result.
    std::unique_ptr<CapIntegerType> none(DevCapReader().readElementAsIntType(nullptr));
    EXPECT_EQ(codes(none.get()), "{}");
}

TEST(InsertSheetCodecTest, ReadsInsertSheets) {
    // Traced through the first row: Header, Trailer and Slip become positions 2, 1 and 0 with
    // default 2. Of the formats only Cover counts for an insert sheet, as content 3, and Blank is
    // dropped. PageCopies gives the copies 1 ~ 5, and the MediaRef DevCap alone is enough for the
    // media object.
    const std::string insert = "<DevCap Name=\"InsertSheet\">" + std::string(kInsertType) +
                               "<EnumerationState Name=\"SheetUsage\" AllowedValueList=\"Header Trailer Slip\" "
                               "DefaultValue=\"Header\"/><NameState Name=\"SheetFormat\" AllowedValueList=\"Blank "
                               "Cover\" DefaultValue=\"Cover\"/><DevCap Name=\"RunList\"><IntegerState "
                               "Name=\"PageCopies\" AllowedValueList=\"1 ~ 5\" DefaultValue=\"2\"/></DevCap><DevCap "
                               "Name=\"Layout\"><DevCap Name=\"MediaRef\"/></DevCap></DevCap>";
    const struct {
        std::string document;
        const char *expected;
    } cases[] = {
        {doc(runList(kPages + insert)), "[{1 ~ 3,5,}d2 | - | {2,1,0,}d2 | {3,}d3 | {1 ~ 5,}d2 | insert-sheet-media]"},
        // Pages only 0 ~ -1: an insert sheet without pages.
        {doc(runList("<IntegerState Name=\"Pages\" AllowedValueList=\"0 ~ -1\"/><DevCap Name=\"InsertSheet\">" +
                     std::string(kInsertType) + "</DevCap>")),
         "[{} | - | - | - | - | -]"},
        {doc(runList("<DevCap Name=\"InsertSheet\">" + std::string(kInsertType) + "</DevCap>")), "none"},
        {doc(runList(kPages + std::string("<DevCap Name=\"InsertSheet\"><EnumerationState Name=\"SheetType\" "
                                          "AllowedValueList=\"JobSheet\"/></DevCap>"))),
         "none"},
        // The copies of a second insert-sheet DevCap are not found; its other states are.
        {doc(runList(kPages + std::string("<DevCap Name=\"InsertSheet\">") + kInsertType + "</DevCap>" +
                     "<DevCap Name=\"InsertSheet\"><EnumerationState Name=\"SheetUsage\" AllowedValueList=\"Trailer\"/>"
                     "<DevCap Name=\"RunList\"><IntegerState Name=\"PageCopies\" AllowedValueList=\"1 ~ 5\"/></DevCap>"
                     "<DevCap Name=\"Layout\"><DevCap Name=\"MediaRef\"/></DevCap></DevCap>")),
         "[{1 ~ 3,5,}d2 | - | {1,} | - | - | insert-sheet-media]"},
        {doc(""), "none"},
    };
    // The document is added to the message because the rows have no labels.
    for (const auto &c : cases) EXPECT_EQ(readContainer(c.document), c.expected) << c.document;

    // A document without insert DevCaps leaves an earlier entry in place.
    Document in(doc(""));
    // The entry is put in before the read and must come out unchanged, so the reader may neither
    // clear the key nor replace it with an empty container when it finds no sheets.
    Map map;
    map.put(new CapJtObjType("job-insert-sheets"));
    DevCapReader().readInsertAndOrInterleaveSheets(in.root(), map.map, false);
    EXPECT_EQ(map.render("job-insert-sheets"), "Capability JTOBJ_TYPE job-insert-sheets");
}

// Checks which Layout sheets become interleaves and which become indexed sheets. SeparatorSheet
// must be the only allowed type: with JobSheet beside it nothing is stored. A velacrest:SheetIndex
// state makes the sheet an indexed one, which has a sheets column, no pages and no "i".
TEST(InsertSheetCodecTest, ReadsAndClassifiesInterleaves) {
    auto insertSheet = [](const std::string &states) { return "<DevCap Name=\"InsertSheet\">" + states + "</DevCap>"; };
    // For an interleave Blank and Duplicate are contents 1 and 2 and a NoOp that allows true adds
    // 4, while Cover and the usage Header are dropped. Of the two RunList DevCaps the first
    // supplies the copies, so 1 ~ 3 is reported and not 7.
    const std::string full =
        std::string(kSeparatorType) +
        "<BooleanState Name=\"velacrest:NoOp\" AllowedValueList=\"true false\" DefaultValue=\"false\"/>"
        "<NameState Name=\"SheetFormat\" AllowedValueList=\"Blank Duplicate Cover\" DefaultValue=\"Blank\"/>"
        "<EnumerationState Name=\"SheetUsage\" AllowedValueList=\"Interleaved InterleavedBefore Header\" "
        "DefaultValue=\"InterleavedBefore\"/><DevCap Name=\"RunList\"><IntegerState Name=\"Copies\" "
        "AllowedValueList=\"1 ~ 3\"/></DevCap><DevCap Name=\"RunList\"><IntegerState Name=\"PageCopies\" "
        "AllowedValueList=\"7\"/></DevCap><DevCap Name=\"Layout\"><DevCap Name=\"MediaRef\"/></DevCap>";
    // Interleaves are given the pages 0 ~ -1 although no Pages state is present. The result order
    // does not follow the document: an indexed sheet written first is still listed after the
    // interleave, and RunList insert sheets come before both.
    const struct {
        std::string document;
        const char *expected;
    } cases[] = {
        {doc(layout(insertSheet(kSeparatorType))), "[i {0 ~ -1,} | - | - | - | - | -]"},
        {doc(layout(insertSheet(full))), "[i {0 ~ -1,} | - | {1,2,}d2 | {1,2,4,}d4 | {1 ~ 3,} | insert-sheet-media]"},
        {doc(layout(insertSheet(std::string(kSeparatorType) +
                                "<BooleanState Name=\"velacrest:NoOp\" AllowedValueList=\"false\"/>"))),
         "[i {0 ~ -1,} | - | - | - | - | -]"},
        // Another first IntegerState: ignored; the last interleave wins.
        {doc(layout(insertSheet(std::string(kSeparatorType) + "<IntegerState Name=\"velacrest:Other\"/>") +
                    insertSheet(kSeparatorType) +
                    insertSheet(std::string(kSeparatorType) +
                                "<EnumerationState Name=\"SheetUsage\" AllowedValueList=\"Interleaved\"/>"))),
         "[i {0 ~ -1,} | - | {1,} | - | - | -]"},
        {doc(layout(insertSheet("<EnumerationState Name=\"SheetType\" AllowedValueList=\"SeparatorSheet JobSheet\"/>"))),
         "none"},
        // Indexed, after the interleave; an indexed DevCap needs its SheetType.
        {doc(layout(insertSheet(std::string(kSeparatorType) +
                                "<IntegerState Name=\"velacrest:SheetIndex\" AllowedValueList=\"2 ~ 4\" "
                                "DefaultValue=\"3\"/><BooleanState Name=\"velacrest:NoOp\" AllowedValueList=\"true\"/>") +
                    insertSheet(kSeparatorType))),
         "[i {0 ~ -1,} | - | - | - | - | -][- | {2 ~ 4,}d3 | - | {4,} | - | -]"},
        {doc(layout(insertSheet("<IntegerState Name=\"velacrest:SheetIndex\" AllowedValueList=\"2\"/>"))), "none"},
        {doc(runList(kPages + std::string("<DevCap Name=\"InsertSheet\">") + kInsertType + "</DevCap>") +
             layout(insertSheet(kSeparatorType))),
         "[{1 ~ 3,5,}d2 | - | - | - | - | -][i {0 ~ -1,} | - | - | - | - | -]"},
    };
    for (const auto &c : cases) EXPECT_EQ(readContainer(c.document), c.expected) << c.document;
    // Relative: the interleaves sit directly below the element handed over.
    EXPECT_EQ(readContainer(doc("<DevCap Name=\"Entry\">" + insertSheet(full) + "</DevCap>"), true),
              "[i {0 ~ -1,} | - | {1,2,}d2 | {1,2,4,}d4 | {1 ~ 3,} | insert-sheet-media]");
}

// Builds a sheet from its parts; a null part stays unset and is shown as "-". The callers pass
// pointers taken out of their smart pointers with release(), so nothing in these tests frees the
// parts afterwards.
CapInsertSheetType *sheetOf(CapIntegerType *pages, CapIntegerType *sheets, CapIntegerType *position,
                            CapIntegerType *content, CapIntegerType *copies, bool media) {
    auto *sheet = DeviceCapFactory().newCapInsertSheetType();
    sheet->setInsertSheetPages(pages);
    sheet->setInsertSheetSheets(sheets);
    sheet->setInsertSheetPosition(position);
    sheet->setInsertSheetContent(content);
    sheet->setInsertSheetCopies(copies);
    // The name has to be the one the reader gives its media object, because sheetText prints it
    // and the way back is compared as text.
    if (media) sheet->setInsertSheetMedia(new CapJtObjType("insert-sheet-media"));
    return sheet;
}

// Writes one sheet into a new document and returns its text. The sheet is handed to the container
// on the stack, so a caller should not use the pointer again and needs a new sheet for each call.
std::string writeOne(CapInsertSheetType *sheet, bool relative = false) {
    Document out(relative);
    CapJtObjType container("job-insert-sheets");
    container.addChildCapability(sheet);
    DevCapWriter().writeInsertAndOrInterleaveSheets(out.base(), &container, "", relative);
    return out.text();
}

// Codes are translated back into states: 4 becomes NoOp, 1 and 2 become Blank and Duplicate. With
// 1 and 4 allowed and 4 as default, NoOp is written as "true false" with default true. With 4
// alone it is only "true" and SheetFormat is left out.
TEST(InsertSheetCodecTest, WritesInterleaveContentAndCopies) {
    const struct {
        CapInsertSheetType *sheet;
        // The second text must not occur anywhere in the output. It catches a state or default
        // that should have been left out, which a search for the expected part alone cannot show.
        std::string written, absent;
    } cases[] = {
        {sheetOf(nullptr, nullptr, nullptr, integer("", {{1, 1}, {4, 4}}, 4).release(), nullptr, false),
         "<BooleanState AllowedValueList=\"true false\" DefaultValue=\"true\" Name=\"velacrest:NoOp\"/><NameState "
         "AllowedValueList=\"Blank\" HasDefault=\"false\" Name=\"SheetFormat\"/>",
         "IntegerState"},
        {sheetOf(nullptr, nullptr, nullptr, integer("", {{4, 4}}).release(), nullptr, false),
         "<BooleanState AllowedValueList=\"true\" HasDefault=\"false\" Name=\"velacrest:NoOp\"/></DevCap>", "SheetFormat"},
        // A range over several codes is passed over; its default stands alone.
        {sheetOf(nullptr, nullptr, nullptr, integer("", {{1, 2}}, 2).release(), nullptr, false),
         "<NameState DefaultValue=\"Duplicate\" Name=\"SheetFormat\"/>", "NoOp"},
        {sheetOf(nullptr, nullptr, integer("", {{2, 2}, {1, 3}}, 7).release(), nullptr,
                 integer("", {{1, 99}}, 100).release(), false),
         "<EnumerationState AllowedValueList=\"InterleavedBefore\" HasDefault=\"false\" Name=\"SheetUsage\"/><DevCap "
         "Name=\"RunList\"><IntegerState AllowedValueList=\"1 ~ 99\" HasDefault=\"false\" Name=\"PageCopies\"/>",
         "DefaultValue=\"100\""},
        // The empty default of an unknown position leaves a SheetUsage without values.
        {sheetOf(nullptr, nullptr, integer("", {{5, 5}}, 7).release(), nullptr, nullptr, false),
         "<EnumerationState HasDefault=\"false\" Name=\"SheetUsage\"/>", "Interleaved"},
        {sheetOf(nullptr, integer("", {{2, 4}}, 9).release(), nullptr, nullptr, integer("", {{1, 5}}, 3).release(), true),
         "DefaultValue=\"3\" Name=\"PageCopies\"/></DevCap><DevCap Name=\"Layout\"><DevCap "
         "Name=\"MediaRef\"/></DevCap><IntegerState AllowedValueList=\"2 ~ 4\" HasDefault=\"false\" "
         "Name=\"velacrest:SheetIndex\"/></DevCap>",
         "DefaultValue=\"9\""},
    };
    // Defaults outside the allowed ranges are not written: copies 1 ~ 99 lose the default 100 and
    // sheets 2 ~ 4 lose 9, while copies 1 ~ 5 keep 3. The position list {2, 1 ~ 3} leaves only
    // InterleavedBefore, because a range over several codes has no single word.
    for (const auto &c : cases) {
        const std::string text = writeOne(c.sheet);
        EXPECT_NE(text.find(c.written), std::string::npos) << text;
        EXPECT_EQ(text.find(c.absent), std::string::npos) << text;
    }
}

TEST(InsertSheetCodecTest, WritesInsertSheets) {
    // Differs from interleaves in its words: position 0 and content 1 have none here, so {2,1,0}
    // is written as "Header Trailer" and {3,1} as "Cover". The pages default 9 is kept because 5 ~
    // -1 is open at the top, whereas 9 is outside the copies 1 ~ 5 and is left out.
    const std::string text = writeOne(sheetOf(integer("insert-sheet-pages", {{1, 3}, {5, -1}}, 9).release(), nullptr,
                                              integer("", {{2, 2}, {1, 1}, {0, 0}}, 0).release(),
                                              integer("", {{3, 3}, {1, 1}}, 3).release(),
                                              integer("", {{1, 5}}, 9).release(), true));
    EXPECT_NE(text.find("<DevCaps Name=\"RunList\" TypeOccurrenceNum=\"0 1\"><DevCap><DevCap Name=\"InsertSheet\">"
                        "<EnumerationState AllowedValueList=\"InsertSheet\" HasDefault=\"false\" Name=\"SheetType\"/>"
                        "<EnumerationState AllowedValueList=\"Header Trailer\" HasDefault=\"false\" Name=\"SheetUsage\"/>"
                        "<NameState AllowedValueList=\"Cover\" DefaultValue=\"Cover\" Name=\"SheetFormat\"/>"
                        "<DevCap Name=\"RunList\"><IntegerState AllowedValueList=\"1 ~ 5\" HasDefault=\"false\" "
                        "Name=\"PageCopies\"/></DevCap><DevCap Name=\"Layout\"><DevCap Name=\"MediaRef\"/></DevCap>"
                        "</DevCap><IntegerState AllowedValueList=\"1 ~ 3 5 ~ -1\" DefaultValue=\"9\" Name=\"Pages\"/>"),
              std::string::npos)
        << text;

    // Several insert sheets: a DevCap and a Pages state each; one read back.
    Document out;
    // Four children are written in one call to see how they share a document: two complete sheets,
    // an object that is no sheet, and a sheet with empty pages.
    CapJtObjType container("job-insert-sheets");
    container.addChildCapability(sheetOf(integer("p", {{1, 1}}).release(), nullptr, integer("", {{2, 2}}).release(),
                                         nullptr, nullptr, false));
    container.addChildCapability(sheetOf(integer("p", {{4, 4}}).release(), nullptr, integer("", {{1, 1}}).release(),
                                         nullptr, nullptr, false));
    container.addChildCapability(new CapJtObjType("stray"));
    container.addChildCapability(sheetOf(integer("p", {}).release(), nullptr, nullptr, nullptr, nullptr, false));
    DevCapWriter().writeInsertAndOrInterleaveSheets(out.root(), &container, "", false);
    const std::string several = out.text();
    // Counts the places where the text occurs, moving on by one character after each hit.
    auto count = [&](const std::string &what) {
        std::size_t n = 0;
        for (auto at = several.find(what); at != std::string::npos; at = several.find(what, at + 1)) ++n;
        return n;
    };
    // Three DevCaps for four children: the stray object is passed over. The sheet with empty pages
    // gets its DevCap but no Pages state, hence only two of those.
    EXPECT_EQ(count("<DevCap Name=\"InsertSheet\"><EnumerationState AllowedValueList=\"InsertSheet\""), 3u) << several;
    EXPECT_EQ(count("Name=\"Pages\""), 2u) << several;
    // The reader merges them into one sheet with the first Pages state and the first usage, so the
    // second sheet's pages 4 and position 1 do not come back.
    EXPECT_EQ(readContainer(several), "[{1,} | - | {2,} | - | - | -]");
}

TEST(InsertSheetCodecTest, EveryVariantComesBack) {
    const struct {
        // A function and not a ready sheet, because each row is written twice, once per mode, and
        // writeOne hands its sheet to a container.
        std::function<CapInsertSheetType *()> make;
        const char *back;
        // The result in relative mode when it differs from the absolute one; null means that both
        // modes give the same text.
        const char *relativeBack;
    } cases[] = {
        {[] {
             return sheetOf(integer("", {{0, -1}}).release(), nullptr, integer("", {{1, 1}, {2, 2}}, 2).release(),
                            integer("", {{1, 1}, {2, 2}, {4, 4}}, 4).release(), integer("", {{1, 9}}, 2).release(),
                            true);
         },
         "[i {0 ~ -1,} | - | {1,2,}d2 | {1,2,4,}d4 | {1 ~ 9,}d2 | insert-sheet-media]", nullptr},
        {[] {
             return sheetOf(nullptr, integer("", {{2, 4}, {8, 8}}, 8).release(), integer("", {{2, 2}}).release(),
                            integer("", {{2, 2}}, 2).release(), nullptr, false);
         },
         "[- | {2 ~ 4,8,}d8 | {2,} | {2,}d2 | - | -]", nullptr},
        // The insert sheets' states are looked up at their full path, so in a
        // media catalog entry they do not come back.
        {[] {
             return sheetOf(integer("insert-sheet-pages", {{1, 3}}, 2).release(), nullptr,
                            integer("", {{2, 2}, {1, 1}}, 1).release(), integer("", {{3, 3}}, 3).release(),
                            integer("", {{1, 5}}, 3).release(), true);
         },
         "[{1 ~ 3,}d2 | - | {2,1,}d1 | {3,}d3 | {1 ~ 5,}d3 | insert-sheet-media]", "none"},
        // Empty pages are not written, so the insert sheet is lost.
        {[] { return sheetOf(integer("insert-sheet-pages", {}).release(), nullptr, nullptr, nullptr, nullptr, false); },
         "none", "none"},
    };
    // Written and read in the same mode. The first row's pages 0 ~ -1 make it an interleave and
    // the second row's sheets make it an indexed sheet; both survive either mode.
    for (bool relative : {false, true}) {
        for (const auto &c : cases) {
            const std::string text = writeOne(c.make(), relative);
            const char *expected = relative && c.relativeBack ? c.relativeBack : c.back;
            EXPECT_EQ(readContainer(text, relative), expected) << text;
        }
    }
}

// The fixture supplies log(), through which the tests check the messages for paths that cannot be
// used.
class InsertSheetTextTest : public LogCapture {};

// The text capability is recognised by a MarkObject with nothing in it: a single blank or a child
// DevCap is enough to make the result null. Reading relatively from the root gives null as well,
// since the path does not start there.
TEST_F(InsertSheetTextTest, ReadsOnlyAnEmptyMarkObject) {
    // Leaves five elements open, so each row adds its own MarkObject content and then closes four
    // DevCap elements and the DevCaps.
    const std::string markObject = "<DevCaps Name=\"RunList\" TypeOccurrenceNum=\"0 1\"><DevCap><DevCap "
                                   "Name=\"InsertSheet\"><DevCap Name=\"Layout\"><DevCap Name=\"MarkObject\">";
    const struct {
        std::string document;
        bool relative;
        const char *expected;
    } cases[] = {
        {doc(markObject + "</DevCap></DevCap></DevCap></DevCap></DevCaps>"), false,
         "Capability JTOBJ_TYPE insert-sheet-insert-sheet-text"},
        {doc(markObject + " </DevCap></DevCap></DevCap></DevCap></DevCaps>"), false, "null"},
        {doc(markObject + "<DevCap Name=\"Mark\"/></DevCap></DevCap></DevCap></DevCap></DevCaps>"), false, "null"},
        {doc(markObject + "</DevCap></DevCap></DevCap></DevCap></DevCaps>"), true, "null"},
    };
    for (const auto &c : cases) {
        Document in(c.document);
        Map map;
        DevCapReader().readInsertSheetInsertSheetTextElements(in.root(), "insert-sheet-insert-sheet-text", map.map,
                                                              kTextPath, c.relative);
        EXPECT_EQ(map.render("insert-sheet-insert-sheet-text"), c.expected) << c.document;
    }
    Document in(doc(""));
    Map map;
    DevCapReader reader;
    // An empty path and a path of just "/" are reported with different messages, so both calls are
    // needed for the two log checks.
    reader.readInsertSheetInsertSheetTextElements(in.root(), "insert-sheet-insert-sheet-text", map.map, "", false);
    reader.readInsertSheetInsertSheetTextElements(in.root(), "insert-sheet-insert-sheet-text", map.map, "/", false);
    EXPECT_NE(log().find("Error: missing @XPath attribute for insert-sheet-insert-sheet-text\n"), std::string::npos);
    EXPECT_NE(log().find("Error: Invalid devcapXPath for insert-sheet-insert-sheet-text\n"), std::string::npos);
}

TEST_F(InsertSheetTextTest, WritesInBothModesAndShares) {
    CapJtObjType text("insert-sheet-insert-sheet-text");
    for (bool relative : {false, true}) {
        Document out(relative);
        // One writer serves both calls on purpose: the insert sheets must not reuse the DevCap
        // that the text has just created.
        DevCapWriter writer;
        EXPECT_TRUE(writer.writeInsertSheetInsertSheetTextElements(&text, out.base(), kTextPath, relative));
        // Insert sheets written afterwards get DevCaps of their own.
        CapJtObjType container("job-insert-sheets");
        container.addChildCapability(
            sheetOf(integer("p", {{1, 1}}).release(), nullptr, nullptr, nullptr, nullptr, false));
        writer.writeInsertAndOrInterleaveSheets(out.base(), &container, "", relative);
        const std::string written = out.text();
        // In both modes the text's own InsertSheet DevCap holds Layout before SheetType. The check
        // after it looks for another DevCap that begins with a state at once, which is the insert
        // sheet's.
        const std::string first = relative ? "<DevCap Name=\"Entry\"><DevCap Name=\"InsertSheet\"><DevCap "
                                             "Name=\"Layout\"><DevCap Name=\"MarkObject\"/></DevCap><EnumerationState "
                                             "AllowedValueList=\"InsertSheet\""
                                           : "<DevCap><DevCap Name=\"InsertSheet\"><DevCap Name=\"Layout\"><DevCap "
                                             "Name=\"MarkObject\"/></DevCap><EnumerationState "
                                             "AllowedValueList=\"InsertSheet\"";
        EXPECT_NE(written.find(first), std::string::npos) << written;
        EXPECT_NE(written.find("</DevCap><DevCap Name=\"InsertSheet\"><EnumerationState"), std::string::npos)
            << written;
        // Only the absolute text is read back, because the reader finds the capability by its full
        // path from the root.
        if (!relative) {
            Document back(written);
            Map map;
            DevCapReader().readInsertSheetInsertSheetTextElements(back.root(), text.getName(), map.map, kTextPath,
                                                                  false);
            EXPECT_EQ(map.render(text.getName()), "Capability JTOBJ_TYPE insert-sheet-insert-sheet-text");
        }
    }
    Document out;
    // A null capability, a null element and an empty path are each refused with false.
    EXPECT_FALSE(DevCapWriter().writeInsertSheetInsertSheetTextElements(nullptr, out.root(), kTextPath, false));
    EXPECT_FALSE(DevCapWriter().writeInsertSheetInsertSheetTextElements(&text, nullptr, kTextPath, false));
    EXPECT_FALSE(DevCapWriter().writeInsertSheetInsertSheetTextElements(&text, out.root(), "", false));
    EXPECT_NE(log().find("Error: Cannot create generic capability object for insert-sheet-insert-sheet-text\n"),
              std::string::npos);
}

// Goes through a whole DeviceCap instead of single readers and writers, to check that three
// capabilities that write to the same RunList do not disturb one another.
TEST_F(InsertSheetTextTest, TextAndMarksShareTheFirstInsertSheet) {
    DeviceCapFactory factory;
    std::unique_ptr<DeviceCap> set(factory.newDeviceCap(devcap_fixture::text("finishing/insert_sheet_marks.xml")));
    ASSERT_TRUE(set);
    ASSERT_NE(set->get("insert-sheet-marks"), nullptr);
    EXPECT_TRUE(set->set("insert-sheet-insert-sheet-text", new CapJtObjType("insert-sheet-insert-sheet-text")));
    // Made with new because it is handed to the set, unlike the containers on the stack in the
    // tests that call the writer directly.
    auto *container = new CapJtObjType("job-insert-sheets");
    container->addChildCapability(sheetOf(integer("insert-sheet-pages", {{2, 2}}).release(), nullptr,
                                          integer("", {{2, 2}}).release(), nullptr, nullptr, false));
    EXPECT_TRUE(set->set("job-insert-sheets", container));

    // Name order: the text makes the first insert-sheet DevCap and its empty
    // MarkObject; the anchored marks append a MarkObject of their own to the
    // same Layout; the insert sheet gets a DevCap of its own after it.
    const std::string written = set->toString(false);
    // Ends in "><" so that the second MarkObject must have content, while the first one is closed
    // at once and stays empty.
    const std::string first = "<DevCaps Name=\"RunList\" TypeOccurrenceNum=\"0 1\"><DevCap><DevCap Name=\"InsertSheet\">"
                              "<DevCap Name=\"Layout\"><DevCap Name=\"MarkObject\"/><DevCap Name=\"MarkObject\"><";
    const auto at = written.find(first);
    ASSERT_NE(at, std::string::npos) << written;
    // The search starts behind the matched text, which itself contains an InsertSheet DevCap that
    // would otherwise be found again.
    const auto second = written.find("<DevCap Name=\"InsertSheet\">", at + first.size());
    ASSERT_NE(second, std::string::npos) << written;
    // SheetType must lie between the two DevCaps, so it belongs to the first one, and no
    // MarkObject may follow in the insert sheet's own DevCap.
    EXPECT_NE(written.substr(at, second - at).find("AllowedValueList=\"InsertSheet\""), std::string::npos) << written;
    EXPECT_EQ(written.find("Name=\"MarkObject\"", second), std::string::npos) << written;

    // Reading the written text again shows that the shared Layout can still be told apart: all
    // three names must be found.
    std::unique_ptr<DeviceCap> back(factory.newDeviceCap(written));
    ASSERT_TRUE(back);
    EXPECT_NE(back->get("insert-sheet-marks"), nullptr);
    EXPECT_NE(back->get("job-insert-sheets"), nullptr);
    // The text's MarkObject stays empty beside the marks' own, so the text
    // comes back too.
    EXPECT_NE(back->get("insert-sheet-insert-sheet-text"), nullptr);
}

} // namespace
