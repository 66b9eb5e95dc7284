// The job's layout, imposition and binding edge, through a whole export of
// a client's items and what libsheaf reads back from the ticket.
#include "export_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace nimbic_test;

// The binding edge has several sources. One-sided jobs give 2 without a stated side, 5 for the
// short edge and 1 for a centre staple. Two-sided jobs take it from duplex_direction, so
// "toporright" gives 4, while an unknown direction leaves the edge out without a record.
TEST(JobLayout, LayoutsAndBindingEdges) {
    // The base of the booklet cases is the magazine kind, because creep is written for it and not
    // for the plain booklet. Its creep amount and unit are left to each case.
    const Items booklet = {{L"layouttype", L"booklet"},
                           {L"_bookletcover_bookbinding", L"magazine"},
                           {L"_bookletcover_bookbinding_cover", L"off"},
                           {L"booklet_creep_sameasprintersetting", L"off"}};
    // The base is taken by value, so the shared booklet items are not altered from one case to the
    // next.
    auto with = [](Items items, const Items &more) {
        // A later value replaces the base's. The plain booklet case turns "magazine" into
        // "booklet" this way, and its 10 mm of creep then disappears from the ticket while the
        // finishing order changes from 2 to 1.
        for (const auto &m : more)
            items[m.first] = m.second;
        return items;
    };
    // Lengths are written in points whatever the unit of the items. Half an inch of creep is 0.5 *
    // 72 = 36, and 10 mm is 10 / 25.4 * 72 = 28.346. The units attribute still names the unit the
    // client chose.
    const struct {
        const char *name;
        // Items go to exportOf() as listed and are not laid over kJob first, so a case names just
        // the settings it is about. An empty list is the 1-up portrait job.
        Items items;
        // Numbers are compared as the text read back, so "28.346" also fixes the rounding to three
        // decimals. The "-" entries matter as much as the values: 1-up must write no distribution
        // and no presentation direction.
        std::vector<std::pair<std::string, std::string>> expected; // "-": absent
        // An unknown value usually keeps a fallback and adds a record. Creep in "cm" is still
        // worked out as millimetres, giving 28.346 and one record, and an unknown duplex is
        // exported as one-sided, with sides 3.
        int records;
    } cases[] = {
        {"magazine with creep in inches",
         with(booklet, {{L"booklet_measurementunit", L"inch"},
                        {L"_bookletcover_bookbinding_shift_inch", L"0.5"}}),
         {{"job-number-up-x", "1"},
          {"job-number-up-y", "2"},
          {"job-number-up-distribution", "Saddle"},
          {"job-number-up-finishing-order", "2"},
          {"job-sides", "4"},
          {"job-number-up-presentation-direction", "3"},
          {"job-number-up-creep-x", "36"},
          {"job-number-up-creep-units", "Inches"},
          {"job-binding-edge", "5"}},
         0},
        {"creep in mm",
         with(booklet, {{L"booklet_measurementunit", L"mm"},
                        {L"_bookletcover_bookbinding_shift_mm", L"10"}}),
         {{"job-number-up-creep-x", "28.346"}, {"job-number-up-creep-units", "Millimeters"}},
         0},
        {"creep in an unknown unit",
         with(booklet, {{L"booklet_measurementunit", L"cm"},
                        {L"_bookletcover_bookbinding_shift_mm", L"10"}}),
         {{"job-number-up-creep-x", "28.346"}},
         1},
        {"plain booklet has no creep",
         with(booklet, {{L"_bookletcover_bookbinding", L"booklet"},
                        {L"booklet_measurementunit", L"mm"},
                        {L"_bookletcover_bookbinding_shift_mm", L"10"}}),
         {{"job-number-up-finishing-order", "1"}, {"job-number-up-creep-x", "-"}},
         0},
        {"4-up down then left, landscape",
         {{L"n_up", L"4_up"}, {L"n_up_order", L"downthenleft"}, {L"orientation", L"landscape"}},
         {{"job-number-up-x", "2"},
          {"job-number-up-y", "2"},
          {"job-number-up-distribution", "Sequential"},
          {"job-number-up-presentation-direction", "1"},
          {"job-orientation-hint", "Landscape"}},
         0},
        {"2-up right then down takes the general row",
         {{L"n_up", L"2_up"}, {L"n_up_order", L"rightthendown"}},
         {{"job-number-up-presentation-direction", "1"}, {"job-orientation-hint", "Landscape"}},
         0},
        {"2-up left to right",
         {{L"n_up", L"2_up"}, {L"n_up_order", L"lefttorightortoptobuttom"}},
         {{"job-number-up-presentation-direction", "3"}},
         0},
        {"1-up",
         {},
         {{"job-number-up-x", "1"},
          {"job-number-up-y", "1"},
          {"job-number-up-distribution", "-"},
          {"job-number-up-presentation-direction", "-"},
          {"job-orientation-hint", "Portrait"}},
         0},
        // The grid step and the page cell's size each record it.
        {"unknown N-up",
         {{L"n_up", L"custom"}},
         {{"job-number-up-x", "1"}, {"job-number-up-presentation-direction", "-"}},
         2},
        {"speed gang-up",
         {{L"layouttype", L"gangup"}, {L"ganguptype", L"speed"}},
         {{"job-number-up-distribution", "velacrest:CutAndStack"},
          {"job-number-up-presentation-direction", "1"}},
         0},
        {"unknown gang-up",
         {{L"layouttype", L"gangup"}, {L"ganguptype", L"odd"}},
         {{"job-number-up-distribution", "velacrest:CutAndStack"}},
         1},
        {"double gang-up",
         {{L"layouttype", L"gangup"}, {L"ganguptype", L"double"}, {L"side_by_side", L"side_9-up"}},
         {{"job-number-up-x", "3"}, {"job-number-up-y", "3"}, {"job-number-up-copies", "1"}},
         0},
        {"one-sided, no side given",
         {{L"oneside", L""}},
         {{"job-sides", "3"}, {"job-binding-edge", "2"}},
         0},
        {"one-sided short edge",
         {{L"oneside", L"front_shortedge"}},
         {{"job-sides", "3"}, {"job-binding-edge", "5"}},
         0},
        {"one-sided with a staple's edge",
         {{L"staple", L"2atleft"}},
         {{"job-binding-edge", "2"}},
         0},
        {"one-sided centre staple", {{L"staple", L"2atcenter"}}, {{"job-binding-edge", "1"}}, 0},
        {"two-sided long edge",
         {{L"duplex", L"longedgeleftortop"}, {L"duplex_direction", L"toporright"}},
         {{"job-sides", "5"}, {"job-binding-edge", "4"}},
         0},
        {"two-sided, unknown direction",
         {{L"duplex", L"longedgeleftortop"}, {L"duplex_direction", L"odd"}},
         {{"job-sides", "5"}, {"job-binding-edge", "-"}},
         0},
        {"two-sided short edge, 2-up centre staple",
         {{L"duplex", L"shortedgetoporleft"},
          {L"duplex_direction", L"leftortop"},
          {L"n_up", L"2_up"},
          {L"n_up_order", L"lefttorightortoptobuttom"},
          {L"staple", L"2atcenter"}},
         {{"job-sides", "4"}, {"job-binding-edge", "1"}},
         0},
        {"two-sided, turned job",
         {{L"duplex", L"longedgeleftortop"},
          {L"duplex_direction", L"leftortop"},
          {L"staple", L"2atright"}},
         {{"job-binding-edge", "4"}},
         0},
        {"unknown duplex", {{L"duplex", L"odd"}}, {{"job-sides", "3"}}, 1},
        {"4-up gutters and fit box",
         {{L"n_up", L"4_up"},
          {L"n_up_order", L"rightthendown"},
          {L"layout_cellsize_measurement_unit", L"point"},
          {L"layout_gutter_horizontal_point", L"6"},
          {L"layout_gutter_vertical_point", L"8"},
          {L"layout_leftmargin_point", L"10"},
          {L"fitbox", L"bleedbox"}},
         {{"job-number-up-gutter-x", "6"},
          {"job-number-up-gutter-y", "8"},
          {"job-number-up-gutter-units", "Points"},
          {"job-number-up-scb-lower-left-x", "10"},
          {"job-number-up-scb-upper-right-x", "595"},
          {"job-number-up-scb-units", "Points"},
          {"job-number-up-fit-box", "1"}},
         0},
        {"2-up has no vertical gutter",
         {{L"n_up", L"2_up"},
          {L"n_up_order", L"rightthendown"},
          {L"layout_cellsize_measurement_unit", L"point"},
          {L"layout_gutter_horizontal_point", L"6"},
          {L"layout_gutter_vertical_point", L"8"}},
         {{"job-number-up-gutter-x", "6"}, {"job-number-up-gutter-y", "0"}},
         0},
    };
    // The gutter cases show how the grid decides what is used. 4-up has two columns and two rows,
    // so gutters of 6 and 8 are both written. 2-up gets the same two settings but writes 0 for the
    // vertical gutter.
    for (const auto &c : cases) {
        // Adds the case's name to each failure below, as the table rows share the same lines of
        // checking code.
        SCOPED_TRACE(c.name);
        // Each case exports a new ticket, so a layout cannot carry over into the next row.
        const Exported e = exportOf(c.items);
        // The checks do not stop at the first mismatch, so a wrong grid and the directions that
        // depend on it are reported together.
        for (const auto &x : c.expected)
            EXPECT_EQ(value(e.job, x.first), x.second) << x.first;
        // Prints the log on a mismatch, which shows whether a fault was recorded by one step too
        // many or not at all.
        EXPECT_EQ(countOf(e.log, "[2002]"), c.records) << e.log;
    }
}

} // namespace
