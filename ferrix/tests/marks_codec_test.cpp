/*
 * Writes capability trees for sheet marks and colour bars as device capability XML and compares
 * the text with expected fragments, then reads such XML back and compares the trees. Small
 * builders create the trees on the heap; the fixture helpers take them over, run the writer on a
 * fresh root element and return the text. The writer tests pin down each form by itself, including
 * what is left out. The round trips then pass the same path and relative flag to writer and
 * reader, since both sides must agree on them.
 */
#include "CapMatrixType.h"
#include "CapRGBType.h"
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "capability_text.h"
#include "LocalizedString.h"
#include "codec_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <vector>
#include <memory>
#include <string>

namespace {

using namespace codec_test;

const char kJobMarksPath[] = "LayoutPreparationParams";
// The predicate in the first step is not just a filter: when the path is built from a DeviceCap
// root, its value becomes the TypeOccurrenceNum attribute of the new DevCaps element.
const char kInsertMarksPath[] = "RunList[@TypeOccurrenceNum='0 1']/InsertSheet/Layout";

// The allowed text lists colours of three components, each a number or a range. For example, "255
// 0 0 0~255 0~128 0" holds two colours: 255 0 0, then red 0 to 255 with green 0 to 128 and blue 0.
CapRGBType *rgb(const char *allowed) {
    return new CapRGBType(new LocalizedString("mark-text-font-color-rgb"), allowed, "");
}

// Both helpers take ownership of the tree they are given, so a test can build one inside the call.
// The tree is gone when the helper returns, so a test that needs it for a second write must call
// the writer itself.
class MarksWriterTest : public DocumentTest {
  protected:
    std::string jobMarks(CapAttribute *marks, const char *rootName = "DeviceCap") {
        std::unique_ptr<CapAttribute> owned(marks);
        XMLUtil::DOMElement *root = newRoot(rootName);
        // The root name decides the mode: DeviceCap stands for an absolute path, and another name,
        // such as Media, makes the writer treat the path as relative to that element.
        writer.writeJobMarks(root, marks, kJobMarksPath, std::string(rootName) != "DeviceCap");
        return text(root);
    }
    std::string insertMarks(CapAttribute *marks, bool relative = false) {
        std::unique_ptr<CapAttribute> owned(marks);
        XMLUtil::DOMElement *root = newRoot(relative ? "Media" : "DeviceCap");
        // The result is checked here for all callers, as this writer method returns a success
        // flag. It does not prove that something was written: NothingWritten gets true for an
        // empty tree.
        EXPECT_TRUE(writer.writeInsertSheetMarksElements(marks, root, kInsertMarksPath, relative));
        return text(root);
    }
    DevCapWriter writer;
};

// Codes are pairs of lower and upper bound, so {1, 1} is the single code 1, written as TopLeft.
CapAttribute *anchor(std::initializer_list<std::pair<long, long>> codes, std::initializer_list<CapAttribute *> children) {
    return with(ints("mark-anchor", codes), children);
}

// These fragments stop right after the closing quote of the number. That keeps "1" from matching a
// list such as "1 2", and leaves the attributes that follow open.
const char kContent1[] = "<DevCap Name=\"velacrest:ContentObject\"><NameState AllowedValueList=\"1\"";
const char kContent2[] = "<DevCap Name=\"velacrest:ContentObject\"><NameState AllowedValueList=\"2\"";
const char kMark[] = "<DevCap Name=\"velacrest:MarkObject\">";
const char kRefAnchorTopLeft[] =
    "<DevCap Name=\"RefAnchor\"><EnumerationState AllowedValueList=\"TopLeft\" HasDefault=\"false\" Name=\"Anchor\"/>";
const char kMediaTab[] = "Name=\"velacrest:MediaTabRefAnchor\"";

TEST_F(MarksWriterTest, JobMarks) {
    // The expected fragments have to appear in the given order, and one that starts with "!" must
    // not appear. Content objects are numbered through all anchors of a tree: without mark-order
    // an anchor has content before and after its mark, so the first uses 1 and 2 and the second 3
    // and 4. With mark-order 1 there is content after the mark alone, so number 2 is never
    // reached. An empty or unknown order, such as 3, counts as both.
    const struct {
        const char *label;
        // A function instead of a finished tree, so that a tree comes into being when its case
        // runs and goes straight to jobMarks, which frees it.
        std::function<CapAttribute *()> make;
        std::initializer_list<std::string> expected;
    } cases[] = {
        {"two anchors without mark-order",
         [] { return object("job-marks", {ints("mark-anchor", {{1, 1}}), ints("mark-anchor", {{2, 2}})}); },
         {kContent1, kMark, "AllowedValueList=\"1 2\" HasDefault=\"false\" Name=\"ContentRef\"", kContent2,
          "<DevCap Name=\"velacrest:ContentObject\"><NameState AllowedValueList=\"3\"", kMark,
          "AllowedValueList=\"3 4\" HasDefault=\"false\" Name=\"ContentRef\"",
          "<DevCap Name=\"velacrest:ContentObject\"><NameState AllowedValueList=\"4\""}},
        {"mark-order 1: content after only",
         [] { return object("job-marks", {anchor({{1, 1}}, {ints("mark-order", {{1, 1}})})}); },
         {"<DevCap><DevCap Name=\"velacrest:MarkObject\">", "AllowedValueList=\"1\" HasDefault=\"false\" Name=\"ContentRef\"",
          kContent1, "!AllowedValueList=\"2\""}},
        {"mark-order 2: content before only",
         [] { return object("job-marks", {anchor({{1, 1}}, {ints("mark-order", {{2, 2}})})}); },
         {"<DevCap>" + std::string(kContent1), kMark, "Name=\"ContentRef\"/></DevCap></DevCap></DevCaps>"}},
        {"mark-order 1 and 2: both",
         [] { return object("job-marks", {anchor({{1, 1}}, {ints("mark-order", {{1, 1}, {2, 2}})})}); },
         {kContent1, kMark, "AllowedValueList=\"1 2\" HasDefault=\"false\" Name=\"ContentRef\"", kContent2}},
        {"mark-order 3: both",
         [] { return object("job-marks", {anchor({{1, 1}}, {ints("mark-order", {{3, 3}})})}); },
         {kContent1, kMark, kContent2}},
        {"mark-order empty: both",
         [] { return object("job-marks", {anchor({{1, 1}}, {ints("mark-order", {})})}); },
         {kContent1, kMark, kContent2}},
        {"no tab: RefAnchor form only",
         [] { return object("job-marks", {ints("mark-anchor", {{1, 1}})}); },
         {kRefAnchorTopLeft, "!" + std::string(kMediaTab)}},
        {"tab 1: media tab only",
         [] { return object("job-marks", {anchor({{1, 1}}, {ints("mark-tab", {{1, 1}})})}); },
         {"<EnumerationState AllowedValueList=\"TopLeft\" HasDefault=\"false\" Name=\"velacrest:MediaTabRefAnchor\"/>",
          "!Name=\"RefAnchor\""}},
        {"tab 0 and 1: both",
         [] { return object("job-marks", {anchor({{1, 1}}, {ints("mark-tab", {{0, 0}, {1, 1}})})}); },
         {kMediaTab, kRefAnchorTopLeft}},
        {"tab without values: RefAnchor form only",
         [] { return object("job-marks", {anchor({{1, 1}}, {ints("mark-tab", {})})}); },
         {kRefAnchorTopLeft, "!" + std::string(kMediaTab)}},
        {"anchors 1 and 3, default 3, tab 0 and 1 default 1",
         [] {
             // The trailing arguments say that there is a default and what it is: tab 1, the media
             // tab form. Since anchor() takes no default for the anchor codes, the loop adds it.
             // The empty list of fragments below is never used.
             return object("job-marks", {anchor({{1, 1}, {3, 3}}, {ints("mark-tab", {{0, 0}, {1, 1}}, true, 1)})});
             // (the anchor default is set below)
         },
         {}},
        {"placement x 0~100 and -5~5, default 5, rotation default 400",
         [] {
             // AllowedShift holds the lower x and y, then the upper x and y. It comes from the
             // first x range, 0 to 100; merging in -5 to 5 would have given -5.0 as the lower x.
             // The default 5 lands in the fifth matrix number. A rotation default of 400 lies
             // outside both ranges and leaves the matrix unrotated, whereas the default 90 in a
             // later case gives cosine 0 and sine 1, hence "0 1 -1 0".
             return object("job-marks", {anchor({{1, 1}}, {doubles("mark-placement-x", {{0, 100}, {-5, 5}}, true, 5),
                                                           doubles("mark-rotation", {{0, 90}, {180, 270}}, true, 400)})});
         },
         {"<MatrixState AllowedShift=\"0.0 0.0 100.0 0.0\" DefaultValue=\"1.0000 0.0000 0.0000 1.0000 5.0 0.0\" "
          "Name=\"CTM\" velacrest:AllowedRotateList=\"0.0 ~ 90.0 180.0 ~ 270.0\"/>"}},
        {"placement y without x",
         [] { return object("job-marks", {anchor({{1, 1}}, {doubles("mark-placement-y", {{-3, 7}})})}); },
         {"<MatrixState AllowedShift=\"0.0 -3.0 0.0 7.0\" HasDefault=\"false\" Name=\"CTM\"/>"}},
        {"rotation default 90",
         [] { return object("job-marks", {anchor({{1, 1}}, {doubles("mark-rotation", {{0, 360}}, true, 90)})}); },
         {"DefaultValue=\"0.0000 1.0000 -1.0000 0.0000 0.0 0.0\""}},
        {"RGB ranges, colour by colour",
         [] {
             // The written list keeps the order of the six components and puts spaces around the
             // range sign, so "0~128" becomes "0 ~ 128".
             return object("job-marks", {anchor({{1, 1}}, {rgb("255 0 0 0~255 0~128 0")})});
         },
         {"<DevCap Name=\"DeviceMark\">", "<IntegerState AllowedValueList=\"255 0 0 0 ~ 255 0 ~ 128 0\" HasDefault=\"false\" "
                                          "Name=\"velacrest:FontColorRGB\"/>"}},
        {"units: Comment with the StringState first",
         [] { return object("job-marks", {anchor({{1, 1}}, {strings("mark-placement-units", {"mm"}, "mm")})}); },
         {"<DevCap Name=\"Comment\"><StringState DefaultValue=\"mm\"><Value AllowedValue=\"mm\"/></StringState>"
          "<NameState AllowedValueList=\"CTM\" HasDefault=\"false\" Name=\"Attribute\"/></DevCap>"}},
        {"text children in key order",
         [] {
             // Added as template, font, time format, transparency, but expected as font,
             // transparency, template, time format: the order of the output follows the names of
             // the children, not the order in which they were added.
             return object("job-marks",
                           {anchor({{1, 1}}, {strings("mark-text-template", {"T"}), strings("mark-text-font", {"Arial"}),
                                              strings("mark-text-time-format", {"HH:mm"}),
                                              ints("mark-text-font-transparency", {{0, 100}})})});
         },
         {"<DevCap Name=\"DeviceMark\">", "Name=\"Anchor\"", "Name=\"Font\"", "Name=\"velacrest:FontTransparency\"",
          "<DevCap Name=\"JobField\">", "Name=\"JobTemplate\"", "Name=\"velacrest:TimeFormat\""}},
        {"children of other kinds are passed over",
         [] {
             // The names are known but the types are not the ones the writer uses, such as
             // integers for a placement or strings for a tab. Such a child counts as absent, so
             // the tab falls back to the RefAnchor form and the order to content on both sides.
             // Only the font has the right type and is written.
             return object("job-marks",
                           {anchor({{1, 1}}, {ints("mark-placement-x", {{0, 10}}), strings("mark-tab", {"1"}),
                                              strings("mark-order", {"1"}), strings("mark-rotation", {"90"}),
                                              strings("mark-text-font-color-rgb", {"red"}),
                                              strings("mark-text-font", {"Arial"})}),
                            strings("mark-anchor", {"TopLeft"}), strings("mark-image-width", {"5"})});
         },
         {kContent1, "<MatrixState HasDefault=\"false\" Name=\"CTM\"/>", kRefAnchorTopLeft, "Name=\"Font\"", kContent2,
          "!MediaTab", "!FontColorRGB", "!FrameWidth"}},
        {"frame ranges with lower bound 0 or less dropped",
         [] {
             // Of the two width ranges, 0 to 500 is dropped and 10 to 400 stays. The height has
             // nothing but a range from 0, so FrameHeight is missing altogether instead of being
             // written with an empty list.
             return object("job-marks", {ints("mark-anchor", {{1, 1}}), ints("mark-image-width", {{0, 500}, {10, 400}}),
                                         ints("mark-image-height", {{0, 500}}), strings("mark-image-format", {"image/png"})});
         },
         {"<DevCaps Name=\"RunList\" TypeOccurrenceNum=\"0\"><DevCap><DevCap Name=\"ByteMap\">"
          "<IntegerState AllowedValueList=\"10 ~ 400\" HasDefault=\"false\" Name=\"FrameWidth\"/>"
          "<DevCap Name=\"FileSpec\"><StringState HasDefault=\"false\" Name=\"MimeType\">",
          "!FrameHeight"}},
    };
    for (const auto &c : cases) {
        CapAttribute *marks = c.make();
        // The case is recognised by the start of its label. If the label changes, this branch is
        // skipped and the case is run against its empty list, which checks nothing, so both texts
        // must be changed together.
        if (std::string(c.label).rfind("anchors 1 and 3", 0) == 0) {
            // The cast is unchecked and relies on the anchor being the first child of the tree.
            // The default has to be set before jobMarks, which frees the tree.
            static_cast<CapIntegerType *>(marks->getChildCapability(0))->setDefault(3);
            // Tab default 1 decides which form carries the anchor default 3, TopRight: the media
            // tab form has it and RefAnchor says HasDefault="false". DeviceMark has its own Anchor
            // state, which keeps the default whatever the tab is.
            EXPECT_TRUE(inOrder(jobMarks(marks),
                                {"<EnumerationState AllowedValueList=\"TopLeft TopRight\" DefaultValue=\"TopRight\" "
                                 "Name=\"velacrest:MediaTabRefAnchor\"/>",
                                 "<DevCap Name=\"RefAnchor\"><EnumerationState AllowedValueList=\"TopLeft TopRight\" "
                                 "HasDefault=\"false\" Name=\"Anchor\"/>",
                                 "<DevCap Name=\"DeviceMark\"><EnumerationState AllowedValueList=\"TopLeft TopRight\" "
                                 "DefaultValue=\"TopRight\" Name=\"Anchor\"/>"}))
                << c.label;
            continue;
        }
        EXPECT_TRUE(inOrder(jobMarks(marks), c.expected)) << c.label;
    }
}

TEST_F(MarksWriterTest, NothingWritten) {
    // Relative: the one-step path of job marks leaves no container.
    EXPECT_EQ(jobMarks(object("job-marks", {ints("mark-anchor", {{1, 1}}), ints("mark-image-width", {{5, 9}})}), "Media"),
              "<Media/>");
    // The capability name is checked too: a tree called insert-sheet-marks leaves the root
    // untouched in the job marks writer.
    EXPECT_EQ(jobMarks(object("insert-sheet-marks", {ints("mark-anchor", {{1, 1}})})), "<DeviceCap/>");
    XMLUtil::DOMElement *root = newRoot();
    CapJtObjType marks("job-marks");
    // A null root or a null capability must be a quiet no-op. All three calls share one root, so
    // the single comparison at the end covers them.
    writer.writeJobMarks(nullptr, &marks, kJobMarksPath, false);
    writer.writeJobMarks(root, nullptr, kJobMarksPath, false);
    EXPECT_TRUE(writer.writeInsertSheetMarksElements(&marks, root, kInsertMarksPath, false));
    EXPECT_EQ(text(root), "<DeviceCap/>");
}

TEST_F(MarksWriterTest, InsertSheetMarks) {
    // Compared in full, so nothing more may be written: although mark-order is given, no content
    // object appears, as insert sheet marks have no place for it. In relative mode the RunList
    // step is left out and the rest of the path starts beneath Media.
    EXPECT_EQ(insertMarks(object("insert-sheet-marks", {anchor({{1, 1}}, {ints("mark-order", {{1, 1}})})}), true),
              "<Media><DevCap Name=\"InsertSheet\"><DevCap Name=\"Layout\"><DevCap Name=\"MarkObject\">"
              "<MatrixState HasDefault=\"false\" Name=\"CTM\"/>" +
                  std::string(kRefAnchorTopLeft) +
                  "</DevCap><DevCap Name=\"DeviceMark\"><EnumerationState AllowedValueList=\"TopLeft\" "
                  "HasDefault=\"false\" Name=\"Anchor\"/></DevCap></DevCap></DevCap></DevCap></Media>");
    // From a DeviceCap root the same path begins with the RunList container, and its occurrence
    // number comes from the predicate in the path.
    EXPECT_TRUE(inOrder(insertMarks(object("insert-sheet-marks", {ints("mark-anchor", {{1, 1}})})),
                        {"<DevCaps Name=\"RunList\" TypeOccurrenceNum=\"0 1\"><DevCap><DevCap Name=\"InsertSheet\">"
                         "<DevCap Name=\"Layout\"><DevCap Name=\"MarkObject\">"}));
}

// Writing the same tree twice to one root must find the first mark object again instead of adding
// another. Without an anchor that object is empty, so the search string can be its self-closed
// form.
TEST_F(MarksWriterTest, WithoutAnchorsTheMarkObjectIsReused) {
    for (const char *name : {"job-marks", "insert-sheet-marks"}) {
        XMLUtil::DOMElement *root = newRoot();
        std::unique_ptr<CapAttribute> marks(object(name, {ints("mark-image-width", {{10, 400}})}));
        for (int i = 0; i < 2; ++i) {
            if (std::string(name) == "job-marks") {
                writer.writeJobMarks(root, marks.get(), kJobMarksPath, false);
            } else {
                writer.writeInsertSheetMarksElements(marks.get(), root, kInsertMarksPath, false);
            }
        }
        const std::string written = text(root);
        const std::string markObject = std::string(name) == "job-marks" ? "<DevCap Name=\"velacrest:MarkObject\"/>" : "<DevCap Name=\"MarkObject\"/>";
        // The first and last positions are equal if the text occurs once, but also if it does not
        // occur at all. The check on the next line rules out the second case.
        EXPECT_EQ(written.find(markObject), written.rfind(markObject)) << written;
        EXPECT_TRUE(inOrder(written, {markObject}));
        EXPECT_TRUE(inOrder(written, {"<DevCap Name=\"InsertSheet\">",
                                      "<EnumerationState AllowedValueList=\"InsertSheet\" HasDefault=\"false\" "
                                      "Name=\"SheetType\"/>"}))
            << written;
        EXPECT_TRUE(inOrder(written, {"<DevCap Name=\"ByteMap\">", "Name=\"FrameWidth\"/>"})) << written;
        // The second write must not repeat the SheetType state either. The fragments above have
        // already shown that it is there.
        EXPECT_EQ(written.find("SheetType"), written.rfind("SheetType")) << written;
    }
}

TEST_F(MarksWriterTest, AnchorCodeWithoutName) {
    DevCapUtil::logFile = &logPath[0];
    // Code 10 is both an allowed value and the default. It drops out of the list between its
    // neighbours, leaving TopLeft and TopCenter, and with it goes the default, so HasDefault is
    // "false" rather than DefaultValue naming something unlisted.
    const std::string written = jobMarks(object("job-marks", {ints("mark-anchor", {{1, 1}, {10, 10}, {2, 2}}, true, 10)}));
    EXPECT_TRUE(inOrder(written, {"<EnumerationState AllowedValueList=\"TopLeft TopCenter\" HasDefault=\"false\" Name=\"Anchor\"/>",
                                  "<EnumerationState AllowedValueList=\"TopLeft TopCenter\" HasDefault=\"false\" Name=\"Anchor\"/>"}))
        << written;
    // Unlike the dropped value in the XML, the log does name the code, together with the
    // capability it came from.
    EXPECT_NE(log().find("Invalid Attribute name = mark-anchor or invalid sheaf value = 10"), std::string::npos);
}

// A code beyond int names no anchor: truncated, 2^32 + 2 and -2^32 + 1
// would pass for TopCenter (2) and TopLeft (1).
TEST_F(MarksWriterTest, AnchorCodeBeyondIntHasNoName) {
    // The shift needs a long of more than 32 bits. The values are 4294967298 and -4294967295,
    // whose low 32 bits are 2 and 1.
    const long high = (1L << 32) + 2;
    const long low = -(1L << 32) + 1;
    const std::string written = jobMarks(object(
        "job-marks", {with(ints("mark-anchor", {{3, 3}, {high, high}, {low, low}}, true, high),
                           {ints("mark-tab", {{0, 0}, {1, 1}}, true, 0)})}));
    // Tabs 0 and 1 ask for both anchor forms, and DeviceMark adds a third list. Each must be
    // reduced to code 3, TopRight, and the oversized default must not turn into TopCenter in any
    // of them.
    EXPECT_TRUE(inOrder(written, {"AllowedValueList=\"TopRight\" HasDefault=\"false\" Name=\"velacrest:MediaTabRefAnchor\"",
                                  "<EnumerationState AllowedValueList=\"TopRight\" HasDefault=\"false\" Name=\"Anchor\"/>",
                                  "<EnumerationState AllowedValueList=\"TopRight\" HasDefault=\"false\" Name=\"Anchor\"/>",
                                  "!TopLeft", "!TopCenter"}))
        << written;
    EXPECT_EQ(log(), "");
}

TEST_F(MarksWriterTest, PlacingByRelativePaths) {
    XMLUtil::DOMElement *root = newRoot();
    std::unique_ptr<CapStringType> font(strings("mark-text-font", {"Arial"}));
    std::unique_ptr<CapStringType> other(strings("unknown", {"x"}));
    // The table leads from a capability name to its path. The null entry and the one whose name is
    // not in the table are passed over. The font is listed twice on purpose: its DeviceMark
    // container is reused, but the state itself is written again each time.
    writer.addStateElementsToContainerWithRelativeXPath(
        root, {{"mark-text-font", "DevCap[@Name=DeviceMark]/NameState[@Name=Font]"}}, {nullptr, other.get(), font.get(), font.get()});
    // A path of a single step needs no container, so the state goes directly beneath the root.
    writer.addStateElementToContainerWithRelativeXPath(root, font.get(), "NameState[@Name=Top]");
    writer.addStateElementToContainerWithRelativeXPath(nullptr, font.get(), "NameState[@Name=Top]");
    EXPECT_EQ(text(root), "<DeviceCap><DevCap Name=\"DeviceMark\"><NameState AllowedValueList=\"Arial\" HasDefault=\"false\" "
                          "Name=\"Font\"/><NameState AllowedValueList=\"Arial\" HasDefault=\"false\" Name=\"Font\"/></DevCap>"
                          "<NameState AllowedValueList=\"Arial\" HasDefault=\"false\" Name=\"Top\"/></DeviceCap>");
}

class ColorBarWriterTest : public DocumentTest {};

// The value None is split off from the bar types: it becomes true in the NoOp state, while the
// other values go to StripType as false. {"A", "None"} gives "false true" and {"None", "A"} gives
// "true false", so the order of first appearance is kept. With None alone StripType is missing,
// and with no values NoOp is missing. A default goes to the state that holds it, and the other
// says HasDefault="false".
TEST_F(ColorBarWriterTest, Cases) {
    const std::string path = "Layout/MarkObject/ColorControlStrip/@StripType";
    const std::string at = "<DevCaps Name=\"Layout\"><DevCap><DevCap Name=\"MarkObject\"><DevCap Name=\"ColorControlStrip\">";
    const struct {
        std::function<CapAttribute *()> make;
        bool relative;
        bool result;
        std::string expected;
    } cases[] = {
        {[] { return strings("job-color-control-bar-type", {"None"}, "None"); }, false, true,
         at + "<BooleanState AllowedValueList=\"true\" DefaultValue=\"true\" Name=\"NoOp\"/>"},
        {[] { return strings("job-color-control-bar-type", {"A", "B"}); }, false, true,
         at + "<NameState AllowedValueList=\"A B\" HasDefault=\"false\" Name=\"StripType\"/>"
              "<BooleanState AllowedValueList=\"false\" HasDefault=\"false\" Name=\"NoOp\"/>"},
        {[] { return strings("job-color-control-bar-type", {"A", "None"}, "None"); }, false, true,
         at + "<NameState AllowedValueList=\"A\" HasDefault=\"false\" Name=\"StripType\"/>"
              "<BooleanState AllowedValueList=\"false true\" DefaultValue=\"true\" Name=\"NoOp\"/>"},
        {[] { return strings("job-color-control-bar-type", {"None", "A"}); }, false, true,
         at + "<NameState AllowedValueList=\"A\" HasDefault=\"false\" Name=\"StripType\"/>"
              "<BooleanState AllowedValueList=\"true false\" HasDefault=\"false\" Name=\"NoOp\"/>"},
        {[] { return strings("job-color-control-bar-type", {"A"}, "A"); }, false, true,
         at + "<NameState AllowedValueList=\"A\" DefaultValue=\"A\" Name=\"StripType\"/>"
              "<BooleanState AllowedValueList=\"false\" HasDefault=\"false\" Name=\"NoOp\"/>"},
        {[] { return strings("job-color-control-bar-type", {}); }, false, true,
         at + "<NameState HasDefault=\"false\" Name=\"StripType\"/></DevCap>"},
        {[] { return strings("job-colour-bar", {"A"}); }, false, false, "<DeviceCap/>"},
        {[] { return ints("job-color-control-bar-type", {{1, 1}}); }, false, false, "<DeviceCap/>"},
        {[] { return strings("job-color-control-bar-type", {"A", "None"}); }, true, true,
         "<Layout><DevCap Name=\"MarkObject\"><DevCap Name=\"ColorControlStrip\">"
         "<NameState AllowedValueList=\"A\" HasDefault=\"false\" Name=\"StripType\"/>"
         "<BooleanState AllowedValueList=\"false true\" HasDefault=\"false\" Name=\"NoOp\"/>"},
    };
    DevCapWriter writer;
    for (const auto &c : cases) {
        std::unique_ptr<CapAttribute> cap(c.make());
        // In relative mode the root already stands for the first step of the path, so the expected
        // text has no DevCaps container around MarkObject.
        XMLUtil::DOMElement *root = newRoot(c.relative ? "Layout" : "DeviceCap");
        EXPECT_EQ(writer.writeJobColorControlBarType(root, cap.get(), path, c.relative), c.result);
        // A single fragment is searched for, not the whole text, which is why the expected strings
        // can leave off the closing tags.
        EXPECT_TRUE(inOrder(text(root), {c.expected})) << text(root);
    }
    std::unique_ptr<CapAttribute> cap(strings("job-color-control-bar-type", {"A"}));
    XMLUtil::DOMElement *root = newRoot();
    // An empty path, a null root and a null capability each return false. The first and third are
    // given a real root, and the last check shows that no half-built container stays behind in it.
    EXPECT_FALSE(writer.writeJobColorControlBarType(root, cap.get(), "", false));
    EXPECT_FALSE(writer.writeJobColorControlBarType(nullptr, cap.get(), path, false));
    EXPECT_FALSE(writer.writeJobColorControlBarType(root, nullptr, path, false));
    EXPECT_EQ(text(root), "<DeviceCap/>");
}

using MarksRoundTripTest = CodecMapTest;

TEST_F(MarksRoundTripTest, JobAndInsertSheetMarks) {
    // Written as the readers build them: the tab and order codes the forms
    // stand for, a y default beside the x default.
    const auto anchors = [](bool jobMarks) {
        std::vector<CapAttribute *> list = {
            with(ints("mark-anchor", {{1, 1}, {3, 3}}, true, 3),
                 {doubles("mark-placement-x", {{0, 100}}, true, 5), doubles("mark-placement-y", {{-5, 5}}, true, 2),
                  doubles("mark-rotation", {{0, 0}, {90, 90}}, true, 90), ints("mark-tab", {{0, 0}, {1, 1}}, true, 1),
                  strings("mark-placement-units", {"mm"}, "mm"), strings("mark-text-font", {"Arial", "Times"}, "Arial"),
                  strings("mark-text-template", {"T1"}), rgb("255 0 0 0~255 0~128 0")}),
            with(ints("mark-anchor", {{2, 2}}), {ints("mark-tab", {{0, 0}})}),
        };
        // Order codes are added for job marks alone. The insert sheet form does not write them, so
        // they would be lost on the way and the trees would differ.
        if (jobMarks) {
            list[0]->addChildCapability(ints("mark-order", {{1, 1}}));
            list[1]->addChildCapability(ints("mark-order", {{2, 2}, {1, 1}}));
        }
        return list;
    };
    for (bool jobMarks : {true, false}) {
        const std::string name = jobMarks ? "job-marks" : "insert-sheet-marks";
        std::unique_ptr<CapJtObjType> marks(object(name, {ints("mark-image-height", {{10, 400}}, true, 20),
                                                          strings("mark-image-format", {"image/png"}, "image/png")}));
        for (CapAttribute *anchor : anchors(jobMarks)) marks->addChildCapability(anchor);
        XMLUtil::DOMElement *root = newRoot();
        if (jobMarks) {
            writer.writeJobMarks(root, marks.get(), kJobMarksPath, false);
            // The reader gets the very path and flag the writer had, and stores its result in the
            // map under the given name. The two passes use different names, so neither can pick up
            // the other's result.
            reader.readJobMarks(root, name, map, kJobMarksPath, false);
        } else {
            writer.writeInsertSheetMarksElements(marks.get(), root, kInsertMarksPath, false);
            reader.readInsertSheetMarksElements(root, name, map, kInsertMarksPath, false);
        }
        // Stops here if the reader stored nothing, before a null pointer reaches canonical; the
        // XML is printed to show which side failed.
        ASSERT_NE(map[name], nullptr) << text(root);
        EXPECT_EQ(canonical(map[name]), canonical(marks.get())) << text(root);
    }
}

TEST_F(MarksRoundTripTest, ColourBar) {
    const std::string path = "Layout/MarkObject/ColorControlStrip/@StripType";
    const struct {
        std::function<CapStringType *()> make;
        // None is given first but expected last in the first case, after A and B, so the order of
        // the values does not survive the round trip. The default does, also when it is None and
        // had to travel in the NoOp state.
        std::string expected;
    } cases[] = {
        {[] { return strings("job-color-control-bar-type", {"None", "A", "B"}, "None"); },
         "String job-color-control-bar-type state=1 {A,B,None,} default=None required= regexp="},
        {[] { return strings("job-color-control-bar-type", {"A", "B"}, "B"); },
         "String job-color-control-bar-type state=1 {A,B,} default=B required= regexp="},
        {[] { return strings("job-color-control-bar-type", {"None"}, "None"); },
         "String job-color-control-bar-type state=2 {None,} default=None required= regexp="},
    };
    for (const auto &c : cases) {
        // All cases use the same key, so a result left from the case before could hide a reader
        // that stored nothing.
        clearMap();
        std::unique_ptr<CapStringType> bars(c.make());
        XMLUtil::DOMElement *root = newRoot();
        writer.writeJobColorControlBarType(root, bars.get(), path, false);
        reader.readJobColorControlBarType(root, "job-color-control-bar-type", map, path, false);
        EXPECT_EQ(capability_text::render(map["job-color-control-bar-type"]), c.expected) << text(root);
    }
}

} // namespace
