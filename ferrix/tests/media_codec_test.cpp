/*
 * Runs the media routines of DevCapReader and DevCapWriter on small XML documents and compares the
 * results with fixed text. Reading tests wrap an XML fragment in a Document, hand its root to one
 * reader call and render what lands in the capability map. Writing tests fill a Target and inspect
 * the elements and attributes that appear. The round trips chain both: capabilities are written,
 * serialized, parsed again, read and compared with a prediction that allows for the known losses.
 * The element handed over and the relative flag must agree, the flag being true exactly when the
 * element is the catalog entry's DevCap.
 */
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "DeviceCap.h"
#include "DeviceCapFactory.h"
#include "XMLFile.h"
#include "capability_text.h"
#include "device_cap_round_trip.h"
#include "log_capture.h"
#include "owned_map.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using capability_text::render;
using Map = DevCapReader::CapabilityMap;

// The two settings every media routine runs in: the job media below the
// DeviceCap root with absolute paths, or one catalog entry's DevCap with
// relative ones.
enum Setting { JOB, ENTRY };
// Loops of the writing and round trip tests use this list. Reading cases carry their own list
// instead, because some of them only make sense in one setting.
const Setting SETTINGS[] = {JOB, ENTRY};
const char *settingName(Setting s) {
    return s == JOB ? "job media" : "catalog entry";
}

// Document looks this path up and Target creates it, both starting at the DeviceCap element. It
// has to match the names that mediaDocument writes, or the ENTRY cases end up with a null root.
const char ENTRY_PATH[] = "DevCaps[@Name=Media]/DevCap[@Name=Entry]";

// A document whose media description (job media or entry) holds the body.
std::string mediaDocument(const std::string &body, Setting setting) {
    // The body is pasted in unescaped, so it must be a well-formed fragment. Here it goes into the
    // only DevCap of the Media DevCaps, which has no name.
    if (setting == JOB)
        return "<DeviceCap><DevCaps Name='Media'><DevCap>" + body +
               "</DevCap></DevCaps></DeviceCap>";
    // An empty DevCap stands ahead of the entry on purpose: a routine that took the first DevCap
    // below Media, rather than the element it was given, would find nothing here.
    return "<DeviceCap><DevCaps Name='Media'><DevCap/><DevCap Name='Entry' DevNS='VelaCrest'>" +
           body + "</DevCap></DevCaps></DeviceCap>";
}

// Parses a text and picks the element a reader call starts from. The root belongs to the tree
// behind file, so the Document must outlive each use of it.
struct Document {
    Document(const std::string &text, Setting setting) : file(text) {
        root = file.getRoot();
        // The path is resolved only on a root that exists, and the lookup may itself give null.
        // Tests therefore assert on root before they read from it.
        if (root != nullptr && setting == ENTRY)
            root = XMLUtil::getElementByPathName(root, ENTRY_PATH);
    }
    XMLFile file;
    // The DeviceCap element for JOB, the DevCap named Entry for ENTRY, or null if there is no such
    // element.
    XMLUtil::DOMElement *root;
};

// A fresh document to write into: the root, or an entry below the Media DevCaps.
struct Target {
    // For JOB the DeviceCap element stays empty, so the writer under test has to create the Media
    // DevCaps and its DevCap itself. For ENTRY both exist beforehand and the writer starts inside
    // the entry.
    explicit Target(Setting setting) {
        document = XMLUtil::newElement("DeviceCap");
        root = setting == ENTRY ? XMLUtil::createElementByPathName(document, ENTRY_PATH) : document;
    }
    // Releasing the owning Xerces document frees its nodes too. Elements taken from a Target are
    // invalid after its scope ends, so results needed later are copied out as strings first.
    ~Target() { document->getOwnerDocument()->release(); }
    // Serializes from the DeviceCap element even for ENTRY, so the text includes the path down to
    // the entry and a Document of the same setting can parse it again.
    std::string text() const { return XMLUtil::toString(document, true, false); }
    // The element the media description lives in.
    XMLUtil::DOMElement *media(Setting setting) const {
        // The JOB element is looked up on each call because a writer creates it. Call this after
        // writing; before that there is nothing to find.
        return setting == ENTRY
                   ? root
                   : XMLUtil::getElementByPathName(document, "DevCaps[@Name=Media]/DevCap");
    }
    // The top DeviceCap element, not the DOM document node, which is reached through
    // getOwnerDocument.
    XMLUtil::DOMElement *document;
    // The element passed to the writers: the same as document for JOB, the entry below it for
    // ENTRY.
    XMLUtil::DOMElement *root;
};

// Children of an element by their tag names, in document order.
std::string childTags(XMLUtil::DOMElement *element) {
    // A Comment DevCap followed by a Locked state gives "DevCap(Comment) BooleanState(Locked) ".
    // Each tag brings its own trailing space, so expected strings must end with one. A null
    // element gives "none", which keeps it apart from an element without children, whose result is
    // empty.
    std::string tags;
    if (element == nullptr) return "none";
    for (XMLUtil::DOMNode *child = element->getFirstChild(); child != nullptr;
         child = child->getNextSibling()) {
        // Text and comment nodes are passed over, and the cast to an element below is valid only
        // because of this check.
        if (child->getNodeType() != XMLUtil::DOMNode::ELEMENT_NODE) continue;
        auto *e = static_cast<XMLUtil::DOMElement *>(child);
        const std::string name = XMLUtil::getAttributeByPathName(e, "@Name");
        tags += XMLUtil::getNodeName(e) + (name.empty() ? "" : "(" + name + ")") + " ";
    }
    return tags;
}

// Numbers come in x y pairs with the lower pair ahead of the tilde and the upper pair after it.
// This reads as x from 100 to 300, y from 200 to 400, and a default of 210 by 297.
const char DIMENSION[] =
    "<XYPairState Name='Dimension' AllowedValueList='100 200 ~ 300 400' DefaultValue='210 297'/>";

// One row of the reading table: the XML to parse, the reader call to make on it, and the texts
// expected in the map afterwards.
struct ReadCase {
    const char *what;
    // The settings the row runs in, each with a document, reader and map of its own.
    std::vector<Setting> settings;
    // XML placed inside the media DevCap. It is not used when the row supplies a whole document.
    std::string body;
    // The last argument is the relative flag, which the test loop sets to true for ENTRY and which
    // the call must pass on to the reader.
    std::function<void(DevCapReader &, XMLUtil::DOMElement *, Map &, bool)> read;
    // Capability names with the start of their rendered text. The text "absent" means the map must
    // hold nothing under that name.
    std::vector<std::pair<std::string, std::string>> stored;
    // A whole document for the job media, in place of the body.
    std::string document = "";
};

// Walks a table of reading cases. Expected texts are compared as prefixes, so a row can stop at
// the part it is about, such as "String media-name", and leave out the values and what follows
// them.
TEST(MediaCodecTest, ReadingEdgeCases) {
    // Asks for all five comment kinds on the same element and map. A row can thereby show that a
    // kind does not pick up another kind's Comment: with four kinds present, media-feed-edge must
    // still be absent.
    auto comments = [](DevCapReader &r, XMLUtil::DOMElement *e, Map &m, bool rel) {
        for (const char *name : {"media-comment", "media-favorite", "media-read-only",
                                 "media-feed-edge", "media-units"}) {
            r.readMediaCommentElements(e, name, m, "", rel);
        }
    };
    // A single call made under the name media-name has to yield both capabilities, media-name and
    // the intervention, which is why the rows check the two together.
    auto intervention = [](DevCapReader &r, XMLUtil::DOMElement *e, Map &m, bool rel) {
        r.readMediaOperatorInterventionFCD("media-name", e, m, rel);
    };
    // Builds the two states that together decide media-type-details. An empty argument leaves its
    // state out altogether, so a row can test either one alone.
    auto detailsOf = [](const std::string &details, const std::string &type) {
        return (details.empty() ? "" : "<NameState Name='MediaTypeDetails' " + details + "/>") +
               (type.empty() ? "" : "<EnumerationState Name='MediaType' " + type + "/>");
    };
    // The result depends on both states: a Transparency offered by MediaType alone still gives a
    // capability, and the details' default is kept beside special values only if MediaType has a
    // fitting default.
    auto typeDetails = [](DevCapReader &r, XMLUtil::DOMElement *e, Map &m, bool rel) {
        r.readMediaTypeDetailsElements(e, "media-type-details", m, "Media/@MediaTypeDetails", rel);
    };
    // The order inside the list matters. "DescriptiveName Dimension" gives the intervention value
    // 1, while the reverse order, DescriptiveName alone or a third word after the two gives no
    // intervention. The DescriptiveName state is added so that media-name has a value to read.
    auto exceptions = [](const std::string &list) {
        return "<NameState Name='OperatorInterventionExceptions' AllowedValueList='" + list +
               "'/><StringState Name='DescriptiveName'><Value AllowedValue='A4'/></StringState>";
    };
    const std::string interventionOne =
        "Integer media-operator-intervention-for-custom-dimension {1,}";
    // Expected texts show the type, the name, for strings the state, the values with a comma after
    // each, and the default, where a dash means none. In the ordering row "P1
    // velacrest:Transparency P2 velacrest:PlasticFolder" must come back as
    // velacrest:PlasticFolder, Transparency, P1, P2: the special values move to the front and the
    // others keep their order.
    const ReadCase cases[] = {
        {"Dimension absent",
         {JOB, ENTRY},
         "",
         [](DevCapReader &r, XMLUtil::DOMElement *e, Map &m, bool rel) {
             // With no Dimension state the reader must leave both names out of the map rather than
             // store capabilities without values.
             r.readMediaDimensionElements(e, m, "Media/@Dimension", rel);
         },
         {{"media-x-dimension", "absent"}, {"media-y-dimension", "absent"}}},
        {"Dimension present replaces earlier entries",
         {JOB, ENTRY},
         DIMENSION,
         [](DevCapReader &r, XMLUtil::DOMElement *e, Map &m, bool rel) {
             // An entry is planted under the name to be read, but the object calls itself "old".
             // The name is part of the rendered text, so the check fails if the reader keeps the
             // earlier object instead of replacing it.
             r.noDuplicationInsert(m, "media-x-dimension", new CapDoubleType("old"));
             r.readMediaDimensionElements(e, m, "Media/@Dimension", rel);
         },
         {{"media-x-dimension", "Double media-x-dimension {100.0 ~ 300.0,} default=210.0"},
          {"media-y-dimension", "Double media-y-dimension {200.0 ~ 400.0,} default=297.0"}}},
        {"size in units",
         {JOB, ENTRY},
         "<XYPairState Name='velacrest:DimensionInUnits' AllowedValueList='8 11'/>",
         [](DevCapReader &r, XMLUtil::DOMElement *e, Map &m, bool rel) {
             // A pair without a tilde is a single point: "8 11" gives the value 8.0 for x and 11.0
             // for y, not a range from 8 to 11.
             r.readMediaDimensionUnitsElements(e, m, "Media/@velacrest:DimensionInUnits", rel);
         },
         {{"media-x-dimension-in-units", "Double media-x-dimension-in-units {8.0,}"},
          {"media-y-dimension-in-units", "Double media-y-dimension-in-units {11.0,}"}}},
        {"the duplex-back pair",
         {JOB, ENTRY},
         "<XYPairState Name='velacrest:PrintRegistrationDuplexBack' AllowedValueList='-2 -3 ~ 2 "
         "3'/>",
         [](DevCapReader &r, XMLUtil::DOMElement *e, Map &m, bool rel) {
             // Only the name ending in -y is passed, yet both parts must be stored. "-2 -3 ~ 2 3"
             // splits into -2 to 2 for x and -3 to 3 for y, so the signs have to survive as well.
             r.readMediaPrintRegistrationXYPairElements(
                 "media-print-registration-duplex-back-y", e, m,
                 "Media/@velacrest:PrintRegistrationDuplexBack", rel);
         },
         {{"media-print-registration-duplex-back-x",
           "Double media-print-registration-duplex-back-x {-2.0 ~ 2.0,}"},
          {"media-print-registration-duplex-back-y",
           "Double media-print-registration-duplex-back-y {-3.0 ~ 3.0,}"}}},
        {"a Dimension nested below the entry is not the entry's",
         {ENTRY},
         std::string("<DevCaps Name='Media'><DevCap>") + DIMENSION + "</DevCap></DevCaps>",
         [](DevCapReader &r, XMLUtil::DOMElement *e, Map &m, bool rel) {
             // The body repeats the whole Media path inside the entry. A relative read must look
             // at the entry's own states and not search its descendants, hence the expected
             // "absent".
             r.readMediaDimensionElements(e, m, "Media/@Dimension", rel);
         },
         {{"media-x-dimension", "absent"}}},
        {"MediaTypeDetails ordering",
         {JOB, ENTRY},
         detailsOf("AllowedValueList='P1 velacrest:Transparency P2 velacrest:PlasticFolder' "
                   "DefaultValue='P2'",
                   "AllowedValueList='Transparency Paper' DefaultValue='Paper'"),
         typeDetails,
         {{"media-type-details", "String media-type-details state=2 "
                                 "{velacrest:PlasticFolder,Transparency,P1,P2,} default=P2"}}},
        {"a special default needs the MediaType default Transparency",
         {JOB, ENTRY},
         detailsOf(
             "AllowedValueList='velacrest:Transparency P1' DefaultValue='velacrest:Transparency'",
             "AllowedValueList='Transparency Paper' DefaultValue='Transparency'"),
         typeDetails,
         {{"media-type-details",
           "String media-type-details state=2 {Transparency,P1,} default=Transparency"}}},
        {"an other default needs a MediaType default",
         {JOB, ENTRY},
         detailsOf("AllowedValueList='velacrest:Transparency P1' DefaultValue='P1'",
                   "AllowedValueList='Paper'"),
         typeDetails,
         {{"media-type-details",
           "String media-type-details state=2 {Transparency,P1,} default=-"}}},
        {"MediaType alone",
         {JOB, ENTRY},
         detailsOf("", "AllowedValueList='Transparency Paper' DefaultValue='Transparency'"),
         typeDetails,
         {{"media-type-details",
           "String media-type-details state=2 {Transparency,} default=Transparency"}}},
        {"neither type state", {JOB, ENTRY}, "", typeDetails, {{"media-type-details", "absent"}}},
        {"plain details without Transparency stay as read",
         {JOB, ENTRY},
         detailsOf("AllowedValueList='P1 P2' DefaultValue='P1'", "AllowedValueList='Paper'"),
         typeDetails,
         {{"media-type-details", "String media-type-details state=1 {P1,P2,} default=P1"}}},
        {"two Description comments, the first without a StringState",
         {JOB, ENTRY},
         "<DevCap Name='Comment'><NameState Name='Name' AllowedValueList='Description'/></DevCap>"
         "<DevCap Name='Comment'><NameState Name='Name' AllowedValueList='Description'/>"
         "<StringState><Value AllowedValue='Glossy'/></StringState></DevCap>",
         comments,
         {{"media-comment", "absent"}}},
        {"each comment kind",
         {JOB, ENTRY},
         "<DevCap Name='Comment'><NameState Name='Name' AllowedValueList='Description'/>"
         "<StringState><Value AllowedValue='Glossy'/></StringState></DevCap>"
         "<DevCap Name='Comment'><NameState Name='Name' AllowedValueList='velacrest:Favorite'/>"
         "<StringState><Value AllowedValue='true'/></StringState></DevCap>"
         "<DevCap Name='Comment'><NameState Name='Name' AllowedValueList='velacrest:ReadOnly'/>"
         "<StringState><Value AllowedValue='false'/></StringState></DevCap>"
         "<DevCap Name='Comment'><NameState Name='Attribute' AllowedValueList='Dimension'/>"
         "<StringState><Value AllowedValue='Inch'/></StringState></DevCap>",
         comments,
         {{"media-comment", "String media-comment state=3 {Glossy,}"},
          {"media-favorite", "Integer media-favorite {1,}"},
          {"media-read-only", "Integer media-read-only {0,}"},
          {"media-units", "String media-units state=3 {Inch,}"},
          {"media-feed-edge", "absent"}}},
        {"Locked holding true false",
         {JOB, ENTRY},
         "<DevCap Name='Comment'><NameState Name='Name' AllowedValueList='velacrest:ReadOnly'/>"
         "<StringState><Value AllowedValue='false'/></StringState></DevCap>"
         "<BooleanState Name='Locked' AllowedValueList='true false'/>",
         comments,
         {{"media-read-only", "Integer media-read-only {1,0,}"}}},
        {"Locked without its Comment",
         {JOB},
         "<BooleanState Name='Locked' AllowedValueList='true false'/>",
         comments,
         {{"media-read-only", "absent"}}},
        {"media-id",
         {JOB, ENTRY},
         "<DevCap Name='GeneralID'><StringState Name='IDValue'><Value "
         "AllowedValue='M-17'/></StringState>"
         "<EnumerationState Name='DataType' AllowedValueList='string'/></DevCap>",
         [](DevCapReader &r, XMLUtil::DOMElement *e, Map &m, bool rel) {
             // The GeneralID also carries a DataType state. It describes the ID and must not turn
             // up in the map as a capability of its own.
             r.readMediaIDElements(e, "media-id", m, "Media/GeneralID/@IDValue", rel);
         },
         {{"media-id", "String media-id state=3 {M-17,}"}, {"DataType", "absent"}}},
        {"DescriptiveName Dimension",
         {JOB, ENTRY},
         exceptions("DescriptiveName Dimension"),
         intervention,
         {{"media-operator-intervention-for-custom-dimension", interventionOne},
          {"media-name", "String media-name"}}},
        {"Dimension DescriptiveName",
         {JOB, ENTRY},
         exceptions("Dimension DescriptiveName"),
         intervention,
         {{"media-operator-intervention-for-custom-dimension", "absent"},
          {"media-name", "String media-name"}}},
        {"DescriptiveName alone",
         {JOB},
         exceptions("DescriptiveName"),
         intervention,
         {{"media-operator-intervention-for-custom-dimension", "absent"}}},
        {"DescriptiveName Dimension Thickness",
         {JOB},
         exceptions("DescriptiveName Dimension Thickness"),
         intervention,
         {{"media-operator-intervention-for-custom-dimension", "absent"}}},
        {"DescriptiveName without the intervention state",
         {JOB, ENTRY},
         "<StringState Name='DescriptiveName'><Value AllowedValue='A4'/><Value "
         "AllowedValue='Letter'/></StringState>",
         intervention,
         {{"media-name", "String media-name state=3 {A4,Letter,}"},
          {"media-operator-intervention-for-custom-dimension", "absent"}}},
        {"an empty Media DevCaps",
         {JOB},
         "",
         intervention,
         {{"media-name", "absent"}, {"media-operator-intervention-for-custom-dimension", "absent"}},
         "<DeviceCap><DevCaps Name='Media'/></DeviceCap>"},
    };
    for (const ReadCase &c : cases) {
        for (Setting setting : c.settings) {
            SCOPED_TRACE(std::string(c.what) + ", " + settingName(setting));
            // A whole document replaces the wrapper but not the choice of root, so a row that uses
            // one for ENTRY would have to contain the entry path itself.
            Document document(c.document.empty() ? mediaDocument(c.body, setting) : c.document,
                              setting);
            // Stops here if the XML of the row does not parse or lacks the entry, so that a faulty
            // row is not mistaken for a reader failure.
            ASSERT_NE(document.root, nullptr);
            // Reader and map are new for each run; otherwise a value stored by an earlier row
            // could satisfy a later one.
            DevCapReader reader;
            OwnedMap out;
            // The log must stay empty in each row, including those whose states are missing: an
            // absent capability is an ordinary result and not an error to report.
            const std::string log =
                captureLog([&] { c.read(reader, document.root, out.map, setting == ENTRY); });
            EXPECT_EQ(log, "");
            for (const auto &entry : c.stored) {
                const std::string text = out.text(entry.first);
                // Cutting the actual text to the expected length makes this a prefix check. The
                // full text is printed on failure so that the part left out can be seen.
                EXPECT_EQ(text.substr(0, entry.second.size()), entry.second) << text;
            }
        }
    }
}

// Reads the limit as a leading number: " 25" gives 25, "12 word" gives 12 and "+7" gives 7. An
// empty text, a negative number, letters and 99999999999 store nothing. The second half covers
// writing.
TEST(MediaCodecTest, CatalogMaximum) {
    const struct {
        const char *attribute;
        const char *stored;
    } cases[] = {
        {" 25", "Integer media-catalog-max-entries {25,}"},
        {"12 word", "Integer media-catalog-max-entries {12,}"},
        {"+7", "Integer media-catalog-max-entries {7,}"},
        {"", "absent"},
        {"-3", "absent"},
        {"letters", "absent"},
        {"99999999999", "absent"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.attribute);
        // The limit is an attribute of the Media DevCaps and not of a DevCap inside it, so
        // mediaDocument cannot build this text. It is read from the DeviceCap root only.
        Document document(
            std::string("<DeviceCap><DevCaps Name='Media' velacrest:CatalogMaxEntries='") +
                c.attribute + "'><DevCap/></DevCaps></DeviceCap>",
            JOB);
        DevCapReader reader;
        OwnedMap out;
        reader.readMaxEntries("", document.root, out.map);
        const std::string text = out.text("media-catalog-max-entries");
        EXPECT_EQ(text.substr(0, std::string(c.stored).size()), c.stored);
    }
    // Writes once into an empty DeviceCap and once into one that already has a Media DevCaps. The
    // outcome must be the same.
    for (bool present : {false, true}) {
        Target target(JOB);
        if (present) XMLUtil::createElementByPathName(target.root, "DevCaps[@Name=Media]");
        CapIntegerType entries("media-catalog-max-entries");
        entries.addValue(10);
        // The capability now holds 10 and the range 20 to 30, but the attribute has room for one
        // number. The upper bound of the last range is written, so "30" is expected and 10 and 20
        // are dropped.
        entries.addRange(20, 30);
        DevCapWriter().writeMaxEntries(&entries, target.root);
        EXPECT_EQ(XMLUtil::getAttributeByPathName(
                      target.root, "DevCaps[@Name=Media]/@velacrest:CatalogMaxEntries"),
                  "30");
        // Exactly one DevCaps shows that an existing element is reused and a missing one is
        // created, without a second beside it.
        EXPECT_EQ(XMLUtil::getElementsByTagName(target.root, "DevCaps", false).size(), 1u);
    }
}

// Allocates a capability that the caller owns; tests put it in a unique_ptr or in the capability
// list.
CapStringType *strings(const std::string &name, std::vector<std::string> values,
                       const std::string &fallback = "") {
    auto *cap = new CapStringType(name);
    for (const std::string &value : values)
        cap->addValue(value);
    // An empty fallback means no default is set, so this helper cannot make a capability whose
    // default is the empty string.
    if (!fallback.empty()) cap->setDefault(fallback);
    return cap;
}

// Checks the XML itself rather than reading it back, since a reader and writer sharing the same
// mistake would still agree with each other. Each block has its own Target, so the child lists
// contain only what that block wrote.
TEST(MediaCodecTest, WrittenShapes) {
    for (Setting setting : SETTINGS) {
        SCOPED_TRACE(settingName(setting));
        const bool rel = setting == ENTRY;
        DevCapWriter writer;
        {
            Target target(setting);
            // Transparency must be written with its prefix in the NameState and also bring a
            // MediaType state offering "Transparency Paper". The default P1 is not Transparency,
            // so the MediaType default has to be Paper.
            std::unique_ptr<CapStringType> details(
                strings("media-type-details", {"Transparency", "P1"}, "P1"));
            EXPECT_TRUE(writer.writeMediaTypeDetailsElements(details.get(), target.root,
                                                             "Media/@MediaTypeDetails", rel));
            XMLUtil::DOMElement *media = target.media(setting);
            EXPECT_EQ(XMLUtil::getAttributeByPathName(
                          media, "NameState[@Name=MediaTypeDetails]/@AllowedValueList"),
                      "velacrest:Transparency P1");
            EXPECT_EQ(XMLUtil::getAttributeByPathName(
                          media, "NameState[@Name=MediaTypeDetails]/@DefaultValue"),
                      "P1");
            EXPECT_EQ(XMLUtil::getAttributeByPathName(
                          media, "EnumerationState[@Name=MediaType]/@AllowedValueList"),
                      "Transparency Paper");
            EXPECT_EQ(XMLUtil::getAttributeByPathName(
                          media, "EnumerationState[@Name=MediaType]/@DefaultValue"),
                      "Paper");
        }
        {
            // The Loc texts of a repeated value go to its one written entry;
            // thousands of values write in linear time.
            Target target(setting);
            std::unique_ptr<CapStringType> details(strings("media-type-details", {"P1", "P2", "P1"}));
            // Entries 0 and 2 are the two P1 values. They get texts in different languages, so a
            // writer that kept the texts of only one of them would lose either the German or the
            // French one.
            std::vector<LocalizedString *> values = details->getValueList();
            values[0]->addLoc("de", "h", "Papier");
            values[2]->addLoc("fr", "h", "Papier fr");
            for (int i = 0; i < 20000; ++i)
                details->addValue("T" + std::to_string(i));
            EXPECT_TRUE(writer.writeMediaTypeDetailsElements(details.get(), target.root,
                                                             "Media/@MediaTypeDetails", rel));
            XMLUtil::DOMElement *media = target.media(setting);
            const std::string state = "NameState[@Name=MediaTypeDetails]";
            EXPECT_EQ(XMLUtil::getAttributeByPathName(media, state + "/ValueLoc[@Value=P1]/Loc[@Lang=de]/@Value"),
                      "Papier");
            EXPECT_EQ(XMLUtil::getAttributeByPathName(media, state + "/ValueLoc[@Value=P1]/Loc[@Lang=fr]/@Value"),
                      "Papier fr");
            const std::string list = XMLUtil::getAttributeByPathName(media, state + "/@AllowedValueList");
            // Repeats stay in the list although their texts are merged. The prefix is four values
            // of two characters, each with a space, which makes 12.
            EXPECT_EQ(list.substr(0, 12), "P1 P2 P1 T0 ");
            // Three values plus 20000 more make 20003, and joining them takes 20002 spaces.
            EXPECT_EQ(std::count(list.begin(), list.end(), ' '), 20002);
        }
        {
            Target target(setting);
            // A capability without values still counts as written: both states appear and the call
            // returns true.
            CapStringType none("media-type-details");
            EXPECT_TRUE(writer.writeMediaTypeDetailsElements(&none, target.root,
                                                             "Media/@MediaTypeDetails", rel));
            EXPECT_EQ(childTags(target.media(setting)),
                      "NameState(MediaTypeDetails) EnumerationState(MediaType) ");
        }
        {
            // A read-only write creates the Media DevCaps of the job media.
            Target target(setting);
            CapIntegerType readOnly("media-read-only");
            // The values go in as 1, then 0, and Locked must list "true false", so 1 stands for
            // true and the order is kept.
            readOnly.addValue(1);
            readOnly.addValue(0);
            EXPECT_TRUE(writer.writeMediaCommentElements(&readOnly, target.root, rel));
            CapStringType units("media-units");
            units.addValue("Millimeter");
            EXPECT_TRUE(writer.writeMediaCommentElements(&units, target.root, rel));
            // A name outside the comment family is refused with false. The child list checked
            // below shows that it left no element behind.
            CapStringType other("media-weight");
            EXPECT_FALSE(writer.writeMediaCommentElements(&other, target.root, rel));
            XMLUtil::DOMElement *media = target.media(setting);
            EXPECT_EQ(childTags(media), "DevCap(Comment) BooleanState(Locked) DevCap(Comment) ");
            const auto written =
                XMLUtil::getElementsByTagName(media, "DevCap[@Name=Comment]", false);
            // An assertion and not an expectation, because the lines below index both elements.
            ASSERT_EQ(written.size(), 2u);
            EXPECT_EQ(childTags(written[0]), "NameState(Name) StringState ");
            EXPECT_EQ(XMLUtil::getAttributeByPathName(written[0], "NameState/@AllowedValueList"),
                      "velacrest:ReadOnly");
            EXPECT_EQ(XMLUtil::getAttributeByPathName(
                          media, "BooleanState[@Name=Locked]/@AllowedValueList"),
                      "true false");
            // Units are marked by a state named Attribute with the value Dimension, whereas
            // read-only uses a state named Name. A reader can tell the two Comments apart only by
            // this.
            EXPECT_EQ(childTags(written[1]), "NameState(Attribute) StringState ");
            EXPECT_EQ(XMLUtil::getAttributeByPathName(written[1], "NameState/@AllowedValueList"),
                      "Dimension");
        }
        {
            Target target(setting);
            std::unique_ptr<CapStringType> id(strings("media-id", {"M-17"}));
            EXPECT_TRUE(writer.writeMediaIDElements(id.get(), target.root,
                                                    "Media/GeneralID/@IDValue", rel));
            EXPECT_EQ(childTags(XMLUtil::getElementByPathName(target.media(setting),
                                                              "DevCap[@Name=GeneralID]")),
                      "StringState(IDValue) EnumerationState(DataType) NameState(IDUsage) ");
            // The path used next has no @ before IDValue. The writer must find that out before it
            // creates elements, so the document has to equal this snapshot afterwards.
            const std::string before = target.text();
            const std::string log = captureLog([&] {
                EXPECT_FALSE(writer.writeMediaIDElements(id.get(), target.root,
                                                         "Media/GeneralID/IDValue", rel));
            });
            // Looks for the message within the log instead of comparing the whole log, so other
            // lines around it do not matter.
            EXPECT_NE(
                log.find(
                    "Error: Missing attribute name in @XPath for capability object media-id\n"),
                std::string::npos)
                << log;
            EXPECT_EQ(target.text(), before);
        }
        {
            // A pair writer given one part frees it and writes nothing.
            Target target(setting);
            const std::string before = target.text();
            // The part is allocated in the call and no pointer is kept, because the pair writers
            // take ownership even when they refuse. The writers for single capabilities do not:
            // their objects stay with the unique_ptr in the blocks above.
            EXPECT_FALSE(writer.writeMediaDimensionElements(new CapDoubleType("media-x-dimension"),
                                                            nullptr, target.root,
                                                            "Media/@Dimension", rel));
            EXPECT_FALSE(writer.writeMediaPrintRegistrationXYPairElements(
                "media-print-registration-simplex-y", nullptr,
                new CapDoubleType("media-print-registration-simplex-y"), target.root,
                "Media/@velacrest:PrintRegistrationSimplex", rel));
            // Both parts are present here but the element to write into is null, which must also
            // end in false.
            EXPECT_FALSE(writer.writeMediaDimensionUnitsElements(
                new CapDoubleType("a"), new CapDoubleType("b"), nullptr,
                "Media/@velacrest:DimensionInUnits", rel));
            EXPECT_EQ(target.text(), before);
        }
    }
}

// Covers how the two capabilities affect each other. An intervention of just 1 writes the
// exceptions list and adds Custom to the names. A range of 0 to 1, or no intervention, leaves the
// list out and the names as they were.
TEST(MediaCodecTest, InterventionAndMediaNameWriting) {
    struct Case {
        const char *what;
        // Lower and upper bounds, so {1, 1} is the single value 1. An empty list means a null
        // intervention is passed, not one without values.
        std::vector<std::pair<long, long>> ranges;
        // False passes null for media-name. Custom must then be written on its own if the
        // intervention calls for it.
        bool withName;
        // The expected AllowedValueList, where empty stands for a state that was not written.
        const char *exceptions;
        // The expected values of the DescriptiveName state, joined by spaces in document order.
        const char *names;
    };
    const Case cases[] = {
        {"1 and N1 N2", {{1, 1}}, true, "DescriptiveName Dimension", "N1 N2 Custom"},
        {"1 and no media-name", {{1, 1}}, false, "DescriptiveName Dimension", "Custom"},
        {"0 ~ 1", {{0, 1}}, true, "", "N1 N2"},
        {"no intervention", {}, true, "", "N1 N2"},
    };
    for (Setting setting : SETTINGS) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + settingName(setting));
            Target target(setting);
            std::unique_ptr<CapIntegerType> intervention;
            if (!c.ranges.empty())
                intervention.reset(
                    new CapIntegerType("media-operator-intervention-for-custom-dimension"));
            // With no ranges the pointer is still null, but then this loop has no rounds and does
            // not dereference it.
            for (const auto &range : c.ranges)
                intervention->addRange(range.first, range.second);
            std::unique_ptr<CapStringType> names(c.withName ? strings("media-name", {"N1", "N2"})
                                                            : nullptr);
            DevCapWriter().writeMediaOperatorInterventionFCD(intervention.get(), names.get(),
                                                             target.root, setting == ENTRY);
            XMLUtil::DOMElement *media = target.media(setting);
            ASSERT_NE(media, nullptr) << target.text();
            EXPECT_EQ(
                XMLUtil::getAttributeByPathName(
                    media, "NameState[@Name=OperatorInterventionExceptions]/@AllowedValueList"),
                c.exceptions);
            std::string listed;
            for (XMLUtil::DOMElement *value :
                 XMLUtil::getElementsByXPath(media, "StringState[@Name=DescriptiveName]/Value")) {
                listed += (listed.empty() ? "" : " ") +
                          XMLUtil::getAttributeByPathName(value, "@AllowedValue");
            }
            EXPECT_EQ(listed, c.names) << target.text();
            if (c.withName) {
                // The writer changes the caller's object: after Custom is written, the capability
                // itself holds three values instead of two. Code that uses the names again after
                // writing has to expect this.
                EXPECT_EQ(names->getValueList().size(), std::string(c.names) == "N1 N2" ? 2u : 3u);
            }
            if (*c.exceptions != '\0') {
                // Searching backwards from position 0 can match only at the start, so this
                // requires the exceptions state to be the first child, ahead of DescriptiveName.
                EXPECT_EQ(childTags(media).rfind("NameState(OperatorInterventionExceptions)", 0),
                          0u)
                    << target.text();
            }
        }
    }
}

// The print registration modes, and the State names that stand for them.
const char *const REGISTRATION_MODES[] = {"simplex", "duplex-front", "duplex-back", "tumble-front",
                                          "tumble-back"};
// Runs parallel to REGISTRATION_MODES: index 1 joins "duplex-front" to "DuplexFront". Change the
// two together, along with the loops that count to 5.
const char *const REGISTRATION_STATES[] = {"Simplex", "DuplexFront", "DuplexBack", "TumbleFront",
                                           "TumbleBack"};

// Every capability of the family, as a device might offer it.
std::vector<CapAttribute *> mediaCapabilities(bool withMaximum) {
    // The caller gets raw pointers. There are 23 capabilities without the maximum and 24 with it,
    // and the round trip later compares this count with the size of the map it reads.
    std::vector<CapAttribute *> caps;
    // Gives the part a range, its lower bound as default and a localisation. The localisation is
    // there to be lost, which afterRoundTrip accounts for.
    auto pairPart = [&](const std::string &name, double lower, double upper) {
        auto *part = new CapDoubleType(name);
        part->addRange(lower, upper);
        part->setDefault(lower);
        part->addLoc("de", "Hilfe", name);
        caps.push_back(part);
    };
    // The bounds of x and y differ in each pair, so parts that were swapped on the way would be
    // noticed.
    pairPart("media-x-dimension", 100, 300);
    pairPart("media-y-dimension", 200, 400);
    pairPart("media-x-dimension-in-units", 8, 12);
    pairPart("media-y-dimension-in-units", 11, 17);
    for (const char *mode : REGISTRATION_MODES) {
        pairPart(std::string("media-print-registration-") + mode + "-x", -2, 2);
        pairPart(std::string("media-print-registration-") + mode + "-y", -3, 3);
    }
    auto *id = strings("media-id", {"M-17"});
    // The state is part of the rendered text. Values read from a StringState come back with this
    // state, so it is set in advance to let the original and the copy render alike.
    id->setState(CapStringType::STRING_STATE);
    caps.push_back(id);
    caps.push_back(strings("media-type-details",
                           {"velacrest:PlasticFolder", "Transparency", "Coated"}, "Transparency"));
    auto *comment = strings("media-comment", {"Glossy"});
    comment->setState(CapStringType::STRING_STATE);
    caps.push_back(comment);
    auto *units = strings("media-units", {"Millimeter"});
    units->setState(CapStringType::STRING_STATE);
    caps.push_back(units);
    auto codes = [&](const std::string &name, std::vector<long> values, long fallback) {
        auto *cap = new CapIntegerType(name);
        for (long v : values)
            cap->addValue(v);
        cap->setDefault(fallback);
        caps.push_back(cap);
    };
    codes("media-favorite", {1}, 1);
    codes("media-read-only", {0, 1}, 0);
    // Values 1 and 2 survive the trip, while 5 is included because it does not. The default is 2,
    // so that it refers to a value that remains.
    codes("media-feed-edge", {1, 2, 5}, 2);
    codes("media-operator-intervention-for-custom-dimension", {1}, 1);
    // Custom is listed from the start because writing the intervention 1 would otherwise add it,
    // and the names read back would then differ from a text rendered before the write.
    auto *name = strings("media-name", {"A4", "Letter", "Custom"});
    name->setState(CapStringType::STRING_STATE);
    caps.push_back(name);
    // Only the job media can carry the maximum, since it sits on the Media DevCaps. Callers
    // working on an entry pass false.
    if (withMaximum) codes("media-catalog-max-entries", {40}, 40);
    return caps;
}

// Gives the first capability of that name, still owned by the list, or null if there is none.
CapAttribute *find(const std::vector<CapAttribute *> &caps, const std::string &name) {
    for (CapAttribute *cap : caps) {
        if (cap->getName() == name) return cap;
    }
    return nullptr;
}

// What a media capability is after writing and reading: pair parts lose
// their localisations; the details come back PlasticFolder, Transparency,
// then the rest, their default only beside a MediaType default; the
// intervention as the single 1; the maximum as its last upper bound alone.
std::string afterRoundTrip(CapAttribute *cap) {
    const std::string name = cap->getName();
    std::string expected = render(cap);
    // The localisation comes last in the rendered text of a pair part, so cutting at its first
    // mark removes it. Capabilities without one keep their text whole.
    const std::string::size_type loc = expected.find(" loc(");
    if (loc != std::string::npos) expected = expected.substr(0, loc);
    // The capability is built without a state but read back with state 2, so its rendered text
    // cannot serve as the expectation and a fixed one takes its place.
    if (name == "media-type-details") {
        expected =
            "String media-type-details state=2 {velacrest:PlasticFolder,Transparency,Coated,} "
            "default=Transparency required= regexp=";
    } else if (name == "media-operator-intervention-for-custom-dimension") {
        expected =
            "Integer media-operator-intervention-for-custom-dimension {1,} default=- required=";
    } else if (name == "media-feed-edge") {
        // A code without a keyword is lost.
        expected = "Integer media-feed-edge {1,2,} default=2 required=";
    } else if (name == "media-catalog-max-entries") {
        // The attribute holds a bare number, so the default of 40 given at creation has nowhere to
        // go and comes back as a dash.
        expected = "Integer media-catalog-max-entries {40,} default=- required=";
    }
    return expected;
}

// Writes the whole family into one document and reads it back, which also shows that the routines
// do not disturb each other's elements when they share a DevCap.
TEST(MediaCodecTest, EveryCapabilityRoundTripsInBothSettings) {
    for (Setting setting : SETTINGS) {
        SCOPED_TRACE(settingName(setting));
        const bool rel = setting == ENTRY;
        std::vector<CapAttribute *> caps = mediaCapabilities(setting == JOB);
        DevCapWriter writer;
        // Declared outside the block because it must survive the Target, whose elements are gone
        // once the block ends.
        std::string text;
        {
            Target target(setting);
            auto copy = [&](const std::string &name) {
                // Pair writers free the parts they receive, so they get copies while the originals
                // stay for the comparison below. The name must exist in the list and belong to a
                // CapDoubleType, as neither is checked before the dereference.
                return new CapDoubleType(*(CapDoubleType *)find(caps, name));
            };
            writer.writeMediaDimensionElements(copy("media-x-dimension"), copy("media-y-dimension"),
                                               target.root, "Media/@Dimension", rel);
            writer.writeMediaDimensionUnitsElements(copy("media-x-dimension-in-units"),
                                                    copy("media-y-dimension-in-units"), target.root,
                                                    "Media/@velacrest:DimensionInUnits", rel);
            for (int i = 0; i < 5; ++i) {
                const std::string base =
                    std::string("media-print-registration-") + REGISTRATION_MODES[i];
                writer.writeMediaPrintRegistrationXYPairElements(
                    base + "-y", copy(base + "-x"), copy(base + "-y"), target.root,
                    std::string("Media/@velacrest:PrintRegistration") + REGISTRATION_STATES[i],
                    rel);
            }
            // From here on the originals are passed directly, because these writers leave
            // ownership with the caller.
            writer.writeMediaIDElements(find(caps, "media-id"), target.root,
                                        "Media/GeneralID/@IDValue", rel);
            writer.writeMediaTypeDetailsElements(find(caps, "media-type-details"), target.root,
                                                 "Media/@MediaTypeDetails", rel);
            for (const char *name : {"media-comment", "media-units", "media-favorite",
                                     "media-read-only", "media-feed-edge"}) {
                writer.writeMediaCommentElements(find(caps, name), target.root, rel);
            }
            writer.writeMediaOperatorInterventionFCD(
                (CapIntegerType *)find(caps, "media-operator-intervention-for-custom-dimension"),
                (CapStringType *)find(caps, "media-name"), target.root, rel);
            // An entry has no Media DevCaps below it to hold the attribute, so the maximum is
            // written, and later read, for the job media only.
            if (!rel) writer.writeMaxEntries(find(caps, "media-catalog-max-entries"), target.root);
            text = target.text();
        }
        // Parsing the serialized text again means the readers see what a stored document would
        // contain and not the writer's tree in memory.
        Document document(text, setting);
        ASSERT_NE(document.root, nullptr) << text;
        DevCapReader reader;
        OwnedMap out;
        reader.readMediaDimensionElements(document.root, out.map, "Media/@Dimension", rel);
        reader.readMediaDimensionUnitsElements(document.root, out.map,
                                               "Media/@velacrest:DimensionInUnits", rel);
        for (int i = 0; i < 5; ++i) {
            reader.readMediaPrintRegistrationXYPairElements(
                std::string("media-print-registration-") + REGISTRATION_MODES[i] + "-y",
                document.root, out.map,
                std::string("Media/@velacrest:PrintRegistration") + REGISTRATION_STATES[i], rel);
        }
        reader.readMediaIDElements(document.root, "media-id", out.map, "Media/GeneralID/@IDValue",
                                   rel);
        reader.readMediaTypeDetailsElements(document.root, "media-type-details", out.map,
                                            "Media/@MediaTypeDetails", rel);
        for (const char *name : {"media-comment", "media-units", "media-favorite",
                                 "media-read-only", "media-feed-edge"}) {
            reader.readMediaCommentElements(document.root, name, out.map, "", rel);
        }
        reader.readMediaOperatorInterventionFCD("media-name", document.root, out.map, rel);
        if (!rel) reader.readMaxEntries("", document.root, out.map);
        // Equal sizes rule out extra entries, for instance a helper state stored as a capability,
        // which the comparison by name below would not notice.
        EXPECT_EQ(out.map.size(), caps.size()) << text;
        for (CapAttribute *cap : caps) {
            // Both the name and the expected text come from the original, so it can be deleted
            // only after this comparison.
            EXPECT_EQ(out.text(cap->getName()), afterRoundTrip(cap)) << text;
            delete cap;
        }
    }
}

} // namespace

namespace {

// The job media once more through the document.
TEST(MediaCodecTest, JobMediaRoundTripsThroughDeviceCap) {
    const std::vector<CapAttribute *> caps = mediaCapabilities(true);
    std::map<std::string, std::string> expected;
    // The expectations are rendered before the capabilities are handed over, so the comparison
    // does not depend on what happens to the objects during the trip, such as a name list gaining
    // a value.
    for (CapAttribute *cap : caps)
        expected[cap->getName()] = afterRoundTrip(cap);
    std::string text;
    std::unique_ptr<DeviceCap> back = throughDeviceCap(caps, text);
    ASSERT_TRUE(back) << text;
    // Each expected capability is fetched by name and compared in full. Additional ones in the
    // result are not counted here, unlike in the round trip through the map.
    for (const auto &entry : expected)
        EXPECT_EQ(render(back->get(entry.first)), entry.second) << text;
}

} // namespace
