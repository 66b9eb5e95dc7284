/*
 * Tests how DevCapReader turns finishing capabilities in device capability XML (stitching,
 * binding, output bins, cover edges, sides and sources) into entries of a capability map. Small
 * builders assemble the XML, readNames runs one reader method on it and joins the resulting
 * entries into one text, and tables of cases compare that text with the expected one. A separate
 * case checks the rotation codes taken from a matrix, another the relative calls, null elements
 * and empty names. The last test sends fixtures through DeviceCapFactory to check that the readers
 * are also reached from the full walk.
 */
#include "DevCapReader.h"
#include "DeviceCapFactory.h"
#include "StateReader.h"
#include "XMLFile.h"
#include "capability_text.h"
#include "devcap_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using devcap_fixture::Stored;
using devcap_fixture::wrap;
using Reader = void (DevCapReader::*)(XMLUtil::DOMElement *, std::string,
                                      DevCapReader::CapabilityMap &, bool);

// The texts of the named capabilities after one read of the document.
std::string readNames(const std::string &document, Reader read, const std::string &name,
                      const std::vector<std::string> &names, bool rel = false) {
    XMLFile doc(document);
    EXPECT_NE(doc.getRoot(), nullptr);
    DevCapReader reader;
    Stored stored;
    (reader.*read)(doc.getRoot(), name, stored.map, rel);
    std::string text;
    // Entries are listed in the order of names, not of the map, and a name without an entry shows
    // as "absent". Two names therefore give a text such as "Integer ... | absent".
    for (const std::string &each : names)
        text += (text.empty() ? "" : " | ") + stored.at(each);
    // This compares sizes only: an entry that was not asked for shows up as "extra" once the map
    // holds more entries than names lists.
    if (stored.map.size() > names.size()) text += " | extra";
    return text;
}

// The occurrence number n tells apart several Component entries of one document; the cases below
// use 13, 14 and 15. The body sits one DevCap below the DevCaps element.
std::string inputComponent(const std::string &n, const std::string &body) {
    return "<DevCaps Name='Component' Context='Link' LinkUsage='Input' TypeOccurrenceNum='" + n +
           "'><DevCap>" + body + "</DevCap></DevCaps>";
}

std::string partAmount(const std::string &body) {
    return "<DevCap Name='AmountPool'><DevCap Name='PartAmount'>" + body + "</DevCap></DevCap>";
}

// Gives the nesting AmountPool, PartAmount, Part, in which the cover reader finds RunIndex and
// Side. The transformation matrix of the edge cases sits one level higher, directly in PartAmount.
std::string part(const std::string &body) {
    return partAmount("<DevCap Name='Part'>" + body + "</DevCap>");
}

// Both states go into the same Part of component 13. An empty string for either one leaves that
// state out, which is how the cases without a side or without a run index are made.
std::string cover(const std::string &runIndex, const std::string &side) {
    return "<DeviceCap>" + inputComponent("13", part(runIndex + side)) + "</DeviceCap>";
}

// An empty argument leaves its XML attribute out altogether: runIndex("", "-1") has only a
// default, and runIndex("") has neither values nor default. The cover cases rely on that
// difference.
std::string runIndex(const std::string &values, const std::string &defaults = "") {
    return "<IntegerState Name='RunIndex'" +
           (values.empty() ? "" : " AllowedValueList='" + values + "'") +
           (defaults.empty() ? "" : " DefaultValue='" + defaults + "'") + "/>";
}

// Unlike in runIndex, the value list is always written here; only the default can be left out.
std::string side(const std::string &values, const std::string &defaults = "") {
    return "<EnumerationState Name='Side' AllowedValueList='" + values + "'" +
           (defaults.empty() ? "" : " DefaultValue='" + defaults + "'") + "/>";
}

const char kNoOpTrue[] =
    "<BooleanState Name='NoOp' AllowedValueList='true false' DefaultValue='true'/>";

// The label is printed when a comparison fails, since the expected texts of several cases are
// alike.
struct Case {
    const char *label;
    std::string document;
    std::string expected;
};

TEST(BindingReaderTest, StitchingAndBindingTypes) {
    const std::string fixture = devcap_fixture::text("finishing/binding.xml");
    const auto stitching = [](const std::string &document) {
        return readNames(document, &DevCapReader::readStitchingTypeElements, "stitching-type",
                         {"stitching-type"});
    };
    const auto binding = [](const std::string &document) {
        return readNames(document, &DevCapReader::readBindingTypeElements, "binding-type",
                         {"binding-type"});
    };
    // The results show the codes: a NoOp that can be true gives 1, Corner gives 2 and Side gives
    // 4, while the unknown Bogus adds nothing. Codes are not made unique here, as the fixture's
    // 1,1,3 shows. A default of "-" means that none was set.
    const Case stitchingCases[] = {
        {"fixture", fixture, "Integer stitching-type {1,1,3,} default=3 required="},
        {"no-op only", wrap("StitchingParams", kNoOpTrue),
         "Integer stitching-type {1,} default=1 required="},
        {"no stitching params", wrap("FoldingParams", kNoOpTrue), "absent"},
        {"stitch type only",
         wrap("StitchingParams",
              "<EnumerationState Name='StitchType' AllowedValueList='Corner Side Bogus'/>"),
         "Integer stitching-type {2,4,} default=- required="},
    };
    // EXPECT_EQ does not stop the test, so one wrong case does not hide the ones after it.
    for (const auto &c : stitchingCases)
        EXPECT_EQ(stitching(c.document), c.expected) << c.label;

    // An empty list {} and "absent" are different results. A ring or tape NoOp that can only be
    // true creates the capability without a code, while a document with only StitchingParams
    // creates no capability at all. For soft covers the NoOp values true and false give 1 and 2,
    // and a tape NoOp of false gives 3.
    const Case bindingCases[] = {
        {"fixture", fixture, "Integer binding-type {1,2,3,4,5,7,} default=4 required="},
        {"soft cover",
         wrap("CoverApplicationParams",
              "<BooleanState Name='NoOp' AllowedValueList='true false' DefaultValue='false'/>"),
         "Integer binding-type {1,2,} default=2 required="},
        {"output bin only",
         wrap("RingBindingParams", "<BooleanState Name='velacrest:OutputBinOnly' "
                                   "AllowedValueList='true' DefaultValue='true'/>"),
         "Integer binding-type {7,} default=7 required="},
        {"ring",
         wrap("RingBindingParams",
              kNoOpTrue + std::string("<EnumerationState Name='velacrest:BindingType' "
                                      "AllowedValueList='Ring RingAndHoleMaking' "
                                      "DefaultValue='Ring'/>")),
         "Integer binding-type {4,5,} default=4 required="},
        {"ring no-op alone", wrap("RingBindingParams", kNoOpTrue),
         "Integer binding-type {} default=- required="},
        // The binding type of a ring binder without its NoOp is not read.
        {"binding type without ring no-op",
         wrap("RingBindingParams",
              "<EnumerationState Name='velacrest:BindingType' AllowedValueList='Ring'/>"),
         "absent"},
        {"tape true only",
         wrap("SpineTapingParams",
              "<BooleanState Name='NoOp' AllowedValueList='true' DefaultValue='true'/>"),
         "Integer binding-type {} default=- required="},
        {"tape false default",
         wrap("SpineTapingParams", "<BooleanState Name='NoOp' AllowedValueList='false' "
                                   "DefaultValue='false'/>"),
         "Integer binding-type {3,} default=3 required="},
        {"none", wrap("StitchingParams", kNoOpTrue), "absent"},
    };
    for (const auto &c : bindingCases)
        EXPECT_EQ(binding(c.document), c.expected) << c.label;
}

TEST(BindingReaderTest, OutputBinsAndJobBinding) {
    const auto bins = [](const std::string &document) {
        return readNames(document, &DevCapReader::readBindingOutputBinElements,
                         "binding-output-bin-name", {"binding-output-bin-name"});
    };
    EXPECT_EQ(bins(devcap_fixture::text("finishing/binding.xml")),
              "String binding-output-bin-name state=3 {Binder,Stacker,} default=Binder required= "
              "regexp=");
    // A Location without a LocationName state below it is not enough to create the capability.
    EXPECT_EQ(bins(wrap("Component", "<DevCap Name='Location'/>")), "absent");

    const auto jobBinding = [](const std::string &document) {
        return readNames(document, &DevCapReader::readJobBindingElements, "job-binding",
                         {"job-binding"});
    };
    // The mere presence of a process DevCaps directly below DeviceCap decides, even when it is
    // empty. The same element nested inside the DevCaps of another process does not count, and
    // neither does StitchingParams.
    const Case cases[] = {
        {"fixture", devcap_fixture::text("finishing/binding.xml"),
         "Capability JTOBJ_TYPE job-binding"},
        {"empty process DevCaps", "<DeviceCap><DevCaps Name='SpineTapingParams'/></DeviceCap>",
         "Capability JTOBJ_TYPE job-binding"},
        {"deeper only", wrap("Layout", "<DevCaps Name='RingBindingParams'/>"), "absent"},
        {"other DevCaps", wrap("StitchingParams", kNoOpTrue), "absent"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(jobBinding(c.document), c.expected) << c.label;
}

// One call of the edge reader can fill all three entries, so every edge case lists the three
// results in this order, whichever name was passed to the reader.
const std::vector<std::string> kEdgeNames = {
    "binding-cover-image-shift-x", "binding-cover-image-shift-y", "binding-reference-edge"};

std::string edge(const std::string &document) {
    return readNames(document, &DevCapReader::readBindingReferenceEdgeElements,
                     "binding-cover-image-shift-x", kEdgeNames);
}

TEST(BindingReaderTest, ReferenceEdge) {
    // The four shift numbers are the lower x and y followed by the upper x and y, giving -5 to 5
    // for x and -3 to 3 for y. The rotate list holds two matrices of four numbers, 1 0 0 1 and 0 1
    // -1 0, which give the edges 2 and 4.
    const std::string matrix = "<MatrixState Name='Transformation' AllowedShift='-5 -3 5 3' "
                               "velacrest:AllowedRotateList='1 0 0 1 0 1 -1 0' ";
    const std::string orientation =
        "<EnumerationState Name='Orientation' AllowedValueList='Rotate180'/>";
    const std::string shifts = "Double binding-cover-image-shift-x {-5.0 ~ 5.0,} default=2.0 | "
                               "Double binding-cover-image-shift-y {-3.0 ~ 3.0,} default=-1.0";
    // The last two numbers of a matrix default are the shift defaults, so 1 0 0 1 2 -1 gives x 2.0
    // and y -1.0. The 45-degree default matches no edge and gives 0, whereas a missing default
    // gives "-". Without an Orientation state the edge is absent even though the matrix lists
    // rotations; without a matrix the edge comes from the Orientation values and the shifts are
    // absent.
    const Case cases[] = {
        {"fixture", devcap_fixture::text("finishing/binding_cover.xml"),
         shifts + " | Integer binding-reference-edge {2,4,} default=2 required="},
        {"no orientation",
         "<DeviceCap>" +
             inputComponent("13", partAmount(matrix + "DefaultValue='1 0 0 1 2 -1'/>")) +
             "</DeviceCap>",
         shifts + " | absent"},
        {"45-degree default",
         "<DeviceCap>" + inputComponent("15", orientation) +
             inputComponent("13",
                            partAmount(matrix + "DefaultValue='0.70710678 0.70710678 -0.70710678 "
                                                "0.70710678 0 0'/>")) +
             "</DeviceCap>",
         "Double binding-cover-image-shift-x {-5.0 ~ 5.0,} default=0.0 | "
         "Double binding-cover-image-shift-y {-3.0 ~ 3.0,} default=0.0 | "
         "Integer binding-reference-edge {2,4,} default=0 required="},
        {"matrix without shift or default",
         "<DeviceCap>" +
             inputComponent("13",
                            orientation + partAmount("<MatrixState Name='Transformation' "
                                                     "velacrest:AllowedRotateList='0 -1 1 0'/>")) +
             "</DeviceCap>",
         "Double binding-cover-image-shift-x {} default=- | Double binding-cover-image-shift-y {} "
         "default=- | "
         "Integer binding-reference-edge {1,} default=- required="},
        {"no matrix, 14 and 15",
         "<DeviceCap>" + inputComponent("15", orientation) +
             inputComponent(
                 "14",
                 "<EnumerationState Name='Orientation' AllowedValueList='Rotate0 Rotate90'/>") +
             "</DeviceCap>",
         "absent | absent | Integer binding-reference-edge {2,4,} default=- required="},
        {"nothing", wrap("Component", orientation), "absent | absent | absent"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(edge(c.document), c.expected) << c.label;
}

TEST(BindingReaderTest, RotationsFromMatrix) {
    // Each group of four numbers is one rotation, and the codes follow list order: 0 -1 1 0 gives
    // 1, 1 0 0 1 gives 2, 0 1 -1 0 gives 4 and -1 0 0 -1 gives 3. The scaled 2 0 0 2 gives no
    // code. An incomplete last group is dropped, and a range in the list gives an empty result,
    // even though a full identity matrix stands before it.
    const struct {
        const char *list;
        std::vector<int> codes;
    } cases[] = {
        {"0 -1 1 0 1 0 0 1 0 1 -1 0 -1 0 0 -1 2 0 0 2", {1, 2, 4, 3}},
        {"1 0 0 1 0 1 -1", {2}},
        {"1 0 0 1 0 ~ 1 1 0", {}},
        {"1 0 0", {}},
    };
    DevCapReader reader;
    for (const auto &c : cases) {
        XMLFile doc(std::string("<MatrixState Name='T' velacrest:AllowedRotateList='") + c.list +
                    "'/>");
        std::unique_ptr<CapAttribute> state(StateReader::readStateElement(doc.getRoot(), "T"));
        auto *matrix = dynamic_cast<CapMatrixType *>(state.get());
        // This has to stop the test. A null matrix also yields an empty list, so the cases that
        // expect no codes would pass without having tested anything.
        ASSERT_NE(matrix, nullptr) << c.list;
        const std::list<int> codes = reader.getRotationsFromCapMatrix(matrix);
        EXPECT_EQ(std::vector<int>(codes.begin(), codes.end()), c.codes) << c.list;
    }
    EXPECT_TRUE(reader.getRotationsFromCapMatrix(nullptr).empty());
}

std::string coverSide(const std::string &document) {
    // One read produces both entries, and the result lists the side first and the source second.
    return readNames(document, &DevCapReader::readBindingCoverSide, "binding-cover-side",
                     {"binding-cover-side", "binding-cover-source"});
}

TEST(BindingReaderTest, CoverSideAndSource) {
    // Traced through the results: the runs 0 ~ 1 give source 1 and the runs -2 ~ -1 give source 2,
    // each with side 2 when no Side state exists. Back gives side 1 and Front gives side 3. A
    // single run 0 without a side creates both entries with empty lists, while a RunIndex with
    // neither values nor default creates none. Side alone, without a RunIndex, is not enough
    // either.
    const Case cases[] = {
        {"fixture", devcap_fixture::text("finishing/binding_cover.xml"),
         "Integer binding-cover-side {3,1,} default=3 required= | "
         "Integer binding-cover-source {1,2,} default=1 required="},
        {"first runs, no side", cover(runIndex("0 ~ 1"), ""),
         "Integer binding-cover-side {2,} default=- required= | Integer binding-cover-source {1,} "
         "default=- required="},
        {"single run, no side", cover(runIndex("0"), ""),
         "Integer binding-cover-side {} default=- required= | Integer binding-cover-source {} "
         "default=- required="},
        {"last runs, default -1, no side", cover(runIndex("-2 ~ -1 0 ~ 1 -2 ~ -1", "-1"), ""),
         "Integer binding-cover-side {2,} default=- required= | "
         "Integer binding-cover-source {2,1,} default=2 required="},
        {"default only, no side", cover(runIndex("", "-1"), ""),
         "Integer binding-cover-side {} default=- required= | Integer binding-cover-source {} "
         "default=2 required="},
        {"nothing, no side", cover(runIndex(""), ""), "absent | absent"},
        {"other run, side without default", cover(runIndex("5"), side("Front Back")),
         "absent | absent"},
        {"other run, side default Back", cover(runIndex("5"), side("Front", "Back")),
         "Integer binding-cover-side {} default=1 required= | Integer binding-cover-source {} "
         "default=- required="},
        // Each code once; a default outside the codes is not taken.
        {"last run, both sides",
         cover(runIndex("-1 -1", "0"), side("Back Front Back Middle", "Front")),
         "Integer binding-cover-side {1,3,} default=3 required= | Integer binding-cover-source "
         "{2,} default=- "
         "required="},
        {"no run index", cover("", side("Front", "Front")), "absent | absent"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(coverSide(c.document), c.expected) << c.label;
}

TEST(BindingReaderTest, RelativeCalls) {
    // Relative paths drop the first step; job-binding and the Side State
    // are looked for as without rel.
    const std::string caps = "<Caps><BooleanState Name='NoOp' AllowedValueList='true'/>"
                             "<EnumerationState Name='Orientation' AllowedValueList='Rotate270'/>"
                             "<DevCap Name='Location'><StringState Name='LocationName'><Value "
                             "AllowedValue='Near'/></StringState></DevCap>" +
                             part(runIndex("0")) + "<DevCaps Name='SpineTapingParams'/>" +
                             inputComponent("13", part(side("Back"))) + "</Caps>";
    // All six readers get the same Caps element, which here stands for the first step of their
    // paths. So its one NoOp serves both stitching and binding, each giving 1. RunIndex 0 in the
    // direct Part gives source 1, and the Side in component 13 gives side 1. None of the states
    // has a default, hence "-" throughout.
    const struct {
        Reader read;
        const char *name;
        std::vector<std::string> names;
        std::string expected;
    } cases[] = {
        {&DevCapReader::readStitchingTypeElements,
         "stitching-type",
         {"stitching-type"},
         "Integer stitching-type {1,} default=- required="},
        {&DevCapReader::readBindingTypeElements,
         "binding-type",
         {"binding-type"},
         "Integer binding-type {1,} default=- required="},
        {&DevCapReader::readBindingOutputBinElements,
         "binding-output-bin-name",
         {"binding-output-bin-name"},
         "String binding-output-bin-name state=3 {Near,} default=- required= regexp="},
        {&DevCapReader::readJobBindingElements,
         "job-binding",
         {"job-binding"},
         "Capability JTOBJ_TYPE job-binding"},
        {&DevCapReader::readBindingReferenceEdgeElements, "binding-reference-edge", kEdgeNames,
         "absent | absent | Integer binding-reference-edge {1,} default=- required="},
        {&DevCapReader::readBindingCoverSide,
         "binding-cover-source",
         {"binding-cover-side", "binding-cover-source"},
         "Integer binding-cover-side {1,} default=- required= | Integer binding-cover-source {1,} "
         "default=- "
         "required="},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readNames(caps, c.read, c.name, c.names, true), c.expected) << c.name;
    // Without rel the same element holds none of the absolute paths but the Side.
    EXPECT_EQ(readNames(caps, &DevCapReader::readBindingCoverSide, "binding-cover-side",
                        {"binding-cover-side", "binding-cover-source"}),
              "absent | absent");

    // A second call for the other name replaces the first one's objects.
    XMLFile doc(devcap_fixture::text("finishing/binding_cover.xml"));
    DevCapReader reader;
    Stored stored;
    reader.readBindingCoverSide(doc.getRoot(), "binding-cover-side", stored.map, false);
    // Only the address is kept for the comparison, and the text is copied before the second call,
    // because the first object may no longer exist after it is replaced.
    const CapAttribute *first = stored.map.at("binding-cover-side");
    const std::string text = stored.at("binding-cover-side");
    reader.readBindingCoverSide(doc.getRoot(), "binding-cover-source", stored.map, false);
    EXPECT_NE(stored.map.at("binding-cover-side"), first);
    // The replacement is a new object with equal content: the name passed in does not change what
    // is read for the side.
    EXPECT_EQ(stored.at("binding-cover-side"), text);
    Stored none;
    // Each reader is called once without an element and once with an empty name. All calls share
    // one map, so a single entry made by any of them fails the check below.
    for (Reader read :
         {&DevCapReader::readStitchingTypeElements, &DevCapReader::readBindingTypeElements,
          &DevCapReader::readBindingOutputBinElements, &DevCapReader::readJobBindingElements,
          &DevCapReader::readBindingReferenceEdgeElements, &DevCapReader::readBindingCoverSide}) {
        (reader.*read)(nullptr, "binding-type", none.map, false);
        (reader.*read)(doc.getRoot(), "", none.map, false);
    }
    EXPECT_TRUE(none.map.empty());
}

} // namespace

namespace {

// The family's fixtures read through the whole DevCaps walk: every reader
// is reached by the dispatch.
TEST(FinishingWalkTest, FixturesThroughDeviceCap) {
    // Each row names a fixture and the capabilities that must come out of it. Only their presence
    // is checked here; for the two binding fixtures the exact values are covered by the reader
    // tests above.
    const struct {
        const char *fixture;
        std::vector<std::string> names;
    } cases[] = {
        {"finishing/holes.xml",
         {"hole-making-count", "hole-making-hole-lines", "media-hole-count"}},
        {"finishing/folding.xml",
         {"folding-type", "job-number-up-double-imposition-cell-to-rotate"}},
        {"finishing/marks.xml", {"job-marks"}},
        {"finishing/insert_sheet_marks.xml", {"insert-sheet-marks"}},
        {"finishing/colour_bar.xml", {"job-color-control-bar-type"}},
        {"finishing/binding.xml",
         {"stitching-type", "binding-type", "binding-output-bin-name", "job-binding"}},
        {"finishing/binding_cover.xml",
         {"binding-reference-edge", "binding-cover-image-shift-x", "binding-cover-image-shift-y",
          "binding-cover-side", "binding-cover-source"}},
    };
    DeviceCapFactory factory;
    for (const auto &c : cases) {
        std::unique_ptr<DeviceCap> set(factory.newDeviceCap(devcap_fixture::text(c.fixture)));
        // A fixture that yields no DeviceCap ends the test here, because set is used in the loop
        // below. A missing capability, in contrast, is only reported, and the remaining names and
        // fixtures are still checked.
        ASSERT_NE(set, nullptr) << c.fixture;
        for (const std::string &name : c.names)
            EXPECT_NE(set->get(name), nullptr) << c.fixture << " " << name;
    }
}

} // namespace
