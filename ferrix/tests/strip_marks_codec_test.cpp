/*
 * Checks that strip mark capabilities convert both ways between nested DevCap XML and JTOBJ_TYPE
 * objects kept in a capability map. A StripMark element may describe trim and bleed marks,
 * register marks or both, and each family has its own reader and writer method that handles just
 * its share. Reading tests parse XML, run both readers into one map and compare the rendered
 * entries; writing tests build objects by hand and compare the serialised XML. Some tests read
 * back what the writers produced, so writers and readers have to change together. Expectations are
 * exact strings, so child order, number format and spacing matter.
 */
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "capability_text.h"
#include "codec_test_support.h"
#include "devcap_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using namespace codec_test;
using capability_text::render;

// The first step names a DevCaps element, and the second a DevCap that lies inside that element's
// unnamed DevCap.
const char kPath[] = "velacrest:StrippingParams/StripMark";

// Supplies the levels that kPath walks through, so this nesting and the path must stay in step.
std::string document(const std::string &stripMarks) {
    return "<DeviceCap><DevCaps Name=\"velacrest:StrippingParams\"><DevCap>" + stripMarks +
           "</DevCap></DevCaps></DeviceCap>";
}

// The names form one space-separated list without a DefaultValue, which is why name children made
// from this helper render as default=-. The rest lands after the NameState but still inside the
// StripMark.
std::string stripMark(const std::string &names, const std::string &rest = "") {
    return "<DevCap Name=\"StripMark\"><NameState Name=\"MarkName\" AllowedValueList=\"" + names + "\"/>" + rest +
           "</DevCap>";
}

class StripMarksTest : public CodecMapTest {
  protected:
    // Both readers on the root; the texts of what they stored.
    std::pair<std::string, std::string> read(XMLUtil::DOMElement *root, bool relative = false) {
        // Both readers go over the same tree and store under separate keys, so a StripMark naming
        // both families can fill both entries.
        reader.readBleedElements(root, "job-trim-bleed-marks", map, kPath, relative);
        reader.readRegisterElements(root, "job-register-marks", map, kPath, relative);
        // The pair holds strings, not pointers into the map, so a result can still be compared
        // after a later read or clearMap().
        return {entry("job-trim-bleed-marks"), entry("job-register-marks")};
    }
};

// Listed values keep their order: "true false" reads as {1,0,}.
const char kNoOp[] = "<BooleanState Name=\"velacrest:NoOp\" AllowedValueList=\"true false\"/>";
const char kHeight[] = "<NumberState Name=\"AbsoluteHeight\" AllowedValueList=\"1 ~ 5\" DefaultValue=\"2\"/>";
// The StringState holds the units and the NameState beside it says which attributes they apply to.
// Naming both AbsoluteHeight and Offset lets one block supply height units to the trim entry and
// offset units to the register entry.
const char kUnits[] = "<DevCap Name=\"Comment\"><StringState DefaultValue=\"mm\"><Value AllowedValue=\"mm\"/>"
                      "<Value AllowedValue=\"pt\"/></StringState><NameState Name=\"Attribute\" AllowedValueList=\"AbsoluteHeight Offset\"/></DevCap>";
// Each bound is an x y pair that the reader splits by axis: 0 0 ~ 10 20 becomes 0.0 ~ 10.0 for x
// and 0.0 ~ 20.0 for y, and the default 1 2 becomes 1.0 and 2.0.
const char kOffset[] = "<XYPairState Name=\"Offset\" AllowedValueList=\"0 0 ~ 10 20\" DefaultValue=\"1 2\"/>";

// The name prefixes stop just before the value list, so each case appends its own values and
// default.
const std::string kTrimName = "child(Integer trim-bleed-mark-name ";
const std::string kRegisterName = "child(Integer register-mark-name ";
// An entry is stored even when no mark of its family is found, and it then renders as this bare
// header without children.
const std::string kEmptyTrim = "Capability JTOBJ_TYPE job-trim-bleed-marks";
const std::string kEmptyRegister = "Capability JTOBJ_TYPE job-register-marks";
// Once a register mark is found, both offset children are added even without a readable Offset,
// with no ranges and no default. A register entry without a mark lacks them.
const std::string kNoOffset = " child(Double register-mark-offset-x {} default=-) child(Double register-mark-offset-y {} default=-)";

// Names and sides are stored as numbers. In the trim entry TrimMark is 2 and BleedMark 1; in the
// register entry RegisterMark is 1; for sides Back is 1, Front 2 and TwoSidedBackToBack 3. A name
// the family does not know becomes -1 and keeps its place, so "TrimMark RegisterMark" reads as
// {2,-1,} for trim and {-1,1,} for register. Defaults convert the same way: TrimMark gives 2 in
// one entry and -1 in the other.
TEST_F(StripMarksTest, Reading) {
    // Claiming a DevCap for a family is looser than converting its names. xTrimMark and
    // velacrest:registerMark are enough to claim it for both families, yet neither converts, so
    // each entry holds {-1,-1,}.
    const struct {
        const char *label;
        // When two DevCaps belong to the trim family, each adds its own name child, but the
        // remaining children come from the second: the NoOp of the first is dropped and the
        // AbsoluteHeight of the second is kept.
        std::string xml;
        // The trim reader sorts booleans by name: velacrest:NoOp becomes trim-bleed-mark-off,
        // while an unnamed BooleanState or one called Other becomes
        // trim-bleed-mark-print-to-margin-edge, so that child can occur twice. A NumberState
        // called Other adds nothing.
        std::string trim;
        // The register reader does not sort booleans. With PrintMarkToMarginEdge "true" ahead of
        // NoOp "true false", register-mark-off is {1,} from the former and the NoOp is ignored.
        std::string reg;
    } cases[] = {
        {"one DevCap of each family", document(stripMark("TrimMark BleedMark", kNoOp) + stripMark("RegisterMark", kOffset)),
         kEmptyTrim + " " + kTrimName + "{2,1,} default=- required=) child(Integer trim-bleed-mark-off {1,0,} default=- required=)",
         kEmptyRegister + " " + kRegisterName +
             "{1,} default=- required=) child(Double register-mark-offset-x {0.0 ~ 10.0,} default=1.0) "
             "child(Double register-mark-offset-y {0.0 ~ 20.0,} default=2.0)"},
        {"register first, then trim", document(stripMark("RegisterMark") + stripMark("BleedMark")),
         kEmptyTrim + " " + kTrimName + "{1,} default=- required=)",
         kEmptyRegister + " " + kRegisterName + "{1,} default=- required=)" + kNoOffset},
        {"two trim DevCaps: two names, the rest from the second",
         document(stripMark("TrimMark", kNoOp) + stripMark("BleedMark", kHeight)),
         kEmptyTrim + " " + kTrimName + "{2,} default=- required=) " + kTrimName +
             "{1,} default=- required=) child(Double trim-bleed-mark-height {1.0 ~ 5.0,} default=2.0)",
         kEmptyRegister},
        {"one DevCap naming both families",
         document("<DevCap Name=\"StripMark\"><NameState Name=\"MarkName\" AllowedValueList=\"TrimMark RegisterMark\" "
                  "DefaultValue=\"TrimMark\"/>" + std::string(kUnits) + "</DevCap>"),
         kEmptyTrim + " " + kTrimName +
             "{2,-1,} default=2 required=) child(String trim-bleed-mark-height-units state=3 {mm,pt,} default=mm required= regexp=)",
         kEmptyRegister + " " + kRegisterName + "{-1,1,} default=-1 required=)" + kNoOffset +
             " child(String register-mark-offset-units state=3 {mm,pt,} default=mm required= regexp=)"},
        {"names that merely contain the marker", document(stripMark("xTrimMark velacrest:registerMark")),
         kEmptyTrim + " " + kTrimName + "{-1,-1,} default=- required=)",
         kEmptyRegister + " " + kRegisterName + "{-1,-1,} default=- required=)" + kNoOffset},
        {"booleans, numbers and side of the chosen DevCap",
         document(stripMark("TrimMark", "<BooleanState AllowedValueList=\"true\"/>" + std::string(kNoOp) +
                                            "<BooleanState Name=\"Other\" AllowedValueList=\"false\"/>"
                                            "<NumberState Name=\"Other\" AllowedValueList=\"1\"/>"
                                            "<NumberState Name=\"AbsoluteWidth\" AllowedValueList=\"3\"/>"
                                            "<NumberState Name=\"velacrest:Thickness\" AllowedValueList=\"0.1 ~ 1\"/>"
                                            "<EnumerationState Name=\"MarkSide\" AllowedValueList=\"Front Middle\" "
                                            "DefaultValue=\"Front\"/>")),
         kEmptyTrim + " " + kTrimName +
             "{2,} default=- required=) child(Integer trim-bleed-mark-print-to-margin-edge {1,} default=- required=) "
             "child(Integer trim-bleed-mark-off {1,0,} default=- required=) child(Integer "
             "trim-bleed-mark-print-to-margin-edge {0,} default=- required=) child(Double trim-bleed-mark-width {3.0,} "
             "default=-) child(Double trim-bleed-mark-thickness {0.1 ~ 1.0,} default=-) child(Integer "
             "trim-bleed-mark-side {2,-1,} default=2 required=)",
         kEmptyRegister},
        {"register off: the first BooleanState whatever its name",
         document(stripMark("RegisterMark", "<BooleanState Name=\"velacrest:PrintMarkToMarginEdge\" AllowedValueList=\"true\"/>" +
                                                std::string(kNoOp) +
                                                "<EnumerationState Name=\"MarkSide\" AllowedValueList=\"TwoSidedBackToBack Back\"/>")),
         kEmptyTrim,
         kEmptyRegister + " " + kRegisterName +
             "{1,} default=- required=) child(Integer register-mark-off {1,} default=- required=) child(Integer "
             "register-mark-side {3,1,} default=- required=)" + kNoOffset},
        {"no StripMark at all", "<DeviceCap/>", kEmptyTrim, kEmptyRegister},
        // A DevCap without a readable NameState belongs to neither family.
        {"a nameless StripMark beside valid ones",
         document("<DevCap Name=\"StripMark\">" + std::string(kNoOp) + "</DevCap>" + stripMark("TrimMark") +
                  "<DevCap Name=\"StripMark\"><NameState/></DevCap>" + stripMark("RegisterMark")),
         kEmptyTrim + " " + kTrimName + "{2,} default=- required=)",
         kEmptyRegister + " " + kRegisterName + "{1,} default=- required=)" + kNoOffset},
        // The register marks are kept when the offset list does not parse.
        {"an unreadable offset list",
         document(stripMark("RegisterMark", "<XYPairState Name=\"Offset\" AllowedValueList=\"a b c\"/>")), kEmptyTrim,
         kEmptyRegister + " " + kRegisterName + "{1,} default=- required=)" + kNoOffset},
    };
    for (const auto &c : cases) {
        // The cases share one map, so it is emptied first; otherwise an entry left by the previous
        // case could stand in for one that was not stored.
        clearMap();
        const auto stored = read(parse(c.xml));
        EXPECT_EQ(stored.first, c.trim) << c.label;
        EXPECT_EQ(stored.second, c.reg) << c.label;
    }
}

TEST_F(StripMarksTest, ReadingRelativeAndEmptyPath) {
    // The StripMark sits directly under Media with no DevCaps level. That is the layout relative
    // reading expects, although kPath still carries both steps.
    XMLUtil::DOMElement *media = parse("<Media>" + stripMark("TrimMark RegisterMark") + "</Media>");
    const auto stored = read(media, true);
    EXPECT_EQ(stored.first, kEmptyTrim + " " + kTrimName + "{2,-1,} default=- required=)");
    EXPECT_EQ(stored.second, kEmptyRegister + " " + kRegisterName + "{-1,1,} default=- required=)" + kNoOffset);
    // The earlier entries stay when the path converts to nothing.
    reader.readBleedElements(media, "job-trim-bleed-marks", map, "", false);
    reader.readRegisterElements(media, "job-register-marks", map, "", false);
    // An empty path neither removes the two entries nor adds others.
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(render(map["job-trim-bleed-marks"]), stored.first);
}

// The writers use a fixed order: name, side, booleans, numbers or offset pair, then the Comment
// with the units. The objects below list their children in another order, so the writers must look
// them up rather than copy the sequence.
TEST_F(StripMarksTest, Writing) {
    const std::string at = "<DeviceCap><DevCaps Name=\"velacrest:StrippingParams\"><DevCap>";
    XMLUtil::DOMElement *root = newRoot();
    // An object without children still creates the whole path and an empty StripMark.
    std::unique_ptr<CapJtObjType> empty(object("job-trim-bleed-marks", {}));
    writer.writeBleedElements(root, empty.get(), map, kPath, false);
    EXPECT_EQ(text(root), at + "<DevCap Name=\"StripMark\"/></DevCap></DevCaps></DeviceCap>");

    root = newRoot();
    std::unique_ptr<CapJtObjType> height(object("job-trim-bleed-marks", {doubles("trim-bleed-mark-height", {{1, 5}}, true, 2)}));
    // The localised text on the child leaves no trace in the expected XML.
    height->getChildCapability(0)->addLoc("en", "help", "Height");
    writer.writeBleedElements(root, height.get(), map, kPath, false);
    EXPECT_EQ(text(root), at + "<DevCap Name=\"StripMark\"><NumberState AllowedValueList=\"1.0 ~ 5.0\" DefaultValue=\"2.0\" "
                               "Name=\"AbsoluteHeight\"/></DevCap></DevCap></DevCaps></DeviceCap>");

    root = newRoot();
    // Some values here are not written. The thickness is a string where a number is needed, so it
    // gets no NumberState. Side -1 has no name, which leaves Front alone. Of the two name children
    // the first is used, giving "TrimMark BleedMark". The units are written even though there is
    // no height child. Equal bounds collapse, so {4, 4} becomes "4.0".
    std::unique_ptr<CapJtObjType> all(object(
        "job-trim-bleed-marks",
        {strings("trim-bleed-mark-height-units", {"mm"}), doubles("trim-bleed-mark-width", {{4, 4}}),
         strings("trim-bleed-mark-thickness", {"thin"}), ints("trim-bleed-mark-print-to-margin-edge", {{1, 1}}),
         ints("trim-bleed-mark-off", {{0, 1}}), ints("trim-bleed-mark-side", {{2, 2}, {-1, -1}}),
         ints("trim-bleed-mark-name", {{2, 2}, {1, 1}}), ints("trim-bleed-mark-name", {{1, 1}})}));
    writer.writeBleedElements(root, all.get(), map, kPath, false);
    EXPECT_EQ(text(root),
              at + "<DevCap Name=\"StripMark\"><NameState AllowedValueList=\"TrimMark BleedMark\" HasDefault=\"false\" "
                   "Name=\"MarkName\"/><EnumerationState AllowedValueList=\"Front\" HasDefault=\"false\" Name=\"MarkSide\"/>"
                   "<BooleanState AllowedValueList=\"false true\" HasDefault=\"false\" Name=\"velacrest:NoOp\"/>"
                   "<BooleanState AllowedValueList=\"true\" HasDefault=\"false\" Name=\"velacrest:PrintMarkToMarginEdge\"/>"
                   "<NumberState AllowedValueList=\"4.0\" HasDefault=\"false\" Name=\"AbsoluteWidth\"/>"
                   "<DevCap Name=\"Comment\"><StringState HasDefault=\"false\"><Value AllowedValue=\"mm\"/></StringState>"
                   "<NameState AllowedValueList=\"AbsoluteHeight\" HasDefault=\"false\" Name=\"Attribute\"/></DevCap>"
                   "</DevCap></DevCap></DevCaps></DeviceCap>");

    root = newRoot();
    // An integer range is written out name by name: 1 to 2 gives RegisterMark and
    // velacrest:RegisterMarkNoCircle, and default 2 selects the latter. The x and y ranges are
    // joined bound by bound into "0.0 0.0 ~ 10.0 20.0 ", whose trailing space is part of the
    // expected text.
    std::unique_ptr<CapJtObjType> marks(object(
        "job-register-marks",
        {strings("register-mark-offset-units", {"pt"}, "pt"), doubles("register-mark-offset-y", {{0, 20}}, true, 2),
         doubles("register-mark-offset-x", {{0, 10}}, true, 1), ints("register-mark-off", {{1, 1}}),
         ints("register-mark-side", {{3, 3}}), ints("register-mark-name", {{1, 2}}, true, 2)}));
    writer.writeRegisterElements(root, marks.get(), kPath, false);
    EXPECT_EQ(text(root),
              at + "<DevCap Name=\"StripMark\"><NameState AllowedValueList=\"RegisterMark velacrest:RegisterMarkNoCircle\" "
                   "DefaultValue=\"velacrest:RegisterMarkNoCircle\" Name=\"MarkName\"/><EnumerationState "
                   "AllowedValueList=\"TwoSidedBackToBack\" HasDefault=\"false\" Name=\"MarkSide\"/><BooleanState "
                   "AllowedValueList=\"true\" HasDefault=\"false\" Name=\"velacrest:NoOp\"/><XYPairState "
                   "AllowedValueList=\"0.0 0.0 ~ 10.0 20.0 \" DefaultValue=\"1.0 2.0\" Name=\"Offset\"/><DevCap Name=\"Comment\">"
                   "<StringState DefaultValue=\"pt\"><Value AllowedValue=\"pt\"/></StringState><NameState "
                   "AllowedValueList=\"Offset\" HasDefault=\"false\" Name=\"Attribute\"/></DevCap></DevCap></DevCap>"
                   "</DevCaps></DeviceCap>");

    // The offset pair needs both number children; relative: below the element.
    root = newRoot("Media");
    // The y child is present but holds integers, so the pair counts as incomplete and x is dropped
    // with it, leaving just the boolean.
    std::unique_ptr<CapJtObjType> halfOffset(object(
        "job-register-marks", {doubles("register-mark-offset-x", {{0, 10}}), ints("register-mark-offset-y", {{0, 10}}),
                               ints("register-mark-off", {{0, 0}})}));
    writer.writeRegisterElements(root, halfOffset.get(), kPath, true);
    EXPECT_EQ(text(root), "<Media><DevCap Name=\"StripMark\"><BooleanState AllowedValueList=\"false\" HasDefault=\"false\" "
                          "Name=\"velacrest:NoOp\"/></DevCap></Media>");
    // With an empty path both writers leave the tree as it was.
    writer.writeRegisterElements(root, halfOffset.get(), "", false);
    writer.writeBleedElements(root, all.get(), map, "", false);
    // The StripMark already written occupies offsets 21 to 29 of the text, so a search from 30 can
    // find only a further one.
    EXPECT_EQ(text(root).find("StripMark", 30), std::string::npos);
}

// Inside a Comment, the first Attribute NameState belongs to the first StringState, the second to
// the second, and so on. Here "absoluteheight" goes with a, "AbsoluteHeight Offset" with b, and
// the second Comment pairs "Offset Width" with c. Offset occurs in both Comments and the earlier
// one wins, giving b.
TEST_F(StripMarksTest, CommentUnitsPairing) {
    XMLUtil::DOMElement *mark = parse(
        "<DevCap Name=\"StripMark\"><DevCap Name=\"Comment\"><NameState Name=\"Attribute\" AllowedValueList=\"absoluteheight\"/>"
        "<NameState Name=\"Attribute\" AllowedValueList=\"AbsoluteHeight Offset\"/><NameState Name=\"Attribute\" "
        "AllowedValueList=\"Width\"/><StringState><Value AllowedValue=\"a\"/></StringState><StringState DefaultValue=\"b\">"
        "<Value AllowedValue=\"b\"/></StringState></DevCap><DevCap Name=\"Comment\"><NameState Name=\"Attribute\" "
        "AllowedValueList=\"Offset Width\"/><StringState><Value AllowedValue=\"c\"/></StringState></DevCap></DevCap>");
    const struct {
        // The attribute must equal a whole list item, including case: absoluteHeight and Height
        // both find nothing, although AbsoluteHeight is listed.
        const char *attribute;
        bool relative;
        std::string expected;
    } cases[] = {
        {"AbsoluteHeight", false, "String u state=3 {b,} default=b required= regexp="},
        {"Offset", true, "String u state=3 {b,} default=b required= regexp="},
        // The third NameState has no partner; the second Comment DevCap answers.
        {"Width", false, "String u state=3 {c,} default=- required= regexp="},
        {"absoluteHeight", false, "null"},
        {"Height", false, "null"},
    };
    for (const auto &c : cases) {
        // The result belongs to the caller and is not stored in the map, so the test has to
        // release it.
        std::unique_ptr<CapAttribute> units(reader.readAlteredCommentAttributeUnits(mark, "u", c.attribute, map, "Comment", c.relative));
        EXPECT_EQ(render(units.get()), c.expected) << c.attribute;
    }
    // A null element or an empty path gives a null result, the same answer as for an attribute
    // that is not found.
    EXPECT_EQ(reader.readAlteredCommentAttributeUnits(nullptr, "u", "Offset", map, "Comment", false), nullptr);
    EXPECT_EQ(reader.readAlteredCommentAttributeUnits(mark, "u", "Offset", map, "", false), nullptr);
}

// With reuse off, each call adds its own Comment DevCap; with reuse on, the second call appends
// its pair to the Comment made by the first.
TEST_F(StripMarksTest, CommentUnitsWriting) {
    for (bool reuse : {false, true}) {
        XMLUtil::DOMElement *mark = newRoot("DevCap");
        std::unique_ptr<CapStringType> units(strings("x", {"mm", "pt"}, "pt"));
        writer.writeAlteredCommentAttributeUnits(mark, units.get(), "Offset", "Comment", false, reuse);
        writer.writeAlteredCommentAttributeUnits(mark, units.get(), "AbsoluteHeight", "Comment", true, reuse);
        // Null units write nothing, not even an empty Comment, so the expected text holds two
        // pairs after three calls.
        writer.writeAlteredCommentAttributeUnits(mark, nullptr, "AbsoluteHeight", "Comment", true, reuse);
        // Each call writes one StringState and one NameState, which keeps the two kinds equal in
        // number. The reader matches them by position, so a lone element of either kind would
        // shift the later pairs.
        const std::string pair = "<StringState DefaultValue=\"pt\"><Value AllowedValue=\"mm\"/><Value AllowedValue=\"pt\"/>"
                                 "</StringState><NameState AllowedValueList=\"";
        const std::string tail = "\" HasDefault=\"false\" Name=\"Attribute\"/>";
        EXPECT_EQ(text(mark), reuse ? "<DevCap><DevCap Name=\"Comment\">" + pair + "Offset" + tail + pair + "AbsoluteHeight" +
                                          tail + "</DevCap></DevCap>"
                                    : "<DevCap><DevCap Name=\"Comment\">" + pair + "Offset" + tail +
                                          "</DevCap><DevCap Name=\"Comment\">" + pair + "AbsoluteHeight" + tail +
                                          "</DevCap></DevCap>");
        // The same lookup works for both layouts, whether AbsoluteHeight is the second pair of one
        // Comment or sits in a second Comment.
        std::unique_ptr<CapAttribute> back(reader.readAlteredCommentAttributeUnits(mark, "y", "AbsoluteHeight", map, "Comment", false));
        EXPECT_EQ(render(back.get()), "String y state=3 {mm,pt,} default=pt required= regexp=");
    }
}

TEST_F(StripMarksTest, RoundTripBothFamilies) {
    XMLUtil::DOMElement *root = parse(devcap_fixture::text("marks/strip_marks.xml"));
    // Stops the test here if the fixture did not parse, before the root is used.
    ASSERT_NE(root, nullptr);
    const auto first = read(root);
    XMLUtil::DOMElement *written = newRoot();
    // The cast has no run-time check, so it relies on the earlier read having stored objects of
    // this type under both keys. Both writers must run before the second read, which stores under
    // the same keys.
    writer.writeBleedElements(written, static_cast<CapJtObjType *>(map["job-trim-bleed-marks"]), map, kPath, false);
    writer.writeRegisterElements(written, static_cast<CapJtObjType *>(map["job-register-marks"]), kPath, false);
    const auto second = read(written);
    EXPECT_EQ(second.first, first.first);
    EXPECT_EQ(second.second, first.second);
    // Equal texts alone would also pass if units were missing from both reads, so these checks
    // make sure the fixture exercises the units of each family.
    EXPECT_NE(first.first.find("trim-bleed-mark-height-units"), std::string::npos);
    EXPECT_NE(first.second.find("register-mark-offset-units"), std::string::npos);
}

// Register marks written without a name child give a StripMark DevCap with
// no NameState; the trim and bleed marks beside it still read.
TEST_F(StripMarksTest, NamelessWrittenDevCapIsPassedOver) {
    XMLUtil::DOMElement *root = newRoot();
    std::unique_ptr<CapJtObjType> trim(object("job-trim-bleed-marks", {ints("trim-bleed-mark-name", {{2, 2}})}));
    std::unique_ptr<CapJtObjType> reg(object("job-register-marks", {ints("register-mark-off", {{1, 1}})}));
    // Each writer adds a StripMark of its own under the shared root: the boolean of the register
    // marks does not turn up among the trim children.
    writer.writeBleedElements(root, trim.get(), map, kPath, false);
    writer.writeRegisterElements(root, reg.get(), kPath, false);
    const auto stored = read(root);
    EXPECT_EQ(stored.first, kEmptyTrim + " " + kTrimName + "{2,} default=- required=)");
    // Without a name the DevCap cannot be claimed by the register family, so register-mark-off
    // does not survive the trip and the entry comes back empty.
    EXPECT_EQ(stored.second, kEmptyRegister);
}

} // namespace
