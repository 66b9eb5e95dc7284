// Colour profiles in the profile container: output side partitions, input
// ops, the MediaRef scope, the reference output profile, and the round trip
// of all 51 names.
#include "CapStringType.h"
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "DeviceCapFactory.h"
#include "XMLFile.h"
#include "capability_text.h"
#include "owned_map.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using capability_text::render;
using DOMElement = XMLUtil::DOMElement;
using Map = DevCapReader::CapabilityMap;

// Passed as the path argument to the profile readers and writers; the same string names the
// DevCaps in kContainer and each side partition nested inside it.
const char kJdfPath[] = "ColorSpaceConversionParams";
// Path from the DeviceCap root to the container the writers use when the relative flag is false.
// With the flag true there is no DevCaps level, so this path does not apply to catalog entries.
const std::string kContainer = "DevCaps[@Name=ColorSpaceConversionParams]/DevCap";

// Builds the capability handed to the writers, with its values in the order given. STRING_STATE
// matters for the round trips: it is rendered as state=3, which is what the input and output
// readers produce again. The caller owns the result and passes a bare pointer to the writers.
std::unique_ptr<CapStringType> files(const std::string &name, std::initializer_list<const char *> values) {
    std::unique_ptr<CapStringType> cap(new CapStringType(name));
    cap->setState(CapStringType::STRING_STATE);
    for (const char *value : values) cap->addValue(value);
    return cap;
}

// Both profile readers (and the reference reader) over one element.
std::string readProfiles(DOMElement *root, bool relative, OwnedMap &out) {
    // The three readers fill one map, so an op picked up by the wrong reader would show as an
    // additional or changed line in the text. The texts compared by the tests list entries in name
    // order, not document order.
    DevCapReader reader;
    // The capability name passed here does not fix the result: the same call yields names such as
    // job-color-profile-output-text-front, because the name is put together from the elements
    // found.
    reader.readJobAndMediaColorProfileOutputElements(root, "job-color-profile-output-back", out.map, kJdfPath, relative);
    reader.readJobAndMediaColorProfileInputElements(root, "job-color-profile-input-cmyk", out.map, kJdfPath, relative);
    reader.readJobColorProfileReferenceOutput(root, "job-color-profile-reference-output", out.map, relative);
    return out.text();
}

// Wraps content as the children of the container's DevCap, the level at which side partitions,
// input ops and PartIDKeys sit, and reads it with the relative flag false.
std::string readContainer(const std::string &content) {
    XMLFile file("<DeviceCap><DevCaps Name='ColorSpaceConversionParams'><DevCap>" + content +
                 "</DevCap></DevCaps></DeviceCap>");
    OwnedMap out;
    return readProfiles(file.getRoot(), false, out);
}

// One file name is enough for the reader tests: any op that yields a capability shows the value
// list {a.icc,}.
const char kFileNames[] = "<StringState Name='UserFileName'><Value AllowedValue='a.icc'/></StringState>";

// Makes one output op for use inside a side partition. MediaRef within SourceResource is what
// turns the resulting name from "job-" to "media-". The file spec carries the velacrest prefix,
// whereas an input op has a plain FileSpec.
std::string outputOp(const char *objects, bool media) {
    return std::string("<DevCap Name='ColorSpaceConversionOp'><EnumerationState Name='SourceObjects' AllowedValueList='") +
           objects + "'/>" + (media ? "<DevCap Name='SourceResource'><DevCap Name='MediaRef'/></DevCap>" : "") +
           "<DevCap Name='velacrest:FileSpec'>" + kFileNames + "</DevCap></DevCap>";
}

// The side belongs to the partition and not to the op, so several ops can share one partition and
// each takes its "-front" or "-back" from it.
std::string partition(const char *side, const std::string &ops) {
    return std::string("<DevCap Name='ColorSpaceConversionParams'><EnumerationState Name='Side' AllowedValueList='") +
           side + "'/>" + ops + "</DevCap>";
}

// Makes one input op, which goes straight into the container without a side partition. SourceCS
// supplies the colour part of the name and SourceObjects the part after it.
std::string inputOp(const char *objects, const char *cs, bool media) {
    return std::string("<DevCap Name='ColorSpaceConversionOp'><EnumerationState Name='SourceObjects' AllowedValueList='") +
           objects + "'/><EnumerationState Name='SourceCS' AllowedValueList='" + cs + "'/>" +
           (media ? "<DevCap Name='SourceResource'><DevCap Name='MediaRef'/></DevCap>" : "") +
           "<DevCap Name='FileSpec'>" + kFileNames + "</DevCap></DevCap>";
}

// Checks how a name is assembled from an op. Side Front with objects Text and no MediaRef gives
// "job-", "color-profile-output", "-text" and "-front". Objects All adds no part, so All with
// MediaRef on side Back gives media-color-profile-output-back.
TEST(ColourProfileReaderTest, NamesFromOps) {
    // Each row pairs the XML placed in the container with the full text of the map read from it;
    // an empty expected text means that no capability was added.
    const struct {
        std::string content;
        const char *expected;
    } cases[] = {
        {partition("Front", outputOp("Text", false)),
         "String job-color-profile-output-text-front state=3 {a.icc,} default=- required= regexp=\n"},
        {partition("Back", outputOp("All", true)),
         "String media-color-profile-output-back state=3 {a.icc,} default=- required= regexp=\n"},
        // A side that is neither Front nor Back adds no side part.
        {partition("Left", outputOp("Text", false)),
         "String job-color-profile-output-text state=3 {a.icc,} default=- required= regexp=\n"},
        // Unknown objects: "job--back", or nothing without a side.
        {partition("Back", outputOp("Bogus", false)), "String job--back state=3 {a.icc,} default=- required= regexp=\n"},
        {partition("Left", outputOp("Bogus", false)), ""},
        {partition("Left", outputOp("Bogus", true)), ""},
        {inputOp("All", "ICCRGB", false), "String job-color-profile-input-rgb state=3 {a.icc,} default=- required= regexp=\n"},
        {inputOp("SmoothShades", "ICCGray", true),
         "String media-color-profile-input-gray-smooth-shades state=3 {a.icc,} default=- required= regexp=\n"},
        {inputOp("LineArt SmoothShades Text", "ICCCMYK", false), ""},
        // An unknown colour space leaves the colour part out.
        {inputOp("Text", "ICCLab", false), "String job--text state=3 {a.icc,} default=- required= regexp=\n"},
        {inputOp("All", "ICCLab", false), ""},
        // Rendering-intent ops beside the profiles add nothing.
        {"<DevCap Name='ColorSpaceConversionOp'><EnumerationState Name='Operation' AllowedValueList='Convert'/>"
         "<EnumerationState Name='SourceCS' AllowedValueList='ICCRGB'/><EnumerationState Name='SourceObjects' "
         "AllowedValueList='Text'/><EnumerationState Name='RenderingIntent' AllowedValueList='Perceptual'/></DevCap>" +
             inputOp("Text", "ICCRGB", false),
         "String job-color-profile-input-rgb-text state=3 {a.icc,} default=- required= regexp=\n"},
        // An op without its FileSpec file names is passed over.
        {partition("Front", "<DevCap Name='ColorSpaceConversionOp'><EnumerationState Name='SourceObjects' "
                            "AllowedValueList='Text'/><DevCap Name='velacrest:FileSpec'/></DevCap>"),
         ""},
    };
    // The rows have no names, so a failure prints the XML of the row. EXPECT lets the remaining
    // rows run after a mismatch.
    for (const auto &c : cases) EXPECT_EQ(readContainer(c.content), c.expected) << c.content;
}

// Gives each test a writer, captured log output and a new, empty DeviceCap tree, so a test that
// expects exact text starts from a known state.
class ColourProfileWriterTest : public LogCapture {
  protected:
    void SetUp() override {
        LogCapture::SetUp();
        root = XMLUtil::newElement("DeviceCap");
    }
    void TearDown() override {
        // The document owns root and what the writers attach below it, so releasing it frees the
        // whole tree. Tests must not release attached elements themselves, and root is unusable
        // from here on.
        root->getOwnerDocument()->release();
        LogCapture::TearDown();
    }
    // Serialises the DevCap inside DevCaps, so the expected texts start at <DevCap> and leave out
    // the two outer elements.
    std::string container() const {
        return XMLUtil::toString(XMLUtil::getElementByXPath(root, kContainer), false, false);
    }

    DevCapWriter writer;
    // Borrowed from its owner document, which TearDown releases.
    DOMElement *root = nullptr;
};

// Follows one name into its elements: "media" becomes SourceResource with MediaRef, "line-art"
// becomes SourceObjects LineArt, and "back" becomes a partition with Side Back. The exact text
// also fixes the element order, with PartIDKeys ahead of the partition it describes.
TEST_F(ColourProfileWriterTest, OutputProfileLayout) {
    auto lineArt = files("media-color-profile-output-line-art-back", {"one.icc", "two.icc"});
    writer.writeJobAndMediaColorProfileOutputElements(root, lineArt.get(), kJdfPath, false);
    EXPECT_EQ(container(),
              "<DevCap><EnumerationState AllowedValueList=\"Side\" HasDefault=\"false\" Name=\"PartIDKeys\"/>"
              "<DevCap Name=\"ColorSpaceConversionParams\">"
              "<EnumerationState AllowedValueList=\"Back\" HasDefault=\"false\" Name=\"Side\"/>"
              "<DevCap Name=\"ColorSpaceConversionOp\">"
              "<EnumerationState AllowedValueList=\"LineArt\" HasDefault=\"false\" Name=\"SourceObjects\"/>"
              "<EnumerationState AllowedValueList=\"Convert\" HasDefault=\"false\" Name=\"Operation\"/>"
              "<DevCap Name=\"SourceResource\"><DevCap Name=\"MediaRef\"/></DevCap>"
              "<DevCap Name=\"velacrest:FileSpec\">"
              "<NameState AllowedValueList=\"FinalTargetDevice\" HasDefault=\"false\" Name=\"ResourceUsage\"/>"
              "<StringState HasDefault=\"false\" Name=\"UserFileName\"><Value AllowedValue=\"one.icc\"/>"
              "<Value AllowedValue=\"two.icc\"/></StringState></DevCap></DevCap></DevCap></DevCap>");
    // Reads the tree still in memory, so this step checks writer against reader without parsing
    // any text.
    OwnedMap out;
    EXPECT_EQ(readProfiles(root, false, out),
              "String media-color-profile-output-line-art-back state=3 {one.icc,two.icc,} default=- required= regexp=\n");
}

// Writes several profiles into one container to check what is shared: profiles of one side join
// the same partition, a new side opens another, and input ops go beside the partitions.
TEST_F(ColourProfileWriterTest, SidePartitionsAndInputOps) {
    auto front = files("job-color-profile-output-front", {"f.icc"});
    auto textFront = files("job-color-profile-output-text-front", {"t.icc"});
    auto back = files("job-color-profile-output-back", {"b.icc"});
    auto rgb = files("job-color-profile-input-rgb", {"rgb.icc"});
    writer.writeJobAndMediaColorProfileOutputElements(root, front.get(), kJdfPath, false);
    writer.writeJobAndMediaColorProfileOutputElements(root, textFront.get(), kJdfPath, false);
    // This pointer is used again after later writes, so those writes must extend the same
    // container element and not replace it.
    DOMElement *params = XMLUtil::getElementByXPath(root, kContainer);
    // Both front profiles have been written by now, yet there must be a single partition holding
    // their two ops.
    ASSERT_EQ(XMLUtil::getElementsByXPath(params, "DevCap[@Name=ColorSpaceConversionParams]").size(), 1u);
    const auto ops = XMLUtil::getElementsByXPath(params, "DevCap/DevCap[@Name=ColorSpaceConversionOp]");
    // Fatal on failure, because the next lines index ops[0] and ops[1].
    ASSERT_EQ(ops.size(), 2u);
    // The path takes the first EnumerationState of the op, which is SourceObjects because the
    // writer puts it ahead of Operation. The op for the name without an object part holds "All".
    EXPECT_EQ(XMLUtil::getAttributeByPathName(ops[0], "EnumerationState/@AllowedValueList"), "All");
    EXPECT_EQ(XMLUtil::getAttributeByPathName(ops[1], "EnumerationState/@AllowedValueList"), "Text");
    writer.writeJobAndMediaColorProfileOutputElements(root, back.get(), kJdfPath, false);
    writer.writeJobAndMediaColorProfileInputElements(root, rgb.get(), kJdfPath, false);
    // The count covers the Front and Back partitions. The input op is also a DevCap child of the
    // container but is named ColorSpaceConversionOp, so it is not counted.
    EXPECT_EQ(XMLUtil::getElementsByXPath(params, "DevCap[@Name=ColorSpaceConversionParams]").size(), 2u);
    // Three output profiles have been written, but PartIDKeys must appear once for the whole
    // container.
    EXPECT_EQ(XMLUtil::getElementsByXPath(params, "EnumerationState[@Name=PartIDKeys]").size(), 1u);
    const std::string text = container();
    // In an input op SourceCS stands between SourceObjects and Operation. ResourceUsage is
    // SourceProfile here, where an output op has FinalTargetDevice. No SourceResource appears,
    // since this is a "job-" name.
    EXPECT_NE(text.find("<DevCap Name=\"ColorSpaceConversionOp\">"
                        "<EnumerationState AllowedValueList=\"All\" HasDefault=\"false\" Name=\"SourceObjects\"/>"
                        "<EnumerationState AllowedValueList=\"ICCRGB\" HasDefault=\"false\" Name=\"SourceCS\"/>"
                        "<EnumerationState AllowedValueList=\"Convert\" HasDefault=\"false\" Name=\"Operation\"/>"
                        "<DevCap Name=\"FileSpec\"><NameState AllowedValueList=\"SourceProfile\" HasDefault=\"false\" "
                        "Name=\"ResourceUsage\"/>"),
              std::string::npos)
        << text;
    // A front profile after the back one moves the front partition last.
    auto imageFront = files("job-color-profile-output-image-front", {"i.icc"});
    writer.writeJobAndMediaColorProfileOutputElements(root, imageFront.get(), kJdfPath, false);
    EXPECT_EQ(XMLUtil::getAttributeByPathName(params->getLastElementChild(), "EnumerationState/@AllowedValueList"),
              "Front");
    OwnedMap out;
    // The two front ops written earlier must survive the move of their partition, so five
    // capabilities come back: three front, one back and one input.
    EXPECT_EQ(readProfiles(root, false, out),
              "String job-color-profile-input-rgb state=3 {rgb.icc,} default=- required= regexp=\n"
              "String job-color-profile-output-back state=3 {b.icc,} default=- required= regexp=\n"
              "String job-color-profile-output-front state=3 {f.icc,} default=- required= regexp=\n"
              "String job-color-profile-output-image-front state=3 {i.icc,} default=- required= regexp=\n"
              "String job-color-profile-output-text-front state=3 {t.icc,} default=- required= regexp=\n");
}

// Counted in parts between dashes, the names written in the round trip have five to seven:
// job-color-profile-output-front has five, and job-color-profile-output-line-art-front has seven.
// The two rejected names here have three and eight.
TEST_F(ColourProfileWriterTest, NamePartsAndColourTypes) {
    // Names of other lengths leave the container only; a side other than
    // "front" is the back.
    auto shortName = files("job-color-profile", {"x.icc"});
    auto longName = files("job-color-profile-output-line-art-front-extra", {"x.icc"});
    writer.writeJobAndMediaColorProfileOutputElements(root, shortName.get(), kJdfPath, false);
    writer.writeJobAndMediaColorProfileInputElements(root, longName.get(), kJdfPath, false);
    // The container itself is created even though neither name produces an op.
    EXPECT_EQ(container(), "<DevCap/>");
    auto odd = files("job-color-profile-output-text-left", {"x.icc"});
    writer.writeJobAndMediaColorProfileOutputElements(root, odd.get(), kJdfPath, false);
    // Writer and reader differ on an unknown side: the writer stores "left" as Back, while the
    // reader gives a Side of Left no side part in the name.
    EXPECT_NE(container().find("AllowedValueList=\"Back\""), std::string::npos);

    EXPECT_EQ(writer.validateAndSetColorType("cmyk"), "ICCCMYK");
    EXPECT_EQ(writer.validateAndSetColorType("gray"), "ICCGray");
    EXPECT_EQ(writer.validateAndSetColorType("rgb"), "ICCRGB");
    // An unknown colour yields an empty string and a logged error. The caller carries on with that
    // empty value, which is why the op below has no AllowedValueList on SourceCS.
    EXPECT_EQ(writer.validateAndSetColorType("lab"), "");
    EXPECT_NE(log().find("Error: Wrong color type supplied:lab\n"), std::string::npos) << log();
    // The op is still written, with a SourceCS State without values.
    auto lab = files("job-color-profile-input-lab-text", {"lab.icc"});
    writer.writeJobAndMediaColorProfileInputElements(root, lab.get(), kJdfPath, false);
    EXPECT_NE(container().find("<EnumerationState HasDefault=\"false\" Name=\"SourceCS\"/>"), std::string::npos)
        << container();

    // A null target or a null capability makes the writers return without doing anything; these
    // two calls have no result to check and simply have to come back.
    writer.writeJobAndMediaColorProfileOutputElements(nullptr, odd.get(), kJdfPath, false);
    writer.writeJobAndMediaColorProfileInputElements(root, nullptr, kJdfPath, false);
    // The document is valid here and the parent is null, the reverse of the calls in the next
    // test. Either one missing makes the builders return null.
    EXPECT_EQ(writer.createCSCParams(root->getOwnerDocument(), nullptr, "Front", "All", odd.get()), nullptr);
    EXPECT_EQ(writer.createInputCSCOp(root->getOwnerDocument(), nullptr, "ICCRGB", "All", odd.get()), nullptr);
}

// Without a document the builders make nothing and leave the container as
// it is; without a target the writers write nothing.
TEST_F(ColourProfileWriterTest, NoDocumentOrTargetWritesNothing) {
    auto profile = files("job-color-profile-input-rgb-text", {"x.icc"});
    // Parent and capability are valid in this call, so the null result can come only from the
    // missing document.
    EXPECT_EQ(writer.createCSCParams(nullptr, root, "Front", "All", profile.get()), nullptr);
    EXPECT_EQ(writer.createCSCOp(nullptr, "All", "velacrest", profile.get()), nullptr);
    EXPECT_EQ(writer.createInputCSCOp(nullptr, root, "ICCRGB", "Text", profile.get()), nullptr);
    EXPECT_EQ(writer.createFileSpec(nullptr, "", "SourceProfile", profile.get()), nullptr);
    // Shows that no partly built element was attached to root before the builders gave up.
    EXPECT_EQ(XMLUtil::toString(root, false, false), "<DeviceCap/>");

    writer.writeJobAndMediaColorProfileInputElements(nullptr, profile.get(), kJdfPath, false);
    // Uses the relative flag as well, so the missing target is covered for both kinds of
    // container.
    writer.writeJobAndMediaColorProfileOutputElements(nullptr, profile.get(), kJdfPath, true);
    auto reference = files("job-color-profile-reference-output", {"ref.icc"});
    EXPECT_FALSE(writer.writeJobColorProfileReferenceOutput(reference.get(), nullptr, false));
    // A missing document or target is passed over silently, unlike a wrong colour type, which is
    // logged.
    EXPECT_EQ(log(), "");

    // A file spec without a capability names no file.
    DOMElement *fileSpec = writer.createFileSpec(root->getOwnerDocument(), "", "SourceProfile", nullptr);
    ASSERT_NE(fileSpec, nullptr);
    // ResourceUsage is still written, but the UserFileName state is left out altogether instead of
    // being written empty.
    EXPECT_EQ(XMLUtil::toString(fileSpec, false, false),
              "<DevCap Name=\"FileSpec\"><NameState AllowedValueList=\"SourceProfile\" HasDefault=\"false\" "
              "Name=\"ResourceUsage\"/></DevCap>");
    // The new element was not attached to a parent, so the test releases it. Xerces refuses to
    // release a node that still has a parent.
    fileSpec->release();
}

// With the relative flag true the target is a catalog entry, and the ops sit in a DevCap named
// ColorSpaceConversionParams directly below it. Reading needs the same flag as writing to find
// them.
TEST_F(ColourProfileWriterTest, CatalogEntryContainer) {
    DOMElement *entry = XMLUtil::createElementByPathName(root, "DevCap[@Name=MediaCatalogEntry]");
    auto media = files("media-color-profile-input-cmyk-image", {"m.icc"});
    writer.writeJobAndMediaColorProfileInputElements(entry, media.get(), kJdfPath, true);
    // The middle DevCap of this path is the op itself, one level below the named container.
    ASSERT_NE(XMLUtil::getElementByXPath(entry, "DevCap[@Name=ColorSpaceConversionParams]/DevCap/DevCap[@Name=FileSpec]"),
              nullptr)
        << XMLUtil::toString(entry, false, false);
    OwnedMap read;
    EXPECT_EQ(readProfiles(entry, true, read),
              "String media-color-profile-input-cmyk-image state=3 {m.icc,} default=- required= regexp=\n");

    // An entry's op without MediaRef gives a "job-" name.
    XMLFile file("<DevCap><DevCap Name='ColorSpaceConversionParams'>" + inputOp("Text", "ICCCMYK", false) +
                 partition("Front", outputOp("All", false)) + "</DevCap></DevCap>");
    OwnedMap jobNames;
    EXPECT_EQ(readProfiles(file.getRoot(), true, jobNames),
              "String job-color-profile-input-cmyk-text state=3 {a.icc,} default=- required= regexp=\n"
              "String job-color-profile-output-front state=3 {a.icc,} default=- required= regexp=\n");
}

// Covers the profile that has its own writer and reader, which take no JDF path. The writer
// reports through its return value whether anything was written.
TEST_F(ColourProfileWriterTest, ReferenceOutputProfile) {
    // A capability without values counts as nothing to write: the result is false and not even the
    // container is created, as the unchanged root shows.
    CapStringType empty("job-color-profile-reference-output");
    EXPECT_FALSE(writer.writeJobColorProfileReferenceOutput(&empty, root, false));
    EXPECT_FALSE(writer.writeJobColorProfileReferenceOutput(nullptr, root, false));
    EXPECT_EQ(XMLUtil::toString(root, false, false), "<DeviceCap/>");

    auto reference = files("job-color-profile-reference-output", {"ref.icc", "ref2.icc"});
    reference->setDefault("ref.icc");
    reference->getValueLoc("ref.icc")->addLoc("de", "h", "Referenz");
    EXPECT_TRUE(writer.writeJobColorProfileReferenceOutput(reference.get(), root, false));
    const std::string text = XMLUtil::toString(root, false, false);
    // The positions in the text fix the order ResourceUsage, UserFileName, ICCProfileUsage.
    EXPECT_LT(text.find("ResourceUsage"), text.find("UserFileName")) << text;
    EXPECT_LT(text.find("UserFileName"), text.find("ICCProfileUsage")) << text;
    OwnedMap out;
    // The default and localisations are not kept.
    EXPECT_EQ(readProfiles(root, false, out),
              "String job-color-profile-reference-output state=2 {ref.icc,ref2.icc,} default=- required= regexp=\n");

    // ICCProfileUsage alone is enough for the reader to report the capability; without file names
    // its value list is empty.
    XMLFile usageOnly("<DeviceCap><DevCaps Name='ColorSpaceConversionParams'><DevCap>"
                      "<EnumerationState Name='ICCProfileUsage' AllowedValueList='UseSupplied'/></DevCap></DevCaps>"
                      "</DeviceCap>");
    OwnedMap noFiles;
    EXPECT_EQ(readProfiles(usageOnly.getRoot(), false, noFiles),
              "String job-color-profile-reference-output state=2 {} default=- required= regexp=\n");
}

// The 51 names: 10 output and 15 input names per scope, and the reference.
std::vector<std::string> profileNames(const std::string &scope) {
    // The first object adds no part and stands for the names that apply to all objects. Each of
    // the five objects gives two sides and three colours, so a scope has 25 names. Output names
    // put the object before the side, input names put it after the colour.
    std::vector<std::string> names;
    for (const char *object : {"", "-text", "-line-art", "-smooth-shades", "-image"}) {
        for (const char *side : {"-front", "-back"}) names.push_back(scope + "color-profile-output" + object + side);
        for (const char *colour : {"cmyk", "gray", "rgb"}) {
            names.push_back(scope + "color-profile-input-" + colour + object);
        }
    }
    return names;
}

// Writes every name into one container, then reads it back from text, through DeviceCap, and
// through a catalog entry, comparing each time with the rendering of the capabilities as written.
TEST_F(ColourProfileWriterTest, AllNamesRoundTrip) {
    std::vector<std::string> names = profileNames("job-");
    const std::vector<std::string> media = profileNames("media-");
    names.insert(names.end(), media.begin(), media.end());
    // Two scopes of 25 names; the reference profile is the 51st and is written separately below.
    ASSERT_EQ(names.size(), 50u);
    // Keeps the capabilities alive, since they are needed again for the DeviceCap lookup and the
    // catalog entry.
    std::vector<std::unique_ptr<CapStringType>> written;
    std::string expected;
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto cap = files(names[i], {"a.icc"});
        // The three conditions vary the content from name to name. For i = 12 the capability gets
        // b12.icc, a default and a localisation; for i = 1 it has just a.icc.
        if (i % 2 == 0) cap->addValue("b" + std::to_string(i) + ".icc");
        // Input and output profiles must bring their default back, unlike the reference profile,
        // which loses it.
        if (i % 3 == 0) cap->setDefault("a.icc");
        if (i % 4 == 0) cap->getValueLoc("a.icc")->addLoc("fr", "aide", "profil");
        written.push_back(std::move(cap));
    }
    // The map's text is in name order, so sorting makes the expected text line up with it. It also
    // makes back and front names alternate while writing, so the writer has to return to
    // partitions that already exist.
    std::sort(written.begin(), written.end(), [](const auto &a, const auto &b) { return a->getName() < b->getName(); });
    for (const auto &cap : written) {
        expected += render(cap.get()) + "\n";
        // Selects the writer by name. This works because the reference profile, whose name also
        // contains "-output", is not in this list.
        if (cap->getName().find("-output") != std::string::npos) {
            writer.writeJobAndMediaColorProfileOutputElements(root, cap.get(), kJdfPath, false);
        } else {
            writer.writeJobAndMediaColorProfileInputElements(root, cap.get(), kJdfPath, false);
        }
    }
    auto reference = files("job-color-profile-reference-output", {"r1.icc", "r2.icc"});
    writer.writeJobColorProfileReferenceOutput(reference.get(), root, false);
    // Rendering intents share the container; none joins a profile op, though
    // the input op of rgb-text lists the same grouping values.
    CapIntegerType intent("job-color-rendering-intent-rgb-text");
    intent.addValue(2);
    CapIntegerType all("job-color-rendering-intent");
    all.addValue(4);
    writer.writeJobRenderingIntent(root, &intent, kJdfPath, false);
    writer.writeJobRenderingIntent(root, &all, kJdfPath, false);
    // Each of the two intents must have an op of its own directly in the container.
    EXPECT_EQ(XMLUtil::getElementsByXPath(root, kContainer + "/DevCap/EnumerationState[@Name=RenderingIntent]").size(), 2u);
    for (const DOMElement *op : XMLUtil::getElementsByXPath(root, kContainer + "/DevCap")) {
        // The container's DevCap children also include side partitions and the intent ops, so
        // those without a plain FileSpec are skipped before the check.
        if (XMLUtil::getElementByTagName(op, "DevCap[@Name=FileSpec]") == nullptr) continue;
        EXPECT_EQ(XMLUtil::getElementByTagName(op, "EnumerationState[@Name=RenderingIntent]"), nullptr);
    }
    // Written as text; the reference reads back as an EnumerationState kind.
    const std::string document = XMLUtil::toString(root, true, false);
    // A copy, because expected is compared again below without the reference profile.
    std::string expectedAll = expected;
    // The reference name sorts after the other "job-" names and before the first "media-" name, so
    // its line belongs exactly at this point.
    expectedAll.insert(expectedAll.find("String media-"),
                       "String job-color-profile-reference-output state=2 {r1.icc,r2.icc,} default=- required= regexp=\n");
    XMLFile file(document);
    OwnedMap read;
    EXPECT_EQ(readProfiles(file.getRoot(), false, read), expectedAll) << document;
    // The intents go into a separate map, and their readers must find just the two intents
    // although the container also holds the profile ops.
    OwnedMap intents;
    DevCapReader reader;
    reader.readJobRenderingIntent(file.getRoot(), "", intents.map, kJdfPath, false);
    reader.readJobRenderingIntentRGB(file.getRoot(), "", intents.map, kJdfPath, false);
    EXPECT_EQ(intents.text(), "Integer job-color-rendering-intent {4,} default=- required=\n"
                              "Integer job-color-rendering-intent-rgb-text {2,} default=- required=\n");

    // Once more through DeviceCap.
    DeviceCapFactory factory;
    std::unique_ptr<DeviceCap> deviceCap(factory.newDeviceCap(document));
    ASSERT_NE(deviceCap, nullptr);
    std::string throughDocument;
    // Looks up each capability by name in the sorted order, so the lines match expected without
    // relying on how DeviceCap stores them.
    for (const auto &cap : written) throughDocument += render(deviceCap->get(cap->getName())) + "\n";
    EXPECT_EQ(throughDocument, expected);

    // The media names in a catalog entry.
    DOMElement *entry = XMLUtil::createElementByPathName(root, "DevCap[@Name=CatalogEntry]");
    std::string expectedMedia;
    for (const auto &cap : written) {
        // The test writes just the "media-" names into the entry, so the expected text is
        // collected anew.
        if (cap->getName().compare(0, 6, "media-") != 0) continue;
        expectedMedia += render(cap.get()) + "\n";
        if (cap->getName().find("-output") != std::string::npos) {
            writer.writeJobAndMediaColorProfileOutputElements(entry, cap.get(), kJdfPath, true);
        } else {
            writer.writeJobAndMediaColorProfileInputElements(entry, cap.get(), kJdfPath, true);
        }
    }
    // Serialising the entry alone makes it the root of the new document, which is the element the
    // relative readers start from.
    XMLFile entryFile(XMLUtil::toString(entry, false, false));
    OwnedMap entryRead;
    EXPECT_EQ(readProfiles(entryFile.getRoot(), true, entryRead), expectedMedia);
    // And through the document's catalog walk, which sets the flag itself.
    OwnedMap walked;
    walked.map = deviceCap->populateCapabilityMapCatalog(entryFile.getRoot());
    OwnedMap profilesOnly;
    for (auto &entry : walked.map) {
        // The walk may add other capabilities, so only the profile names are kept. Swapping moves
        // each capability across and leaves an empty slot behind, so no capability ends up in both
        // owning maps. Inside the loop, entry is the map pair and hides the DOM element of that
        // name.
        if (entry.first.find("color-profile") != std::string::npos) std::swap(profilesOnly.map[entry.first], entry.second);
    }
    EXPECT_EQ(profilesOnly.text(), expectedMedia);
}

} // namespace
