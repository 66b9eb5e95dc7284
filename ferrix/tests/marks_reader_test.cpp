/*
 * Runs DevCapReader over small capability documents and compares the rendered text of what it
 * stores with an expected string. Helpers build XML fragments that nest: anchor, reference and
 * matrix States go into a mark object, and that goes into a document made by wrap. readJob renders
 * the whole job-marks capability, while perAnchor picks one kind of child out of each mark-anchor.
 * The tests take the full fixtures first, then anchors and tabs, order against neighbouring
 * content, placement, and last the colour bar type. Rendered text is compared exactly, so a
 * changed order of children or values fails.
 */
#include "DevCapReader.h"
#include "XMLFile.h"
#include "capability_text.h"
#include "devcap_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using capability_text::render;
using devcap_fixture::Stored;
using devcap_fixture::wrap;

const char kJobMarksPath[] = "LayoutPreparationParams";
// The occurrence number is part of the RunList step. It is quoted because its value, 0 1, contains
// a blank.
const char kInsertMarksPath[] = "RunList[@TypeOccurrenceNum='0 1']/InsertSheet/Layout";
// The path ends at the StripType attribute, yet the reader also takes the NoOp State that sits
// beside StripType in the same ColorControlStrip.
const char kBarPath[] = "Layout/MarkObject/ColorControlStrip/@StripType";

// The word Center is read as the value 4, which kAnchor below relies on.
std::string anchorState(const std::string &words = "Center") {
    return "<DevCap Name='DeviceMark'><EnumerationState Name='Anchor' AllowedValueList='" + words +
           "'/></DevCap>";
}

// An inner text whose DeviceMark has no Anchor State makes a mark object that yields no
// mark-anchor; the anchor-less cases are built that way.
std::string mark(const std::string &inner = anchorState(),
                 const std::string &name = "velacrest:MarkObject") {
    return "<DevCap Name='" + name + "'>" + inner + "</DevCap>";
}

// ids is a blank-separated list, and each identifier in it can match a content object next to the
// mark.
std::string contentRef(const std::string &ids) {
    return "<NameState Name='ContentRef' AllowedValueList='" + ids + "'/>";
}

// element replaces the tag in both the opening and the closing position, so a prefixed tag can be
// tried while the Name stays the same.
std::string content(const std::string &ids, const std::string &element = "DevCap") {
    return "<" + element +
           " Name='velacrest:ContentObject'><NameState Name='ID' AllowedValueList='" + ids +
           "'/></" + element + ">";
}

// The attributes go in as raw XML, so a case can combine DefaultValue, the allowed shift and the
// rotate list freely, or give none of them.
std::string ctm(const std::string &attributes) {
    return "<MatrixState Name='CTM' " + attributes + "/>";
}

// The result is the text "absent" when the reader stored nothing under job-marks, so a missing
// capability can be compared like any other.
std::string readJob(const std::string &document, bool rel = false) {
    XMLFile doc(document);
    DevCapReader reader;
    Stored stored;
    reader.readJobMarks(doc.getRoot(), "job-marks", stored.map, kJobMarksPath, rel);
    return stored.at("job-marks");
}

// The texts of every child named name of each "mark-anchor", one per anchor.
std::vector<std::string> perAnchor(const std::string &document, const std::string &name) {
    XMLFile doc(document);
    DevCapReader reader;
    Stored stored;
    reader.readJobMarks(doc.getRoot(), "job-marks", stored.map, kJobMarksPath, false);
    std::vector<std::string> texts;
    // No job-marks means no anchors and an empty vector. Callers that take element [0] must
    // therefore pass a document that yields an anchor.
    if (stored.map.count("job-marks") == 0) return texts;
    for (CapAttribute *anchor : stored.map.at("job-marks")->getChildCapabilities("mark-anchor")) {
        // Several children of the same name run together in one text, so an unexpected duplicate
        // shows up in the comparison.
        std::string text;
        for (CapAttribute *child : anchor->getChildCapabilities(name))
            text += render(child);
        // The dash keeps a place for an anchor without such a child; without it the later entries
        // would move up and no longer line up with their anchors.
        texts.push_back(text.empty() ? "-" : text);
    }
    return texts;
}

// A mark-tab is expected even when the mark has no tab State; it then has neither values nor a
// default. The leading blank separates it from the text before it.
const char kTab[] = " child(Integer mark-tab {} default=- required=)";
// Left open after "required=" because the children of the anchor are rendered inside its
// parentheses; each expectation adds them and the closing one.
const char kAnchor[] = "child(Integer mark-anchor {4,} default=- required=";

// Shows the nesting of the result: the image capabilities are direct children of job-marks, while
// text, tab, order, rotation and placement lie inside the mark-anchor they belong to. Two anchors
// come out, each with its own set. The second has no allowed angles or shifts, only defaults, so
// its rotation is rendered as {} with 270.0.
TEST(MarksReaderTest, JobMarksFixture) {
    const std::string text = readJob(devcap_fixture::text("finishing/marks.xml"));
    EXPECT_EQ(
        text,
        "Capability JTOBJ_TYPE job-marks"
        " child(Integer mark-image-width {1 ~ 2000,} default=100 required=)"
        " child(Integer mark-image-height {1 ~ 3000,} default=- required=)"
        " child(String mark-image-format state=2 {image/png,image/jpeg,} default=image/png "
        "required= regexp=)"
        " child(String mark-image-filename state=2 {file:///marks/logo.png,} default=- required= "
        "regexp=)"
        " child(Integer mark-anchor {7,4,} default=4 required="
        " child(String mark-placement-units state=3 {Millimeter,Point,} default=Millimeter "
        "required= regexp=)"
        " child(Integer mark-text-char-orientation {1,2,} default=- required=)"
        " child(Integer mark-text-date-format {9,} default=9 required=)"
        " child(String mark-text-font state=1 {Serif,Sans,} default=Sans required= regexp=)"
        " child(Integer mark-text-font-color {1,6,} default=1 required=)"
        " child(Double mark-text-font-size {6.0 ~ 72.0,} default=10.0)"
        " child(String mark-text-font-style state=1 {Bold,Italic,} default=- required= regexp=)"
        " child(Integer mark-text-font-transparency {0 ~ 100,} default=0 required=)"
        " child(String mark-text-format state=3 {Page %d,} default=- required= regexp=)"
        " child(String mark-text-template state=3 {PageNumber,} default=- required= regexp=)"
        " child(Integer mark-tab {0,} default=0 required=)"
        " child(Integer mark-order {2,} default=- required=)"
        " child(Double mark-rotation {0.0 ~ 90.0,180.0,} default=90.0)"
        " child(Double mark-placement-x {-10.0 ~ 10.0,} default=5.0)"
        " child(Double mark-placement-y {-20.0 ~ 20.0,} default=6.0))"
        " child(Integer mark-anchor {4,} default=- required="
        " child(Integer mark-tab {1,} default=1 required=)"
        " child(Integer mark-order {1,} default=- required=)"
        " child(Double mark-rotation {} default=270.0)"
        " child(Double mark-placement-x {} default=0.0)"
        " child(Double mark-placement-y {} default=0.0))");
    // The one-step path of the family is empty with rel: nothing is read.
    EXPECT_EQ(readJob(devcap_fixture::text("finishing/marks.xml"), true), "absent");
}

// The same document is read twice, from the root and from inside the RunList. The anchor with its
// children must come out equal both times, but the image width appears only in the reading from
// the root.
TEST(MarksReaderTest, InsertSheetMarksHaveNoOrder) {
    XMLFile doc(devcap_fixture::text("finishing/insert_sheet_marks.xml"));
    DevCapReader reader;
    Stored stored;
    reader.readInsertSheetMarksElements(doc.getRoot(), "insert-sheet-marks", stored.map,
                                        kInsertMarksPath, false);
    EXPECT_EQ(stored.at("insert-sheet-marks"),
              "Capability JTOBJ_TYPE insert-sheet-marks child(Integer mark-image-width {1 ~ 500,} "
              "default=- required=)"
              " child(Integer mark-anchor {1,} default=1 required="
              " child(String mark-text-font state=1 {Serif,} default=- required= regexp=)" +
                  std::string(kTab) +
                  " child(Double mark-rotation {90.0,} default=-)"
                  " child(Double mark-placement-x {0.0 ~ 30.0,} default=-)"
                  " child(Double mark-placement-y {0.0 ~ 40.0,} default=-))");
    // Relative from the RunList DevCap: the family lies at InsertSheet/Layout.
    Stored relative;
    // Fetches the DevCap inside the family's DevCaps, since a relative read starts below the first
    // step of the path.
    XMLUtil::DOMElement *runList = XMLUtil::getElementByXPath(
        doc.getRoot(), "DevCaps[@Name=RunList and @TypeOccurrenceNum='0 1']/DevCap");
    reader.readInsertSheetMarksElements(runList, "insert-sheet-marks", relative.map,
                                        kInsertMarksPath, true);
    // No mark-image-width here: from this element only what lies under InsertSheet/Layout is
    // found.
    EXPECT_EQ(relative.at("insert-sheet-marks"),
              "Capability JTOBJ_TYPE insert-sheet-marks child(Integer mark-anchor {1,} default=1 "
              "required="
              " child(String mark-text-font state=1 {Serif,} default=- required= regexp=)" +
                  std::string(kTab) +
                  " child(Double mark-rotation {90.0,} default=-)"
                  " child(Double mark-placement-x {0.0 ~ 30.0,} default=-)"
                  " child(Double mark-placement-y {0.0 ~ 40.0,} default=-))");
    // The name must be the family's.
    Stored other;
    // Both calls write to the same map, so the single check at the end covers the wrong name as
    // well as the null element.
    reader.readInsertSheetMarksElements(doc.getRoot(), "job-marks", other.map, kInsertMarksPath,
                                        false);
    reader.readMarks(nullptr, "job-marks", other.map, kJobMarksPath, false, "job-marks",
                     "DevCap[@Name=velacrest:MarkObject]", true);
    EXPECT_TRUE(other.map.empty());
}

// Follows which parts of a mark object decide whether job-marks, a mark-anchor and a mark-tab are
// made. The cases with an image tell a capability that exists without anchors from one that is not
// made at all.
TEST(MarksReaderTest, ObjectsAnchorsAndTabs) {
    // The image size comes from a RunList family outside the mark object, so it can be present
    // while the mark gives nothing.
    const std::string image =
        "<DevCaps Name='RunList' TypeOccurrenceNum='0'><DevCap><DevCap Name='ByteMap'>"
        "<IntegerState Name='FrameHeight' AllowedValueList='5'/></DevCap></DevCap></DevCaps>";
    // Ends inside the open DevCap of LayoutPreparationParams. Each case that uses it appends its
    // mark objects and then the three closing tags. It is written out because the document needs
    // two families side by side.
    const std::string withImage =
        "<DeviceCap>" + image + "<DevCaps Name='LayoutPreparationParams'><DevCap>";
    // The FrameHeight of 5 alone is enough to make job-marks, with mark-image-height as its one
    // child.
    const std::string imageOnly =
        "Capability JTOBJ_TYPE job-marks child(Integer mark-image-height {5,} default=- required=)";
    // An empty first mark object also keeps the second one from giving an anchor, although the
    // second is complete. With both tab States the values are 0 and 1, and the default is 1
    // because only velacrest:MediaTabRefAnchor has a DefaultValue.
    const struct {
        const char *label;
        std::string document;
        std::string expected;
    } cases[] = {
        {"no mark object", wrap(kJobMarksPath, content("A")), "absent"},
        {"no family", wrap("Layout", mark()), "absent"},
        {"first mark object empty",
         withImage + "<DevCap Name='velacrest:MarkObject'/>" + mark() +
             "</DevCap></DevCaps></DeviceCap>",
         imageOnly},
        {"no anchors",
         withImage + mark("<DevCap Name='DeviceMark'/>") + "</DevCap></DevCaps></DeviceCap>",
         imageOnly},
        {"bare mark object", wrap(kJobMarksPath, mark()),
         "Capability JTOBJ_TYPE job-marks " + std::string(kAnchor) + kTab + ")"},
        // An anchor word without a code still makes the mark-anchor.
        {"unknown anchor word",
         wrap(kJobMarksPath, mark("<DevCap Name='DeviceMark'><EnumerationState Name='Anchor' "
                                  "AllowedValueList='Nowhere'/></DevCap>")),
         "Capability JTOBJ_TYPE job-marks child(Integer mark-anchor {} default=- required=" +
             std::string(kTab) + ")"},
        {"both tabs",
         wrap(kJobMarksPath,
              mark(anchorState() +
                   "<DevCap Name='RefAnchor'><EnumerationState Name='Anchor'/></DevCap>"
                   "<EnumerationState Name='velacrest:MediaTabRefAnchor' DefaultValue='Center'/>")),
         "Capability JTOBJ_TYPE job-marks " + std::string(kAnchor) +
             " child(Integer mark-tab {0,1,} default=1 required=))"},
        // The units State is the one without a Name.
        {"named comment state",
         wrap(kJobMarksPath,
              mark(anchorState() + "<DevCap Name='Comment'><StringState Name='X'>"
                                   "<Value AllowedValue='Point'/></StringState></DevCap>")),
         "Capability JTOBJ_TYPE job-marks " + std::string(kAnchor) + kTab + ")"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readJob(c.document), c.expected) << c.label;
}

// The order is found by looking from a mark object to its neighbours for a content object whose ID
// is named in the mark's ContentRef. Content before the mark gives 2, content after it gives 1.
TEST(MarksReaderTest, MarkOrder) {
    const std::string refersA = mark(anchorState() + contentRef("A B"));
    // The side before the mark is looked at first, hence 2 ahead of 1. With A in front, B behind
    // and a ContentRef of "A B", both sides match.
    const std::string orderBoth = "Integer mark-order {2,1,} default=- required=";
    const std::string before = "Integer mark-order {2,} default=- required=";
    const std::string after = "Integer mark-order {1,} default=- required=";
    // A content object must carry exactly one identifier: "A B" matches neither A nor B. It must
    // also be a plain DevCap element. Comments and text between the elements are passed over, but
    // another mark object ends the search. In the last case the first mark sees A before it and
    // the last sees B after it, so the anchors get {2} and {1} with the anchor-less mark between
    // them.
    const struct {
        const char *label;
        std::string body;
        // One entry for each mark-anchor in document order, with a dash where no mark-order is
        // made.
        std::vector<std::string> expected;
    } cases[] = {
        {"both sides", content("A") + refersA + content("B"), {orderBoth}},
        {"two identifiers", content("A B") + refersA, {"-"}},
        {"prefixed element", content("A", "velacrest:DevCap") + refersA, {"-"}},
        {"no reference", content("A") + mark() + content("A"), {"-"}},
        {"comments between",
         content("A") + "<!-- c -->text" + refersA + "<!-- c -->" + content("B"),
         {orderBoth}},
        // A second mark object between stops the neighbourhood.
        {"beyond a mark", content("A") + mark() + refersA, {"-", "-"}},
        // The mark object without anchor does not shift the orders after it.
        {"anchor-less between",
         content("A") + refersA + mark("<DevCap Name='DeviceMark'/>") +
             mark(anchorState() + contentRef("B")) + content("B"),
         {before, after}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(perAnchor(wrap(kJobMarksPath, c.body), "mark-order"), c.expected) << c.label;

    // The slot filled already stays; an index beyond the marks does nothing.
    XMLFile doc(wrap(kJobMarksPath, content("A") + refersA));
    DevCapReader reader;
    // The step is relative to the root, and the result holds the mark objects alone; readMarkOrder
    // reaches the content objects through their siblings.
    std::vector<XMLUtil::DOMElement *> marks = XMLUtil::getElementsByXPath(
        doc.getRoot(), "DevCaps/DevCap/DevCap[@Name=velacrest:MarkObject]");
    // Fatal, because the calls below use 0 as the valid index and 1 as the first index past the
    // end.
    ASSERT_EQ(marks.size(), 1u);
    // Built by hand in place of a parsed ContentRef State, so that readMarkOrder can be called
    // directly.
    CapStringType refs("ContentRef");
    refs.addValue("A");
    // Two slots for one mark, so index 1 is past the marks but still inside this array.
    CapIntegerType *slots[2] = {nullptr, nullptr};
    reader.readMarkOrder(marks, &refs, slots, 1);
    reader.readMarkOrder(marks, nullptr, slots, 0);
    EXPECT_EQ(slots[0], nullptr);
    // With a valid index and a reference, A stands before the mark, so the slot is filled with
    // {2}.
    reader.readMarkOrder(marks, &refs, slots, 0);
    ASSERT_NE(slots[0], nullptr);
    // Kept to show that the repeated call neither replaces nor frees the object; replacing it
    // would lose the only pointer to the first one.
    CapIntegerType *first = slots[0];
    reader.readMarkOrder(marks, &refs, slots, 0);
    EXPECT_EQ(slots[0], first);
    EXPECT_EQ(render(first), before);
    // The slot's object belongs to the caller. No mark-anchor takes it over here, so it is deleted
    // by hand.
    delete first;
}

// One CTM State feeds three children. Its DefaultValue holds a, b, c, d and then the x and y
// placement; the first four give the angle.
TEST(MarksReaderTest, PlacementAndRotation) {
    // Joins the three children into one string, so that a case also states which of them are
    // missing. Taking [0] is valid because anchorState always gives the mark an anchor.
    const auto placement = [](const std::string &matrix) {
        std::string text;
        for (const char *name : {"mark-rotation", "mark-placement-x", "mark-placement-y"}) {
            text += name + std::string("=") +
                    perAnchor(wrap(kJobMarksPath, mark(anchorState() + ctm(matrix))), name)[0] +
                    ";";
        }
        return text;
    };
    // A default of 2 0 0 2 1 1 scales, so it is no pure rotation and none of the three gets a
    // default, not even the placement. The allowed values are still read: a shift of 0 0 4 5 means
    // x from 0 to 4 and y from 0 to 5. A child with neither values nor a default is not made.
    const struct {
        const char *label;
        std::string matrix;
        std::string expected;
    } cases[] = {
        {"scaled default, rotate list",
         "DefaultValue='2 0 0 2 1 1' velacrest:AllowedRotateList='0 90'",
         "mark-rotation=Double mark-rotation {0.0,90.0,} "
         "default=-;mark-placement-x=-;mark-placement-y=-;"},
        {"scaled default, shift", "DefaultValue='2 0 0 2 1 1' AllowedShift='0 0 4 5'",
         "mark-rotation=-;mark-placement-x=Double mark-placement-x {0.0 ~ 4.0,} default=-;"
         "mark-placement-y=Double mark-placement-y {0.0 ~ 5.0,} default=-;"},
        {"default only", "DefaultValue='1 0 0 1 3 4'",
         "mark-rotation=Double mark-rotation {} default=0.0;mark-placement-x=Double "
         "mark-placement-x {} default=3.0;"
         "mark-placement-y=Double mark-placement-y {} default=4.0;"},
        {"nothing", "Foo='1'", "mark-rotation=-;mark-placement-x=-;mark-placement-y=-;"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(placement(c.matrix), c.expected) << c.label;

    // The value a is the cosine, which is 0 for both 90 and 270 degrees, so the sign of b has to
    // tell them apart: 1 gives 90.0 and -1 gives 270.0. In the same way b = -0.70710678 gives
    // 315.0 and not 45.0. A cosine of 1.0004 is slightly beyond the valid range and still reads as
    // 0.0.
    const struct {
        const char *matrix;
        const char *degrees;
    } rotations[] = {
        {"0 1 -1 0 0 0", "90.0"},
        {"-1 0 0 -1 0 0", "180.0"},
        {"0 -1 1 0 0 0", "270.0"},
        {"0.70710678 0.70710678 -0.70710678 0.70710678 0 0", "45.0"},
        {"1.0004 0 0 1.0004 0 0", "0.0"},
        {"0.70710678 -0.70710678 0.70710678 0.70710678 0 0", "315.0"},
    };
    for (const auto &r : rotations) {
        EXPECT_EQ(
            perAnchor(wrap(kJobMarksPath, mark(anchorState() + ctm(std::string("DefaultValue='") +
                                                                   r.matrix + "'"))),
                      "mark-rotation")[0],
            std::string("Double mark-rotation {} default=") + r.degrees)
            << r.matrix;
    }
}

// The type is put together from two States: StripType lists the names, and NoOp adds None when it
// allows true.
TEST(ColourBarReaderTest, StripTypeAndNoOp) {
    // Has a StripType with the default Standard, so each case shows what the given NoOp changes.
    const auto strip = [](const std::string &noOp) {
        return wrap("Layout", "<DevCap Name='MarkObject'><DevCap Name='ColorControlStrip'>"
                              "<NameState Name='StripType' AllowedValueList='Standard Extended' "
                              "DefaultValue='Standard'/>" +
                                  noOp + "</DevCap></DevCap>");
    };
    // Leaves StripType out, so that NoOp is the only source.
    const auto noOpOnly = [](const std::string &noOp) {
        return wrap("Layout", "<DevCap Name='MarkObject'><DevCap Name='ColorControlStrip'>" + noOp +
                                  "</DevCap></DevCap>");
    };
    // Open after the second value; each case continues with "None," or closes the list at once.
    const std::string values = "String job-color-control-bar-type state=1 {Standard,Extended,";
    // A NoOp default of true wins over the StripType default, even where NoOp allows only false:
    // None is then the default without being in the list. Without StripType the allowed true is
    // required, and a default alone makes nothing. None is not filtered, so a StripType that lists
    // it already gives it twice. The rendered state is 1 with a StripType and 2 when NoOp stands
    // alone.
    const struct {
        const char *label;
        std::string document;
        std::string expected;
    } cases[] = {
        {"fixture", devcap_fixture::text("finishing/colour_bar.xml"),
         values + "None,} default=Standard required= regexp="},
        {"no-op default true",
         strip("<BooleanState Name='NoOp' AllowedValueList='true false' DefaultValue='true'/>"),
         values + "None,} default=None required= regexp="},
        {"no-op false", strip("<BooleanState Name='NoOp' AllowedValueList='false'/>"),
         values + "} default=Standard required= regexp="},
        {"no-op false, default true",
         strip("<BooleanState Name='NoOp' AllowedValueList='false' DefaultValue='true'/>"),
         values + "} default=None required= regexp="},
        {"no no-op", strip(""), values + "} default=Standard required= regexp="},
        {"None twice",
         wrap("Layout", "<DevCap Name='MarkObject'><DevCap Name='ColorControlStrip'>"
                        "<NameState Name='StripType' AllowedValueList='None'/>"
                        "<BooleanState Name='NoOp' AllowedValueList='true'/></DevCap></DevCap>"),
         "String job-color-control-bar-type state=1 {None,None,} default=- required= regexp="},
        {"no strip, no-op true",
         noOpOnly("<BooleanState Name='NoOp' AllowedValueList='true' DefaultValue='true'/>"),
         "String job-color-control-bar-type state=2 {None,} default=None required= regexp="},
        {"no strip, no-op false",
         noOpOnly("<BooleanState Name='NoOp' AllowedValueList='false' DefaultValue='true'/>"),
         "absent"},
        {"neither", noOpOnly(""), "absent"},
    };
    for (const auto &c : cases) {
        XMLFile doc(c.document);
        DevCapReader reader;
        Stored stored;
        reader.readJobColorControlBarType(doc.getRoot(), "job-color-control-bar-type", stored.map,
                                          kBarPath, false);
        EXPECT_EQ(stored.at("job-color-control-bar-type"), c.expected) << c.label;
    }
    // rel: both States below MarkObject/ColorControlStrip of the element.
    XMLFile doc(devcap_fixture::text("finishing/colour_bar.xml"));
    DevCapReader reader;
    Stored stored;
    reader.readJobColorControlBarType(XMLUtil::getElementByXPath(doc.getRoot(), "DevCaps/DevCap"),
                                      "job-color-control-bar-type", stored.map, kBarPath, true);
    EXPECT_EQ(stored.at("job-color-control-bar-type"),
              values + "None,} default=Standard required= regexp=");
    // One map collects all three calls. In the first, MarkObject is not directly below the root,
    // so the relative read finds no strip.
    Stored none;
    reader.readJobColorControlBarType(doc.getRoot(), "job-color-control-bar-type", none.map,
                                      kBarPath, true);
    reader.readJobColorControlBarType(doc.getRoot(), "job-color-control-bar-type", none.map, "",
                                      false);
    reader.readJobColorControlBarType(nullptr, "job-color-control-bar-type", none.map, kBarPath,
                                      false);
    EXPECT_TRUE(none.map.empty());
}

} // namespace
