// The black and toner control families of the DevCap codec: trapping,
// screening, colour planes, toner limits and the per-object colour states,
// read from small DevCaps documents and written back.
#include "DevCapReader.h"
#include "CapJtObjType.h"
#include "DevCapWriter.h"
#include "DeviceCap.h"
#include "DeviceCapFactory.h"
#include "XMLFile.h"
#include "XMLUtil.h"
#include "capability_set_compare.h"
#include "capability_text.h"
#include "devcap_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using capability_text::render;
using Map = std::map<std::string, CapAttribute *>;

// Owns the capabilities a test reads.
struct Caps : OwnedMap {
    // The names come out in ascending key order, because std::map iterates that way, and not in
    // the order the readers stored them. The expected lists in the tests below must therefore be
    // sorted: "job-preserve-k-black-image-mode" stands before "job-preserve-k-black-line-art".
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const auto &entry : map) all.push_back(entry.first);
        return all;
    }
};

// An empty body gives a bare root element, which is what the writer tests start from. Serialised
// again it reads "<DeviceCap/>", the text used below to show that a call wrote nothing.
std::string deviceCap(const std::string &body) { return "<DeviceCap>" + body + "</DeviceCap>"; }

// The text of a written element, without the XML declaration.
std::string xml(XMLUtil::DOMElement *element) { return XMLUtil::toString(element, false, false); }

// Builds an integer capability from inclusive ranges; a pair of equal numbers is a single value,
// so {{1, 1}, {2, 2}} holds two codes and {{1, 2}} one range. Some writers below treat the two
// forms differently, so they are not interchangeable in a test. The caller receives a plain new
// object and must give it an owner.
CapIntegerType *integers(const std::string &name, std::vector<std::pair<long, long>> ranges, long fallback = -99) {
    auto *cap = new CapIntegerType(name);
    for (const auto &range : ranges) cap->addRange(range.first, range.second);
    // The number -99 is the marker for "no default", so this helper cannot build a capability
    // whose default is -99. A default of 0 is passed on as a real one, which the black-point and
    // CMY tests rely on.
    if (fallback != -99) cap->setDefault(fallback);
    return cap;
}

// --- trapping ---

std::string trapping(const std::string &state) {
    // The state goes below an unnamed DevCap inside the named DevCaps, the place that the path
    // "TrappingDetails/@NoOp" leads to in the absolute form. An empty state leaves the DevCap
    // there but without content.
    return deviceCap("<DevCaps Name='TrappingDetails'><DevCap>" + state + "</DevCap></DevCaps>");
}

// The codes turn the sense of NoOp round: true becomes 1 and false becomes 2, in the order of the
// list. A word that is neither is dropped from the list and as a default, so 'maybe true' with
// default 'maybe' gives {1,} and no default. A NoOp state without a list still makes a capability
// with no values, while a missing NoOp makes none.
TEST(TrappingCodecTest, ReadsNoOpAsTrappingCodes) {
    const struct {
        const char *state;
        const char *expected;
    } cases[] = {
        {"<BooleanState Name='NoOp' AllowedValueList='true false' DefaultValue='false'/>",
         "Integer trapping-type {1,2,} default=2 required="},
        {"<BooleanState Name='NoOp' AllowedValueList='false'/>", "Integer trapping-type {2,} default=- required="},
        {"<BooleanState Name='NoOp' AllowedValueList='true'/>", "Integer trapping-type {1,} default=- required="},
        {"<BooleanState Name='NoOp' AllowedValueList='maybe true' DefaultValue='maybe'/>",
         "Integer trapping-type {1,} default=- required="},
        {"<BooleanState Name='NoOp'/>", "Integer trapping-type {} default=- required="},
        {"<BooleanState Name='Other' AllowedValueList='true'/>", "absent"},
        {"", "absent"},
    };
    // One reader serves all the cases while the document and the map are new in each round, so an
    // "absent" result cannot be hidden by a capability stored in an earlier round.
    DevCapReader reader;
    for (const auto &c : cases) {
        XMLFile doc(trapping(c.state));
        Caps caps;
        reader.readTrappingTypeElements(doc.getRoot(), "trapping-type", caps.map, "TrappingDetails/@NoOp", false);
        EXPECT_EQ(caps.text("trapping-type"), c.expected) << c.state;
    }
    // Here even the DevCaps element is missing, one level further up than in the last case of the
    // table. The reader must take that as nothing to read and leave the map as it was.
    XMLFile bare(deviceCap(""));
    Caps none;
    reader.readTrappingTypeElements(bare.getRoot(), "trapping-type", none.map, "TrappingDetails/@NoOp", false);
    EXPECT_TRUE(none.map.empty());
}

// With the last argument true the path's "TrappingDetails" step is not looked for: the element
// handed in is the DevCap itself and the state is its direct child. The list 'false true' also
// shows that document order is kept, giving {2,1,} and not a sorted list.
TEST(TrappingCodecTest, RelativeFormReadsBelowTheElement) {
    XMLFile doc("<DevCap><BooleanState Name='NoOp' AllowedValueList='false true'/></DevCap>");
    DevCapReader reader;
    Caps caps;
    reader.readTrappingTypeElements(doc.getRoot(), "trapping-type", caps.map, "TrappingDetails/@NoOp", true);
    EXPECT_EQ(caps.text("trapping-type"), "Integer trapping-type {2,1,} default=- required=");
}

// Writes codes into an empty document, reads them back and then writes a second capability into
// the same document. The steps build on each other, so the reading has to happen before the second
// write adds another NoOp state.
TEST(TrappingCodecTest, WritesTrappingCodesAsNoOp) {
    DevCapWriter writer;
    DevCapReader reader;
    XMLFile doc(deviceCap(""));
    // The codes are given as two single values, not as the range 1 to 2. The second half of the
    // test shows that this writer turns no range into keywords, so {{1, 2}} here would produce a
    // state without a list.
    std::unique_ptr<CapIntegerType> both(integers("trapping-type", {{1, 1}, {2, 2}}, 2));
    EXPECT_TRUE(writer.writeTrappingTypeElements(both.get(), doc.getRoot(), "TrappingDetails/@NoOp", false));
    EXPECT_EQ(xml(doc.getRoot()), "<DeviceCap><DevCaps Name=\"TrappingDetails\"><DevCap><BooleanState "
                                  "AllowedValueList=\"true false\" DefaultValue=\"false\" Name=\"NoOp\"/>"
                                  "</DevCap></DevCaps></DeviceCap>");
    Caps caps;
    reader.readTrappingTypeElements(doc.getRoot(), "trapping-type", caps.map, "TrappingDetails/@NoOp", false);
    // Comparing with the rendering of the written object, and not with a literal, checks the list,
    // its order and the default in one step: 1 and 2 went out as "true false", the default 2 as
    // "false", and both return as the same codes.
    EXPECT_EQ(caps.text("trapping-type"), render(both.get()));

    // A second write joins the same DevCap; a range or codes outside 1 and 2
    // write no value.
    std::unique_ptr<CapIntegerType> odd(integers("trapping-type", {{1, 2}, {0, 0}, {3, 3}}, 3));
    // The call still returns true, because a state was written even though it has no
    // AllowedValueList. The default 3 has no keyword either and becomes HasDefault="false". The
    // new state is added beside the first one; it neither replaces nor merges with it.
    EXPECT_TRUE(writer.writeTrappingTypeElements(odd.get(), doc.getRoot(), "TrappingDetails/@NoOp", false));
    EXPECT_EQ(xml(doc.getRoot()), "<DeviceCap><DevCaps Name=\"TrappingDetails\"><DevCap><BooleanState "
                                  "AllowedValueList=\"true false\" DefaultValue=\"false\" Name=\"NoOp\"/>"
                                  "<BooleanState HasDefault=\"false\" Name=\"NoOp\"/></DevCap></DevCaps></DeviceCap>");
}

// Checks the conditions under which the writer returns false: a capability of another class, a
// null capability, a null element and an empty path. The return value is the caller's sign that
// nothing was written, so it is tested together with the document.
TEST(TrappingCodecTest, WriterRefusals) {
    DevCapWriter writer;
    XMLFile doc(deviceCap(""));
    // The string holds "true", a word that would be a valid NoOp keyword. It is refused all the
    // same, which shows that the class of the capability decides and not the text of its values.
    CapStringType text("trapping-type");
    text.addValue("true");
    CapDoubleType real("trapping-type");
    real.addValue(1);
    std::unique_ptr<CapIntegerType> codes(integers("trapping-type", {{1, 1}}));
    EXPECT_FALSE(writer.writeTrappingTypeElements(&text, doc.getRoot(), "TrappingDetails/@NoOp", false));
    EXPECT_FALSE(writer.writeTrappingTypeElements(&real, doc.getRoot(), "TrappingDetails/@NoOp", false));
    EXPECT_FALSE(writer.writeTrappingTypeElements(nullptr, doc.getRoot(), "TrappingDetails/@NoOp", false));
    EXPECT_FALSE(writer.writeTrappingTypeElements(codes.get(), nullptr, "TrappingDetails/@NoOp", false));
    EXPECT_FALSE(writer.writeTrappingTypeElements(codes.get(), doc.getRoot(), "", false));
    // This check has to stand before the next call. Up to here the five refused calls must have
    // left no trace at all, not even an empty container; for the path without an attribute the
    // test asks only that no state was made.
    EXPECT_EQ(xml(doc.getRoot()), "<DeviceCap/>");
    // The state writer refuses a path without attribute: no state, false.
    EXPECT_FALSE(writer.writeTrappingTypeElements(codes.get(), doc.getRoot(), "TrappingDetails", false));
    EXPECT_EQ(XMLUtil::getElementByXPath(doc.getRoot(), "DevCaps/DevCap/BooleanState"), nullptr);
}

// --- screening ---

std::string screening(const std::string &resource, const std::string &more = "") {
    return deviceCap("<DevCaps Name='ScreeningParams'><DevCap>" + resource + "</DevCap>" + more + "</DevCaps>");
}

// A selector is represented by its object-types capability, and the other selector states hang
// below that as children. The second ScreenSelector has no SourceObjects, so there is nothing to
// hang its family "lost" on and it adds no child. That leaves three children in the tree: product
// id, read-only flag and one selector.
TEST(ScreeningCodecTest, SelectorChildrenInFixedOrder) {
    XMLFile doc(screening(
        "<StringState Name='ProductID'><Value AllowedValue='P1'/></StringState>"
        "<BooleanState Name='Locked' AllowedValueList='true false' DefaultValue='true'/>"
        "<DevCap Name='ScreenSelector'>"
        "<EnumerationState Name='ScreeningType' AllowedValueList='HybridAMline-dot AM'/>"
        "<NameState Name='SpotFunction' AllowedValueList='Line SimpleDot Other' DefaultValue='SimpleDot'/>"
        "<NumberState Name='Frequency' AllowedValueList='100 ~ 200'/>"
        "<StringState Name='ScreeningFamily'><Value AllowedValue='F1'/></StringState>"
        "<EnumerationState Name='SourceObjects' AllowedValueList='Text'/>"
        "</DevCap>"
        "<DevCap Name='ScreenSelector'><StringState Name='ScreeningFamily' AllowedValueList='lost'/></DevCap>"));
    DevCapReader reader;
    Caps caps;
    reader.readJobScreeningElements(doc.getRoot(), "job-screenings", caps.map, "ScreeningParams", false);
    // The assertion ends the test if the tree is missing. Without it the lookup with at() on the
    // next line would throw instead of reporting which names were found.
    ASSERT_EQ(caps.names(), std::vector<std::string>{"job-screenings"});
    const CapAttribute *tree = caps.map.at("job-screenings");
    ASSERT_EQ(tree->getChildCapabilitiesCount(), 3);
    // Cut to the first 40 characters, the text ends right after "{P1,", so this line checks the
    // name, the state number and the first value and leaves the rest of the rendering open.
    EXPECT_EQ(render(tree->getChildCapability(0)).substr(0, 40), "String screening-product-id state=3 {P1,");
    EXPECT_EQ(render(tree->getChildCapability(1)), "Integer screening-read-only {1,0,} default=1 required=");
    const CapAttribute *selector = tree->getChildCapability(2);
    // The rendering of a capability with children goes on with their text after "required=", so
    // the comparison stops at 52 characters, before that part. The children are checked one by one
    // below.
    EXPECT_EQ(render(selector).substr(0, 52), "Integer screening-object-types {5,} default=- requir");
    ASSERT_EQ(selector->getChildCapabilitiesCount(), 4);
    const char *const order[] = {"screening-family", "screening-frequency", "screening-spot-function",
                                 "screening-type"};
    // The document lists type, spot function, frequency and family, nearly the reverse of what is
    // expected here. The order is thus set by the reader, and callers may rely on the positions
    // whatever order a document uses.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(selector->getChildCapability(i)->getName(), order[i]);
    // "Line" and "SimpleDot" are codes 1 and 2. "Other" has no code of its own and is kept as -1
    // instead of being dropped, so the list still shows that the document allowed something more.
    EXPECT_EQ(render(selector->getChildCapability(2)),
              "Integer screening-spot-function {1,2,-1,} default=2 required=");
    EXPECT_EQ(render(selector->getChildCapability(3)), "Integer screening-type {2,1,} default=- required=");
}

// Selectors are collected from each resource DevCap, here two in the first ScreeningParams and one
// in the second. ProductID and Locked are looked for in the first resource alone, so the values
// placed in the second and third must not show up. Three children therefore mean three selectors
// and nothing else.
TEST(ScreeningCodecTest, SelectorsOfEveryResourceAndFirstResourceProperties) {
    const std::string selector = "<DevCap Name='ScreenSelector'><EnumerationState Name='SourceObjects' "
                                 "AllowedValueList='LineArt Text'/></DevCap>";
    XMLFile doc(deviceCap("<DevCaps Name='ScreeningParams'><DevCap>" + selector +
                          "</DevCap><DevCap><StringState Name='ProductID' AllowedValueList='second'/>" + selector +
                          "</DevCap></DevCaps><DevCaps Name='ScreeningParams'><DevCap>" + selector +
                          "<BooleanState Name='Locked' AllowedValueList='false'/></DevCap></DevCaps>"));
    DevCapReader reader;
    Caps caps;
    // The name passed in is "screening-type", yet the tree is stored as "job-screenings". The
    // argument does not choose the key, and the lookup on the next line depends on that.
    reader.readJobScreeningElements(doc.getRoot(), "screening-type", caps.map, "ScreeningParams", false);
    const CapAttribute *tree = caps.map.at("job-screenings");
    ASSERT_EQ(tree->getChildCapabilitiesCount(), 3) << "no ProductID or Locked in the first resource";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(render(tree->getChildCapability(i)), "Integer screening-object-types {3,5,} default=- required=");
    }
}

// Separates an empty resource from a missing one. A ScreeningParams whose DevCap has no content
// still gives a tree without children, whereas a document without ScreeningParams gives no
// capability.
TEST(ScreeningCodecTest, EmptyTreeAndNothing) {
    DevCapReader reader;
    XMLFile empty(screening(""));
    Caps caps;
    reader.readJobScreeningElements(empty.getRoot(), "job-screenings", caps.map, "ScreeningParams", false);
    EXPECT_EQ(caps.text("job-screenings"), "Capability JTOBJ_TYPE job-screenings");
    Caps relative;
    // The same document that just gave an empty tree gives nothing when read in the relative form,
    // so the result depends on the flag and not on what the document holds.
    reader.readJobScreeningElements(empty.getRoot(), "job-screenings", relative.map, "ScreeningParams", true);
    EXPECT_TRUE(relative.map.empty());
    XMLFile bare(deviceCap(""));
    Caps none;
    reader.readJobScreeningElements(bare.getRoot(), "job-screenings", none.map, "ScreeningParams", false);
    EXPECT_TRUE(none.map.empty());
}

// --- colour planes ---

std::string colourPlanes(const std::string &names, const std::string &model, const std::string &more = "") {
    // Builds a ColorantControl with everything the colour-plane reader looks at except the
    // objects, which come from the ops passed as "more". The priority holds one value with a
    // keyword (code 1) and one without (code -1). The curve's default 2 lies outside its range 0 ~
    // 1, and the tests expect no default from it.
    std::string colorant = "<DevCaps Name='ColorantControl'><DevCap>";
    if (!model.empty()) colorant += "<NameState Name='ProcessColorModel' AllowedValueList='" + model + "'/>";
    colorant += "<DevCap Name='ColorantParams'><DevCap Name='SeparationSpec'>" + names + "</DevCap></DevCap>";
    colorant += "<DevCap Name='ColorPool'><DevCap Name='Color'>"
                "<StringState Name='velacrest:SpecialNamedPlanePriority'><Value AllowedValue='Tarvo Effect'/>"
                "<Value AllowedValue='Glitter'/></StringState>"
                "<DevCap Name='TransferCurve'><NumberState Name='Curve' AllowedValueList='0 ~ 1' "
                "DefaultValue='2'/></DevCap></DevCap></DevCap>";
    return deviceCap(colorant + "</DevCap></DevCaps>" + more);
}

// The names are written as Value children and not as an AllowedValueList. An empty fallback leaves
// DefaultValue out completely, which differs from a default that is present but gets dropped by
// the reader.
std::string separationNames(const std::vector<std::string> &names, const std::string &fallback = "") {
    std::string state = "<StringState Name='Name'";
    if (!fallback.empty()) state += " DefaultValue='" + fallback + "'";
    state += ">";
    for (const auto &name : names) state += "<Value AllowedValue='" + name + "'/>";
    return state + "</StringState>";
}

std::string separationOps(const std::string &ops) {
    return "<DevCaps Name='ColorSpaceConversionParams'><DevCap>" + ops + "</DevCap></DevCaps>";
}

// The Operation and the SourceCS are both open to the caller because the colour-plane reader tests
// both: it takes objects from an Op with Convert and Separation and passes over one where either
// differs.
std::string op(const std::string &operation, const std::string &cs, const std::string &objects) {
    std::string text = "<DevCap Name='ColorSpaceConversionOp'>";
    if (!objects.empty()) text += "<EnumerationState Name='SourceObjects' AllowedValueList='" + objects + "'/>";
    text += "<EnumerationState Name='SourceCS' AllowedValueList='" + cs + "'/>";
    text += "<EnumerationState Name='Operation' AllowedValueList='" + operation + "'/>";
    return text + "</DevCap>";
}

// Names that belong to the process colour model are taken out of the plane names: DeviceCMYK
// removes Cyan, Magenta, Yellow and Black, DeviceGray removes Black, and no model removes nothing.
// With several models CMYK still has its effect although it stands last in the list. While other
// names remain, a removed name cannot stay as the default, so Black is dropped and Spot is kept.
TEST(ColorPlanesCodecTest, ProcessColourRule) {
    const std::vector<std::string> five = {"Cyan", "Magenta", "Yellow", "Black", "Spot"};
    const struct {
        std::string model;
        std::string fallback;
        const char *expected;
    } cases[] = {
        {"DeviceCMYK", "", "{Spot,} default=-"},
        {"DeviceGray", "", "{Cyan,Magenta,Yellow,Spot,} default=-"},
        {"", "", "{Cyan,Magenta,Yellow,Black,Spot,} default=-"},
        {"DeviceRGB DeviceGray DeviceCMYK", "", "{Spot,} default=-"},
        {"DeviceCMYK", "Black", "{Spot,} default=-"},
        {"DeviceCMYK", "Spot", "{Spot,} default=Spot"},
    };
    DevCapReader reader;
    for (const auto &c : cases) {
        XMLFile doc(colourPlanes(separationNames(five, c.fallback), c.model));
        Caps caps;
        reader.readColorPlanes(doc.getRoot(), caps.map, false);
        EXPECT_EQ(caps.text("color-plane-name"), "String color-plane-name state=2 " + std::string(c.expected) +
                                                     " required= regexp=")
            << c.model << "/" << c.fallback;
    }
}

// The plane names decide whether anything is read at all. If neither a name nor a default is left
// after filtering, the priority, curve and object types are not read either, even though the
// document has them. A missing Op, in contrast, costs just the object types.
TEST(ColorPlanesCodecTest, StopRulesAndTheOtherThree) {
    // Four Ops, of which the first fails on the colour space and the second on the operation. The
    // third and fourth both fit, so the expected {3,5,} for "LineArt Text" also proves that the
    // first fitting Op wins over the later "All".
    const std::string ops = separationOps(op("Convert", "ICCRGB", "Text") + op("Copy", "Separation", "Text") +
                                          op("Convert", "Separation", "LineArt Text") +
                                          op("Convert", "Separation", "All"));
    DevCapReader reader;
    {
        XMLFile doc(colourPlanes(separationNames({"Black"}), "DeviceGray", ops));
        Caps caps;
        reader.readColorPlanes(doc.getRoot(), caps.map, false);
        EXPECT_TRUE(caps.map.empty()) << "no name left and no default";
    }
    {
        // DeviceGray removes the one name, but the default Black survives because the list is now
        // empty, and that default is enough to let the other three be read. Compare the DeviceCMYK
        // case with default Black above, where Spot remains in the list and the default goes.
        XMLFile doc(colourPlanes(separationNames({"Black"}, "Black"), "DeviceGray", ops));
        Caps caps;
        reader.readColorPlanes(doc.getRoot(), caps.map, false);
        EXPECT_EQ(caps.text("color-plane-name"), "String color-plane-name state=2 {} default=Black required= regexp=");
        EXPECT_EQ(caps.text("color-plane-object-types"),
                  "Integer color-plane-object-types {3,5,} default=- required=");
        EXPECT_EQ(caps.text("color-plane-priority"), "Integer color-plane-priority {1,-1,} default=- required=");
        EXPECT_EQ(caps.text("color-plane-curve-end-y"), "Double color-plane-curve-end-y {0.0 ~ 1.0,} default=-");
    }
    {
        // Neither Op fits, so the object types are absent. The count of three then shows that
        // name, priority and curve are still stored and that the missing Op does not stop them.
        XMLFile doc(colourPlanes(separationNames({"Spot"}), "",
                                 separationOps(op("Convert", "ICCRGB", "Text") + op("Copy", "Separation", "Text"))));
        Caps caps;
        reader.readColorPlanes(doc.getRoot(), caps.map, false);
        EXPECT_EQ(caps.text("color-plane-object-types"), "absent");
        EXPECT_EQ(caps.map.size(), 3u);
    }
    {
        // The reverse case: a fitting Op is present but the ColorantControl is not. Without names
        // the reader stops before the Ops have any effect.
        XMLFile doc(deviceCap(separationOps(op("Convert", "Separation", "Text"))));
        Caps caps;
        reader.readColorPlanes(doc.getRoot(), caps.map, false);
        EXPECT_TRUE(caps.map.empty()) << "no separation names";
    }
}

// A round trip through the colour-plane writer and reader alone, without a DeviceCap around them.
// The model removes Cyan and Black on the first reading, so the map that is written holds just
// Spot, which is also the default.
TEST(ColorPlanesCodecTest, WritesAndReadsBack) {
    XMLFile source(colourPlanes(separationNames({"Cyan", "Spot", "Black"}, "Spot"), "DeviceCMYK",
                                separationOps(op("Convert", "Separation", "LineArt Text"))));
    DevCapReader reader;
    Caps caps;
    reader.readColorPlanes(source.getRoot(), caps.map, false);
    ASSERT_EQ(caps.map.size(), 4u);
    DevCapWriter writer;
    XMLFile doc(deviceCap(""));
    writer.writeColorPlanes(doc.getRoot(), caps.map, false);
    const std::string written = xml(doc.getRoot());
    // The order of states in this Op is SourceObjects, SourceCS, Operation. The per-object colour
    // writers further down put Operation first, so the expected text here cannot be built with
    // their selectorsText helper.
    EXPECT_NE(written.find("<DevCap Name=\"ColorSpaceConversionOp\"><EnumerationState AllowedValueList=\"LineArt "
                           "Text\" HasDefault=\"false\" Name=\"SourceObjects\"/><EnumerationState "
                           "AllowedValueList=\"Separation\" HasDefault=\"false\" Name=\"SourceCS\"/>"
                           "<EnumerationState AllowedValueList=\"Convert\" HasDefault=\"false\" "
                           "Name=\"Operation\"/></DevCap>"),
              std::string::npos)
        << written;
    // The State writer leaves a code without keyword out of a StringState.
    EXPECT_NE(written.find("<StringState HasDefault=\"false\" Name=\"velacrest:SpecialNamedPlanePriority\"><Value "
                           "AllowedValue=\"Tarvo Effect\"/></StringState>"),
              std::string::npos)
        << written;
    Caps again;
    reader.readColorPlanes(doc.getRoot(), again.map, false);
    // Object types and curve are compared with the first reading because nothing is lost on their
    // way. Name and priority follow as literals, since their expected text has to be spelled out
    // against the changes described below.
    EXPECT_EQ(again.text("color-plane-object-types"), caps.text("color-plane-object-types"));
    EXPECT_EQ(again.text("color-plane-curve-end-y"), caps.text("color-plane-curve-end-y"));
    // No process colour model is written; the priority loses what has no
    // keyword.
    EXPECT_EQ(again.text("color-plane-name"), "String color-plane-name state=2 {Spot,} default=Spot required= regexp=");
    EXPECT_EQ(again.text("color-plane-priority"), "Integer color-plane-priority {1,} default=- required=");
}

// What the writer does depends on the whole map. Without a usable "color-plane-name" it writes
// nothing, whatever else is there; with one, the process colour model in the map filters the
// names, and a capability of another class is passed over.
TEST(ColorPlanesCodecTest, WriterMaps) {
    DevCapWriter writer;
    {
        std::unique_ptr<CapIntegerType> types(integers("color-plane-object-types", {{5, 5}}));
        XMLFile doc(deviceCap(""));
        // The object types alone are a valid capability, but without plane names no container and
        // no Op may appear. This mirrors the reader, which also stops when there are no names.
        writer.writeColorPlanes(doc.getRoot(), {{"color-plane-object-types", types.get()}}, false);
        EXPECT_EQ(xml(doc.getRoot()), "<DeviceCap/>");
    }
    {
        // A name of the wrong class counts as absent.
        std::unique_ptr<CapIntegerType> wrong(integers("color-plane-name", {{5, 5}}));
        XMLFile doc(deviceCap(""));
        writer.writeColorPlanes(doc.getRoot(), {{"color-plane-name", wrong.get()}}, false);
        EXPECT_EQ(xml(doc.getRoot()), "<DeviceCap/>");
    }
    CapStringType names("color-plane-name");
    names.addValue("Black");
    names.addValue("Spot");
    // The model is DeviceGray, so Black must be missing from the written names and Spot alone
    // remains. The model itself is not written here; it just steers the filter.
    CapStringType model("job-process-color-model");
    model.addValue("DeviceGray");
    // Object types as a string are of a class the writer does not take. The Op is written
    // nevertheless, with SourceCS and Operation but without SourceObjects.
    CapStringType wrongTypes("color-plane-object-types");
    wrongTypes.addValue("Text");
    XMLFile doc(deviceCap(""));
    const Map map = {{"color-plane-name", &names}, {"job-process-color-model", &model},
                     {"color-plane-object-types", &wrongTypes}};
    writer.writeColorPlanes(doc.getRoot(), map, false);
    // Writing again in the relative form puts ColorantParams directly below the root, without a
    // ColorantControl around it. The conversion Op still goes to ColorSpaceConversionParams below
    // the same root and is added as a second Op, so the relative flag affects just the colorant
    // part.
    writer.writeColorPlanes(doc.getRoot(), map, true);
    EXPECT_EQ(xml(doc.getRoot()),
              "<DeviceCap><DevCaps Name=\"ColorantControl\"><DevCap><DevCap Name=\"ColorantParams\"><DevCap "
              "Name=\"SeparationSpec\"><StringState HasDefault=\"false\" Name=\"Name\"><Value AllowedValue=\"Spot\"/>"
              "</StringState>"
              "</DevCap></DevCap></DevCap></DevCaps><DevCaps Name=\"ColorSpaceConversionParams\"><DevCap>"
              "<DevCap Name=\"ColorSpaceConversionOp\"><EnumerationState AllowedValueList=\"Separation\" "
              "HasDefault=\"false\" Name=\"SourceCS\"/><EnumerationState AllowedValueList=\"Convert\" "
              "HasDefault=\"false\" Name=\"Operation\"/></DevCap><DevCap Name=\"ColorSpaceConversionOp\">"
              "<EnumerationState AllowedValueList=\"Separation\" HasDefault=\"false\" Name=\"SourceCS\"/>"
              "<EnumerationState AllowedValueList=\"Convert\" HasDefault=\"false\" Name=\"Operation\"/>"
              "</DevCap></DevCap></DevCaps><DevCap Name=\"ColorantParams\"><DevCap Name=\"SeparationSpec\">"
              "<StringState HasDefault=\"false\" Name=\"Name\"><Value AllowedValue=\"Spot\"/></StringState></DevCap>"
              "</DevCap>"
              "</DeviceCap>");
}

// Two questions in one document. The first write checks that a priority and a curve of other
// classes leave no empty ColorPool behind; the second adds another separation Op so that the
// reader has two to choose from.
TEST(ColorPlanesCodecTest, WrongClassesAndTwoSeparationOps) {
    CapStringType names("color-plane-name");
    names.addValue("Spot");
    CapStringType priority("color-plane-priority");
    priority.addValue("Tarvo Effect");
    std::unique_ptr<CapIntegerType> curve(integers("color-plane-curve-end-y", {{0, 1}}));
    std::unique_ptr<CapIntegerType> first(integers("color-plane-object-types", {{5, 5}}));
    std::unique_ptr<CapIntegerType> second(integers("color-plane-object-types", {{2, 2}}));
    DevCapWriter writer;
    XMLFile doc(deviceCap(""));
    writer.writeColorPlanes(doc.getRoot(),
                            {{"color-plane-name", &names}, {"color-plane-priority", &priority},
                             {"color-plane-curve-end-y", curve.get()}, {"color-plane-object-types", first.get()}},
                            false);
    EXPECT_EQ(XMLUtil::getElementByXPath(doc.getRoot(), "DevCaps[@Name=ColorantControl]/DevCap/DevCap[@Name=ColorPool]"),
              nullptr)
        << "neither the string priority nor the integer curve end is written";
    // The document now has one Op for object type 5 and a later one for 2. The reader returns
    // {5,}, the first. The per-object readers below behave the other way round and let the later
    // Op win, so a repeated write has a different effect in each family.
    writer.writeColorPlanes(doc.getRoot(), {{"color-plane-name", &names}, {"color-plane-object-types", second.get()}},
                            false);
    DevCapReader reader;
    Caps caps;
    reader.readColorPlanes(doc.getRoot(), caps.map, false);
    EXPECT_EQ(caps.text("color-plane-object-types"), "Integer color-plane-object-types {5,} default=- required=");
}

// A screening child set directly in a DeviceCap is not moved into the screening tree. The writer
// builds selectors from the children of "job-screenings" and never sees "screening-family"
// standing beside it.
TEST(ScreeningCodecTest, ChildNamesAloneAreNotWrittenByTheSet) {
    DeviceCap set;
    auto *family = new CapStringType("screening-family");
    family->setState(CapStringType::STRING_STATE);
    family->addValue("F1");
    set.set("screening-family", family);
    // The set adds the empty parent "job-screenings", which writes only its
    // resource DevCap.
    const std::string written = set.getDeviceCapabilityString();
    EXPECT_NE(written.find("<DevCaps Name=\"ScreeningParams\"><DevCap/></DevCaps>"), std::string::npos) << written;
    // Searching the complete text, and not just the ScreeningParams part, also rules out that the
    // family was written in some other place of the document.
    EXPECT_EQ(written.find("ScreeningFamily"), std::string::npos) << written;
}

// --- per-object colour states ---

const char kParams[] = "ColorSpaceConversionParams";

// Builds input with single quotes, so neither names nor values may contain one. An empty fallback
// leaves DefaultValue out, and HasDefault is never written; the writers do write it, which is why
// their output has its own helper, stateText.
std::string state(const std::string &kind, const std::string &name, const std::string &values,
                  const std::string &fallback = "") {
    std::string text = "<" + kind + " Name='" + name + "' AllowedValueList='" + values + "'";
    if (!fallback.empty()) text += " DefaultValue='" + fallback + "'";
    return text + "/>";
}

std::string objects(const std::string &list) { return state("EnumerationState", "SourceObjects", list); }
std::string colourSpace(const std::string &list) { return state("EnumerationState", "SourceCS", list); }

// Writes no Operation state. The per-object readers tested below accept such an Op, unlike the
// colour-plane reader, which passes over an Op whose operation is Copy. Tests that want the
// writers to join an existing Op must add Convert themselves.
std::string conversionOp(const std::string &states) {
    return "<DevCap Name='ColorSpaceConversionOp'>" + states + "</DevCap>";
}

// All the Ops land in one DevCap, in the order given. That order matters to the tests, because a
// later Op for the same object replaces what an earlier one stored.
std::string conversionParams(const std::string &ops) {
    return deviceCap("<DevCaps Name='ColorSpaceConversionParams'><DevCap>" + ops + "</DevCap></DevCaps>");
}

using ReadRoutine = void (DevCapReader::*)(XMLUtil::DOMElement *, std::string, Map &, std::string, bool);

// Runs the readers on a document; the map holds what they stored.
void readAll(Caps &caps, XMLUtil::DOMElement *root, std::initializer_list<ReadRoutine> routines,
             bool relative = false) {
    // The routines run one after the other into the same map, so a test can see the combined
    // result of a family. The name argument is empty on purpose: these readers make the names from
    // the objects and colour spaces they find, and the results do not depend on it.
    DevCapReader reader;
    for (ReadRoutine routine : routines) (reader.*routine)(root, "", caps.map, kParams, relative);
}

// An Op counts for the first object in its list, so "LineArt SmoothShades Text" feeds just the
// line-art name. Of two Ops for Text the later replaces the earlier, giving {0,}. Ops with the
// colour space ICCRGB, the unknown object "Black" or no object at all are passed over. The last Op
// has a mode but no PreserveBlack, so just the mode name appears for images.
TEST(BlackPreservationCodecTest, ReadsPerSourceObject) {
    const std::string preserve = "PreserveBlack";
    XMLFile doc(conversionParams(
        conversionOp(objects("Text") + state("BooleanState", preserve, "true false")) +
        conversionOp(objects("Text") + state("BooleanState", preserve, "false")) +
        conversionOp(colourSpace("All") + objects("LineArt SmoothShades Text") +
                     state("BooleanState", preserve, "true maybe false", "true")) +
        conversionOp(colourSpace("ICCRGB") + objects("All") + state("BooleanState", preserve, "true")) +
        conversionOp(objects("Black") + state("BooleanState", preserve, "true")) +
        conversionOp(state("BooleanState", preserve, "true")) +
        conversionOp(objects("ImagePhotographic") +
                     state("EnumerationState", "velacrest:PreserveBlackMode", "Basic Special Custom", "Special"))));
    Caps caps;
    readAll(caps, doc.getRoot(), {&DevCapReader::readJobBlackPreserve, &DevCapReader::readjobPreserveKBlackMode});
    EXPECT_EQ(caps.names(), (std::vector<std::string>{"job-preserve-k-black-image-mode",
                                                      "job-preserve-k-black-line-art", "job-preserve-k-black-text"}));
    EXPECT_EQ(caps.text("job-preserve-k-black-text"), "Integer job-preserve-k-black-text {0,} default=- required=");
    // The list "true maybe false" gives {1,0,}: the unknown word is dropped and does not end the
    // reading. The default "true" is one of the remaining values and stays as 1.
    EXPECT_EQ(caps.text("job-preserve-k-black-line-art"),
              "Integer job-preserve-k-black-line-art {1,0,} default=1 required=");
    // "Basic" and "Special" are modes 1 and 3. "Custom" has no code and is left out, unlike an
    // unknown spot function, which is kept as -1.
    EXPECT_EQ(caps.text("job-preserve-k-black-image-mode"),
              "Integer job-preserve-k-black-image-mode {1,3,} default=3 required=");

    Caps relative;
    // The document is the one that just gave three capabilities, so the empty map is caused by the
    // relative flag alone. These per-object readers have no relative form that finds anything
    // here.
    readAll(relative, doc.getRoot(), {&DevCapReader::readJobBlackPreserve}, true);
    EXPECT_TRUE(relative.map.empty());
    XMLFile bare(deviceCap(""));
    Caps none;
    readAll(none, bare.getRoot(), {&DevCapReader::readJobBlackPreserve});
    EXPECT_TRUE(none.map.empty());
}

// Thresholds must lie within 0 and 1. A range that reaches outside is dropped whole and not cut to
// fit, and a default stays only if a remaining value or range holds it. The switches beside the
// thresholds are read by separate routines from the same Ops.
TEST(GrayToBlackCodecTest, ReadsSwitchesAndThresholds) {
    const std::string rgbThreshold = "RGBGray2BlackThreshold";
    XMLFile doc(conversionParams(
        conversionOp(objects("Text") + state("BooleanState", "RGBGray2Black", "true false", "true") +
                     state("NumberState", rgbThreshold, "0.0 ~ 1.0 1.5 ~ 2.0", "0.5")) +
        conversionOp(objects("All") + state("NumberState", rgbThreshold, "0.0 ~ 1.0 1.5 ~ 2.0", "1.7")) +
        conversionOp(objects("LineArt Text") + state("NumberState", rgbThreshold, "1.5 ~ 2.0", "0.5") +
                     state("BooleanState", "velacrest:CMYGray2Black", "true false", "false") +
                     state("NumberState", "velacrest:CMYGray2BlackThreshold", "0.25 0.5 ~ 0.75 -1 ~ 1", "0.3"))));
    Caps caps;
    readAll(caps, doc.getRoot(),
            {&DevCapReader::readJobConvertRgbToCmykBlack, &DevCapReader::readJobConvertRgbToCmykBlackThreshold,
             &DevCapReader::readJobConverCmyGrayToBlack, &DevCapReader::readJobConverCmyGrayToBlackThreshold});
    // The switch and the threshold of one Op become two capabilities. Of the ranges 0.0 ~ 1.0 and
    // 1.5 ~ 2.0 the second is dropped, and the default 0.5 lies in the first and is kept.
    EXPECT_EQ(caps.text("job-convert-rgb-gray-to-black-text"),
              "Integer job-convert-rgb-gray-to-black-text {1,0,} default=1 required=");
    EXPECT_EQ(caps.text("job-convert-rgb-gray-to-black-text-threshold"),
              "Double job-convert-rgb-gray-to-black-text-threshold {0.0 ~ 1.0,} default=0.5");
    // The object "All" adds no part to the name. The default 1.7 lay in the range 1.5 ~ 2.0, which
    // is dropped, so the default goes with it.
    EXPECT_EQ(caps.text("job-convert-rgb-gray-to-black-threshold"),
              "Double job-convert-rgb-gray-to-black-threshold {0.0 ~ 1.0,} default=-");
    // The single range is out of bounds, which leaves an empty list, but the capability itself is
    // still stored. The default 0.5 is a possible threshold, yet no value is left that holds it,
    // so it is dropped too.
    EXPECT_EQ(caps.text("job-convert-rgb-gray-to-black-line-art-threshold"),
              "Double job-convert-rgb-gray-to-black-line-art-threshold {} default=-");
    EXPECT_EQ(caps.text("job-convert-cmy-gray-to-black"),
              "Integer job-convert-cmy-gray-to-black {1,0,} default=0 required=");
    // The range -1 ~ 1 is dropped although part of it would be possible. The default 0.3 lies
    // neither at 0.25 nor between 0.5 and 0.75, so it is dropped; had the last range been cut to 0
    // ~ 1, the default would have stayed.
    EXPECT_EQ(caps.text("job-convert-cmy-gray-to-black-threshold"),
              "Double job-convert-cmy-gray-to-black-threshold {0.25,0.5 ~ 0.75,} default=-");
    // The count closes the list: the six names checked above and no others. In particular the RGB
    // switch appears for Text alone, because the other two Ops have just a threshold.
    EXPECT_EQ(caps.map.size(), 6u);
}

// CMY gray is defined for line art and text together, so the list must be exactly "LineArt Text".
// The same words in another order, a part of them, a longer list or "All" do not count, whereas
// the RGB readers go by the first word of the list.
TEST(GrayToBlackCodecTest, CmyNeedsTheWholeLineArtTextList) {
    for (const char *list : {"Text LineArt", "All", "LineArt", "LineArt SmoothShades Text"}) {
        XMLFile doc(conversionParams(conversionOp(objects(list) + state("BooleanState", "velacrest:CMYGray2Black", "true"))));
        Caps caps;
        readAll(caps, doc.getRoot(), {&DevCapReader::readJobConverCmyGrayToBlack});
        EXPECT_TRUE(caps.map.empty()) << list;
    }
    // Three Ops with the right list: the first is passed over for its colour space ICCCMYK, the
    // second has none and gives {0,}, and the third with "All" replaces that by {1,}. A missing
    // SourceCS and "All" are thus treated alike.
    XMLFile doc(conversionParams(
        conversionOp(colourSpace("ICCCMYK") + objects("LineArt Text") + state("BooleanState", "velacrest:CMYGray2Black", "true")) +
        conversionOp(objects("LineArt Text") + state("BooleanState", "velacrest:CMYGray2Black", "false")) +
        conversionOp(colourSpace("All") + objects("LineArt Text") + state("BooleanState", "velacrest:CMYGray2Black", "true"))));
    Caps caps;
    readAll(caps, doc.getRoot(), {&DevCapReader::readJobConverCmyGrayToBlack});
    EXPECT_EQ(caps.text("job-convert-cmy-gray-to-black"), "Integer job-convert-cmy-gray-to-black {1,} default=- required=");
}

// Writes each capability with the routine, in order, into a fresh DeviceCap.
using WriteRoutine = void (DevCapWriter::*)(XMLUtil::DOMElement *, CapAttribute *, std::string, bool);

// The document belongs to the caller and keeps its content, so a test can compare the returned
// text and then read the same document back. A null entry in the list is handed to the writer as
// it is.
std::string written(XMLFile &doc, WriteRoutine routine, std::initializer_list<CapAttribute *> capabilities,
                    bool relative = false) {
    DevCapWriter writer;
    for (CapAttribute *capability : capabilities) (writer.*routine)(doc.getRoot(), capability, kParams, relative);
    return xml(doc.getRoot());
}

std::string opText(const std::string &states) {
    return "<DevCap Name=\"ColorSpaceConversionOp\">" + states + "</DevCap>";
}

// The serialiser closes an element without content in short form, so no Ops must be expected as
// "<DevCap/>". Many tests use this for "container made, but no Op".
std::string paramsText(const std::string &ops) {
    const std::string container = ops.empty() ? "<DevCap/>" : "<DevCap>" + ops + "</DevCap>";
    return "<DeviceCap><DevCaps Name=\"ColorSpaceConversionParams\">" + container + "</DevCaps></DeviceCap>";
}

// The attributes appear in the order of the serialised text: AllowedValueList, then the default,
// then Name. The default is either DefaultValue or HasDefault="false", never both. Empty values
// leave the list attribute out, as for a state from which each value was filtered.
std::string stateText(const std::string &kind, const std::string &name, const std::string &values,
                      const std::string &fallback = "") {
    std::string text = "<" + kind + (values.empty() ? "" : " AllowedValueList=\"" + values + "\"");
    text += fallback.empty() ? " HasDefault=\"false\"" : " DefaultValue=\"" + fallback + "\"";
    return text + " Name=\"" + name + "\"/>";
}

// The three states that identify an Op, in the order in which these writers create them in a new
// Op. They are compared as text, so a change of that order in the writer shows up in nearly every
// test of the per-object families.
std::string selectorsText(const std::string &cs, const std::string &objectList) {
    return stateText("EnumerationState", "Operation", "Convert") + stateText("EnumerationState", "SourceCS", cs) +
           stateText("EnumerationState", "SourceObjects", objectList);
}

// The writer looks for an Op with the same operation, colour space and objects and adds its state
// there. The text switch and the text mode therefore share one Op while the image switch gets a
// second. Here a range is spread into its codes, so modes 1 to 2 become "Basic Preserve".
TEST(BlackPreservationCodecTest, WritesIntoSharedOps) {
    std::unique_ptr<CapIntegerType> text(integers("job-preserve-k-black-text", {{1, 1}, {0, 0}}));
    std::unique_ptr<CapIntegerType> textMode(integers("job-preserve-k-black-text-mode", {{1, 2}}));
    std::unique_ptr<CapIntegerType> image(integers("job-preserve-k-black-image", {{0, 1}}, 1));
    XMLFile doc(deviceCap(""));
    EXPECT_EQ(written(doc, &DevCapWriter::writeJobBlackPreserve, {text.get(), textMode.get(), image.get()}),
              paramsText(opText(selectorsText("All", "Text") + stateText("BooleanState", "PreserveBlack", "true false") +
                                stateText("EnumerationState", "velacrest:PreserveBlackMode", "Basic Preserve")) +
                         opText(selectorsText("All", "ImagePhotographic") +
                                stateText("BooleanState", "PreserveBlack", "false true", "true"))));
    Caps caps;
    readAll(caps, doc.getRoot(), {&DevCapReader::readJobBlackPreserve, &DevCapReader::readjobPreserveKBlackMode});
    // The text switch was built from single values and comes back identical, so it can be compared
    // with its own rendering. Mode and image were built from a range and come back as single
    // codes, which is why they are compared with literals.
    EXPECT_EQ(caps.text("job-preserve-k-black-text"), render(text.get()));
    EXPECT_EQ(caps.text("job-preserve-k-black-text-mode"),
              "Integer job-preserve-k-black-text-mode {1,2,} default=- required=");
    EXPECT_EQ(caps.text("job-preserve-k-black-image"), "Integer job-preserve-k-black-image {0,1,} default=1 required=");

    // The same capability written twice finds the same Op both times, but the state is added again
    // and not replaced. On reading, the two equal states give one capability with the value {3,}.
    std::unique_ptr<CapIntegerType> mode(integers("job-preserve-k-black-mode", {{3, 3}}));
    XMLFile twice(deviceCap(""));
    EXPECT_EQ(written(twice, &DevCapWriter::writeJobBlackPreserve, {mode.get(), mode.get()}),
              paramsText(opText(selectorsText("All", "All") +
                                stateText("EnumerationState", "velacrest:PreserveBlackMode", "Special") +
                                stateText("EnumerationState", "velacrest:PreserveBlackMode", "Special"))));
    Caps again;
    readAll(again, twice.getRoot(), {&DevCapReader::readjobPreserveKBlackMode});
    EXPECT_EQ(again.text("job-preserve-k-black-mode"), render(mode.get()));

    XMLFile relative(deviceCap(""));
    EXPECT_EQ(written(relative, &DevCapWriter::writeJobBlackPreserve, {text.get()}, true), "<DeviceCap/>");
    std::unique_ptr<CapIntegerType> unknown(integers("job-preserve-k-black-unknown", {{1, 1}}));
    XMLFile containerOnly(deviceCap(""));
    // A name without a known object and a null capability write no Op, but the container for the
    // path is made all the same. In the relative call above, not even that is made.
    EXPECT_EQ(written(containerOnly, &DevCapWriter::writeJobBlackPreserve, {unknown.get(), nullptr}), paramsText(""));
}

// The first Op fits by its selectors but has a FileSpec, so it stays untouched. The second has an
// additional RenderingIntent, which does not prevent joining, and takes both image states. The
// "All" threshold finds no fitting Op and gets a new one at the end.
TEST(GrayToBlackCodecTest, WritesJoiningAndFiltering) {
    // An Op of another family with the same selectors is joined; one with a
    // FileSpec is not.
    XMLFile doc(conversionParams(
        "<DevCap Name='ColorSpaceConversionOp'>" + state("EnumerationState", "Operation", "Convert") +
        colourSpace("All") + objects("ImagePhotographic") + "<DevCap Name='FileSpec'/></DevCap>" +
        "<DevCap Name='ColorSpaceConversionOp'>" + state("EnumerationState", "Operation", "Convert") +
        colourSpace("All") + objects("ImagePhotographic") + state("EnumerationState", "RenderingIntent", "Saturation") +
        "</DevCap>"));
    std::unique_ptr<CapIntegerType> image(integers("job-convert-rgb-gray-to-black-image", {{1, 1}, {0, 0}}));
    std::unique_ptr<CapDoubleType> threshold(new CapDoubleType("job-convert-rgb-gray-to-black-image-threshold"));
    // The range 1.5 to 2.0 is out of bounds and must vanish, while the range from 0.25 to 0.25 is
    // written as the single value "0.25". The default 0.5 is a possible threshold but does not
    // belong to the remaining list, so it is not written.
    threshold->addRange(1.5, 2.0);
    threshold->addRange(0.25, 0.25);
    threshold->setDefault(0.5);
    std::unique_ptr<CapDoubleType> outside(new CapDoubleType("job-convert-rgb-gray-to-black-threshold"));
    // Here no value is left, and the default 0.5 is written nevertheless, with no
    // AllowedValueList. The reader treats the same case differently: in the reading test above, an
    // emptied list loses its default.
    outside->addRange(1.5, 2.0);
    outside->setDefault(0.5);
    // A threshold must be a double capability. This integer one is passed over before an Op is
    // made, so the expected text has no Op for Text.
    std::unique_ptr<CapIntegerType> integral(integers("job-convert-rgb-gray-to-black-text-threshold", {{0, 1}}));
    const std::string text =
        written(doc, &DevCapWriter::writeJobConvertRgbToCmykBlack, {image.get(), threshold.get(), outside.get(), integral.get()});
    // The Ops that came from the input keep their states as they were, without HasDefault, so they
    // are spelled out here. The states the writer added go through stateText, which does expect
    // that attribute.
    EXPECT_EQ(text, paramsText(
                        "<DevCap Name=\"ColorSpaceConversionOp\"><EnumerationState AllowedValueList=\"Convert\" "
                        "Name=\"Operation\"/><EnumerationState AllowedValueList=\"All\" Name=\"SourceCS\"/>"
                        "<EnumerationState AllowedValueList=\"ImagePhotographic\" Name=\"SourceObjects\"/>"
                        "<DevCap Name=\"FileSpec\"/></DevCap>"
                        "<DevCap Name=\"ColorSpaceConversionOp\"><EnumerationState AllowedValueList=\"Convert\" "
                        "Name=\"Operation\"/><EnumerationState AllowedValueList=\"All\" Name=\"SourceCS\"/>"
                        "<EnumerationState AllowedValueList=\"ImagePhotographic\" Name=\"SourceObjects\"/>"
                        "<EnumerationState AllowedValueList=\"Saturation\" Name=\"RenderingIntent\"/>" +
                        stateText("BooleanState", "RGBGray2Black", "true false") +
                        stateText("NumberState", "RGBGray2BlackThreshold", "0.25") + "</DevCap>" +
                        opText(selectorsText("All", "All") + stateText("NumberState", "RGBGray2BlackThreshold", "", "0.5"))));
}

// The capability names contain no object, yet the Op is made for "LineArt Text" and not for "All".
// This has to match the reader, which accepts no other list; with "All" the round trip below would
// find nothing.
TEST(GrayToBlackCodecTest, CmyWriterHoldsLineArtText) {
    std::unique_ptr<CapIntegerType> on(integers("job-convert-cmy-gray-to-black", {{1, 1}, {0, 0}}, 0));
    std::unique_ptr<CapDoubleType> threshold(new CapDoubleType("job-convert-cmy-gray-to-black-threshold"));
    threshold->addRange(0, 1);
    threshold->setDefault(0.5);
    XMLFile doc(deviceCap(""));
    EXPECT_EQ(written(doc, &DevCapWriter::writeJobConverCmyGrayToBlack, {on.get(), threshold.get()}),
              paramsText(opText(selectorsText("All", "LineArt Text") +
                                stateText("BooleanState", "velacrest:CMYGray2Black", "true false", "false") +
                                stateText("NumberState", "velacrest:CMYGray2BlackThreshold", "0.0 ~ 1.0", "0.5"))));
    Caps caps;
    readAll(caps, doc.getRoot(), {&DevCapReader::readJobConverCmyGrayToBlack, &DevCapReader::readJobConverCmyGrayToBlackThreshold});
    EXPECT_EQ(caps.text("job-convert-cmy-gray-to-black"), render(on.get()));
    EXPECT_EQ(caps.text("job-convert-cmy-gray-to-black-threshold"), render(threshold.get()));

    // The name is right but the class is not, so the writer makes the container and no Op. The
    // black substitution writer below makes the Op even then, so the two cannot share an
    // expectation.
    std::unique_ptr<CapIntegerType> integral(integers("job-convert-cmy-gray-to-black-threshold", {{0, 1}}));
    XMLFile wrong(deviceCap(""));
    EXPECT_EQ(written(wrong, &DevCapWriter::writeJobConverCmyGrayToBlack, {integral.get()}), paramsText(""));
}

// --- black-point compensation, CMY preservation, black substitution ---

const std::initializer_list<ReadRoutine> kBlackPointReaders = {
    &DevCapReader::readBlackPointCompensation, &DevCapReader::readBlackPointCompensationRGB,
    &DevCapReader::readBlackPointCompensationCMYK, &DevCapReader::readBlackPointCompensationGray};

// The values are the words true and false; they come back as 1 and 0 in the tests below. There is
// no default, so the expected texts end in "default=-".
std::string blackPoint(const std::string &values) {
    return state("BooleanState", "velacrest:BlackPointCompensation", values);
}

// An Op without SourceCS is not tied to a colour space, so the general reader and the three for
// RGB, CMYK and gray each take it. With SourceCS "All" just the general one does, as the next test
// shows.
TEST(BlackPointCodecTest, OneOpFeedsEveryFittingReader) {
    XMLFile doc(conversionParams(conversionOp(objects("All") + blackPoint("true false"))));
    Caps caps;
    readAll(caps, doc.getRoot(), kBlackPointReaders);
    const std::vector<std::string> names = {"job-black-point-compensation", "job-black-point-compensation-cmyk",
                                            "job-black-point-compensation-gray", "job-black-point-compensation-rgb"};
    ASSERT_EQ(caps.names(), names);
    for (const auto &name : names) {
        EXPECT_EQ(caps.text(name), "Integer " + name + " {1,0,} default=- required=");
        for (const auto &other : names) {
            if (other == name) continue;
            // Compares pointers, not values. Caps owns what its map holds, so one object stored
            // under two names would have two places claiming to own it; each reader has to make
            // its own.
            EXPECT_NE(caps.map.at(name), caps.map.at(other)) << "one object stored twice";
        }
    }
}

// The colour space goes by the first word, so "ICCRGB ICCCMYK" feeds RGB alone, and a SourceCS
// without a list feeds none. The object list must be "All", "ImagePhotographic" or the full
// "LineArt SmoothShades Text"; a part of the last, such as "LineArt" or "LineArt Text", gives
// nothing.
TEST(BlackPointCodecTest, ColourSpaceAndObjectLists) {
    const struct {
        std::string op;
        std::vector<std::string> expected;
    } cases[] = {
        {colourSpace("ICCRGB ICCCMYK") + objects("All"), {"job-black-point-compensation-rgb"}},
        {colourSpace("All") + objects("All"), {"job-black-point-compensation"}},
        {"<EnumerationState Name='SourceCS'/>" + objects("All"), {}},
        {colourSpace("ICCGray") + objects("LineArt SmoothShades Text"),
         {"job-black-point-compensation-gray-line-art-smooth-shades-text"}},
        {colourSpace("ICCGray") + objects("LineArt Text"), {}},
        {colourSpace("ICCGray") + objects("LineArt"), {}},
        {colourSpace("ICCGray") + objects("Text"), {}},
    };
    for (const auto &c : cases) {
        XMLFile doc(conversionParams(conversionOp(c.op + blackPoint("true"))));
        Caps caps;
        readAll(caps, doc.getRoot(), kBlackPointReaders);
        EXPECT_EQ(caps.names(), c.expected) << c.op;
    }
    // Two Ops with the same selectors: the later one's "false" replaces the "true" of the first,
    // giving {0,}. The values are not merged to {1,0,}, and the count shows that no second name
    // was made.
    XMLFile later(conversionParams(conversionOp(colourSpace("ICCGray") + objects("ImagePhotographic") + blackPoint("true")) +
                                   conversionOp(colourSpace("ICCGray") + objects("ImagePhotographic") + blackPoint("false"))));
    Caps caps;
    readAll(caps, later.getRoot(), kBlackPointReaders);
    EXPECT_EQ(caps.text("job-black-point-compensation-gray-image"),
              "Integer job-black-point-compensation-gray-image {0,} default=- required=");
    EXPECT_EQ(caps.map.size(), 1u);
}

// The name is split into colour space and object, so "-cmyk-image" must become ICCCMYK and
// ImagePhotographic. The read-back runs all four readers and expects one name, which also shows
// that the Op does not reach the readers of the other colour spaces.
TEST(BlackPointCodecTest, WritesOneOpPerColourSpaceAndObject) {
    std::unique_ptr<CapIntegerType> cmykImage(integers("job-black-point-compensation-cmyk-image", {{1, 1}}, 1));
    XMLFile doc(deviceCap(""));
    EXPECT_EQ(written(doc, &DevCapWriter::writeBlackPointCompensation, {cmykImage.get()}),
              paramsText(opText(selectorsText("ICCCMYK", "ImagePhotographic") +
                                stateText("BooleanState", "velacrest:BlackPointCompensation", "true", "true"))));
    Caps caps;
    readAll(caps, doc.getRoot(), kBlackPointReaders);
    EXPECT_EQ(caps.names(), std::vector<std::string>{"job-black-point-compensation-cmyk-image"});
    EXPECT_EQ(caps.text("job-black-point-compensation-cmyk-image"), render(cmykImage.get()));

    // All twelve: twelve Ops, read back the same.
    const char *const spaces[] = {"", "-rgb", "-cmyk", "-gray"};
    const char *const kinds[] = {"", "-image", "-line-art-smooth-shades-text"};
    std::vector<std::unique_ptr<CapIntegerType>> all;
    XMLFile twelve(deviceCap(""));
    DevCapWriter writer;
    for (const char *space : spaces) {
        for (const char *kind : kinds) {
            // Four colour spaces times three objects give twelve names, for example
            // "job-black-point-compensation" + "-rgb" + "-image". No two share both selectors, so
            // each must get its own Op; joining by just one of the two would bring the count below
            // twelve.
            all.emplace_back(integers(std::string("job-black-point-compensation") + space + kind, {{0, 0}, {1, 1}}, 0));
            writer.writeBlackPointCompensation(twelve.getRoot(), all.back().get(), kParams, false);
        }
    }
    EXPECT_EQ(XMLUtil::getElementsByXPath(twelve.getRoot(), "DevCaps/DevCap/DevCap[@Name=ColorSpaceConversionOp]").size(), 12u);
    Caps back;
    readAll(back, twelve.getRoot(), kBlackPointReaders);
    // Checked before the loop so that a missing or additional name ends the test with its count.
    // The loop itself would notice a missing one but not an additional one.
    ASSERT_EQ(back.map.size(), 12u);
    for (const auto &cap : all) EXPECT_EQ(back.text(cap->getName()), render(cap.get()));
}

// The first Op has the selectors of the plain capability but also a FileSpec, so it may not be
// joined and a third Op is added. The RGB capability joins the second Op, which brings the count
// to three and not four.
TEST(BlackPointCodecTest, JoinsMatchingOpUnlessItHasAFileSpec) {
    XMLFile doc(conversionParams(
        conversionOp(state("EnumerationState", "Operation", "Convert") + colourSpace("All") + objects("All") +
                     "<DevCap Name='FileSpec'/>") +
        conversionOp(state("EnumerationState", "Operation", "Convert") + colourSpace("ICCRGB") +
                     objects("LineArt SmoothShades Text"))));
    std::unique_ptr<CapIntegerType> plain(integers("job-black-point-compensation", {{1, 1}}));
    std::unique_ptr<CapIntegerType> rgb(integers("job-black-point-compensation-rgb-line-art-smooth-shades-text", {{0, 0}}));
    DevCapWriter writer;
    writer.writeBlackPointCompensation(doc.getRoot(), plain.get(), kParams, false);
    writer.writeBlackPointCompensation(doc.getRoot(), rgb.get(), kParams, false);
    const auto ops = XMLUtil::getElementsByXPath(doc.getRoot(), "DevCaps/DevCap/DevCap[@Name=ColorSpaceConversionOp]");
    ASSERT_EQ(ops.size(), 3u);
    // The Op with the FileSpec must have stayed without a BooleanState. The new Op stands last, at
    // index 2, and its colour space "All" shows that it was made for the plain capability.
    EXPECT_EQ(XMLUtil::getElementsByXPath(ops[0], "BooleanState").size(), 0u);
    EXPECT_EQ(xml(XMLUtil::getElementByXPath(ops[1], "BooleanState")),
              stateText("BooleanState", "velacrest:BlackPointCompensation", "false"));
    EXPECT_EQ(XMLUtil::getAttributeByPathName(ops[2], "EnumerationState[@Name=SourceCS]/@AllowedValueList"), "All");
}

// The second Op lists "Text ImagePhotographic" and counts for Text alone. The image capability
// keeps the default 0 from the first Op, which it would have lost if the second word had been used
// as well. The Op for ICCCMYK is passed over, so there is no line-art name.
TEST(PreserveCmyCodecTest, ReadsTheThreeStates) {
    XMLFile doc(conversionParams(
        conversionOp(colourSpace("All") + objects("ImagePhotographic") +
                     state("BooleanState", "velacrest:PreserveCMY", "true false", "false")) +
        conversionOp(objects("Text ImagePhotographic") + state("BooleanState", "velacrest:PreserveCMY", "true") +
                     state("EnumerationState", "velacrest:PreserveCMYMode", "Smooth Coarse Other") +
                     state("BooleanState", "velacrest:PreserveCMYSecondaries", "false")) +
        conversionOp(colourSpace("ICCCMYK") + objects("LineArt") + state("BooleanState", "velacrest:PreserveCMY", "true"))));
    Caps caps;
    readAll(caps, doc.getRoot(),
            {&DevCapReader::readjobPreserveCMY, &DevCapReader::readjobPreserveCMYMode,
             &DevCapReader::readjobPreserveCMYSecondaries});
    EXPECT_EQ(caps.names(), (std::vector<std::string>{"job-preserve-cmy-colors-image", "job-preserve-cmy-colors-text",
                                                      "job-preserve-cmy-colors-text-mode",
                                                      "job-preserve-cmy-colors-text-secondaries"}));
    EXPECT_EQ(caps.text("job-preserve-cmy-colors-image"),
              "Integer job-preserve-cmy-colors-image {1,0,} default=0 required=");
    // "Smooth" is 2 and "Coarse" is 1, kept in the order of the document. "Other" has no code and
    // is left out.
    EXPECT_EQ(caps.text("job-preserve-cmy-colors-text-mode"),
              "Integer job-preserve-cmy-colors-text-mode {2,1,} default=- required=");
}

// Switch and mode for line art share one Op because their selectors agree; the secondaries have no
// object in their name and go to an Op for "All". The mode's range 1 to 2 is written as "Coarse
// Smooth", so it is read back as {1,2,} and compared with a literal.
TEST(PreserveCmyCodecTest, WritesOneOpPerObject) {
    std::unique_ptr<CapIntegerType> lineArt(integers("job-preserve-cmy-colors-line-art", {{1, 1}, {0, 0}}));
    std::unique_ptr<CapIntegerType> mode(integers("job-preserve-cmy-colors-line-art-mode", {{1, 2}}, 2));
    std::unique_ptr<CapIntegerType> secondaries(integers("job-preserve-cmy-colors-secondaries", {{1, 1}}));
    XMLFile doc(deviceCap(""));
    EXPECT_EQ(written(doc, &DevCapWriter::writeJobPreserveCMY, {lineArt.get(), mode.get(), secondaries.get()}),
              paramsText(opText(selectorsText("All", "LineArt") +
                                stateText("BooleanState", "velacrest:PreserveCMY", "true false") +
                                stateText("EnumerationState", "velacrest:PreserveCMYMode", "Coarse Smooth", "Smooth")) +
                         opText(selectorsText("All", "All") +
                                stateText("BooleanState", "velacrest:PreserveCMYSecondaries", "true"))));
    Caps caps;
    readAll(caps, doc.getRoot(),
            {&DevCapReader::readjobPreserveCMY, &DevCapReader::readjobPreserveCMYMode,
             &DevCapReader::readjobPreserveCMYSecondaries});
    EXPECT_EQ(caps.text("job-preserve-cmy-colors-line-art"), render(lineArt.get()));
    EXPECT_EQ(caps.text("job-preserve-cmy-colors-line-art-mode"),
              "Integer job-preserve-cmy-colors-line-art-mode {1,2,} default=2 required=");
    EXPECT_EQ(caps.text("job-preserve-cmy-colors-secondaries"), render(secondaries.get()));
    XMLFile relative(deviceCap(""));
    EXPECT_EQ(written(relative, &DevCapWriter::writeJobPreserveCMY, {lineArt.get()}, true), "<DeviceCap/>");
}

// The list is initialised directly from braces at namespace scope, so its array lives as long as
// the list itself and the tests can use it at run time. The combined reader
// readJobBlackSubstitutionElements is not in it, because it chooses its Op by a different rule and
// would change the results.
const std::initializer_list<ReadRoutine> kSubstitutionReaders = {&DevCapReader::readJobBlackSubstitutionMethod,
                                                                  &DevCapReader::readJobBlackSubstitutionCyan};

std::string cyan(const std::string &values) { return state("IntegerState", "velacrest:BlackSubstitutionCyan", values); }
std::string method(const std::string &values) {
    return state("EnumerationState", "velacrest:BlackSubstitutionMethod", values);
}

// The two single readers accept an Op for "All" objects with no colour space or with "All". The
// first Op fails on its objects and the second on ICCRGB. The third gives 3 ~ 5, which the Op in
// the second DevCap replaces by 7. That Op has no method, so the method stays as read from the
// third.
TEST(BlackSubstitutionCodecTest, ReadsOnlyTheAllOp) {
    XMLFile doc(deviceCap(
        "<DevCaps Name='ColorSpaceConversionParams'><DevCap>" +
        conversionOp(objects("LineArt SmoothShades Text") + cyan("1") + method("Normal")) +
        conversionOp(colourSpace("ICCRGB") + objects("All") + cyan("2")) +
        conversionOp(objects("All") + cyan("3 ~ 5") + method("KBlack RichBlack Other")) + "</DevCap><DevCap>" +
        conversionOp(colourSpace("All") + objects("All") + cyan("7")) + "</DevCap></DevCaps>"));
    Caps caps;
    readAll(caps, doc.getRoot(), kSubstitutionReaders);
    EXPECT_EQ(caps.text("job-black-substitution-cyan"), "Integer job-black-substitution-cyan {7,} default=- required=");
    EXPECT_EQ(caps.text("job-black-substitution-method"),
              "Integer job-black-substitution-method {2,3,} default=- required=");
    Caps relative;
    readAll(relative, doc.getRoot(), kSubstitutionReaders, true);
    EXPECT_TRUE(relative.map.empty());

    // The reader of both takes the first state of any Op.
    XMLFile text(conversionParams(conversionOp(objects("Text") + method("RichBlack"))));
    Caps perOp;
    readAll(perOp, text.getRoot(), kSubstitutionReaders);
    EXPECT_TRUE(perOp.map.empty());
    Caps first;
    readAll(first, text.getRoot(), {&DevCapReader::readJobBlackSubstitutionElements});
    EXPECT_EQ(first.names(), std::vector<std::string>{"job-black-substitution-method"});
    Caps firstOfTwo;
    readAll(firstOfTwo, doc.getRoot(), {&DevCapReader::readJobBlackSubstitutionElements});
    EXPECT_EQ(firstOfTwo.text("job-black-substitution-cyan"),
              "Integer job-black-substitution-cyan {1,} default=- required=");
}

// Cyan and method have the same selectors and so end in one Op, in the order of the two calls.
// Cyan is a plain number and keeps its range as "0 ~ 100", while the method codes 1 and 3 become
// "Normal RichBlack".
TEST(BlackSubstitutionCodecTest, WritesCyanThenMethodIntoOneOp) {
    std::unique_ptr<CapIntegerType> cyanCap(integers("job-black-substitution-cyan", {{0, 100}}, 50));
    std::unique_ptr<CapIntegerType> methodCap(integers("job-black-substitution-method", {{1, 1}, {3, 3}}, 3));
    XMLFile doc(deviceCap(""));
    const std::string once = opText(selectorsText("All", "All") +
                                    stateText("IntegerState", "velacrest:BlackSubstitutionCyan", "0 ~ 100", "50") +
                                    stateText("EnumerationState", "velacrest:BlackSubstitutionMethod", "Normal RichBlack", "RichBlack"));
    EXPECT_EQ(written(doc, &DevCapWriter::writeJobBlackSubstitutionElements, {cyanCap.get(), methodCap.get()}),
              paramsText(once));
    Caps caps;
    readAll(caps, doc.getRoot(), kSubstitutionReaders);
    EXPECT_EQ(caps.text("job-black-substitution-cyan"), render(cyanCap.get()));
    EXPECT_EQ(caps.text("job-black-substitution-method"), render(methodCap.get()));
    // Writing both again finds the same Op and adds a second state of each kind. The writer does
    // not look for a state that is already there, so a caller who writes twice gets doubled states
    // and not updated ones.
    DevCapWriter writer;
    writer.writeJobBlackSubstitutionElements(doc.getRoot(), cyanCap.get(), kParams, false);
    writer.writeJobBlackSubstitutionElements(doc.getRoot(), methodCap.get(), kParams, false);
    const auto op = XMLUtil::getElementByXPath(doc.getRoot(), "DevCaps/DevCap/DevCap");
    EXPECT_EQ(XMLUtil::getElementsByTagName(op, "IntegerState", false).size(), 2u);
    // The name has to be part of the search, because Operation, SourceCS and SourceObjects are
    // EnumerationStates in the same Op and would be counted too. The cyan state is the one
    // IntegerState kind here and needs no such filter.
    EXPECT_EQ(XMLUtil::getElementsByTagName(op, "EnumerationState[@Name=velacrest:BlackSubstitutionMethod]", false).size(), 2u);
    // A cyan of the wrong class makes an Op without value state.
    CapStringType wrong("job-black-substitution-cyan");
    wrong.addValue("5");
    XMLFile bare(deviceCap(""));
    EXPECT_EQ(written(bare, &DevCapWriter::writeJobBlackSubstitutionElements, {&wrong}),
              paramsText(opText(selectorsText("All", "All"))));
}

// --- toner limits ---

std::string tonerDetails(const std::string &states) {
    return "<DevCap Name='velacrest:TonerDetails'>" + states + "</DevCap>";
}

std::string ink(const std::string &details) {
    return deviceCap("<DevCaps Name='Ink'><DevCap>" + details + "</DevCap></DevCaps>");
}

// The path is "Ink" and not the conversion parameters, and the base name is passed in full, so
// this family does not go through readAll. One call reads the limits of the different objects and
// the print mode.
void readToner(Caps &caps, XMLUtil::DOMElement *root, bool relative = false) {
    DevCapReader reader;
    reader.readJobTonerLimit(root, "job-toner-limit", caps.map, "Ink", relative);
}

// The object is again the first in the list: "Text LineArt" sets the text limit, and the last
// entry replaces 200 ~ 300 by 150 together with its default 250. Here a SourceCS does not matter,
// so the image limit with ICCRGB is read. The unknown object "Black" is passed over.
TEST(TonerLimitCodecTest, ReadsLimitsAndTheFirstPrintMode) {
    XMLFile doc(ink(tonerDetails(state("EnumerationState", "SpecialTonerPrintMode", "Productivity ImageQuality Draft",
                                       "Draft")) +
                    tonerDetails(state("IntegerState", "TonerLimit", "200 ~ 300", "250") + objects("Text LineArt")) +
                    tonerDetails(colourSpace("ICCRGB") + objects("ImagePhotographic") +
                                 state("IntegerState", "TonerLimit", "100")) +
                    tonerDetails(state("IntegerState", "TonerLimit", "1") + objects("Black")) +
                    tonerDetails(state("IntegerState", "TonerLimit", "150") + objects("Text"))));
    Caps caps;
    readToner(caps, doc.getRoot());
    EXPECT_EQ(caps.names(), (std::vector<std::string>{"job-toner-limit-image", "job-toner-limit-print-mode",
                                                      "job-toner-limit-text"}));
    EXPECT_EQ(caps.text("job-toner-limit-text"), "Integer job-toner-limit-text {150,} default=- required=");
    EXPECT_EQ(caps.text("job-toner-limit-image"), "Integer job-toner-limit-image {100,} default=- required=");
    // "Productivity" is 2 and "ImageQuality" is 1. "Draft" has no code, so it is dropped both from
    // the list and as the default.
    EXPECT_EQ(caps.text("job-toner-limit-print-mode"),
              "Integer job-toner-limit-print-mode {2,1,} default=- required=");

    // The print mode is taken from the first TonerDetails or not at all. Here the first has none,
    // so the mode in the second is ignored; for the limits, in contrast, each TonerDetails counts.
    XMLFile second(ink(tonerDetails(objects("All")) +
                       tonerDetails(state("EnumerationState", "SpecialTonerPrintMode", "ImageQuality"))));
    Caps none;
    readToner(none, second.getRoot());
    EXPECT_TRUE(none.map.empty()) << "the print mode only in the second TonerDetails";
    Caps relative;
    readToner(relative, doc.getRoot(), true);
    EXPECT_TRUE(relative.map.empty());
}

// Each limit gets its own TonerDetails, and the print mode from the map is written into each of
// them. The reader looks for the mode in the first TonerDetails, so it is found whichever limit
// was written first.
TEST(TonerLimitCodecTest, WritesOneTonerDetailsPerLimit) {
    const char *const names[] = {"job-toner-limit", "job-toner-limit-image", "job-toner-limit-line-art",
                                 "job-toner-limit-smooth-shades", "job-toner-limit-text"};
    std::vector<std::unique_ptr<CapIntegerType>> limits;
    Map map;
    for (int i = 0; i < 5; ++i) {
        // The upper bound differs per name, from 200 to 204, so a limit that ends up under another
        // object shows in the comparison. The map keeps plain pointers; they stay valid while the
        // vector grows, because that moves the unique_ptrs and not the objects.
        limits.emplace_back(integers(names[i], {{100, 200 + i}}, 150));
        map[names[i]] = limits.back().get();
    }
    // The default 7 is not a print mode. Writing removes it from the caller's own object, so a
    // capability passed in the map can be changed by the call even though it is not the one being
    // written.
    std::unique_ptr<CapIntegerType> mode(integers("job-toner-limit-print-mode", {{1, 2}}, 7));
    map["job-toner-limit-print-mode"] = mode.get();
    DevCapWriter writer;
    XMLFile doc(deviceCap(""));
    for (int i = 0; i < 5; ++i) writer.writeJobTonerLimit(doc.getRoot(), map[names[i]], map, "Ink", false);
    EXPECT_FALSE(mode->hasDefault()) << "the map's print mode is validated in place";
    const auto details = XMLUtil::getElementsByXPath(doc.getRoot(), "DevCaps[@Name=Ink]/DevCap/DevCap");
    ASSERT_EQ(details.size(), 5u);
    // Index 1 is the image limit, so the range ends at 201. The order of states is limit, objects,
    // print mode, and there is no Operation or SourceCS as in the conversion Ops.
    EXPECT_EQ(xml(details[1]), "<DevCap Name=\"velacrest:TonerDetails\">" +
                                   stateText("IntegerState", "TonerLimit", "100 ~ 201", "150") +
                                   stateText("EnumerationState", "SourceObjects", "ImagePhotographic") +
                                   stateText("EnumerationState", "SpecialTonerPrintMode", "ImageQuality Productivity") +
                                   "</DevCap>");
    Caps caps;
    readToner(caps, doc.getRoot());
    ASSERT_EQ(caps.map.size(), 6u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(caps.text(names[i]), render(limits[i].get()));
    EXPECT_EQ(caps.text("job-toner-limit-print-mode"),
              "Integer job-toner-limit-print-mode {1,2,} default=- required=");

    // Twice: two TonerDetails, the later read.
    std::unique_ptr<CapIntegerType> again(integers("job-toner-limit-text", {{50, 50}}));
    // The map is empty this time, so this TonerDetails gets no print mode. It is added as a
    // further element for Text, and the reader lets its 50 replace the limit written before.
    writer.writeJobTonerLimit(doc.getRoot(), again.get(), {}, "Ink", false);
    Caps later;
    readToner(later, doc.getRoot());
    EXPECT_EQ(later.text("job-toner-limit-text"), render(again.get()));

    // The print mode alone, a limit of the wrong class, the relative form.
    XMLFile empty(deviceCap(""));
    CapDoubleType real("job-toner-limit");
    real.addValue(3);
    writer.writeJobTonerLimit(empty.getRoot(), mode.get(), map, "Ink", false);
    writer.writeJobTonerLimit(empty.getRoot(), &real, map, "Ink", false);
    writer.writeJobTonerLimit(empty.getRoot(), limits[0].get(), map, "Ink", true);
    // The three calls together leave just the empty Ink container: a print mode needs a limit to
    // be written with, a limit must be an integer capability, and the relative form writes
    // nothing.
    EXPECT_EQ(xml(empty.getRoot()), "<DeviceCap><DevCaps Name=\"Ink\"><DevCap/></DevCaps></DeviceCap>");
}

// --- screening, written ---

TEST(ScreeningCodecTest, WritesTheTreeBack) {
    // The source puts SpotFunction before Frequency and includes a spot function without a code,
    // so the written text can show both the writer's own order and what is lost. Two selectors
    // check that each keeps its own children.
    XMLFile source(screening(
        "<StringState Name='ProductID'><Value AllowedValue='P1'/></StringState>"
        "<BooleanState Name='Locked' AllowedValueList='true false'/>"
        "<DevCap Name='ScreenSelector'><EnumerationState Name='SourceObjects' AllowedValueList='LineArt Text'/>"
        "<NameState Name='SpotFunction' AllowedValueList='Line SimpleDot Other'/>"
        "<NumberState Name='Frequency' AllowedValueList='150'/></DevCap>"
        "<DevCap Name='ScreenSelector'><EnumerationState Name='SourceObjects' AllowedValueList='All'/>"
        "<EnumerationState Name='ScreeningType' AllowedValueList='AM'/></DevCap>"));
    DevCapReader reader;
    Caps caps;
    reader.readJobScreeningElements(source.getRoot(), "", caps.map, "ScreeningParams", false);
    DevCapWriter writer;
    XMLFile doc(deviceCap(""));
    writer.writeJobScreeningElements(doc.getRoot(), caps.map.at("job-screenings"), "ScreeningParams", false);
    // Frequency now stands before SpotFunction, following the fixed order of the children in the
    // tree. The number 150 is written as "150.0", and "Other", read as -1, has no keyword and
    // disappears from the list.
    EXPECT_EQ(xml(doc.getRoot()),
              "<DeviceCap><DevCaps Name=\"ScreeningParams\"><DevCap><StringState HasDefault=\"false\" "
              "Name=\"ProductID\"><Value AllowedValue=\"P1\"/></StringState>" +
                  stateText("BooleanState", "Locked", "true false") + "<DevCap Name=\"ScreenSelector\">" +
                  stateText("EnumerationState", "SourceObjects", "LineArt Text") +
                  stateText("NumberState", "Frequency", "150.0") +
                  stateText("NameState", "SpotFunction", "Line SimpleDot") + "</DevCap><DevCap Name=\"ScreenSelector\">" +
                  stateText("EnumerationState", "SourceObjects", "All") +
                  stateText("EnumerationState", "ScreeningType", "AM") + "</DevCap></DevCap></DevCaps></DeviceCap>");

    // A second write adds to the resource that is already there and joins nothing: two selectors
    // become four and the ProductID state stands twice. Writing a changed tree into the same
    // document would therefore not replace the old one.
    writer.writeJobScreeningElements(doc.getRoot(), caps.map.at("job-screenings"), "ScreeningParams", false);
    Caps twice;
    reader.readJobScreeningElements(doc.getRoot(), "", twice.map, "ScreeningParams", false);
    CapAttribute *tree = twice.map.at("job-screenings");
    EXPECT_EQ(tree->getChildCapabilities("screening-object-types").size(), 4u);
    EXPECT_EQ(XMLUtil::getElementsByXPath(doc.getRoot(), "DevCaps/DevCap/StringState[@Name=ProductID]").size(), 2u);

    XMLFile relative(deviceCap(""));
    writer.writeJobScreeningElements(relative.getRoot(), tree, "ScreeningParams", true);
    EXPECT_EQ(xml(relative.getRoot()), "<DeviceCap/>");
    CapJtObjType empty("job-screenings");
    // The document still has its bare root, since the relative call wrote nothing, and can be used
    // again. A tree without children writes the container alone, which matches the reader: an
    // empty resource is read as an empty tree.
    writer.writeJobScreeningElements(relative.getRoot(), &empty, "ScreeningParams", false);
    EXPECT_EQ(xml(relative.getRoot()), "<DeviceCap><DevCaps Name=\"ScreeningParams\"><DevCap/></DevCaps></DeviceCap>");
}

// The product id is given as an integer and the read-only flag as a string, each the class of the
// other kind. Both are passed over without stopping the writer, so the selector that follows, with
// type 1 as "AM", is still written in full.
TEST(ScreeningCodecTest, WriterSkipsChildrenOfTheWrongClass) {
    CapJtObjType tree("job-screenings");
    tree.addChildCapability(integers("screening-product-id", {{1, 1}}));
    auto *text = new CapStringType("screening-read-only");
    text->addValue("true");
    tree.addChildCapability(text);
    auto *types = integers("screening-object-types", {{5, 5}});
    types->addChildCapability(integers("screening-type", {{1, 1}}));
    tree.addChildCapability(types);
    DevCapWriter writer;
    XMLFile doc(deviceCap(""));
    writer.writeJobScreeningElements(doc.getRoot(), &tree, "ScreeningParams", false);
    EXPECT_EQ(xml(doc.getRoot()), "<DeviceCap><DevCaps Name=\"ScreeningParams\"><DevCap><DevCap Name=\"ScreenSelector\">" +
                                      stateText("EnumerationState", "SourceObjects", "Text") +
                                      stateText("EnumerationState", "ScreeningType", "AM") +
                                      "</DevCap></DevCap></DevCaps></DeviceCap>");
}

// --- the whole family through DeviceCap ---

// Every capability of the set by name, as text.
std::map<std::string, std::string> capabilityTexts(DeviceCap &set) {
    return capability_set_compare::textsBy(set, capability_text::render);
}

bool inFamily(const std::string &name) {
    for (const char *prefix : {"job-preserve-k-black", "job-convert-rgb-gray-to-black", "job-convert-cmy-gray-to-black",
                               "job-black-point-compensation", "job-preserve-cmy-colors", "job-black-substitution-",
                               "job-toner-limit", "color-plane-"}) {
        // Searching from position 0 backwards can match at the start of the name alone, so this
        // tests for a prefix. "job-toner-limit" covers "job-toner-limit-print-mode" too, while
        // "trapping-type" and "job-screenings" have to match in full.
        if (name.rfind(prefix, 0) == 0) return true;
    }
    return name == "trapping-type" || name == "job-screenings";
}

// The capabilities of the black and toner family among those of a set.
std::map<std::string, std::string> familyTexts(const std::map<std::string, std::string> &all) {
    // The filter works on rendered texts and not on the set, so it can be applied to two sets that
    // are then compared. Capabilities of other families are left out, and the comparison does not
    // depend on what their readers do.
    std::map<std::string, std::string> family;
    for (const auto &entry : all) {
        if (inFamily(entry.first)) family.insert(entry);
    }
    return family;
}

TEST(BlackTonerFamilyTest, EveryCapabilityReadThroughDeviceCap) {
    const std::string text = devcap_fixture::text("black_toner/family.xml");
    // Ends the test at once if the fixture gives no text. Otherwise an unavailable file would look
    // like a reader that finds nothing.
    ASSERT_FALSE(text.empty());
    DeviceCap set(text);
    const std::map<std::string, std::string> texts = capabilityTexts(set);
    // The 63 of the family; other families' readers may add their own.
    EXPECT_EQ(familyTexts(texts).size(), 63u);
    // The lookups use at(), so a missing name ends the test with an exception instead of comparing
    // with an empty text. The few names checked here are samples from different readers; the count
    // above covers the rest.
    EXPECT_EQ(texts.at("trapping-type"), "Integer trapping-type {1,2,} default=2 required=");
    EXPECT_EQ(texts.at("job-black-point-compensation-gray-line-art-smooth-shades-text"),
              "Integer job-black-point-compensation-gray-line-art-smooth-shades-text {0,1,} default=- required=");
    EXPECT_EQ(texts.at("job-convert-cmy-gray-to-black-threshold"),
              "Double job-convert-cmy-gray-to-black-threshold {0.1 ~ 0.9,} default=0.5");
    EXPECT_EQ(texts.at("color-plane-priority"), "Integer color-plane-priority {1,2,} default=- required=");
    EXPECT_EQ(texts.at("job-toner-limit-smooth-shades"),
              "Integer job-toner-limit-smooth-shades {230 ~ 320,} default=253 required=");
    const std::string screenings = texts.at("job-screenings");
    EXPECT_NE(screenings.find("child(Integer screening-object-types {3,5,} default=- required= child(String "
                              "screening-family"),
              std::string::npos)
        << screenings;
}

// Reads the fixture, writes the whole set as text and reads that again, so the fixture must hold
// just what survives both ways. A value without a keyword in it would make this test fail, as the
// next one shows.
TEST(BlackTonerFamilyTest, WrittenAndReadAgainEqual) {
    DeviceCap set(devcap_fixture::text("black_toner/family.xml"));
    const std::map<std::string, std::string> first = familyTexts(capabilityTexts(set));
    // The count is asserted before the comparison, because two empty maps would also be equal and
    // the test would then pass without having compared anything.
    ASSERT_EQ(first.size(), 63u);
    DeviceCap again(set.getDeviceCapabilityString());
    EXPECT_EQ(familyTexts(capabilityTexts(again)), first);
}

TEST(BlackTonerFamilyTest, TheLossesOfTheWayBack) {
    // A code without keyword (spot function "Other", priority "Glitter"),
    // the default of a filtered name list and a priority default are not
    // written back.
    const std::string text = deviceCap(
        "<DevCaps Name='ColorantControl'><DevCap><NameState Name='ProcessColorModel' AllowedValueList='DeviceCMYK'/>"
        "<DevCap Name='ColorantParams'><DevCap Name='SeparationSpec'><StringState Name='Name' DefaultValue='Spot'>"
        "<Value AllowedValue='Black'/><Value AllowedValue='Spot'/></StringState></DevCap></DevCap>"
        "<DevCap Name='ColorPool'><DevCap Name='Color'><StringState Name='velacrest:SpecialNamedPlanePriority' "
        "DefaultValue='Tarvo Effect'><Value AllowedValue='Tarvo Effect'/><Value AllowedValue='Glitter'/></StringState>"
        "</DevCap></DevCap></DevCap></DevCaps>"
        "<DevCaps Name='ScreeningParams'><DevCap><DevCap Name='ScreenSelector'>"
        "<EnumerationState Name='SourceObjects' AllowedValueList='Text'/>"
        "<NameState Name='SpotFunction' AllowedValueList='Line Other'/></DevCap></DevCap></DevCaps>");
    DeviceCap set(text);
    const std::map<std::string, std::string> first = familyTexts(capabilityTexts(set));
    // The model DeviceCMYK has removed Black, and the default Spot is still there after the first
    // reading. The direct round trip in WritesAndReadsBack keeps that default; its map held just
    // the four plane capabilities and no process colour model.
    EXPECT_EQ(first.at("color-plane-name"), "String color-plane-name state=2 {Spot,} default=Spot required= regexp=");
    EXPECT_EQ(first.at("color-plane-priority"), "Integer color-plane-priority {1,-1,} default=1 required=");
    DeviceCap again(set.getDeviceCapabilityString());
    // Starting from the first reading and changing three entries states the losses exactly: those
    // three differ in the way given here, and each other capability of the family must come back
    // unchanged, with none added and none missing.
    std::map<std::string, std::string> expected = first;
    expected["color-plane-name"] = "String color-plane-name state=2 {Spot,} default=- required= regexp=";
    // Two things go at once: the value -1, which stood for "Glitter", and the default 1, although
    // "Tarvo Effect" does have a keyword and stays in the list.
    expected["color-plane-priority"] = "Integer color-plane-priority {1,} default=- required=";
    expected["job-screenings"] = "Capability JTOBJ_TYPE job-screenings child(Integer screening-object-types {5,} "
                                 "default=- required= child(Integer screening-spot-function {1,} default=- required=))";
    EXPECT_EQ(familyTexts(capabilityTexts(again)), expected);
}

} // namespace
