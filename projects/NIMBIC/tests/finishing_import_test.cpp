/*
 * Checks how the finishing converter turns job ticket objects into print settings, first through
 * single lookups and then through whole conversions. Small helpers build the ticket tree, the
 * lookups are called directly, and the conversions go through a shared check that receives the
 * expected lines, page ranges and log text. Page numbers enter the tree counted from 0 and come
 * out counted from 1. Orientation and N-up are static members of the layout converter, so they
 * outlive a case and have to be set before a result that depends on an edge.
 */
#include "JT2PSDConverterFinishing.h"
#include "MagnificationMap.h"

#include "converter_fixture.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace nimbic_test;
using JobObjectTree::ObjectNode;
using nimbic_engine::E_SP_CHAPTER;
using nimbic_engine::E_SP_EXCEPTION;
using nimbic_engine::JT2PSDConverter;
using nimbic_engine::JT2PSDConverterFinishing;
// Rows fill this in the order name, ticket builder, expected job lines, expected page lines, then
// optionally the recorded page ranges, a log text and a count. A row may stop early and leave the
// rest at their defaults.
typedef ConverterCase Case;

// Marks an attribute that is to be left out of the ticket. 0 and -1 could not do this job because
// both are real inputs below: a punch count of 0 means off and -1 means multi.
const int kAbsent = INT_MAX;

// The layout converter leaves these for the finishing converter.
void layout(const wchar_t *orientation, int nup) {
    // These are statics, so the values stay until the next call, even across tests. A case whose
    // result depends on an edge calls this first instead of relying on what ran before it.
    JT2PSDConverter::m_orientation = orientation;
    JT2PSDConverter::m_common_nup = nup;
}

// Returns the same node it was given, so nested calls fill one object from the inside out. With
// kAbsent the node is left untouched, which lets one table row describe both a set and a missing
// attribute.
ObjectNode *with(ObjectNode *node, const char *name, int value) {
    if (value != kAbsent) number(node, name, value);
    return node;
}

// One lookup over the first object called `name` of a fresh tree.
template <class Fill>
std::wstring lookup(const char *name, Fill fill,
                    void (JT2PSDConverterFinishing::*getter)(const JT2PSDConverter::NodeHandles &,
                                                             std::wstring &)) {
    nimbic_engine::JobTicketSetting ticket;
    // The callback gets the root as well as the named object because some lookups also read
    // attributes of the job itself, such as job-page-delivery for folds.
    fill(ticket.getRootNode().get(), object(ticket.getRootNode().get(), name));
    nimbic_engine::JobTicketImportSetting store;
    JT2PSDConverterFinishing converter(&ticket, &store);
    // Starts from a text that no row expects. A row that expects an empty result therefore proves
    // that the getter cleared the output and did not just leave it alone.
    std::wstring value = L"unset";
    (converter.*getter)(ticket.getObjPathByAbsPath((std::string("/") + name).c_str()), value);
    return value;
}

TEST(FinishingLookups, ImageBindingEdge) {
    // The edges are indexed by reference edge minus 1, and within a row the four image edges are
    // all different. For portrait 1-up, reference edge 1 gives 4 and edge 2 gives 1; portrait 2-up
    // gives 2 and 4 for the same two edges.
    const struct {
        const wchar_t *orientation;
        int nup;
        int edges[4]; // image edge of reference edge 1 to 4
    } cases[] = {
        {L"portrait", 1, {4, 1, 2, 3}},
        {L"portrait", 2, {2, 4, 3, 1}},
        {L"landscape", 4, {1, 3, 4, 2}},
        {L"landscape", 2, {4, 1, 2, 3}},
    };
    nimbic_engine::JobTicketSetting ticket;
    nimbic_engine::JobTicketImportSetting store;
    // One converter serves all rows while the layout changes under it, so the lookup has to read
    // orientation and N-up at the time of the call. A value cached in the constructor would fail
    // from the second row on.
    JT2PSDConverterFinishing converter(&ticket, &store);
    for (const auto &c : cases) {
        layout(c.orientation, c.nup);
        for (int edge = 1; edge <= 4; ++edge) {
            // -1 is no valid answer, so a lookup that returns without writing is noticed.
            int image = -1;
            converter.getImageBindingEdge(edge, image);
            EXPECT_EQ(image, c.edges[edge - 1]) << narrow(c.orientation) << c.nup << " edge " << edge;
        }
        // Numbers outside 1 to 4 must overwrite the output with 0 in all of these layouts, both
        // just below the range and far above it.
        for (int edge : {7, 0, kAbsent}) {
            int image = -1;
            converter.getImageBindingEdge(edge, image);
            EXPECT_EQ(image, 0) << edge;
        }
    }
}

TEST(FinishingLookups, StaplePunchFold) {
    // Under this layout reference edge 2 is image edge 1 and reference edge 4 is image edge 3. The
    // same edge 4 reads as topright for a single staple and as top for punch holes.
    layout(L"portrait", 1);
    // Type 2 is a single corner staple whose angle picks the suffix: 45 gives slant, 0 horizontal,
    // 90 vertical, none the plain corner, and 30 gives an empty result. Types 3 and 1 need no
    // count or edge. Without a type the result is empty even though count and edge are present.
    const struct {
        int type, count, angle, edge;
        const char *value;
    } staples[] = {
        {2, 1, kAbsent, 2, "topleft"},        {2, 1, kAbsent, 4, "topright"},
        {2, 1, 45, 2, "topleftslant"},        {2, 1, 0, 2, "toplefthorizontal"},
        {2, 1, 90, 2, "topleftvertical"},     {2, 1, 30, 2, ""},
        {2, 1, 90, 4, "toprightvertical"},    {4, 2, kAbsent, 2, "2atleft"},
        {3, kAbsent, kAbsent, kAbsent, "2atcenter"}, {1, kAbsent, kAbsent, kAbsent, "off"},
        {kAbsent, 1, kAbsent, 2, ""},
    };
    for (const auto &c : staples) {
        const std::wstring value = lookup(
            "job-stitching",
            [&](ObjectNode *, ObjectNode *s) {
                with(with(with(with(s, "stitching-type", c.type), "stitching-count", c.count),
                          "stitching-angle", c.angle),
                     "stitching-reference-edge", c.edge);
            },
            &JT2PSDConverterFinishing::getStaple);
        EXPECT_EQ(narrow(value), c.value) << c.type << " " << c.count << " " << c.angle << " " << c.edge;
    }
    // Landscape 2-up turns the horizontal angle back to 0.
    layout(L"landscape", 2);
    // Reference edge 2 maps to image edge 1 here just as in portrait 1-up, so the corner remains
    // topleft and the row tests the angle alone.
    EXPECT_EQ(lookup("job-stitching",
                     [](ObjectNode *, ObjectNode *s) {
                         number(s, "stitching-type", 2);
                         number(s, "stitching-count", 1);
                         number(s, "stitching-angle", 0);
                         number(s, "stitching-reference-edge", 2);
                     },
                     &JT2PSDConverterFinishing::getStaple),
              L"toplefthorizontal");

    layout(L"portrait", 1);
    // A count of 4 needs the spacing as well: without it the result is empty, with spacing 2 it is
    // 4atleft. A count of 0 is off without an edge. Two holes on reference edge 3 give an empty
    // result, since that edge has no punch value in this layout.
    const struct {
        int count, spacing, edge;
        const char *value;
    } punches[] = {
        {4, kAbsent, 2, ""}, {4, 2, 2, "4atleft"}, {0, kAbsent, kAbsent, "off"},
        {-1, kAbsent, 4, "multiattop"}, {3, 1, 4, "3attop"}, {2, kAbsent, 3, ""},
    };
    for (const auto &c : punches) {
        const std::wstring value = lookup(
            "job-hole-making",
            [&](ObjectNode *, ObjectNode *h) {
                with(with(with(h, "hole-making-count", c.count), "hole-making-spacing", c.spacing),
                     "hole-making-reference-edge", c.edge);
            },
            &JT2PSDConverterFinishing::getPunch);
        EXPECT_EQ(narrow(value), c.value) << c.count << " " << c.spacing << " " << c.edge;
    }

    // The F6-2 and F6-4 folds take their variant from the page delivery, and delivery 1 matches
    // none. F6-7 goes by the reference edge: edge 1 gives z_fold_bottom, while edge 2 gives an
    // empty result and a log record.
    const struct {
        const char *type;
        int edge, delivery;
        const char *value;
        bool logged;
    } folds[] = {
        {"F6-2", kAbsent, 3, "letter_fold-out_left_bottom", false},
        {"F6-4", kAbsent, 2, "letter_fold-in_inside_right_top", false},
        {"F6-2", kAbsent, 1, "", false},
        {"None", kAbsent, kAbsent, "off", false},
        {nullptr, kAbsent, 2, "", false},
        {"F6-7", 1, kAbsent, "z_fold_bottom", false},
        {"F6-7", 2, kAbsent, "", true},
    };
    for (const auto &c : folds) {
        // Google Test allows one stderr capture at a time, so it has to be closed by
        // GetCapturedStderr before the next row starts another.
        testing::internal::CaptureStderr();
        const std::wstring value = lookup(
            "job-folding",
            [&](ObjectNode *root, ObjectNode *f) {
                // With a null type the folding object still exists but carries no folding-type,
                // which is a different input from the type None that means off.
                if (c.type != nullptr) text(f, "folding-type", c.type);
                with(f, "folding-reference-edge", c.edge);
                with(root, "job-page-delivery", c.delivery);
            },
            &JT2PSDConverterFinishing::getFold);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(narrow(value), c.value) << (c.type ? c.type : "none") << c.delivery;
        // The searched text is fixed to edge 2 because the last row is the one expected to log.
        // The other rows check that this message stays away.
        EXPECT_EQ(log.find("folding-reference-edge was 2") != std::string::npos, c.logged) << log;
    }
}

// Start pages are counted from 0 and added in the order given, without sorting or removing
// duplicates, since one case depends on a disordered list reaching the converter.
void startPages(ObjectNode *root, std::initializer_list<int> starts) {
    for (int page : starts)
        param(root, "job-start-pages", V::StartPage(page, 0, 0));
}

// Bounds are counted from 0 and include both ends, so 2 and 4 stand for pages 3 to 5; an upper
// bound of -1 runs to the end. Calling it again on the same root describes a further range, as the
// punch and fold case does.
ObjectNode *range(ObjectNode *root, std::int64_t lower, std::int64_t upper) {
    ObjectNode *node = object(root, "job-page-ranges");
    pages(node, "page-range-pages", lower, upper);
    return node;
}

// What every run of the finishing converter on a ticket without binding,
// trimming or page cells ends with.
Lines frame(const char *per = "job") {
    // The value is chapter once a page range finishes a chapter. Start pages alone leave it at
    // job.
    return {"finishingtype=standard", std::string("applyfinishingper=") + per, "shift_sameforbothsides=off"};
}

Lines operator+(Lines a, const Lines &b) {
    // The left operand is a copy, so shared constants can be used in a sum without being changed.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(FinishingImport, Chapters) {
    // Uses stitching type 3, which needs neither edge nor angle, so the chapter cases do not
    // depend on the layout for their staple.
    const auto stapled = [](ObjectNode *r, std::int64_t lower, std::int64_t upper) {
        ObjectNode *s = object(range(r, lower, upper), "page-range-stitching");
        number(s, "stitching-type", 3);
    };
    // Start pages 0 and 4 make chapters 1 to 4 and 5 to the end. An open end shows as an empty
    // value in the lines and as -1 in the recorded range, hence 5--1. The list 4, 0, -2, 4 must
    // give the same two chapters: it is put in order, the repeated 4 counts once and the negative
    // page is dropped.
    const Case cases[] = {
        {"two chapters, none finished", [](ObjectNode *r) { startPages(r, {0, 4}); }, frame(),
         {"2: psp_chapter_pagerange_end=4", "2: psp_chapter_pagerange_end= psp_chapter_pagerange_start=5"},
         {{E_SP_CHAPTER, L"1-4"}, {E_SP_CHAPTER, L"5--1"}}},
        {"back cover start page and disorder",
         [](ObjectNode *r) { startPages(r, {4, 0, -2, 4}); }, frame(),
         {"2: psp_chapter_pagerange_end=4", "2: psp_chapter_pagerange_end= psp_chapter_pagerange_start=5"},
         {{E_SP_CHAPTER, L"1-4"}, {E_SP_CHAPTER, L"5--1"}}},
        {"stapled range over two of three chapters",
         [&](ObjectNode *r) {
             layout(L"portrait", 1);
             // These starts give pages 1 to 4, 5 to 10, and 11 to the end. The range below covers
             // pages 1 to 10, so two whole chapters are stapled together, and the second is marked
             // as added to the previous one. The third stays without a staple.
             startPages(r, {0, 4, 10});
             stapled(r, 0, 9);
         },
         frame("chapter"),
         {"2: psp_chapter_pagerange_end=4 psp_chapter_staple=on",
          "2: psp_chapter_addtopreviouschapter=on psp_chapter_pagerange_end=10 "
          "psp_chapter_pagerange_start=5 psp_chapter_staple=on",
          "2: psp_chapter_pagerange_end= psp_chapter_pagerange_start=11"}},
        {"a chapter to the end stapled by an open range",
         [&](ObjectNode *r) {
             startPages(r, {0, 4});
             // The open range starts at page 5, exactly where the last chapter starts. As neither
             // has a known end, the end item stays empty.
             stapled(r, 4, -1);
         },
         frame("chapter"),
         {"2: psp_chapter_pagerange_end=4",
          "2: psp_chapter_pagerange_end= psp_chapter_pagerange_start=5 psp_chapter_staple=on"}},
        {"punch needs the exact range, fold None on it",
         [](ObjectNode *r) {
             startPages(r, {0, 4});
             // Pages 1 to 10 match neither chapter exactly, so no punch is set, although a staple
             // range may span several chapters. The fold range below is exactly pages 1 to 4 and
             // turns the chapter fold on even with type None.
             number(object(range(r, 0, 9), "page-range-hole-making"), "hole-making-count", 2);
             text(object(range(r, 0, 3), "page-range-folding"), "folding-type", "None");
         },
         frame("chapter"),
         {"2: psp_chapter_fold=on psp_chapter_pagerange_end=4",
          "2: psp_chapter_pagerange_end= psp_chapter_pagerange_start=5"}},
        // The start pages leave the last chapter open; the range that
        // finishes it tells where it ends.
        {"the last chapter punched to its last page",
         [](ObjectNode *r) {
             startPages(r, {0, 4});
             // The range is pages 5 to 9, so the open chapter takes 9 as its end instead of an
             // empty value.
             number(object(range(r, 4, 8), "page-range-hole-making"), "hole-making-count", 2);
         },
         frame("chapter"),
         {"2: psp_chapter_pagerange_end=4",
          "2: psp_chapter_pagerange_end=9 psp_chapter_pagerange_start=5 psp_chapter_punch=on"}},
        {"the last chapter stapled to its last page",
         [&](ObjectNode *r) {
             startPages(r, {0, 4});
             stapled(r, 4, 8);
         },
         frame("chapter"),
         {"2: psp_chapter_pagerange_end=4",
          "2: psp_chapter_pagerange_end=9 psp_chapter_pagerange_start=5 psp_chapter_staple=on"}},
        {"chapter staple wins over the job's",
         [&](ObjectNode *r) {
             startPages(r, {0});
             // The single chapter has the staple of type 3 while the job says type 1, which alone
             // would give staple=off. The job line must become 2atcenter, because a chapter that
             // says on refers to the job's staple for its kind.
             stapled(r, 0, -1);
             number(object(r, "job-stitching"), "stitching-type", 1);
         },
         {"finishingtype=standard", "applyfinishingper=chapter", "staple=2atcenter",
          "shift_sameforbothsides=off"},
         {"2: psp_chapter_pagerange_end= psp_chapter_staple=on"}},
        {"no start pages", [](ObjectNode *r) { number(object(r, "job-stitching"), "stitching-type", 1); },
         {"finishingtype=standard", "applyfinishingper=job", "staple=off", "shift_sameforbothsides=off"},
         {}},
    };
    for (const Case &c : cases)
        checkConversion<JT2PSDConverterFinishing>(c);
}

TEST(FinishingImport, ExceptionPages) {
    nimbic_engine::MagnificationMap::getInstance(L"");
    // Builds a range with both media and page cells and returns the page cells for the case to
    // fill. The last row keeps the media but has no page cells, and then no exception line is
    // expected.
    const auto exception = [](ObjectNode *r, std::int64_t lower, std::int64_t upper) {
        ObjectNode *node = range(r, lower, upper);
        object(node, "page-range-media");
        return object(node, "page-range-page-cells");
    };
    // The first shift, 28.3464567 points, is 10 mm and is written as 28 whole points. A front y
    // shift alone leaves just the both-sides line.
    const Case cases[] = {
        {"front x in points",
         [&](ObjectNode *r) { length(exception(r, 2, 4), "page-cell-image-shift-front-x", 28.3464567); },
         frame(),
         // The inch item keeps its default 0 and so does not show.
         {"0: exception_image_shift=on exception_shift_x_front_mm=10 exception_shift_x_front_point=28 "
          "exception_shift_sameforbothsides=off"},
         {{E_SP_EXCEPTION, L"3-5"}}},
        {"front y alone", [&](ObjectNode *r) { length(exception(r, 2, 4), "page-cell-image-shift-front-y", 10); },
         frame(), {"0: exception_shift_sameforbothsides=off"}},
        {"fit policy 2 and centred",
         [&](ObjectNode *r) {
             ObjectNode *cell = exception(r, 2, 4);
             // Policy 2 becomes reducetoprintsize, and centering is turned on with both positions
             // at 2.
             number(cell, "page-cell-fit-policy", 2);
             number(cell, "page-cell-fit-policy-position-x", 2);
             number(cell, "page-cell-fit-policy-position-y", 2);
         },
         frame(),
         {"0: exception_shift_sameforbothsides=off exception_reduce_enlarge=reducetoprintsize "
          "exception_centering=on"},
         {}, "", 0},
        {"fit policy None and a corner position",
         [&](ObjectNode *r) {
             ObjectNode *cell = exception(r, 2, 4);
             // Policy 0 yields no reduce or enlarge item and is logged, and the positions 4 and 5
             // do not count as centred.
             number(cell, "page-cell-fit-policy", 0);
             number(cell, "page-cell-fit-policy-position-x", 4);
             number(cell, "page-cell-fit-policy-position-y", 5);
         },
         frame(), {"0: exception_shift_sameforbothsides=off"}, {}, "page-cell-fit-policy was 0"},
        {"no page cells", [](ObjectNode *r) { object(range(r, 2, 4), "page-range-media"); }, frame(), {}},
    };
    for (const Case &c : cases)
        checkConversion<JT2PSDConverterFinishing>(c);
}

// Returns the binding object so that a case can add more to it, such as the cover side. An edge of
// kAbsent leaves the reference edge out.
ObjectNode *binding(ObjectNode *root, int type, int edge) {
    return with(with(object(root, "job-binding"), "binding-type", type), "binding-reference-edge", edge);
}

// Lengths are given in points whatever unit the ticket names: 283.4645669 is 100 mm. The unit
// decides which item the converter writes, not how the input is read.
ObjectNode *trimming(ObjectNode *root, int type, std::initializer_list<std::pair<const char *, double>> lengths) {
    ObjectNode *node = with(object(root, "job-trimming"), "trimming-type", type);
    for (const auto &l : lengths)
        length(node, l.first, l.second);
    return node;
}

// The closing lines of a job without chapter finishing, kept apart from frame() so that binding
// and trimming lines can stand before them.
const Lines kTail = {"applyfinishingper=job", "shift_sameforbothsides=off"};

// The rule map's trimming unit comes first when the ticket names one.
Lines finishing(const char *type, const Lines &steps, const char *unit = nullptr) {
    Lines out;
    if (unit != nullptr) out.push_back(std::string("trimming_measurement_unit=") + unit);
    return out + Lines{std::string("finishingtype=") + type} + steps + kTail;
}

TEST(FinishingImport, FrameBindingAndTrimming) {
    // Set before the conversions run. The trimmer case gives 72 points, which is one inch, and
    // expects 100, that is, hundredths of an inch, in agreement with the 2 given here.
    nimbic_engine::MagnificationMap::getInstance(L"trimming_cutedge_inch:2;");
    // Reference edge 2 in portrait 1-up yields lefttopedge. The unit belongs to the root, while
    // the binding object is returned for further attributes.
    const auto perfect = [](ObjectNode *r, const char *units = "Millimeters") {
        layout(L"portrait", 1);
        text(r, "job-trimming-units", units);
        return binding(r, 2, 2);
    };
    // Types 5 and 6 are ring bindings, with 6 for punching only; types 4 and 7 stay standard. A
    // ring edge that has no matching value drops the ring_finishing line and is logged, whereas a
    // missing edge drops it without a record.
    const Case cases[] = {
        {"no binding", [](ObjectNode *) { layout(L"portrait", 1); }, frame(), {}, {}, "", 0},
        {"binding type 4 is standard", [](ObjectNode *r) { binding(r, 4, 2); }, frame(), {}},
        {"binding type 7", [](ObjectNode *r) { binding(r, 7, 2); }, frame(), {}},
        {"ring bind left", [](ObjectNode *r) { layout(L"portrait", 1); binding(r, 5, 2); },
         finishing("ringbind", {"ring_finishing=leftortop"}), {}},
        {"ring bind punch only top", [](ObjectNode *r) { layout(L"portrait", 1); binding(r, 6, 4); },
         finishing("ringbind", {"ring_finishing=leftortoppunchonly"}), {}},
        {"ring bind right", [](ObjectNode *r) { layout(L"portrait", 1); binding(r, 5, 3); },
         finishing("ringbind", {}), {}, {}, "binding-type was 5", 1},
        {"ring bind without edge", [](ObjectNode *r) { binding(r, 5, kAbsent); }, finishing("ringbind", {}),
         {}, {}, "", 0},
        {"perfect bind, width only",
         [&](ObjectNode *r) {
             perfect(r);
             // A width with no height or offset means a cut of the fore edge alone.
             trimming(r, 4, {{"trimming-width", 283.4645669}});
         },
         finishing("perfectbind", {"perfectbind_position=lefttopedge", "cuttingoption=on",
                                   "cuttingoptiondetails=foreedgebyfinishedsize", "cutsizewidth_mm=100",
                                   "perfectbindcoversheetprint=off"},
                   "mm"),
         {}},
        {"perfect bind, letter",
         [&](ObjectNode *r) {
             number(perfect(r), "binding-cover-side", 2);
             // 612 by 792 points is matched as letter, so the size is named and no cut width or
             // height is written.
             trimming(r, 4, {{"trimming-width", 612}, {"trimming-height", 792}, {"trimming-offset", 3}});
         },
         finishing("perfectbind", {"perfectbind_position=lefttopedge", "cuttingoption=on",
                                   "cuttingoptiondetails=threeedgebyfinishedsize",
                                   "perfectbinding_cutpos_finishing_size=letter", "perfectbindcoversheetprint=on",
                                   "perfectbindcoversheetprintside=insideandoutside"},
                   "mm"),
         {}},
        {"perfect bind, half a point off letter",
         [&](ObjectNode *r) {
             perfect(r, "Points");
             // Half a point is enough to miss the letter match. The size becomes custom, and 612.5
             // is written as 612 whole points.
             trimming(r, 4, {{"trimming-width", 612.5}, {"trimming-height", 792}, {"trimming-offset", 3}});
         },
         finishing("perfectbind", {"perfectbind_position=lefttopedge", "cuttingoption=on",
                                   "cuttingoptiondetails=threeedgebyfinishedsize",
                                   "perfectbinding_cutpos_finishing_size=custompapersize",
                                   "cutsizewidth_point=612", "cutsizeheight_point=792",
                                   "perfectbindcoversheetprint=off"},
                   "point"),
         {}},
        {"perfect bind, landscape letter",
         [&](ObjectNode *r) {
             perfect(r, "Points");
             // Width and height are compared in order, so a turned letter sheet is a custom size
             // too.
             trimming(r, 4, {{"trimming-width", 792}, {"trimming-height", 612}, {"trimming-offset", 3}});
         },
         finishing("perfectbind", {"perfectbind_position=lefttopedge", "cuttingoption=on",
                                   "cuttingoptiondetails=threeedgebyfinishedsize",
                                   "perfectbinding_cutpos_finishing_size=custompapersize",
                                   "cutsizewidth_point=792", "cutsizeheight_point=612",
                                   "perfectbindcoversheetprint=off"},
                   "point"),
         {}},
        {"perfect bind, no pattern",
         [&](ObjectNode *r) {
             perfect(r);
             // A width combined with an offset width fits none of the known cuts. Cutting stays
             // on, but its details are left out and the width is logged.
             trimming(r, 4, {{"trimming-width", 612}, {"trimming-offset-width", 10}});
         },
         finishing("perfectbind", {"perfectbind_position=lefttopedge", "cuttingoption=on",
                                   "perfectbindcoversheetprint=off"},
                   "mm"),
         {}, {}, "trimming-width was 612", 1},
        {"trimmer fore edge in inches",
         [](ObjectNode *r) {
             text(r, "job-trimming-units", "Inches");
             trimming(r, 4, {{"trimming-offset-width", 72}});
         },
         finishing("standard", {"trimmer=single_knife_trimmer", "trimmer_fore_edge_inch=100"}, "inch"), {}},
        {"trimmer of another type", [](ObjectNode *r) { trimming(r, 2, {}); }, frame(), {}, {},
         "trimming-type was 2", 2},
        {"fold component forced off by a folded range",
         [](ObjectNode *r) {
             layout(L"portrait", 1);
             ObjectNode *f = object(r, "job-folding");
             text(f, "folding-type", "None");
             number(f, "folding-component-type", 1);
             // An empty folding object in a range is enough to force the component off, although
             // the job asks for component type 1.
             object(range(r, 0, 3), "page-range-folding");
         },
         {"finishingtype=standard", "applyfinishingper=job", "fold=off", "fold_component=off",
          "shift_sameforbothsides=off"},
         {}},
    };
    for (const Case &c : cases)
        checkConversion<JT2PSDConverterFinishing>(c);
}

TEST(FinishingImport, RuleMap) {
    const Case cases[] = {
        {"binding bin over job bin",
         [](ObjectNode *r) {
             // Two bins are named in this ticket, yet a single outputtray line is expected.
             text(r, "job-trimming-units", "Inches");
             text(r, "job-output-bin-name", "Top");
             text(object(r, "job-binding"), "binding-output-bin-name", "Bottom");
         },
         Lines{"trimming_measurement_unit=inch", "outputtray=sameasprintersetting"} + frame(), {}},
        {"folding bin alone, lower-case unit",
         [](ObjectNode *r) {
             // Unit names are matched with their case, so this spelling produces no measurement
             // unit line.
             text(r, "job-trimming-units", "inches");
             text(object(r, "job-folding"), "folding-output-bin-name", "Bottom");
         },
         Lines{"outputtray=folding_unit_tray"} + frame(), {}},
        {"unknown job bin", [](ObjectNode *r) { text(r, "job-output-bin-name", "Roof"); },
         Lines{"outputtray=Tray not found"} + frame(), {}},
        {"delivery 3", [](ObjectNode *r) { number(r, "job-page-delivery", 3); },
         Lines{"reverse_order=on", "stacking=on"} + frame(), {}},
        {"delivery 1", [](ObjectNode *r) { number(r, "job-page-delivery", 1); }, frame(), {}},
    };
    for (const Case &c : cases)
        checkConversion<JT2PSDConverterFinishing>(c);

    nimbic_engine::JobTicketSetting empty;
    nimbic_engine::JT2PSDConverterFinishing_MapImpl rules(&empty);
    nimbic_engine::JT2PSDConverterFinishing_MapImpl::ResultMap result;
    // A ticket without any attributes must store nothing, which also shows that the rules add no
    // defaults of their own.
    EXPECT_EQ(rules.storeResults(result), 0u);
}

} // namespace
