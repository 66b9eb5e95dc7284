/*
 * jdf_media_test.cpp - media resources: de-duplication and IDs, the
 * resource's attributes and children, the resource audit, the ICC
 * operations in CSC0, and the media reader, alone and after the writer.
 */
#include "jdf_test_support.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace sheaf_test;

namespace {

// Expects newMedia to return 0, but a failure is only recorded and the caller still gets the
// pointer, which may then be null. The caller owns the result, and the tests hand it straight to a
// Media holder, which tolerates null.
sheaf_int_object_s *newPlain(const char *name = "Plain") {
    sheaf_int_object_s *m = nullptr;
    EXPECT_EQ(newMedia(&m, name), 0);
    return m;
}

/* Frees a media with the holder. */
struct Media {
    sheaf_int_object_s *m;
    // Takes ownership of the media. The constructor is explicit so that a raw pointer never turns
    // into an owner, and gets destroyed, through an implicit conversion.
    explicit Media(sheaf_int_object_s *media) : m(media) {}
    ~Media() {
        if (m) destroy(m);
    }
    // A copy would destroy the same media twice. Deleting the copy operations also leaves the
    // holder without a move, so tests that keep many of them store unique_ptr<Media> in their
    // vectors.
    Media(const Media &) = delete;
    Media &operator=(const Media &) = delete;
};

/* The Media resources of the context's pool. */
std::vector<xercesc::DOMElement *> mediaResources(jdf_template_info_s *c) {
    // A context without a resource pool gives an empty list, so size checks report the missing
    // resources instead of following a null pointer.
    return c->resourcePool ? children(c->resourcePool, "Media") : std::vector<xercesc::DOMElement *>{};
}

// Writes the media, then outlines the last Media in the pool. That is the one just written only if
// it is new to this context: an equal media written earlier would be reused where it stands, and
// the last one might be another. With no Media in the pool the result is an empty string.
std::string mediaOutline(jdf_template_info_s *c, sheaf_int_object_s *media, xercesc::DOMElement **parents = nullptr) {
    EXPECT_EQ(writeMedia(c, media, parents, nullptr, nullptr), 0);
    std::vector<xercesc::DOMElement *> found = mediaResources(c);
    return found.empty() ? "" : outline(found.back());
}

// plain and twin are separate objects with the same content, so sharing has to come from comparing
// attributes and not pointers. other differs by name alone, which is enough for a second resource.
TEST(JdfMediaWriter, EqualMediaShareOneResource) {
    Ticket t;
    Writer w(t.get());
    Media plain(newPlain()), twin(newPlain()), other(newPlain("Heavy"));
    xercesc::DOMElement *dpp = getDigitalPrintingParams(w.ctx());
    xercesc::DOMElement *cover = getCoverApplication(w.ctx());
    // Parent lists carry no count; the closing nullptr marks their end.
    xercesc::DOMElement *both[] = {dpp, cover, nullptr};
    xercesc::DOMElement *justDpp[] = {dpp, nullptr};
    EXPECT_EQ(writeMedia(w.ctx(), plain.m, both, nullptr, nullptr), 0);
    EXPECT_EQ(writeMedia(w.ctx(), twin.m, justDpp, nullptr, nullptr), 0);
    EXPECT_EQ(writeMedia(w.ctx(), other.m, justDpp, nullptr, nullptr), 0);
    std::vector<xercesc::DOMElement *> media = mediaResources(w.ctx());
    ASSERT_EQ(media.size(), 2u);
    EXPECT_EQ(attr(media[0], "ID"), "Media0");
    EXPECT_EQ(attr(media[1], "ID"), "Media1");
    std::vector<std::string> refs;
    for (xercesc::DOMElement *r : children(dpp, "MediaRef"))
        refs.push_back(attr(r, "rRef"));
    // Sharing the resource does not merge the references. The twin adds its own MediaRef to dpp,
    // so Media0 stands there twice, once for each write that named dpp as parent.
    EXPECT_EQ(refs, (std::vector<std::string>{"Media0", "Media0", "Media1"}));
    EXPECT_EQ(outline(children(cover, "MediaRef").at(0)), "MediaRef[rRef=Media0]");
    // Index 1 is already the link to Media1, which shows that writing the twin put no second link
    // to Media0 in between.
    EXPECT_EQ(outline(children(w.ctx()->resourceLinkPool, "MediaLink").at(1)),
              "MediaLink[CombinedProcessIndex=4,Usage=Input,rRef=Media1]");
    // The count follows the distinct media, 2 here, although three writes left four MediaRef
    // elements under the two parents.
    EXPECT_EQ(w.ctx()->mediaReferenceCount, 2);
    // A null media is accepted as nothing to write and still returns 0.
    EXPECT_EQ(writeMedia(w.ctx(), nullptr, justDpp, nullptr, nullptr), 0);
}

// The range argument "0 ~ 3" becomes DocRunIndex and "1" becomes DocIndex. The document partition
// is the outer one and the MediaRef goes into the innermost, while the top element names both keys
// in PartIDKeys. Swapping the two arguments, or the nesting, would apply the media to other pages.
TEST(JdfMediaWriter, ReferencesInPartitions) {
    Ticket t;
    Writer w(t.get());
    Media plain(newPlain());
    xercesc::DOMElement *dpp = getDigitalPrintingParams(w.ctx());
    xercesc::DOMElement *parents[] = {dpp, nullptr};
    writeMedia(w.ctx(), plain.m, parents, "0 ~ 3", "1");
    EXPECT_EQ(outline(dpp),
              "DigitalPrintingParams[Class=Parameter,ID=DPP0,PartIDKeys=DocIndex DocRunIndex,"
              "Status=Available](DigitalPrintingParams[DocIndex=1](DigitalPrintingParams["
              "DocRunIndex=0 ~ 3](MediaRef[rRef=Media0])))");
}

// Sets a mix of attributes and compares the whole outline, so an extra attribute or child fails
// the test as surely as a missing one. Several of the values are halves of a pair, or zero, to pin
// down what the writer does with them.
TEST(JdfMediaWriter, AttributesAndChildren) {
    Ticket t;
    Writer w(t.get());
    Media m(newPlain());
    setIntegerAttribute(m.m, "media-color", SHEAF_MEDIA_COLOR_WHITE);
    // A count of 0 is a value of its own, not an unset one, and is written as HoleType=None.
    setIntegerAttribute(m.m, "media-hole-count", 0);
    setStringAttribute(m.m, "media-input-tray-name", "Tray1");
    setStringAttribute(m.m, "media-comment", "house paper");
    setIntegerAttribute(m.m, "media-favorite", 0);
    // Read-only is written twice, as Locked=true and as the velacrest:ReadOnly comment. The reader
    // prefers Locked when the two disagree, so both need to come from the same value.
    setIntegerAttribute(m.m, "media-read-only", 1);
    setIntegerAttribute(m.m, "media-preprinted", 0);
    setDoubleAttribute(m.m, "media-weight", 80.0);
    // Only the x value is given for both kinds of size, and they behave differently: Dimension is
    // left out altogether, while DimensionInUnits is written as "210 0" with 0 for the missing y.
    setDoubleAttribute(m.m, "media-x-dimension", 595.0);
    setDoubleAttribute(m.m, "media-x-dimension-in-units", 210.0);
    setStringAttribute(m.m, "media-id", "P-80");
    // Only the y value is set. The registration is still written as a pair, with 0 in the place of
    // x, so that 1.5 stays in second position.
    setDoubleAttribute(m.m, "media-print-registration-simplex-y", 1.5);
    setDoubleAttribute(m.m, "media-tab-offset", 2.0);
    sheaf_int_object_s *holes = nullptr;
    newHoleList(&holes);
    // The hole count is set as well, and the expected outline has no HoleList. The test that does
    // expect one leaves the count unset.
    setObjectAttribute(m.m, "media-hole-list", holes);
    EXPECT_EQ(mediaOutline(w.ctx(), m.m),
              "Media[Class=Consumable,DescriptiveName=Plain,HoleType=None,ID=Media0,"
              "Locked=true,MediaColorName=White,PrePrinted=false,Status=Available,"
              "Weight=8.000000e+01,velacrest:DimensionInUnits=210 0,"
              "velacrest:PrintRegistrationSimplex=0.000000e+00 1.500000e+00]("
              "Location[LocationName=Tray1] Comment[Name=Description](\"house paper\") "
              "Comment[Name=velacrest:Favorite](\"false\") Comment[Name=velacrest:ReadOnly](\"true\") "
              "TabDimensions[TabOffset=2.000000e+00] "
              "GeneralID[DataType=string,IDUsage=DeviceProductID,IDValue=P-80])");
}

// details is the value set on the media; the two fields after it are the attributes expected on
// the written resource. An empty mediaTypeDetails means that no details are expected.
struct TypeCase {
    const char *label;
    const char *details;
    const char *mediaType;
    const char *mediaTypeDetails;
};

class JdfMediaType : public ::testing::TestWithParam<TypeCase> {};

// One media-type-details value is split over two XML attributes. "Transparency" is a MediaType by
// itself and needs no details, and "Plain" becomes Paper with the details kept.
// "velacrest:PlasticFolder" is written as Transparency but keeps its own name in the details,
// which is what lets the reader tell it from an ordinary transparency.
TEST_P(JdfMediaType, WritesTypeAndDetails) {
    Ticket t;
    Writer w(t.get());
    Media m(newPlain());
    setStringAttribute(m.m, "media-type-details", GetParam().details);
    ASSERT_EQ(writeMedia(w.ctx(), m.m, nullptr, nullptr, nullptr), 0);
    xercesc::DOMElement *e = mediaResources(w.ctx()).at(0);
    EXPECT_EQ(attr(e, "MediaType"), GetParam().mediaType);
    EXPECT_EQ(attr(e, "MediaTypeDetails"), GetParam().mediaTypeDetails);
}

INSTANTIATE_TEST_SUITE_P(Types, JdfMediaType,
                         ::testing::Values(TypeCase{"transparency", "Transparency", "Transparency", ""},
                                           TypeCase{"plastic folder", "velacrest:PlasticFolder",
                                                    "Transparency", "velacrest:PlasticFolder"},
                                           TypeCase{"plain", "Plain", "Paper", "Plain"}),
                         LabelName());

// No media-hole-count is set here, so the list itself is written. It holds one free hole and one
// hole line, which covers both kinds of child.
TEST(JdfMediaWriter, HoleListOnlyWithoutHoleCount) {
    Ticket t;
    Writer w(t.get());
    Media m(newPlain());
    sheaf_int_object_s *list = nullptr, *hole = nullptr, *lineHole = nullptr, *line = nullptr;
    newHoleList(&list);
    // The arguments after the shape are center x, center y, extent x and extent y; shape 2 comes
    // out as Round. The line's hole uses 1, 2, 3 and 4 so that any mix-up of the order shows in
    // the outline.
    newHole(&hole, 2, 10.0, 20.0, 5.0, 5.0);
    setObjectAttribute(list, "hole-list-holes", hole);
    newHole(&lineHole, 2, 1.0, 2.0, 3.0, 4.0);
    // The line wraps its own hole and adds the pitch, so the Hole appears nested under HoleLine
    // and not beside the free one.
    newHoleLine(&line, lineHole, 8.5);
    setObjectAttribute(list, "hole-list-hole-lines", line);
    setObjectAttribute(m.m, "media-hole-list", list);
    ASSERT_EQ(writeMedia(w.ctx(), m.m, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(outline(child(mediaResources(w.ctx()).at(0), "HoleList")),
              "HoleList(Hole[Center=1.000000e+01 2.000000e+01,Extent=5.000000e+00 5.000000e+00,"
              "Shape=Round] HoleLine[Pitch=8.500000e+00](Hole[Center=1.000000e+00 2.000000e+00,"
              "Extent=3.000000e+00 4.000000e+00,Shape=Round]))");
}

// A Dimension needs both numbers. With x = 595 and no y the attribute stays away, rather than
// stating a height of 0.
TEST(JdfMediaWriter, OnlyOneDimensionWritesNoDimension) {
    Ticket t;
    Writer w(t.get());
    Media m(newPlain());
    setDoubleAttribute(m.m, "media-x-dimension", 595.0);
    ASSERT_EQ(writeMedia(w.ctx(), m.m, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(attr(mediaResources(w.ctx()).at(0), "Dimension"), "");
}

// The media has an amount used, but no parent refers to it. Its link is therefore marked
// velacrest:AuditOnly, and the same link, with amount and mark, is repeated inside a
// ResourceAudit. The test sets no time stamp for the amount, and the expected audit carries an
// all-zero date.
TEST(JdfMediaWriter, AuditOnlyMedia) {
    Ticket t;
    Writer w(t.get());
    Media m(newPlain());
    setDoubleAttribute(m.m, "media-amount-used", 12.5);
    ASSERT_EQ(writeMedia(w.ctx(), m.m, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(outline(children(w.ctx()->resourceLinkPool, "MediaLink").at(0)),
              "MediaLink[ActualAmount=12.5,CombinedProcessIndex=4,Usage=Input,rRef=Media0,"
              "velacrest:AuditOnly=true]");
    EXPECT_EQ(outline(w.ctx()->auditPool),
              "AuditPool(ResourceAudit[NodeStatus=InProgress,Reason=ProcessResult,"
              "TimeStamp=0000-00-00T00:00:00+00:00](MediaLink[ActualAmount=12.5,"
              "CombinedProcessIndex=4,Usage=Input,rRef=Media0,velacrest:AuditOnly=true]))");
}

// The two profiles land at different levels of the same resource. The output profile for front
// text goes into a Side=Front partition as the final target device, while the RGB input profile
// has no side and stays directly under CSC0. Both operations name Media0 in SourceResource, which
// ties them to this media.
TEST(JdfMediaWriter, OutputProfileGoesToItsSide) {
    Ticket t;
    Writer w(t.get());
    Media m(newPlain());
    setStringAttribute(m.m, "media-color-profile-output-text-front", "front.icc");
    setStringAttribute(m.m, "media-color-profile-input-rgb", "srgb.icc");
    ASSERT_EQ(writeMedia(w.ctx(), m.m, nullptr, nullptr, nullptr), 0);
    // The SourceResource references point at the one resource; they must not create further copies
    // of it.
    EXPECT_EQ(mediaResources(w.ctx()).size(), 1u);
    EXPECT_EQ(outline(getColorSpaceConversionParams(w.ctx())),
              "ColorSpaceConversionParams[Class=Parameter,ICCProfileUsage=UseSupplied,ID=CSC0,"
              "PartIDKeys=Side,Status=Available](ColorSpaceConversionParams[Side=Front]("
              "ColorSpaceConversionOp[Operation=Convert,SourceObjects=Text](velacrest:FileSpec["
              "ResourceUsage=FinalTargetDevice,UserFileName=front.icc] SourceResource(MediaRef["
              "rRef=Media0]))) ColorSpaceConversionOp[Operation=Convert,SourceCS=ICCRGB,"
              "SourceObjects=All](FileSpec[ResourceUsage=SourceProfile,UserFileName=srgb.icc] "
              "SourceResource(MediaRef[rRef=Media0])))");
}

// Names repeat after 20 media while the weights run from 60 to 99 without repeating. Media 0 and
// 20 are both "Paper0" and differ only in weight, 60 against 80, so an identity built on the name
// alone would give 20 resources instead of 40.
TEST(JdfMediaWriter, ManyDistinctMediaNumberInOrder) {
    Ticket t;
    Writer w(t.get());
    std::vector<std::unique_ptr<Media>> media;
    for (int i = 0; i < 40; ++i) {
        // The holders sit behind unique_ptr because Media cannot be copied or moved, which a
        // growing vector would otherwise need.
        media.push_back(std::make_unique<Media>(newPlain(("Paper" + std::to_string(i % 20)).c_str())));
        setDoubleAttribute(media.back()->m, "media-weight", 60.0 + i);
    }
    for (auto &m : media)
        writeMedia(w.ctx(), m->m, nullptr, nullptr, nullptr);
    // Looks the media up in reverse order, so an ID taken from a running counter instead of the
    // earlier entry would not match.
    for (int i = 39; i >= 0; --i)
        EXPECT_EQ(generateMediaId(w.ctx(), media[i]->m, nullptr), i);
    // Still 40 after the lookups: asking for the ID of a known media adds no resource.
    EXPECT_EQ(mediaResources(w.ctx()).size(), 40u);
}

/* Media are told apart by their exact numbers: 0 and -0 are one weight,
 * two weights one step apart are two. */
TEST(JdfMediaWriter, NumbersTellMediaApartExactly) {
    Ticket t;
    Writer w(t.get());
    // nextafter gives the smallest double above 80, a difference that would vanish if weights were
    // compared through rounded or printed text.
    const double weights[] = {0.0, -0.0, 80.0, std::nextafter(80.0, 81.0)};
    std::vector<std::unique_ptr<Media>> media;
    for (double weight : weights) {
        media.push_back(std::make_unique<Media>(newPlain()));
        ASSERT_EQ(setDoubleAttribute(media.back()->m, "media-weight", weight), 0);
    }
    std::vector<int> ids;
    // Nothing is written in this test; generateMediaId hands out and remembers the numbers by
    // itself. 0.0 gets 0, -0.0 finds it again, and the two weights near 80 get 1 and 2.
    for (auto &m : media)
        ids.push_back(generateMediaId(w.ctx(), m->m, nullptr));
    EXPECT_EQ(ids, (std::vector<int>{0, 0, 1, 2}));
}

/* ---- Reader --------------------------------------------------------------- */

/* A JDF node holding one Media resource (and, optionally, more). */
std::string mediaDocument(const std::string &media, const std::string &links = "",
                          const std::string &audits = "") {
    // media and links are the contents of pools that are always present, but audits goes directly
    // under the JDF root, so the caller has to pass a complete AuditPool element.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><JDF Type=\"Combined\" Types=\"DigitalPrinting\">"
           "<ResourcePool>" + media + "</ResourcePool><ResourceLinkPool>" + links +
           "</ResourceLinkPool>" + audits + "</JDF>";
}

/* The media read from the first Media element of a document. */
class ReadMedia {
  public:
    // createMediaObject gets only the Media element. Anything the media takes from links or audits
    // has to be found through the document that element belongs to, so the text must hold the
    // whole ticket.
    explicit ReadMedia(const std::string &text) : doc_(text.c_str()) {
        EXPECT_EQ(doc_.result().code, 0);
        xercesc::DOMElement *pool = child(doc_.doc()->getDocumentElement(), "ResourcePool");
        EXPECT_EQ(createMediaObject(&media_, child(pool, "Media")), 0);
    }
    ~ReadMedia() {
        if (media_) destroy(media_);
    }
    // The pointer is borrowed: it is destroyed together with the ReadMedia and must not be
    // destroyed by the test.
    sheaf_int_object_s *get() const { return media_; }

  private:
    ParsedDoc doc_;
    sheaf_int_object_s *media_ = nullptr;
};

// A full round trip: set many attributes, write the ticket, parse its text and compare the media
// read with the one written. An attribute that is lost or changed on either side shows up as a
// difference, so an attribute new to both writer and reader belongs in this list too.
TEST(JdfMediaReader, WrittenMediaReadsBack) {
    Ticket t;
    Media m(newPlain());
    setIntegerAttribute(m.m, "media-color", SHEAF_MEDIA_COLOR_LIGHT_BLUE);
    setStringAttribute(m.m, "media-color-details", "pale");
    setIntegerAttribute(m.m, "media-imagable-side", 2);
    setStringAttribute(m.m, "media-input-tray-name", "Tray2");
    setStringAttribute(m.m, "media-comment", "note");
    setIntegerAttribute(m.m, "media-favorite", 1);
    setIntegerAttribute(m.m, "media-read-only", 0);
    setIntegerAttribute(m.m, "media-feed-edge", 2);
    setStringAttribute(m.m, "media-units", "mm");
    setIntegerAttribute(m.m, "media-tab-set-collation-order", 1);
    setDoubleAttribute(m.m, "media-tab-extension", 12.5);
    setDoubleAttribute(m.m, "media-tab-width", 30.0);
    setStringAttribute(m.m, "media-lab-color", "90 0 0");
    setIntegerAttribute(m.m, "media-opacity", 1);
    setIntegerAttribute(m.m, "media-color-rendering-intent-text", 1);
    setIntegerAttribute(m.m, "media-preprinted", 1);
    setDoubleAttribute(m.m, "media-recycled-percentage", 35.0);
    setIntegerAttribute(m.m, "media-set-count", 5);
    setStringAttribute(m.m, "media-texture", "Smooth");
    setStringAttribute(m.m, "media-type-details", "Bond");
    setDoubleAttribute(m.m, "media-weight", 80.0);
    setIntegerAttribute(m.m, "media-front-coatings", 2);
    setDoubleAttribute(m.m, "media-thickness", 0.1);
    setDoubleAttribute(m.m, "media-x-dimension", 595.0);
    setDoubleAttribute(m.m, "media-y-dimension", 842.0);
    setDoubleAttribute(m.m, "media-x-dimension-in-units", 210.0);
    setDoubleAttribute(m.m, "media-y-dimension-in-units", 297.0);
    setStringAttribute(m.m, "media-id", "B-80");
    setStringAttribute(m.m, "media-product-id", "PX-1");
    setIntegerAttribute(m.m, "media-auto-select", 0);
    setIntegerAttribute(m.m, "media-sensitive-edge", 1);
    setDoubleAttribute(m.m, "media-print-registration-duplex-back-x", 0.5);
    setDoubleAttribute(m.m, "media-print-registration-duplex-back-y", -0.25);
    setIntegerAttribute(m.m, "media-override-snapshot", 1);
    setDoubleAttribute(m.m, "media-amount-used", 3.5);
    sheaf_int_date_time_s *stamp = nullptr;
    // The offset of +02:00 is deliberate input for the round trip: the time stamp has to compare
    // equal after passing through its text form.
    newDateTimeFromString(&stamp, "2024-05-06T07:08:09+02:00");
    setObjectAttribute(m.m, "media-amount-used-time-stamp", stamp);
    sheaf_int_date_time_s *calibrated = nullptr;
    newDateTimeFromString(&calibrated, "2024-01-02T03:04:05Z");
    setObjectAttribute(m.m, "media-calibration-time-stamp", calibrated);
    setStringAttribute(m.m, "media-calibration-type-name", "Daily");
    sheaf_int_object_s *list = nullptr, *hole = nullptr;
    newHoleList(&list);
    newHole(&hole, 2, 10.0, 20.0, 5.0, 5.0);
    // The list is written only because no media-hole-count is set on this media.
    setObjectAttribute(list, "hole-list-holes", hole);
    setObjectAttribute(m.m, "media-hole-list", list);

    Writer w(t.get());
    xercesc::DOMElement *parents[] = {getDigitalPrintingParams(w.ctx()), nullptr};
    ASSERT_EQ(writeMedia(w.ctx(), m.m, parents, nullptr, nullptr), 0);
    char *text = writeJDFJobTicket(w.ctx()->document);
    ASSERT_NE(text, nullptr);
    ParsedDoc parsed(text);
    // The buffer comes from writeJDFJobTicket and goes back through its own release function,
    // after the parser has finished with the text.
    releaseXMLBuffer(text);
    ASSERT_EQ(parsed.result().code, 0);

    // Through the pool walk, as a whole read meets it.
    Ticket into;
    // One zeroed slot is an empty list, since the list ends at its first null pointer. It is
    // passed by address, which lets the reader replace it with a longer one, so list_read has to
    // be used afresh after the call.
    id_element_s **list_read = static_cast<id_element_s **>(calloc(1, sizeof(id_element_s *)));
    readResourcePoolElement(child(parsed.doc()->getDocumentElement(), "ResourcePool"), into.get(),
                            &list_read);
    ASSERT_NE(list_read[0], nullptr);
    EXPECT_STREQ(list_read[0]->ID, "Media0");
    EXPECT_EQ(list_read[1], nullptr);
    // The two comparisons report equality in opposite ways: compareObjects returns 0 for equal
    // objects, mediaEquals returns 1.
    EXPECT_EQ(compareObjects(m.m, list_read[0]->media), 0);
    EXPECT_EQ(mediaEquals(m.m, list_read[0]->media), 1);
    destroyIdElementList(list_read);
}

// A case fills either text or number and leaves the other at "" or 0. Which one is checked depends
// on the type the attribute turns out to have, not on the case.
struct ReadCase {
    const char *label;
    std::string media;
    const char *attribute;
    std::string text;   /* expected text, when the attribute is a text */
    double number;      /* expected number, else */
};

class JdfMediaRead : public ::testing::TestWithParam<ReadCase> {};

// The attribute must exist even when it has no value, so an unset result is still compared and not
// skipped. Whatever is neither text nor double, such as a flag, a count or an enumeration, is read
// as an int, and the expected number is cast to match.
TEST_P(JdfMediaRead, ReadsAsTheFormatSays) {
    ReadMedia r(mediaDocument(GetParam().media));
    sheaf_int_attr_s *a = get(r.get(), GetParam().attribute);
    ASSERT_NE(a, nullptr);
    // The type is copied into a string before the attribute handle it was read from is destroyed.
    std::string type = getValueType(a);
    destroyAttribute(a);
    if (type == VT_STRING)
        EXPECT_EQ(textOf(r.get(), GetParam().attribute), GetParam().text);
    else if (type == VT_DOUBLE)
        EXPECT_EQ(doubleOf(r.get(), GetParam().attribute), GetParam().number);
    else
        EXPECT_EQ(intOf(r.get(), GetParam().attribute), static_cast<int>(GetParam().number));
}

// What the number helpers return for an attribute without a value. A case expecting it says that
// the reader left the attribute unset, as opposed to setting it to 0.
const double kUnset = -12345.0;

// Bad input does not have one common outcome. A thickness or tab offset that is no number reads as
// 0, and so does an unknown hole type, while a set count of "12a", a Preprinted of "yes" and a
// Dimension with a single number leave the attribute unset. A set count may be hexadecimal, so
// "0x10" is 16. Both spellings, PrePrinted and Preprinted, are read. Changing a conversion helper
// that several attributes share can therefore break some of these cases while fixing others.
INSTANTIATE_TEST_SUITE_P(
    Cases, JdfMediaRead,
    ::testing::Values(
        ReadCase{"plastic folder",
                 "<Media ID=\"M\" MediaType=\"Transparency\" MediaTypeDetails=\"velacrest:PlasticFolder\"/>",
                 "media-type-details", "velacrest:PlasticFolder", 0},
        ReadCase{"paper details",
                 "<Media ID=\"M\" MediaType=\"Paper\" MediaTypeDetails=\"Plain\"/>",
                 "media-type-details", "Plain", 0},
        ReadCase{"transparency alone", "<Media ID=\"M\" MediaType=\"Transparency\"/>",
                 "media-type-details", "Transparency", 0},
        ReadCase{"transparency keeps other details",
                 "<Media ID=\"M\" MediaType=\"Transparency\" MediaTypeDetails=\"Bond\"/>",
                 "media-type-details", "Transparency", 0},
        ReadCase{"locked wins over the comment",
                 "<Media ID=\"M\" Locked=\"false\"><Comment Name=\"velacrest:ReadOnly\">true</Comment></Media>",
                 "media-read-only", "", 0},
        ReadCase{"one number is no dimension", "<Media ID=\"M\" Dimension=\"595.0\"/>",
                 "media-x-dimension", "", kUnset},
        ReadCase{"thickness that is no number", "<Media ID=\"M\" Thickness=\"thick\"/>",
                 "media-thickness", "", 0},
        ReadCase{"unknown hole type", "<Media ID=\"M\" HoleType=\"Z9-odd\"/>", "media-hole-count", "", 0},
        ReadCase{"pre-printed", "<Media ID=\"M\" PrePrinted=\"true\"/>", "media-preprinted", "", 1},
        ReadCase{"preprinted", "<Media ID=\"M\" Preprinted=\"false\"/>", "media-preprinted", "", 0},
        ReadCase{"preprinted that is no boolean", "<Media ID=\"M\" Preprinted=\"yes\"/>",
                 "media-preprinted", "", kUnset},
        ReadCase{"set count in hex", "<Media ID=\"M\" MediaSetCount=\"0x10\"/>", "media-set-count", "", 16},
        ReadCase{"set count that is no number", "<Media ID=\"M\" MediaSetCount=\"12a\"/>",
                 "media-set-count", "", kUnset},
        ReadCase{"units comment",
                 "<Media ID=\"M\"><Comment Name=\"Description\" Attribute=\"Dimension\">mm</Comment></Media>",
                 "media-units", "mm", 0},
        ReadCase{"description comment",
                 "<Media ID=\"M\"><Comment Name=\"Description\">hello</Comment></Media>",
                 "media-comment", "hello", 0},
        ReadCase{"tab offset that is no number",
                 "<Media ID=\"M\"><TabDimensions TabOffset=\"wide\"/></Media>", "media-tab-offset", "", 0},
        ReadCase{"id whatever its usage",
                 "<Media ID=\"M\"><GeneralID IDUsage=\"Other\" IDValue=\"X1\"/></Media>", "media-id", "X1", 0},
        ReadCase{"override snapshot's first word",
                 "<Media ID=\"M\" velacrest:OverrideSnapshot=\"Dimension Other\"/>",
                 "media-override-snapshot", "", 1}),
    LabelName());

// The amount and its time come from different places. Only the link in the ResourceLinkPool has an
// ActualAmount, so 7.5 must be taken from there, while the audit's link has no amount and
// contributes the time stamp of the ResourceAudit around it.
TEST(JdfMediaReader, AmountUsedFromLinkAndAudit) {
    ReadMedia r(mediaDocument(
        "<Media ID=\"Media0\"/>", "<MediaLink Usage=\"Input\" rRef=\"Media0\" ActualAmount=\"7.5\"/>",
        "<AuditPool><ResourceAudit TimeStamp=\"2024-02-03T04:05:06Z\"><MediaLink rRef=\"Media0\"/>"
        "</ResourceAudit></AuditPool>"));
    EXPECT_EQ(doubleOf(r.get(), "media-amount-used"), 7.5);
    EXPECT_TRUE(isSet(r.get(), "media-amount-used-time-stamp"));
}

// The line has two holes and no Pitch. It must still be created, with the pitch left unset.
TEST(JdfMediaReader, HoleLineWithoutPitch) {
    ReadMedia r(mediaDocument("<Media ID=\"M\"><HoleList><HoleLine><Hole Center=\"1 2\"/><Hole Center=\"3 4\"/>"
                              "</HoleLine></HoleList></Media>"));
    auto *list = static_cast<sheaf_int_object_s *>(nullptr);
    sheaf_int_attr_s *a = get(r.get(), "media-hole-list");
    ASSERT_TRUE(a && hasNextValue(a));
    // The list is used after the attribute handle it came from has been destroyed, so only the
    // media held by r keeps it alive.
    list = static_cast<sheaf_int_object_s *>(nextValue(a));
    destroyAttribute(a);
    sheaf_int_attr_s *lines = get(list, "hole-line-hole");
    destroyAttribute(lines);
    sheaf_int_attr_s *all = get(list, "hole-list-hole-lines");
    ASSERT_TRUE(all && hasNextValue(all));
    auto *line = static_cast<sheaf_int_object_s *>(nextValue(all));
    destroyAttribute(all);
    // A pitch of 0 is refused by the hole line, so the missing pitch reads as not set.
    EXPECT_FALSE(isSet(line, "hole-line-pitch"));
    sheaf_int_attr_s *hole = get(line, "hole-line-hole");
    ASSERT_TRUE(hole && hasNextValue(hole));
    // The first Hole, at 1 2, is the one the line reports; the second, at 3 4, does not replace
    // it.
    EXPECT_EQ(doubleOf(static_cast<sheaf_int_object_s *>(nextValue(hole)), "hole-center-x"), 1.0);
    destroyAttribute(hole);
}

} // namespace
