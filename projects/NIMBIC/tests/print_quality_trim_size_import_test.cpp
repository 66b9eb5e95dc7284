#include "JT2PSDConverterPrintQuality.h"
#include "JT2PSDConverterTrimSize.h"
#include "MagnificationMap.h"

#include "converter_fixture.h"
#include "import_fixture.h"
#include "ticket_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace nimbic_test;
using JobObjectTree::ObjectNode;
using nimbic_engine::JT2PSDConverterPrintQuality;
using nimbic_engine::JT2PSDConverterTrimSize;
using nimbic_engine::MagnificationMap;
typedef ConverterCase Case;

const char *const kOverprint = "bk_overprint=printer_setting";
const char *const kHalftone = "halftone=printer_setting";

ObjectNode *screening(ObjectNode *root, const char *family) {
    ObjectNode *s = object(root, "job-screenings");
    if (family != nullptr) text(s, "screening-family", family);
    return s;
}

TEST(PrintQualityImport, Conversion) {
    MagnificationMap::getInstance(L"");
    const Case cases[] = {
        {"no attribute", [](ObjectNode *) {}, {kOverprint, kHalftone}, {}, {}, "", 0},
        {"a screening family", [](ObjectNode *r) { screening(r, "175Line"); }, {kOverprint, "halftone=175Line"},
         {}},
        {"the family of the first of two screenings wins",
         [](ObjectNode *r) {
             screening(r, "175Line");
             screening(r, nullptr);
         },
         {kOverprint, "halftone=175Line"}, {}},
        {"overprint text alone", [](ObjectNode *r) { number(r, "job-black-overprint-text", 1); }, {kHalftone},
         {}},
        {"overprint text and line art differ",
         [](ObjectNode *r) {
             number(r, "job-black-overprint-text", 1);
             number(r, "job-black-overprint-line-art", 0);
         },
         {kHalftone}, {}},
        {"every rule in map order",
         [](ObjectNode *r) {
             number(r, "job-fuser-setting", 1);
             number(r, "job-maximum-c-density", 0);
             number(r, "job-maximum-m-density", 0);
             number(r, "job-maximum-y-density", 0);
             number(r, "job-maximum-k-density", 1);
             number(object(r, "job-proof-print"), "proof-print-copies", 1);
             number(r, "job-thin-line-enhancement", 0);
             number(r, "job-edge-enhancement", 1);
             number(r, "job-jog-offset-amount", 20);
             number(r, "job-jog-offset", 5);
             number(r, "job-collate", 3);
             number(r, "job-black-overprint-text", 0);
             number(r, "job-black-overprint-line-art", 0);
         },
         {"bk_overprint=off", "supportcollate=on", "offset_set=on", "offset_interval=20", "edgeenhancement=on",
          "thinlineenhancement=off", "sample_set_print=on", "max_colorplane_density=blackonly",
          "fuser_setting=highquality", kHalftone},
         {}, {}, "", 0},
        {"codes that write nothing",
         [](ObjectNode *r) {
             number(r, "job-collate", 2);
             number(r, "job-jog-offset", 2);
             number(object(r, "job-proof-print"), "proof-print-copies", 2);
             number(r, "job-fuser-setting", 3);
             number(r, "job-maximum-c-density", 1);
             number(r, "job-maximum-m-density", 1);
             number(r, "job-maximum-y-density", 1);
             number(r, "job-maximum-k-density", 0);
         },
         {kOverprint, kHalftone}, {}},
        {"jog 3, collate 1, densities all on",
         [](ObjectNode *r) {
             number(r, "job-jog-offset", 3);
             number(r, "job-collate", 1);
             for (const char *d : {"job-maximum-c-density", "job-maximum-m-density", "job-maximum-y-density",
                                   "job-maximum-k-density"})
                 number(r, d, 1);
             number(r, "job-fuser-setting", 2);
         },
         {kOverprint, "supportcollate=off", "max_colorplane_density=cmyk", "fuser_setting=standard", kHalftone},
         {}},
        {"a text amount loses the map and the screening",
         [](ObjectNode *r) { text(r, "job-jog-offset-amount", "20"); }, {}, {}, {},
         "JT2PSDConverterPrintQualitry was error", 0},
    };
    for (const Case &c : cases)
        checkConversion<JT2PSDConverterPrintQuality>(c);
}

TEST(PrintQualityImport, JogAmountTakesTheDigitsOfTheList) {
    const auto ticket = [](ObjectNode *r) { length(r, "job-jog-offset-amount", 20); };
    MagnificationMap::getInstance(L"joboffset_percopies:1;");
    checkConversion<JT2PSDConverterPrintQuality>(
        {"one digit", ticket, {kOverprint, "offset_interval=200", kHalftone}, {}, {}, ""});
    MagnificationMap::getInstance(L"");
    checkConversion<JT2PSDConverterPrintQuality>(
        {"no digits", ticket, {kOverprint, "offset_interval=20", kHalftone}, {}, {}, ""});
}

// A failing print-quality step leaves the converters after it running.
TEST(PrintQualityImport, AFailureIsLoggedOnceAndTheImportGoesOn) {
    MagnificationMap::getInstance(L"");
    nimbic_engine::JobTicketSetting ticket;
    ObjectNode *root = ticket.getRootNode().get();
    text(root, "job-jog-offset-amount", "many");
    number(root, "job-number-up-fit-box", 3);
    nimbic_engine::JobTicketImportSetting store;
    Lines items;
    store.setObserver(new ItemRecorder(&items));
    _errlogger.initEventSource(nullptr, nullptr, nullptr, nullptr, 0);
    testing::internal::CaptureStderr();
    for (const auto &step : nimbic_engine::JobTicketImporter::importSteps()) {
        if (step.create == nullptr) continue;
        std::unique_ptr<nimbic_engine::JT2PSDConverter> converter(step.create(&ticket, &store));
        converter->convertJT2PSD();
    }
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string name = "JT2PSDConverterPrintQualitry was error";
    const auto at = log.find(name);
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find(name, at + 1), std::string::npos) << log;
    EXPECT_EQ(std::find(items.begin(), items.end(), kHalftone), items.end());
    EXPECT_NE(std::find(items.begin(), items.end(), "fitbox=cell"), items.end());
}

void media(ObjectNode *root, double width, double height) {
    ObjectNode *m = object(root, "job-media");
    length(m, "media-x-dimension", width);
    length(m, "media-y-dimension", height);
}

void clipBox(ObjectNode *root, const char *units, double llx, double lly, double urx, double ury) {
    text(root, "job-number-up-scb-units", units);
    length(root, "job-number-up-scb-lower-left-x", llx);
    length(root, "job-number-up-scb-lower-left-y", lly);
    length(root, "job-number-up-scb-upper-right-x", urx);
    length(root, "job-number-up-scb-upper-right-y", ury);
}

Lines margins(const char *unit, const std::string &l, const std::string &b, const std::string &r,
              const std::string &t) {
    return {std::string("layout_cellsize_measurement_unit=") + unit,
            "layout_leftmargin_" + std::string(unit) + "=" + l, "layout_bottommargin_" + std::string(unit) + "=" + b,
            "layout_rightmargin_" + std::string(unit) + "=" + r, "layout_topmargin_" + std::string(unit) + "=" + t};
}

ObjectNode *cell(ObjectNode *root, const char *units, double x, double y) {
    ObjectNode *c = object(root, "job-page-cells");
    if (units != nullptr) text(c, "page-cell-trim-size-units", units);
    if (x > 0) length(c, "page-cell-trim-size-x", x);
    if (y > 0) length(c, "page-cell-trim-size-y", y);
    return c;
}

TEST(TrimSizeImport, Steps) {
    MagnificationMap::getInstance(L"");
    const Case cases[] = {
        {"empty ticket", [](ObjectNode *) {}, {}, {}, {}, "", 0},
        {"margins in points",
         [](ObjectNode *r) {
             media(r, 612, 792);
             clipBox(r, "Points", 18, 18, 594, 774);
         },
         margins("point", "18", "18", "18", "18"), {}},
        {"no media dimensions: no margin, no unit",
         [](ObjectNode *r) {
             object(r, "job-media");
             clipBox(r, "Points", 18, 18, 594, 774);
         },
         {}, {}},
        {"a clip box wider than the media",
         [](ObjectNode *r) {
             media(r, 612, 792);
             clipBox(r, "Points", 0, 0, 620, 792);
         },
         margins("point", "0", "0", "-8", "0"), {}},
        {"an unknown unit writes neither unit nor lengths",
         [](ObjectNode *r) {
             media(r, 612, 792);
             clipBox(r, "points", 18, 18, 594, 774);
             cell(r, "Centimeters", 100, 0);
         },
         {"layout_cellsize=on"}, {}},
        {"page cell without trim size", [](ObjectNode *r) { cell(r, "Points", 0, 0); },
         {"layout_cellsize_measurement_unit=point", "layout_cellsize=off",
          "layout_cellsize_measurement_unit=point"},
         {}},
        {"only a cell width", [](ObjectNode *r) { cell(r, "Points", 300, 0); },
         {"layout_cellsize_measurement_unit=point", "layout_cellsize=on", "layout_cellsize_horizontal_point=300",
          "layout_cellsize_measurement_unit=point"},
         {}},
        {"the last page cell decides, the first gives the width",
         [](ObjectNode *r) {
             cell(r, "Points", 300, 400);
             cell(r, nullptr, 0, 0);
         },
         {"layout_cellsize_measurement_unit=point", "layout_cellsize=off", "layout_cellsize_horizontal_point=300",
          "layout_cellsize_vertical_point=400", "layout_cellsize_measurement_unit=point"},
         {}},
        {"gutter and bleed",
         [](ObjectNode *r) {
             text(r, "job-number-up-gutter-units", "Points");
             length(r, "job-number-up-gutter-x", 6);
             length(r, "job-number-up-gutter-y", 8);
             ObjectNode *c = object(r, "job-page-cells");
             text(c, "page-cell-clip-box-units", "Points");
             length(c, "page-cell-clip-box-lower-left-x", -9);
             length(c, "page-cell-clip-box-lower-left-y", -9);
         },
         {"layout_cellsize=off", "layout_cellsize_measurement_unit=point", "layout_gutter_horizontal_point=6",
          "layout_gutter_vertical_point=8", "cropmark_measurement_unit=point", "cropmark_bleed_vertical_point=9",
          "cropmark_bleed_horizontal_point=9"},
         {}},
        {"centre offset: y after x",
         [](ObjectNode *r) {
             ObjectNode *m = object(r, "job-register-marks");
             text(m, "register-mark-offset-units", "Points");
             length(m, "register-mark-offset-x", 10);
             length(m, "register-mark-offset-y", 20);
         },
         {"cropmarks_center_offset_point=10", "cropmarks_center_offset_point=20"}, {}},
        {"every source of the cell-size unit, the rule map's last",
         [](ObjectNode *r) {
             media(r, 612, 792);
             text(r, "job-number-up-scb-units", "Inches");
             text(r, "job-number-up-gutter-units", "Millimeters");
             cell(r, "Points", 0, 0);
         },
         {"layout_cellsize_measurement_unit=inch", "layout_cellsize_measurement_unit=point", "layout_cellsize=off",
          "layout_cellsize_measurement_unit=mm", "layout_cellsize_measurement_unit=point"},
         {}},
    };
    for (const Case &c : cases)
        checkConversion<JT2PSDConverterTrimSize>(c);
}

TEST(TrimSizeImport, DigitsOfTheList) {
    const auto ticket = [](ObjectNode *r) {
        media(r, 612, 792);
        clipBox(r, "Millimeters", 18, 18, 594, 774);
    };
    MagnificationMap::getInstance(L"sheetlayout_margin_left_mm:1;sheetlayout_margin_bottom_mm:1;"
                                  L"sheetlayout_margin_right_mm:1;sheetlayout_margin_top_mm:1;");
    checkConversion<JT2PSDConverterTrimSize>({"one digit", ticket, margins("mm", "64", "64", "64", "64"), {}});
    MagnificationMap::getInstance(L"sheetlayout_margin_left_mm:2;sheetlayout_margin_bottom_mm:2;"
                                  L"sheetlayout_margin_right_mm:2;sheetlayout_margin_top_mm:2;");
    checkConversion<JT2PSDConverterTrimSize>({"two digits", ticket, margins("mm", "635", "635", "635", "635"), {}});
    MagnificationMap::getInstance(L"cropmarks_horizontalline_length_inch:2;cropmarks_verticalline_length_inch:2;");
    checkConversion<JT2PSDConverterTrimSize>({"corner marks in inches",
                                              [](ObjectNode *r) {
                                                  ObjectNode *m = object(r, "job-trim-bleed-marks");
                                                  text(m, "trim-bleed-mark-height-units", "Inches");
                                                  length(m, "trim-bleed-mark-width", 18);
                                                  length(m, "trim-bleed-mark-height", 36);
                                              },
                                              {"cropmark_horizontal_inch=25", "cropmark_vertical_inch=50",
                                               "cropmark_measurement_unit=inch"},
                                              {}});
    MagnificationMap::getInstance(L"");
}

ObjectNode *marks(ObjectNode *root, int off, int name, int edge, int side) {
    ObjectNode *m = object(root, "job-trim-bleed-marks");
    number(m, "trim-bleed-mark-off", off);
    if (name >= 0) number(m, "trim-bleed-mark-name", name);
    if (edge >= 0) number(m, "trim-bleed-mark-print-to-margin-edge", edge);
    if (side >= 0) number(m, "trim-bleed-mark-side", side);
    return m;
}

TEST(TrimSizeImport, RuleMap) {
    MagnificationMap::getInstance(L"cropmarks_linethickness_point:2;");
    const Case cases[] = {
        {"the full marks row",
         [](ObjectNode *r) {
             ObjectNode *m = marks(r, 0, 2, 1, 3);
             text(m, "trim-bleed-mark-height-units", "Points");
             length(m, "trim-bleed-mark-thickness", 0.25);
         },
         {"cropmark_measurement_unit=point", "cropmarks=on", "cropmarks_style=roman",
          "cropmarks_length=toedgeofmargin", "cropmarks_printmode=bothsides", "cropmarks_thickness_point=25"},
         {}, {}, "", 0},
        {"marks off with a side write no switch", [](ObjectNode *r) { marks(r, 1, -1, -1, 2); }, {}, {}},
        {"marks off without a side", [](ObjectNode *r) { marks(r, 1, -1, -1, 0); }, {"cropmarks=off"}, {}},
        {"bleed mark then trim mark",
         [](ObjectNode *r) {
             marks(r, 0, 1, 0, 1);
             marks(r, 0, 2, -1, -1);
         },
         {"cropmarks=on", "cropmarks_style=roman", "cropmarks_length=custom", "cropmarks_printmode=backside"}, {}},
        {"fit boxes",
         [](ObjectNode *r) { number(r, "job-number-up-fit-box", 3); }, {"fitbox=cell"}, {}},
        {"fit box 1", [](ObjectNode *r) { number(r, "job-number-up-fit-box", 1); }, {"fitbox=bleedbox"}, {}},
        {"fit box 2 writes nothing", [](ObjectNode *r) { number(r, "job-number-up-fit-box", 2); }, {}, {}},
        {"a text thickness loses the map",
         [](ObjectNode *r) {
             number(r, "job-number-up-fit-box", 3);
             text(marks(r, 0, 2, -1, -1), "trim-bleed-mark-thickness", "thin");
         },
         {}, {}, {}, "JT2PSDConverterTrimSize was error"},
    };
    for (const Case &c : cases)
        checkConversion<JT2PSDConverterTrimSize>(c);
    MagnificationMap::getInstance(L"");
}

} // namespace

namespace {

// Both converters over a ticket written to JDF and read back.
TEST(PrintQualityImport, ThroughTheJdfReader) {
    MagnificationMap::getInstance(L"");
    nimbic_test::TicketBuilder t;
    t.integer("job-collate", 3).integer("job-fuser-setting", 1).integer("job-edge-enhancement", 1);
    t.integer("job-number-up-fit-box", 3);
    ASSERT_EQ(t.status(), 0);
    TempTicket file(t.jdf());
    nimbic_engine::JobTicketSetting parsed(file.wide().c_str());
    EXPECT_EQ(convert<JT2PSDConverterPrintQuality>(parsed).items,
              (Lines{kOverprint, "supportcollate=on", "edgeenhancement=on", "fuser_setting=highquality",
                     kHalftone}));
    EXPECT_EQ(convert<JT2PSDConverterTrimSize>(parsed).items, (Lines{"fitbox=cell"}));
}

} // namespace
