// The source-object grouping of colour capabilities: the list texts, the
// group writers and the readers that select names by SourceObjects and
// SourceCS.
#include "Constants.h"
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "XMLFile.h"
#include "capability_text.h"
#include "codec_fixture.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace {

using capability_text::render;
using codec_fixture::integer;
using DOMElement = XMLUtil::DOMElement;

// Checks how colour capabilities with a source-object code and a colour space become
// ColorSpaceConversionOp elements and how they are read back. GroupWriterTest holds a document and
// drives the writer through groupWrite; its tests then inspect the container by text and XPath.
// The reader tests go the other way: op builds the XML, and readAll reads it and returns the
// resulting map as one string made with render. The last test joins both halves. Writer paths
// start at the inner DevCap container, reader paths at the DeviceCap root, which is why kPrefix
// wraps kOp.
const std::string kOp = "DevCap[@Name=ColorSpaceConversionOp]";
const std::string kPrefix = "DevCaps[@Name=ColorSpaceConversionParams]/DevCap/" + kOp + "/";

// The values keep the order given here, which matters because the writer's list texts are compared
// word by word.
std::unique_ptr<CapStringType> texts(const std::string &name, std::initializer_list<const char *> values) {
    std::unique_ptr<CapStringType> cap(new CapStringType(name));
    for (const char *value : values) cap->addValue(value);
    return cap;
}

// A DeviceCap document with an empty ColorSpaceConversionParams container.
class GroupWriterTest : public ::testing::Test {
  protected:
    // The container is the inner DevCap, not the DevCaps element around it, so the paths handed to
    // the writer begin at kOp.
    void SetUp() override {
        root = XMLUtil::newElement("DeviceCap");
        container = XMLUtil::createElementByPathName(root, "DevCaps[@Name=ColorSpaceConversionParams]/DevCap");
    }
    // Releasing the document frees every node in it, the container included, so neither pointer
    // may be used afterwards.
    void TearDown() override { root->getOwnerDocument()->release(); }

    // One grouped write as the colour families make it: the value
    // capability under capBase, with its object code and colour space.
    void groupWrite(CapAttribute *value, const std::string &valueStep, int code, const std::string &cs) {
        // For codes such as 5 or 23 the factory result is used as it is. Code 11 lists as an empty
        // text, as ListTexts shows, so the object is swapped for one with two ranges before its
        // text is taken; reset frees the first one.
        std::unique_ptr<CapIntegerType> objects(writer.createInternalSourceObjects(code, "SourceObjects"));
        // "LineArt Text" has no code of its own: the codes 3 and 5.
        if (code == 11) objects.reset(integer("SourceObjects", {{3, 3}, {5, 5}}).release());
        auto operation = texts("Operation", {"Convert"});
        auto space = texts("SourceCS", {cs.c_str()});
        // This text goes into both the path predicate and the match map, so it is computed once,
        // after the swap for code 11. Code 23 gives "LineArt SmoothShades Text" and code 5 gives
        // "Text".
        const std::string objectText = writer.getSourceObjectList(objects.get());
        // The keys are capability names, and all four paths share the kOp step, which places the
        // value State and its three grouping States in the same op. The AllowedValueList
        // predicates carry the exact grouping, so a different object list or colour space
        // describes a different op.
        DevCapWriter::TextMap paths = {
            {value->getName(), kOp + "/" + valueStep},
            {"SourceObjects", kOp + "/EnumerationState[@Name=SourceObjects and @AllowedValueList='" + objectText + "']"},
            {"Operation", kOp + "/EnumerationState[@Name=Operation and @AllowedValueList='Convert']"},
            {"SourceCS", kOp + "/EnumerationState[@Name=SourceCS and @AllowedValueList='" + cs + "']"},
        };
        // The value is filed under capBase here but under its own name in the paths, so the writer
        // gets from one to the other through the capability's name. The map holds plain pointers:
        // the unique_ptrs above and the caller still own the objects and free them after the call.
        DevCapWriter::CapabilityMap caps = {
            {Constants::capBase, value}, {"SourceObjects", objects.get()}, {"Operation", operation.get()}, {"SourceCS", space.get()}};
        // The values an existing op must carry to be reused for this write.
        DevCapWriter::TextMap matches = {{"SourceObjects", objectText}, {"Operation", "Convert"}, {"SourceCS", cs}};
        writer.addStatesGroupSourceCS(container, paths, caps, matches);
    }
    std::string text() const { return XMLUtil::toString(container, false, false); }
    // The wrapper element lets the argument hold several sibling elements, since a document has a
    // single root. A DOM node cannot be appended to another document, so each child is imported as
    // a deep copy. The originals stay linked in the parsed document, which keeps getNextSibling
    // valid during the loop and lets that document go away at the end.
    void addChildren(const std::string &xml) {
        XMLFile fixture("<DevCap>" + xml + "</DevCap>");
        for (auto *child = fixture.getRoot()->getFirstChild(); child; child = child->getNextSibling()) {
            container->appendChild(root->getOwnerDocument()->importNode(child, true));
        }
    }

    DevCapWriter writer;
    DOMElement *root = nullptr;
    // Points into the document of root, so it is not released separately.
    DOMElement *container = nullptr;
};

// The beginning of an op for code 5 and colour space All. The closing tag is left off because the
// value States follow the three grouping States.
const char kTextOp[] = "<DevCap Name=\"ColorSpaceConversionOp\">"
                       "<EnumerationState AllowedValueList=\"Convert\" HasDefault=\"false\" Name=\"Operation\"/>"
                       "<EnumerationState AllowedValueList=\"All\" HasDefault=\"false\" Name=\"SourceCS\"/>"
                       "<EnumerationState AllowedValueList=\"Text\" HasDefault=\"false\" Name=\"SourceObjects\"/>";

// Covers the text side of the writer without any document: code lists, keyword lists, null input
// and the two factories for object codes.
TEST(SourceObjectListTest, ListTexts) {
    DevCapWriter writer;
    const struct {
        // The arrays behind these lists live as long as cases, because the table is initialised in
        // place. Copying an entry to something that outlives the table would leave its list
        // dangling.
        std::initializer_list<std::pair<long, long>> ranges;
        const char *expected;
    } cases[] = {
        {{{23, 23}}, "LineArt SmoothShades Text"},
        {{{3, 3}, {5, 5}}, "LineArt Text"},
        {{{7, 7}}, ""},
        {{{3, 3}, {7, 7}}, "LineArt "},
        {{{11, 11}}, ""},
        {{{1, 1}, {2, 4}}, "All ImagePhotographic"},
        {{}, ""},
    };
    // The table expects 1, 2, 3 and 5 to name All, ImagePhotographic, LineArt and Text, and 23 to
    // stand for three objects at once. Codes 7 and 11 have no text, yet the separator before a
    // later range is still written: 3 followed by 7 gives "LineArt " with a trailing space. The
    // range 2 ~ 4 contributes just its lower bound, so 3 and 4 add nothing.
    for (const auto &c : cases) {
        auto cap = integer("SourceObjects", c.ranges);
        EXPECT_EQ(writer.getSourceObjectList(cap.get()), c.expected);
    }
    EXPECT_EQ(writer.getSourceObjectList(nullptr), "");
    // The same two codes as in the second table row, now through getSourceObjectValues, which is
    // expected to give the same text.
    auto lineArtText = integer("SourceObjects", {{3, 3}, {5, 5}});
    EXPECT_EQ(writer.getSourceObjectValues(lineArtText.get()), "LineArt Text");

    // Lower bounds only: 2 ~ 4 is the keyword of 2.
    auto intents = integer("job-color-rendering-intent", {{2, 4}, {1, 1}});
    // The order of the ranges is kept: 2 comes first and gives Perceptual, then 1 gives
    // AbsoluteColorimetric.
    EXPECT_EQ(writer.getValueList(intents.get(), "EnumerationState"), "Perceptual AbsoluteColorimetric");
    auto flags = integer("plain-flag", {{1, 1}, {0, 0}});
    // The State name passed in decides how numbers are spelled: for a BooleanState 1 becomes true
    // and 0 becomes false, again in range order.
    EXPECT_EQ(writer.getValueList(flags.get(), "BooleanState"), "true false");
    EXPECT_EQ(writer.getValueList(nullptr, "BooleanState"), "");

    auto names = texts("SourceCS", {"ICCCMYK", "All"});
    EXPECT_EQ(writer.getCapStringValueList(names.get()), "ICCCMYK All");
    EXPECT_EQ(writer.getCapStringValueList(nullptr), "");

    // The one-argument factory uses the fixed name screening-object-types, while the other takes
    // the name from the caller. Both results belong to the caller, hence the unique_ptrs.
    std::unique_ptr<CapAttribute> screening(writer.createInternalSourceObjectsCap(4));
    EXPECT_EQ(render(screening.get()), "Integer screening-object-types {4,} default=- required=");
    std::unique_ptr<CapIntegerType> named(writer.createInternalSourceObjects(23, "SourceObjects"));
    EXPECT_EQ(render(named.get()), "Integer SourceObjects {23,} default=- required=");
    // The factory refuses an empty name: no capability, and no crash.
    EXPECT_EQ(writer.createInternalSourceObjects(5, ""), nullptr);
}

// Two values with the same objects and colour space must share one op: the first write creates it
// and the second finds it by its grouping and adds its State.
TEST_F(GroupWriterTest, TwoValuesLandInOneOp) {
    auto black = integer("job-preserve-k-black-text", {{1, 1}, {0, 0}});
    auto mode = integer("job-preserve-k-black-text-mode", {{1, 1}});
    groupWrite(black.get(), "BooleanState[@Name=PreserveBlack]", 5, "All");
    groupWrite(mode.get(), "EnumerationState[@Name=velacrest:PreserveBlackMode]", 5, "All");
    const std::string written = text();
    // Compares positions to show that the first op starts with exactly the expected grouping
    // States. Two failed searches would be equal as well, so the count of one op just below is
    // needed alongside it.
    EXPECT_EQ(written.find(kTextOp), written.find("<DevCap Name=\"ColorSpaceConversionOp\">")) << written;
    EXPECT_EQ(XMLUtil::getElementsByXPath(container, kOp).size(), 1u) << written;
    // The second write must not repeat the grouping States in the op it joins.
    EXPECT_EQ(XMLUtil::getElementsByXPath(container, kOp + "/EnumerationState[@Name=SourceObjects]").size(), 1u);
    EXPECT_NE(XMLUtil::getElementByXPath(container, kOp + "/BooleanState[@Name=PreserveBlack]"), nullptr) << written;
    EXPECT_NE(XMLUtil::getElementByXPath(container, kOp + "/EnumerationState[@Name=velacrest:PreserveBlackMode]"),
              nullptr)
        << written;
    // The second value comes last.
    EXPECT_LT(written.find("PreserveBlack\""), written.find("velacrest:PreserveBlackMode")) << written;
}

// Each case puts one op into the container, makes one grouped write and checks whether the value
// joined that op or went into a new one.
TEST_F(GroupWriterTest, ReuseNeedsExactGroupingAndNoFileSpec) {
    const struct {
        const char *existing;
        int code;
        const char *cs;
        // One op means the existing one was reused; two mean the writer added its own beside it.
        std::size_t ops; // after the write
        bool intoExisting;
    } cases[] = {
        // Code 23 joins an op listing the whole group.
        {"<DevCap Name='ColorSpaceConversionOp'><EnumerationState Name='Operation' AllowedValueList='Convert'/>"
         "<EnumerationState Name='SourceCS' AllowedValueList='ICCRGB'/>"
         "<EnumerationState Name='SourceObjects' AllowedValueList='LineArt SmoothShades Text'/></DevCap>",
         23, "ICCRGB", 1, true},
        // The order of the objects matters.
        {"<DevCap Name='ColorSpaceConversionOp'><EnumerationState Name='Operation' AllowedValueList='Convert'/>"
         "<EnumerationState Name='SourceCS' AllowedValueList='All'/>"
         "<EnumerationState Name='SourceObjects' AllowedValueList='Text LineArt'/></DevCap>",
         11, "All", 2, false},
        // A profile op is never reused.
        {"<DevCap Name='ColorSpaceConversionOp'><EnumerationState Name='Operation' AllowedValueList='Convert'/>"
         "<EnumerationState Name='SourceCS' AllowedValueList='All'/>"
         "<EnumerationState Name='SourceObjects' AllowedValueList='Text'/><DevCap Name='FileSpec'/></DevCap>",
         5, "All", 2, false},
        // Another colour space.
        {"<DevCap Name='ColorSpaceConversionOp'><EnumerationState Name='Operation' AllowedValueList='Convert'/>"
         "<EnumerationState Name='SourceCS' AllowedValueList='ICCGray'/>"
         "<EnumerationState Name='SourceObjects' AllowedValueList='Text'/></DevCap>",
         5, "ICCCMYK", 2, false},
    };
    // The container is shared by the cases, so each begins by emptying it. removeChild merely
    // detaches a node, and release then frees it.
    for (const auto &c : cases) {
        while (container->getFirstChild()) container->removeChild(container->getFirstChild())->release();
        // The prepared op goes in before the write, so it is expected as the first op when the
        // results are looked up.
        addChildren(c.existing);
        auto value = integer("job-black-point-compensation", {{1, 1}});
        // The value is a BooleanState, so it does not disturb the count of EnumerationStates
        // below. In the second case code 11 asks for "LineArt Text", which differs from the stored
        // "Text LineArt".
        groupWrite(value.get(), "BooleanState[@Name=BlackPointCompensation]", c.code, c.cs);
        const auto ops = XMLUtil::getElementsByXPath(container, kOp);
        // An assertion that stops the test, because calling front on an empty vector would be
        // undefined.
        ASSERT_EQ(ops.size(), c.ops) << c.existing;
        const DOMElement *first = ops.front();
        EXPECT_EQ(XMLUtil::getElementByTagName(first, "BooleanState[@Name=BlackPointCompensation]") != nullptr,
                  c.intoExisting)
            << text();
        if (c.intoExisting) {
            // Still the three grouping States from the prepared op: joining adds the value alone.
            EXPECT_EQ(XMLUtil::getElementsByTagName(first, "EnumerationState", false).size(), 3u) << text();
        }
    }
}

// Works through the edges of both group writers in one container, so each expectation depends on
// what the calls before it left there.
TEST_F(GroupWriterTest, GroupPathsAndRefusals) {
    auto value = integer("job-toner-limit", {{200, 300}});
    auto other = integer("other", {{1, 1}});
    auto objects = integer("SourceObjects", {{1, 1}});
    auto operation = texts("Operation", {"Convert"});
    auto space = texts("SourceCS", {"All"});
    // A complete match map, used to show that the first call is turned down for its lack of a
    // capBase entry and not for its matches.
    const DevCapWriter::TextMap matches = {{"SourceObjects", "All"}, {"Operation", "Convert"}, {"SourceCS", "All"}};

    // No capBase, or a match map without SourceCS: nothing is written.
    writer.addStatesGroupSourceCS(container, {{"SourceObjects", "EnumerationState[@Name=SourceObjects]"}},
                                  {{"SourceObjects", objects.get()}}, matches);
    // This match map also has three entries, so it is the SourceCS key that counts and not the
    // size of the map.
    writer.addStatesGroupSourceCS(container, {{"job-toner-limit", "IntegerState[@Name=TonerLimit]"}},
                                  {{Constants::capBase, value.get()}},
                                  {{"SourceObjects", "All"}, {"Operation", "Convert"}, {"Else", "x"}});
    // A null container must be tolerated too.
    writer.addStatesGroupSourceCS(nullptr, {{"job-toner-limit", "x"}}, {{Constants::capBase, value.get()}}, {});
    // Still empty after all three calls, so a refused call leaves no partly built group behind.
    EXPECT_EQ(text(), "<DevCap/>");

    // A path without "/" writes straight into the container; a capability
    // without a path is left out.
    writer.addStatesGroupSourceCS(container,
                                  {{"job-toner-limit", "IntegerState[@Name=TonerLimit]"},
                                   {"SourceObjects", "EnumerationState[@Name=SourceObjects]"}},
                                  {{Constants::capBase, value.get()}, {"SourceObjects", objects.get()},
                                   {"Operation", operation.get()}},
                                  {});
    // An empty match map does not stop the write, unlike the one above that lacks SourceCS. Code 1
    // is written as All, the range 200 to 300 as "200 ~ 300", and the grouping State stands before
    // the value State.
    EXPECT_EQ(text(), "<DevCap><EnumerationState AllowedValueList=\"All\" HasDefault=\"false\" Name=\"SourceObjects\"/>"
                      "<IntegerState AllowedValueList=\"200 ~ 300\" HasDefault=\"false\" Name=\"TonerLimit\"/></DevCap>");

    // The plain group writer: always a new group, probing finds one.
    while (container->getFirstChild()) container->removeChild(container->getFirstChild())->release();
    // Both paths share the TonerDetails step, so capabilities written in one call end up in the
    // same group.
    const DevCapWriter::TextMap paths = {
        {"job-toner-limit", "DevCap[@Name=velacrest:TonerDetails]/IntegerState[@Name=TonerLimit]"},
        {"other", "DevCap[@Name=velacrest:TonerDetails]/BooleanState[@Name=Other]"}};
    // Without a probe map each call opens its own group: the first holds TonerLimit alone, the
    // second TonerLimit and Other.
    writer.addStatesGroup(container, paths, {value.get()});
    writer.addStatesGroup(container, paths, {value.get(), other.get()});
    EXPECT_EQ(XMLUtil::getElementsByXPath(container, "DevCap[@Name=velacrest:TonerDetails]").size(), 2u) << text();
    // Probing for TonerLimit finds the first group; the probed capability is
    // not written again, the other one joins it.
    writer.addStatesGroup(container, paths, {value.get(), other.get()}, {{"job-toner-limit", ""}}, {});
    const auto groups = XMLUtil::getElementsByXPath(container, "DevCap[@Name=velacrest:TonerDetails]");
    ASSERT_EQ(groups.size(), 2u) << text();
    // The first group began with TonerLimit alone, so Other can only have come from the probing
    // call, and the single TonerLimit shows that the probed capability was not repeated. The range
    // 1 of other is written as true because its path names a BooleanState.
    EXPECT_EQ(XMLUtil::toString(groups.front(), false, false),
              "<DevCap Name=\"velacrest:TonerDetails\"><IntegerState AllowedValueList=\"200 ~ 300\" HasDefault=\"false\" "
              "Name=\"TonerLimit\"/><BooleanState AllowedValueList=\"true\" HasDefault=\"false\" Name=\"Other\"/></DevCap>");
    // A skipped probe key is not searched: a third group.
    writer.addStatesGroup(container, paths, {value.get()}, {{"job-toner-limit", ""}}, {{"job-toner-limit", ""}});
    EXPECT_EQ(XMLUtil::getElementsByXPath(container, "DevCap[@Name=velacrest:TonerDetails]").size(), 3u);
    // An empty capability list and a null container both write nothing, so the count stays at
    // three.
    writer.addStatesGroup(container, paths, {});
    writer.addStatesGroup(nullptr, paths, {value.get()});
    EXPECT_EQ(XMLUtil::getElementsByXPath(container, "DevCap[@Name=velacrest:TonerDetails]").size(), 3u);
}

// Readers over one ColorSpaceConversionParams document.
std::string readAll(const std::string &ops, const std::string &valueStep, const std::string &colourSpace,
                    const DevCapReader::CodeNames &names) {
    // The ops are placed at the spot kPrefix describes, and the parsed file must outlive the read
    // below.
    XMLFile file("<DeviceCap><DevCaps Name='ColorSpaceConversionParams'><DevCap>" + ops +
                 "</DevCap></DevCaps></DeviceCap>");
    DevCapReader reader;
    DevCapReader::CapabilityMap map;
    // The value, object and colour-space paths share kPrefix and differ in the last step, so they
    // address States of the same ops.
    reader.readStatesBySourceObjectsCS(file.getRoot(), map, names, kPrefix + valueStep,
                                       kPrefix + "EnumerationState[@Name=SourceObjects]",
                                       kPrefix + "EnumerationState[@Name=SourceCS]", colourSpace);
    std::string text;
    // Every entry becomes name=text; in map order, so a read that stores nothing returns an empty
    // string. The map holds plain pointers that the caller of the reader has to delete, which is
    // done right after rendering.
    for (auto &entry : map) {
        text += entry.first + "=" + render(entry.second) + ";";
        delete entry.second;
    }
    return text;
}

// Null leaves a grouping State out altogether, while an empty string writes it with an empty list;
// the reader cases treat the two differently. The attributes are single-quoted, so the arguments
// must not contain that quote.
std::string op(const char *cs, const char *objects, const std::string &value) {
    std::string text = "<DevCap Name='ColorSpaceConversionOp'>";
    if (cs != nullptr) text += std::string("<EnumerationState Name='SourceCS' AllowedValueList='") + cs + "'/>";
    if (objects != nullptr) {
        text += std::string("<EnumerationState Name='SourceObjects' AllowedValueList='") + objects + "'/>";
    }
    return text + value + "</DevCap>";
}

TEST(GroupReaderTest, SelectsNamesByObjectsAndColourSpace) {
    // Maps an object code to the capability name to fill. Code 2 is left out on purpose of the
    // ImagePhotographic case, which must store nothing. Codes 11 and 23 stand for whole lists:
    // "LineArt Text" selects lt and "LineArt SmoothShades Text" selects graphics.
    const DevCapReader::CodeNames names = {{1, "all"}, {3, "line-art"}, {5, "text"}, {11, "lt"}, {23, "graphics"}};
    const std::string bpc = "<BooleanState Name='BlackPointCompensation' AllowedValueList='true'/>";
    // The expected texts for this State show no ranges, so these cases prove which name was chosen
    // and not which value was read.
    const std::string intent = "<EnumerationState Name='RenderingIntent' AllowedValueList='Perceptual'/>";
    const std::string mode = "<EnumerationState Name='velacrest:PreserveBlackMode' AllowedValueList='Perceptual'/>";
    const struct {
        std::string ops;
        // The last step of the value path, the colour space asked for and the text readAll should
        // return.
        const char *step, *cs, *expected;
    } cases[] = {
        // The whole list is one group for black-point compensation, the
        // first object for any other State.
        {op("All", "LineArt SmoothShades Text", bpc), "BooleanState[@Name=BlackPointCompensation]", "All",
         "graphics=Integer graphics {1,} default=- required=;"},
        {op("All", "LineArt Text", bpc), "BooleanState[@Name=BlackPointCompensation]", "All",
         "lt=Integer lt {1,} default=- required=;"},
        {op("All", "Text LineArt", bpc), "BooleanState[@Name=BlackPointCompensation]", "All", ""},
        {op("All", "LineArt SmoothShades Text", intent), "EnumerationState[@Name=RenderingIntent]", "All",
         "line-art=Integer line-art {} default=- required=;"},
        // Without SourceCS: taken for All; for another colour space only off
        // the five listed paths.
        {op(nullptr, "Text", intent), "EnumerationState[@Name=RenderingIntent]", "All",
         "text=Integer text {} default=- required=;"},
        {op(nullptr, "Text", intent), "EnumerationState[@Name=RenderingIntent]", "ICCCMYK", ""},
        {op(nullptr, "Text", "<BooleanState Name='PreserveBlack' AllowedValueList='false'/>"),
         "BooleanState[@Name=PreserveBlack]", "ICCCMYK", ""},
        {op(nullptr, "Text", mode), "EnumerationState[@Name=velacrest:PreserveBlackMode]", "ICCCMYK",
         "text=Integer text {} default=- required=;"},
        // A SourceCS State must list the colour space first.
        {op("ICCCMYK", "Text", intent), "EnumerationState[@Name=RenderingIntent]", "ICCCMYK",
         "text=Integer text {} default=- required=;"},
        {op("ICCRGB ICCCMYK", "Text", intent), "EnumerationState[@Name=RenderingIntent]", "ICCCMYK", ""},
        {op("", "Text", intent), "EnumerationState[@Name=RenderingIntent]", "All", ""},
        // No objects, unknown objects, a code without a name.
        {op("All", nullptr, intent), "EnumerationState[@Name=RenderingIntent]", "All", ""},
        {op("All", "", intent), "EnumerationState[@Name=RenderingIntent]", "All", ""},
        {op("All", "Bogus Text", intent), "EnumerationState[@Name=RenderingIntent]", "All",
         "text=Integer text {} default=- required=;"},
        {op("All", "ImagePhotographic", intent), "EnumerationState[@Name=RenderingIntent]", "All", ""},
        // A later op wins.
        {op("All", "Text", "<BooleanState Name='PreserveBlack' AllowedValueList='false'/>") +
             op("All", "Text", "<BooleanState Name='PreserveBlack' AllowedValueList='true' DefaultValue='true'/>"),
         "BooleanState[@Name=PreserveBlack]", "All", "text=Integer text {1,} default=1 required=;"},
    };
    // In the Bogus case the unknown word is passed over and Text, code 5, is used. In the last
    // case the later op replaces the earlier capability instead of merging with it: the result has
    // {1,} and default 1, with no trace of the 0 from the first op.
    for (const auto &c : cases) EXPECT_EQ(readAll(c.ops, c.step, c.cs, names), c.expected) << c.ops;
}

// Checks that a threshold is read as a double with its fractions, and that figures outside 0 to 1
// are dropped one by one instead of spoiling the whole State.
TEST(GroupReaderTest, ThresholdsKeepFractions) {
    // The name decides the treatment: code 1 leads to the threshold capability, code 5 to an
    // ordinary name that serves as the contrast at the end.
    const DevCapReader::CodeNames names = {{1, "job-convert-rgb-gray-to-black-threshold"}, {5, "plain"}};
    // In the first case 0.2 ~ 1.5 is dropped and 0 ~ 0.5 stays, and the default 0.8, which lies
    // outside the kept range, is dropped as well. With no ranges at all, 1.0 is kept as the
    // default and 1.2 is not. A range starting at -1 goes too, leaving an empty list.
    const struct {
        const char *state, *expected;
    } cases[] = {
        {"<NumberState Name='velacrest:RGBGray2BlackThreshold' AllowedValueList='0 ~ 0.5 0.2 ~ 1.5' DefaultValue='0.8'/>",
         "job-convert-rgb-gray-to-black-threshold=Double job-convert-rgb-gray-to-black-threshold {0.0 ~ 0.5,} "
         "default=-;"},
        {"<NumberState Name='velacrest:RGBGray2BlackThreshold' AllowedValueList='0 ~ 0.5' DefaultValue='0.25'/>",
         "job-convert-rgb-gray-to-black-threshold=Double job-convert-rgb-gray-to-black-threshold {0.0 ~ 0.5,} "
         "default=0.25;"},
        {"<NumberState Name='velacrest:RGBGray2BlackThreshold' DefaultValue='1.0'/>",
         "job-convert-rgb-gray-to-black-threshold=Double job-convert-rgb-gray-to-black-threshold {} default=1.0;"},
        {"<NumberState Name='velacrest:RGBGray2BlackThreshold' DefaultValue='1.2'/>",
         "job-convert-rgb-gray-to-black-threshold=Double job-convert-rgb-gray-to-black-threshold {} default=-;"},
        {"<NumberState Name='velacrest:RGBGray2BlackThreshold' AllowedValueList='-1 ~ 0.5'>"
         "<Loc Lang='de' HelpText='h' Value='Schwelle'/></NumberState>",
         "job-convert-rgb-gray-to-black-threshold=Double job-convert-rgb-gray-to-black-threshold {} default=-;"},
        // A threshold that is no number is not stored.
        {"<EnumerationState Name='velacrest:RGBGray2BlackThreshold' AllowedValueList='Text'/>", ""},
    };
    for (const auto &c : cases) {
        const std::string state = c.state;
        // Cuts the element name out of the State text so that the path fits it: in a text starting
        // with NumberState the first space is at index 12, so 11 characters are taken from index
        // 1.
        const std::string kind = state.substr(1, state.find(' ') - 1);
        // The object list All is code 1, which selects the threshold name.
        EXPECT_EQ(readAll(op("All", "All", c.state), kind + "[@Name=velacrest:RGBGray2BlackThreshold]", "All", names),
                  c.expected)
            << c.state;
    }
    // Other names keep every range.
    EXPECT_EQ(readAll(op("All", "Text",
                         "<NumberState Name='velacrest:RGBGray2BlackThreshold' AllowedValueList='0.2 ~ 1.5'/>"),
                      "NumberState[@Name=velacrest:RGBGray2BlackThreshold]", "All", names),
              "plain=Double plain {0.2 ~ 1.5,} default=-;");
}

TEST(GroupReaderTest, ReadsWithoutColourSpace) {
    // The first op has a colour space and two known objects, the second neither a colour space nor
    // a known object.
    XMLFile file("<DeviceCap><DevCaps Name='ColorSpaceConversionParams'><DevCap>" +
                 op("ICCGray", "LineArt Text", "<IntegerState Name='velacrest:TonerLimit' AllowedValueList='200'/>") +
                 op(nullptr, "Bogus", "<IntegerState Name='velacrest:TonerLimit' AllowedValueList='100'/>") +
                 "</DevCap></DevCaps></DeviceCap>");
    DevCapReader reader;
    DevCapReader::CapabilityMap map;
    // No colour space is passed, so ICCGray does not hold the first op back. Its first object,
    // LineArt, gives code 3 and so the name. The later op has no usable object and therefore does
    // not replace 200 with 100.
    reader.readStatesBySourceObjects(file.getRoot(), map, {{3, "job-toner-limit-line-art"}},
                                     kPrefix + "IntegerState[@Name=velacrest:TonerLimit]",
                                     kPrefix + "EnumerationState[@Name=SourceObjects]");
    // Stops the test unless there is exactly one entry, since begin is dereferenced next.
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(render(map.begin()->second), "Integer job-toner-limit-line-art {200,} default=- required=");
    delete map.begin()->second;

    // Reading the object State itself yields every listed object, here 3 and 5, whereas the
    // selection above used just the first. The result belongs to the caller.
    std::unique_ptr<CapAttribute> objects(reader.readSourceObjects(XMLUtil::getElementByXPath(
        file.getRoot(), kPrefix + "EnumerationState[@Name=SourceObjects]")));
    EXPECT_EQ(render(objects.get()), "Integer screening-object-types {3,5,} default=- required=");
    EXPECT_EQ(reader.readSourceObjects(nullptr), nullptr);
}

// A round trip: two values with different object codes are written, read back and compared as
// rendered text.
TEST_F(GroupWriterTest, WrittenGroupsReadBack) {
    auto black = integer("job-preserve-k-black-image", {{1, 1}, {0, 0}});
    // Gives one of the two capabilities a default, so the comparison also covers defaults; the
    // other has none.
    black->setDefault(1);
    auto graphics = integer("job-black-point-compensation-cmyk-line-art-smooth-shades-text", {{0, 0}});
    // Codes 2 and 23 list different objects, so the writes go to separate ops although the colour
    // space is the same.
    groupWrite(black.get(), "BooleanState[@Name=PreserveBlack]", 2, "ICCCMYK");
    groupWrite(graphics.get(), "BooleanState[@Name=BlackPointCompensation]", 23, "ICCCMYK");
    DevCapReader reader;
    DevCapReader::CapabilityMap map;
    // Reads from the root and not from the container, because kPrefix starts with the DevCaps
    // step.
    reader.readStatesBySourceObjectsCS(root, map, {{2, "job-preserve-k-black-image"}}, kPrefix + "BooleanState[@Name=PreserveBlack]",
                                       kPrefix + "EnumerationState[@Name=SourceObjects]",
                                       kPrefix + "EnumerationState[@Name=SourceCS]", "ICCCMYK");
    // The second read adds to the same map, and each read passes a single code so that it can
    // store only its own name.
    reader.readStatesBySourceObjectsCS(root, map, {{23, "job-black-point-compensation-cmyk-line-art-smooth-shades-text"}},
                                       kPrefix + "BooleanState[@Name=BlackPointCompensation]",
                                       kPrefix + "EnumerationState[@Name=SourceObjects]",
                                       kPrefix + "EnumerationState[@Name=SourceCS]", "ICCCMYK");
    ASSERT_EQ(map.size(), 2u) << text();
    // The expected text includes the name, so the names given to the reader must equal those of
    // the written capabilities. If a key were absent, the index operator would insert a null
    // pointer, which renders as "null" and fails the comparison.
    EXPECT_EQ(render(map["job-preserve-k-black-image"]), render(black.get()));
    EXPECT_EQ(render(map["job-black-point-compensation-cmyk-line-art-smooth-shades-text"]), render(graphics.get()));
    // The read capabilities are separate objects from black and graphics, which their unique_ptrs
    // free.
    for (auto &entry : map) delete entry.second;
}

} // namespace
