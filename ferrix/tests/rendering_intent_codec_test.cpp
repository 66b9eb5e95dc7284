// Rendering intents and intent sources in ColorSpaceConversionOp DevCaps:
// the seven readers, the writer, and the round trip of all 32 names.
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

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using capability_text::render;
using DOMElement = XMLUtil::DOMElement;
using Map = DevCapReader::CapabilityMap;

// Given to every reader and writer call. The documents built here use the same word as the Name of
// their DevCaps.
const char kJdfPath[] = "ColorSpaceConversionParams";
// One XPath step that picks the conversion ops, used to count them after a round trip.
const std::string kOp = "DevCap[@Name=ColorSpaceConversionOp]";

using Member = void (DevCapReader::*)(DOMElement *, std::string, Map &, std::string, bool);
// All seven readers share one signature, so the tests can call them in a loop through member
// pointers.
const Member kMembers[] = {
    &DevCapReader::readJobRenderingIntent,     &DevCapReader::readJobRenderingIntentCMYK,
    &DevCapReader::readJobRenderingIntentCMYKSource, &DevCapReader::readJobRenderingIntentGray,
    &DevCapReader::readJobRenderingIntentGraySource, &DevCapReader::readJobRenderingIntentRGB,
    &DevCapReader::readJobRenderingIntentRGBSource,
};

// The 32 names: colour-space part, object part, "-source" for the intent
// sources (which have a colour space and an object).
std::vector<std::string> allNames() {
    // Four colour spaces times five objects give 20 names. Three colour spaces times four objects
    // add 12 source names, since both parts must be non-empty for those, which makes 32.
    std::vector<std::string> names;
    for (const char *cs : {"", "-cmyk", "-gray", "-rgb"}) {
        for (const char *object : {"", "-image", "-line-art", "-smooth-shades", "-text"}) {
            names.push_back(std::string("job-color-rendering-intent") + cs + object);
            if (*cs && *object) names.push_back(std::string("job-color-rendering-intent") + cs + object + "-source");
        }
    }
    return names;
}

// Every member on a DeviceCap document (relative flag clear) or on an
// element with the flag set.
std::string readWithAll(DOMElement *root, bool relative, OwnedMap &out) {
    // The readers run one after another on the same map, so a name stored by one can be replaced
    // by a later one. The name argument is the word "ignored" on purpose: what is stored must not
    // depend on it.
    DevCapReader reader;
    for (Member member : kMembers) (reader.*member)(root, "ignored", out.map, kJdfPath, relative);
    return out.text();
}

std::string readDocument(const std::string &ops) {
    // Puts the ops where the readers look for them. The result is returned as text, so neither the
    // document nor the map has to outlive the call.
    XMLFile file("<DeviceCap><DevCaps Name='ColorSpaceConversionParams'><DevCap>" + ops + "</DevCap></DevCaps></DeviceCap>");
    OwnedMap out;
    return readWithAll(file.getRoot(), false, out);
}

// Builds one conversion op. A null cs leaves out the SourceCS state altogether, which the readers
// treat differently from "All"; states is added as it is, after the selecting states.
std::string op(const char *cs, const char *objects, const std::string &states) {
    std::string text = "<DevCap Name='ColorSpaceConversionOp'><EnumerationState Name='Operation' AllowedValueList='Convert'/>";
    if (cs != nullptr) text += std::string("<EnumerationState Name='SourceCS' AllowedValueList='") + cs + "'/>";
    return text + "<EnumerationState Name='SourceObjects' AllowedValueList='" + objects + "'/>" + states + "</DevCap>";
}

// Reads back as codes {2,4,} with default 4: Perceptual is 2 and Saturation is 4.
const std::string kIntent = "<EnumerationState Name='RenderingIntent' AllowedValueList='Perceptual Saturation' DefaultValue='Saturation'/>";
// Reads back as {2,}. It has no DefaultValue, which shows as default=- in the expected text.
const std::string kSource = "<EnumerationState Name='velacrest:RenderingIntentSource' AllowedValueList='PDL'/>";

TEST(RenderingIntentReaderTest, SelectsByColourSpaceAndObjects) {
    // Expected lines are in name order, not in the order of the ops. In the All/All row the source
    // state is present but gives no line, because source names exist only for a colour space
    // together with an object.
    const struct {
        std::string ops;
        const char *expected;
    } cases[] = {
        {op("ICCCMYK", "Text", kIntent + kSource),
         "Integer job-color-rendering-intent-cmyk-text {2,4,} default=4 required=\n"
         "Integer job-color-rendering-intent-cmyk-text-source {2,} default=- required=\n"},
        {op("All", "All", kIntent + kSource), "Integer job-color-rendering-intent {2,4,} default=4 required=\n"},
        // Without SourceCS: the intent only for All, the source for all three.
        {op(nullptr, "Text", kIntent + kSource),
         "Integer job-color-rendering-intent-cmyk-text-source {2,} default=- required=\n"
         "Integer job-color-rendering-intent-gray-text-source {2,} default=- required=\n"
         "Integer job-color-rendering-intent-rgb-text-source {2,} default=- required=\n"
         "Integer job-color-rendering-intent-text {2,4,} default=4 required=\n"},
        // A later op wins.
        {op("ICCGray", "LineArt", kIntent) +
             op("ICCGray", "LineArt", "<EnumerationState Name='RenderingIntent' AllowedValueList='Perceptual'/>"),
         "Integer job-color-rendering-intent-gray-line-art {2,} default=- required=\n"},
        // One call of any member stores its whole row.
        {op("ICCRGB", "ImagePhotographic", kIntent) + op("ICCRGB", "SmoothShades", kIntent) +
             op("ICCRGB", "All", kIntent),
         "Integer job-color-rendering-intent-rgb {2,4,} default=4 required=\n"
         "Integer job-color-rendering-intent-rgb-image {2,4,} default=4 required=\n"
         "Integer job-color-rendering-intent-rgb-smooth-shades {2,4,} default=4 required=\n"},
        // A profile's ops and unknown SourceCS values add nothing.
        {op("ICCLab", "Text", kIntent) + op("ICCCMYK", "Bogus", kIntent), ""},
    };
    for (const auto &c : cases) EXPECT_EQ(readDocument(c.ops), c.expected) << c.ops;

    // One member alone stores the five names of its colour space.
    XMLFile file("<DeviceCap><DevCaps Name='ColorSpaceConversionParams'><DevCap>" + op("ICCRGB", "Text", kIntent) +
                 op("ICCRGB", "LineArt", kIntent) + op("ICCCMYK", "Text", kIntent) + "</DevCap></DevCaps></DeviceCap>");
    DevCapReader reader;
    OwnedMap out;
    // Only the RGB reader is called, although the name passed is the plain one and the document
    // also has a CMYK op. It stores both RGB intents, line art and text, and leaves the CMYK one
    // out.
    reader.readJobRenderingIntentRGB(file.getRoot(), "job-color-rendering-intent-rgb", out.map, kJdfPath, false);
    EXPECT_EQ(out.text(), "Integer job-color-rendering-intent-rgb-line-art {2,4,} default=4 required=\n"
                          "Integer job-color-rendering-intent-rgb-text {2,4,} default=4 required=\n");
}

TEST(RenderingIntentReaderTest, RelativeFlagAndMissingParamsReadNothing) {
    // The params stand in the DevCaps and again in a DevCap directly under the root, each with an
    // op that could be read. An empty result is therefore due to the flag and not to missing data.
    XMLFile file("<DeviceCap><DevCaps Name='ColorSpaceConversionParams'><DevCap>" + op("All", "All", kIntent) +
                 "</DevCap></DevCaps><DevCap Name='ColorSpaceConversionParams'>" + op("All", "All", kIntent) +
                 "</DevCap></DeviceCap>");
    OwnedMap relative;
    EXPECT_EQ(readWithAll(file.getRoot(), true, relative), "");
    // The catalog entry's own element with the flag set: still nothing.
    OwnedMap entry;
    EXPECT_EQ(readWithAll(XMLUtil::getElementByXPath(file.getRoot(), "DevCap"), true, entry), "");
    EXPECT_EQ(readDocument(""), "");
    XMLFile other("<DeviceCap><DevCaps Name='Other'><DevCap>" + op("All", "All", kIntent) + "</DevCap></DevCaps></DeviceCap>");
    OwnedMap kept;
    // An entry already in the map shows that readers which find no matching DevCaps neither remove
    // nor replace anything: the text is still one null line.
    kept.map["job-color-rendering-intent"] = nullptr;
    EXPECT_EQ(readWithAll(other.getRoot(), false, kept), "null\n");
    OwnedMap none;
    // A null root is accepted and reads nothing.
    EXPECT_EQ(readWithAll(nullptr, false, none), "");
}

// Each test writes into a fresh DeviceCap element and compares the whole XML text, so attribute
// order and the order of the states count as well.
class RenderingIntentWriterTest : public ::testing::Test {
  protected:
    void SetUp() override { root = XMLUtil::newElement("DeviceCap"); }
    // The element belongs to its document, so releasing the document frees root too. Root must not
    // be deleted on its own.
    void TearDown() override { root->getOwnerDocument()->release(); }
    std::string text() const { return XMLUtil::toString(root, false, false); }

    DevCapWriter writer;
    DOMElement *root = nullptr;
};

// Checks the exact XML in two parts: an intent for all colours and objects, then an intent and its
// source for the same colour space and object.
TEST_F(RenderingIntentWriterTest, WritesOpsInOrder) {
    CapIntegerType all("job-color-rendering-intent");
    // Code 3 is written as the keyword RelativeColorimetric. No default is set, so the state gets
    // HasDefault="false".
    all.addValue(3);
    writer.writeJobRenderingIntent(root, &all, kJdfPath, false);
    EXPECT_EQ(text(), "<DeviceCap><DevCaps Name=\"ColorSpaceConversionParams\"><DevCap>"
                      "<DevCap Name=\"ColorSpaceConversionOp\">"
                      "<EnumerationState AllowedValueList=\"Convert\" HasDefault=\"false\" Name=\"Operation\"/>"
                      "<EnumerationState AllowedValueList=\"All\" HasDefault=\"false\" Name=\"SourceCS\"/>"
                      "<EnumerationState AllowedValueList=\"All\" HasDefault=\"false\" Name=\"SourceObjects\"/>"
                      "<EnumerationState AllowedValueList=\"RelativeColorimetric\" HasDefault=\"false\" "
                      "Name=\"RenderingIntent\"/></DevCap></DevCap></DevCaps></DeviceCap>");

    // The old document has to be released before root is replaced, since TearDown() releases only
    // the one root points to at the end.
    root->getOwnerDocument()->release();
    root = XMLUtil::newElement("DeviceCap");
    CapIntegerType image("job-color-rendering-intent-rgb-image");
    image.addValue(1);
    // With a default the state carries DefaultValue="AbsoluteColorimetric", the keyword for code
    // 1, instead of HasDefault="false".
    image.setDefault(1);
    CapIntegerType source("job-color-rendering-intent-rgb-image-source");
    // Source codes use their own keywords: 1 and 2 become "JDF PDL", not the intent names that
    // belong to the same numbers.
    source.addValue(1);
    source.addValue(2);
    writer.writeJobRenderingIntent(root, &image, kJdfPath, false);
    // Finds the op the intent has just created, because both names mean RGB and image, and adds
    // its state there. The expected text has one ColorSpaceConversionOp, not two.
    writer.writeJobRenderingIntent(root, &source, kJdfPath, false);
    EXPECT_EQ(text(), "<DeviceCap><DevCaps Name=\"ColorSpaceConversionParams\"><DevCap>"
                      "<DevCap Name=\"ColorSpaceConversionOp\">"
                      "<EnumerationState AllowedValueList=\"Convert\" HasDefault=\"false\" Name=\"Operation\"/>"
                      "<EnumerationState AllowedValueList=\"ICCRGB\" HasDefault=\"false\" Name=\"SourceCS\"/>"
                      "<EnumerationState AllowedValueList=\"ImagePhotographic\" HasDefault=\"false\" Name=\"SourceObjects\"/>"
                      "<EnumerationState AllowedValueList=\"AbsoluteColorimetric\" DefaultValue=\"AbsoluteColorimetric\" "
                      "Name=\"RenderingIntent\"/>"
                      "<EnumerationState AllowedValueList=\"JDF PDL\" HasDefault=\"false\" "
                      "Name=\"velacrest:RenderingIntentSource\"/></DevCap></DevCap></DevCaps></DeviceCap>");
}

TEST_F(RenderingIntentWriterTest, WritesNothingWithoutPathOrCode) {
    CapIntegerType intent("job-color-rendering-intent-text");
    intent.addValue(2);
    // Flag set: the path is empty, nothing is written.
    writer.writeJobRenderingIntent(root, &intent, kJdfPath, true);
    // A null capability or a null parent is ignored as well, so after these three calls the root
    // is still empty.
    writer.writeJobRenderingIntent(root, nullptr, kJdfPath, false);
    writer.writeJobRenderingIntent(nullptr, &intent, kJdfPath, false);
    EXPECT_EQ(text(), "<DeviceCap/>");
    // A name without an object-type code leaves only the container.
    CapIntegerType media("media-color-rendering-intent");
    media.addValue(2);
    // The DevCaps and its DevCap are created before the name is found to have no object type,
    // which is why they stay behind without an op.
    writer.writeJobRenderingIntent(root, &media, kJdfPath, false);
    EXPECT_EQ(text(), "<DeviceCap><DevCaps Name=\"ColorSpaceConversionParams\"><DevCap/></DevCaps></DeviceCap>");
}

// Written, as text, read back by the seven members, then by DeviceCap.
TEST_F(RenderingIntentWriterTest, AllNamesRoundTrip) {
    const std::vector<std::string> names = allNames();
    // Stops the test if the name list changes, since the op count checked further down depends on
    // it.
    ASSERT_EQ(names.size(), 32u);
    std::vector<std::unique_ptr<CapAttribute>> written;
    std::string expected;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool source = names[i].find("-source") != std::string::npos;
        auto *cap = new CapIntegerType(names[i]);
        // The vector owns the capability from here on; cap remains usable as a plain pointer for
        // the calls below.
        written.emplace_back(cap);
        // Values and defaults vary by name: every intent code is used.
        const long first = source ? 1 + i % 2 : 1 + i % 4;
        // For an intent at index 3 the first value is 1 + 3 % 4 = 4 and the second is 1 + 4 % 4 =
        // 1, giving {4,1,}. A source gets a single value, 1 or 2 in turn.
        cap->addValue(first);
        if (!source) cap->addValue(1 + (i + 1) % 4);
        // Every third name is left without a default, so both forms of the state are written and
        // read.
        if (i % 3 != 0) cap->setDefault(first);
    }
    // The intents as string capabilities come back as codes.
    auto *text = new CapStringType("job-color-rendering-intent-gray-text");
    // Written as keywords, this capability comes back as integer codes: Saturation is 4,
    // Perceptual is 2, and the default is 2. The order of the values is kept.
    text->addValue("Saturation");
    text->addValue("Perceptual");
    text->setDefault("Perceptual");
    for (auto &cap : written) {
        // Takes the place of the integer capability with the same name. The reset frees the old
        // object and hands the new one to the vector, so it is owned from then on.
        if (cap->getName() == text->getName()) cap.reset(text);
    }
    // Sorted by name, so that the lines joined below are in the order in which the readers' map is
    // printed.
    std::map<std::string, std::string> expectedByName;
    // Correct for the integer capabilities. The entry of the string one is replaced right after
    // the loop, because it is read back as another type.
    for (const auto &cap : written) expectedByName[cap->getName()] = render(cap.get());
    expectedByName["job-color-rendering-intent-gray-text"] =
        "Integer job-color-rendering-intent-gray-text {4,2,} default=2 required=";
    for (const auto &entry : expectedByName) expected += entry.second + "\n";

    for (const auto &cap : written) writer.writeJobRenderingIntent(root, cap.get(), kJdfPath, false);
    const std::string document = XMLUtil::toString(root, true, false);
    // 32 names give only 20 ops: each of the 12 sources goes into the op of the intent with the
    // same colour space and object.
    EXPECT_EQ(XMLUtil::getElementsByXPath(root, "DevCaps/DevCap/" + kOp).size(), 20u);

    // Parsed again from text, so nothing can be carried over from the DOM the writer filled.
    XMLFile file(document);
    OwnedMap read;
    EXPECT_EQ(readWithAll(file.getRoot(), false, read), expected) << document;

    DeviceCapFactory factory;
    // The second way back: the factory builds a whole DeviceCap from the same text, and each name
    // is looked up there instead of calling the readers directly.
    std::unique_ptr<DeviceCap> deviceCap(factory.newDeviceCap(document));
    ASSERT_NE(deviceCap, nullptr);
    std::string throughDocument;
    for (const auto &entry : expectedByName) throughDocument += render(deviceCap->get(entry.first)) + "\n";
    EXPECT_EQ(throughDocument, expected);
}

TEST_F(RenderingIntentWriterTest, DocumentedLosses) {
    // Codes without a keyword, ValueLoc and Required are not kept.
    CapStringType intent("job-color-rendering-intent-cmyk");
    intent.addValue("Perceptual");
    // Has no code, so only Perceptual survives and the result is {2,}.
    intent.addValue("Bogus");
    // Set together with a localised text for Perceptual in order to be lost: the capability read
    // back has an empty required.
    intent.setRequired("true");
    intent.getValueLoc("Perceptual")->addLoc("de", "h", "Wahrnehmung");
    CapIntegerType codes("job-color-rendering-intent-cmyk-line-art");
    // No intent keyword belongs to 9, so it is left out of the op, while 4 beside it is written
    // and read back.
    codes.addValue(9);
    codes.addValue(4);
    writer.writeJobRenderingIntent(root, &intent, kJdfPath, false);
    writer.writeJobRenderingIntent(root, &codes, kJdfPath, false);
    OwnedMap read;
    // Reads straight from the DOM the writer filled, without going through text. Both capabilities
    // come back as integers without a default.
    EXPECT_EQ(readWithAll(root, false, read),
              "Integer job-color-rendering-intent-cmyk {2,} default=- required=\n"
              "Integer job-color-rendering-intent-cmyk-line-art {4,} default=- required=\n")
        << text();
}

} // namespace
