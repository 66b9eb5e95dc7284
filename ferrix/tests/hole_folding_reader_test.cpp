/*
 * Runs the DevCapReader methods for hole making, media holes, folding, trimming and cell rotation
 * on small documents and compares the rendered text of the capability each one stores. The table
 * tests name a document, an adapter with the common Read signature, a map key and the expected
 * text; runCases parses, reads and compares with a new reader and map per case. The adapters read
 * from the document root. Relative reading, where the caller hands over the DevCap that holds the
 * states, and null input are tested by direct calls that share one map and are told apart by key.
 */
#include "DevCapReader.h"
#include "XMLFile.h"
#include "capability_text.h"
#include "devcap_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

using capability_text::render;
using Read =
    std::function<void(DevCapReader &, XMLUtil::DOMElement *, DevCapReader::CapabilityMap &)>;

using devcap_fixture::Stored;
using devcap_fixture::wrap;

// The element a relative call gets: the DevCap below the named DevCaps.
XMLUtil::DOMElement *paramsDevCap(XMLFile &doc, const std::string &devCaps) {
    // A relative call looks for its states directly below the element it gets, so the path must go
    // down to the DevCap. RelativeCounts shows that handing over the root instead stores nothing.
    return XMLUtil::getElementByXPath(doc.getRoot(), "DevCaps[@Name=" + devCaps + "]/DevCap");
}

// The last argument is the relative flag. With false the reader finds its own DevCaps from the
// root, which is the element runCases hands to each adapter.
void readCount(DevCapReader &r, XMLUtil::DOMElement *e, DevCapReader::CapabilityMap &m) {
    r.readHoleMakingCountElements(e, "hole-making-count", m, false);
}

void readMedia(DevCapReader &r, XMLUtil::DOMElement *e, DevCapReader::CapabilityMap &m) {
    r.readMediaHoleCount(e, "media-hole-count", m, "Media/@HoleType", false);
}

// This reader takes the name before the element, the reverse of the other readers here; the
// adapter evens that out so that it fits Read.
void readLines(DevCapReader &r, XMLUtil::DOMElement *e, DevCapReader::CapabilityMap &m) {
    r.readHoleMakingHoleLines("hole-making-hole-lines", e, m, "HoleMakingParams/HoleLine", false);
}

void readFolding(DevCapReader &r, XMLUtil::DOMElement *e, DevCapReader::CapabilityMap &m) {
    r.readFoldingTypeElements(e, "folding-type", m, "FoldingParams/@FoldCatalog", false);
}

void readCell(DevCapReader &r, XMLUtil::DOMElement *e, DevCapReader::CapabilityMap &m) {
    // Under this full name the folding fixture gives {1,2,3,}. RelativeAndNull reads the same
    // fixture relatively under the name "cell" and gets -1 for each value, so a changed name or
    // mode here needs new expected texts.
    r.readNumberUpImposition(e, "job-number-up-double-imposition-cell-to-rotate", m,
                             "LayoutPreparationParams/@velacrest:DoubleImpositionCellToRotate",
                             false);
}

void readTrimming(DevCapReader &r, XMLUtil::DOMElement *e, DevCapReader::CapabilityMap &m) {
    r.readTrimmingTypeElements(e, "trimming-type", m, "TrimmingParams/@velacrest:Trimming", false);
}

// One table row. The name is the key looked up in the map and must match the name the adapter
// passes to its reader; "absent" as the expected text means that nothing was stored under that
// key.
struct Case {
    const char *label;
    std::string document;
    Read read;
    const char *name;
    std::string expected;
};

// Parses each document and reads it into a map of its own, so that no case can pass on an entry
// left by an earlier one. The label is added to each check because the failing line is the same
// for the whole table.
void runCases(const std::vector<Case> &cases) {
    for (const Case &c : cases) {
        XMLFile doc(c.document);
        // A fatal check in a helper leaves only the helper: a document that does not parse ends
        // runCases and skips the remaining rows, but the test that called it goes on.
        ASSERT_NE(doc.getRoot(), nullptr) << c.label;
        DevCapReader reader;
        Stored stored;
        c.read(reader, doc.getRoot(), stored.map);
        EXPECT_EQ(stored.at(c.name), c.expected) << c.label;
        // A reader may store one entry or none. This catches a second entry under another key,
        // which the lookup by name above would miss.
        EXPECT_LE(stored.map.size(), 1u) << c.label;
    }
}

// Allows both values and has a default, so it can supply a list entry as well as the default;
// kNoOpFalse allows only false and has no default, which leaves the other states' results unmixed.
const char kNoOpTrue[] =
    "<BooleanState Name='NoOp' AllowedValueList='true false' DefaultValue='true'/>";
const char kNoOpFalse[] = "<BooleanState Name='NoOp' AllowedValueList='false'/>";

// With no defaults given the DefaultValue attribute is left out altogether, not written empty, and
// the readers then report "default=-".
std::string holeType(const std::string &words, const std::string &defaults = "") {
    return "<EnumerationState Name='HoleType' AllowedValueList='" + words + "'" +
           (defaults.empty() ? "" : " DefaultValue='" + defaults + "'") + "/>";
}

TEST(HoleReaderTest, HoleMakingCount) {
    // Traced with NoOp false and the default R4-generic, these words give {2,4,1,} default=4: the
    // number after the leading letter is the count, and Explicit adds no entry to the list.
    const std::string types = "R2-generic R4-generic S1-generic Explicit";
    // The word rules to keep: R10-generic gives 10, R5-special gives 0, and S-generic without a
    // number gives -1. 2147483648 is one more than a 32-bit int holds and gives 0. Explicit is
    // dropped from the list but as a default it becomes 0. HoleMakingParams needs both NoOp and
    // HoleType, otherwise nothing is stored; the media reader manages without NoOp. An empty DevNS
    // counts as no namespace, so an empty DevCap of that kind hides the R3-generic in the one
    // after it.
    runCases({
        {"fixture", devcap_fixture::text("finishing/holes.xml"), readCount, "hole-making-count",
         "Integer hole-making-count {2,4,1,0,} default=0 required="},
        {"no-op false", wrap("HoleMakingParams", kNoOpFalse + holeType(types, "R4-generic")),
         readCount, "hole-making-count", "Integer hole-making-count {2,4,1,} default=4 required="},
        {"counted words",
         wrap("HoleMakingParams", kNoOpFalse + holeType("R6-generic R10-generic R5-special")),
         readCount, "hole-making-count", "Integer hole-making-count {6,10,0,} default=- required="},
        {"S-generic", wrap("HoleMakingParams", kNoOpFalse + holeType("S-generic")), readCount,
         "hole-making-count", "Integer hole-making-count {-1,} default=- required="},
        // A count beyond int is no number word: the enumeration gives 0.
        {"overflow",
         wrap("HoleMakingParams",
              kNoOpFalse + holeType("R99999999999999999999-generic R2147483648-generic")),
         readCount, "hole-making-count", "Integer hole-making-count {0,0,} default=- required="},
        {"explicit default",
         wrap("HoleMakingParams", kNoOpFalse + holeType("Explicit R3-generic", "Explicit")),
         readCount, "hole-making-count", "Integer hole-making-count {3,} default=0 required="},
        {"no no-op", wrap("HoleMakingParams", holeType(types)), readCount, "hole-making-count",
         "absent"},
        {"no hole type", wrap("HoleMakingParams", kNoOpTrue), readCount, "hole-making-count",
         "absent"},
        {"media fixture", devcap_fixture::text("finishing/holes.xml"), readMedia,
         "media-hole-count", "Integer media-hole-count {0,3,0,} default=- required="},
        {"media catalog only",
         "<DeviceCap><DevCaps Name='Media'><DevCap DevNS='urn:c'>" + holeType("R3-generic") +
             "</DevCap><DevCap/></DevCaps></DeviceCap>",
         readMedia, "media-hole-count", "absent"},
        // Only the first DevCap without a namespace counts.
        {"media later devcap",
         "<DeviceCap><DevCaps Name='Media'><DevCap DevNS=''/><DevCap>" + holeType("R3-generic") +
             "</DevCap></DevCaps></DeviceCap>",
         readMedia, "media-hole-count", "absent"},
        {"media empty devcaps", "<DeviceCap><DevCaps Name='Media'/></DeviceCap>", readMedia,
         "media-hole-count", "absent"},
    });
}

TEST(HoleReaderTest, RelativeCounts) {
    XMLFile doc(devcap_fixture::text("finishing/holes.xml"));
    DevCapReader reader;
    Stored stored;
    // Reading relatively from the DevCap must give the same text as the "fixture" row of
    // HoleMakingCount, which starts at the root.
    reader.readHoleMakingCountElements(paramsDevCap(doc, "HoleMakingParams"), "hole-making-count",
                                       stored.map, true);
    EXPECT_EQ(stored.at("hole-making-count"),
              "Integer hole-making-count {2,4,1,0,} default=0 required=");
    // The catalog road: the entry itself holds the state.
    XMLUtil::DOMElement *entry =
        XMLUtil::getElementByXPath(doc.getRoot(), "DevCaps[@Name=Media]/DevCap[@Name=Plain]");
    // The same map can be used again because the key differs. The entry yields {4,} where the
    // absolute read of this fixture yields {0,3,0,}, so the result comes from the element handed
    // over and not from a search at the root.
    reader.readMediaHoleCount(entry, "media-hole-count", stored.map, "Media/@HoleType", true);
    EXPECT_EQ(stored.at("media-hole-count"), "Integer media-hole-count {4,} default=4 required=");
    // Relative from the root finds no state directly below it.
    Stored none;
    // These calls may find no state or even get no element; each must return quietly and leave the
    // map without an entry, not with an empty one.
    reader.readHoleMakingCountElements(doc.getRoot(), "hole-making-count", none.map, true);
    reader.readMediaHoleCount(doc.getRoot(), "media-hole-count", none.map, "", true);
    reader.readMediaHoleCount(nullptr, "media-hole-count", none.map, "", false);
    EXPECT_TRUE(none.map.empty());
}

// An array, so it can be added to a std::string but not to another literal; the "full" row wraps
// it in std::string for that reason.
const char kLines[] = "Capability JTOBJ_TYPE hole-making-hole-lines";

TEST(HoleReaderTest, HoleLines) {
    // The reader turns whole numbers into doubles: "5 ~ 20" with default 8 is rendered as {5.0 ~
    // 20.0,} default=8.0.
    const std::string pitch =
        "<NumberState Name='Pitch' AllowedValueList='5 ~ 20' DefaultValue='8'/>";
    const std::string pitchText = " child(Double hole-line-pitch {5.0 ~ 20.0,} default=8.0)";
    const std::string shape = "<EnumerationState Name='Shape' AllowedValueList='Rectangular'/>";
    // Missing parts shrink the result step by step. A Shape without values still gives a
    // hole-line-hole object but no hole-shape child, a line without a Hole gives only the pitch,
    // and an empty HoleLine still stores the bare capability. Only when there is no HoleLine at
    // all is the entry absent. In "later shape" the second line's Pitch of 1 is ignored while its
    // Rectangular is taken as 3.
    runCases({
        {"fixture", devcap_fixture::text("finishing/holes.xml"), readLines,
         "hole-making-hole-lines",
         kLines + pitchText +
             " child(Capability JTOBJ_TYPE hole-line-hole child(Double hole-center-x {10.0,} "
             "default=-)"
             " child(Double hole-center-y {20.0,} default=-)"
             " child(Integer hole-shape {2,1,-1,} default=- required=))"},
        {"full", devcap_fixture::text("finishing/hole_line_full.xml"), readLines,
         "hole-making-hole-lines",
         std::string(kLines) + " child(Double hole-line-pitch {8.5 ~ 12.0,70.0,} default=12.0)" +
             " child(Capability JTOBJ_TYPE hole-line-hole child(Double hole-center-x {5.0 ~ 10.0,} "
             "default=8.0)"
             " child(Double hole-center-y {14.0 ~ 30.0,} default=15.0)"
             " child(Double hole-extent-x {4.0,6.0,} default=6.0) child(Double hole-extent-y "
             "{4.0,6.0,} default=6.0)"
             " child(Integer hole-shape {2,3,} default=2 required=))"},
        {"shape without values",
         wrap("HoleMakingParams",
              "<DevCap Name='HoleLine'>" + pitch +
                  "<DevCap Name='Hole'><EnumerationState Name='Shape'/></DevCap></DevCap>"),
         readLines, "hole-making-hole-lines",
         kLines + pitchText + " child(Capability JTOBJ_TYPE hole-line-hole)"},
        {"no hole", wrap("HoleMakingParams", "<DevCap Name='HoleLine'>" + pitch + "</DevCap>"),
         readLines, "hole-making-hole-lines", kLines + pitchText},
        // Pitch only from the first hole line, a shape from a later one.
        {"later shape",
         wrap("HoleMakingParams",
              "<DevCap Name='HoleLine'>" + pitch +
                  "<DevCap Name='Hole'/></DevCap><DevCap Name='HoleLine'>"
                  "<NumberState Name='Pitch' AllowedValueList='1'/><DevCap Name='Hole'>" +
                  shape + "</DevCap></DevCap>"),
         readLines, "hole-making-hole-lines",
         kLines + pitchText +
             " child(Capability JTOBJ_TYPE hole-line-hole child(Integer hole-shape {3,} default=- "
             "required=))"},
        {"no hole line", wrap("HoleMakingParams", kNoOpTrue), readLines, "hole-making-hole-lines",
         "absent"},
        {"empty line", wrap("HoleMakingParams", "<DevCap Name='HoleLine'/>"), readLines,
         "hole-making-hole-lines", kLines},
    });
}

TEST(HoleReaderTest, RelativeHoleLinesAndChildren) {
    XMLFile doc(devcap_fixture::text("finishing/hole_line_full.xml"));
    DevCapReader reader;
    Stored stored;
    // Name and path are empty in both calls, yet the result is looked up under
    // hole-making-hole-lines: this reader depends on neither argument for its key or for finding
    // the hole lines.
    reader.readHoleMakingHoleLines("", paramsDevCap(doc, "HoleMakingParams"), stored.map, "", true);
    Stored absolute;
    reader.readHoleMakingHoleLines("", doc.getRoot(), absolute.map, "", false);
    EXPECT_EQ(stored.at("hole-making-hole-lines"), absolute.at("hole-making-hole-lines"));
    // Two missing entries would also compare equal above, so this makes sure that a full hole line
    // was really read.
    EXPECT_NE(stored.at("hole-making-hole-lines").find("hole-extent-y"), std::string::npos);

    // The child readers on their own, as the media hole lists call them.
    CapJtObjType parent("hole-list-hole");
    // The child readers append to the parent they get. A path that matches nothing, or a null
    // parent, must add nothing, which the count of 0 below checks for all four calls together.
    reader.addPitchChildCapability(&parent, doc.getRoot(), "HoleMakingParams/HoleLine/@Missing",
                                   "p", false);
    reader.addChildPairCapability(&parent, doc.getRoot(), "HoleMakingParams/HoleLine/Hole/@Missing",
                                  "x", "y", false);
    reader.addShapeChildCapability(&parent, doc.getRoot(),
                                   "HoleMakingParams/HoleLine/Hole/@Missing", "s", false);
    reader.addShapeChildCapability(nullptr, doc.getRoot(), "HoleMakingParams/HoleLine/Hole/@Shape",
                                   "s", false);
    EXPECT_EQ(parent.getChildCapabilitiesCount(), 0);
    reader.addShapeChildCapability(&parent, doc.getRoot(), "HoleMakingParams/HoleLine/Hole/@Shape",
                                   "s", false);
    // One Center state holds both coordinates, and the reader splits it into two children named by
    // the caller: x gets 5 ~ 10 with default 8, y gets 14 ~ 30 with default 15.
    reader.addChildPairCapability(&parent, doc.getRoot(), "HoleMakingParams/HoleLine/Hole/@Center",
                                  "cx", "cy", false);
    reader.addPitchChildCapability(&parent, doc.getRoot(), "HoleMakingParams/HoleLine/@Pitch", "p",
                                   false);
    // The children are rendered in the order they were added, so shape, centre and pitch must be
    // read in this order for the text to match.
    EXPECT_EQ(
        render(&parent),
        "Capability JTOBJ_TYPE hole-list-hole child(Integer s {2,3,} default=2 required=)"
        " child(Double cx {5.0 ~ 10.0,} default=8.0) child(Double cy {14.0 ~ 30.0,} default=15.0)"
        " child(Double p {8.5 ~ 12.0,70.0,} default=12.0)");
}

TEST(FoldingReaderTest, FoldingCellAndTrimming) {
    // The values stand in Value child elements here instead of an AllowedValueList attribute.
    const std::string catalog =
        "<StringState Name='FoldCatalog' DefaultValue='F4-2'><Value AllowedValue='F4-2'/>"
        "<Value AllowedValue='F6-7'/></StringState>";
    const std::string binOnly = "<BooleanState Name='velacrest:OutputBinOnly' "
                                "AllowedValueList='true' DefaultValue='true'/>";
    const char *cell = "job-number-up-double-imposition-cell-to-rotate";
    // The folding list is put together in a fixed order: catalog values, then None when NoOp
    // allows true, then velacrest:OutputBinOnly. A later state's default replaces an earlier one,
    // so F4-2 gives way to None and None to the bin word. A NoOp that allows only false still
    // stores an entry with an empty list, while for trimming NoOp alone stores nothing.
    runCases({
        {"fold fixture", devcap_fixture::text("finishing/folding.xml"), readFolding, "folding-type",
         "String folding-type state=3 {F4-2,F6-7,None,} default=F4-2 required= regexp="},
        {"no-op default true", wrap("FoldingParams", catalog + kNoOpTrue), readFolding,
         "folding-type",
         "String folding-type state=3 {F4-2,F6-7,None,} default=None required= regexp="},
        {"output bin only", wrap("FoldingParams", binOnly), readFolding, "folding-type",
         "String folding-type state=2 {velacrest:OutputBinOnly,} default=velacrest:OutputBinOnly "
         "required= regexp="},
        {"all three, later default wins", wrap("FoldingParams", catalog + kNoOpTrue + binOnly),
         readFolding, "folding-type",
         "String folding-type state=3 {F4-2,F6-7,None,velacrest:OutputBinOnly,} "
         "default=velacrest:OutputBinOnly "
         "required= regexp="},
        {"no-op false alone", wrap("FoldingParams", kNoOpFalse), readFolding, "folding-type",
         "String folding-type state=2 {} default=- required= regexp="},
        {"no folding params", wrap("TrimmingParams", kNoOpTrue), readFolding, "folding-type",
         "absent"},
        {"cell fixture", devcap_fixture::text("finishing/folding.xml"), readCell, cell,
         std::string("Integer ") + cell + " {1,2,3,} default=2 required="},
        {"no cell", wrap("LayoutPreparationParams", kNoOpTrue), readCell, cell, "absent"},
        {"trimming fixture", devcap_fixture::text("finishing/folding.xml"), readTrimming,
         "trimming-type", "Integer trimming-type {1,0,2,} default=2 required="},
        {"trimming bin only", wrap("TrimmingParams", binOnly), readTrimming, "trimming-type",
         "Integer trimming-type {2,} default=2 required="},
        {"trimming neither", wrap("TrimmingParams", kNoOpTrue), readTrimming, "trimming-type",
         "absent"},
    });
}

TEST(FoldingReaderTest, RelativeAndNull) {
    XMLFile doc(devcap_fixture::text("finishing/folding.xml"));
    DevCapReader reader;
    Stored stored;
    reader.readFoldingTypeElements(paramsDevCap(doc, "FoldingParams"), "folding-type", stored.map,
                                   "FoldingParams/@FoldCatalog", true);
    reader.readNumberUpImposition(paramsDevCap(doc, "LayoutPreparationParams"), "cell", stored.map,
                                  "LayoutPreparationParams/@velacrest:DoubleImpositionCellToRotate",
                                  true);
    // Stored under the name passed; the trimming object made here keeps its own name.
    reader.readTrimmingTypeElements(paramsDevCap(doc, "TrimmingParams"), "trim", stored.map,
                                    "TrimmingParams/@velacrest:Absent", true);
    // The relative read gives the same text as the absolute "fold fixture" row, although the path
    // passed still begins with FoldingParams.
    EXPECT_EQ(stored.at("folding-type"),
              "String folding-type state=3 {F4-2,F6-7,None,} default=F4-2 required= regexp=");
    EXPECT_EQ(stored.at("cell"), "Integer cell {-1,-1,-1,} default=-1 required=");
    // The path names a state that does not exist, so of the fixture's {1,0,2,} only the 2 is left,
    // the code that the "trimming bin only" row gets from OutputBinOnly.
    EXPECT_EQ(stored.at("trim"), "Integer trimming-type {2,} default=2 required=");
    Stored none;
    reader.readFoldingTypeElements(nullptr, "folding-type", none.map, "FoldingParams/@FoldCatalog",
                                   false);
    // An empty name stores nothing even though the document has a matching state; the other calls
    // here fail on the null element.
    reader.readFoldingTypeElements(doc.getRoot(), "", none.map, "FoldingParams/@FoldCatalog",
                                   false);
    reader.readNumberUpImposition(nullptr, "cell", none.map, "LayoutPreparationParams/@X", false);
    reader.readTrimmingTypeElements(nullptr, "trimming-type", none.map, "TrimmingParams/@X", false);
    EXPECT_TRUE(none.map.empty());
}

} // namespace
