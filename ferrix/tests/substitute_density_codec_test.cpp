// The substitute colour table switch and the maximum-density switches of
// the four process colour planes.
#include "CapDoubleType.h"
#include "CapIntegerType.h"
#include "CapStringType.h"
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "DeviceCapFactory.h"
#include "XMLFile.h"
#include "capability_text.h"
#include "owned_map.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace {

using capability_text::render;
using DOMElement = XMLUtil::DOMElement;
using Map = DevCapReader::CapabilityMap;

// Serves both as the name of the capability written and as the name under which the reader stores
// it.
const char kSubstitute[] = "job-use-substitute-color-table";
// Leads to the DevCap that holds the PartIDKeys state and one child DevCap for each separation.
// Tests append further steps to it. XMLUtil paths take the attribute value without quotes.
const std::string kCondition = "DevCaps[@Name=PrintCondition]/DevCap";

// Builds an integer capability from pairs of bounds: {1, 1} is the single value 1, {0, 1} a range.
// The default argument -100 means that no default is set, so a test cannot use -100 as a real
// default. The result owns the capability; the writers get a plain pointer through get().
std::unique_ptr<CapIntegerType> codes(const std::string &name, std::initializer_list<std::pair<long, long>> ranges,
                                      long defaultValue = -100) {
    std::unique_ptr<CapIntegerType> cap(new CapIntegerType(name));
    for (const auto &range : ranges) cap->addRange(range.first, range.second);
    if (defaultValue != -100) cap->setDefault(defaultValue);
    return cap;
}

// Gives each test a bare DeviceCap element to write into, and a way to read the result back.
class SubstituteDensityTest : public ::testing::Test {
  protected:
    void SetUp() override { root = XMLUtil::newElement("DeviceCap"); }
    // A Xerces node belongs to its document, so releasing the document frees the root and
    // everything written below it.
    void TearDown() override { root->getOwnerDocument()->release(); }
    // Starts over within a test. Element pointers taken from the old tree are invalid afterwards,
    // but capabilities are not part of the tree and can be written again.
    void reset() {
        root->getOwnerDocument()->release();
        root = XMLUtil::newElement("DeviceCap");
    }
    // Comparisons use the whole serialised text, so element order, attribute order and unwanted
    // extra elements all matter.
    std::string text() const { return XMLUtil::toString(root, false, false); }
    // Runs both readers on the same tree into a new map. A test that wrote only one kind of
    // capability therefore also shows that the other reader found nothing.
    std::string readBack() {
        OwnedMap out;
        DevCapReader reader;
        reader.readJobUseSubstituteColorTable(root, kSubstitute, out.map, false);
        reader.readJobMaximumDensity(root, out.map);
        return out.text();
    }

    DevCapWriter writer;
    DOMElement *root = nullptr;
};

// Code 1 is written as SubstituteColorTable and code 0 as NoSubstituteColorTable, in the order of
// the ranges. The ranges {1,1} and {0,0} thus give two Value elements and read back as {1,0,}. In
// the last row 0 is listed, 2 has no word, and the default 1 is not among the listed values, so
// HasDefault becomes false.
TEST_F(SubstituteDensityTest, SubstituteTable) {
    const struct {
        std::unique_ptr<CapIntegerType> cap;
        // The first text is the ResourceType state as written, the second what the reader makes of
        // it.
        const char *state, *read;
    } cases[] = {
        {codes(kSubstitute, {{1, 1}, {0, 0}}, 1),
         "<StringState DefaultValue=\"SubstituteColorTable\" Name=\"ResourceType\">"
         "<Value AllowedValue=\"SubstituteColorTable\"/><Value AllowedValue=\"NoSubstituteColorTable\"/></StringState>",
         "Integer job-use-substitute-color-table {1,0,} default=1 required=\n"},
        // A range is no single value: no values, and the default only when
        // nothing was listed.
        {codes(kSubstitute, {{0, 1}}), "<StringState HasDefault=\"false\" Name=\"ResourceType\"/>",
         "Integer job-use-substitute-color-table {} default=- required=\n"},
        {codes(kSubstitute, {{0, 1}}, 1), "<StringState DefaultValue=\"SubstituteColorTable\" Name=\"ResourceType\"/>",
         "Integer job-use-substitute-color-table {} default=1 required=\n"},
        // A default that is not listed stays unset.
        {codes(kSubstitute, {{0, 0}, {2, 2}}, 1),
         "<StringState HasDefault=\"false\" Name=\"ResourceType\"><Value AllowedValue=\"NoSubstituteColorTable\"/>"
         "</StringState>",
         "Integer job-use-substitute-color-table {0,} default=- required=\n"},
    };
    for (const auto &c : cases) {
        // The writer adds to the tree it is given, so each row needs a new root.
        reset();
        writer.writeJobUseSubstituteColorTable(root, c.cap.get(), false);
        // The surrounding elements are the same for every row, including a SeparationSpec beside
        // the alias that holds the state.
        EXPECT_EQ(text(), std::string("<DeviceCap><DevCaps Name=\"ColorantControl\"><DevCap>"
                                      "<DevCap Name=\"ColorSpaceSubstitute\"><DevCap Name=\"SeparationSpec\"/>"
                                      "<DevCap Name=\"PDLResourceAlias\">") +
                          c.state + "</DevCap></DevCap></DevCap></DevCaps></DeviceCap>");
        EXPECT_EQ(readBack(), c.read);
    }
    reset();
    // A null capability must not even leave the outer DevCaps element behind.
    writer.writeJobUseSubstituteColorTable(root, nullptr, false);
    EXPECT_EQ(text(), "<DeviceCap/>");
}

// Only an integer capability has codes to write: a string or double one of
// the same name writes nothing, and so does a table without a target.
TEST_F(SubstituteDensityTest, SubstituteTableNeedsIntegerCodes) {
    // Holds both a digit and a valid table word, so it is the type of the capability that stops
    // the writer and not its content.
    CapStringType words(kSubstitute);
    words.addValue("1");
    words.addValue("SubstituteColorTable");
    words.setDefault("1");
    CapDoubleType range(kSubstitute);
    range.addRange(0, 1);
    range.setDefault(1);
    // The element type is spelled out because the two pointers differ in type and only share the
    // base CapAttribute.
    for (CapAttribute *other : std::initializer_list<CapAttribute *>{&words, &range}) {
        writer.writeJobUseSubstituteColorTable(root, other, false);
        writer.writeJobUseSubstituteColorTable(root, other, true);
    }
    EXPECT_EQ(text(), "<DeviceCap/>");
    EXPECT_EQ(readBack(), "");
    // There is no tree to inspect here; the call only has to return. The temporary capability
    // lives until the end of the full statement, so the plain pointer stays valid during the call.
    writer.writeJobUseSubstituteColorTable(nullptr, codes(kSubstitute, {{1, 1}}, 1).get(), false);
}

// Uses handwritten documents to check how the reader treats words it does not know. "Other" is
// dropped as a value and as a default, but the capability is still created, even when no value
// remains. A default without any listed value is accepted, so NoSubstituteColorTable alone reads
// as default 0.
TEST_F(SubstituteDensityTest, SubstituteReader) {
    const struct {
        const char *state, *expected;
    } cases[] = {
        {"<StringState Name='ResourceType'><Value AllowedValue='SubstituteColorTable'/><Value AllowedValue='Other'/></StringState>",
         "Integer job-use-substitute-color-table {1,} default=- required=\n"},
        {"<StringState Name='ResourceType' DefaultValue='Other'><Value AllowedValue='Other'/></StringState>",
         "Integer job-use-substitute-color-table {} default=- required=\n"},
        {"<StringState Name='ResourceType' DefaultValue='NoSubstituteColorTable'/>",
         "Integer job-use-substitute-color-table {} default=0 required=\n"},
        {"<StringState Name='Other'/>", ""},
    };
    for (const auto &c : cases) {
        // These documents leave out the SeparationSpec element that the writer adds; the reader
        // does not depend on it.
        XMLFile file(std::string("<DeviceCap><DevCaps Name='ColorantControl'><DevCap><DevCap Name='ColorSpaceSubstitute'>"
                                 "<DevCap Name='PDLResourceAlias'>") +
                     c.state + "</DevCap></DevCap></DevCap></DevCaps></DeviceCap>");
        OwnedMap out;
        DevCapReader reader;
        reader.readJobUseSubstituteColorTable(file.getRoot(), kSubstitute, out.map, false);
        // This call and the next share the map of the first, so anything they added would show up
        // in the text.
        reader.readJobUseSubstituteColorTable(file.getRoot(), "", out.map, false);
        reader.readJobUseSubstituteColorTable(nullptr, kSubstitute, out.map, false);
        EXPECT_EQ(out.text(), c.expected) << c.state;
    }
}

// Follows one density capability into its XML: the letter k in the name selects the separation
// Black, code 1 becomes "true" and code 0 "false". The ranges {1,1} and {0,0} with default 0
// therefore give the list "true false" and the default "false".
TEST_F(SubstituteDensityTest, MaximumDensityLayout) {
    auto black = codes("job-maximum-k-density", {{1, 1}, {0, 0}}, 0);
    // The capability comes first and the target second, the reverse of
    // writeJobUseSubstituteColorTable.
    writer.writeJobMaximumDensity(black.get(), root, false);
    EXPECT_EQ(XMLUtil::toString(XMLUtil::getElementByXPath(root, kCondition), false, false),
              "<DevCap><EnumerationState AllowedValueList=\"Separation\" HasDefault=\"false\" Name=\"PartIDKeys\"/>"
              "<DevCap><StringState HasDefault=\"false\" Name=\"Separation\"><Value AllowedValue=\"Black\"/></StringState>"
              "<BooleanState AllowedValueList=\"true false\" DefaultValue=\"false\" "
              "Name=\"velacrest:MaxColorPlaneDensity\"/></DevCap></DevCap>");
    EXPECT_EQ(readBack(), "Integer job-maximum-k-density {1,0,} default=0 required=\n");

    // Without values or default: Name and HasDefault only. Ranges give the
    // word of their lower bound, a default other than 0 or 1 none.
    reset();
    auto none = codes("job-maximum-m-density", {});
    // The lower bounds 0 and 1 give "false true", so here a range does yield a value, unlike in
    // the substitute table. Default 5 has no word and is written as HasDefault false.
    auto ranges = codes("job-maximum-y-density", {{0, 1}, {1, 1}}, 5);
    writer.writeJobMaximumDensity(none.get(), root, false);
    writer.writeJobMaximumDensity(ranges.get(), root, false);
    const auto states = XMLUtil::getElementsByXPath(root, kCondition + "/DevCap/BooleanState");
    // Guards the two index accesses below. The states come in the order of writing, first m and
    // then y.
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(XMLUtil::toString(states[0], false, false),
              "<BooleanState HasDefault=\"false\" Name=\"velacrest:MaxColorPlaneDensity\"/>");
    EXPECT_EQ(XMLUtil::toString(states[1], false, false),
              "<BooleanState AllowedValueList=\"false true\" HasDefault=\"false\" Name=\"velacrest:MaxColorPlaneDensity\"/>");
    EXPECT_EQ(readBack(), "Integer job-maximum-m-density {} default=- required=\n"
                          "Integer job-maximum-y-density {0,1,} default=- required=\n");
    // A null capability adds no partition, so the count stays at two.
    writer.writeJobMaximumDensity(nullptr, root, false);
    EXPECT_EQ(XMLUtil::getElementsByXPath(root, kCondition + "/DevCap").size(), 2u);

    // A PartIDKeys State is reused only when all three attributes match.
    reset();
    // This state has Name and AllowedValueList but no HasDefault, so the first write does not
    // accept it and adds its own. The second write then reuses that one, which leaves two states
    // and not three.
    XMLUtil::createElementByPathName(root, kCondition + "/EnumerationState[Name=PartIDKeys and AllowedValueList=Separation]");
    writer.writeJobMaximumDensity(black.get(), root, false);
    writer.writeJobMaximumDensity(none.get(), root, false);
    EXPECT_EQ(XMLUtil::getElementsByXPath(root, kCondition + "/EnumerationState[@Name=PartIDKeys]").size(), 2u);
}

// Writes five capabilities into one tree to check that they share the PartIDKeys state while each
// gets its own separation.
TEST_F(SubstituteDensityTest, AllFourInNameOrder) {
    // The capability map's name order: c, k, m, y; the c name and any
    // unknown one are written as Cyan.
    const char *const names[] = {"job-maximum-c-density", "job-maximum-k-density", "job-maximum-m-density",
                                 "job-maximum-y-density", "job-maximum-z-density"};
    for (const char *name : names) {
        auto cap = codes(name, {{1, 1}, {0, 0}}, 1);
        writer.writeJobMaximumDensity(cap.get(), root, false);
    }
    // One state in total after five writes: the first creates it and the later ones find it.
    EXPECT_EQ(XMLUtil::getElementsByXPath(root, kCondition + "/EnumerationState[@Name=PartIDKeys]").size(), 1u);
    // Collects the separations in document order, each followed by a space, which explains the
    // space at the end of the expected text.
    std::string separations;
    for (const DOMElement *value : XMLUtil::getElementsByXPath(root, kCondition + "/DevCap/StringState/Value")) {
        separations += XMLUtil::getAttributeByPathName(value, "@AllowedValue") + " ";
    }
    // The second Cyan comes from the z name. Five partitions therefore read back as four
    // capabilities, as both Cyan ones map to the c name.
    EXPECT_EQ(separations, "Cyan Black Magenta Yellow Cyan ");
    // Reading: one capability per separation, a later partition winning.
    EXPECT_EQ(readBack(), "Integer job-maximum-c-density {1,0,} default=1 required=\n"
                          "Integer job-maximum-k-density {1,0,} default=1 required=\n"
                          "Integer job-maximum-m-density {1,0,} default=1 required=\n"
                          "Integer job-maximum-y-density {1,0,} default=1 required=\n");
}

// Three of the four partitions must be passed over: one with the unknown separation Orange, one
// without a BooleanState, and one whose Separation has no Value. They stand before the good one,
// so skipping must not end the loop.
TEST_F(SubstituteDensityTest, DensityReaderSkips) {
    XMLFile file("<DeviceCap><DevCaps Name='PrintCondition'><DevCap>"
                 "<DevCap><StringState Name='Separation'><Value AllowedValue='Orange'/></StringState>"
                 "<BooleanState AllowedValueList='true'/></DevCap>"
                 "<DevCap><StringState Name='Separation'><Value AllowedValue='Cyan'/></StringState></DevCap>"
                 "<DevCap><StringState Name='Separation'/><BooleanState AllowedValueList='true'/></DevCap>"
                 "<DevCap><StringState Name='Separation'><Value AllowedValue='Magenta'/></StringState>"
                 "<BooleanState Name='Anything' AllowedValueList='false true' DefaultValue='true'/></DevCap>"
                 "</DevCap></DevCaps></DeviceCap>");
    OwnedMap out;
    DevCapReader reader;
    reader.readJobMaximumDensity(file.getRoot(), out.map);
    reader.readJobMaximumDensity(nullptr, out.map);
    // Only Magenta is left: "false true" reads as {0,1,} and the default "true" as 1. Its
    // BooleanState is named "Anything", so the reader does not insist on the name that the writer
    // uses.
    EXPECT_EQ(out.text(), "Integer job-maximum-m-density {0,1,} default=1 required=\n");
    // A known separation without a state gives null and not a capability without values.
    EXPECT_EQ(reader.maxDensityCap("Cyan", nullptr), nullptr);
}

// Sends the same document down two paths, the reader methods called directly and the whole
// document through DeviceCapFactory, and requires the same capabilities from both.
TEST_F(SubstituteDensityTest, RoundTripThroughDocument) {
    auto table = codes(kSubstitute, {{0, 0}, {1, 1}}, 0);
    writer.writeJobUseSubstituteColorTable(root, table.get(), false);
    for (const char *name : {"job-maximum-c-density", "job-maximum-k-density", "job-maximum-m-density",
                             "job-maximum-y-density"}) {
        // The densities default to 1 and the substitute table to 0, so a mix-up between the two
        // kinds would show.
        auto cap = codes(name, {{0, 0}, {1, 1}}, 1);
        writer.writeJobMaximumDensity(cap.get(), root, false);
    }
    const std::string document = XMLUtil::toString(root, true, false);
    XMLFile file(document);
    OwnedMap direct;
    DevCapReader reader;
    reader.readJobUseSubstituteColorTable(file.getRoot(), kSubstitute, direct.map, false);
    reader.readJobMaximumDensity(file.getRoot(), direct.map);
    std::string directText;
    // Walks a fixed list of names, the same as in the loop below, so that the two texts line up
    // capability by capability.
    for (const char *name : {"job-maximum-c-density", "job-maximum-k-density", "job-maximum-m-density",
                             "job-maximum-y-density", kSubstitute}) {
        directText += render(direct.map[name]) + "\n";
    }
    DeviceCapFactory factory;
    std::unique_ptr<DeviceCap> deviceCap(factory.newDeviceCap(document));
    // The loop below dereferences the result, so a document that could not be turned into a
    // DeviceCap ends the test here.
    ASSERT_NE(deviceCap, nullptr);
    std::string throughDocument;
    for (const char *name : {"job-maximum-c-density", "job-maximum-k-density", "job-maximum-m-density",
                             "job-maximum-y-density", kSubstitute}) {
        throughDocument += render(deviceCap->get(name)) + "\n";
    }
    EXPECT_EQ(directText, throughDocument) << document;
    // Two paths that agree could still both be wrong, so the text itself is checked as well.
    EXPECT_EQ(directText, "Integer job-maximum-c-density {0,1,} default=1 required=\n"
                          "Integer job-maximum-k-density {0,1,} default=1 required=\n"
                          "Integer job-maximum-m-density {0,1,} default=1 required=\n"
                          "Integer job-maximum-y-density {0,1,} default=1 required=\n"
                          "Integer job-use-substitute-color-table {0,1,} default=0 required=\n");
}

} // namespace
