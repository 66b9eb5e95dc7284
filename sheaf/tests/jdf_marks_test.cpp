// Printer marks in JDF: the CTM of free marks, their DeviceMark, JobField,
// content objects and images, the register and trim/bleed StripMarks, the
// colour control bar, and all of them read back.
#include "jdf_family_test_support.h"

using namespace sheaf_test;

namespace {

using xercesc::DOMElement;

// Uses EXPECT rather than ASSERT because ASSERT can only be used in functions returning void, so a
// failed creation is reported but the pointer is still returned. The caller owns the mark and ends
// its use with destroy().
sheaf_int_object_s *mark(const char *text, int rotation, double x, double y) {
    sheaf_int_object_s *m = nullptr;
    EXPECT_EQ(newMark(&m, text, rotation, x, y), 0);
    return m;
}

/* The marks written into LayoutPreparationParams, as text. */
std::string writeMarks(Ticket &t, const std::vector<sheaf_int_object_s *> &marks) {
    Writer w(t.get());
    // Every mark is written under the same LayoutPreparationParams element, in vector order, which
    // the tests rely on when they compare by index. The first null leaves out the page range that
    // PageRangeMarkGoesIntoItsPartition passes, so no partition is made.
    for (sheaf_int_object_s *m : marks)
        writeMark(w.ctx(), m, getLayoutPreparationParams(w.ctx()), nullptr, nullptr);
    return documentText(w);
}

/* The marks read back from LayoutPreparationParams into a job. */
std::vector<sheaf_int_object_s *> readMarks(const Jdf &jdf, Ticket &into) {
    // The reader gets only the LayoutPreparationParams element, not the whole ticket, and stores
    // what it finds in the job of `into`. No test destroys the objects returned here, unlike those
    // from mark(), so keep `into` alive while they are in use.
    EXPECT_EQ(readMark(jdf.pool("LayoutPreparationParams"), into.job(), "job-marks"), 0);
    return objs(into.job(), "job-marks");
}

// One row holds what goes into a mark, the exact matrix text expected and the values expected
// after reading that text. Input and read values differ only where something was not set, because
// the matrix has no way to say "not set".
struct CtmCase {
    const char *label;
    int rotation; /* -1: not set */
    double x, y;  /* 999999: not set */
    // Six numbers in the order cos, sin, -sin, cos, x, y, each with six decimals and an exponent.
    // For 90 degrees at the origin the first four are 0, 1, -1, 0.
    const char *ctm;
    int readRotation;
    double readX, readY;
};

class JdfMarkCtm : public ::testing::TestWithParam<CtmCase> {};

// Checks the matrix twice, once from calculateCTM directly and once as the attribute in the
// written document, so a fault in the calculation can be told from one in the writer.
TEST_P(JdfMarkCtm, WrittenAndReadBack) {
    const CtmCase &c = GetParam();
    Ticket t;
    sheaf_int_object_s *m = mark("text", c.rotation, c.x, c.y);
    char buffer[SHEAF_CTM_TEXT_SIZE];
    EXPECT_STREQ(calculateCTM(m, buffer, sizeof buffer), c.ctm);
    Jdf jdf(writeMarks(t, {m}));
    EXPECT_EQ(attr(jdf.find("ResourcePool/LayoutPreparationParams/velacrest:MarkObject"), "CTM"), c.ctm);
    Ticket back;
    std::vector<sheaf_int_object_s *> read = readMarks(jdf, back);
    ASSERT_EQ(read.size(), 1u);
    // The angle must be rounded when it is recovered from the matrix. For 30 degrees the text
    // holds 0.8660 and 0.4999, whose arc tangent is about 29.996, so cutting off the fraction
    // would give 29.
    EXPECT_EQ(intOf(read[0], "mark-rotation"), c.readRotation);
    EXPECT_DOUBLE_EQ(doubleOf(read[0], "mark-placement-x"), c.readX);
    EXPECT_DOUBLE_EQ(doubleOf(read[0], "mark-placement-y"), c.readY);
    destroy(m);
}

// The text is compared exactly, so even the sign of zero counts: the third number is a negated
// sine and prints as -0.000000e+00 at 0 and 180 degrees. The thirty case shows digits cut, not
// rounded, to four decimals, as 0.5 appears as 0.4999. In placementNotSet the missing x becomes 0
// while y keeps its 3, so each coordinate falls back by itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, JdfMarkCtm,
    ::testing::Values(
        CtmCase{"zero", 0, 10, 20,
                "1.000000e+00 0.000000e+00 -0.000000e+00 1.000000e+00 1.000000e+01 2.000000e+01", 0, 10, 20},
        CtmCase{"ninety", 90, 0, 0,
                "0.000000e+00 1.000000e+00 -1.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00", 90, 0, 0},
        CtmCase{"halfTurn", 180, 5, 5,
                "-1.000000e+00 0.000000e+00 -0.000000e+00 -1.000000e+00 5.000000e+00 5.000000e+00", 180, 5, 5},
        CtmCase{"thirty", 30, 1.5, 2,
                "8.660000e-01 4.999000e-01 -4.999000e-01 8.660000e-01 1.500000e+00 2.000000e+00", 30, 1.5, 2},
        CtmCase{"twoSeventy", 270, 0, 7,
                "0.000000e+00 -1.000000e+00 1.000000e+00 0.000000e+00 0.000000e+00 7.000000e+00", 270, 0, 7},
        CtmCase{"notSet", -1, 999999, 999999,
                "1.000000e+00 0.000000e+00 -0.000000e+00 1.000000e+00 0.000000e+00 0.000000e+00", 0, 0, 0},
        CtmCase{"placementNotSet", 90, 999999, 3,
                "0.000000e+00 1.000000e+00 -1.000000e+00 0.000000e+00 0.000000e+00 3.000000e+00", 90, 0, 3}),
    LabelName());

TEST(JdfMarks, MarkWithoutCtmReadsAtTheOrigin) {
    Ticket t;
    // The document is built by hand because the writer gives even a mark with nothing set an
    // identity CTM, as the notSet case shows, and so cannot produce this input.
    Jdf jdf(jdfText(kEmptyJobTypes,
                    "<LayoutPreparationParams ID=\"LPP0\"><velacrest:MarkObject><JobField JobFormat=\"x\"/>"
                    "</velacrest:MarkObject></LayoutPreparationParams>",
                    ""));
    std::vector<sheaf_int_object_s *> read = readMarks(jdf, t);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(intOf(read[0], "mark-rotation"), 0);
    EXPECT_DOUBLE_EQ(doubleOf(read[0], "mark-placement-x"), 0);
    EXPECT_EQ(textOf(read[0], "mark-text-format"), "x");
}

// An order of 2 puts a content object before the mark, 1 puts one after it, and an unset order
// adds none. The three marks therefore give content, mark, mark, content, mark.
TEST(JdfMarks, OrderPlacesTheContentObject) {
    Ticket t;
    sheaf_int_object_s *before = mark("a", 0, 0, 0), *after = mark("b", 0, 0, 0), *plain = mark("c", 0, 0, 0);
    ASSERT_EQ(setIntegerAttribute(before, "mark-order", 2), 0);
    ASSERT_EQ(setIntegerAttribute(after, "mark-order", 1), 0);
    Jdf jdf(writeMarks(t, {before, after, plain}));
    EXPECT_EQ(childNames(jdf.pool("LayoutPreparationParams")),
              "velacrest:ContentObject velacrest:MarkObject velacrest:MarkObject velacrest:ContentObject "
              "velacrest:MarkObject");
    // The content object's matrix is a plain identity in short form, unlike the exponent form used
    // for marks.
    EXPECT_EQ(attr(jdf.find("ResourcePool/LayoutPreparationParams/velacrest:ContentObject"), "CTM"), "1 0 0 1 0 0");
    Ticket back;
    std::vector<sheaf_int_object_s *> read = readMarks(jdf, back);
    ASSERT_EQ(read.size(), 3u);
    // The order is recovered from the neighbouring elements. The content object between the second
    // and third marks must count for the second; if it were credited to the third as well, `plain`
    // would come back with an order it never had.
    EXPECT_EQ(compareObjects(read[0], before), 0);
    EXPECT_EQ(compareObjects(read[1], after), 0);
    EXPECT_EQ(compareObjects(read[2], plain), 0);
    for (sheaf_int_object_s *m : {before, after, plain})
        destroy(m);
}

// A page range moves the mark one level down, into a nested LayoutPreparationParams whose RunIndex
// is the range text unchanged. The lookup fails if the mark is left directly under the outer
// element.
TEST(JdfMarks, PageRangeMarkGoesIntoItsPartition) {
    Ticket t;
    sheaf_int_object_s *m = mark("p", 0, 0, 0);
    Writer w(t.get());
    writeMark(w.ctx(), m, getLayoutPreparationParams(w.ctx()), "2 ~ 5", nullptr);
    Jdf jdf(documentText(w));
    EXPECT_NE(jdf.find("ResourcePool/LayoutPreparationParams/LayoutPreparationParams[RunIndex=2 ~ 5]/"
                       "velacrest:MarkObject"),
              nullptr);
    destroy(m);
}

// With the tab flag set, the anchor goes into the MediaTabRefAnchor attribute and no RefAnchor
// child is written; without it the reverse holds. Anchor 4 is written as Center and 9 as
// BottomRight. The two forms must stay exclusive, since the reader has to restore both the anchor
// and the tab flag from them.
TEST(JdfMarks, TabAnchorReplacesTheRefAnchor) {
    Ticket t;
    sheaf_int_object_s *tab = mark("t", 0, 0, 0), *plain = mark("p", 0, 0, 0);
    ASSERT_EQ(setIntegerAttribute(tab, "mark-anchor", 4), 0);
    ASSERT_EQ(setIntegerAttribute(tab, "mark-tab", 1), 0);
    ASSERT_EQ(setIntegerAttribute(plain, "mark-anchor", 9), 0);
    Jdf jdf(writeMarks(t, {tab, plain}));
    std::vector<DOMElement *> elements = jdf.findAll("ResourcePool/LayoutPreparationParams/velacrest:MarkObject");
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(attr(elements[0], "velacrest:MediaTabRefAnchor"), "Center");
    EXPECT_EQ(attr(find(elements[0], "DeviceMark"), "Anchor"), "Center");
    EXPECT_EQ(find(elements[0], "RefAnchor"), nullptr);
    EXPECT_EQ(attr(find(elements[1], "RefAnchor"), "Anchor"), "BottomRight");
    EXPECT_EQ(attr(elements[1], "velacrest:MediaTabRefAnchor"), kNone);
    Ticket back;
    std::vector<sheaf_int_object_s *> read = readMarks(jdf, back);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(compareObjects(read[0], tab), 0);
    EXPECT_EQ(compareObjects(read[1], plain), 0);
    destroy(tab);
    destroy(plain);
}

TEST(JdfMarks, TextMarkRoundTrips) {
    Ticket t;
    sheaf_int_object_s *m = mark("Page {page}", 45, 12.5, 30);
    ASSERT_EQ(setStringAttribute(m, "mark-text-font", "Serif-Bold"), 0);
    sheaf_RGB_s *rgb = nullptr;
    ASSERT_EQ(newRGB(&rgb, 10, 20, 30), 0);
    ASSERT_EQ(setRGBAttribute(m, "mark-text-font-color-rgb", rgb), 0);
    ASSERT_EQ(setDoubleAttribute(m, "mark-text-font-size", 11), 0);
    ASSERT_EQ(setIntegerAttribute(m, "mark-text-font-color", 5), 0);
    ASSERT_EQ(setStringAttribute(m, "mark-text-font-style", "Italic"), 0);
    ASSERT_EQ(setIntegerAttribute(m, "mark-text-font-transparency", 40), 0);
    ASSERT_EQ(setIntegerAttribute(m, "mark-text-char-orientation", 2), 0);
    ASSERT_EQ(setIntegerAttribute(m, "mark-text-date-format", 1), 0);
    ASSERT_EQ(setIntegerAttribute(m, "mark-text-time-format", 1), 0);
    ASSERT_EQ(setStringAttribute(m, "mark-placement-units", "mm"), 0);
    sheaf_int_attr_s *templates = nullptr;
    // The list is built as a separate attribute, one value per addValue call, and then set on the
    // mark. It is destroyed before the mark is written, so the mark must not depend on it
    // afterwards. The values 1 and 3 come out below as "Date,Time".
    ASSERT_EQ(newAttribute(&templates, "mark-text-template", VT_INTEGER_LIST, nullptr), 0);
    for (int v : {1, 3})
        ASSERT_EQ(addValue(templates, &v), 0);
    ASSERT_EQ(set(m, templates), 0);
    destroyAttribute(templates);
    Jdf jdf(writeMarks(t, {m}));
    DOMElement *element = jdf.find("ResourcePool/LayoutPreparationParams/velacrest:MarkObject");
    EXPECT_EQ(childNames(element), "DeviceMark JobField Comment");
    DOMElement *device = find(element, "DeviceMark");
    EXPECT_EQ(attr(device, "Font"), "Serif-Bold");
    EXPECT_EQ(attr(device, "velacrest:FontColorRGB"), "10 20 30");
    // Numeric attributes do not share one format: the font size 11 is written with an exponent,
    // while the transparency 40 stays a plain integer. Coded values become names, such as colour 5
    // to Magenta and orientation 2 to Vertical.
    EXPECT_EQ(attr(device, "FontSize"), "1.100000e+01");
    EXPECT_EQ(attr(device, "velacrest:FontColor"), "Magenta");
    EXPECT_EQ(attr(device, "velacrest:FontTransparency"), "40");
    EXPECT_EQ(attr(device, "velacrest:CharOrientation"), "Vertical");
    DOMElement *field = find(element, "JobField");
    EXPECT_EQ(attr(field, "JobFormat"), "Page {page}");
    EXPECT_EQ(attr(field, "JobTemplate"), "Date,Time");
    EXPECT_EQ(attr(find(element, "Comment"), "Attribute"), "CTM");
    Ticket back;
    std::vector<sheaf_int_object_s *> read = readMarks(jdf, back);
    ASSERT_EQ(read.size(), 1u);
    // This comparison also covers attributes with no check of their own above, such as the font
    // style, the date and time formats and the placement units. A field that is written but not
    // read back fails here.
    EXPECT_EQ(compareObjects(read[0], m), 0);
    destroy(m);
}

TEST(JdfMarks, ImagesAreNumberedRunsOfTheMarksRunList) {
    Ticket t;
    sheaf_int_object_s *first = mark("", 0, 0, 0), *second = mark("", 0, 0, 0), *frame = mark("", 0, 0, 0);
    ASSERT_EQ(setStringAttribute(first, "mark-image-filename", "file:///logo.pdf"), 0);
    ASSERT_EQ(setStringAttribute(first, "mark-image-format", "PDF/1.3"), 0);
    // A 5000-character name makes sure that no fixed-size buffer shortens the URL on the way out
    // or back; the length is checked in the document and the content by the comparison at the end.
    ASSERT_EQ(setStringAttribute(second, "mark-image-filename", std::string(5000, 'a').c_str()), 0);
    ASSERT_EQ(setIntegerAttribute(second, "mark-image-height", 40), 0);
    // Having any image attribute is enough to get a run. This mark has only a width, so its run
    // holds a ByteMap with FrameWidth but no FileSpec, and it must still read back as an equal
    // mark.
    ASSERT_EQ(setIntegerAttribute(frame, "mark-image-width", 20), 0);
    Jdf jdf(writeMarks(t, {first, second, frame}));
    std::vector<DOMElement *> elements = jdf.findAll("ResourcePool/LayoutPreparationParams/velacrest:MarkObject");
    ASSERT_EQ(elements.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(attr(elements[i], "velacrest:MarkRunListRun"), std::to_string(i));
    // The format "PDF/1.3" is split over two attributes: the general type application/pdf, and the
    // version, which keeps the full original text so that reading can restore it.
    DOMElement *spec = jdf.find("ResourcePool/RunList/RunList[Run=0]/ByteMap/FileSpec");
    EXPECT_EQ(attr(spec, "MimeType"), "application/pdf");
    EXPECT_EQ(attr(spec, "MimeTypeVersion"), "PDF/1.3");
    EXPECT_EQ(attr(jdf.find("ResourcePool/RunList/RunList[Run=1]/ByteMap/FileSpec"), "URL").size(), 5000u);
    DOMElement *frameMap = jdf.find("ResourcePool/RunList/RunList[Run=2]/ByteMap");
    EXPECT_EQ(attr(frameMap, "FrameWidth"), "20");
    EXPECT_EQ(find(frameMap, "FileSpec"), nullptr);
    Ticket back;
    // The images lie in the RunList, outside the element handed to the reader, so it has to follow
    // each MarkRunListRun number to another part of the document.
    std::vector<sheaf_int_object_s *> read = readMarks(jdf, back);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(compareObjects(read[0], first), 0);
    EXPECT_EQ(compareObjects(read[1], second), 0);
    EXPECT_EQ(compareObjects(read[2], frame), 0);
    for (sheaf_int_object_s *m : {first, second, frame})
        destroy(m);
}

/* Many marks, most with an image of their own and some ordered, through a
 * whole ticket: each comes back with its own image, in order, and the
 * ticket read back writes the same text again. */
TEST(JdfMarks, ManyImageMarksKeepTheirImagesAndOrder) {
    constexpr int kMarks = 300;
    Ticket t;
    std::vector<sheaf_int_object_s *> marks;
    std::vector<void *> values;
    for (int i = 0; i < kMarks; ++i) {
        // Every fifth mark has text and no image, leaving 240 images among 300 marks. Rotations
        // are quarter turns and placements whole numbers, which the matrix text holds exactly.
        // Mark 5, for example, has rotation 90 and placement 5, 10.
        sheaf_int_object_s *m = mark(i % 5 == 4 ? "text only" : "", (i * 90) % 360, i, 2 * i);
        if (i % 5 != 4) {
            // The index in the file name makes each image unique, so a mark paired with another
            // mark's run fails the comparison. The width alone would not show this, as it repeats
            // every 70 marks.
            const std::string file = "file:///logo" + std::to_string(i) + ".pdf";
            EXPECT_EQ(setStringAttribute(m, "mark-image-filename", file.c_str()), 0);
            EXPECT_EQ(setIntegerAttribute(m, "mark-image-width", i % 70 + 1), 0);
        }
        /* A content object after one mark and another before the next. */
        if (i % 7 < 2) {
            // Marks 0 and 1 get orders 1 and 2, which gives mark, content, content, mark. The
            // reader must assign one content object to each side instead of both to one mark.
            EXPECT_EQ(setIntegerAttribute(m, "mark-order", i % 7 + 1), 0);
        }
        marks.push_back(m);
        values.push_back(m);
    }
    // The list is passed without a count, so a null pointer has to end it.
    values.push_back(nullptr);
    ASSERT_EQ(setObjectsAttribute(t.job(), "job-marks", values.data()), 0);
    std::string text = writeText(t.get());
    Ticket back;
    readInto(text, back);
    std::vector<sheaf_int_object_s *> read = objs(back.job(), "job-marks");
    ASSERT_EQ(read.size(), marks.size());
    for (size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(compareObjects(read[i], marks[i]), 0) << i;
    // Comparing a second write with the first covers the whole ticket, not just the marks, and
    // shows anything that was lost, added or reordered in the round trip.
    EXPECT_EQ(writeText(back.get()), text);
}

/* A mark's image is the first partition of its run in the first run list
 * linked as marks; other run lists and later partitions of a run are not. */
TEST(JdfMarks, ImageRunIsTheFirstOfTheFirstMarksRunList) {
    auto run = [](const char *run, const char *url) {
        return std::string("<RunList Run=\"") + run + "\"><ByteMap><FileSpec URL=\"" + url +
               "\"/></ByteMap></RunList>";
    };
    // The document list comes first and has a run 0 of its own, which catches a reader that takes
    // any run list. In the marks list run 1 stands before run 0 and appears again at the end, so
    // runs must be found by their Run value, not their position, and the first match must win.
    std::string pool = "<RunList ID=\"RLD\" PartIDKeys=\"Run\">" + run("0", "documents") + "</RunList>" +
                       "<RunList ID=\"RLM\" PartIDKeys=\"Run\">" + run("1", "one") + run("0", "zero") +
                       run("1", "later one") + "</RunList>" + "<RunList ID=\"RLN\" PartIDKeys=\"Run\">" +
                       run("2", "second list") + "</RunList><LayoutPreparationParams ID=\"LPP0\">";
    // Run 1 is used by two marks, so looking up a run must not use it up. Run 2 exists only in the
    // second marks list.
    for (const char *r : {"0", "1", "2", "1"})
        pool += std::string("<velacrest:MarkObject velacrest:MarkRunListRun=\"") + r + "\"/>";
    pool += "</LayoutPreparationParams>";
    std::string links = "<RunListLink rRef=\"RLD\" Usage=\"Input\"/>"
                        "<RunListLink rRef=\"RLM\" Usage=\"Input\" ProcessUsage=\"Marks\"/>"
                        "<RunListLink rRef=\"RLN\" Usage=\"Input\" ProcessUsage=\"Marks\"/>";
    Ticket back;
    readInto(jdfText(kEmptyJobTypes, pool, links), back);
    std::vector<sheaf_int_object_s *> read = objs(back.job(), "job-marks");
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(textOf(read[0], "mark-image-filename"), "zero");
    EXPECT_EQ(textOf(read[1], "mark-image-filename"), "one");
    // The mark itself is still read, but its image stays empty because the search does not go on
    // into the second marks list.
    EXPECT_EQ(textOf(read[2], "mark-image-filename"), "");
    EXPECT_EQ(textOf(read[3], "mark-image-filename"), "one");
}

TEST(JdfStripMarks, FirstRegisterAndTrimMarkWrittenAndReadBack) {
    Ticket t;
    std::vector<void *> registers;
    // Two register marks go into the job, but only the first is written. That is why two strips,
    // one register and one trim, are expected below and one register mark is read back.
    for (int name : {1, 2}) {
        sheaf_int_object_s *m = nullptr;
        ASSERT_EQ(newRegisterMark(&m, name), 0);
        registers.push_back(m);
    }
    sheaf_int_object_s *reg = static_cast<sheaf_int_object_s *>(registers[0]);
    ASSERT_EQ(setIntegerAttribute(reg, "register-mark-off", 0), 0);
    ASSERT_EQ(setIntegerAttribute(reg, "register-mark-side", 3), 0);
    ASSERT_EQ(setDoubleAttribute(reg, "register-mark-offset-x", 4.5), 0);
    // An explicit 0 is not the same as unset: it must appear in the Offset text "4.5 0", since an
    // Offset with a single number is not accepted when read.
    ASSERT_EQ(setDoubleAttribute(reg, "register-mark-offset-y", 0), 0);
    ASSERT_EQ(setStringAttribute(reg, "register-mark-offset-units", "pt"), 0);
    registers.push_back(nullptr);
    ASSERT_EQ(setObjectsAttribute(t.job(), "job-register-marks", registers.data()), 0);
    sheaf_int_object_s *trim = nullptr;
    // Mark name 2 is written as TrimMark. ManyMixedStripMarksKeepTheirOrder shows the other value,
    // 1 for BleedMark.
    ASSERT_EQ(newTrimBleedMark(&trim, 2), 0);
    ASSERT_EQ(setDoubleAttribute(trim, "trim-bleed-mark-height", 3), 0);
    ASSERT_EQ(setDoubleAttribute(trim, "trim-bleed-mark-width", 0.25), 0);
    ASSERT_EQ(setIntegerAttribute(trim, "trim-bleed-mark-print-to-margin-edge", 1), 0);
    ASSERT_EQ(setStringAttribute(trim, "trim-bleed-mark-height-units", "mm"), 0);
    ASSERT_EQ(setObjectAttribute(t.job(), "job-trim-bleed-marks", trim), 0);
    Jdf jdf(writeText(t.get()));
    std::vector<DOMElement *> strips = jdf.findAll("ResourcePool/velacrest:StrippingParams/StripMark");
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_EQ(attr(strips[0], "MarkName"), "RegisterMark");
    EXPECT_EQ(attr(strips[0], "Anchor"), "Center");
    EXPECT_EQ(attr(strips[0], "Offset"), "4.5 0");
    EXPECT_EQ(attr(strips[0], "velacrest:NoOp"), "false");
    EXPECT_EQ(attr(strips[1], "MarkName"), "TrimMark");
    EXPECT_EQ(attr(strips[1], "AbsoluteWidth"), "0.25");
    EXPECT_EQ(attr(strips[1], "velacrest:PrintMarkToMarginEdge"), "true");
    Ticket back;
    readInto(jdf.text(), back);
    std::vector<sheaf_int_object_s *> readRegisters = objs(back.job(), "job-register-marks");
    ASSERT_EQ(readRegisters.size(), 1u);
    EXPECT_EQ(compareObjects(readRegisters[0], reg), 0);
    EXPECT_EQ(compareObjects(firstObj(back.job(), "job-trim-bleed-marks"), trim), 0);
}

// An Offset of "5" is dropped as a whole, so x stays unset instead of becoming 5. A register mark
// with no Offset still counts, while the strips with another name or none are skipped, leaving two
// of the four.
TEST(JdfStripMarks, OffsetNeedsBothNumbers) {
    Ticket back;
    readInto(jdfText(kEmptyJobTypes,
                     "<velacrest:StrippingParams ID=\"STR0\"><StripMark MarkName=\"RegisterMark\" Offset=\"5\"/>"
                     "<StripMark MarkName=\"RegisterMark\"/><StripMark MarkName=\"Other\"/>"
                     "<StripMark/></velacrest:StrippingParams>",
                     ""),
             back);
    std::vector<sheaf_int_object_s *> read = objs(back.job(), "job-register-marks");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_DOUBLE_EQ(doubleOf(read[0], "register-mark-offset-x"), kUnset);
}

/* Strip marks of both kinds in turn, with names of neither kind between
 * them: each kind keeps its marks in document order. */
TEST(JdfStripMarks, ManyMixedStripMarksKeepTheirOrder) {
    constexpr int kEach = 200;
    std::string strips;
    for (int i = 0; i < kEach; ++i) {
        std::string n = std::to_string(i);
        // Each height and offset carries the index, so a mark out of place shows up as a wrong
        // number. The round for 0 also checks that a written 0 is read as 0 and not taken as
        // unset.
        strips += "<StripMark MarkName=\"" + std::string(i % 2 ? "TrimMark" : "BleedMark") + "\" AbsoluteHeight=\"" +
                  n + "\"/>";
        strips += "<StripMark MarkName=\"RegisterMark\" Offset=\"" + n + " 1\"/>";
        strips += i % 3 ? "<StripMark MarkName=\"Other\"/>" : "<StripMark/>";
    }
    Ticket back;
    readInto(jdfText(kEmptyJobTypes, "<velacrest:StrippingParams ID=\"STR0\">" + strips + "</velacrest:StrippingParams>",
                     ""),
             back);
    std::vector<sheaf_int_object_s *> trims = objs(back.job(), "job-trim-bleed-marks");
    std::vector<sheaf_int_object_s *> registers = objs(back.job(), "job-register-marks");
    ASSERT_EQ(trims.size(), size_t(kEach));
    ASSERT_EQ(registers.size(), size_t(kEach));
    for (int i = 0; i < kEach; ++i) {
        // Bleed and trim marks share one list and are told apart by name, so even indexes must
        // read as 1 and odd ones as 2, with no regrouping by name.
        EXPECT_EQ(intOf(trims[i], "trim-bleed-mark-name"), i % 2 ? 2 : 1);
        EXPECT_DOUBLE_EQ(doubleOf(trims[i], "trim-bleed-mark-height"), i);
        EXPECT_DOUBLE_EQ(doubleOf(registers[i], "register-mark-offset-x"), i);
    }
}

TEST(JdfColorControlBar, StripTypeOrSwitchedOff) {
    // The ticket is made anew for each type, so nothing from the "None" round can reach the second
    // document.
    for (const char *type : {"None", "velacrest:Standard"}) {
        Ticket t;
        ASSERT_EQ(setStringAttribute(t.job(), "job-color-control-bar-type", type), 0);
        Jdf jdf(writeText(t.get()));
        DOMElement *object = jdf.find("ResourcePool/Layout/MarkObject");
        // The mark object and its fixed matrix are written even for "None". Switching the bar off
        // is expressed by NoOp being true and StripType being absent, not by leaving the element
        // out.
        EXPECT_EQ(attr(object, "CTM"), "1 0 0 1 0 11.34");
        DOMElement *strip = find(object, "ColorControlStrip");
        bool none = std::strcmp(type, "None") == 0;
        EXPECT_EQ(attr(strip, "NoOp"), none ? "true" : "false");
        EXPECT_EQ(attr(strip, "StripType"), none ? kNone : type);
    }
}

} // namespace
