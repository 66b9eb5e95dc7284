// The job's finishing branch and output handling, through a whole export
// of a client's items and what libsheaf reads back from the ticket.
#include "Job.h"

#include "export_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace nimbic_engine;
using namespace nimbic_test;

// Every case starts from a job whose settings write no record.
const Items &kHandling = kJob;

// Lays a case's items over a copy of the base job. A key in both takes the case's value, and the
// shared base stays unchanged for the next case.
Items with(const Items &more) {
    Items items = kHandling;
    for (const auto &item : more)
        items[item.first] = item.second;
    return items;
}

// Page delivery shows how two switches combine: neither gives 2, reverse order with stacking 3,
// reverse order alone 4 and stacking alone 5. An empty reverse_order falls back to 2.
TEST(JobFinishing, OutputHandling) {
    const struct {
        const char *name;
        Items items;
        // Values are compared as text. An absent attribute differs from a default: offset_set
        // "not_set" writes no jog offset, while the unknown "odd" writes 1 and adds a record.
        std::vector<std::pair<std::string, std::string>> expected; // "-": absent
        // How many times "[2002]" must occur in the log. One faulty item can count twice when two
        // steps of the export read it.
        int records;
    } cases[] = {
        {"defaults",
         kHandling,
         {{"job-jog-offset", "1"},
          {"job-output-bin-name", "Top"},
          {"job-collate", "3"},
          {"job-page-delivery", "2"},
          {"job-image-shift-units", "Millimeters"}},
         0},
        {"jog by sets, no amount",
         with({{L"offset_set", L"on"}, {L"offset_interval", L"0"}, {L"supportcollate", L"off"}}),
         {{"job-jog-offset", "5"}, {"job-jog-offset-amount", "-"}, {"job-collate", "1"}},
         0},
        {"jog by copies with an amount",
         with({{L"offset_set", L"on"}, {L"offset_interval", L"3"}}),
         {{"job-jog-offset", "4"}, {"job-jog-offset-amount", "3"}},
         0},
        {"jog not set", with({{L"offset_set", L"not_set"}}), {{"job-jog-offset", "-"}}, 0},
        {"jog unknown", with({{L"offset_set", L"odd"}}), {{"job-jog-offset", "1"}}, 1},
        {"trimmer tray writes no bin",
         with({{L"outputtray", L"trimmertray"}}),
         {{"job-output-bin-name", "-"}},
         0},
        {"unknown tray", with({{L"outputtray", L"roof"}}), {{"job-output-bin-name", "-"}}, 1},
        {"stacker",
         with({{L"outputtray", L"anystackertray"}}),
         {{"job-output-bin-name", "velacrest:Limitless"}},
         0},
        {"reverse and stacking",
         with({{L"reverse_order", L"on"}, {L"stacking", L"on"}}),
         {{"job-page-delivery", "3"}},
         0},
        {"reverse only", with({{L"reverse_order", L"on"}}), {{"job-page-delivery", "4"}}, 0},
        {"stacking only", with({{L"stacking", L"on"}}), {{"job-page-delivery", "5"}}, 0},
        // Two records; the log shows the first, for "stacking".
        {"reverse empty", with({{L"reverse_order", L""}}), {{"job-page-delivery", "2"}}, 2},
        {"image shift in points",
         with({{L"margin_measurementunit", L"point"}}),
         {{"job-image-shift-units", "Points"}},
         0},
        // The units step and the shift step each record the unit.
        {"image shift unit unknown",
         with({{L"margin_measurementunit", L"cm"}}),
         {{"job-image-shift-units", "Millimeters"}},
         2},
        {"unknown finishing type", with({{L"finishingtype", L"glue"}}), {{"job-collate", "3"}}, 1},
    };
    // Each case is a complete export. With offset_interval 3 the jog offset is 4 with amount 3,
    // while interval 0 gives offset 5 and no amount at all.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Exported e = exportOf(c.items);
        // Only the attributes a case lists are checked, so a change to an unlisted one goes
        // unnoticed here.
        for (const auto &x : c.expected)
            EXPECT_EQ(value(e.job, x.first), x.second) << x.first;
        // The count is checked for cases without faults too, which catches a new record on valid
        // input.
        EXPECT_EQ(countOf(e.log, "[2002]"), c.records) << e.log;
    }
}

// The finishing type decides which parts of the ticket are written. Each block asks for something
// its branch must honour or leave out.
TEST(JobFinishing, Branches) {
    // Ring binding: no trimmer, the output handling all the same.
    Exported ring = exportOf(with({{L"finishingtype", L"ringbind"},
                                   {L"ring_finishing", L"leftortop"},
                                   {L"trimmer", L"single_knife_trimmer"}}));
    EXPECT_EQ(value(ring.binding, "binding-type"), "5");
    // The items do name a trimmer, so the empty result shows that ring binding ignores it.
    EXPECT_TRUE(ring.trimming.empty());
    EXPECT_EQ(value(ring.job, "job-collate"), "3");
    EXPECT_EQ(value(ring.job, "job-trimming-units"), "-");

    // Perfect binding: trimming units only when the binder cuts.
    const Items perfect = {{L"finishingtype", L"perfectbind"},
                           {L"perfectbind_position", L"lefttopedge"},
                           {L"perfectbindcoversheetprint", L"off"},
                           {L"trimming_measurement_unit", L"inch"},
                           {L"cuttingoptiondetails", L"foreedgebyforeedge"},
                           {L"trimboundaryforeedge_inch", L"0.25"}};
    // One set of items is exported twice, and only cuttingoption changes between the runs.
    Items cutting = with(perfect);
    cutting[L"cuttingoption"] = L"on";
    Exported cut = exportOf(cutting);
    EXPECT_EQ(value(cut.job, "job-trimming-units"), "Inches");
    // The offset is in points although the units attribute says inches: 0.25 * 72 = 18.
    EXPECT_EQ(value(cut.trimming, "trimming-offset-width"), "18");
    EXPECT_EQ(value(cut.binding, "binding-type"), "2");
    cutting[L"cuttingoption"] = L"off";
    // The measurement unit is still among the items, so its absence from the ticket comes from the
    // cutting switch alone.
    EXPECT_EQ(value(exportOf(cutting).job, "job-trimming-units"), "-");

    // Standard finishing: the trimmer, and the job's own staple.
    Exported standard = exportOf(with({{L"trimmer", L"single_knife_trimmer"},
                                       {L"trimming_measurement_unit", L"mm"},
                                       {L"trimmer_fore_edge_mm", L"10"},
                                       {L"staple", L"2atleft"}}));
    EXPECT_EQ(value(standard.trimming, "trimming-type"), "4");
    EXPECT_EQ(value(standard.job, "job-trimming-units"), "Millimeters");
    // The count follows from the staple's name: "2atleft" gives 2.
    EXPECT_EQ(value(standard.stitching, "stitching-count"), "2");

    // Finishing per chapter: nothing of the job's own staple.
    Exported chapters = exportOf(with(
        {{L"applyfinishingper", L"chapter"}, {L"chapter_number", L"2"}, {L"staple", L"2atleft"}}));
    // The staple is the same "2atleft" that gave a count of 2 above, so only the per-chapter
    // setting can have removed it.
    EXPECT_EQ(value(chapters.stitching, "stitching-count"), "-");
}

} // namespace

namespace {

using namespace nimbic_test;

// The separator sheets as read back: type, amount and whether a medium
// came with each.
std::vector<std::string> separatorSheets(const Items &more) {
    // Exports kJob with the case's items on top, reads the ticket back and turns each sheet into
    // one string, so that a whole list can be compared at once.
    Items items = kJob;
    for (const auto &item : more)
        items[item.first] = item.second;
    MapSource source(items);
    nimbic_engine::Job job;
    char *text = nullptr;
    std::vector<std::string> sheets;
    // records() is used here to catch the log, which these cases do not check. A text that is
    // still null afterwards means there is no ticket to read.
    records([&] { job.createJobTicket(text, &source, nullptr, nullptr, true); });
    if (text == nullptr) return sheets;
    sheaf_int_object_s *ticket = nullptr;
    newJobTicketInfoFromString(&ticket, text);
    // The text is freed as soon as it is parsed. Everything below reads the ticket, which must not
    // point into that memory.
    job.deleteJobTicket(text);
    if (ticket == nullptr) return sheets;
    sheaf_int_attr_s *list = get(getJob(ticket), "job-separator-sheets");
    // Covers an absent attribute as well, where the list is null and no sheet is added.
    while (list != nullptr && hasNextValue(list)) {
        auto *sheet = static_cast<sheaf_int_object_s *>(nextValue(list));
        const Attributes a = attributesOf(sheet);
        // A sheet of type 3 after two copies with a medium reads "3/2/media", and one of type 4
        // with neither reads "4/-/-".
        sheets.push_back(value(a, "separator-sheet-type") + "/" +
                         value(a, "separator-sheet-amount") + "/" +
                         (objectOf(sheet, "separator-sheet-media") != nullptr ? "media" : "-"));
    }
    destroyAttribute(list);
    destroy(ticket);
    return sheets;
}

// An unset choice is written out like a refusal: per job gives type 2 when on and 4 when off, per
// copy gives 3 and 5. An empty or unknown value writes no sheet for that choice.
TEST(SeparatorSheets, ChoicesAreStatedEitherWay) {
    typedef std::vector<std::string> Sheets;
    const Items media = {{L"_separation_separation_perjob_input_type", L"manual"},
                         {L"_separation_separation_percopy_input_type", L"manual"}};
    // Hides the function of the same name above. insert() keeps keys that are already present, so
    // here the case's own items win over the media items.
    auto with = [&](Items more) {
        more.insert(media.begin(), media.end());
        return more;
    };
    const struct {
        Items items;
        Sheets sheets;
    } cases[] = {
        {with({{L"_separation_separation_perjob", L"on"},
               {L"_separation_separation_percopy", L"on"},
               {L"insertseparationsheet_percopies", L"2"}}),
         Sheets{"2/-/media", "3/2/media"}},
        {{}, Sheets{"4/-/-", "5/-/-"}},
        {with({{L"_separation_separation_percopy", L"on"},
               {L"insertseparationsheet_percopies", L"0"}}),
         Sheets{"4/-/-", "3/-/media"}},
        {{{L"_separation_separation_perjob", L""}, {L"_separation_separation_percopy", L""}},
         Sheets{}},
        {{{L"_separation_separation_perjob", L"maybe"}}, Sheets{"5/-/-"}},
    };
    // Comparing whole vectors also fixes the order, with the sheet per job before the sheet per
    // copy.
    for (const auto &c : cases)
        EXPECT_EQ(separatorSheets(c.items), c.sheets);
}

} // namespace
