#include "JT2PSDConverterMark.h"
#include "MagnificationMap.h"

#include "converter_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace nimbic_test;
using JobObjectTree::ObjectNode;
using nimbic_engine::E_SP_TABSTOCK;
using nimbic_engine::JT2PSDConverterMark;
typedef ConverterCase Case;

// Special pages show only what differs from the page's defaults; a sheet on
// the first page keys its page and its tab lines alike ("1-1").

ObjectNode *cellMark(ObjectNode *root) {
    ObjectNode *cell = object(root, "job-page-cells");
    return object(cell, "page-cell-marks");
}

ObjectNode *tabSheet(ObjectNode *root, std::int64_t lower, std::int64_t upper) {
    ObjectNode *sheet = object(root, "job-insert-sheets");
    pages(sheet, "insert-sheet-pages", lower, upper);
    return object(sheet, "insert-sheet-marks");
}

void watermark(ObjectNode *mark, const char *text, int density) {
    number(mark, "mark-text-font-transparency", density);
    ::nimbic_test::text(mark, "mark-text-format", text);
    number(mark, "mark-rotation", 45);
}

TEST(MarkImport, Conversion) {
    nimbic_engine::MagnificationMap::getInstance(L"");
    const Case cases[] = {
        {"no page cells", [](ObjectNode *r) { tabSheet(r, 2, 2); }, {}, {"5: insert_page=3"}},
        {"page cell without marks", [](ObjectNode *r) { object(r, "job-page-cells"); },
         {"print_header_footer=printer_setting", "watermark_firstpageonly=off"}, {}},
        {"header with a template and a percent",
         [](ObjectNode *r) {
             ObjectNode *mark = cellMark(r);
             number(mark, "mark-anchor", 2);
             text(mark, "mark-text-format", "Page %s of 100%%");
             const int templates[] = {2};
             param(mark, "mark-text-template", V::IntegerList(templates, 1));
             number(mark, "mark-text-date-format", 9);
             number(mark, "mark-text-time-format", 4);
             number(mark, "mark-text-font-color", 6);
         },
         {"phf_text_topcenter=Page &[p] of 100%", "date_format=yyyymmdd_hyphen",
          "time_format=hh:mm:ss(24hours)", "hf_font_color=red", "print_header_footer=on",
          "watermark_firstpageonly=off"},
         {}},
        {"footer without templates, date format 10",
         [](ObjectNode *r) {
             ObjectNode *mark = cellMark(r);
             number(mark, "mark-anchor", 8);
             text(mark, "mark-text-format", "50%% %s");
             number(mark, "mark-text-date-format", 10);
         },
         {"phf_text_bottomcenter=50% %s", "print_header_footer=on", "watermark_firstpageonly=off"}, {},
         {}, "mark-text-date-format"},
        {"watermark only",
         [](ObjectNode *r) { watermark(cellMark(r), "DRAFT 100%%", 50); },
         {"pwmk_print=on", "pwmk_text=DRAFT 100%", "pwmk_angle=45", "pwmk_density=50",
          "watermark_firstpageonly=off"},
         {}},
        {"the page range's watermark wins",
         [](ObjectNode *r) {
             watermark(cellMark(r), "first", 50);
             ObjectNode *range = object(r, "job-page-ranges");
             watermark(object(object(range, "page-range-page-cells"), "page-cell-marks"), "range", 30);
         },
         {"pwmk_print=on", "pwmk_text=first", "pwmk_angle=45", "pwmk_density=50", "pwmk_print=on",
          "pwmk_text=range", "pwmk_angle=45", "pwmk_density=30", "watermark_firstpageonly=on"},
         {}},
        {"tab text, alignment and offset",
         [](ObjectNode *r) {
             ObjectNode *mark = tabSheet(r, 2, 3);
             number(mark, "mark-text-font-color", 1);
             text(mark, "mark-text-format", "one\ntwo 5%%");
             number(mark, "mark-rotation", 270);
             number(mark, "mark-text-char-orientation", 1);
             number(mark, "mark-anchor", 1);
             text(mark, "mark-placement-units", "Millimeters");
             length(mark, "mark-placement-x", 28.34645669);
         },
         {"tabstock_measurementunit=mm"},
         {"5: insert_page=3 text_on_tab=on",
          "5: tab_str_offset_mm=10 tab_str_offset_point=28 tab_x_align=left tab_y_align=bottom "
          "tab_str1=one tab_str2=two 5%"},
         {{E_SP_TABSTOCK, L"3-4"}, {E_SP_TABSTOCK, L"3-3"}}},
        {"four tab lines keep three",
         [](ObjectNode *r) {
             ObjectNode *mark = tabSheet(r, 0, 0);
             number(mark, "mark-text-font-color", 1);
             text(mark, "mark-text-format", "a\nb\nc\nd");
             text(mark, "mark-text-font", "Serif");
         },
         {}, {"5: tab_font=Serif text_on_tab=on tab_str1=a tab_str2=b tab_str3=c"},
         {{E_SP_TABSTOCK, L"1-1"}}, "mark-text-format"},
        {"a line feed ending the third line",
         [](ObjectNode *r) {
             ObjectNode *mark = tabSheet(r, 0, 0);
             number(mark, "mark-text-font-color", 1);
             text(mark, "mark-text-format", "a\nb\nc\n");
         },
         {}, {"5: text_on_tab=on tab_str1=a tab_str2=b tab_str3=c"}, {{E_SP_TABSTOCK, L"1-1"}}},
        {"alignment outside the table",
         [](ObjectNode *r) {
             ObjectNode *mark = tabSheet(r, 0, 0);
             number(mark, "mark-text-font-color", 1);
             number(mark, "mark-rotation", 0);
             number(mark, "mark-text-char-orientation", 1);
             number(mark, "mark-anchor", 4);
         },
         {}, {"5: text_on_tab=on"}, {{E_SP_TABSTOCK, L"1-1"}}, "mark-rotation"},
    };
    for (Case c : cases) {
        if (c.logged == nullptr) c.logged = "";
        checkConversion<JT2PSDConverterMark>(c);
    }
}

TEST(MarkImport, TextFormats) {
    nimbic_engine::JobTicketSetting ticket;
    JT2PSDConverterMark mark(&ticket, nullptr);
    struct Case {
        const wchar_t *text;
        std::list<int> templates;
        const wchar_t *result;
    } const cases[] = {
        {L"%s%s", {1, 3}, L"&[d]&[t]"},
        {L"%s%s", {1}, L"&[d]s"},
        {L"%s and %s", {2, 2}, L"&[p] and &[p]"},
        {L"%s", {7, 1}, L"s"},
        {L"%%s", {2}, L"%s"}, // the export doubled a literal "%s"
        {L"100%%", {}, L"100%"},
        {L"end %", {1}, L"end %"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(mark.changeTextFormat(c.text, c.templates), c.result) << narrow(c.text);
    EXPECT_EQ(mark.convertAmp2DoubleAmp(L"a&b&&"), L"a&&b&&&&");
}

} // namespace
