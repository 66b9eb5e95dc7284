/*
 * These tests run DevCapReader and DevCapWriter over states whose form in the XML differs from the
 * capability in memory: numbers kept as integers, pairs and rectangles split over several
 * capabilities, units held in nested Comment elements, and objects known only by a name. The
 * reading cases parse a literal document into a map and compare rendered text and log output. The
 * writing cases inspect the target's text or its elements. The rest share one table of rows, which
 * says how to build, write and read each group of capabilities, so a row is written, its text
 * parsed again and the result compared with what went in. The last tests repeat the reading, and
 * then the whole table, through a complete DeviceCap.
 */
#include "CapJtObjType.h"
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "DeviceCap.h"
#include "DeviceCapFactory.h"
#include "StateWriter.h"
#include "XMLFile.h"
#include "capability_text.h"
#include "codec_fixture.h"
#include "codec_test_support.h"
#include "device_cap_round_trip.h"
#include "log_capture.h"
#include "owned_map.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using capability_text::render;
using Map = DevCapReader::CapabilityMap;

// The predicates contain @ signs too, but only the one in the last step names the attribute, here
// Amount. A reader that simply looked for any @ would take the wrong one. In the reading cases
// this path selects a DevCaps named Component whose Context and LinkUsage both match.
const char COPIES_PATH[] = "Component[@Context='Link' and @LinkUsage='Output']/@Amount";
// Here the predicates are written without @, so both spellings are exercised. The Location step
// corresponds to a nested DevCap inside the Component DevCaps, and LocationName is the Name of the
// StringState in it.
const char OUTPUT_BIN_PATH[] =
    "Component[TypeOccurrenceNum='8' and LinkUsage='Output']/Location/@LocationName";

using codec_fixture::Document;

// XML allows a single root element, so this lets a body hold several sibling DevCaps. The body is
// pasted in unescaped and must be well formed. An empty body gives a document with nothing to
// find, enough for cases in which the path itself is rejected.
std::string wrap(const std::string &body) {
    return "<DeviceCap>" + body + "</DeviceCap>";
}

using codec_test::Target;

// The caller owns the returned capability. The localisation is added so that the round trips start
// from something the XML does not carry back; comparisons therefore go through withoutLocs.
CapDoubleType *doubles(const std::string &name, double lower, double upper, double fallback) {
    auto *cap = new CapDoubleType(name);
    cap->addRange(lower, upper);
    cap->setDefault(fallback);
    cap->addLoc("de", "Hilfe", name);
    return cap;
}

// The integer counterpart of doubles, with the same ownership and the same localisation. The
// refusal test also uses it to hand a capability of the wrong type to the writers for doubles.
CapIntegerType *integers(const std::string &name, long lower, long upper, long fallback) {
    auto *cap = new CapIntegerType(name);
    cap->addRange(lower, upper);
    cap->setDefault(fallback);
    cap->addLoc("de", "Hilfe", name);
    return cap;
}

// The text of a capability with its own localisations left out.
std::string withoutLocs(CapAttribute *cap) {
    // Everything from the first " loc(" onwards is cut, so this relies on localisations coming
    // last in the rendered text: whatever followed them would drop out of the comparison
    // unnoticed. Text without a localisation is returned whole.
    const std::string full = render(cap);
    const std::string::size_type loc = full.find(" loc(");
    return loc == std::string::npos ? full : full.substr(0, loc);
}

using Read = std::function<void(DevCapReader &, XMLUtil::DOMElement *, Map &)>;

// The number state at the path, read as an integer capability.
Read asInteger(const std::string &name, const std::string &path) {
    // Name and path are captured by value because the returned function is stored in a Case and
    // called long after the arguments are gone. The final false selects absolute paths, the same
    // flag the table tests pass as relative.
    return [name, path](DevCapReader &r, XMLUtil::DOMElement *e, Map &m) {
        r.readConvertDoubleToInteger(e, name, m, path, false);
    };
}

// Each case reads one small document with a fresh reader and map, then checks both what was stored
// and what was logged. An absent capability with an empty log is therefore a distinct outcome from
// a rejected path, which leaves an error line.
TEST(GenericStatesCodecTest, ReadingEdgeCases) {
    // In stored, the first string is a capability name and the second the start of its expected
    // text, or "absent" if nothing may be stored under that name. In logged, an empty string
    // demands a silent read; anything else is the complete message without its time stamp.
    struct Case {
        const char *what;
        std::string document;
        Read read;
        std::vector<std::pair<std::string, std::string>> stored;
        const char *logged;
    };
    // Shared by the pair case and the units case. The two Comment DevCaps have the same name and
    // differ only in their contents, so a reader has to look at the Attribute NameState to tell
    // that Millimeter belongs to ImplicitGutter and Point to CreepValue.
    const std::string creep =
        "<DevCaps Name='LayoutPreparationParams'><DevCap>"
        "<XYPairState Name='CreepValue' AllowedValueList='0 0 ~ 10.5 20.25' DefaultValue='1.5 2'/>"
        "<DevCap Name='Comment'><StringState><Value AllowedValue='Millimeter'/></StringState>"
        "<NameState Name='Attribute' AllowedValueList='ImplicitGutter'/></DevCap>"
        "<DevCap Name='Comment'><StringState><Value AllowedValue='Point'/></StringState>"
        "<NameState Name='Attribute' AllowedValueList='CreepValue'/></DevCap>"
        "</DevCap></DevCaps>";
    // Number states hold doubles, so reading them as integers has to settle fractions and range. A
    // default of 1.9 becomes 1, not 2, and the bounds -1e300 and 1e300 end at LONG_MIN and
    // LONG_MAX, since converting an out-of-range double to long is undefined in C++. Without a
    // DefaultValue the text shows default=-. The path cases separate an empty path from one whose
    // last step lacks an @, each with its own message.
    const Case cases[] = {
        {"job-copies 1 ~ 9999, default 1.9",
         wrap("<DevCaps Name='Component' Context='Link' LinkUsage='Output'><DevCap>"
              "<NumberState Name='Amount' AllowedValueList='1 ~ 9999' "
              "DefaultValue='1.9'/></DevCap></DevCaps>"),
         asInteger("job-copies", COPIES_PATH),
         {{"job-copies", "Integer job-copies {1 ~ 9999,} default=1 required="}},
         ""},
        {"job-copies beyond long saturates",
         wrap("<DevCaps Name='Component' Context='Link' LinkUsage='Output'><DevCap>"
              "<NumberState Name='Amount' AllowedValueList='-1e300 ~ 1e300'/></DevCap></DevCaps>"),
         asInteger("job-copies", COPIES_PATH),
         {{"job-copies", "Integer job-copies {" + std::to_string(LONG_MIN) + " ~ " +
                             std::to_string(LONG_MAX) + ",} default=- required="}},
         ""},
        // Both number-state capabilities, with the paths that name no attribute.
        {"job-copies path without @", wrap(""), asInteger("job-copies", "Component/Amount"),
         {{"job-copies", "absent"}}, "Error: missing attribute name in @XPath for job-copies"},
        {"job-copies empty path", wrap(""), asInteger("job-copies", ""), {{"job-copies", "absent"}},
         "Error: missing @XPath attribute for job-copies"},
        {"job-copies path with an @ in its predicates only", wrap(""),
         asInteger("job-copies", "Component[@Context='Link' and @LinkUsage='Output']/Amount"),
         {{"job-copies", "absent"}}, "Error: missing attribute name in @XPath for job-copies"},
        {"stitching-angle path without @", wrap(""),
         asInteger("stitching-angle", "StitchingParams/Angle"), {{"stitching-angle", "absent"}},
         "Error: missing attribute name in @XPath for stitching-angle"},
        {"stitching-angle empty path", wrap(""), asInteger("stitching-angle", ""),
         {{"stitching-angle", "absent"}}, "Error: missing @XPath attribute for stitching-angle"},
        {"creep pair",
         wrap(creep),
         [](DevCapReader &r, XMLUtil::DOMElement *e, Map &m) {
             // One XYPairState feeds two capabilities. The list '0 0 ~ 10.5 20.25' is a lower pair
             // and an upper pair, so x gets 0 to 10.5 and y gets 0 to 20.25; the default '1.5 2'
             // splits into 1.5 and 2.0 in the same way.
             r.readDoubleXYPairElements(e, "job-number-up-creep-x", "job-number-up-creep-y", m,
                                        "LayoutPreparationParams/@CreepValue", false);
         },
         {{"job-number-up-creep-x", "Double job-number-up-creep-x {0.0 ~ 10.5,} default=1.5"},
          {"job-number-up-creep-y", "Double job-number-up-creep-y {0.0 ~ 20.25,} default=2.0"}},
         ""},
        {"600.5 read as 600",
         wrap("<DevCaps Name='RenderingParams'><DevCap><DevCap Name='ObjectResolution'>"
              "<XYPairState Name='Resolution' AllowedValueList='600.5 1200.9' DefaultValue='600.5 "
              "1200.9'/>"
              "</DevCap></DevCap></DevCaps>"),
         [](DevCapReader &r, XMLUtil::DOMElement *e, Map &m) {
             // A list without a ~ is one pair of single values, not a range. The fractions are
             // dropped, not rounded: 600.5 gives 600 and 1200.9 gives 1200, for the allowed values
             // and the defaults alike.
             r.readIntegerXYPairElements(e, "job-output-resolution-x", "job-output-resolution-y", m,
                                         "RenderingParams/ObjectResolution/@Resolution", false);
         },
         {{"job-output-resolution-x",
           "Integer job-output-resolution-x {600,} default=600 required="},
          {"job-output-resolution-y",
           "Integer job-output-resolution-y {1200,} default=1200 required="}},
         ""},
        {"units of two Comment DevCaps",
         wrap(creep),
         [](DevCapReader &r, XMLUtil::DOMElement *e, Map &m) {
             // All three reads use the same path, and only the wanted attribute name picks the
             // Comment. This one is satisfied by the first.
             r.readCommentAttributeUnits(e, "job-number-up-gutter-units", "ImplicitGutter", m,
                                         "LayoutPreparationParams/Comment", false);
             // The first Comment does not match here, so the search has to go on to the second to
             // find Point.
             r.readCommentAttributeUnits(e, "job-number-up-creep-units", "CreepValue", m,
                                         "LayoutPreparationParams/Comment", false);
             // No Comment speaks of SurfaceContentsBox. The capability stays absent and nothing is
             // logged, because a missing optional state is not an error.
             r.readCommentAttributeUnits(e, "job-number-up-scb-units", "SurfaceContentsBox", m,
                                         "LayoutPreparationParams/Comment", false);
         },
         {{"job-number-up-gutter-units", "String job-number-up-gutter-units state=3 {Millimeter,}"},
          {"job-number-up-creep-units", "String job-number-up-creep-units state=3 {Point,}"},
          {"job-number-up-scb-units", "absent"}},
         ""},
        {"a Comment with an extra NameState",
         wrap("<DevCaps Name='LayoutPreparationParams'><DevCap><DevCap Name='Comment'>"
              "<StringState><Value AllowedValue='Inch'/></StringState>"
              "<NameState Name='Attribute' AllowedValueList='ClipBox'/>"
              "<NameState Name='Attribute' "
              "AllowedValueList='CreepValue'/></DevCap></DevCap></DevCaps>"),
         [](DevCapReader &r, XMLUtil::DOMElement *e, Map &m) {
             // The second NameState does name CreepValue, yet nothing is stored: a Comment with
             // two Attribute states does not say clearly which one its unit belongs to, so one
             // matching state among them is not enough.
             r.readCommentAttributeUnits(e, "job-number-up-creep-units", "CreepValue", m,
                                         "LayoutPreparationParams/Comment", false);
         },
         {{"job-number-up-creep-units", "absent"}},
         ""},
        {"job-comment with one value, job-comments with none",
         wrap("<DevCaps Name='Comment'><DevCap><NameState Name='Name' "
              "AllowedValueList='JobDescription'/>"
              "<NameState Name='ID'/></DevCap></DevCaps>"),
         [](DevCapReader &r, XMLUtil::DOMElement *e, Map &m) {
             // The object is stored only as present, with no values of its own. Its condition is
             // that the NameState lists the wanted value, here JobDescription, and no other.
             r.readEnumStateAsObject(e, "job-comment", m, "Comment/@Name", "NameState",
                                     "JobDescription", false);
             // The ID NameState has no AllowedValueList at all, and the object is still stored.
             r.readEnumStateAsObject(e, "job-comments", m, "Comment/@ID", "NameState", "", false);
             // This looks at the same Name state as job-comment but wants another value. It stays
             // absent, which shows that finding the state is not sufficient without the value.
             r.readEnumStateAsObject(e, "job-banner-page-text", m, "Comment/@Name", "NameState",
                                     "velacrest:BannerPageText", false);
         },
         {{"job-comment", "Capability JTOBJ_TYPE job-comment"},
          {"job-comments", "Capability JTOBJ_TYPE job-comments"},
          {"job-banner-page-text", "absent"}},
         ""},
        {"job-comment with two values",
         wrap(
             "<DevCaps Name='Comment'><DevCap>"
             "<NameState Name='Name' AllowedValueList='JobDescription Other'/></DevCap></DevCaps>"),
         [](DevCapReader &r, XMLUtil::DOMElement *e, Map &m) {
             // The wanted value comes first in the list, but Other follows it. A list with more
             // than the one value is not taken as this object, so nothing is stored.
             r.readEnumStateAsObject(e, "job-comment", m, "Comment/@Name", "NameState",
                                     "JobDescription", false);
         },
         {{"job-comment", "absent"}},
         ""},
        {"rectangle parts without a name are skipped",
         wrap("<DevCaps Name='LayoutPreparationParams'><DevCap>"
              "<RectangleState Name='SurfaceContentsBox' AllowedValueList='0 0 1 2 ~ 5 6 7 8'/>"
              "</DevCap></DevCaps>"),
         [](DevCapReader &r, XMLUtil::DOMElement *e, Map &m) {
             // Each bound of the range holds four numbers, and a part takes the number at its own
             // position from both. From '0 0 1 2 ~ 5 6 7 8' the first part gets 0 to 5 and the
             // third 1 to 7. The second and fourth parts have no name here and must not shift the
             // others.
             r.readDoubleRectangleElements(e, "job-number-up-scb-lower-left-x", "",
                                           "job-number-up-scb-upper-right-x", "", m,
                                           "LayoutPreparationParams/@SurfaceContentsBox", false);
             // Counted inside the read because only here is the map at hand. Entries for the two
             // unnamed parts would share one key and raise the size to 3.
             EXPECT_EQ(m.size(), 2u);
         },
         {{"job-number-up-scb-lower-left-x", "Double job-number-up-scb-lower-left-x {0.0 ~ 5"},
          {"job-number-up-scb-upper-right-x", "Double job-number-up-scb-upper-right-x {1.0 ~ 7"},
          {"", "absent"}},
         ""},
        {"job-output-bin-name: the StringState wins",
         wrap("<DevCaps Name='DigitalPrintingParams'><DevCap>"
              "<NameState Name='OutputBin' AllowedValueList='Top'/></DevCap></DevCaps>"
              "<DevCaps Name='Component' TypeOccurrenceNum='8' LinkUsage='Output'><DevCap><DevCap "
              "Name='Location'><StringState Name='LocationName'><Value "
              "AllowedValue='Stacker'/></StringState>"
              "</DevCap></DevCap></DevCaps>"),
         [](DevCapReader &r, XMLUtil::DOMElement *e, Map &m) {
             // Both sources are present: Top in a NameState and Stacker in a StringState. The
             // result holds Stacker alone, with state=3, so the values are not merged.
             r.readNameOrStringState(e, "job-output-bin-name", m,
                                     "DigitalPrintingParams/@OutputBin", OUTPUT_BIN_PATH, false);
         },
         {{"job-output-bin-name", "String job-output-bin-name state=3 {Stacker,}"}},
         ""},
        {"job-output-bin-name as a NameState alone",
         wrap("<DevCaps Name='DigitalPrintingParams'><DevCap>"
              "<NameState Name='OutputBin' AllowedValueList='Top'/></DevCap></DevCaps>"),
         [](DevCapReader &r, XMLUtil::DOMElement *e, Map &m) {
             // With no StringState in the document the NameState is used, and the capability
             // records that origin as state=1 instead of 3.
             r.readNameOrStringState(e, "job-output-bin-name", m,
                                     "DigitalPrintingParams/@OutputBin", OUTPUT_BIN_PATH, false);
         },
         {{"job-output-bin-name", "String job-output-bin-name state=1 {Top,}"}},
         ""},
    };
    // Document, reader and map are created anew for each case, since several cases store under the
    // same capability name and a leftover entry would hide a failed read.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Document document(c.document);
        DevCapReader reader;
        OwnedMap out;
        // The read runs inside the capture, so the returned log holds only what this one call
        // wrote, while the map is filled through the reference.
        const std::string log = captureLog([&] { c.read(reader, document.base(), out.map); });
        for (const auto &entry : c.stored) {
            const std::string text = out.text(entry.first);
            // Only the beginning is compared, so a case may leave out the tail of the rendering,
            // such as localisations or further fields. The whole text is printed on failure.
            EXPECT_EQ(text.substr(0, entry.second.size()), entry.second) << text;
        }
        if (*c.logged == '\0') {
            EXPECT_EQ(log, "");
        } else {
            // One line: the time stamp, " : " and the message.
            const std::string::size_type text = log.find(" : ");
            // Without a separator the whole log is compared, so an unexpected format shows up in
            // the failure output. As the expected text ends in a single newline, a second log line
            // also fails the case.
            EXPECT_EQ(text == std::string::npos ? log : log.substr(text + 3),
                      std::string(c.logged) + "\n");
        }
    }
}

// A writer given a missing part or one of the wrong type has to give up before it creates
// anything, because a half-built DevCaps would remain in the document. Every call here must
// therefore leave the target as it was.
TEST(GenericStatesCodecTest, WritersRefuseIncompleteInput) {
    Target target(false);
    DevCapWriter writer;
    std::unique_ptr<CapDoubleType> x(doubles("job-number-up-creep-x", 0, 10, 1));
    std::unique_ptr<CapIntegerType> y(integers("job-number-up-creep-y", 0, 10, 1));
    // Taken before the first call and compared once after the last, so it covers all calls
    // together. A failure does not tell which of them wrote something.
    const std::string empty = target.text();
    // The first part is a double as required, but the second is an integer capability. One
    // unsuitable part is enough to refuse the pair.
    writer.writeDoubleXYPairElements(target.root, x.get(), y.get(),
                                     "LayoutPreparationParams/@CreepValue", false);
    // The same mixed pair, now with the first part as the unsuitable one for the integer writer.
    writer.writeIntegerXYPairElements(target.root, x.get(), y.get(),
                                      "LayoutPreparationParams/@CreepValue", false);
    // A pair with only one capability cannot be written, since each value in an XYPairState needs
    // both numbers.
    writer.writeDoubleXYPairElements(target.root, x.get(), nullptr,
                                     "LayoutPreparationParams/@CreepValue", false);
    std::unique_ptr<CapDoubleType> parts[3] = {
        std::unique_ptr<CapDoubleType>(doubles("a", 0, 1, 0)),
        std::unique_ptr<CapDoubleType>(doubles("b", 0, 1, 0)),
        std::unique_ptr<CapDoubleType>(doubles("c", 0, 1, 0))};
    // The rectangle needs all four parts; here the last is null, after three usable ones.
    writer.writeDoubleRectangleElements(target.root, parts[0].get(), parts[1].get(), parts[2].get(),
                                        nullptr, "LayoutPreparationParams/@SurfaceContentsBox",
                                        false);
    // Here the fourth part exists but is an integer capability, so a mere null check would not
    // catch it.
    writer.writeDoubleRectangleElements(target.root, parts[0].get(), parts[1].get(), parts[2].get(),
                                        y.get(), "LayoutPreparationParams/@SurfaceContentsBox",
                                        false);
    // This writer takes integer capabilities only and reports refusal through its result, for a
    // double capability as well as for null.
    EXPECT_FALSE(writer.writeConvertIntegerToDouble(x.get(), target.root, COPIES_PATH, false));
    EXPECT_FALSE(writer.writeConvertIntegerToDouble(nullptr, target.root, COPIES_PATH, false));
    writer.writeCommentAttributeUnits(target.root, nullptr, "CreepValue",
                                      "LayoutPreparationParams/Comment", false, true);
    writer.writeEnumState(target.root, nullptr, "Comment/@Name", "NameState", "JobDescription",
                          false);
    EXPECT_EQ(target.text(), empty);
}

// Checks the written elements directly. The round trips alone could not do this: a writer and a
// reader that agree on a wrong shape would still pass them.
TEST(GenericStatesCodecTest, WrittenShapes) {
    Target target(false);
    DevCapWriter writer;
    std::unique_ptr<CapIntegerType> copies(integers("job-copies", 1, 999, 1));
    EXPECT_TRUE(writer.writeConvertIntegerToDouble(copies.get(), target.root, COPIES_PATH, false));
    // Builds a units capability with a single value. It is set to STRING_STATE because the units
    // are written as a StringState inside the Comment.
    auto units = [](const std::string &name, const std::string &value) {
        auto *cap = new CapStringType(name);
        cap->setState(CapStringType::STRING_STATE);
        cap->addValue(value);
        return std::unique_ptr<CapStringType>(cap);
    };
    auto gutter = units("job-number-up-gutter-units", "Millimeter");
    auto scb = units("job-number-up-scb-units", "Point");
    // The last argument is the reuse flag. With false in both calls, each unit gets a Comment
    // DevCap of its own even though the path is the same.
    writer.writeCommentAttributeUnits(target.root, gutter.get(), "ImplicitGutter",
                                      "LayoutPreparationParams/Comment", false, false);
    writer.writeCommentAttributeUnits(target.root, scb.get(), "SurfaceContentsBox",
                                      "LayoutPreparationParams/Comment", false, false);
    std::unique_ptr<CapDoubleType> x(doubles("job-number-up-creep-x", 0, 10, 1));
    std::unique_ptr<CapDoubleType> y(doubles("job-number-up-creep-y", 0, 20, 2));
    writer.writeDoubleXYPairElements(target.root, x.get(), y.get(),
                                     "LayoutPreparationParams/@CreepValue", false);
    CapJtObjType comment("job-comment");
    writer.writeEnumState(target.root, &comment, "Comment/@Name", "NameState", "JobDescription",
                          false);

    XMLUtil::DOMElement *root = target.document;
    // These query paths use the element names of the written XML, DevCaps, DevCap and the state,
    // with each name in a predicate. The path given to the writer, in contrast, uses the names
    // themselves as steps.
    XMLUtil::DOMElement *amount = XMLUtil::getElementByPathName(
        root, "DevCaps[@Name=Component]/DevCap/NumberState[@Name=Amount]");
    // An assertion that ends the test, because the element is used on the next line.
    ASSERT_NE(amount, nullptr) << target.text();
    // The integers 1 and 999 are written in the form of doubles, as a number state holds them.
    // Reading them back as integers is the reverse step.
    EXPECT_EQ(XMLUtil::getAttributeByPathName(amount, "@AllowedValueList"), "1.0 ~ 999.0");
    const auto comments = XMLUtil::getElementsByXPath(
        root, "DevCaps[@Name=LayoutPreparationParams]/DevCap/DevCap[@Name=Comment]");
    // The checks below index both entries, so the test must stop here if the count differs.
    ASSERT_EQ(comments.size(), 2u) << target.text();
    // Each Comment must hold exactly one StringState and one NameState called Attribute. The
    // reading case with an extra NameState shows that a Comment with more than that yields no
    // units.
    for (XMLUtil::DOMElement *c : comments) {
        const auto children = XMLUtil::getElementsByTagName(c, "*", false);
        EXPECT_EQ(XMLUtil::getElementsByTagName(c, "StringState", false).size(), 1u);
        ASSERT_EQ(XMLUtil::getElementsByTagName(c, "NameState", false).size(), 1u);
        EXPECT_EQ(XMLUtil::getNodeName(XMLUtil::getElementByTagName(c, "NameState")), "NameState");
        EXPECT_EQ(XMLUtil::getAttributeByPathName(c, "NameState/@Name"), "Attribute");
        // The unit's StringState carries no Name, just as in the documents the reading cases
        // parse. The cast bridges char16_t and the character type Xerces was built with.
        EXPECT_FALSE(XMLUtil::getElementByTagName(c, "StringState")
                         ->hasAttribute(reinterpret_cast<const XMLCh *>(u"Name")));
    }
    // The Comments stand in the order of the write calls: gutter first, then scb.
    EXPECT_EQ(XMLUtil::getAttributeByPathName(comments[0], "NameState/@AllowedValueList"),
              "ImplicitGutter");
    EXPECT_EQ(XMLUtil::getAttributeByPathName(comments[1], "NameState/@AllowedValueList"),
              "SurfaceContentsBox");
    // The pair was written after the Comments and has to be found under the same DevCaps name,
    // next to them and not within one.
    EXPECT_NE(
        XMLUtil::getElementByPathName(
            root, "DevCaps[@Name=LayoutPreparationParams]/DevCap/XYPairState[@Name=CreepValue]"),
        nullptr);
    // This Comment is a DevCaps of its own at the top, unlike the Comment DevCaps nested in
    // LayoutPreparationParams. The wanted value has become the only allowed one, which is what
    // reading the object back requires.
    EXPECT_EQ(XMLUtil::getAttributeByPathName(
                  root, "DevCaps[@Name=Comment]/DevCap/NameState/@AllowedValueList"),
              "JobDescription");
}

// One row of the family's table: how its capabilities are built, written
// and read, and what reading gives back.
struct Row {
    // Selects the branch in capabilitiesOf, write and read. Text that matches no named branch ends
    // up in the last one of each, the string handling, so a misspelled form is not reported as
    // such.
    const char *form;
    // The order is that of the reader and writer arguments: x before y, and for a rectangle lower
    // left x and y, then upper right x and y. The branches index this list directly, so a pair
    // needs two names and a rectangle four.
    std::vector<std::string> names;
    // Where the writer puts the state. For "name or string" this is the path of the StringState.
    std::string path;
    std::string argument; // attribute name, wanted value, or the NameState path
    // Used by the units form alone, and only when writing; it is passed on to
    // writeCommentAttributeUnits.
    bool reuse;
};

const std::vector<Row> &rows() {
    // Built once on the first call and then shared by reference. Several rows deliberately meet at
    // one path, such as the three units under LayoutPreparationParams/Comment, which matters when
    // all rows go into a single document. Capability names must stay unique across rows, because
    // the last test keys its expected texts by name.
    static const std::vector<Row> table = {
        {"integer", {"job-copies"}, COPIES_PATH, "", false},
        {"integer", {"stitching-angle"}, "StitchingParams/@Angle", "", false},
        {"pair",
         {"job-number-up-creep-x", "job-number-up-creep-y"},
         "LayoutPreparationParams/@CreepValue",
         "",
         false},
        {"pair",
         {"job-number-up-gutter-x", "job-number-up-gutter-y"},
         "LayoutPreparationParams/@ImplicitGutter",
         "",
         false},
        {"pair",
         {"job-image-shift-back-x", "job-image-shift-back-y"},
         "LayoutPreparationParams/ImageShift/@ShiftBack",
         "",
         false},
        {"pair",
         {"job-image-shift-front-x", "job-image-shift-front-y"},
         "LayoutPreparationParams/ImageShift/@ShiftFront",
         "",
         false},
        {"pair",
         {"page-cell-image-shift-back-x", "page-cell-image-shift-back-y"},
         "LayoutPreparationParams/PageCell/ImageShift/@ShiftBack",
         "",
         false},
        {"pair",
         {"page-cell-image-shift-front-x", "page-cell-image-shift-front-y"},
         "LayoutPreparationParams/PageCell/ImageShift/@ShiftFront",
         "",
         false},
        {"pair",
         {"page-cell-trim-size-x", "page-cell-trim-size-y"},
         "LayoutPreparationParams/PageCell/@TrimSize",
         "",
         false},
        {"integer pair",
         {"job-output-resolution-x", "job-output-resolution-y"},
         "RenderingParams/ObjectResolution/@Resolution",
         "",
         false},
        {"integer pair",
         {"job-resolution-image-x", "job-resolution-image-y"},
         "InterpretingParams/ObjectResolution/@Resolution",
         "",
         false},
        {"rectangle",
         {"job-number-up-scb-lower-left-x", "job-number-up-scb-lower-left-y",
          "job-number-up-scb-upper-right-x", "job-number-up-scb-upper-right-y"},
         "LayoutPreparationParams/@SurfaceContentsBox",
         "",
         false},
        {"rectangle",
         {"page-cell-clip-box-lower-left-x", "page-cell-clip-box-lower-left-y",
          "page-cell-clip-box-upper-right-x", "page-cell-clip-box-upper-right-y"},
         "LayoutPreparationParams/PageCell/@ClipBox",
         "",
         false},
        {"units",
         {"job-number-up-creep-units"},
         "LayoutPreparationParams/Comment",
         "CreepValue",
         true},
        {"units",
         {"job-number-up-gutter-units"},
         "LayoutPreparationParams/Comment",
         "ImplicitGutter",
         false},
        {"units",
         {"job-number-up-scb-units"},
         "LayoutPreparationParams/Comment",
         "SurfaceContentsBox",
         false},
        {"units",
         {"page-cell-clip-box-units"},
         "LayoutPreparationParams/PageCell/Comment",
         "ClipBox",
         false},
        {"units",
         {"page-cell-trim-size-units"},
         "LayoutPreparationParams/PageCell/Comment",
         "TrimSize",
         false},
        {"units",
         {"job-image-shift-units"},
         "LayoutPreparationParams/ImageShift/Comment",
         "ShiftFront",
         true},
        {"object", {"job-comment"}, "Comment/@Name", "JobDescription", false},
        {"object", {"job-comments"}, "Comment/@ID", "", false},
        {"object", {"job-banner-page-text"}, "Comment/@Name", "velacrest:BannerPageText", false},
        {"name or string",
         {"job-output-bin-name"},
         OUTPUT_BIN_PATH,
         "DigitalPrintingParams/@OutputBin",
         false},
    };
    return table;
}

// The capabilities of a row, each with a localisation the codec drops.
std::vector<CapAttribute *> capabilitiesOf(const Row &row) {
    // The pointers are owning, and the caller has to delete them or hand them on. They come in the
    // order of row.names, which write relies on.
    std::vector<CapAttribute *> caps;
    const std::string form = row.form;
    for (std::size_t i = 0; i < row.names.size(); ++i) {
        const std::string &name = row.names[i];
        if (form == "integer" || form == "integer pair") {
            // The lower bound grows with the position, 300 for the first part and 301 for the
            // second, so parts that were swapped on the way do not compare equal.
            caps.push_back(integers(name, 300 + long(i), 1200, 600));
        } else if (form == "pair" || form == "rectangle") {
            // Again the lower bound depends on the position: -1.5, -2.5, -3.5 and -4.5 for the
            // four parts of a rectangle. The values have fractions and a sign, so losing either
            // shows.
            caps.push_back(doubles(name, -1.5 - double(i), 10.25, 0.5));
        } else if (form == "object") {
            caps.push_back(new CapJtObjType(name));
        } else {
            // Two values and a default, in contrast to the single values of the reading cases.
            // STRING_STATE is also right for the output bin, since the table writes it as a
            // StringState and the state is part of the compared text.
            auto *text = new CapStringType(name);
            text->setState(CapStringType::STRING_STATE);
            text->addValue("Millimeter");
            text->addValue("Inch");
            text->setDefault("Inch");
            caps.push_back(text);
        }
    }
    return caps;
}

// The capabilities must be those of capabilitiesOf for the same row, as each branch takes as many
// as its form has parts. The branches match those of read, so a new form has to be added to both
// and to capabilitiesOf.
void write(DevCapWriter &writer, XMLUtil::DOMElement *root, const Row &row,
           const std::vector<CapAttribute *> &caps, bool relative) {
    // Copied into a std::string so that == compares the characters and not two pointers.
    const std::string form = row.form;
    if (form == "integer") {
        EXPECT_TRUE(writer.writeConvertIntegerToDouble(caps[0], root, row.path, relative));
    } else if (form == "pair") {
        writer.writeDoubleXYPairElements(root, caps[0], caps[1], row.path, relative);
    } else if (form == "integer pair") {
        writer.writeIntegerXYPairElements(root, caps[0], caps[1], row.path, relative);
    } else if (form == "rectangle") {
        writer.writeDoubleRectangleElements(root, caps[0], caps[1], caps[2], caps[3], row.path,
                                            relative);
    } else if (form == "units") {
        writer.writeCommentAttributeUnits(root, caps[0], row.argument, row.path, relative,
                                          row.reuse);
    } else if (form == "object") {
        writer.writeEnumState(root, caps[0], row.path, "NameState", row.argument, relative);
    } else {
        // The document writes the output bin itself, as a StringState.
        EXPECT_TRUE(StateWriter::createStateElementByJDFPath(root, caps[0], "StringState", row.path,
                                                             relative));
    }
}

// The counterpart of write: same row, same relative flag, but names instead of capabilities,
// because the reader creates those itself.
void read(DevCapReader &reader, XMLUtil::DOMElement *root, const Row &row, Map &map,
          bool relative) {
    const std::string form = row.form;
    const auto &n = row.names;
    if (form == "integer") {
        reader.readConvertDoubleToInteger(root, n[0], map, row.path, relative);
    } else if (form == "pair") {
        reader.readDoubleXYPairElements(root, n[0], n[1], map, row.path, relative);
    } else if (form == "integer pair") {
        reader.readIntegerXYPairElements(root, n[0], n[1], map, row.path, relative);
    } else if (form == "rectangle") {
        reader.readDoubleRectangleElements(root, n[0], n[1], n[2], n[3], map, row.path, relative);
    } else if (form == "units") {
        reader.readCommentAttributeUnits(root, n[0], row.argument, map, row.path, relative);
    } else if (form == "object") {
        reader.readEnumStateAsObject(root, n[0], map, row.path, "NameState", row.argument,
                                     relative);
    } else {
        // The NameState path comes first and the StringState path second, hence argument before
        // path. The row wrote only the StringState, so that is the source found here.
        reader.readNameOrStringState(root, n[0], map, row.argument, row.path, relative);
    }
}

// Each row gets a document of its own, which shows that its form works without any help or
// disturbance from other rows.
TEST(GenericStatesCodecTest, EveryRowRoundTrips) {
    // Keeps the table from shrinking unnoticed, as a removed row would otherwise just be tested no
    // more. Adding a row means raising this number.
    EXPECT_EQ(rows().size(), 23u);
    for (bool relative : {false, true}) {
        for (const Row &row : rows()) {
            SCOPED_TRACE(row.names[0] + (relative ? " relative" : " absolute"));
            std::vector<CapAttribute *> caps = capabilitiesOf(row);
            DevCapWriter writer;
            std::string text;
            {
                // The inner scope ends the target before its text is parsed, so reading can depend
                // on nothing but the text.
                Target target(relative);
                write(writer, target.root, row, caps, relative);
                text = target.text();
            }
            Document document(text, relative);
            // Stops the test if the base element is not found, since the reader would have nothing
            // to start from.
            ASSERT_NE(document.base(), nullptr) << text;
            DevCapReader reader;
            OwnedMap out;
            read(reader, document.base(), row, out.map, relative);
            // No more and no fewer entries than the row has names. An additional capability stored
            // by mistake would escape the comparison by name below.
            EXPECT_EQ(out.map.size(), row.names.size()) << text;
            for (CapAttribute *cap : caps) {
                // Localisations of the parts are lost; presence is all an
                // object keeps.
                EXPECT_EQ(out.text(cap->getName()), withoutLocs(cap)) << text;
                delete cap;
            }
        }
    }
}

} // namespace

namespace {

// The document's walk hands each line's fixed texts to the readers.
TEST(GenericStatesCodecTest, TheWalkPassesTheFixedTexts) {
    // The single readers were called with explicit paths above. Here a factory builds a whole set
    // from one document, so this checks that the set's own reading supplies the right paths and
    // wanted values.
    DeviceCapFactory factory;
    std::unique_ptr<DeviceCap> set(factory.newDeviceCap(wrap(
        "<DevCaps Name='LayoutPreparationParams'><DevCap>"
        "<XYPairState Name='CreepValue' AllowedValueList='0 0 ~ 10 20'/>"
        "<RectangleState Name='SurfaceContentsBox' AllowedValueList='0 0 1 2 ~ 5 6 7 8'/>"
        "<DevCap Name='Comment'><StringState><Value AllowedValue='Point'/></StringState>"
        "<NameState Name='Attribute' AllowedValueList='CreepValue'/></DevCap></DevCap></DevCaps>"
        "<DevCaps Name='Comment'><DevCap><NameState Name='Name' "
        "AllowedValueList='velacrest:BannerPageText'/>"
        "<NameState Name='ID'/></DevCap></DevCaps>"
        "<DevCaps Name='DigitalPrintingParams'><DevCap><NameState Name='OutputBin' "
        "AllowedValueList='Top'/>"
        "</DevCap></DevCaps>")));
    ASSERT_TRUE(set);
    for (const char *name :
         {"job-number-up-creep-x", "job-number-up-creep-y", "job-number-up-creep-units",
          "job-number-up-scb-lower-left-x", "job-number-up-scb-upper-right-y",
          "job-banner-page-text", "job-comments", "job-output-bin-name"}) {
        // Presence is enough for these, as their contents are covered by the reading cases. The
        // rectangle is checked at its first and last part.
        EXPECT_NE(set->get(name), nullptr) << name;
    }
    // The Name state in this document lists only the banner page value, so it must not be taken
    // for a job comment as well.
    EXPECT_EQ(set->get("job-comment"), nullptr);
    // The one Comment is about CreepValue. If the attribute name were not passed on, its unit
    // would also appear here.
    EXPECT_EQ(set->get("job-number-up-gutter-units"), nullptr);
    // The fourth numbers of the two bounds are 2 and 8, so the text proves that the last part was
    // taken from the right position. The cut at 47 is exactly the length of the expected string.
    EXPECT_EQ(render(set->get("job-number-up-scb-upper-right-y")).substr(0, 47),
              "Double job-number-up-scb-upper-right-y {2.0 ~ 8");
}

} // namespace

namespace {

// The whole table once more through the document: set, written, read
// back by a new set (which validates what it reads).
TEST(GenericStatesCodecTest, EveryRowRoundTripsThroughDeviceCap) {
    // All capabilities of the table are gathered first because they go into one set together. This
    // is the harder test: job-comment and job-banner-page-text share Comment/@Name, and a
    // NameState listing two values is not read as job-comment, so their states must be kept apart.
    std::vector<CapAttribute *> caps;
    std::map<std::string, std::string> expected;
    for (const Row &row : rows()) {
        for (CapAttribute *cap : capabilitiesOf(row)) {
            // The expected text is taken now, before the capabilities are handed over, so the
            // comparison at the end needs none of the original pointers.
            expected[cap->getName()] = withoutLocs(cap);
            caps.push_back(cap);
        }
    }
    std::string text;
    std::unique_ptr<DeviceCap> back = throughDeviceCap(caps, text);
    ASSERT_TRUE(back) << text;
    // Driven by the expected names, so each capability of the table is looked up in the new set
    // and compared in full, not just by its beginning.
    for (const auto &entry : expected)
        EXPECT_EQ(render(back->get(entry.first)), entry.second) << text;
}

} // namespace
