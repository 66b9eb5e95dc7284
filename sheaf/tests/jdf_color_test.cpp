/*
 * jdf_color_test.cpp - the colour family of the JDF writer and reader:
 * which settings share a ColorSpaceConversionOp, profiles per colour space,
 * object and side, colour planes with their pages, the colorant partitions,
 * toner limits and densities, screening, trapping, rendering, interpreting
 * and calibration; each read back into equal objects.
 */
#include "jdf_test_support.h"
#include "readwrite/rw_internal.h"
#include "sheaf_jdf_color.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace sheaf_test;

namespace {

using xercesc::DOMElement;

/* A written ticket, parsed, with its pool at hand. */
class Written {
  public:
    // Members are initialised in the order they are declared, not in the order written here. text_
    // has to stay declared before parsed_, because parsed_ parses text_.c_str(); with the two
    // swapped it would read a string that does not exist yet.
    explicit Written(sheaf_int_object_s *ticket) : text_(writeText(ticket)), parsed_(text_.c_str()) {}
    const std::string &text() const { return text_; }
    // A text that did not parse leaves no document, and the root is then null instead of a call
    // through a null pointer.
    DOMElement *root() const { return parsed_.doc() ? parsed_.doc()->getDocumentElement() : nullptr; }
    DOMElement *pool() const { return child(root(), "ResourcePool"); }
    DOMElement *resource(const char *name) const { return child(pool(), name); }

  private:
    std::string text_;
    ParsedDoc parsed_;
};

/* The steps that other steps call (the job-level resources, the level
 * writer) run here on their own: a document with its root, what they
 * write, and its text. */
class Stepped {
  public:
    explicit Stepped(sheaf_int_object_s *ticket) : w_(ticket) {}
    // Gives tests the context itself, so they can pass it to a single writer step and then read
    // the element that step left there, such as screeningParams or trappingDetails, without
    // serialising.
    jdf_template_info_s *ctx() { return w_.ctx(); }
    DOMElement *root() const { return w_.root(); }
    // Serialises the document as it stands at the moment of the call, so it has to come after the
    // writer steps whose elements the test wants to see. The buffer from writeJDFJobTicket is
    // copied into out before releaseXMLBuffer gives it back; a null buffer becomes an empty
    // string.
    std::string text() {
        char *serialised = writeJDFJobTicket(w_.ctx()->document);
        std::string out = serialised ? serialised : "";
        releaseXMLBuffer(serialised);
        return out;
    }

  private:
    Writer w_;
};

/* A ticket read from text, destroyed with the holder. */
class Read {
  public:
    // The ASSERT macros of googletest return from the function, which a constructor does not
    // allow, so a failed read is only recorded here and the test goes on. A test that would
    // dereference the job has to check it first, as ReadAsSpecified does.
    explicit Read(const std::string &text) { EXPECT_EQ(newJobTicketInfoFromString(&ticket_, text.c_str()).code, 0); }
    ~Read() {
        if (ticket_) destroy(ticket_);
    }
    // The destructor destroys the ticket, so a copied holder would destroy the same ticket a
    // second time.
    Read(const Read &) = delete;
    Read &operator=(const Read &) = delete;
    sheaf_int_object_s *job() const { return ticket_ ? getJob(ticket_) : nullptr; }

  private:
    // Starts as null so that job() and the destructor can tell a read that produced no ticket from
    // one that did.
    sheaf_int_object_s *ticket_ = nullptr;
};

/* outline() of an element without the blank text between elements that
 * the serialiser's indentation leaves. */
std::string shape(const xercesc::DOMNode *node) {
    // Writes a node as Name[attr=value,...](child child), calling itself for the children, for
    // example ColorantOrder(SeparationSpec[Name=Cyan] SeparationSpec[Name=Yellow]). A missing node
    // gives a text that equals no real outline, so a comparison fails with a readable message
    // instead of crashing.
    if (!node) return "(none)";
    std::string out = utf8(node->getNodeName());
    // Attributes appear in the order of the DOM map, not in the order the writer set them. The
    // expected strings in the tests rely on this: they list attributes by name, with capitals
    // first, so a velacrest: attribute stands after SourceObjects. A new expected outline has to
    // follow the same order.
    const xercesc::DOMNamedNodeMap *attrs = node->getAttributes();
    if (attrs && attrs->getLength() > 0) {
        out += '[';
        for (XMLSize_t i = 0; i < attrs->getLength(); ++i)
            out += (i ? "," : "") + utf8(attrs->item(i)->getNodeName()) + '=' + utf8(attrs->item(i)->getNodeValue());
        out += ']';
    }
    // Children are joined by one space in document order, so an outline also pins the order of
    // elements. Text nodes are skipped altogether, which means an element holding text looks the
    // same as an empty one. Brackets and parentheses are left out when there is nothing to put in
    // them.
    std::string inner;
    for (const xercesc::DOMNode *c = node->getFirstChild(); c; c = c->getNextSibling())
        if (c->getNodeType() == xercesc::DOMNode::ELEMENT_NODE) inner += (inner.empty() ? "" : " ") + shape(c);
    return inner.empty() ? out : out + '(' + inner + ')';
}

/* The outlines of an element's children of that name. */
std::vector<std::string> outlines(DOMElement *parent, const char *name) {
    // A null parent gives an empty list. A case that expects no elements therefore passes both
    // when the whole resource is absent and when it is there without children of that name. The
    // order of the list is the order of the elements, and comparing two lists checks it.
    std::vector<std::string> out;
    if (parent)
        for (DOMElement *e : children(parent, name))
            out.push_back(shape(e));
    return out;
}

// ASSERT_EQ leaves only this helper, not the test that called it: after a refused attribute the
// rest of the list stays unset, the test is marked as failed and carries on. The macro also needs
// the helper to return void.
void setInts(sheaf_int_object_s *obj, const std::vector<std::pair<const char *, int>> &values) {
    for (const auto &v : values)
        ASSERT_EQ(setIntegerAttribute(obj, v.first, v.second), 0) << v.first;
}

// values is taken by copy because the cells need addresses of non-const ints. The loop has to go
// by reference; by value, the cells would all point at the one loop variable. The pointers are
// good only until this function returns, when the copy goes away.
int setIntList(sheaf_int_object_s *obj, const char *name, std::vector<int> values) {
    std::vector<void *> cells;
    for (int &v : values)
        cells.push_back(&v);
    cells.push_back(nullptr);
    return sheaf::setMany(obj, name, VT_INTEGER_LIST, cells.data());
}

// Builds one range object per pair of first and last page; a single page is a pair of equal
// numbers, such as {5, 5}. The pointers go to setObjectsAttribute in the order given.
int setRanges(sheaf_int_object_s *obj, const char *name, const std::vector<std::pair<long, long>> &ranges) {
    std::vector<void *> values;
    for (const auto &r : ranges) {
        sheaf_int_range_s *range = nullptr;
        newRange(&range, r.first, r.second);
        values.push_back(range);
    }
    // The array is passed without a count, so the null at its end is what marks where it stops.
    values.push_back(nullptr);
    return setObjectsAttribute(obj, name, values.data());
}

/* Every named attribute reads the same on both objects. */
void expectSameAttrs(sheaf_int_object_s *a, sheaf_int_object_s *b, const std::vector<std::string> &names) {
    for (const std::string &name : names) {
        sheaf_int_attr_s *x = get(a, name.c_str()), *y = get(b, name.c_str());
        // Whether the attribute is set is compared before its value, so a switch of 0 that comes
        // back unset is a failure, and a name unset on both sides passes without a value
        // comparison. The EXPECT macros let the loop go on, so one run reports all names that
        // differ.
        EXPECT_EQ(isSet(a, name.c_str()), isSet(b, name.c_str())) << name;
        if (isSet(a, name.c_str())) {
            EXPECT_TRUE(attributesEqual(x, y)) << name;
        }
        // get() leaves the attribute to its caller, so both are destroyed on each pass; nothing in
        // the loop body leaves early and skips this.
        destroyAttribute(x);
        destroyAttribute(y);
    }
}

// ---- Op sharing ------------------------------------------------------------

struct ShareCase {
    // googletest allows only letters, digits and underscores in the name of a parameterised case,
    // and names must differ within one suite, so new labels should keep to that form.
    const char *label;
    std::vector<std::pair<const char *, int>> settings;
    std::vector<std::string> ops; // outlines of CSC0's ops, in order
};

class OpSharing : public ::testing::TestWithParam<ShareCase> {};

// Writes the whole ticket and compares all ops of the resource, so an extra op fails as well as a
// missing one. Some settings give none: a source without its intent, and a cyan amount of 0.
// Others open an op that carries little: mode 5 has no keyword, yet the op for All and All is
// still written, without a mode attribute.
TEST_P(OpSharing, SettingsGiveTheirOps) {
    Ticket t;
    setInts(t.job(), GetParam().settings);
    Written w(t.get());
    EXPECT_EQ(outlines(w.resource("ColorSpaceConversionParams"), "ColorSpaceConversionOp"), GetParam().ops);
}

// The bracket is left open on purpose of use: a case appends its remaining attributes and the
// closing bracket. This works because Operation sorts before the other attributes that ops carry
// in these cases.
const char kOp[] = "ColorSpaceConversionOp[Operation=Convert,";

// Settings meet in one op when they name the same pair of SourceCS and SourceObjects. Intent 3,
// preserve-k-black 1 and substitution method 2 all stand for All and All and give one op; gray
// intent 1 and gray compensation 1 share the ICCGray op while rgb intent 4 opens a second. The
// intents map as 1 AbsoluteColorimetric, 2 Perceptual, 3 RelativeColorimetric, 4 Saturation. The
// CMY gray conversion keeps its own op, with SourceObjects of LineArt Text, beside the one for
// cyan 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpSharing,
    ::testing::Values(
        ShareCase{"intent_alone", {{"job-color-rendering-intent", 2}},
                  {std::string(kOp) + "RenderingIntent=Perceptual,SourceCS=All,SourceObjects=All]"}},
        ShareCase{"families_of_one_pair_share",
                  {{"job-color-rendering-intent", 3}, {"job-preserve-k-black", 1}, {"job-black-substitution-method", 2}},
                  {std::string(kOp) + "PreserveBlack=true,RenderingIntent=RelativeColorimetric,SourceCS=All,"
                                      "SourceObjects=All,velacrest:BlackSubstitutionMethod=KBlack]"}},
        ShareCase{"colour_spaces_apart",
                  {{"job-color-rendering-intent-gray", 1}, {"job-color-rendering-intent-rgb", 4},
                   {"job-black-point-compensation-gray", 1}},
                  {std::string(kOp) + "RenderingIntent=AbsoluteColorimetric,SourceCS=ICCGray,SourceObjects=All,"
                                      "velacrest:BlackPointCompensation=true]",
                   std::string(kOp) + "RenderingIntent=Saturation,SourceCS=ICCRGB,SourceObjects=All]"}},
        ShareCase{"objects_apart",
                  {{"job-color-rendering-intent-text", 4}, {"job-preserve-k-black-image", 0},
                   {"job-preserve-k-black-text-mode", 2}},
                  {std::string(kOp) + "RenderingIntent=Saturation,SourceCS=All,SourceObjects=Text,"
                                      "velacrest:PreserveBlackMode=Preserve]",
                   std::string(kOp) + "PreserveBlack=false,SourceCS=All,SourceObjects=ImagePhotographic]"}},
        ShareCase{"source_with_its_intent",
                  {{"job-color-rendering-intent-cmyk-image", 1}, {"job-color-rendering-intent-cmyk-image-source", 2}},
                  {std::string(kOp) + "RenderingIntent=AbsoluteColorimetric,SourceCS=ICCCMYK,"
                                      "SourceObjects=ImagePhotographic,velacrest:RenderingIntentSource=PDL]"}},
        ShareCase{"source_without_intent", {{"job-color-rendering-intent-cmyk-image-source", 1}}, {}},
        ShareCase{"bpc_of_three_objects", {{"job-black-point-compensation-rgb-line-art-smooth-shades-text", 0}},
                  {std::string(kOp) + "SourceCS=ICCRGB,SourceObjects=LineArt SmoothShades Text,"
                                      "velacrest:BlackPointCompensation=false]"}},
        ShareCase{"mode_without_keyword", {{"job-preserve-cmy-colors-mode", 5}},
                  {std::string(kOp) + "SourceCS=All,SourceObjects=All]"}},
        ShareCase{"cmy_gray_op_not_shared",
                  {{"job-convert-cmy-gray-to-black", 1}, {"job-black-substitution-cyan", 7}},
                  {std::string(kOp) + "SourceCS=All,SourceObjects=LineArt Text,velacrest:CMYGray2Black=true]",
                   std::string(kOp) + "SourceCS=All,SourceObjects=All,velacrest:BlackSubstitutionCyan=7]"}},
        ShareCase{"cyan_zero_is_not_set", {{"job-black-substitution-cyan", 0}}, {}}),
    LabelName());

TEST(JdfColorWriter, ThresholdAloneOpensItsOp) {
    Ticket t;
    // The threshold is set without the switch it belongs to. The op is still opened and carries
    // RGBGray2BlackThreshold=0.5 alone, with no RGBGray2Black attribute, so the value is not lost
    // when the switch is unset.
    ASSERT_EQ(setDoubleAttribute(t.job(), "job-convert-rgb-gray-to-black-image-threshold", 0.5), 0);
    Written w(t.get());
    EXPECT_EQ(outlines(w.resource("ColorSpaceConversionParams"), "ColorSpaceConversionOp"),
              std::vector<std::string>{std::string(kOp) +
                                       "RGBGray2BlackThreshold=0.5,SourceCS=All,SourceObjects=ImagePhotographic]"});
}

// A profile op and a settings op of the same pair stay two ops; output
// profiles go into their Side partition without SourceCS.
TEST(JdfColorWriter, ProfilesKeepTheirOwnOps) {
    Ticket t;
    ASSERT_EQ(setStringAttribute(t.job(), "job-color-profile-input-cmyk", "in.icc"), 0);
    ASSERT_EQ(setIntegerAttribute(t.job(), "job-color-rendering-intent-cmyk", 2), 0);
    // The attribute name carries both keys: smooth-shades becomes SourceObjects=SmoothShades on
    // the op, and front becomes the Side=Front partition that holds the op.
    ASSERT_EQ(setStringAttribute(t.job(), "job-color-profile-output-smooth-shades-front", "out.icc"), 0);
    Written w(t.get());
    DOMElement *csc = w.resource("ColorSpaceConversionParams");
    ASSERT_NE(csc, nullptr);
    EXPECT_EQ(attr(csc, "ICCProfileUsage"), "UseSupplied");
    EXPECT_EQ(attr(csc, "PartIDKeys"), "Side");
    // A partition is a child with the same element name as its resource. Its op has no SourceCS,
    // and its profile sits in a velacrest:FileSpec, whereas an input profile uses a plain
    // FileSpec; the reader tells them apart by that, as OutputProfileNeedsVendorFileSpec shows.
    EXPECT_EQ(outlines(csc, "ColorSpaceConversionParams"),
              std::vector<std::string>{
                  "ColorSpaceConversionParams[Side=Front](ColorSpaceConversionOp[Operation=Convert,"
                  "SourceObjects=SmoothShades](velacrest:FileSpec[ResourceUsage=FinalTargetDevice,"
                  "UserFileName=out.icc]))"});
    // These are the direct children only, so the op inside the Side=Front partition does not
    // appear. Both ops have the pair ICCCMYK and All; the profile op comes first and does not take
    // up the intent 2 set for the same pair.
    EXPECT_EQ(outlines(csc, "ColorSpaceConversionOp"),
              (std::vector<std::string>{
                  std::string(kOp) + "SourceCS=ICCCMYK,SourceObjects=All](FileSpec[ResourceUsage=SourceProfile,"
                                     "UserFileName=in.icc])",
                  std::string(kOp) + "RenderingIntent=Perceptual,SourceCS=ICCCMYK,SourceObjects=All]"}));
}

// The reference profile goes into the first LayoutElement, which the runs
// of every ticket's document bring, and reads back from there.
TEST(JdfColorWriter, ReferenceProfileGoesIntoTheLayoutElement) {
    Ticket t;
    ASSERT_EQ(setStringAttribute(t.job(), "job-color-profile-reference-output", "ref.icc"), 0);
    Written w(t.get());
    DOMElement *spec = child(child(w.resource("LayoutElement"), "ElementColorParams"), "FileSpec");
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(attr(spec, "UserFileName"), "ref.icc");
    // The ticket also has a ColorSpaceConversionParams resource, although the profile itself is
    // found under LayoutElement.
    EXPECT_NE(w.resource("ColorSpaceConversionParams"), nullptr);
    sheaf_int_object_s *back = nullptr;
    ASSERT_EQ(newJobTicketInfoFromString(&back, writeText(t.get()).c_str()).code, 0);
    EXPECT_EQ(textOf(getJob(back), "job-color-profile-reference-output"), "ref.icc");
    destroy(back);
}

// Every family of the colour-space conversion reads back under its own name.
TEST(JdfColorRoundTrip, ColorSpaceConversionFamilies) {
    Ticket t;
    sheaf_int_object_s *job = t.job();
    // Several of these values depend on a neighbour. The rgb-text source needs the rgb-text intent
    // beside it, since a source alone writes no op, and the cyan amount has to be other than 0 to
    // be written. The switches set to 0 have to come back as set to 0, not as unset, and general
    // settings must stay apart from those of one object, such as intent 1 for all and 3 for line
    // art.
    setInts(job, {{"job-use-pdfx-output-intent-profile", 1},
                  {"job-use-pdfx-output-intent-profile-as-input", 0},
                  {"job-ignore-embedded-gray-profile", 0},
                  {"job-color-rendering-intent", 1},
                  {"job-color-rendering-intent-line-art", 3},
                  {"job-color-rendering-intent-rgb-text", 4},
                  {"job-color-rendering-intent-rgb-text-source", 1},
                  {"job-color-rendering-intent-gray-smooth-shades", 2},
                  {"job-black-point-compensation-cmyk-image", 1},
                  {"job-black-point-compensation", 0},
                  {"job-convert-rgb-gray-to-black-text", 1},
                  {"job-convert-cmy-gray-to-black", 0},
                  {"job-preserve-k-black-smooth-shades", 1},
                  {"job-preserve-k-black-smooth-shades-mode", 3},
                  {"job-preserve-cmy-colors-line-art", 1},
                  {"job-preserve-cmy-colors-line-art-mode", 2},
                  {"job-preserve-cmy-colors-line-art-secondaries", 0},
                  {"job-black-substitution-method", 3},
                  {"job-black-substitution-cyan", 40}});
    ASSERT_EQ(setDoubleAttribute(job, "job-convert-rgb-gray-to-black-text-threshold", 0.25), 0);
    ASSERT_EQ(setDoubleAttribute(job, "job-convert-cmy-gray-to-black-threshold", 0.75), 0);
    ASSERT_EQ(setStringAttribute(job, "job-color-profile-input-rgb-image", "rgb image.icc"), 0);
    ASSERT_EQ(setStringAttribute(job, "job-color-profile-input-gray", "gray.icc"), 0);
    ASSERT_EQ(setStringAttribute(job, "job-color-profile-output-back", "back.icc"), 0);
    ASSERT_EQ(setStringAttribute(job, "job-color-profile-output-text-front", "text front.icc"), 0);

    Written w(t.get());
    Read r(w.text());
    // The names cover attributes that are not set too: 25 are set above, while more than 100 are
    // expected below. That makes the test check both directions, because a value read back under a
    // wrong name shows up as an attribute set on one side only.
    char **names = getAttributeNames(job);
    std::vector<std::string> colour;
    for (char **n = names; n && *n; ++n) {
        std::string name = *n;
        // rfind from position 0 can match only at the start, so this is a prefix test. No stem is
        // the beginning of another, so a name is added once at most. The prefixes reach beyond
        // conversion settings: job-black- would also match job-black-overprint-text, which then
        // has to be unset on both jobs.
        for (const char *stem : {"job-color-", "job-black-", "job-convert-", "job-preserve-", "job-ignore-",
                                 "job-use-pdfx"})
            if (name.rfind(stem, 0) == 0) colour.push_back(name);
    }
    freeAttributeNames(names);
    // Guards the comparison below against passing for nothing: with an empty list of names, or
    // stems that no longer match, expectSameAttrs would have no work and report no failure.
    EXPECT_GT(colour.size(), 100u);
    expectSameAttrs(job, r.job(), colour);
}

// The media writer's profile ops read back onto the media their MediaRef names.
TEST(JdfColorRoundTrip, MediaProfilesFollowTheirMediaRef) {
    Ticket t;
    sheaf_int_object_s *media = nullptr;
    ASSERT_EQ(newMedia(&media, "Plain"), 0);
    ASSERT_EQ(setStringAttribute(media, "media-color-profile-input-rgb-text", "m rgb.icc"), 0);
    ASSERT_EQ(setStringAttribute(media, "media-color-profile-output-image-front", "m front.icc"), 0);
    Stepped s(t.get());
    EXPECT_EQ(writeMedia(s.ctx(), media, nullptr, nullptr, nullptr), 0);
    // The media is destroyed before the text is taken, so what is read back further down can come
    // only from the document.
    destroy(media);
    ParsedDoc parsed(s.text().c_str());
    DOMElement *pool = child(parsed.doc()->getDocumentElement(), "ResourcePool");
    DOMElement *csc = child(pool, "ColorSpaceConversionParams");
    ASSERT_NE(csc, nullptr);
    // readColorSpaceConversionParams is called directly here, so the test itself has to build the
    // list of Media elements in which the reader looks up the target of a MediaRef. The list grows
    // through the pointer passed to addIdElementToList and is given back with
    // destroyIdElementList.
    id_element_s **list = nullptr;
    for (DOMElement *e : children(pool, "Media"))
        addIdElementToList(e, &list);
    // Without a Media element the list would stay null, and list[0] below would be read through a
    // null pointer.
    ASSERT_NE(list, nullptr);
    Ticket other;
    readColorSpaceConversionParams(csc, other.get(), list);
    EXPECT_EQ(textOf(list[0]->media, "media-color-profile-input-rgb-text"), "m rgb.icc");
    EXPECT_EQ(textOf(list[0]->media, "media-color-profile-output-image-front"), "m front.icc");
    // The profile belongs to the media alone; the job attribute of the same colour space and
    // object must not pick it up.
    EXPECT_FALSE(isSet(other.job(), "job-color-profile-input-rgb-text"));
    destroyIdElementList(list);
}

// A media's profile op carries no setting, so a job setting of the same
// pair opens its own op beside it.
TEST(JdfColorWriter, MediaProfileOpsAreNotShared) {
    Ticket t;
    sheaf_int_object_s *media = nullptr;
    ASSERT_EQ(newMedia(&media, "Plain"), 0);
    ASSERT_EQ(setStringAttribute(media, "media-color-profile-input-cmyk", "m.icc"), 0);
    ASSERT_EQ(setIntegerAttribute(t.job(), "job-color-rendering-intent-cmyk", 4), 0);
    Stepped s(t.get());
    // The order of these two steps matters. The media's op for ICCCMYK and All must already be
    // there when the intent looks for an op of that pair; the other way round, the test would not
    // show that the intent passes over it.
    writeMedia(s.ctx(), media, nullptr, nullptr, nullptr);
    writeColorRenderingIntent(s.ctx(), t.job());
    destroy(media);
    std::vector<std::string> ops = outlines(s.ctx()->colorSpaceConversionParams, "ColorSpaceConversionOp");
    // The size is asserted, not just expected, because the next lines index both elements.
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].find("RenderingIntent"), std::string::npos);
    EXPECT_EQ(ops[1], std::string(kOp) + "RenderingIntent=Saturation,SourceCS=ICCCMYK,SourceObjects=All]");
}

// Output profiles of the two sides go into two partitions.
TEST(JdfColorWriter, OutputProfilesPerSide) {
    Ticket t;
    // Front is set before back, but the expected partitions come as Back and then Front: the order
    // of the setter calls does not decide the order in the resource. The output-back name has no
    // object part and so gives SourceObjects=All.
    ASSERT_EQ(setStringAttribute(t.job(), "job-color-profile-output-image-front", "f.icc"), 0);
    ASSERT_EQ(setStringAttribute(t.job(), "job-color-profile-output-back", "b.icc"), 0);
    Written w(t.get());
    EXPECT_EQ(outlines(w.resource("ColorSpaceConversionParams"), "ColorSpaceConversionParams"),
              (std::vector<std::string>{
                  "ColorSpaceConversionParams[Side=Back](ColorSpaceConversionOp[Operation=Convert,SourceObjects=All]"
                  "(velacrest:FileSpec[ResourceUsage=FinalTargetDevice,UserFileName=b.icc]))",
                  "ColorSpaceConversionParams[Side=Front](ColorSpaceConversionOp[Operation=Convert,"
                  "SourceObjects=ImagePhotographic](velacrest:FileSpec[ResourceUsage=FinalTargetDevice,"
                  "UserFileName=f.icc]))"}));
}

// ---- Reader forms the writer does not make ----------------------------------

struct ReadCase {
    const char *label;
    // Pasted as it stands between the ResourcePool tags, so it has to be well-formed and may use
    // the velacrest prefix, which the root element declares.
    const char *resource; // children of the pool
    const char *attr;
    int expected; // -12345: not set
};

class ReaderForms : public ::testing::TestWithParam<ReadCase> {};

// Wraps the fragment in a minimal ticket and looks at one job attribute. The op cases show how
// keys are matched: an op without SourceCS counts for all colour spaces, so Text with Saturation
// sets job-color-rendering-intent-text to 4. PreserveBlack with SourceCS=ICCRGB sets nothing on
// job-preserve-k-black, while without SourceCS it sets the line-art switch.
TEST_P(ReaderForms, ReadAsSpecified) {
    std::string text = std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<JDF ID="JDF1" Type="Combined" Types="LayoutPreparation Imposition Interpreting Rendering DigitalPrinting" Version="1.4" xmlns="http://www.CIP4.org/JDFSchema_1_1" xmlns:velacrest="VelaCrest"><ResourcePool>)") +
                       GetParam().resource + "</ResourcePool></JDF>";
    Read r(text);
    // Read records a failed parse without stopping the test, so the job has to be checked before
    // its attributes are fetched.
    ASSERT_NE(r.job(), nullptr);
    EXPECT_EQ(intOf(r.job(), GetParam().attr), GetParam().expected);
}

// One bad or unknown part does not spoil the rest. A threshold of 0.5x leaves the switch beside it
// at 1, and an unknown RenderingIntentSource place still lets the intent come in as 2. The text
// yes is not taken as a boolean and leaves the attribute unset. Black substitution is read
// whatever the SourceObjects are, and 0x10 is read as hexadecimal, giving 16. The Orange density
// is passed over, while the Magenta one after it still sets 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderForms,
    ::testing::Values(
        ReadCase{"short_form_intent",
                 R"(<ColorSpaceConversionParams ID="CSC0" Class="Parameter" Status="Available"><ColorSpaceConversionOp Operation="Convert" SourceObjects="Text" RenderingIntent="Saturation"/></ColorSpaceConversionParams>)",
                 "job-color-rendering-intent-text", 4},
        ReadCase{"source_without_row",
                 R"(<ColorSpaceConversionParams ID="CSC0"><ColorSpaceConversionOp SourceObjects="All" SourceCS="ICCCMYK" RenderingIntent="Perceptual" velacrest:RenderingIntentSource="PDL"/></ColorSpaceConversionParams>)",
                 "job-color-rendering-intent-cmyk", 2},
        ReadCase{"preserve_k_needs_no_colour_space",
                 R"(<ColorSpaceConversionParams ID="CSC0"><ColorSpaceConversionOp SourceObjects="All" SourceCS="ICCRGB" PreserveBlack="true"/></ColorSpaceConversionParams>)",
                 "job-preserve-k-black", -12345},
        ReadCase{"preserve_k_without_source_cs",
                 R"(<ColorSpaceConversionParams ID="CSC0"><ColorSpaceConversionOp SourceObjects="LineArt" PreserveBlack="true"/></ColorSpaceConversionParams>)",
                 "job-preserve-k-black-line-art", 1},
        ReadCase{"black_substitution_of_any_objects",
                 R"(<ColorSpaceConversionParams ID="CSC0"><ColorSpaceConversionOp SourceObjects="ImagePhotographic" SourceCS="All" velacrest:BlackSubstitutionMethod="RichBlack" velacrest:BlackSubstitutionCyan="0x10"/></ColorSpaceConversionParams>)",
                 "job-black-substitution-cyan", 16},
        ReadCase{"rgb_switch_with_bad_threshold",
                 R"(<ColorSpaceConversionParams ID="CSC0"><ColorSpaceConversionOp SourceObjects="All" SourceCS="All" RGBGray2Black="true" RGBGray2BlackThreshold="0.5x"/></ColorSpaceConversionParams>)",
                 "job-convert-rgb-gray-to-black", 1},
        ReadCase{"unknown_boolean_text_not_set",
                 R"(<ColorSpaceConversionParams ID="CSC0" velacrest:IgnoreEmbeddedCMYKProfile="yes"/>)",
                 "job-ignore-embedded-cmyk-profile", -12345},
        ReadCase{"density_of_spot_ignored",
                 R"(<PrintCondition ID="PC0" PartIDKeys="Separation"><PrintCondition Separation="Orange" velacrest:MaxColorPlaneDensity="true"/><PrintCondition Separation="Magenta" velacrest:MaxColorPlaneDensity="false"/></PrintCondition>)",
                 "job-maximum-m-density", 0},
        ReadCase{"substitute_table",
                 R"(<ColorantControl ID="CC0"><ColorSpaceSubstitute><PDLResourceAlias ResourceType="SubstituteColorTable"/></ColorSpaceSubstitute></ColorantControl>)",
                 "job-use-substitute-color-table", 1}),
    LabelName());

TEST(JdfColorReader, OutputProfileNeedsVendorFileSpec) {
    // Three partitions, of which one counts. Front has a plain FileSpec, which is not taken as an
    // output profile. Side=Both is no side the reader knows, so x.icc goes nowhere. Back has the
    // vendor FileSpec, with SourceObjects=Text, and sets the text attribute of that side.
    Read r(R"(<?xml version="1.0" encoding="UTF-8"?>
<JDF ID="JDF1" Type="Combined" Types="DigitalPrinting" Version="1.4" xmlns:velacrest="VelaCrest"><ResourcePool>
<ColorSpaceConversionParams ID="CSC0" PartIDKeys="Side">
 <ColorSpaceConversionParams Side="Front"><ColorSpaceConversionOp SourceObjects="All"><FileSpec UserFileName="plain.icc"/></ColorSpaceConversionOp></ColorSpaceConversionParams>
 <ColorSpaceConversionParams Side="Back"><ColorSpaceConversionOp SourceObjects="Text"><velacrest:FileSpec UserFileName="b.icc"/></ColorSpaceConversionOp></ColorSpaceConversionParams>
 <ColorSpaceConversionParams Side="Both"><ColorSpaceConversionOp SourceObjects="All"><velacrest:FileSpec UserFileName="x.icc"/></ColorSpaceConversionOp></ColorSpaceConversionParams>
</ColorSpaceConversionParams></ResourcePool></JDF>)");
    EXPECT_EQ(textOf(r.job(), "job-color-profile-output-front"), "");
    // Empty for two reasons at once: b.icc is for Text and must not spread to the attribute for
    // all objects, and x.icc of Side=Both must not count as the back.
    EXPECT_EQ(textOf(r.job(), "job-color-profile-output-back"), "");
    EXPECT_EQ(textOf(r.job(), "job-color-profile-output-text-back"), "b.icc");
}

// ---- Colorant control and colour planes -------------------------------------

sheaf_int_object_s *plane(const char *name) {
    // A function that returns a value cannot use ASSERT, so a failure is recorded and p may come
    // back null.
    sheaf_int_object_s *p = nullptr;
    EXPECT_EQ(newColorPlane(&p, name), 0);
    return p;
}

// Planes with print switches and pages: ColorantOrder and the link Parts
// leave out the excluded plane, every plane has its Color, and everything
// reads back (a listed plane without a switch reads as printed).
TEST(JdfColorRoundTrip, ColorPlanesWithPages) {
    Ticket t;
    ASSERT_EQ(setStringAttribute(t.job(), "job-process-color-model", "DeviceCMYK"), 0);
    sheaf_int_object_s *cyan = plane("Cyan"), *magenta = plane("Magenta"), *yellow = plane("Yellow"),
                       *white = plane("Tarvo White");
    setInts(cyan, {{"color-plane-print", 1}});
    // The two ranges become the text 1 ~ 2 5: a real range is written with a tilde, a range of one
    // page as the bare number, and a space separates them.
    ASSERT_EQ(setRanges(cyan, "color-plane-pages", {{1, 2}, {5, 5}}), 0);
    // Excluded from printing but given pages all the same. The pages of such a plane have no link
    // Part to live in, so they come back by way of velacrest:RunIndexToSave on its Color.
    setInts(magenta, {{"color-plane-print", 0}});
    ASSERT_EQ(setRanges(magenta, "color-plane-pages", {{3, 3}}), 0);
    // Only cyan is given, yet CMYK is written as four numbers, 0.5 0 0 0, which is why the
    // expected plane has to be adjusted before the comparison at the end. The curve on the next
    // line runs from 0 0 to 1 0.8, so the end value is its last number.
    ASSERT_EQ(setDoubleAttribute(yellow, "color-plane-color-cyan", 0.5), 0);
    ASSERT_EQ(setDoubleAttribute(yellow, "color-plane-curve-end-y", 0.8), 0);
    setInts(white, {{"color-plane-convert-to-process", 1}, {"color-plane-priority", 1}});
    ASSERT_EQ(setIntList(white, "color-plane-object-types", {3, 5}), 0);
    char alias1[] = "White", alias2[] = "W";
    char *aliases[] = {alias1, alias2, nullptr};
    ASSERT_EQ(setStringsAttribute(white, "color-plane-names-in-print-file", aliases), 0);
    // The local array is used twice: to set the attribute, and in the last loop as the expected
    // side of the comparison. Its order is the order of the Color elements and of the planes read
    // back.
    void *planes[] = {cyan, magenta, yellow, white, nullptr};
    ASSERT_EQ(setObjectsAttribute(t.job(), "job-color-planes", planes), 0);

    Written w(t.get());
    DOMElement *cc = w.resource("ColorantControl");
    ASSERT_NE(cc, nullptr);
    // Magenta, switched to 0, is left out, while Yellow and Tarvo White are listed although they
    // have no switch. An order is written here because some planes have a switch;
    // PlanesWithoutPrintSwitchHaveNoOrder shows the case where none has.
    EXPECT_EQ(shape(child(cc, "ColorantOrder")),
              "ColorantOrder(SeparationSpec[Name=Cyan] SeparationSpec[Name=Yellow] SeparationSpec[Name=Tarvo White])");
    EXPECT_EQ(shape(child(cc, "ColorantParams")), "ColorantParams(SeparationSpec[Name=Tarvo White])");
    EXPECT_EQ(outlines(child(cc, "ColorPool"), "Color"),
              (std::vector<std::string>{
                  "Color[ColorType=Normal,MappingSelection=UseProcessColorValues,Name=Cyan,velacrest:RunIndexToSave=1 ~ 2 5]",
                  "Color[ColorType=Normal,MappingSelection=UseProcessColorValues,Name=Magenta,velacrest:RunIndexToSave=3]",
                  "Color[CMYK=0.5 0 0 0,ColorType=Normal,MappingSelection=UseProcessColorValues,Name=Yellow]"
                  "(TransferCurve[Curve=0 0 1 0.8,Separation=Yellow])",
                  "Color[ColorType=Opaque,MappingSelection=UseProcessColorValues,Name=Tarvo White,"
                  "velacrest:SpecialNamedPlanePriority=Tarvo Effect]"}));
    EXPECT_EQ(shape(child(cc, "ColorantAlias")),
              "ColorantAlias[ReplacementColorantName=Tarvo White](SeparationSpec[Name=White] SeparationSpec[Name=W])");
    DOMElement *link = child(child(w.root(), "ResourceLinkPool"), "ColorantControlLink");
    // A Part takes RunIndex only when the plane has pages, so Cyan has it and the other two name
    // just their separation.
    EXPECT_EQ(outlines(link, "Part"), (std::vector<std::string>{"Part[RunIndex=1 ~ 2 5,Separation=Cyan]",
                                                                "Part[Separation=Yellow]",
                                                                "Part[Separation=Tarvo White]"}));
    // The object types 3 and 5 of Tarvo White become LineArt Text in an op of their own, tied to
    // the plane by the SeparationSpec inside it and marked with SourceCS=Separation instead of a
    // colour space.
    EXPECT_EQ(outlines(w.resource("ColorSpaceConversionParams"), "ColorSpaceConversionOp"),
              std::vector<std::string>{"ColorSpaceConversionOp[Operation=Convert,SourceCS=Separation,"
                                       "SourceObjects=LineArt Text](SeparationSpec[Name=Tarvo White])"});

    // Read back, a listed plane without a switch is printed, and the CMYK
    // values written as 0 for want of a value read as 0.
    Read r(w.text());
    // The ticket's text was taken when w was built, so changing the expected planes now does not
    // alter what r has read.
    for (const char *name : {"color-plane-color-magenta", "color-plane-color-yellow", "color-plane-color-black"})
        setDoubleAttribute(yellow, name, 0);
    setInts(yellow, {{"color-plane-print", 1}});
    setInts(white, {{"color-plane-print", 1}});
    std::vector<void *> read = sheaf::rw::objects(r.job(), "job-color-planes");
    // Magenta counts too: it is missing from the order, but its Color element still brings it
    // back.
    ASSERT_EQ(read.size(), 4u);
    // The list taken from cyan serves all four planes. It belongs to the kind of object and
    // includes unset attributes, so values set on just one plane, such as the aliases of Tarvo
    // White, are compared as well.
    char **names = getAttributeNames(cyan);
    std::vector<std::string> all;
    for (char **n = names; n && *n; ++n)
        all.push_back(*n);
    freeAttributeNames(names);
    for (size_t i = 0; i < 4; ++i)
        expectSameAttrs(static_cast<sheaf_int_object_s *>(planes[i]), static_cast<sheaf_int_object_s *>(read[i]), all);
    EXPECT_EQ(textOf(r.job(), "job-process-color-model"), "DeviceCMYK");
}

// Page texts are as long as the plane's pages, in the Color and in the link.
TEST(JdfColorRoundTrip, LongPageListsAreWhole) {
    Ticket t;
    sheaf_int_object_s *spot = plane("Spot");
    // The 120 ranges run from 1 ~ 999 up to 119001 ~ 119999, which makes a text of well over a
    // thousand characters that must arrive uncut.
    std::vector<std::pair<long, long>> ranges;
    for (long i = 0; i < 120; ++i)
        ranges.push_back({1000 * i + 1, 1000 * i + 999});
    ASSERT_EQ(setRanges(spot, "color-plane-pages", ranges), 0);
    void *planes[] = {spot, nullptr};
    ASSERT_EQ(setObjectsAttribute(t.job(), "job-color-planes", planes), 0);
    Written w(t.get());
    std::string saved = attr(child(child(w.resource("ColorantControl"), "ColorPool"), "Color"), "velacrest:RunIndexToSave");
    // The last range is 6 + 3 + 6 = 15 characters, so comparing the tail shows that the end of the
    // list was written. A text shorter than 15 would make the subtraction wrap and substr throw
    // std::out_of_range.
    EXPECT_EQ(saved.substr(saved.size() - 15), "119001 ~ 119999");
    DOMElement *link = child(child(w.root(), "ResourceLinkPool"), "ColorantControlLink");
    // Spot has no print switch, but a link Part with its pages is still written, and it must hold
    // the same full text as the Color.
    EXPECT_EQ(attr(child(link, "Part"), "RunIndex"), saved);
    Read r(w.text());
    auto *back = static_cast<sheaf_int_object_s *>(sheaf::rw::firstObject(r.job(), "job-color-planes"));
    ASSERT_NE(back, nullptr);
    expectSameAttrs(spot, back, {"color-plane-pages"});
}

TEST(JdfColorWriter, PlanesWithoutPrintSwitchHaveNoOrder) {
    Ticket t;
    // With no color-plane-print on the one plane, nothing states what is printed, and
    // ColorantOrder is left out instead of listing the plane. The difference is kept on reading:
    // without an order the switch stays unset, as ColorPoolFormsAndCurves checks.
    void *planes[] = {plane("Orange"), nullptr};
    ASSERT_EQ(setObjectsAttribute(t.job(), "job-color-planes", planes), 0);
    ASSERT_EQ(setStringAttribute(t.job(), "job-process-color-model", "DeviceN"), 0);
    Written w(t.get());
    DOMElement *cc = w.resource("ColorantControl");
    EXPECT_EQ(child(cc, "ColorantOrder"), nullptr);
    EXPECT_EQ(shape(child(cc, "DeviceNSpace")), "DeviceNSpace[N=2]");
    EXPECT_EQ(children(cc, "ColorPool").size(), 1u);
    EXPECT_EQ(outlines(child(cc, "ColorPool"), "Color").size(), 1u);
}

// Page ranges give RunIndex partitions named by their first range.
TEST(JdfColorRoundTrip, PageRangeColourModels) {
    Ticket t;
    // The range 1 to 3 becomes RunIndex=1 ~ 3 and the range 4 to 4 becomes RunIndex=4. The colour
    // models sit in the partitions, so the outer ColorantControl carries just the partition key.
    sheaf_int_object_s *gray = pageRange(1, 3), *cmyk = pageRange(4, 4);
    ASSERT_EQ(setStringAttribute(gray, "page-range-process-color-model", "DeviceGray"), 0);
    ASSERT_EQ(setStringAttribute(cmyk, "page-range-process-color-model", "DeviceCMYK"), 0);
    void *ranges[] = {gray, cmyk, nullptr};
    ASSERT_EQ(setObjectsAttribute(t.job(), "job-page-ranges", ranges), 0);
    Written w(t.get());
    DOMElement *cc = w.resource("ColorantControl");
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(attr(cc, "PartIDKeys"), "RunIndex");
    EXPECT_EQ(outlines(cc, "ColorantControl"),
              (std::vector<std::string>{"ColorantControl[ProcessColorModel=DeviceGray,RunIndex=1 ~ 3]",
                                        "ColorantControl[ProcessColorModel=DeviceCMYK,RunIndex=4]"}));
    Read r(w.text());
    std::vector<void *> read = sheaf::rw::objects(r.job(), "job-page-ranges");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(textOf(static_cast<sheaf_int_object_s *>(read[0]), "page-range-process-color-model"), "DeviceGray");
    EXPECT_EQ(textOf(static_cast<sheaf_int_object_s *>(read[1]), "page-range-process-color-model"), "DeviceCMYK");
}

TEST(JdfColorReader, ColorPoolFormsAndCurves) {
    // The pool stands outside the ColorantControl and is reached through the ColorPoolRef, whose
    // rRef matches the ID CP1. Spot has three CMYK numbers instead of four, and a curve that ends
    // at x 0.5 and names no separation, unlike the written form 0 0 1 0.8. Bare has a name and
    // nothing else.
    Read r(R"(<?xml version="1.0" encoding="UTF-8"?>
<JDF ID="JDF1" Type="Combined" Types="DigitalPrinting" Version="1.4" xmlns:velacrest="VelaCrest"><ResourcePool>
<ColorPool ID="CP1"><Color Name="Spot" CMYK="0.5 0 0"><TransferCurve Curve="0 0 0.5 0.8"/></Color><Color Name="Bare"/></ColorPool>
<ColorantControl ID="CC0"><ColorPoolRef rRef="CP1"/></ColorantControl>
</ResourcePool></JDF>)");
    std::vector<void *> planes = sheaf::rw::objects(r.job(), "job-color-planes");
    ASSERT_EQ(planes.size(), 2u);
    auto *spot = static_cast<sheaf_int_object_s *>(planes[0]), *bare = static_cast<sheaf_int_object_s *>(planes[1]);
    EXPECT_EQ(doubleOf(spot, "color-plane-color-cyan"), 0.5);
    EXPECT_EQ(doubleOf(spot, "color-plane-color-magenta"), 0.0);
    // A fourth number that is not there leaves black unset; it is not filled in as 0. The curve
    // likewise leaves no end value, and since the ticket has no ColorantOrder, the print switch
    // stays unset too.
    EXPECT_FALSE(isSet(spot, "color-plane-color-black"));
    EXPECT_FALSE(isSet(spot, "color-plane-curve-end-y"));
    EXPECT_FALSE(isSet(spot, "color-plane-print"));
    EXPECT_FALSE(isSet(bare, "color-plane-color-cyan"));
}

TEST(JdfColorReader, ColorantOrderAloneNamesPlanes) {
    // The two tickets differ in CC1 alone, whose ColorPoolRef points at no element. With it there
    // are no planes at all; without it the names in ColorantOrder become the planes A and B.
    Read r(R"(<?xml version="1.0" encoding="UTF-8"?>
<JDF ID="JDF1" Type="Combined" Types="DigitalPrinting" Version="1.4"><ResourcePool>
<ColorantControl ID="CC0"><ColorantOrder><SeparationSpec Name="A"/><SeparationSpec Name="B"/></ColorantOrder></ColorantControl>
<ColorantControl ID="CC1"><ColorPoolRef rRef="nowhere"/></ColorantControl>
</ResourcePool></JDF>)");
    EXPECT_TRUE(sheaf::rw::objects(r.job(), "job-color-planes").empty());
    Read s(R"(<?xml version="1.0" encoding="UTF-8"?>
<JDF ID="JDF1" Type="Combined" Types="DigitalPrinting" Version="1.4"><ResourcePool>
<ColorantControl ID="CC0"><ColorantOrder><SeparationSpec Name="A"/><SeparationSpec Name="B"/></ColorantOrder></ColorantControl>
</ResourcePool></JDF>)");
    std::vector<void *> planes = sheaf::rw::objects(s.job(), "job-color-planes");
    ASSERT_EQ(planes.size(), 2u);
    EXPECT_EQ(textOf(static_cast<sheaf_int_object_s *>(planes[1]), "color-plane-name"), "B");
    // A plane known just from the order gets a name but no switch. That differs from a plane with
    // a Color element, which reads as printed when the order lists it.
    EXPECT_FALSE(isSet(static_cast<sheaf_int_object_s *>(planes[1]), "color-plane-print"));
}

// Many colours, each with what the other children say about its name: the
// order's print switch, conversion to process colours, the first alias that
// replaces it and the last Separation op that names it.
TEST(JdfColorReader, ManyPlanesTakeWhatIsSaidOfTheirNames) {
    constexpr int kPlanes = 240;
    std::string colors, order, convert, aliases, ops;
    auto spec = [](const std::string &name) { return "<SeparationSpec Name=\"" + name + "\"/>"; };
    // The index decides what is said of a name. S0 is in the order and in the conversion list; S1
    // has two aliases, of which AS1 must win over Later; S8 has a Text op; S2 has a Text op
    // followed by a LineArt op, and the later one must win. The LineArt op names its plane twice,
    // which must make no difference.
    for (int i = 0; i < kPlanes; ++i) {
        std::string name = "S" + std::to_string(i);
        colors += "<Color Name=\"" + name + "\"/>";
        if (i % 2 == 0) order += spec(name);
        if (i % 3 == 0) convert += spec(name);
        if (i % 4 == 1)
            aliases += "<ColorantAlias ReplacementColorantName=\"" + name + "\">" + spec("A" + name) +
                       "</ColorantAlias><ColorantAlias ReplacementColorantName=\"" + name + "\">" + spec("Later") +
                       "</ColorantAlias>";
        if (i % 6 == 2)
            ops += "<ColorSpaceConversionOp SourceObjects=\"Text\">" + spec(name) + "</ColorSpaceConversionOp>";
        if (i % 12 == 2)
            ops += "<ColorSpaceConversionOp SourceObjects=\"LineArt\">" + spec(name) + spec(name) +
                   "</ColorSpaceConversionOp>";
    }
    // ColorPool is placed last, so the order, the conversion list, the aliases and the ops all
    // mention names before the Color elements that define them appear in the text.
    Read r("<?xml version=\"1.0\" encoding=\"UTF-8\"?><JDF ID=\"JDF1\" Type=\"Combined\" Types=\"DigitalPrinting\" "
           "Version=\"1.4\"><ResourcePool><ColorSpaceConversionParams ID=\"CSC0\">" + ops +
           "</ColorSpaceConversionParams><ColorantControl ID=\"CC0\"><ColorantOrder>" + order +
           "</ColorantOrder><ColorantConvertProcess>" + convert + "</ColorantConvertProcess>" + aliases +
           "<ColorPool>" + colors + "</ColorPool></ColorantControl></ResourcePool></JDF>");
    std::vector<void *> planes = sheaf::rw::objects(r.job(), "job-color-planes");
    ASSERT_EQ(planes.size(), size_t(kPlanes));
    for (int i = 0; i < kPlanes; ++i) {
        auto *p = static_cast<sheaf_int_object_s *>(planes[i]);
        EXPECT_EQ(textOf(p, "color-plane-name"), "S" + std::to_string(i));
        // Odd planes read as 0, not as unset, because the ticket has an order and they are not in
        // it.
        EXPECT_EQ(intOf(p, "color-plane-print"), i % 2 == 0 ? 1 : 0) << i;
        EXPECT_EQ(isSet(p, "color-plane-convert-to-process"), i % 3 == 0) << i;
        EXPECT_EQ(textOf(p, "color-plane-names-in-print-file"), i % 4 == 1 ? "AS" + std::to_string(i) : "") << i;
        sheaf_int_attr_s *types = get(p, "color-plane-object-types");
        // The int is copied out before the attribute is destroyed; the pointer from nextValue
        // belongs to the attribute. A plane without object types gives 0, which the comparison
        // below expects for it.
        int type = types && hasNextValue(types) ? *static_cast<int *>(nextValue(types)) : 0;
        destroyAttribute(types);
        int text = fromStrGetSourceObject("Text"), lineArt = fromStrGetSourceObject("LineArt");
        // The LineArt condition has to be asked first: a number with i % 12 == 2 also has i % 6 ==
        // 2. So 14 expects LineArt, while 20, with 20 % 12 = 8 and 20 % 6 = 2, expects Text.
        EXPECT_EQ(type, i % 12 == 2 ? lineArt : i % 6 == 2 ? text : 0) << i;
    }
}

// ---- Toner limits and densities ----------------------------------------------

struct TonerCase {
    const char *label;
    std::vector<std::pair<const char *, int>> settings;
    std::vector<std::string> details;
};

class TonerLimits : public ::testing::TestWithParam<TonerCase> {};

// A case without settings expects an empty list, which outlines() also returns when the ticket has
// no Ink resource.
TEST_P(TonerLimits, DetailsPerObjectType) {
    Ticket t;
    setInts(t.job(), GetParam().settings);
    Written w(t.get());
    EXPECT_EQ(outlines(w.resource("Ink"), "velacrest:TonerDetails"), GetParam().details);
}

// The print mode shares the element of a limit when there is one, so image limit 8 and mode 1 give
// a single TonerDetails; alone, the mode gives an element without SourceObjects. A limit of 0 is
// written like another value, unlike the cyan amount of 0 in OpSharing, and the general and the
// text limit make separate elements.
INSTANTIATE_TEST_SUITE_P(
    Cases, TonerLimits,
    ::testing::Values(
        TonerCase{"print_mode_alone", {{"job-toner-limit-print-mode", 2}},
                  {"velacrest:TonerDetails[SpecialTonerPrintMode=Productivity]"}},
        TonerCase{"image_limit_with_mode", {{"job-toner-limit-image", 8}, {"job-toner-limit-print-mode", 1}},
                  {"velacrest:TonerDetails[SourceObjects=ImagePhotographic,SpecialTonerPrintMode=ImageQuality,TonerLimit=8]"}},
        TonerCase{"zero_limit_is_a_limit", {{"job-toner-limit", 0}, {"job-toner-limit-text", 11}},
                  {"velacrest:TonerDetails[SourceObjects=All,TonerLimit=0]",
                   "velacrest:TonerDetails[SourceObjects=Text,TonerLimit=11]"}},
        TonerCase{"nothing", {}, {}}),
    LabelName());

TEST(JdfColorRoundTrip, MaximumDensities) {
    Ticket t;
    // Black and yellow are set, one to 1 and one to 0, and give the values true and false in two
    // partitions. Cyan and magenta stay unset, get no partition, and are still in the comparison
    // at the end, so reading must not invent a 0 for them.
    setInts(t.job(), {{"job-maximum-k-density", 1}, {"job-maximum-y-density", 0}});
    Written w(t.get());
    DOMElement *pc = w.resource("PrintCondition");
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(attr(pc, "PartIDKeys"), "Separation");
    EXPECT_EQ(attr(pc, "Name"), "MaxDensity");
    EXPECT_EQ(outlines(pc, "PrintCondition"),
              (std::vector<std::string>{"PrintCondition[Separation=Black,velacrest:MaxColorPlaneDensity=true]",
                                        "PrintCondition[Separation=Yellow,velacrest:MaxColorPlaneDensity=false]"}));
    Read r(w.text());
    expectSameAttrs(t.job(), r.job(),
                    {"job-maximum-c-density", "job-maximum-k-density", "job-maximum-m-density", "job-maximum-y-density"});
}

TEST(JdfColorRoundTrip, ColorantSwitches) {
    Ticket t;
    // Both switches are off and share one ColorSpaceSubstitute. The substitute table is refused by
    // name, with NoSubstituteColorTable, and the SeparationSpec without a Name stands for spot
    // matching being off. Both zeros have to be read back as set.
    setInts(t.job(), {{"job-spot-color-matching", 0}, {"job-use-substitute-color-table", 0}});
    Written w(t.get());
    EXPECT_EQ(shape(child(w.resource("ColorantControl"), "ColorSpaceSubstitute")),
              "ColorSpaceSubstitute(PDLResourceAlias[ResourceType=NoSubstituteColorTable] SeparationSpec)");
    Read r(w.text());
    expectSameAttrs(t.job(), r.job(), {"job-spot-color-matching", "job-use-substitute-color-table"});
}

// ---- Screening, trapping, rendering, interpreting, calibration ---------------

sheaf_int_object_s *screening(const char *family, double frequency) {
    sheaf_int_object_s *s = nullptr;
    EXPECT_EQ(newScreening(&s, family, frequency), 0);
    return s;
}

// The resource-level values come from the first screening that has them;
// read back, every screening carries them.
TEST(JdfColorRoundTrip, ScreeningFamilies) {
    Ticket t;
    // The second screening has no family and a frequency of 0, and it gives a ScreenSelector
    // without attributes. The empty element still matters: it keeps the number of screenings, so
    // two come back.
    sheaf_int_object_s *first = screening("velacrest:Dot", 150), *second = screening(nullptr, 0);
    setInts(first, {{"screening-read-only", 1}, {"screening-type", 1}, {"screening-spot-function", 2}});
    ASSERT_EQ(setIntList(first, "screening-base-screens", {12, 13}), 0);
    ASSERT_EQ(setIntList(first, "screening-object-types", {2, 3}), 0);
    // These base screens do not reach the ticket, since the first screening already has {12, 13},
    // written as FMScreen Hybrid. The product id on the next line does, because the first
    // screening has none.
    ASSERT_EQ(setIntList(second, "screening-base-screens", {1}), 0);
    ASSERT_EQ(setStringAttribute(second, "screening-product-id", "P-7"), 0);
    void *list[] = {first, second, nullptr};
    ASSERT_EQ(setObjectsAttribute(t.job(), "job-screenings", list), 0);
    Stepped w(t.get());
    writeScreening(w.ctx(), t.job());
    DOMElement *scr = w.ctx()->screeningParams;
    ASSERT_NE(scr, nullptr);
    EXPECT_EQ(attr(scr, "Locked"), "true");
    EXPECT_EQ(attr(scr, "velacrest:BaseScreens"), "FMScreen Hybrid");
    EXPECT_EQ(outlines(scr, "ScreenSelector"),
              (std::vector<std::string>{"ScreenSelector[Frequency=1.500000e+02,ScreeningFamily=velacrest:Dot,"
                                        "ScreeningType=AM,SourceObjects=ImagePhotographic LineArt,SpotFunction=SimpleDot]",
                                        "ScreenSelector"}));
    Read r(w.text());
    // Brings the originals to what reading yields: P-7 from the second, the lock and the base
    // screens from the first, now on both. The text was serialised just before, so it is not
    // affected. The comparison below fetches job-screenings from the ticket, so it counts on the
    // job holding these same objects and not copies.
    for (sheaf_int_object_s *s : {first, second}) {
        setStringAttribute(s, "screening-product-id", "P-7");
        setIntegerAttribute(s, "screening-read-only", 1);
        setIntList(s, "screening-base-screens", {12, 13});
    }
    sheaf_int_attr_s *before = get(t.job(), "job-screenings"), *after = get(r.job(), "job-screenings");
    EXPECT_TRUE(attributesEqual(before, after));
    destroyAttribute(before);
    destroyAttribute(after);
}

sheaf_int_object_s *trapping(int type) {
    sheaf_int_object_s *o = nullptr;
    EXPECT_EQ(newTrapping(&o, type), 0);
    return o;
}

TEST(JdfColorRoundTrip, TrappingOfJobAndPageRange) {
    Ticket t;
    ASSERT_EQ(setObjectAttribute(t.job(), "job-trapping", trapping(1)), 0);
    sheaf_int_object_s *range = pageRange(2, 4);
    ASSERT_EQ(setObjectAttribute(range, "page-range-trapping", trapping(2)), 0);
    void *ranges[] = {range, nullptr};
    ASSERT_EQ(setObjectsAttribute(t.job(), "job-page-ranges", ranges), 0);
    Stepped w(t.get());
    // The job's trapping is written without a range and becomes the resource itself; the second
    // call passes the text 2 ~ 4 and adds a partition to that same resource.
    writeTrapping(w.ctx(), get(t.job(), "job-trapping"), nullptr, nullptr);
    writeTrapping(w.ctx(), get(range, "page-range-trapping"), "2 ~ 4", nullptr);
    DOMElement *tp = w.ctx()->trappingDetails;
    ASSERT_NE(tp, nullptr);
    EXPECT_EQ(attr(tp, "NoOp"), "true");
    // The partition says nothing about trapping being on: type 1 is written as NoOp=true, while
    // type 2 leaves NoOp out. The reader has to take a partition without NoOp as type 2 and must
    // not let it inherit the job's NoOp.
    EXPECT_EQ(outlines(tp, "TrappingDetails"),
              std::vector<std::string>{"TrappingDetails[RunIndex=2 ~ 4,Status=Available]"});
    Read r(w.text());
    auto *jobTrapping = static_cast<sheaf_int_object_s *>(sheaf::rw::firstObject(r.job(), "job-trapping"));
    ASSERT_NE(jobTrapping, nullptr);
    EXPECT_EQ(intOf(jobTrapping, "trapping-type"), 1);
    std::vector<void *> read = sheaf::rw::objects(r.job(), "job-page-ranges");
    ASSERT_EQ(read.size(), 1u);
    auto *readTrapping = static_cast<sheaf_int_object_s *>(
        sheaf::rw::firstObject(static_cast<sheaf_int_object_s *>(read[0]), "page-range-trapping"));
    ASSERT_NE(readTrapping, nullptr);
    EXPECT_EQ(intOf(readTrapping, "trapping-type"), 2);
}

TEST(JdfColorReader, TrappingNoOpFalseStaysOn) {
    Read r(R"(<?xml version="1.0" encoding="UTF-8"?>
<JDF ID="JDF1" Type="Combined" Types="DigitalPrinting" Version="1.4"><ResourcePool>
<TrappingDetails ID="TP0" NoOp="false"/></ResourcePool></JDF>)");
    auto *o = static_cast<sheaf_int_object_s *>(sheaf::rw::firstObject(r.job(), "job-trapping"));
    ASSERT_NE(o, nullptr);
    // NoOp=false is a form the round trip above does not write; it must count as type 2, the same
    // as a missing NoOp, and not as type 1 because the attribute is present.
    EXPECT_EQ(intOf(o, "trapping-type"), 2);
}

TEST(JdfColorReader, TrappingPartitionOfManyRangesTurnsOnlyItsRangesOff) {
    std::string many;
    // Makes 300 ranges of two pages, 0 ~ 1, 2 ~ 3 and so on up to 598 ~ 599, all in the RunIndex
    // of one partition. The second partition has the single page 1000.
    for (int i = 0; i < 300; ++i) many += std::to_string(2 * i) + " ~ " + std::to_string(2 * i + 1) + " ";
    Read r("<?xml version=\"1.0\" encoding=\"UTF-8\"?><JDF ID=\"JDF1\" Type=\"Combined\" "
           "Types=\"DigitalPrinting\" Version=\"1.4\"><ResourcePool><TrappingDetails ID=\"TP0\" "
           "PartIDKeys=\"RunIndex\"><TrappingDetails RunIndex=\"" + many + "\" NoOp=\"true\"/>"
           "<TrappingDetails RunIndex=\"1000\" Trapping=\"true\"/></TrappingDetails></ResourcePool></JDF>");
    std::vector<void *> read = sheaf::rw::objects(r.job(), "job-page-ranges");
    // One partition becomes as many page ranges as its RunIndex lists: 300 from the first and 1
    // from the second. The off setting must stop at the 300th and not run on into page 1000.
    ASSERT_EQ(read.size(), 301u);
    for (size_t i = 0; i < read.size(); ++i) {
        // Puts the index into the message of a failure inside the loop, which would otherwise not
        // tell which of the 301 ranges it was.
        SCOPED_TRACE(i);
        auto *range = static_cast<sheaf_int_object_s *>(read[i]);
        auto *o = static_cast<sheaf_int_object_s *>(sheaf::rw::firstObject(range, "page-range-trapping"));
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(intOf(o, "trapping-type"), i < 300 ? SHEAF_TRAPPING_NONE : SHEAF_TRAPPING_ON);
    }
}

TEST(JdfColorRoundTrip, RenderingSettings) {
    Ticket t;
    setInts(t.job(), {{"job-black-overprint-text", 1},
                      {"job-black-overprint-text-threshold", 12},
                      {"job-black-overprint-line-art", 0},
                      {"job-knockout-cmyk-white", 1},
                      {"job-cmyk-overprint-mode", 4},
                      {"job-edge-enhancement", 1},
                      {"job-thin-line-enhancement", 0},
                      {"job-output-resolution-x", 600},
                      {"job-output-resolution-y", 1200},
                      {"job-use-ps-dsc-optimization", 1}});
    ASSERT_EQ(setDoubleAttribute(t.job(), "job-black-overprint-text-level", 0.5), 0);
    ASSERT_EQ(setDoubleAttribute(t.job(), "job-black-overprint-line-art-level", 0.25), 0);
    ASSERT_EQ(setStringAttribute(t.job(), "job-anti-aliasing", "velacrest:Smooth"), 0);
    Written w(t.get());
    DOMElement *rp = w.resource("RenderingParams");
    // The two axes and the anti-aliasing name meet in one ObjectResolution, x before y.
    EXPECT_EQ(shape(child(rp, "ObjectResolution")), "ObjectResolution[AntiAliasing=velacrest:Smooth,Resolution=600 1200]");
    EXPECT_EQ(attr(child(rp, "AutomatedOverPrintParams"), "TextBlackLevel"), "0.5");
    // This setting is written into DigitalPrintingParams, not RenderingParams. It is checked here
    // in the written text and is not among the names compared after reading.
    EXPECT_EQ(attr(w.resource("DigitalPrintingParams"), "velacrest:UsePSDSCOptimization"), "true");
    Read r(w.text());
    expectSameAttrs(t.job(), r.job(),
                    {"job-black-overprint-text", "job-black-overprint-text-level", "job-black-overprint-text-threshold",
                     "job-black-overprint-line-art", "job-black-overprint-line-art-level", "job-knockout-cmyk-white",
                     "job-cmyk-overprint-mode", "job-edge-enhancement", "job-thin-line-enhancement",
                     "job-anti-aliasing", "job-output-resolution-x", "job-output-resolution-y"});
}

TEST(JdfColorWriter, OneResolutionAxisWritesNoObjectResolution) {
    Ticket t;
    // Resolution is a pair of numbers, so x alone cannot be written, and the element is left out
    // instead of being given a made-up y.
    setInts(t.job(), {{"job-output-resolution-x", 600}});
    Written w(t.get());
    EXPECT_EQ(child(w.resource("RenderingParams"), "ObjectResolution"), nullptr);
}

TEST(JdfColorRoundTrip, RipParameters) {
    Ticket t;
    sheaf_int_object_s *rip = nullptr;
    // The twelve values go by position, so swapping two of them changes the meaning without an
    // error from the compiler. The comparison at the end covers the whole object at once.
    ASSERT_EQ(newRipParams(&rip, 1, 3, 0, 2, 6, 5, 1, 0, 2, 1, 0, 7), 0);
    ASSERT_EQ(setObjectAttribute(t.job(), "job-rip-params", rip), 0);
    Stepped w(t.get());
    EXPECT_EQ(writeInterpretingParams(w.ctx(), t.job(), nullptr), 0);
    Read r(w.text());
    auto *back = static_cast<sheaf_int_object_s *>(sheaf::rw::firstObject(r.job(), "job-rip-params"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(compareObjects(rip, back), 0);
}

// Unset keywords are written, refused and traced, one line each.
TEST(JdfColorWriter, RipParametersOfZeros) {
    Ticket t;
    sheaf_int_object_s *rip = nullptr;
    ASSERT_EQ(newRipParams(&rip, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0);
    ASSERT_EQ(setObjectAttribute(t.job(), "job-rip-params", rip), 0);
    Stepped w(t.get());
    // Starts just before the step whose lines are counted, after the setup calls.
    TraceCapture trace;
    writeInterpretingParams(w.ctx(), t.job(), nullptr);
    // Of the twelve zeros, eight are written: six as false, and CreateMaster and UseMaster as the
    // number 0. The other four are keywords with no text for 0; they are left out of the element
    // and account for the four trace lines counted below.
    EXPECT_EQ(shape(child(w.ctx()->interpretingParams, "velacrest:VelacrestInterpretingParams")),
              "velacrest:VelacrestInterpretingParams[BlackDetection=false,CombinedSeparations=false,CreateMaster=0,"
              "Mirror=false,Negative=false,RemoveWhitePPTBackground=false,TextGraphicEnhancement=false,UseMaster=0]");
    int errors = 0;
    for (const std::string &line : trace.lines())
        errors += line.find("parser_error 11, ") != std::string::npos;
    EXPECT_EQ(errors, 4);
}

TEST(JdfColorReader, InterpretingWithoutVendorElement) {
    // The standard attributes work without the vendor element: MirrorAround=MediaWidth gives
    // mirror surface 1, and the one ObjectResolution fills the image resolution. No rip parameters
    // object is made up for the absent vendor element.
    Read r(R"(<?xml version="1.0" encoding="UTF-8"?>
<JDF ID="JDF1" Type="Combined" Types="DigitalPrinting" Version="1.4"><ResourcePool>
<InterpretingParams ID="IIP0" MirrorAround="MediaWidth"><ObjectResolution Resolution="300 300"/></InterpretingParams>
</ResourcePool></JDF>)");
    EXPECT_EQ(intOf(r.job(), "job-mirror-surface"), 1);
    EXPECT_EQ(intOf(r.job(), "job-resolution-image-y"), 300);
    EXPECT_FALSE(isSet(r.job(), "job-rip-params"));
}

TEST(JdfColorRoundTrip, CalibrationType) {
    Ticket t;
    sheaf_int_object_s *calibration = nullptr;
    ASSERT_EQ(newCalibrationType(&calibration, "CAL-1"), 0);
    setInts(calibration, {{"calibration-type-accuracy-mode", 2}, {"calibration-type-base-screen", 14},
                          {"calibration-type-read-only", 0}});
    ASSERT_EQ(setStringAttribute(calibration, "calibration-type-reference-data", "ref"), 0);
    sheaf_int_date_time_s *dt = nullptr;
    // The time has an offset of one hour from UTC, and the whole object is compared at the end, so
    // the time stamp has to come through writing and reading equal as well.
    ASSERT_EQ(newDateTimeFromString(&dt, "2026-05-04T03:02:01+01:00"), 0);
    ASSERT_EQ(setDateTimeAttribute(calibration, "calibration-type-created-time-stamp", dt), 0);
    ASSERT_EQ(setObjectAttribute(t.job(), "job-calibration-type", calibration), 0);
    Written w(t.get());
    DOMElement *ctp = w.resource("velacrest:CalibrationTypeParams");
    ASSERT_NE(ctp, nullptr);
    EXPECT_EQ(attr(ctp, "ID"), "CTP0");
    // The resource stands in the pool without an entry in ResourceLinkPool, unlike the
    // ColorantControl, whose link carries the planes' Parts. The reader therefore has to find it
    // in the pool without the help of a link.
    EXPECT_EQ(child(child(w.root(), "ResourceLinkPool"), "velacrest:CalibrationTypeParamsLink"), nullptr);
    Read r(w.text());
    auto *back = static_cast<sheaf_int_object_s *>(sheaf::rw::firstObject(r.job(), "job-calibration-type"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(compareObjects(calibration, back), 0);
}

} // namespace
