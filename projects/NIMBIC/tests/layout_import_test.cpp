#include "JT2PSDConverterLayout.h"
#include "MagnificationMap.h"

#include "converter_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace nimbic_test;
using JobObjectTree::ObjectNode;
using nimbic_engine::JT2PSDConverter;
using nimbic_engine::JT2PSDConverterLayout;
typedef ConverterCase Case;

void nup(ObjectNode *root, int x, int y) {
    number(root, "job-number-up-x", x);
    number(root, "job-number-up-y", y);
}

TEST(LayoutImport, DirectSteps) {
    nimbic_engine::MagnificationMap::getInstance(L"booklet_creepoffset_inch:2;");
    const Case cases[] = {
        {"2 x 1 is 1-up", [](ObjectNode *r) { nup(r, 2, 1); number(r, "job-number-up-presentation-direction", 1); },
         {"layouttype=standard", "n_up=1up"}, {}, {}, nullptr, 0},
        {"2-up portrait is landscape",
         [](ObjectNode *r) {
             nup(r, 1, 2);
             text(r, "job-orientation-hint", "Portrait");
             number(r, "job-number-up-presentation-direction", 3);
         },
         {"orientation=landscape", "layouttype=standard", "n_up=2_up",
          "n_up_order=lefttorightortoptobuttom"}, {}, {}, nullptr, 0},
        {"4-up landscape order",
         [](ObjectNode *r) {
             nup(r, 2, 2);
             text(r, "job-orientation-hint", "Landscape");
             number(r, "job-number-up-presentation-direction", 8);
         },
         {"orientation=landscape", "layouttype=standard", "n_up=4_up", "n_up_order=upthenright"}, {}, {}, nullptr, 0},
        {"order outside the table",
         [](ObjectNode *r) { nup(r, 3, 3); number(r, "job-number-up-presentation-direction", 9); },
         {"layouttype=standard", "n_up=9_up"}, {}, {}, nullptr, 1},
        {"saddle wins over copies 1",
         [](ObjectNode *r) {
             nup(r, 1, 2);
             number(r, "job-number-up-copies", 1);
             text(r, "job-number-up-distribution", "Saddle");
             number(r, "job-sides", 4);
             number(r, "job-number-up-finishing-order", 1);
             number(r, "job-binding-edge", 5);
         },
         {"layouttype=booklet", "bookbinding=booklet", "bookbinding_position=left_top_binding"}, {}, {}, nullptr, 0},
        {"booklet edge left",
         [](ObjectNode *r) {
             text(r, "job-number-up-distribution", "Saddle");
             number(r, "job-binding-edge", 2);
             length(r, "job-number-up-creep-x", 36);
             text(r, "job-number-up-creep-units", "Inches");
         },
         {"layouttype=booklet", "bookbinding_shift_inch=50", "booklet_measurementunit=inch"}, {}, {}, nullptr, 1},
        {"creep of 0",
         [](ObjectNode *r) {
             text(r, "job-number-up-distribution", "Saddle");
             length(r, "job-number-up-creep-x", 0);
             text(r, "job-number-up-creep-units", "Inches");
         },
         {"layouttype=booklet", "booklet_measurementunit=inch"}, {}, {}, nullptr, 0},
        {"gang-up double",
         [](ObjectNode *r) { nup(r, 2, 2); number(r, "job-number-up-copies", 1); },
         {"layouttype=gangup", "ganguptype=double", "side_by_side=side_4-up"}, {}, {}, nullptr, 0},
        {"gang-up double on 1-up", [](ObjectNode *r) { number(r, "job-number-up-copies", 1); },
         {"layouttype=gangup", "ganguptype=double"}, {}, {}, nullptr, 1},
        {"cut and stack",
         [](ObjectNode *r) {
             number(r, "job-number-up-copies", 2);
             text(r, "job-number-up-distribution", "velacrest:CutAndStack");
             number(r, "job-sides", 3);
         },
         {"layouttype=gangup", "ganguptype=speed", "duplex=off", "oneside=front_longedge"}, {}, {}, nullptr, 0},
        {"unknown distribution", [](ObjectNode *r) { text(r, "job-number-up-distribution", "Other"); },
         {}, {}, {}, nullptr, 2},
        {"saddle stitch turns the bottom edge",
         [](ObjectNode *r) {
             nup(r, 1, 2);
             number(r, "job-sides", 4);
             number(r, "job-binding-edge", 1);
             number(object(r, "job-stitching"), "stitching-type", 3);
         },
         {"layouttype=standard", "n_up=2_up", "duplex=shortedgetoporleft", "duplex_direction=leftortop"},
         {}, {}, nullptr, 0},
        {"bottom edge without stitching",
         [](ObjectNode *r) {
             nup(r, 1, 2);
             number(r, "job-sides", 5);
             number(r, "job-binding-edge", 1);
         },
         {"layouttype=standard", "n_up=2_up", "duplex=longedgeleftortop", "duplex_direction=toporright"},
         {}, {}, nullptr, 0},
        {"edge none", [](ObjectNode *r) { number(r, "job-sides", 5); number(r, "job-binding-edge", 3); },
         {"layouttype=standard", "n_up=1up", "duplex=longedgeleftortop"}, {}, {}, nullptr, 1},
        {"rotation and exception pages",
         [](ObjectNode *r) {
             number(object(r, "job-page-cells"), "page-cell-rotation", 3);
             ObjectNode *exception = object(r, "job-page-ranges");
             pages(exception, "page-range-pages", 4, 6);
             object(exception, "page-range-media");
             number(object(exception, "page-range-page-cells"), "page-cell-rotation", 2);
             number(exception, "page-range-sides", 5);
             ObjectNode *open = object(r, "job-page-ranges");
             pages(open, "page-range-pages", 9, -1);
             object(open, "page-range-media");
             number(open, "page-range-sides", 7);
             ObjectNode *back = object(r, "job-page-ranges");
             pages(back, "page-range-pages", -2, -1);
             object(back, "page-range-media");
             number(back, "page-range-sides", 3);
         },
         {"rotation=degree_180", "layouttype=standard", "n_up=1up"},
         {"0: exception_rotation=degree_90 exception_duplex=bothside"},
         // 4 ~ 6 is 5-7; the open range 9 ~ -1 is an exception too, and its
         // sides 7 are an error of its own page.
         {{nimbic_engine::E_SP_EXCEPTION, L"5-7"}}, "page-range-sides", 0},
    };
    for (const Case &c : cases)
        checkConversion<JT2PSDConverterLayout>(c);
}

TEST(LayoutImport, RuleGroupsAndStatics) {
    const Case cases[] = {
        {"crop-mark units: page cells, then register marks win",
         [](ObjectNode *r) {
             text(object(r, "job-page-cells"), "page-cell-clip-box-units", "Inches");
             text(r, "job-image-shift-units", "Points");
             ObjectNode *mark = object(r, "job-register-marks");
             text(mark, "register-mark-offset-units", "Millimeters");
             number(mark, "register-mark-name", 2);
             number(mark, "register-mark-off", 1);
             number(mark, "register-mark-side", 0);
         },
         {"layouttype=standard", "n_up=1up", "cropmark_measurement_unit=mm",
          "margin_measurementunit=point", "cropmarks_center_style=withoutcircle", "cropmarks_center=off"},
         {}, {}, nullptr, 0},
        {"crop-mark unit of the page cells alone",
         [](ObjectNode *r) { text(object(r, "job-page-cells"), "page-cell-clip-box-units", "Inches"); },
         {"layouttype=standard", "n_up=1up", "cropmark_measurement_unit=inch"}, {}, {}, nullptr, 0},
        {"booklet rule, gather-fold with both creeps",
         [](ObjectNode *r) {
             nup(r, 1, 2);
             text(r, "job-number-up-distribution", "Saddle");
             number(r, "job-sides", 4);
             number(r, "job-number-up-finishing-order", 2);
             length(r, "job-number-up-creep-x", 0);
             length(r, "job-number-up-creep-y", 0);
         },
         // The direct step and then the rule store the binding.
         {"layouttype=booklet", "bookbinding=magazine", "bookbinding=magazine",
          "booklet_creep_sameasprintersetting=off"},
         {}, {}, nullptr, 0},
        {"booklet rule needs no copies or 0",
         [](ObjectNode *r) {
             nup(r, 1, 2);
             text(r, "job-number-up-distribution", "Saddle");
             number(r, "job-sides", 4);
             number(r, "job-number-up-copies", 2);
             number(r, "job-number-up-finishing-order", 2);
         },
         {"layouttype=booklet", "bookbinding=magazine"}, {}, {}, nullptr, 0},
        {"the later page cell decides",
         [](ObjectNode *r) {
             for (int policy : {1, 2}) {
                 ObjectNode *cell = object(r, "job-page-cells");
                 pages(cell, "page-cell-cells", 0, -1);
                 number(cell, "page-cell-fit-policy", policy);
                 number(cell, "page-cell-rotate-policy", 4);
                 number(cell, "page-cell-fit-policy-position-x", 2);
                 number(cell, "page-cell-fit-policy-position-y", 2);
             }
         },
         {"layouttype=standard", "n_up=1up", "reduce_enlarge=reducetoprintsize", "centering=on"}, {}, {}, nullptr, 0},
    };
    for (const Case &c : cases)
        checkConversion<JT2PSDConverterLayout>(c);

    nimbic_engine::JobTicketSetting ticket;
    nup(ticket.getRootNode().get(), 1, 2);
    text(ticket.getRootNode().get(), "job-orientation-hint", "Landscape");
    convert<JT2PSDConverterLayout>(ticket);
    EXPECT_EQ(JT2PSDConverter::m_common_nup, 2);
    EXPECT_EQ(JT2PSDConverter::m_orientation, L"portrait");
}

} // namespace
