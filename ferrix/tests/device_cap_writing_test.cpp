/*
 * Checks how device capabilities are written to a DeviceCap XML tree, from single table rows and
 * the dispatch to writer routines up to whole documents that are read back. Many tests put
 * capabilities into an OwnedMap, write them below a Target element with writeCapabilities, and
 * then examine the tree by path, the captured log and the map itself. Where the dispatch matters,
 * a WriterRecorder is made before the write and its list of calls is compared afterwards. The
 * table texts, the writer seam and the control character encoding are set through static or free
 * functions rather than on one set, so a test that changes one has to put it back for the tests
 * that follow.
 */
#include "CapDoubleType.h"
#include "CapIntegerType.h"
#include "CapJtObjType.h"
#include "CapStringType.h"
#include "CapTimePeriodType.h"
#include "DevCapJtObjectMap.h"
#include "DevCapTable.h"
#include "DevCapWriteDispatch.h"
#include "DevCapWriter.h"
#include "DeviceCap.h"
#include "DeviceCapFactory.h"
#include "JDFUtil.h"
#include "XMLFile.h"
#include "XMLUtil.h"
#include "capability_text.h"
#include "log_capture.h"
#include "owned_map.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>

#include <cstring>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Map = DeviceCap::CapabilityMap;
using Call = std::pair<std::string, std::vector<std::string>>;

// Records the writer calls of the write dispatch while it lives.
struct WriterRecorder {
    // Kept in the order of the calls and with repeats, so comparing this list checks sequence and
    // number as well as the arguments.
    std::vector<Call> calls;
    WriterRecorder() {
        // The callback holds this object's address, so the recorder must stay where it was made: a
        // copy or a moved recorder would not receive the calls.
        DeviceCap::setWriterSeam(
            [this](const std::string &operation, const std::vector<std::string> &arguments) {
                calls.emplace_back(operation, arguments);
            });
    }
    // Clears the seam instead of restoring an earlier one. Recorders therefore cannot be nested:
    // after the inner one dies, the outer one records nothing more.
    ~WriterRecorder() { DeviceCap::setWriterSeam(nullptr); }
    size_t callsOf(const std::string &operation) const {
        size_t n = 0;
        for (const Call &call : calls)
            n += call.first == operation;
        return n;
    }
};


// A fresh DeviceCap root (or another element) to write into.
struct Target {
    // Belongs to its own DOM document, which this struct releases as a whole.
    XMLUtil::DOMElement *root;
    explicit Target(const char *name = "DeviceCap") : root(XMLUtil::newElement(name)) {}
    // Releasing the document frees every node in it, so elements that were looked up below root
    // must not be used after the Target is gone.
    ~Target() { root->getOwnerDocument()->release(); }
    std::string text() const { return XMLUtil::toString(root, false, false); }
};

// Makes an empty capability of the class that a JtType of the table asks for. Boolean shares the
// integer class, and a kind not listed here becomes a string capability. The caller takes over the
// object.
CapAttribute *byKind(const std::string &name, const std::string &kind) {
    if (kind == "Double") return new CapDoubleType(name);
    if (kind == "Integer" || kind == "Boolean") return new CapIntegerType(name);
    if (kind == "TimePeriod") return new CapTimePeriodType(name);
    if (kind == "Object") return new CapJtObjType(name);
    return new CapStringType(name);
}

// Returns a new string capability with the values in the given order; an empty list gives a
// capability without values. The caller takes over the object, in these tests mostly by putting it
// into an OwnedMap.
CapStringType *strings(const std::string &name, std::vector<std::string> values) {
    auto *cap = new CapStringType(name);
    for (const std::string &value : values)
        cap->addValue(value);
    return cap;
}

// Returns a new double capability with exactly one value, which the caller takes over.
CapDoubleType *number(const std::string &name, double value) {
    auto *cap = new CapDoubleType(name);
    cap->addValue(value);
    return cap;
}

// Adds nothing of its own; the base supplies log(), the text that the tests search for error
// messages.
class DeviceCapWritingTest : public LogCapture {};

// The compact form, compared character for character: attribute order, the space before the
// closing of the XML declaration and the lack of a final newline all count. The pretty form is
// checked against the same text plus one newline.
const char EMPTY_SET[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>"
    "<DeviceCap CombinedMethod=\"Combined\" ExecutionPolicy=\"FirstFound\" "
    "GenericAttributes=\"Class DocIndex "
    "DocRunIndex ID PartIDKeys RunIndex Status\" Types=\"LayoutPreparation Imposition Interpreting "
    "Trapping "
    "Rendering ColorCorrection ColorSpaceConversion Screening DigitalPrinting Stitching Folding "
    "Trimming "
    "HoleMaking CoverApplication SpineTaping RingBinding Approval\" "
    "xmlns=\"http://www.CIP4.org/JDFSchema_1_1\" "
    "xmlns:velacrest=\"VelaCrest\">"
    "<Comment Name=\"velacrest:ApiVersion\">1.4.10 Drop 302</Comment>"
    "<NameState AllowedValueList=\"IDP.DigitalPrinting\" HasDefault=\"false\" Name=\"Category\" "
    "Required=\"true\"/>"
    "<NameState AllowedValueList=\"Combined\" HasDefault=\"false\" Name=\"Type\" "
    "Required=\"true\"/>"
    "<NameState AllowedValueList=\"IDP_L0-1.3\" HasDefault=\"false\" Name=\"ICSVersions\" "
    "Required=\"true\"/>"
    "<StringState HasDefault=\"false\" Name=\"ID\" Required=\"true\"/>"
    "<EnumerationState AllowedValueList=\"Ready\" HasDefault=\"false\" Name=\"Status\" "
    "Required=\"true\"/>"
    "<EnumerationState AllowedValueList=\"1.4\" HasDefault=\"false\" Name=\"Version\" "
    "Required=\"true\"/>"
    "<StringState HasDefault=\"false\" Name=\"xmlns\" Required=\"true\">"
    "<Value AllowedValue=\"http://www.CIP4.org/JDFSchema_1_1\"/></StringState>"
    "<StringState HasDefault=\"false\" Name=\"xmlns:velacrest\" Required=\"true\">"
    "<Value AllowedValue=\"VelaCrest\"/></StringState>"
    "</DeviceCap>";

TEST_F(DeviceCapWritingTest, EmptySetWritesTheHeaderOnly) {
    DeviceCap set;
    EXPECT_EQ(set.getDeviceCapabilityString(), EMPTY_SET);
    // Pretty-printed: the same document, one element a line, indented.
    const std::string pretty = set.toString(true);
    // The pattern removes white space only where it stands between two tags, so the spaces in the
    // Comment text survive. What is left must equal the compact form and the newline that ends the
    // pretty one.
    EXPECT_EQ(std::regex_replace(pretty, std::regex(">\\s+<"), "><"),
              std::string(EMPTY_SET) + "\n");
    EXPECT_NE(pretty.find("\n  <Comment Name=\"velacrest:ApiVersion\">1.4.10 Drop 302</Comment>\n"),
              std::string::npos);
    EXPECT_NE(pretty.find("\n    <Value AllowedValue=\"VelaCrest\"/>\n"), std::string::npos);
    // What was written reads back as an empty set of the library's version.
    DeviceCapFactory factory;
    // The indented text is read back, not the compact one, so the reader also has to cope with
    // white space between elements.
    std::unique_ptr<DeviceCap> back(factory.newDeviceCap(pretty));
    ASSERT_NE(back, nullptr);
    // The capabilities any document reads into, and no other.
    DeviceCap bare(std::string("<DeviceCap/>"));
    // The iterator belongs to the set, so it is reset before the first hasNext. The comparison
    // goes one way: a capability that is in the set read back but not in the bare one fails the
    // test.
    for (back->resetIterator(); back->hasNext();) {
        const CapAttribute *capability = back->next();
        ASSERT_NE(capability, nullptr);
        EXPECT_NE(bare.get(capability->getName()), nullptr) << capability->getName();
    }
    EXPECT_STREQ(back->getDevCapAPIVersion(), "1.4.10 Drop 302");
    EXPECT_EQ(occurrences(log(), "write"), 0u) << log();
}

// The document read in names version 0.9, yet the written one carries the library's version once
// and 0.9 nowhere. The weight goes in as 80 and comes out as 80.0, because it is held as a number
// and formatted anew, not passed through as text.
TEST_F(DeviceCapWritingTest, DocumentOfAReadSetCarriesTheLibrarysVersion) {
    DeviceCapFactory factory;
    std::unique_ptr<DeviceCap> set(factory.newDeviceCap(
        "<DeviceCap><Comment Name='velacrest:ApiVersion'>0.9</Comment><DevCaps "
        "Name='Media'><DevCap>"
        "<NumberState Name='Weight' AllowedValueList='80'/></DevCap></DevCaps></DeviceCap>"));
    ASSERT_NE(set, nullptr);
    const std::string text = set->getDeviceCapabilityString();
    EXPECT_EQ(occurrences(text, ">1.4.10 Drop 302</Comment>"), 1u);
    EXPECT_EQ(occurrences(text, "0.9"), 0u);
    EXPECT_NE(text.find("<DevCaps Name=\"Media\"><DevCap><NumberState AllowedValueList=\"80.0\" "
                        "HasDefault=\"false\" "
                        "Name=\"Weight\"/></DevCap></DevCaps>"),
              std::string::npos)
        << text;
    // The caller receives the root of a new document and has to release that document, as the last
    // line of the test does.
    XMLUtil::DOMElement *root = set->createDevCapDOM();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(XMLUtil::getNodeName(root), "DeviceCap");
    EXPECT_NE(XMLUtil::getElementByPathName(
                  root, "DevCaps[@Name=Media]/DevCap/NumberState[@Name=Weight]"),
              nullptr);
    root->getOwnerDocument()->release();
}

// Writes capabilities whose rows name a State element and looks for each one at its expected path.
// An absolute write starts at DeviceCap and goes through DevCaps and DevCap; with a DevCap as
// target the first path step is dropped. For media-weight that gives
// DevCaps[@Name=Media]/DevCap/NumberState in the first form and plain NumberState in the second.
TEST_F(DeviceCapWritingTest, StateRowsFindTheirPlaces) {
    DeviceCap set;
    // The capabilities are created here, once, as raw pointers. Each case hands its own to one
    // OwnedMap, so a case must not be run twice and a capability must not appear in two cases.
    const struct {
        const char *label;
        const char *target;
        std::vector<std::pair<CapAttribute *, std::string>>
            caps; // capability, path of its State below target
    } cases[] = {
        {"one-step path",
         "DeviceCap",
         {{strings("media-color", {"White"}),
           "DevCaps[@Name=Media]/DevCap/EnumerationState[@Name=MediaColorName]"}}},
        {"shared first step",
         "DeviceCap",
         {{strings("media-color", {"White"}),
           "DevCaps[@Name=Media]/DevCap/EnumerationState[@Name=MediaColorName]"},
          {number("media-weight", 80), "DevCaps[@Name=Media]/DevCap/NumberState[@Name=Weight]"}}},
        {"two steps",
         "DeviceCap",
         {{number("media-tab-offset", 3), "DevCaps[@Name=Media]/DevCap/DevCap[@Name=TabDimensions]/"
                                          "NumberState[@Name=TabOffset]"}}},
        {"condition",
         "DeviceCap",
         {{strings("folding-output-bin-name", {"Bin 1"}),
           "DevCaps[@Name=Component and @LinkUsage=Output and "
           "@TypeOccurrenceNum=10]/DevCap/DevCap[@Name=Location]/"
           "StringState[@Name=LocationName]"}}},
        {"condition step reused",
         "DeviceCap",
         {{strings("pagination-prefix", {"P"}),
           "DevCaps[@Name=RunList and @TypeOccurrenceNum=0 "
           "1]/DevCap/DevCap[@Name=PageList]/DevCap[@Name=PageData]/"
           "StringState[@Name=PageLabelPrefix]"},
          {new CapIntegerType("pagination-pages"),
           "DevCaps[@Name=RunList and @TypeOccurrenceNum=0 "
           "1]/DevCap/DevCap[@Name=PageList]/DevCap[@Name=PageData]/"
           "IntegerState[@Name=velacrest:Pages]"}}},
        {"bare attribute",
         "DeviceCap",
         {{strings("job-snapshot-name", {"S"}), "StringState[@Name=velacrest:SnapshotName]"}}},
        {"bare attribute, relative",
         "DevCap",
         {{strings("job-snapshot-name", {"S"}), "StringState[@Name=velacrest:SnapshotName]"}}},
        {"relative one step",
         "DevCap",
         {{number("media-weight", 80), "NumberState[@Name=Weight]"}}},
        {"relative two steps",
         "DevCap",
         {{number("media-tab-width", 5),
           "DevCap[@Name=TabDimensions]/NumberState[@Name=TabWidth]"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        Target target(c.target);
        // Lives until the end of the case, since the loop below still reads the capabilities'
        // names for its failure messages.
        OwnedMap map;
        for (const auto &cap : c.caps)
            map.put(cap.first);
        // All capabilities of a case are written by one call. This is what makes the shared first
        // step a real test: the second capability meets the DevCaps that the first one created.
        EXPECT_TRUE(set.writeCapabilities(target.root, map.map));
        for (const auto &cap : c.caps) {
            EXPECT_NE(XMLUtil::getElementByPathName(target.root, cap.second), nullptr)
                << cap.first->getName() << ": " << target.text();
        }
        // Steps are reused: one DevCaps, one DevCap below it.
        const auto devCaps = XMLUtil::getElementsByTagName(target.root, "DevCaps", false);
        // Zero is allowed as well as one: bare attributes are written directly below the target,
        // and the relative forms leave out the DevCaps level.
        EXPECT_LE(devCaps.size(), 1u) << target.text();
        for (auto *element : devCaps) {
            EXPECT_EQ(XMLUtil::getElementsByTagName(element, "DevCap", false).size(), 1u)
                << target.text();
            // The conditions in the table's paths put their values in quotes, as in
            // TypeOccurrenceNum='8'. The quotes are path syntax and must not end up in the
            // attribute that is written.
            EXPECT_EQ(XMLUtil::getAttributeByPathName(element, "@TypeOccurrenceNum").find('\''),
                      std::string::npos);
        }
    }
    EXPECT_EQ(log(), "");
}

// Rows that cannot be written are reported in the log and skipped; they neither add elements nor
// make the write fail.
TEST_F(DeviceCapWritingTest, RowTypesThatWriteNothing) {
    DeviceCap::setTableTexts(
        "<DEVCAPAPI><gone Type='Unknown' XPath='Media/@Gone'/><typeless XPath='@T'/>"
        "<media-odd Type='Special' XPath='Media/@Odd'/><job-odd Type='Special' XPath='@Odd'/>"
        "</DEVCAPAPI>",
        nullptr);
    // Has to be constructed between the two setTableTexts calls. The set goes on using the rows it
    // was built with, as the messages about gone and typeless show, although the texts are reset
    // before anything is written.
    DeviceCap set;
    DeviceCap::setTableTexts(nullptr, nullptr);
    Target target;
    OwnedMap map;
    for (const char *name : {"no-such-capability", "gone", "typeless", "media-odd", "job-odd"}) {
        // Each capability has a value, so a missing element cannot be put down to an empty
        // capability.
        map.put(strings(name, {"A"}));
    }
    // The result is true although all five capabilities were refused: an unusable row is not
    // counted as a failed write.
    EXPECT_TRUE(set.writeCapabilities(target.root, map.map));
    EXPECT_EQ(target.text(), "<DeviceCap/>");
    const std::string text = log();
    // A name without a row and a row without a Type give the same message, so it is the capability
    // name at its end that tells the two apart.
    EXPECT_EQ(
        occurrences(text, "Error: Missing @Type attribute for capability object no-such-capability\n"),
        1u)
        << text;
    EXPECT_EQ(occurrences(text, "Error: Missing @Type attribute for capability object typeless\n"), 1u)
        << text;
    EXPECT_EQ(occurrences(text, "Error: Unknown @Type for capability object gone\n"), 1u) << text;
    // The number in the message tells which of two places gave up on the row: 1 for media-odd, 2
    // for job-odd. Both count as known Special rows, hence a different text from the one for gone.
    EXPECT_EQ(
        occurrences(text, "Error: Do not know how to write special handling attribute 1 media-odd\n"), 1u)
        << text;
    EXPECT_EQ(occurrences(text, "Error: Do not know how to write special handling attribute 2 job-odd\n"),
              1u)
        << text;
    // Without an element to write into, the call fails, unlike the write above, which returned
    // true with the same map.
    EXPECT_FALSE(set.writeCapabilities(nullptr, map.map));
}

TEST_F(DeviceCapWritingTest, NullCapabilityIsSkippedAndReported) {
    DeviceCap set;
    Target target;
    OwnedMap map;
    map.put(strings("job-snapshot-name", {"S"}));
    // Set directly in the inner map, because put needs a capability to take the name from.
    map.map["media-color"] = nullptr;
    map.put(number("media-weight", 80));
    // A null entry makes the result false but does not stop the loop, so false does not mean that
    // nothing was written.
    EXPECT_FALSE(set.writeCapabilities(target.root, map.map));
    // Both neighbours of the null are written.
    EXPECT_NE(
        XMLUtil::getElementByPathName(target.root, "StringState[@Name=velacrest:SnapshotName]"),
        nullptr);
    EXPECT_NE(XMLUtil::getElementByPathName(
                  target.root, "DevCaps[@Name=Media]/DevCap/NumberState[@Name=Weight]"),
              nullptr)
        << target.text();
    // getAttribute returns the map's own pointer, not a copy. A null entry and an absent name both
    // give null, so the caller cannot tell them apart by the result.
    EXPECT_EQ(set.getAttribute(map.map, "media-weight"), map.map["media-weight"]);
    EXPECT_EQ(set.getAttribute(map.map, "media-color"), nullptr);
    EXPECT_EQ(set.getAttribute(map.map, "absent"), nullptr);
    // The lookup must not insert a null entry for the absent name, as operator[] would; such an
    // entry would make the next write return false.
    EXPECT_EQ(map.map.count("absent"), 0u);
}

// Pins the size of the dispatch table. Whoever adds or removes a line has to adjust these counts,
// and with a new operation also the total in the next test.
TEST_F(DeviceCapWritingTest, DispatchTablesAreWhatTheDataSays) {
    size_t media = 0, other = 0, once = 0;
    for (size_t i = 0; i < DEVCAP_WRITE_DISPATCH_COUNT; ++i) {
        const DevCapWriteLine &line = DEVCAP_WRITE_DISPATCH[i];
        // A "then" line is left out of all three counts, the once count included, because the loop
        // moves on before either sum.
        if (std::strcmp(line.match, "then") == 0) continue;
        (line.media ? media : other) += 1;
        once += line.once;
    }
    // Together with the next count this makes 98 lines that are not "then" lines.
    EXPECT_EQ(media, 16u);
    EXPECT_EQ(other, 82u);
    EXPECT_EQ(once, 19u);
}

// Every special row of the table written once, each capability of the
// class its JtType gives: every routine of the dispatch is reached with
// arguments that fit it, and only two names reach the final line.
TEST_F(DeviceCapWritingTest, EverySpecialRowReachesItsOperation) {
    DeviceCap set;
    Target target;
    OwnedMap map;
    size_t specials = 0;
    // Each entry has the capability name first and then the two columns asked for: the Type in
    // second.first and the JtType in second.second.
    for (const auto &row : tableRows("@Type", "@JtType")) {
        if (row.second.first != "Special") continue;
        CapAttribute *cap = byKind(row.first, row.second.second);
        // The mark objects write only with children.
        if (row.first == "job-register-marks" || row.first == "job-trim-bleed-marks") {
            // Without a child the two mark objects lead to no call at all, and their routines
            // would be missing from the reached set below.
            cap->addChildCapability(strings("register-mark-name", {"Cross"}));
        }
        map.put(cap);
        ++specials;
    }
    // Guards against an empty or wrongly filtered table, with which the loops would check next to
    // nothing.
    EXPECT_GT(specials, 200u);
    WriterRecorder recorder;
    EXPECT_TRUE(set.writeCapabilities(target.root, map.map));
    std::set<std::string> reached;
    std::set<std::string> unknown;
    for (const Call &call : recorder.calls) {
        reached.insert(call.first);
        // The first argument of an unknown call is the capability name, so this gathers the names
        // that no other dispatch line took.
        if (call.first == "unknown") unknown.insert(call.second.at(0));
    }
    std::set<std::string> named;
    for (size_t i = 0; i < DEVCAP_WRITE_DISPATCH_COUNT; ++i) {
        const std::string operation = DEVCAP_WRITE_DISPATCH[i].operation;
        // A "nothing" line makes no call that could be recorded, so its name must stay out of the
        // expected set.
        if (operation != "nothing") named.insert(operation);
    }
    // The named operations, the retain group's three and the image
    // resolution's two.
    for (const char *inner :
         {"writeJobRetain", "writeRetainActionElements", "writeRetainPrintFirstElements",
          "insertOrUpdateState", "writeIntegerXYPairElements"}) {
        // These five are called from within the group operations and do not occur as operations in
        // the table, so they have to be added by hand.
        named.insert(inner);
    }
    // Equality of the two sets works both ways: it fails for an operation that no row reaches and
    // for a recorded call that is not expected.
    EXPECT_EQ(reached, named);
    // The routines, "state", "unknown" and the three groups.
    EXPECT_EQ(named.size(), 66u + 5u);
    // Compared as a whole set, so a new special row without a dispatch line fails here and shows
    // its name.
    EXPECT_EQ(unknown,
              (std::set<std::string>{"binding-cover-source", "job-toner-limit-print-mode"}));
    // Such a message would mean that the arguments built by a dispatch line do not fit the routine
    // it names.
    EXPECT_EQ(occurrences(log(), "Cannot call writer routine"), 0u) << log();
    for (const char *name :
         {"Do not know how to write special handling attribute 1 ", "Missing @Type"}) {
        EXPECT_EQ(occurrences(log(), name), 0u) << log();
    }
}

// The child decides whether the mark is written: the dispatch makes no call for a mark object
// without one.
CapJtObjType *marks(const char *name, bool withChild) {
    auto *cap = new CapJtObjType(name);
    if (withChild) cap->addChildCapability(strings("register-mark-name", {"Cross"}));
    return cap;
}

// Feeds small groups of capabilities to the dispatch and compares the full list of calls. The
// cases cover what depends on the company a capability keeps: pairs that share one call, partners
// that are absent, and capabilities that give way to another.
TEST_F(DeviceCapWritingTest, DispatchEdgeCases) {
    using Maker = std::function<CapAttribute *()>;
    // The three short helpers return makers, not capabilities. Each object is created only when
    // its case runs and goes straight into that case's map, so the table itself owns nothing that
    // would have to be freed.
    auto d = [](const char *name) { return Maker([name] { return number(name, 1); }); };
    auto i = [](const char *name) { return Maker([name] { return new CapIntegerType(name); }); };
    auto s = [](const char *name) { return Maker([name] { return strings(name, {"A"}); }); };
    const char *const root = "DeviceCap";
    // In the expected arguments a plain name is the map's own capability, "copy" a duplicate made
    // for the call, "empty" a stand-alone one without values for an absent partner, "null" a
    // missing pointer and "map" the whole map. With media-x-dimension alone the call gets a copy
    // of x and an empty y. A string capability in the x place gives "null" instead, as it is
    // present but has no usable number class.
    const struct {
        const char *label;
        std::vector<Maker> caps;
        // An empty list means that no routine may be called at all, as for number-up copies
        // without x and y, or for a proof print whose copies are in the map too.
        std::vector<Call> calls;
    } cases[] = {
        {"x alone",
         {d("media-x-dimension")},
         {{"writeMediaDimensionElements",
           {"copy media-x-dimension", "empty media-y-dimension", root, "Media/@Dimension",
            "false"}}}},
        {"y alone",
         {d("media-y-dimension")},
         {{"writeMediaDimensionElements",
           {"empty media-x-dimension", "copy media-y-dimension", root, "Media/@Dimension",
            "false"}}}},
        {"x and y",
         {d("media-x-dimension"), d("media-y-dimension")},
         {{"writeMediaDimensionElements",
           {"copy media-x-dimension", "copy media-y-dimension", root, "Media/@Dimension",
            "false"}}}},
        {"x of no number class",
         {s("media-x-dimension-in-units")},
         {{"writeMediaDimensionUnitsElements",
           {"null", "empty media-y-dimension-in-units", root, "Media/@velacrest:DimensionInUnits",
            "false"}}}},
        {"simplex pair",
         {d("media-print-registration-simplex-x"), d("media-print-registration-simplex-y")},
         {{"writeMediaPrintRegistrationXYPairElements",
           {"media-print-registration-simplex-y", "copy media-print-registration-simplex-x",
            "copy media-print-registration-simplex-y", root,
            "Media/@velacrest:PrintRegistrationSimplex", "false"}}}},
        {"simplex x alone",
         {d("media-print-registration-simplex-x")},
         {{"writeMediaPrintRegistrationXYPairElements",
           {"media-print-registration-simplex-x", "copy media-print-registration-simplex-x",
            "empty media-print-registration-simplex-y", root,
            "Media/@velacrest:PrintRegistrationSimplex", "false"}}}},
        {"only number-up copies", {i("job-number-up-copies")}, {}},
        {"number-up pair",
         {i("job-number-up-copies"), i("job-number-up-x"), i("job-number-up-y")},
         {{"writeNumberUpElements",
           {"job-number-up-x", "job-number-up-y", "job-number-up-copies", root,
            "LayoutPreparationParams/@NumberUp", "false"}}}},
        {"four clip boxes",
         {d("page-cell-clip-box-lower-left-x"), d("page-cell-clip-box-lower-left-y"),
          d("page-cell-clip-box-upper-right-x"), d("page-cell-clip-box-upper-right-y")},
         {{"writeDoubleRectangleElements",
           {root, "page-cell-clip-box-lower-left-x", "page-cell-clip-box-lower-left-y",
            "page-cell-clip-box-upper-right-x", "page-cell-clip-box-upper-right-y",
            "LayoutPreparationParams/PageCell/@ClipBox", "false"}}}},
        {"clip-box units",
         {s("page-cell-clip-box-units")},
         {{"writeCommentAttributeUnits",
           {root, "page-cell-clip-box-units", "ClipBox", "LayoutPreparationParams/PageCell/Comment",
            "false", "false"}}}},
        {"proof print with copies",
         {Maker([] { return new CapJtObjType("job-proof-print"); }), i("proof-print-copies")},
         {}},
        {"proof print alone",
         {Maker([] { return new CapJtObjType("job-proof-print"); })},
         {{"writeJobProofPrint",
           {root, "job-proof-print", "DigitalPrintingParams/@DirectProofAmount", "false"}}}},
        {"marks without children",
         {Maker([] { return marks("job-register-marks", false); }),
          Maker([] { return marks("job-trim-bleed-marks", false); })},
         {}},
        {"marks with children",
         {Maker([] { return marks("job-register-marks", true); }),
          Maker([] { return marks("job-trim-bleed-marks", true); })},
         {{"writeRegisterElements",
           {root, "job-register-marks", "velacrest:StrippingParams/StripMark", "false"}},
          {"writeBleedElements",
           {root, "job-trim-bleed-marks", "map", "velacrest:StrippingParams/StripMark", "false"}}}},
        {"seven retain capabilities",
         {Maker([] { return new CapJtObjType("job-retain"); }), i("retain-format"),
          i("retain-action"), i("retain-print-first"),
          Maker([] { return new CapTimePeriodType("retain-time-period"); }),
          Maker([] { return new CapTimePeriodType("retain-until"); }), i("retain-priority")},
         {{"retainGroup", {root, "map", "false"}},
          {"writeJobRetain", {root, "retain-format", "false"}},
          {"writeRetainActionElements",
           {"retain-action", "retain-format", "retain-time-period", "retain-until",
            "retain-priority", root, "false"}},
          {"writeRetainPrintFirstElements", {"retain-print-first", root, "false"}}}},
        {"retain without print-first",
         {i("retain-action")},
         {{"retainGroup", {root, "map", "false"}},
          {"writeJobRetain", {root, "null", "false"}},
          {"writeRetainActionElements",
           {"retain-action", "null", "null", "null", "null", root, "false"}}}},
        {"binding run points",
         {Maker([] { return new CapJtObjType("job-binding"); }), i("binding-output-bin-name"),
          i("binding-reference-edge"), i("binding-type")},
         {{"writeBindingOutputBinElements",
           {"binding-output-bin-name", "binding-type", root, "false"}},
          {"writeJobBindingElements", {"binding-type", root, "false"}},
          {"writeBindingReferenceEdgeElements", {"binding-type", root, "map", "false"}},
          {"writeBindingTypeElements", {"binding-type", root, "false", "map"}},
          {"writeJobBindingElements", {"binding-type", root, "false"}}}},
        {"binding run points without job-binding",
         {i("binding-output-bin-name"), i("binding-reference-edge"), i("binding-cover-side")},
         {{"writeBindingReferenceEdgeElements", {"null", root, "map", "false"}},
          {"writeJobBindingElements", {"null", root, "false"}},
          {"writeBindingOutputBinElements", {"binding-output-bin-name", "null", root, "false"}}}},
        {"enumerated name states",
         {s("job-comment"), s("job-comments")},
         {{"writeEnumState",
           {root, "job-comment", "Comment/@Name", "NameState", "JobDescription", "false"}},
          {"writeEnumState", {root, "job-comments", "Comment/@ID", "NameState", "", "false"}}}},
        {"output bin as string state",
         {s("job-output-bin-name")},
         {{"state",
           {root, "job-output-bin-name", "StringState",
            "Component[TypeOccurrenceNum='8' and LinkUsage='Output']/Location/@LocationName",
            "false"}}}},
    };
    // One set serves all cases, while target, map and recorder are new for each, so a write must
    // not leave anything in the set that changes the next case.
    DeviceCap set;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        Target target;
        OwnedMap map;
        for (const Maker &make : c.caps)
            map.put(make());
        // Made after the map is filled and destroyed at the end of the case, which clears the seam
        // before the next recorder sets it.
        WriterRecorder recorder;
        EXPECT_TRUE(set.writeCapabilities(target.root, map.map));
        // Compares order and repeats too. With job-binding present, writeJobBindingElements is
        // expected twice with the same arguments, which a comparison of sets would not notice.
        EXPECT_EQ(recorder.calls, c.calls);
        // The pair writers' doubles are theirs; the map keeps its own.
        EXPECT_EQ(map.map.size(), c.caps.size());
    }
    // Asked once after the loop, since the log gathers the messages of all cases.
    EXPECT_EQ(occurrences(log(), "Cannot call writer routine"), 0u) << log();
}

} // namespace

namespace {

// A medium read from a catalog entry's State elements, with a media-id
// when one is given.
sheaf_int_object_s *medium(DeviceCap &set, const std::string &states, const char *id = nullptr) {
    // The DevNS attribute marks the element as a catalog entry, in contrast to the plain DevCap
    // that holds the State elements of the Media rows. The parsed document is local and ends with
    // this function; only the object read from it is returned.
    XMLFile entry("<DevCap DevNS='VelaCrest'>" + states + "</DevCap>");
    sheaf_int_object_s *media = set.readCatalogElement(entry.getRoot());
    // Set after reading, so the State text of a test need not contain an identifier. Without an id
    // the medium keeps whatever the elements gave it.
    if (id != nullptr) setStringAttribute(media, "media-id", id);
    return media;
}

// A nested DevCap inside the entry, which exercises the two-step relative path when the medium is
// written back.
const char TRAY_1[] = "<DevCap Name='Location'><StringState Name='LocationName'>"
                      "<Value AllowedValue='Tray 1'/></StringState></DevCap>";

// The media entries below the Media DevCaps: (usage, entry).
std::vector<std::pair<std::string, XMLUtil::DOMElement *>> entries(XMLUtil::DOMElement *root) {
    std::vector<std::pair<std::string, XMLUtil::DOMElement *>> found;
    XMLUtil::DOMElement *media = XMLUtil::getElementByPathName(root, "DevCaps[@Name=Media]");
    // No Media DevCaps is an ordinary result and gives an empty list.
    if (media == nullptr) return found;
    for (XMLUtil::DOMElement *entry : XMLUtil::getElementsByTagName(media, "DevCap", false)) {
        // Passes over the plain DevCap, which is a child of the same DevCaps but has no DevNS.
        if (XMLUtil::getAttributeByPathName(entry, "@DevNS") != "VelaCrest") continue;
        found.emplace_back(XMLUtil::getAttributeByPathName(entry, "@velacrest:MediaUsage"), entry);
    }
    return found;
}

// Writes a set with one loaded and three catalog media, one of which has lost its identifier, and
// checks the order and the content of the entries below the Media DevCaps.
TEST_F(DeviceCapWritingTest, CatalogEntriesFollowThePlainDevCap) {
    DeviceCap set;
    auto *media = new CapJtObjType("job-media");
    ASSERT_TRUE(media->addLoaded(medium(set, TRAY_1)));
    ASSERT_TRUE(media->addCatalog(medium(
        set, "<EnumerationState Name='MediaColorName' AllowedValueList='White'/>", "plain-a4")));
    ASSERT_TRUE(media->addCatalog(
        medium(set, "<NumberState Name='Weight' AllowedValueList='120'/>", "heavy")));
    // Has to be added while it still has its identifier, which is taken away only once the set
    // holds the medium.
    sheaf_int_object_s *lost = medium(set, "", "lost");
    ASSERT_TRUE(media->addCatalog(lost));
    // Serves as a tracer: this attribute cannot be written to a catalog entry and causes an error
    // message when tried. No such message at the end shows that the medium was dropped before any
    // attempt to write it.
    setIntegerAttribute(lost, "media-amount-used", 3);
    ASSERT_TRUE(set.set("job-media", media));
    // A catalog medium that lost its media-id is dropped before writing.
    setStringAttribute(lost, "media-id", nullptr);

    XMLUtil::DOMElement *root = set.createDevCapDOM();
    ASSERT_NE(root, nullptr);
    // Takes charge of the document before the ASSERT lines that follow, as these leave the test on
    // failure and would skip a release at its end.
    std::unique_ptr<XMLUtil::DOMDocument, void (*)(XMLUtil::DOMDocument *)> document(
        root->getOwnerDocument(), [](XMLUtil::DOMDocument *d) { d->release(); });
    XMLUtil::DOMElement *devCaps = XMLUtil::getElementByPathName(root, "DevCaps[@Name=Media]");
    ASSERT_NE(devCaps, nullptr);
    const auto children = XMLUtil::getElementsByTagName(devCaps, "DevCap", false);
    // The plain DevCap, two catalog media and one loaded medium. The medium without an identifier
    // would make it five.
    ASSERT_EQ(children.size(), 4u) << XMLUtil::toString(root, false, true);
    EXPECT_EQ(XMLUtil::getAttributeByPathName(children[0], "@DevNS"), "");
    const auto found = entries(root);
    ASSERT_EQ(found.size(), 3u);
    // Catalog media come before loaded ones, although the loaded medium was added first. Within
    // the catalog the order of adding is kept: found[0] is plain-a4 with its colour and found[1]
    // is heavy with its weight.
    EXPECT_EQ(found[0].first, "Catalog");
    EXPECT_EQ(found[1].first, "Catalog");
    EXPECT_EQ(found[2].first, "Loaded");
    // Relative form: one-step paths land in the entry itself.
    EXPECT_NE(
        XMLUtil::getElementByPathName(found[0].second, "EnumerationState[@Name=MediaColorName]"),
        nullptr);
    EXPECT_NE(XMLUtil::getElementByPathName(found[1].second, "NumberState[@Name=Weight]"), nullptr);
    EXPECT_NE(XMLUtil::getElementByPathName(
                  found[2].second, "DevCap[@Name=Location]/StringState[@Name=LocationName]"),
              nullptr);
    // Writing changes the set itself: of the three catalog media added, only two are left in the
    // list of the original object.
    EXPECT_EQ(media->getCatalogList().size(), 2u);
    EXPECT_EQ(occurrences(log(), "media-amount-used"), 0u) << log();
}

// Calls createCatalogElements directly for each kind of medium, with one catalog medium and one
// loaded medium at hand.
TEST_F(DeviceCapWritingTest, CatalogEntriesOfOneKind) {
    DeviceCap set;
    CapJtObjType media("job-media");
    sheaf_int_object_s *odd = medium(set, TRAY_1, "odd");
    // Not supported in a catalog entry, so it must cause a message and no IntegerState, while the
    // rest of the medium is still written.
    setIntegerAttribute(odd, "media-amount-used", 3);
    ASSERT_TRUE(media.addCatalog(odd));
    ASSERT_TRUE(media.addLoaded(medium(set, TRAY_1)));
    Target target;
    // The entries have to be created by the document they are appended to; DOM refuses a node that
    // belongs to another one.
    XMLUtil::DOMDocument *document = target.root->getOwnerDocument();
    // A null media object gives an empty list, not a failure.
    EXPECT_TRUE(set.createCatalogElements(nullptr, "Media", "Catalog", document).empty());
    // The kind selects the media and also sets the usage in the entry. An empty usage here means
    // that no entry is expected: there is no standard medium, whereas Custom finds the catalog
    // medium again.
    const struct {
        const char *kind;
        const char *usage;
    } cases[] = {
        {"Catalog", "Catalog"}, {"Loaded", "Loaded"}, {"Standard", ""}, {"Custom", "Custom"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        std::vector<XMLUtil::DOMElement *> made =
            set.createCatalogElements(&media, "Media", c.kind, document);
        ASSERT_EQ(made.size(), c.usage[0] == '\0' ? 0u : 1u);
        for (XMLUtil::DOMElement *entry : made) {
            // Attaches the entry to the tree, so that it is released together with the target.
            target.root->appendChild(entry);
            EXPECT_EQ(XMLUtil::getAttributeByPathName(entry, "@DevNS"), "VelaCrest");
            EXPECT_EQ(XMLUtil::getAttributeByPathName(entry, "@velacrest:MediaUsage"), c.usage);
            EXPECT_NE(XMLUtil::getElementByPathName(
                          entry, "DevCap[@Name=Location]/StringState[@Name=LocationName]"),
                      nullptr);
            // media-amount-used is the only integer attribute given to these media, so any
            // IntegerState here would be that one.
            EXPECT_EQ(XMLUtil::getElementsByTagName(entry, "IntegerState", false).size(), 0u);
        }
    }
    // The attribute the table does not know is left out of each catalog entry.
    EXPECT_EQ(occurrences(log(), "Error: Attribute not supported in Catalog media-amount-used\n"), 2u)
        << log();
}

// Covers two operations that write more than the capability at hand: the font policy adds
// companion States, and the image resolution also sets the source objects it applies to.
TEST_F(DeviceCapWritingTest, FontPolicyAndImageResolution) {
    DeviceCap set;
    Target target;
    OwnedMap map;
    auto *font = new CapIntegerType("job-use-default-font");
    // The integer 1 has to appear as "true", because the attribute is written as a BooleanState.
    font->addValue(1);
    map.put(font);
    map.put(new CapIntegerType("job-resolution-image-x"));
    map.put(new CapIntegerType("job-resolution-image-y"));
    // A source-object list already at the place gains the image objects.
    XMLUtil::createElementByPathName(
        target.root, "DevCaps[@Name=InterpretingParams]/DevCap/DevCap[@Name=ObjectResolution]/"
                     "EnumerationState[@Name=SourceObjects and @AllowedValueList=Text]");
    WriterRecorder recorder;
    EXPECT_TRUE(set.writeCapabilities(target.root, map.map));
    XMLUtil::DOMElement *policy =
        XMLUtil::getElementByPathName(target.root, "DevCaps[@Name=FontPolicy]/DevCap");
    ASSERT_NE(policy, nullptr) << target.text();
    // This and the next two checks all stem from the single job-use-default-font capability;
    // nothing in the map stands for the preferred font or for font emulation.
    EXPECT_EQ(XMLUtil::getAttributeByPathName(
                  policy, "BooleanState[@Name=UseDefaultFont]/@AllowedValueList"),
              "true");
    EXPECT_EQ(
        XMLUtil::getAttributeByPathName(policy, "NameState[@Name=PreferredFont]/@AllowedValueList"),
        "velacrest:SystemSpecified");
    EXPECT_EQ(XMLUtil::getAttributeByPathName(
                  policy, "BooleanState[@Name=UseFontEmulation]/@AllowedValueList"),
              "false");
    // Fetches all matching elements, not the first alone, so that a second SourceObjects State
    // beside the existing one would be noticed.
    const auto sources = XMLUtil::getElementsByXPath(
        target.root,
        "DevCaps[@Name=InterpretingParams]/DevCap/DevCap[@Name=ObjectResolution]/EnumerationState");
    ASSERT_EQ(sources.size(), 1u) << target.text();
    const std::string values = XMLUtil::getAttributeByPathName(sources[0], "@AllowedValueList");
    // Both the new and the earlier value must be in the list: the update adds to it and does not
    // replace it.
    EXPECT_NE(values.find("ImagePhotographic"), std::string::npos) << values;
    EXPECT_NE(values.find("Text"), std::string::npos) << values;
    const std::string xpath = "InterpretingParams/ObjectResolution/@Resolution";
    // A group operation is recorded before the calls it makes itself. The image resolution comes
    // ahead of the font policy although the font capability was put into the map first, so the
    // order of adding does not decide.
    const std::vector<Call> calls = {
        {"imageResolution", {"DeviceCap", "map", xpath, "false"}},
        {"insertOrUpdateState",
         {"DeviceCap", "SourceObjects", "InterpretingParams/ObjectResolution/@SourceObjects",
          "EnumerationState", "false"}},
        {"writeIntegerXYPairElements",
         {"DeviceCap", "job-resolution-image-x", "job-resolution-image-y", xpath, "false"}},
        {"fontPolicy",
         {"DeviceCap", "job-use-default-font", "FontPolicy/@UseDefaultFont", "false"}},
    };
    EXPECT_EQ(recorder.calls, calls);
    // The set's capabilities are the map's: nothing written is deleted.
    EXPECT_EQ(map.map.at("job-use-default-font"), font);
}

// Writing normally validates a capability and thereby removes a default that its own values do not
// allow. This test shows that stitching-type is spared and folding-type is not.
TEST_F(DeviceCapWritingTest, ExemptCapabilitiesAreNotValidated) {
    DeviceCap set;
    Target target;
    OwnedMap map;
    // Defaults their own values refuse.
    for (const char *name : {"stitching-type", "folding-type"}) {
        auto *cap = new CapIntegerType(name);
        cap->addValue(1);
        // Only 1 is an allowed value, so a default of 9 cannot pass validation.
        cap->setDefault(9);
        map.put(cap);
    }
    WriterRecorder recorder;
    EXPECT_TRUE(set.writeCapabilities(target.root, map.map));
    // The map's own objects are examined here, so the removal of the folding default outlasts the
    // write. The casts hold because both were created as CapIntegerType above.
    EXPECT_TRUE(static_cast<CapIntegerType *>(map.map.at("stitching-type"))->hasDefault());
    EXPECT_FALSE(static_cast<CapIntegerType *>(map.map.at("folding-type"))->hasDefault());
    // Validation takes away the default but not the capability: both routines are still called
    // once.
    EXPECT_EQ(recorder.callsOf("writeStitchingTypeElements"), 1u);
    EXPECT_EQ(recorder.callsOf("writeFoldingTypeElements"), 1u);
}

TEST_F(DeviceCapWritingTest, EncodingWritesRecodedCopies) {
    DeviceCap set;
    Target target;
    OwnedMap map;
    // The literal is split on purpose. A hexadecimal escape takes in every hex digit that follows,
    // so "\x01B" would be one character, not a control character and the letter B.
    CapStringType *plain = strings("job-snapshot-name", {std::string("A\x01"
                                                                     "B")});
    map.put(plain);
    // Has no value of its own, only a child, which sends it down the branch that encodes children.
    auto *comments = strings("job-comments", {});
    comments->addChildCapability(strings("job-comment", {std::string("C\x02")}));
    map.put(comments);
    WriterRecorder recorder;
    // The setting is not part of the set, so it is switched back right after the write and before
    // any ASSERT could leave the test; otherwise later tests would run with encoding on.
    setControlCharacterEncoding(1);
    const bool written = set.writeCapabilities(target.root, map.map);
    setControlCharacterEncoding(0);
    EXPECT_TRUE(written);
    // Without children: written from an encoded copy, which is gone again;
    // the map keeps its own, unchanged.
    EXPECT_EQ(XMLUtil::getAttributeByPathName(
                  target.root, "StringState[@Name=velacrest:SnapshotName]/Value/@AllowedValue"),
              "A&#x01;B")
        << target.text();
    EXPECT_EQ(map.map.at("job-snapshot-name"), plain);
    EXPECT_EQ(plain->getValueList().at(0)->getName(), std::string("A\x01"
                                                                  "B"));
    // With children: the map's own, its children re-coded in place.
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].first, "writeEnumState");
    EXPECT_EQ(map.map.at("job-comments"), comments);
    auto *child = dynamic_cast<CapStringType *>(comments->getChildCapability(0));
    ASSERT_NE(child, nullptr);
    // In contrast to the plain capability, this one is changed for good: its child held C and the
    // character 2 before, and holds the escaped text after the write.
    EXPECT_EQ(child->getValueList().at(0)->getName(), "C&#x02;");
}

// The State rows with a value each, a plain media DevCap and a loaded and a
// catalog medium: written and read back, every State capability and every
// medium is the same.
TEST_F(DeviceCapWritingTest, RoundTripOfEveryStateRowAndTheCatalog) {
    Target fixture;
    size_t states = 0;
    // Called without columns, it gives the Type in second.first and the XPath in second.second.
    const auto rows = tableRows();
    for (const auto &row : rows) {
        const std::string &type = row.second.first;
        // Keeps the rows whose Type ends in "State". The length is tested first, because size() -
        // 5 is unsigned and would wrap around for a shorter text.
        if (type.size() < 5 || type.compare(type.size() - 5, 5, "State") != 0) continue;
        const std::string &xpath = row.second.second;
        // Splits the path at its last @. For "Media/@MediaColorName" the position is 6, so the
        // element part is the first 5 characters, "Media", without the slash. For a bare attribute
        // the position is 0 and the element part is empty; the test for 0 keeps at - 1 from
        // wrapping around.
        const size_t at = xpath.rfind('@');
        const std::string path =
            JDFUtil::JDFPathToDevCapPath(xpath.substr(0, at == 0 ? 0 : at - 1), false);
        // A bare attribute has no element part, and its State goes directly below the root.
        XMLUtil::DOMElement *holder =
            path.empty() ? fixture.root : XMLUtil::createElementByPathName(fixture.root, path);
        // The sheet sides take only their own keywords: any other reads as
        // a code that names none.
        const std::string value = type == "NumberState" || type == "IntegerState" ? "1"
                                  : row.first == "job-surface-to-sheet-side"      ? "FrontBack"
                                                                                  : "on";
        // A DateTimeState is created with an empty list, since none of the three sample values is
        // a date.
        XMLUtil::createElementByPathName(
            holder,
            type + "[@Name=" + xpath.substr(at + 1) +
                " and @AllowedValueList=" + (type == "DateTimeState" ? "" : value) + "]",
            false);
        ++states;
    }
    // Fixed number of State rows in the table, checked again after the comparison so that no row
    // drops out unseen. A new State row changes both.
    EXPECT_EQ(states, 117u);
    XMLUtil::DOMElement *mediaCaps =
        XMLUtil::getElementByPathName(fixture.root, "DevCaps[@Name=Media]");
    ASSERT_NE(mediaCaps, nullptr);
    // The outer element is there to hold two entries and to declare the velacrest prefix for them.
    // The first entry names its usage as Loaded; the second has no usage and carries an identifier
    // instead.
    XMLFile entries(
        "<x xmlns:velacrest='VelaCrest'><DevCap DevNS='VelaCrest' velacrest:MediaUsage='Loaded'>" +
        std::string(TRAY_1) +
        "<NumberState Name='Weight' AllowedValueList='90'/></DevCap>"
        "<DevCap DevNS='VelaCrest'><DevCap Name='GeneralID'><StringState Name='IDValue'>"
        "<Value AllowedValue='plain-a4'/></StringState></DevCap>"
        "<EnumerationState Name='MediaColorName' AllowedValueList='Blue'/></DevCap></x>");
    for (XMLUtil::DOMElement *entry :
         XMLUtil::getElementsByTagName(entries.getRoot(), "DevCap", false)) {
        // The entries belong to another document, so they are copied with all their children into
        // the fixture's document before they are appended.
        mediaCaps->appendChild(fixture.root->getOwnerDocument()->importNode(entry, true));
    }
    DeviceCapFactory factory;
    std::unique_ptr<DeviceCap> first(
        factory.newDeviceCap(XMLUtil::toString(fixture.root, true, false)));
    ASSERT_NE(first, nullptr);
    // The comparison is between the first and the second reading, not with the fixture. Changes of
    // form during the first reading, such as 1 becoming 1.0, therefore do not count as
    // differences.
    const std::string written = first->getDeviceCapabilityString();
    std::unique_ptr<DeviceCap> second(factory.newDeviceCap(written));
    ASSERT_NE(second, nullptr);
    size_t compared = 0;
    for (const auto &row : rows) {
        const std::string &type = row.second.first;
        if (type.size() < 5 || type.compare(type.size() - 5, 5, "State") != 0) continue;
        SCOPED_TRACE(row.first);
        CapAttribute *before = first->get(row.first);
        ASSERT_NE(before, nullptr);
        // Compares rendered text, as the two sets hold separate objects whose addresses differ.
        // The capability of the first set must exist, which the line above makes sure of.
        EXPECT_EQ(capability_text::render(second->get(row.first)), capability_text::render(before));
        ++compared;
    }
    EXPECT_EQ(compared, 117u);
    auto *media = dynamic_cast<CapJtObjType *>(first->get("job-media"));
    auto *back = dynamic_cast<CapJtObjType *>(second->get("job-media"));
    ASSERT_NE(media, nullptr);
    ASSERT_NE(back, nullptr);
    // Compares by content and position: media in another order count as different, and so do lists
    // of unequal length, which also keeps b[i] within bounds.
    auto same = [](std::vector<sheaf_int_object_s *> a, std::vector<sheaf_int_object_s *> b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (compareObjects(a[i], b[i]) != 0) return false;
        }
        return true;
    };
    // Makes sure that the loaded medium was read at all; two empty lists would count as the same.
    EXPECT_EQ(media->getLoadedList().size(), 1u);
    EXPECT_TRUE(same(media->getLoadedList(), back->getLoadedList()));
    EXPECT_TRUE(same(media->getCatalogList(), back->getCatalogList()));
    EXPECT_TRUE(same(media->getStandardList(), back->getStandardList()));
}

} // namespace

namespace {

// A routine gets a capability only of the class its parameter names, and
// nothing is called with arguments that do not fit its parameters.
TEST_F(DeviceCapWritingTest, WriterCallsCheckClassesAndKinds) {
    // One letter for each parameter, in order. As the arguments below show, E takes the element, T
    // a text and B a flag, while P is the place of a capability.
    EXPECT_EQ(writerRoutineKinds("insertOrUpdateState"), "EPTTB");
    EXPECT_EQ(writerRoutineKinds("writeMediaDimensionElements"), "PPETB");
    // A name without a routine gives an empty text, not an error.
    EXPECT_EQ(writerRoutineKinds("noSuchRoutine"), "");
    DevCapWriter writer;
    // Builds the five arguments of insertOrUpdateState. Only the kinds that differ from text are
    // set, so a fresh WriteArgument has to count as text for the third and fourth.
    auto call = [&writer](XMLUtil::DOMElement *root, CapAttribute *capability, const char *last) {
        std::vector<WriteArgument> arguments(5);
        arguments[0].kind = 'E';
        arguments[0].element = root;
        arguments[1].kind = 'C';
        arguments[1].capability = capability;
        arguments[2].text = "Media/@MediaColorName";
        arguments[3].text = last;
        arguments[4].kind = 'B';
        return callWriterRoutine(writer, "insertOrUpdateState", arguments);
    };
    Target target;
    std::unique_ptr<CapStringType> colours(strings("media-color", {"White"}));
    CapIntegerType codes("media-color");
    codes.addValue(1);
    // An integer capability stands where the routine expects another class. The call still returns
    // true but leaves the tree empty, so true means that the arguments fitted in number and kind,
    // not that something was written.
    EXPECT_TRUE(call(target.root, &codes, "EnumerationState"));
    EXPECT_EQ(target.text(), "<DeviceCap/>");
    EXPECT_TRUE(call(target.root, colours.get(), "EnumerationState"));
    EXPECT_NE(
        XMLUtil::getElementByPathName(target.root, "DevCaps[@Name=Media]/DevCap/EnumerationState"),
        nullptr);
    std::vector<WriteArgument> tooFew(2);
    // Two arguments for five parameters: the call is refused before the routine runs.
    EXPECT_FALSE(callWriterRoutine(writer, "insertOrUpdateState", tooFew));
    std::vector<WriteArgument> none;
    // An empty argument list agrees in length with the empty kinds text of an unknown routine, so
    // the refusal has to rest on the name.
    EXPECT_FALSE(callWriterRoutine(writer, "noSuchRoutine", none));
}

} // namespace

namespace {

// Both capabilities concern DirectProofAmount. When the copies are present, job-proof-print stands
// back and the range of the copies is written through the State row.
TEST_F(DeviceCapWritingTest, ProofPrintCopiesWriteTheSharedAttribute) {
    DeviceCap set;
    Target target;
    OwnedMap map;
    map.put(new CapJtObjType("job-proof-print"));
    auto *copies = new CapIntegerType("proof-print-copies");
    copies->addRange(1, 5);
    map.put(copies);
    WriterRecorder recorder;
    EXPECT_TRUE(set.writeCapabilities(target.root, map.map));
    // No routine is called, neither for the proof print nor for its copies; the element found
    // below comes from the plain State path.
    EXPECT_EQ(recorder.calls.size(), 0u);
    const auto states = XMLUtil::getElementsByXPath(
        target.root, "DevCaps[@Name=DigitalPrintingParams]/DevCap/IntegerState[@Name=DirectProofAmount]");
    // Exactly one State: a second one would mean that the proof print had written the shared
    // attribute too. The range from 1 to 5 appears as "1 ~ 5".
    ASSERT_EQ(states.size(), 1u) << target.text();
    EXPECT_EQ(XMLUtil::getAttributeByPathName(states[0], "@AllowedValueList"), "1 ~ 5");
}

} // namespace
