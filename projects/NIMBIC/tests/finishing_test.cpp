// The finishing writers: items (with and without a chapter prefix) to the
// attributes of their objects and the job binding edge.
#include "Binding.h"
#include "Finishing.h"
#include "ReferenceItem.h"
#include "Trimming.h"

#include "export_test_support.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace nimbic_engine;
using namespace nimbic_test;

#include "export/export_finishing.inc"

// The writers of one job over items, and the job their objects go to.
struct Writers {
    // Binding, folding, holes and stitching share one ReferenceItem made from the same job items,
    // while trimming works without it. A new Writers per case keeps objects and edges of one case
    // out of the next.
    explicit Writers(Items items)
        : frame(std::move(items)), reference(boost::make_shared<ReferenceItem>(frame.jobIF)),
          binding(frame.status, frame.jobIF, reference),
          folding(frame.status, frame.jobIF, reference),
          holes(frame.status, frame.jobIF, reference),
          stitching(frame.status, frame.jobIF, reference), trimming(frame.status, frame.jobIF),
          job(makeJob()) {}
    // Hands the written objects over to the job, so it has to run after the writers. It calls all
    // five although a case usually runs one, and the case then looks at the single attribute it
    // names.
    void attach() {
        binding.setBindingObject(job.get());
        folding.setFoldingObject(job.get(), "job-folding");
        stitching.setStitchingObject(job.get(), "job-stitching");
        trimming.setTrimmingObject(job.get(), "job-trimming");
        holes.setHoleMakingObject(job.get(), "job-hole-making");
    }
    // Has to stay the first member. Members are built in the order of declaration, and the ones
    // below take the status and job interface from it.
    Frame frame;
    boost::shared_ptr<ReferenceItem> reference;
    Binding binding;
    Folding folding;
    HoleMaking holes;
    Stitching stitching;
    Trimming trimming;
    // Declared last, so it is built after the writers and destroyed before them.
    Object job;
};

// One row of a writer test: items go in, one writer runs, and the object it attaches, its binding
// edge and its log records are compared.
struct Case {
    const char *name;
    // An item that is not listed is simply missing, and several rows depend on that, such as the
    // ring without an orientation.
    Items items;
    std::function<int(Writers &)> run;    // gives the job binding edge to check
    const char *attribute;                // of the job: the object written
    boost::optional<Attributes> expected; // none: nothing attached
    // Numbered differently from the reference edge inside the object: perfect binding at the right
    // top in portrait 2_up has reference edge 3 but binding edge 4. Trimming has no such edge, so
    // its rows use 0.
    int bindingEdge;
    // Counts the records marked [2002] that are logged while the writer runs. Attaching comes
    // later and is not included.
    int records;
};

// Runs one row on writers of its own. The trace puts the row's name on failures, including those
// raised inside the run function.
void check(const Case &c) {
    SCOPED_TRACE(c.name);
    Writers w(c.items);
    // Neither writer results nor expected values use -1, so it cannot pass for a real edge.
    int edge = -1;
    const std::string log = records([&] { edge = c.run(w); });
    // Must come between the run and the lookup: before it, the job does not hold the written
    // object.
    w.attach();
    sheaf_int_object_s *object = objectOf(w.job.get(), c.attribute);
    if (c.expected) {
        // A missing object ends this function before its attributes are read. The edge and log
        // checks of the row are then skipped, but the caller goes on with the next row.
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(attributesOf(object), *c.expected);
    } else {
        EXPECT_EQ(object, nullptr);
    }
    EXPECT_EQ(edge, c.bindingEdge);
    EXPECT_EQ(countOf(log, "[2002]"), c.records) << log;
}

// The edge is read after the writer has run, because setting the ring binding is what determines
// it. The same order holds for the other run functions.
int ring(Writers &w) {
    w.binding.setRingBind();
    return w.binding.getJobBindingEdge();
}
int perfect(Writers &w) {
    w.binding.setPerfectBind();
    return w.binding.getJobBindingEdge();
}
// Returns a function that runs later, so the prefix is captured by value. An empty prefix
// addresses the job's own items; a chapter prefix is put before the item name.
std::function<int(Writers &)> staple(std::wstring prefix) {
    return [prefix](Writers &w) {
        w.stitching.setStaple(prefix);
        return w.stitching.getJobBindingEdge();
    };
}
// Punch counterpart of staple(), with the edge taken from the hole making writer.
std::function<int(Writers &)> punch(std::wstring prefix) {
    return [prefix](Writers &w) {
        w.holes.setPunch(prefix);
        return w.holes.getJobBindingEdge();
    };
}
// Fold counterpart of staple(). Folding keeps a binding edge of its own, so it must be read from
// that writer.
std::function<int(Writers &)> fold(std::wstring prefix) {
    return [prefix](Writers &w) {
        w.folding.setFold(prefix);
        return w.folding.getJobBindingEdge();
    };
}

// Used both as the prefix given to a writer and to build the item names, as in
// _chapter1_psp_chapter_staple. The two have to agree, or the writer would not find the chapter's
// item.
const std::wstring kChapter = L"_chapter1_psp_chapter_";
// Has no layout type or N-up, which the rows count as 1-up.
const Items kPortrait = {{L"orientation", L"portrait"}};

// Adds items to a copy of the first set, and an item that is already there is replaced. The row
// "not ring binding" needs this to change the finishing type of its base set.
Items with(Items items, const Items &more) {
    for (const auto &item : more)
        items[item.first] = item.second;
    return items;
}

TEST(Binding, RingAndPerfectBinding) {
    // Leaves ring_finishing out on purpose, since the rows differ in that item.
    const Items ringJob = {{L"finishingtype", L"ringbind"}, {L"orientation", L"portrait"}};
    // Contains the complete paper source of the cover, so that rows need to add just the position,
    // the layout or the cover printing.
    const Items perfectJob = {{L"finishingtype", L"perfectbind"},
                              {L"perfectbindcoversheetprint", L"off"},
                              {L"perfectbinding_input_type", L"manual"},
                              {L"perfectbinding_input_tray", L"tray2"},
                              {L"perfectbinding_input_printsize", L"a4"},
                              {L"perfectbinding_input_paper_weight_setting", L"printer_setting"}};
    // What the perfect binding carries when the cover is not printed, shown by cover side 4. The
    // media entry stands for an object of its own, whose content is checked in
    // CoverMediaIsThePerfectBindingPaper.
    const Attributes cover = {
        {"binding-type", "2"}, {"binding-cover-side", "4"}, {"binding-media", ""}};
    // Later values win, so a row can replace cover side 4 with 2 and still keep the rest of the
    // common attributes.
    auto plus = [](Attributes a, const Attributes &more) {
        for (const auto &m : more)
            a[m.first] = m.second;
        return a;
    };
    // A ring at the right in portrait 1-up is turned to reference edge 2. With a custom N-up or no
    // orientation the edge cannot be determined, so the object has no reference edge and the
    // binding edge is 0. The cover shift of 10 mm along becomes 28.346 points in y, and -1 mm
    // across becomes -2.835 in x, rounded to three decimals. An unknown cover print value keeps
    // side 4 and adds one record.
    const Case cases[] = {
        // Without a ring the binding carries the output bin only.
        {"ring off, ring binder tray",
         with(ringJob, {{L"ring_finishing", L"off"}, {L"outputtray", L"ring_binder_tray"}}), ring,
         "job-binding",
         Attributes{{"binding-type", "7"}, {"binding-output-bin-name", "Bottom"}}, 0, 0},
        // libsheaf makes no binding of type 0 (result 2), so none is attached.
        {"ring off, other tray",
         with(ringJob, {{L"ring_finishing", L"off"}, {L"outputtray", L"finisheruppertray"}}),
         ring, "job-binding", boost::none, 0, 0},
        {"ring right, turned, 1up", with(ringJob, {{L"ring_finishing", L"rightortop"}}), ring,
         "job-binding", Attributes{{"binding-type", "5"}, {"binding-reference-edge", "2"}}, 2, 0},
        {"ring right, 4_up still turns",
         with(ringJob, {{L"ring_finishing", L"rightortoppunchonly"},
                        {L"layouttype", L"standard"},
                        {L"n_up", L"4_up"}}),
         ring, "job-binding", Attributes{{"binding-type", "6"}, {"binding-reference-edge", "2"}}, 2,
         0},
        {"ring with custom N-up",
         with(ringJob, {{L"ring_finishing", L"leftortop"},
                        {L"layouttype", L"standard"},
                        {L"n_up", L"custom"}}),
         ring, "job-binding", Attributes{{"binding-type", "5"}}, 0, 0},
        {"ring without orientation",
         {{L"finishingtype", L"ringbind"}, {L"ring_finishing", L"leftortop"}},
         ring,
         "job-binding",
         Attributes{{"binding-type", "5"}},
         0,
         0},
        {"not ring binding", with(ringJob, {{L"finishingtype", L"standard"}}), ring, "job-binding",
         boost::none, 0, 0},
        {"perfect left top, landscape 1up",
         with(perfectJob,
              {{L"perfectbind_position", L"lefttopedge"}, {L"orientation", L"landscape"}}),
         perfect, "job-binding", plus(cover, {{"binding-reference-edge", "2"}}), 2, 0},
        {"perfect right top, portrait 2_up",
         with(perfectJob, {{L"perfectbind_position", L"righttopedge"},
                           {L"orientation", L"portrait"},
                           {L"layouttype", L"standard"},
                           {L"n_up", L"2_up"}}),
         perfect, "job-binding", plus(cover, {{"binding-reference-edge", "3"}}), 4, 0},
        {"perfect cover printed both sides, shift in mm",
         with(perfectJob, {{L"perfectbind_position", L"lefttopedge"},
                           {L"perfectbindcoversheetprint", L"on"},
                           {L"perfectbindcoversheetprintside", L"insideandoutside"},
                           {L"margin_measurementunit", L"mm"},
                           {L"perfectbinding_coversheetimgpos_along_mm", L"10"},
                           {L"perfectbinding_coversheetimgpos_across_mm", L"-1"}}),
         perfect, "job-binding",
         plus(cover, {{"binding-cover-side", "2"},
                      {"binding-cover-image-shift-y", "28.346"},
                      {"binding-cover-image-shift-x", "-2.835"}}),
         0, 0},
        {"perfect cover print unknown",
         with(perfectJob, {{L"perfectbind_position", L"lefttopedge"},
                           {L"perfectbindcoversheetprint", L"maybe"}}),
         perfect, "job-binding", cover, 0, 1},
    };
    for (const Case &c : cases)
        check(c);
}

// The cover paper is an object within the binding object, so it takes two lookups to reach it. A3
// gives 842 by 1191, which is 297 by 420 mm in whole points. The weight setting printer_setting
// adds no attribute.
TEST(Binding, CoverMediaIsThePerfectBindingPaper) {
    Writers w({{L"finishingtype", L"perfectbind"},
               {L"perfectbindcoversheetprint", L"off"},
               {L"perfectbinding_input_type", L"manual"},
               {L"perfectbinding_input_tray", L"tray2"},
               {L"perfectbinding_input_printsize", L"a3"},
               {L"perfectbinding_input_paper_weight_setting", L"printer_setting"}});
    w.binding.setPerfectBind();
    w.attach();
    sheaf_int_object_s *media = objectOf(objectOf(w.job.get(), "job-binding"), "binding-media");
    // Stops the test here if the cover paper is missing, because the attributes below are read
    // from this object.
    ASSERT_NE(media, nullptr);
    EXPECT_EQ(attributesOf(media), (Attributes{{"media-input-tray-name", "Tray-2"},
                                               {"media-x-dimension", "842"},
                                               {"media-y-dimension", "1191"},
                                               {"media-units", "Millimeters"}}));
}

// Covers three ways in which a chapter can state its finishing: on takes the kind from the job's
// item, off attaches nothing at all, and a value such as 2atcenter is used directly. This off
// differs from the job's own off, which still writes an object with type 1 for staples or count 0
// for holes.
TEST(Finishing, StaplesPunchesAndFolds) {
    // The layout can turn both edge and angle: toplefthorizontal is angle 0 on reference edge 2 in
    // landscape 2_up, but angle 90 on edge 4 in portrait 2_up. Four holes need a known punch unit,
    // and 4holestypene gives spacing 2. An unexpected unit falls back to count 0 with one record,
    // although the binding edge found earlier remains. An unknown fold becomes None and still
    // keeps its output bin. Both z folds in portrait 1-up end with reference edge 3 and binding
    // edge 2.
    const Case cases[] = {
        {"staple 2atright, portrait 1up", with(kPortrait, {{L"staple", L"2atright"}}), staple(L""),
         "job-stitching",
         Attributes{
             {"stitching-count", "2"}, {"stitching-type", "4"}, {"stitching-reference-edge", "2"}},
         2, 0},
        {"chapter on takes the job's staple",
         with(kPortrait, {{kChapter + L"staple", L"on"}, {L"staple", L"topleft"}}),
         staple(kChapter), "job-stitching",
         Attributes{
             {"stitching-count", "1"}, {"stitching-type", "2"}, {"stitching-reference-edge", "2"}},
         2, 0},
        {"chapter off attaches nothing", with(kPortrait, {{kChapter + L"staple", L"off"}}),
         staple(kChapter), "job-stitching", boost::none, 0, 0},
        {"chapter 2atcenter", with(kPortrait, {{kChapter + L"staple", L"2atcenter"}}),
         staple(kChapter), "job-stitching", Attributes{{"stitching-type", "3"}}, 0, 0},
        {"staple off", with(kPortrait, {{L"staple", L"off"}}), staple(L""), "job-stitching",
         Attributes{{"stitching-type", "1"}}, 0, 0},
        {"horizontal staple, landscape 2_up",
         {{L"orientation", L"landscape"},
          {L"layouttype", L"standard"},
          {L"n_up", L"2_up"},
          {L"staple", L"toplefthorizontal"}},
         staple(L""),
         "job-stitching",
         Attributes{{"stitching-angle", "0"},
                    {"stitching-count", "1"},
                    {"stitching-type", "2"},
                    {"stitching-reference-edge", "2"}},
         2,
         0},
        {"horizontal staple, portrait 2_up",
         {{L"orientation", L"portrait"},
          {L"layouttype", L"standard"},
          {L"n_up", L"2_up"},
          {L"staple", L"toplefthorizontal"}},
         staple(L""),
         "job-stitching",
         Attributes{{"stitching-angle", "90"},
                    {"stitching-count", "1"},
                    {"stitching-type", "2"},
                    {"stitching-reference-edge", "4"}},
         5,
         0},
        {"staple topleft, landscape 1up",
         {{L"orientation", L"landscape"}, {L"staple", L"topleft"}},
         staple(L""),
         "job-stitching",
         Attributes{
             {"stitching-count", "1"}, {"stitching-type", "2"}, {"stitching-reference-edge", "1"}},
         1,
         0},
        {"slanted staple with custom N-up",
         with(kPortrait,
              {{L"staple", L"topleftslant"}, {L"layouttype", L"standard"}, {L"n_up", L"custom"}}),
         staple(L""), "job-stitching", Attributes{{"stitching-type", "1"}}, 0, 1},
        {"unknown staple", with(kPortrait, {{L"staple", L"3atleft"}}), staple(L""), "job-stitching",
         Attributes{{"stitching-type", "1"}}, 0, 1},
        {"punch off", with(kPortrait, {{L"punch", L"off"}}), punch(L""), "job-hole-making",
         Attributes{{"hole-making-count", "0"}}, 0, 0},
        {"punch 4atleft grouped",
         with(kPortrait, {{L"punch", L"4atleft"}, {L"punchunit", L"4holestypene"}}), punch(L""),
         "job-hole-making",
         Attributes{{"hole-making-count", "4"},
                    {"hole-making-spacing", "2"},
                    {"hole-making-reference-edge", "2"}},
         2, 0},
        {"punch 3atright turns", with(kPortrait, {{L"punch", L"3atright"}}), punch(L""),
         "job-hole-making",
         Attributes{{"hole-making-count", "3"}, {"hole-making-reference-edge", "2"}}, 2, 0},
        {"4-hole punch, unexpected unit",
         with(kPortrait, {{L"punch", L"4attop"}, {L"punchunit", L"2and3holestypeus"}}), punch(L""),
         // The edge lookup has left the binding edge (Top) before the unit is found wrong.
         "job-hole-making", Attributes{{"hole-making-count", "0"}}, 5, 1},
        {"z_fold_left turns", with(kPortrait, {{L"fold", L"z_fold_left"}}), fold(L""),
         "job-folding", Attributes{{"folding-type", "F6-7"}, {"folding-reference-edge", "3"}}, 2,
         0},
        {"z_fold_right", with(kPortrait, {{L"fold", L"z_fold_right"}}), fold(L""), "job-folding",
         Attributes{{"folding-type", "F6-7"}, {"folding-reference-edge", "3"}}, 2, 0},
        {"half fold, component on",
         with(kPortrait, {{L"fold", L"halffold_print_inside"}, {L"fold_component", L"on"}}),
         fold(L""), "job-folding",
         Attributes{{"folding-type", "F4-2"}, {"folding-component-type", "1"}}, 0, 0},
        {"chapter fold on with the job's gate fold",
         with(kPortrait, {{kChapter + L"fold", L"on"},
                          {L"fold", L"gate_fold_print_outside"},
                          {L"outputtray", L"folding_unit_tray"}}),
         fold(kChapter), "job-folding",
         Attributes{{"folding-type", "F8-4"},
                    {"folding-component-type", "2"},
                    {"folding-output-bin-name", "Bottom"}},
         0, 0},
        {"unknown fold keeps its bin",
         with(kPortrait, {{L"fold", L"roll_fold"}, {L"outputtray", L"folding_unit_tray"}}),
         fold(L""), "job-folding",
         Attributes{{"folding-type", "None"}, {"folding-output-bin-name", "Bottom"}}, 0, 1},
    };
    for (const Case &c : cases)
        check(c);
}

TEST(Trimming, TrimmerAndPerfectBinder) {
    // Runs both steps on the same writer because the bin name joins the object of the trimmer. The
    // row with a disabled trimmer expects type 1 and the bin together.
    auto trimmer = [](Writers &w) {
        w.trimming.setTrimmer();
        w.trimming.setOutputTray();
        return 0;
    };
    // Takes the expected return value of setPerfectBindTrim, which the rows show to be true when
    // the cutting option is on. It stays true even when the cutting details are unknown; off and a
    // missing option give false.
    auto binder = [](bool expected) {
        return [expected](Writers &w) {
            EXPECT_EQ(w.trimming.setPerfectBindTrim(), expected);
            return 0;
        };
    };
    // The unit and the width are left to the rows, since the unit decides which width item is
    // read.
    const Items knife = {{L"trimmer", L"single_knife_trimmer"}};
    // Cutting of three edges to a finished size. The rows then say where that size comes from: a
    // name, the job's paper or custom lengths.
    const Items threeEdges = {{L"cuttingoption", L"on"},
                              {L"cuttingoptiondetails", L"threeedgebyfinishedsize"}};
    // The part that the finished-size rows have in common. It is also the full result when the
    // job's size is not in the table, as width and height are then omitted without a record.
    const Attributes binderType = {{"trimming-type", "3"}, {"trimming-offset", "0"}};
    // Adds width and height to the common attributes without changing the shared constant.
    auto plus = [](Attributes a, const Attributes &more) {
        for (const auto &m : more)
            a[m.first] = m.second;
        return a;
    };
    // Lengths end up in points with at most three decimals: 10 mm gives 28.346, half an inch 36,
    // and 12.3456 points 12.346. The unknown unit cm falls back to the mm item and is logged once.
    // A named a4 yields the table's whole numbers 595 by 842, while a custom 210 by 297 mm is
    // converted to 595.276 by 841.89. An empty cutting option attaches nothing and logs one
    // record, in contrast to off, which writes type 1.
    const Case cases[] = {
        {"knife 10 mm",
         with(knife, {{L"trimming_measurement_unit", L"mm"}, {L"trimmer_fore_edge_mm", L"10"}}),
         trimmer, "job-trimming",
         Attributes{{"trimming-type", "4"}, {"trimming-offset-width", "28.346"}}, 0, 0},
        {"knife in cm",
         with(knife, {{L"trimming_measurement_unit", L"cm"}, {L"trimmer_fore_edge_mm", L"10"}}),
         trimmer, "job-trimming",
         Attributes{{"trimming-type", "4"}, {"trimming-offset-width", "28.346"}}, 0, 1},
        {"knife 0.5 inch",
         with(knife,
              {{L"trimming_measurement_unit", L"inch"}, {L"trimmer_fore_edge_inch", L"0.5"}}),
         trimmer, "job-trimming",
         Attributes{{"trimming-type", "4"}, {"trimming-offset-width", "36"}}, 0, 0},
        {"knife in points",
         with(knife,
              {{L"trimming_measurement_unit", L"point"}, {L"trimmer_fore_edge_point", L"12.3456"}}),
         trimmer, "job-trimming",
         Attributes{{"trimming-type", "4"}, {"trimming-offset-width", "12.346"}}, 0, 0},
        {"disabled trimmer, trimmer tray",
         {{L"trimmer", L"disable"}, {L"outputtray", L"trimmertray"}},
         trimmer,
         "job-trimming",
         Attributes{{"trimming-type", "1"}, {"trimming-output-bin-name", "Bottom"}},
         0,
         0},
        {"a4 finished size", with(threeEdges, {{L"perfectbinding_cutpos_finishing_size", L"a4"}}),
         binder(true), "job-trimming",
         plus(binderType, {{"trimming-width", "595"}, {"trimming-height", "842"}}), 0, 0},
        {"the job's custom size",
         with(threeEdges, {{L"perfectbinding_cutpos_finishing_size", L"use_job_setting"},
                           {L"printsize", L"custompapersize3"},
                           {L"custompapersize3_unit", L"mm"},
                           {L"custompapersize3_width_mm", L"210"},
                           {L"custompapersize3_length_mm", L"297"}}),
         binder(true), "job-trimming",
         plus(binderType, {{"trimming-width", "595.276"}, {"trimming-height", "841.89"}}), 0, 0},
        {"the job's size not in the table",
         with(threeEdges, {{L"perfectbinding_cutpos_finishing_size", L"use_job_setting"},
                           {L"printsize", L"kiku4"}}),
         binder(true), "job-trimming", binderType, 0, 0},
        {"custom finished size in inches",
         with(threeEdges, {{L"perfectbinding_cutpos_finishing_size", L"custompapersize"},
                           {L"trimming_measurement_unit", L"inch"},
                           {L"cutsizewidth_inch", L"8"},
                           {L"cutsizeheight_inch", L"10"}}),
         binder(true), "job-trimming",
         plus(binderType, {{"trimming-width", "576"}, {"trimming-height", "720"}}), 0, 0},
        {"three edges by widths",
         {{L"cuttingoption", L"on"},
          {L"cuttingoptiondetails", L"threeedgebythreeedge"},
          {L"trimming_measurement_unit", L"point"},
          {L"trimboundaryforeedge_point", L"5"},
          {L"trimboundaryheadtailedge_point", L"3"}},
         binder(true),
         "job-trimming",
         Attributes{{"trimming-type", "3"},
                    {"trimming-offset-width", "5"},
                    {"trimming-offset-height", "3"},
                    {"trimming-offset", "3"}},
         0,
         0},
        {"cutting off",
         {{L"cuttingoption", L"off"}},
         binder(false),
         "job-trimming",
         Attributes{{"trimming-type", "1"}},
         0,
         0},
        {"cutting option empty", {}, binder(false), "job-trimming", boost::none, 0, 1},
        {"unknown cutting details",
         {{L"cuttingoption", L"on"}, {L"cuttingoptiondetails", L"x"}},
         binder(true),
         "job-trimming",
         Attributes{{"trimming-type", "1"}},
         0,
         1},
    };
    for (const Case &c : cases)
        check(c);
}

// Walks the export tables themselves, so a row added there is tested without a new case here.
// Orientation and N-up of the row become job items, which makes the lookup go through the same
// steps as a real job.
TEST(FinishingTables, EveryRowOfTheData) {
    // Binding image edges: through the reference-edge stage with its own row.
    for (const BindingImageEdgesRow &row : kBindingImageEdges) {
        Writers w({{L"orientation", row.orientation},
                   {L"layouttype", L"standard"},
                   {L"n_up", row.pattern}});
        // Starts at a value that is no edge, so a row that the lookup fails to find cannot pass by
        // accident.
        sheaf_reference_edge_t edge = -1;
        w.binding.getImageBindingEdge(row.position, edge);
        EXPECT_EQ(edge, row.edge);
    }
    for (const BindingTurnsRow &row : kBindingTurns) {
        Writers w(
            {{L"orientation", row.orientation}, {L"layouttype", L"standard"}, {L"n_up", row.nup}});
        // Edge 2 is chosen because turning it by 180 degrees gives 3, a visible change. The table
        // lists the layouts and positions that need the turn, so an edge still at 2 means that its
        // row was not found.
        sheaf_reference_edge_t edge = 2;
        w.binding.rotate180ImageBindingEdge(row.position, edge);
        EXPECT_EQ(edge, 3) << row.position;
    }
    for (const StapleAnglesRow &row : kStapleAngles) {
        // A row with an empty orientation holds for any layout. It is tried with landscape 9_up,
        // while the other rows are tried with their own layout.
        const bool anyLayout = row.orientation[0] == L'\0';
        Writers w({{L"orientation", anyLayout ? L"landscape" : row.orientation},
                   {L"layouttype", L"standard"},
                   {L"n_up", anyLayout ? L"9_up" : row.nup}});
        // The angle depends on the staple value together with the layout of the job, which is why
        // the writers are built anew for each row.
        EXPECT_EQ(w.stitching.getAngle(row.value), row.angle) << row.value;
    }
    for (const FinishedSizesRow &row : kFinishedSizes) {
        // A negative width marks a size that has no fixed measure in the table, so there is
        // nothing to compare it with here.
        if (row.width < 0) continue; // the custom and job rows have cases of their own
        Writers w({});
        double width = 0, height = 0;
        w.trimming.getFinishedSize(row.value, width, height);
        // The comparison is exact, so the lookup has to return the numbers of the table without
        // converting or rounding them.
        EXPECT_EQ(width, row.width);
        EXPECT_EQ(height, row.height);
    }
}

TEST(FinishingEdges, Turns) {
    // Reference edges swap in pairs, 1 with 4 and 2 with 3, so turning twice restores the edge.
    // Numbers outside 1 to 4, here 0, 5 and -1, become 0.
    const struct {
        sheaf_reference_edge_t edge, turned;
    } edges[] = {{0, 0}, {1, 4}, {2, 3}, {3, 2}, {4, 1}, {5, 0}, {-1, 0}};
    for (const auto &e : edges) {
        sheaf_reference_edge_t edge = e.edge;
        // Changes its argument in place, so the loop works on a copy and leaves the table row
        // alone.
        Finishing::change180edge(edge);
        EXPECT_EQ(edge, e.turned);
    }
    // Binding edges pair up differently: 1 with 5 and 2 with 4. Edge 3 has no partner and turns to
    // 0, just like 6, which lies outside the range.
    const struct {
        sheaf_binding_edge_t edge, turned;
    } bindings[] = {{0, 0}, {1, 5}, {2, 4}, {3, 0}, {4, 2}, {5, 1}, {6, 0}};
    for (const auto &b : bindings) {
        sheaf_binding_edge_t edge = b.edge;
        Finishing::change180BindingEdge(edge);
        EXPECT_EQ(edge, b.turned);
    }
    // The caller supplies the buffer, and its starting text shows whether anything was written. A
    // custom N-up leaves it as it is, so a caller has to initialise the buffer before the call.
    wchar_t pattern[8] = L"kept";
    Finishing::getNupPattern(L"custom", pattern);
    EXPECT_STREQ(pattern, L"kept");
    // Reuses the buffer that still holds the first text, so finding 1up afterwards proves that
    // this call wrote to it. 16_up is thus treated like a single page per sheet.
    Finishing::getNupPattern(L"16_up", pattern);
    EXPECT_STREQ(pattern, L"1up");
}

} // namespace
