// Banner and separator sheets: readers on small DevCaps documents, writers
// into fresh ones, the way back, and the InsertSheet DevCaps they share
// with the interleaves.
#include "CapDoubleType.h"
#include "CapStringType.h"
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "capability_text.h"
#include "codec_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace {

using codec_fixture::Document;
using codec_fixture::Map;
using codec_fixture::doc;
using codec_fixture::layout;
using codec_fixture::integer;

// Wraps raw state XML in one InsertSheet description. The order of the pieces is kept, and it
// matters: the readers list codes in the order in which they meet the values.
std::string sheet(const std::string &states) { return "<DevCap Name=\"InsertSheet\">" + states + "</DevCap>"; }

// Values go into the XML unescaped, so callers must pass text that is valid inside an attribute.
// AllowedValueList is a blank-separated list: "Header Trailer" is two values.
std::string state(const char *kind, const char *name, const char *list, const char *defaults = "") {
    std::string text = std::string("<") + kind + " Name=\"" + name + "\" AllowedValueList=\"" + list + "\"";
    // An empty string means no DefaultValue attribute at all, so this helper cannot express an
    // empty default.
    if (*defaults) text += std::string(" DefaultValue=\"") + defaults + "\"";
    return text + "/>";
}

// The second place where separator sheets are described: an InsertSheet under Disjointing in
// DigitalPrintingParams. The separator reader takes codes 3 and 5 from here, and codes 1, 2 and 4
// from the InsertSheet that layout() holds.
std::string disjointing(const std::string &states) {
    return "<DevCaps Name=\"DigitalPrintingParams\"><DevCap><DevCap Name=\"Disjointing\"><DevCap Name=\"InsertSheet\">" +
           states + "</DevCap></DevCap></DevCap></DevCaps>";
}

// This flag decides who owns a job sheet. The banner reader skips an InsertSheet without it, and
// the separator reader skips one that has it.
const std::string kFlag = state("BooleanState", "velacrest:BannerSheet", "true");
const std::string kJobSheet = state("EnumerationState", "SheetType", "JobSheet");
// Only half of what a banner medium needs: banner-sheet-media is stored when this reference stands
// together with kRootMedia, and not when it stands alone.
const std::string kMediaRef = "<DevCap Name=\"Layout\"><DevCap Name=\"MediaRef\"/></DevCap>";
const std::string kRootMedia = "<DevCaps Name=\"Media\"><DevCap/></DevCaps>";

// The order here is the order of lines in stored(), so the expected strings must follow it. It
// differs from the argument order of writeBannerSheetType, where type comes before text.
const char *const kBannerNames[] = {"job-banner-sheets", "banner-sheet-media", "banner-sheet-text",
                                    "banner-sheet-type"};
// As with the banner names, this order fixes the expected text: object, media, amount, type.
const char *const kSeparatorNames[] = {"job-separator-sheets", "separator-sheet-media", "separator-sheet-amount",
                                       "separator-sheet-type"};

// The capabilities of the group that were stored, one per line.
std::string stored(const Map &map, const char *const (&names)[4]) {
    // The array parameter has a fixed extent of four, so a group of another size does not compile
    // until the signature changes.
    std::string text;
    for (const char *name : names) {
        // Using count() keeps the lookup from inserting missing names. Capabilities outside the
        // group are left out of the text, so these comparisons say nothing about them.
        if (map.map.count(name)) text += map.render(name) + "\n";
    }
    return text;
}

// The default name is a member of the group, not the group's object, and one call still stores the
// object, media, text and type together. Tests pass another name to show that a foreign one stores
// nothing.
std::string readBanner(const std::string &document, const char *name = "banner-sheet-media") {
    Document in(document);
    Map map;
    DevCapReader().readBannerSheetType(in.root(), name, map.map, "LayoutPreparationParams", false);
    return stored(map, kBannerNames);
}

// The relative flag goes to both the fixture and the reader, since the node that base() returns
// and the path the reader follows from it have to agree.
std::string readSeparator(const std::string &document, bool relative = false) {
    Document in(document, relative);
    Map map;
    DevCapReader().readSeparatorSheetType(in.base(), "job-separator-sheets", map.map, "LayoutPreparationParams",
                                          relative);
    return stored(map, kSeparatorNames);
}

// These are char arrays, so one operand must be turned into std::string before text is appended.
// The trailing newline matches the one stored() adds after each capability.
const char kBannerObject[] = "Capability JTOBJ_TYPE job-banner-sheets\n";
const char kSeparatorObject[] = "Capability JTOBJ_TYPE job-separator-sheets\n";

// Banner codes as these rows show them: a SheetUsage of Trailer gives 1, Header gives 2, and a
// velacrest:NoOp that allows true gives 3. A default shown as "-" means none was stored.
TEST(BannerSheetCodecTest, Reads) {
    // The formats are given as Value elements because "%U %D" contains a blank; it has to come
    // back as one value, which a blank-separated AllowedValueList could not carry.
    const std::string text = "<DevCap Name=\"Layout\"><DevCap Name=\"Mark\"><DevCap Name=\"JobField\"><StringState "
                             "Name=\"JobFormat\" DefaultValue=\"%J\"><Value AllowedValue=\"%J\"/><Value "
                             "AllowedValue=\"%U %D\"/></StringState></DevCap></DevCap></DevCap>";
    // In the third row the first SheetUsage holds just Slip and adds neither code nor default. The
    // second gives Trailer 1, skips Other, then gives Header 2, with default Header as 2; NoOp
    // adds 3. The result is {1,2,3} with default 2. In the fourth row the default Other matches no
    // code, so no default is stored.
    const struct {
        std::string document;
        std::string expected;
    } cases[] = {
        // The last flagged description counts.
        {doc(layout(sheet(kFlag + kJobSheet + state("EnumerationState", "SheetUsage", "Header")) +
                    sheet(kFlag + kJobSheet + state("EnumerationState", "SheetUsage", "Trailer")) +
                    sheet(kJobSheet + state("EnumerationState", "SheetUsage", "Header")))),
         std::string(kBannerObject) + "Integer banner-sheet-type {1,} default=- required=\n"},
        // Without SheetType: no type, whatever the usage and NoOp say.
        {doc(kRootMedia + layout(sheet(kFlag + kMediaRef + state("EnumerationState", "SheetUsage", "Header") +
                                       state("BooleanState", "velacrest:NoOp", "true")))),
         std::string(kBannerObject) + "Capability JTOBJ_TYPE banner-sheet-media\n"},
        // Usage states without Header or Trailer are passed over.
        {doc(layout(sheet(kFlag + kJobSheet + state("EnumerationState", "SheetUsage", "Slip", "Slip") +
                          state("EnumerationState", "SheetUsage", "Trailer Other Header", "Header") +
                          state("BooleanState", "velacrest:NoOp", "true false", "false") + text))),
         std::string(kBannerObject) +
             "String banner-sheet-text state=2 {%J,%U %D,} default=%J required= regexp=\n"
             "Integer banner-sheet-type {1,2,3,} default=2 required=\n"},
        // A NoOp allowing only "false" is no "no banner" choice.
        {doc(layout(sheet(kFlag + kJobSheet + state("EnumerationState", "SheetUsage", "Header", "Other") +
                          state("BooleanState", "velacrest:NoOp", "false")))),
         std::string(kBannerObject) + "Integer banner-sheet-type {2,} default=- required=\n"},
        // An empty text state, media without the root's Media path.
        {doc(layout(sheet(kFlag + kMediaRef +
                          "<DevCap Name=\"Layout\"><DevCap Name=\"Mark\"><DevCap Name=\"JobField\"><StringState "
                          "Name=\"JobFormat\"/></DevCap></DevCap></DevCap>"))),
         kBannerObject},
        {doc(layout(sheet(kJobSheet + state("EnumerationState", "SheetUsage", "Header")))), ""},
        {doc(""), ""},
    };
    // The document is printed on failure because the rows have no names of their own.
    for (const auto &c : cases) EXPECT_EQ(readBanner(c.document), c.expected) << c.document;
    // The same document that gave a result above must give nothing when the requested name belongs
    // to the separator group.
    EXPECT_EQ(readBanner(cases[0].document, "job-separator-sheets"), "");
}

// A null argument means that capability is not offered. Each call writes into a fresh document, so
// the returned text holds nothing from earlier writes. Mind the order: type comes before text.
std::string writeBanner(CapAttribute *sheets, CapAttribute *media, CapAttribute *type, CapAttribute *text,
                        bool relative = false) {
    Document out(relative);
    DevCapWriter().writeBannerSheetType(out.base(), sheets, media, type, text, "LayoutPreparationParams", relative);
    return out.text();
}

TEST(BannerSheetCodecTest, WritesAndReadsBack) {
    // These live on the stack and are passed straight to the writer. They must not be put into a
    // Map, which is given heap objects elsewhere in these tests.
    CapJtObjType sheets("job-banner-sheets"), media("banner-sheet-media");
    CapStringType text("banner-sheet-text");
    text.addValue("%J");
    text.setDefault("%J");
    // The writes are stored as lambdas so that the temporary from integer() is created inside the
    // call and lives until the writer returns. They capture the locals by reference, which is fine
    // as long as they run within this test. The field written is a fragment to search for, while
    // back is the complete text read back.
    const struct {
        std::function<std::string()> write;
        const char *written;
        std::string back;
    } cases[] = {
        {[&] { return writeBanner(&sheets, nullptr, integer("banner-sheet-type", {{2, 2}, {1, 1}}, 2).get(), nullptr); },
         "<DevCap Name=\"InsertSheet\"><BooleanState AllowedValueList=\"true\" HasDefault=\"false\" "
         "Name=\"velacrest:BannerSheet\"/><EnumerationState AllowedValueList=\"JobSheet\" HasDefault=\"false\" "
         "Name=\"SheetType\"/><EnumerationState AllowedValueList=\"Header Trailer\" DefaultValue=\"Header\" "
         "Name=\"SheetUsage\"/><BooleanState AllowedValueList=\"false\" HasDefault=\"false\" Name=\"velacrest:NoOp\"/>",
         std::string(kBannerObject) + "Integer banner-sheet-type {2,1,} default=2 required=\n"},
        {[&] { return writeBanner(nullptr, nullptr, integer("banner-sheet-type", {{3, 3}}, 3).get(), nullptr); },
         "<EnumerationState AllowedValueList=\"JobSheet\" HasDefault=\"false\" Name=\"SheetType\"/><BooleanState "
         "AllowedValueList=\"true\" HasDefault=\"false\" Name=\"velacrest:NoOp\"/></DevCap>",
         std::string(kBannerObject) + "Integer banner-sheet-type {3,} default=- required=\n"},
        // Lower bounds only; codes outside 1 to 3 write nothing.
        {[&] { return writeBanner(nullptr, nullptr, integer("banner-sheet-type", {{1, 2}, {7, 7}}).get(), nullptr); },
         "<EnumerationState AllowedValueList=\"Trailer\" HasDefault=\"false\" Name=\"SheetUsage\"/>",
         std::string(kBannerObject) + "Integer banner-sheet-type {1,} default=- required=\n"},
        {[&] { return writeBanner(&sheets, nullptr, nullptr, nullptr); },
         "<BooleanState AllowedValueList=\"true\" HasDefault=\"false\" Name=\"velacrest:BannerSheet\"/><EnumerationState "
         "AllowedValueList=\"JobSheet\" HasDefault=\"false\" Name=\"SheetType\"/></DevCap>",
         kBannerObject},
        {[&] { return writeBanner(nullptr, &media, nullptr, nullptr); },
         "<DevCap Name=\"Layout\"><DevCap Name=\"MediaRef\"/></DevCap></DevCap></DevCap></DevCaps><DevCaps "
         "Name=\"Media\"><DevCap/></DevCaps>",
         std::string(kBannerObject) + "Capability JTOBJ_TYPE banner-sheet-media\n"},
        {[&] { return writeBanner(nullptr, &media, nullptr, &text); },
         "<DevCap Name=\"Layout\"><DevCap Name=\"MediaRef\"/><DevCap Name=\"Mark\"><DevCap Name=\"JobField\"><StringState "
         "DefaultValue=\"%J\" Name=\"JobFormat\">",
         std::string(kBannerObject) + "Capability JTOBJ_TYPE banner-sheet-media\n" +
             "String banner-sheet-text state=2 {%J,} default=%J required= regexp=\n"},
    };
    // Two rows lose something on the way. Code 3 with default 3 becomes NoOp "true" without a
    // default, so it reads back with none. The range 1 to 2 is written by its lower bound alone,
    // so it reads back as {1}, not {1,2}.
    for (const auto &c : cases) {
        const std::string written = c.write();
        EXPECT_NE(written.find(c.written), std::string::npos) << written;
        // Reading back also shows that the job-banner-sheets object returns when only media, type
        // or text was written: the flagged InsertSheet is enough for the reader to store it.
        EXPECT_EQ(readBanner(written), c.back) << written;
    }
    // With nothing to describe, the writer must not leave even an empty DevCap behind.
    EXPECT_EQ(writeBanner(nullptr, nullptr, nullptr, nullptr), "<DeviceCap/>");

    // Each write makes a description of its own.
    Document out;
    // One writer and one document serve both calls, so that a description left by the first call
    // is there for the second to find.
    DevCapWriter writer;
    writer.writeBannerSheetType(out.root(), &sheets, nullptr, nullptr, nullptr, "", false);
    writer.writeBannerSheetType(out.root(), &sheets, nullptr, nullptr, nullptr, "", false);
    const std::string twice = out.text();
    // A closing tag directly followed by a new flagged InsertSheet shows that the second
    // description stands beside the first and was not merged into it.
    EXPECT_NE(twice.find("</DevCap><DevCap Name=\"InsertSheet\"><BooleanState"), std::string::npos) << twice;

    // Relative: below the entry's own InsertSheet DevCap.
    const std::string relative =
        writeBanner(&sheets, nullptr, integer("banner-sheet-type", {{2, 2}}).get(), nullptr, true);
    // The Entry element comes from the fixture's relative document. InsertSheet has to follow it
    // directly, with no LayoutPreparationParams level between, although that name was passed to
    // the writer.
    EXPECT_NE(relative.find("<DevCap Name=\"Entry\"><DevCap Name=\"InsertSheet\"><BooleanState"), std::string::npos)
        << relative;
    // The text must be reopened as a relative document too, so that base() gives the reader the
    // matching starting point.
    Document back(relative, true);
    Map map;
    // The resource name is empty here and the sheet is still found.
    DevCapReader().readBannerSheetType(back.base(), "job-banner-sheets", map.map, "", true);
    EXPECT_EQ(stored(map, kBannerNames), std::string(kBannerObject) + "Integer banner-sheet-type {2,} default=- required=\n");
}

TEST(SeparatorSheetCodecTest, Reads) {
    // One Disjointing description with everything in it, shared by two rows. SlipCopy gives code 3
    // and NoOp gives 5. The amount's default of 20 lies outside 1 to 9, so it must not appear in
    // any result.
    const std::string slip = state("EnumerationState", "SheetType", "SeparatorSheet") +
                             state("EnumerationState", "SheetUsage", "SlipCopy", "SlipCopy") +
                             state("BooleanState", "velacrest:NoOp", "true false") + kMediaRef +
                             state("IntegerState", "velacrest:SeparatorAmount", "1 ~ 9", "20");
    // In the first row "JobSheet Other" is not exactly JobSheet and the second sheet is flagged,
    // so the third is taken: Header 2, Trailer 1, NoOp 4, default 2. The fourth is ignored. Where
    // both forms are present, the defaults Header (2) and SlipCopy (3) compete and 3 is kept.
    const struct {
        std::string document;
        std::string expected;
    } cases[] = {
        // SheetType exactly JobSheet, not flagged as banner; the first one counts.
        {doc(layout(sheet(state("EnumerationState", "SheetType", "JobSheet Other") +
                          state("EnumerationState", "SheetUsage", "Trailer")) +
                    sheet(kFlag + kJobSheet + state("EnumerationState", "SheetUsage", "Trailer")) +
                    sheet(kJobSheet + state("EnumerationState", "SheetUsage", "Header Trailer", "Header") +
                          state("BooleanState", "velacrest:NoOp", "true")) +
                    sheet(kJobSheet + state("EnumerationState", "SheetUsage", "Trailer")))),
         std::string(kSeparatorObject) + "Integer separator-sheet-type {2,1,4,} default=2 required=\n"},
        // Only the Disjointing form: codes 3 and 5, no media, the amount's
        // default outside its range dropped.
        {doc(disjointing(slip)), std::string(kSeparatorObject) +
                                     "Integer separator-sheet-amount {1 ~ 9,} default=- required=\n"
                                     "Integer separator-sheet-type {3,5,} default=3 required=\n"},
        // A Disjointing SheetType without SeparatorSheet suppresses 3, not 5.
        {doc(disjointing(state("EnumerationState", "SheetType", "JobSheet") +
                         state("EnumerationState", "SheetUsage", "SlipCopy", "SlipCopy") +
                         state("BooleanState", "velacrest:NoOp", "true"))),
         std::string(kSeparatorObject) + "Integer separator-sheet-type {5,} default=- required=\n"},
        // The sheet between copies' default wins; media needs both forms.
        {doc(layout(sheet(kJobSheet + kMediaRef + state("EnumerationState", "SheetUsage", "Header", "Header"))) +
             disjointing(slip)),
         std::string(kSeparatorObject) + "Capability JTOBJ_TYPE separator-sheet-media\n" +
             "Integer separator-sheet-amount {1 ~ 9,} default=- required=\n" +
             "Integer separator-sheet-type {2,3,5,} default=3 required=\n"},
        // No code, no amount; a NoOp allowing only false gives no code.
        {doc(layout(sheet(kJobSheet + state("BooleanState", "velacrest:NoOp", "false"))) +
             disjointing(state("IntegerState", "velacrest:SeparatorAmount", "1 ~ 9"))),
         kSeparatorObject},
        {doc(layout(sheet(kFlag + kJobSheet))), ""},
    };
    // The amount depends on the type: where no code results, as in the row with NoOp "false" and
    // an amount, just the object is stored.
    for (const auto &c : cases) EXPECT_EQ(readSeparator(c.document), c.expected) << c.document;
    // The first row's document is known to give a result, so an empty map below comes from the
    // arguments and not from the content.
    Document in(cases[0].document);
    Map map;
    DevCapReader reader;
    // First an empty capability name, then an empty resource name. Both calls fill the same map,
    // so the one check at the end covers them both.
    reader.readSeparatorSheetType(in.root(), "", map.map, "LayoutPreparationParams", false);
    reader.readSeparatorSheetType(in.root(), "job-separator-sheets", map.map, "", false);
    EXPECT_TRUE(map.map.empty());
}

// The amount is not an argument of its own: the writer looks it up in the map. The map is taken by
// non-const reference because writing may change the stored amount, as when an out-of-range
// default is dropped.
std::string writeSeparator(CapAttribute *sheets, CapAttribute *media, CapAttribute *type, Map &map,
                           bool relative = false) {
    Document out(relative);
    DevCapWriter().writeSeparatorSheetType(out.base(), sheets, media, type, map.map, "LayoutPreparationParams",
                                           relative);
    return out.text();
}

TEST(SeparatorSheetCodecTest, WritesAndReadsBack) {
    // Stack objects handed to the writer as plain pointers, like the banner ones; they stay out of
    // the map.
    CapJtObjType sheets("job-separator-sheets"), media("separator-sheet-media");
    // The first two rows differ in order and in the amount. With 2 before 4, NoOp is written as
    // "true false"; with 4 first it is "true". Both read back as {2,4}, since the reader takes
    // usage before NoOp. Codes 2 and 4 touch no Disjointing description, so the amount offered in
    // the second row must not be written.
    const struct {
        std::unique_ptr<CapIntegerType> type;
        bool withAmount;
        std::vector<std::string> written;
        std::vector<std::string> absent;
        std::string back;
    } cases[] = {
        {integer("separator-sheet-type", {{2, 2}, {4, 4}}),
         false,
         {"<BooleanState AllowedValueList=\"true false\" HasDefault=\"false\" Name=\"velacrest:NoOp\"/>"},
         {"Disjointing"},
         std::string(kSeparatorObject) + "Integer separator-sheet-type {2,4,} default=- required=\n"},
        {integer("separator-sheet-type", {{4, 4}, {2, 2}}),
         true,
         {"<BooleanState AllowedValueList=\"true\" HasDefault=\"false\" Name=\"velacrest:NoOp\"/>"},
         {"SeparatorAmount", "Disjointing"},
         std::string(kSeparatorObject) + "Integer separator-sheet-type {2,4,} default=- required=\n"},
        {integer("separator-sheet-type", {{3, 3}, {5, 5}}, 3),
         true,
         {"<EnumerationState AllowedValueList=\"SeparatorSheet\" HasDefault=\"false\" Name=\"SheetType\"/><IntegerState "
          "AllowedValueList=\"1 ~ 9\" HasDefault=\"false\" Name=\"velacrest:SeparatorAmount\"/><EnumerationState "
          "AllowedValueList=\"SlipCopy\" DefaultValue=\"SlipCopy\" Name=\"SheetUsage\"/><BooleanState "
          "AllowedValueList=\"true false\""},
         {"LayoutPreparationParams"},
         std::string(kSeparatorObject) + "Integer separator-sheet-amount {1 ~ 9,} default=- required=\n" +
             "Integer separator-sheet-type {3,5,} default=3 required=\n"},
        // A code outside 1 to 5: SeparatorSheet and the amount only.
        {integer("separator-sheet-type", {{9, 9}}),
         true,
         {"<DevCap Name=\"InsertSheet\"><EnumerationState AllowedValueList=\"SeparatorSheet\" HasDefault=\"false\" "
          "Name=\"SheetType\"/><IntegerState AllowedValueList=\"1 ~ 9\" HasDefault=\"false\" "
          "Name=\"velacrest:SeparatorAmount\"/></DevCap>"},
         {"SheetUsage", "NoOp"},
         kSeparatorObject},
        {integer("separator-sheet-type", {{2, 2}, {1, 1}, {3, 3}, {4, 4}, {5, 5}}, 2),
         true,
         {"<EnumerationState AllowedValueList=\"Header Trailer\" DefaultValue=\"Header\" Name=\"SheetUsage\"/>"
          "<BooleanState AllowedValueList=\"true false\" HasDefault=\"false\" Name=\"velacrest:NoOp\"/>",
          "Name=\"velacrest:SeparatorAmount\"/><EnumerationState AllowedValueList=\"SlipCopy\" HasDefault=\"false\" "
          "Name=\"SheetUsage\"/><BooleanState AllowedValueList=\"true false\""},
         {},
         std::string(kSeparatorObject) + "Integer separator-sheet-amount {1 ~ 9,} default=- required=\n" +
             "Integer separator-sheet-type {2,1,3,4,5,} default=2 required=\n"},
    };
    for (const auto &c : cases) {
        Map map;
        // Each row gets a new amount with default 20 outside its range 1 to 9, because writing may
        // alter it. release() gives up the pointer, leaving the map as its holder.
        if (c.withAmount) map.put(integer("separator-sheet-amount", {{1, 9}}, 20).release());
        const std::string written = writeSeparator(nullptr, nullptr, c.type.get(), map);
        for (const std::string &part : c.written) EXPECT_NE(written.find(part), std::string::npos) << written;
        // The absent parts guard the split between the two places: codes 3 and 5 alone must not
        // create LayoutPreparationParams, and codes 2 and 4 alone must not create Disjointing.
        for (const std::string &part : c.absent) EXPECT_EQ(written.find(part), std::string::npos) << written;
        EXPECT_EQ(readSeparator(written), c.back) << written;
        // The out-of-range default goes from the stored amount as well.
        if (c.withAmount && written.find("SeparatorAmount") != std::string::npos) {
            // The guard limits this to rows whose amount was really written. For the row {4,2} the
            // amount is skipped, and nothing is claimed about its default.
            EXPECT_EQ(map.render("separator-sheet-amount"), "Integer separator-sheet-amount {1 ~ 9,} default=- required=");
        }
    }

    Map map;
    // The object without a type still announces both places: a JobSheet description in the layout
    // and an empty InsertSheet under Disjointing. Neither carries a usage, so just the object
    // reads back.
    const std::string onlyObject = writeSeparator(&sheets, nullptr, nullptr, map);
    EXPECT_NE(onlyObject.find("<DevCap Name=\"Disjointing\"><DevCap Name=\"InsertSheet\"/>"), std::string::npos)
        << onlyObject;
    EXPECT_NE(onlyObject.find("<DevCap Name=\"InsertSheet\"><EnumerationState AllowedValueList=\"JobSheet\""),
              std::string::npos)
        << onlyObject;
    EXPECT_EQ(readSeparator(onlyObject), kSeparatorObject);

    // Code 1 alone belongs to the layout, yet the medium is reported on reading only if both
    // places refer to it. The read-back therefore shows that the writer put the reference in both.
    const std::string withMedia = writeSeparator(&sheets, &media, integer("separator-sheet-type", {{1, 1}}).get(), map);
    EXPECT_EQ(readSeparator(withMedia), std::string(kSeparatorObject) + "Capability JTOBJ_TYPE separator-sheet-media\n" +
                                            "Integer separator-sheet-type {1,} default=- required=\n")
        << withMedia;
    // One job-sheet description for all three.
    EXPECT_EQ(withMedia.find("<DevCap Name=\"InsertSheet\"><EnumerationState"),
              withMedia.rfind("<DevCap Name=\"InsertSheet\"><EnumerationState"));

    // An amount already there is not written again; none without a type.
    map.put(integer("separator-sheet-amount", {{2, 2}}).release());
    // Both writes go into the same document and use the same type object, so the second call meets
    // the Disjointing description and the amount left by the first.
    Document out;
    DevCapWriter writer;
    auto slip = integer("separator-sheet-type", {{3, 3}});
    writer.writeSeparatorSheetType(out.root(), nullptr, nullptr, slip.get(), map.map, "", false);
    writer.writeSeparatorSheetType(out.root(), nullptr, nullptr, slip.get(), map.map, "", false);
    const std::string twice = out.text();
    // Equal first and last positions mean the name does not occur twice.
    EXPECT_EQ(twice.find("SeparatorAmount"), twice.rfind("SeparatorAmount")) << twice;
    // The map still holds an amount here, so it is the missing type that keeps it out.
    EXPECT_EQ(writeSeparator(&sheets, nullptr, nullptr, map).find("SeparatorAmount"), std::string::npos);
    // An amount in the map does not cause any output by itself.
    EXPECT_EQ(writeSeparator(nullptr, nullptr, nullptr, map), "<DeviceCap/>");
}

// Type and amount are taken only as integer capabilities, and their codes
// as long: a code beyond int is no code of the table (truncated, 2^32 + 2
// would be Header and 2^32 + 3 the sheet between copies).
TEST(JobSheetCodecTest, TypeAndAmountKindsAndWideCodes) {
    // Needs a long wider than 32 bits. The value has its low 32 bits clear, so adding a small code
    // gives a number that would turn into that code if cut to int.
    const long wide = 1L << 32;
    // The texts "2" and "3" would be real codes if parsed, and the double ranges below cover real
    // codes. Output from any of them would show that the kind was not checked.
    CapStringType bannerWords("banner-sheet-type"), separatorWords("separator-sheet-type");
    bannerWords.addValue("2");
    separatorWords.addValue("3");
    CapDoubleType bannerRange("banner-sheet-type"), separatorRange("separator-sheet-type");
    bannerRange.addRange(1, 3);
    separatorRange.addRange(1, 5);
    // Cut to 32 bits, the lower bounds would be 1 and 2 and the default 2, that is Trailer and
    // Header with default Header.
    auto bannerWide = integer("banner-sheet-type", {{wide + 1, wide + 1}, {wide + 2, wide + 3}}, wide + 2);
    // The closing tag right after the flag is part of the fragment: no SheetType, SheetUsage or
    // NoOp may follow it.
    const std::string flagOnly = "<DevCap Name=\"InsertSheet\"><BooleanState AllowedValueList=\"true\" "
                                 "HasDefault=\"false\" Name=\"velacrest:BannerSheet\"/></DevCap>";
    // The list type is spelled out because the three pointers have different static types, from
    // which a common element type cannot be deduced.
    for (CapAttribute *type : std::initializer_list<CapAttribute *>{&bannerWords, &bannerRange, bannerWide.get()}) {
        const std::string written = writeBanner(nullptr, nullptr, type, nullptr);
        EXPECT_NE(written.find(flagOnly), std::string::npos) << written;
        EXPECT_EQ(readBanner(written), kBannerObject) << written;
    }

    Map amount;
    amount.put(integer("separator-sheet-amount", {{1, 9}}).release());
    // Unlike the banner writer, which still leaves its flag, the separator writer treats a type of
    // the wrong kind as no type and writes nothing, even with an amount at hand.
    for (CapAttribute *type : std::initializer_list<CapAttribute *>{&separatorWords, &separatorRange}) {
        EXPECT_EQ(writeSeparator(nullptr, nullptr, type, amount), "<DeviceCap/>");
    }
    // Wide codes are codes outside 1 to 5: SeparatorSheet and the amount only.
    const std::string wideWritten = writeSeparator(
        nullptr, nullptr, integer("separator-sheet-type", {{wide + 3, wide + 3}, {wide + 4, wide + 5}}, wide + 3).get(),
        amount);
    // The lower bounds cut to int would be 3 and 4, which would bring SlipCopy and a NoOp in the
    // layout. The fragment and the absent names below rule out both.
    EXPECT_NE(wideWritten.find("<EnumerationState AllowedValueList=\"SeparatorSheet\" HasDefault=\"false\" "
                               "Name=\"SheetType\"/><IntegerState AllowedValueList=\"1 ~ 9\""),
              std::string::npos)
        << wideWritten;
    for (const char *absent : {"SheetUsage", "NoOp", "JobSheet", "LayoutPreparationParams"}) {
        EXPECT_EQ(wideWritten.find(absent), std::string::npos) << absent << " in " << wideWritten;
    }
    // The amount is in the document but is not reported, because no code was read to go with it.
    EXPECT_EQ(readSeparator(wideWritten), kSeparatorObject);

    // An amount of another kind is not written; the type still is.
    Map realAmount;
    // The map takes this pointer, so it must not be deleted here.
    auto *real = new CapDoubleType("separator-sheet-amount");
    real->addRange(1, 9);
    realAmount.put(real);
    const std::string withoutAmount =
        writeSeparator(nullptr, nullptr, integer("separator-sheet-type", {{3, 3}}).get(), realAmount);
    // The range 1 to 9 is the same as in the integer case above; the kind alone keeps the amount
    // out.
    EXPECT_EQ(withoutAmount.find("SeparatorAmount"), std::string::npos) << withoutAmount;
    EXPECT_EQ(readSeparator(withoutAmount),
              std::string(kSeparatorObject) + "Integer separator-sheet-type {3,} default=- required=\n");

    // The reader keeps an amount beyond int as it stands.
    EXPECT_EQ(readSeparator(doc(disjointing(state("EnumerationState", "SheetType", "SeparatorSheet") +
                                            state("EnumerationState", "SheetUsage", "SlipCopy") +
                                            state("IntegerState", "velacrest:SeparatorAmount", "1 ~ 4294967297",
                                                  "4294967296")))),
              std::string(kSeparatorObject) +
                  "Integer separator-sheet-amount {1 ~ 4294967297,} default=4294967296 required=\n"
                  "Integer separator-sheet-type {3,} default=- required=\n");
}

// Three readers share the InsertSheet elements of one document. Each must pick its own
// descriptions and leave the others, wherever they stand.
TEST(SharedInsertSheetTest, EachDescriptionReadsOnce) {
    // The two interleave descriptions are of SheetType SeparatorSheet, like the slip sheet below.
    // They stand in the layout with usage Interleaved or a SheetIndex, whereas the slip sheet
    // stands under Disjointing.
    const std::string interleave = sheet(state("EnumerationState", "SheetType", "SeparatorSheet") +
                                         state("EnumerationState", "SheetUsage", "Interleaved"));
    const std::string indexed = sheet(state("EnumerationState", "SheetType", "SeparatorSheet") +
                                      state("IntegerState", "velacrest:SheetIndex", "2 ~ 4"));
    // Banner and job sheet get different usages on purpose: Header is 2 and Trailer is 1, so a
    // description read by the wrong reader shows up as a wrong code.
    const std::string banner = sheet(kFlag + kJobSheet + state("EnumerationState", "SheetUsage", "Header"));
    const std::string job = sheet(kJobSheet + state("EnumerationState", "SheetUsage", "Trailer"));
    const std::string slip = disjointing(state("EnumerationState", "SheetType", "SeparatorSheet") +
                                         state("EnumerationState", "SheetUsage", "SlipCopy"));
    // The orders vary both the sequence inside the layout and whether Disjointing comes before or
    // after it.
    const std::string orders[] = {
        doc(layout(interleave + indexed + banner + job) + slip),
        doc(slip + layout(job + banner + indexed + interleave)),
        doc(layout(banner + interleave + job + indexed) + slip),
    };
    for (const std::string &document : orders) {
        Document in(document);
        Map map;
        DevCapReader reader;
        // The three readers fill the same map, as they would for one device. The banner reader
        // works with an empty resource name, but the separator reader needs its name to store
        // anything.
        reader.readInsertAndOrInterleaveSheets(in.root(), map.map, false);
        reader.readBannerSheetType(in.root(), "banner-sheet-media", map.map, "", false);
        reader.readSeparatorSheetType(in.root(), "job-separator-sheets", map.map, "LayoutPreparationParams", false);
        // Two children are the interleave and the indexed sheet; a banner, job or slip sheet taken
        // by mistake would raise the count.
        EXPECT_EQ(map.map.at("job-insert-sheets")->getChildCapabilitiesCount(), 2) << document;
        EXPECT_EQ(map.render("banner-sheet-type"), "Integer banner-sheet-type {2,} default=- required=");
        // Trailer of the job sheet gives 1 and SlipCopy gives 3. A 2 here would come from the
        // banner's Header.
        EXPECT_EQ(map.render("separator-sheet-type"), "Integer separator-sheet-type {1,3,} default=- required=");

        // Written in the capability set's name order, it reads back the same.
        Document out;
        DevCapWriter writer;
        // The banner goes first, so the later writers meet its InsertSheet and must not add their
        // states to it. The lookups use operator[], which yields null for a missing name, and null
        // means not written.
        writer.writeBannerSheetType(out.root(), map.map["job-banner-sheets"], nullptr, map.map["banner-sheet-type"],
                                    nullptr, "", false);
        writer.writeInsertAndOrInterleaveSheets(out.root(), map.map["job-insert-sheets"], "", false);
        writer.writeSeparatorSheetType(out.root(), map.map["job-separator-sheets"], nullptr,
                                       map.map["separator-sheet-type"], map.map, "", false);
        // The written text is parsed anew and read into a second map, so nothing from the first
        // reading can hide a loss.
        Document back(out.text());
        Map again;
        reader.readInsertAndOrInterleaveSheets(back.root(), again.map, false);
        reader.readBannerSheetType(back.root(), "banner-sheet-media", again.map, "", false);
        reader.readSeparatorSheetType(back.root(), "job-separator-sheets", again.map, "LayoutPreparationParams",
                                      false);
        for (const char *name : {"job-banner-sheets", "banner-sheet-type", "job-separator-sheets",
                                 "separator-sheet-type"}) {
            // Comparing against the first map and not a fixed string checks that the round trip
            // keeps codes and defaults for each order.
            EXPECT_EQ(again.render(name), map.render(name)) << out.text();
        }
        // Insert sheets are compared by number alone: still two, so writing neither merged them
        // nor turned another sheet into one.
        EXPECT_EQ(again.map.at("job-insert-sheets")->getChildCapabilitiesCount(), 2) << out.text();
    }
}

} // namespace
