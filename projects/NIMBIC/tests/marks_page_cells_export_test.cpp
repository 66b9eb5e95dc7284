// Text marks (header, footer, watermark, tab text) and page cells as the
// export writes them.
#include "Mark.h"
#include "PageCell.h"
#include "ReferenceItem.h"
#include "Rotation.h"

#include "export_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

#include "export/export_marks.inc"

using namespace nimbic_engine;
using namespace nimbic_test;
using boost::none;
using boost::optional;

std::vector<sheaf_int_object_s *> objectsOf(sheaf_int_object_s *object, const char *name) {
    std::vector<sheaf_int_object_s *> objects;
    sheaf_int_attr_s *attr = get(object, name);
    while (attr != nullptr && hasNextValue(attr))
        objects.push_back(static_cast<sheaf_int_object_s *>(nextValue(attr)));
    destroyAttribute(attr);
    return objects;
}

std::vector<int> integersOf(sheaf_int_object_s *object, const char *name) {
    std::vector<int> values;
    sheaf_int_attr_s *attr = get(object, name);
    while (attr != nullptr && hasNextValue(attr))
        values.push_back(*static_cast<int *>(nextValue(attr)));
    destroyAttribute(attr);
    return values;
}

// The marks one writer attaches to a job object.
struct Marks {
    template <typename Write>
    Marks(Items items, Write write) : frame(std::move(items)), job(makeJob()) {
        Mark marks(frame.status, frame.jobIF);
        log = records([&] {
            write(marks);
            marks.setMarkObject(job.get(), "job-marks");
        });
        list = objectsOf(job.get(), "job-marks");
    }
    Frame frame;
    Object job;
    std::string log;
    std::vector<sheaf_int_object_s *> list;
};

Marks headerFooter(Items items) {
    items.insert({L"print_header_footer", L"on"});
    items.insert({L"hf_font_color", L"black"});
    return Marks(items, [](Mark &m) { m.setHeaderFooter(); });
}

TEST(Marks, TextFormatAndTemplate) {
    const struct {
        std::wstring text;
        std::string format;
        std::vector<int> templates;
    } cases[] = {
        {L"Page &[p]", "Page %s", {2}},
        {L"&&[d]", "&&[d]", {}},
        {L"&&&[d]", "&&%s", {1}},
        {L"&[d] &[t] &[p] 5%", "%s %s %s 5%%", {1, 3, 2}},
        {L"&[p] of &[d]", "%s of %s", {2, 1}},
        {L"bell \a\a and &&", "bell \a\a and &&", {}},
        {L"plain", "plain", {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Mark::setHeaderFooterMarkTextFormat(c.text), c.format);
        EXPECT_EQ(Mark::headerFooterTemplate(c.text), c.templates);
    }
    EXPECT_EQ(Mark::countHeaderFooterMarkTextTemplateType(L"&[d]&&[d]&[d]", Mark::kDateKey), 2);
    std::wstring text = L"aXaXa";
    Mark::replaceKeyString(text, L"X", L"XX");
    EXPECT_EQ(text, L"aXXaXXa");
}

TEST(Marks, HeaderAndFooter) {
    for (const wchar_t *print : {L"printer_setting", L"off"}) {
        Marks m({{L"print_header_footer", print}, {L"phf_text_topleft", L"A"}},
                [](Mark &marks) { marks.setHeaderFooter(); });
        EXPECT_TRUE(m.list.empty()) << print;
    }

    Marks page = headerFooter({{L"phf_text_bottomcenter", L"Page &[p]"},
                               {L"hf_font_type", L"Serif"}, {L"hf_font_size", L"9.5"}});
    ASSERT_EQ(page.list.size(), 1u);
    sheaf_int_object_s *mark = page.list[0];
    EXPECT_EQ(intOf(mark, "mark-anchor"), 8);
    EXPECT_EQ(textOf(mark, "mark-text-format"), std::string("Page %s"));
    EXPECT_EQ(integersOf(mark, "mark-text-template"), std::vector<int>{2});
    EXPECT_EQ(intOf(mark, "mark-order"), 2);
    EXPECT_EQ(intOf(mark, "mark-text-date-format"), none);
    EXPECT_EQ(intOf(mark, "mark-text-time-format"), none);
    EXPECT_EQ(textOf(mark, "mark-text-font"), std::string("Serif"));
    EXPECT_EQ(doubleOf(mark, "mark-text-font-size"), 9.5);
    EXPECT_EQ(intOf(mark, "mark-text-font-color"), 1);
    EXPECT_EQ(intOf(mark, "mark-text-char-orientation"), 1);
    EXPECT_EQ(page.log, "");

    // Two positions: order 2 on the first only, in the table's order.
    Marks two = headerFooter({{L"phf_text_bottomright", L"B"}, {L"phf_text_topcenter", L"T"}});
    ASSERT_EQ(two.list.size(), 2u);
    EXPECT_EQ(intOf(two.list[0], "mark-anchor"), 2);
    EXPECT_EQ(intOf(two.list[0], "mark-order"), 2);
    EXPECT_EQ(intOf(two.list[1], "mark-anchor"), 9);
    EXPECT_EQ(intOf(two.list[1], "mark-order"), none);
}

TEST(Marks, DateTimeFormatsAndColours) {
    const struct {
        Items items;
        optional<int> date, time, color;
        int records;
    } cases[] = {
        {{{L"phf_text_topleft", L"&[d]"}, {L"date_format", L"yyyymmdd_hyphen"}}, 9, none, 1, 0},
        {{{L"phf_text_topleft", L"&[d]"}, {L"date_format", L"julian"}}, none, none, 1, 1},
        {{{L"phf_text_topleft", L"&[d]"}, {L"date_format", L"not_set"}}, none, none, 1, 0},
        {{{L"phf_text_topleft", L"&[t]"}, {L"time_format", L"hh:mm:ss(12hours)"}}, none, 3, 1, 0},
        {{{L"phf_text_topleft", L"&&[d]"}, {L"date_format", L"yyyymmdd_hyphen"}}, none, none, 1,
         0},
        {{{L"phf_text_topleft", L"x"}, {L"hf_font_color", L"white"}}, none, none, 1, 1},
        {{{L"phf_text_topleft", L"x"}, {L"hf_font_color", L"green"}}, none, none, 4, 0},
    };
    for (const auto &c : cases) {
        Items items = c.items;
        items.insert({L"print_header_footer", L"on"});
        items.insert({L"hf_font_color", L"black"});
        Marks m(items, [](Mark &marks) { marks.setHeaderFooter(); });
        ASSERT_EQ(m.list.size(), 1u);
        EXPECT_EQ(intOf(m.list[0], "mark-text-date-format"), c.date);
        EXPECT_EQ(intOf(m.list[0], "mark-text-time-format"), c.time);
        EXPECT_EQ(intOf(m.list[0], "mark-text-font-color"), c.color);
        EXPECT_EQ(countOf(m.log, "[2002]"), c.records) << m.log;
    }
}

TEST(Marks, Watermark) {
    const Items base = {{L"pwmk_print", L"on"},         {L"pwmk_text", L"DRAFT 100%"},
                        {L"pwmk_font", L"Sans"},        {L"pwmk_font_size", L"48"},
                        {L"pwmk_font_color", L"red"},   {L"pwmk_density", L"30"},
                        {L"pwmk_angle", L"45"},         {L"pwmk_measurementunit", L"inch"},
                        {L"pwmk_positionx_inch", L"1"}, {L"pwmk_positiony_inch", L"0.5"}};
    Marks m(base, [](Mark &marks) { marks.setWatermark(); });
    ASSERT_EQ(m.list.size(), 1u);
    sheaf_int_object_s *mark = m.list[0];
    EXPECT_EQ(textOf(mark, "mark-text-format"), std::string("DRAFT 100%%"));
    EXPECT_EQ(intOf(mark, "mark-anchor"), 4);
    EXPECT_EQ(textOf(mark, "mark-text-font"), std::string("Sans"));
    EXPECT_EQ(doubleOf(mark, "mark-text-font-size"), 48.0);
    EXPECT_EQ(intOf(mark, "mark-text-font-color"), 6);
    EXPECT_EQ(intOf(mark, "mark-text-font-transparency"), 30);
    EXPECT_EQ(intOf(mark, "mark-rotation"), 45);
    EXPECT_EQ(textOf(mark, "mark-placement-units"), std::string("Inches"));
    EXPECT_EQ(doubleOf(mark, "mark-placement-x"), 72.0);
    EXPECT_EQ(doubleOf(mark, "mark-placement-y"), 36.0);
    EXPECT_EQ(intOf(mark, "mark-order"), 2);

    const struct {
        Items changes;
        size_t marks;
        optional<std::string> units;
        optional<double> x;
        int records;
    } cases[] = {
        {{{L"pwmk_print", L"printerdefault"}}, 0, none, none, 0},
        {{{L"pwmk_text", L""}}, 0, none, none, 0},
        {{{L"pwmk_measurementunit", L"mm"}, {L"pwmk_positionx_mm", L"10"}}, 1,
         std::string("Millimeters"), 28.346, 0},
        {{{L"pwmk_measurementunit", L"point"}, {L"pwmk_positionx_point", L"7.5"}}, 1,
         std::string("Points"), 7.5, 0},
        {{{L"pwmk_measurementunit", L"cm"}, {L"pwmk_positionx_mm", L"1"}}, 1,
         std::string("Millimeters"), 2.835, 1},
        // An unlisted colour is no colour, without a record.
        {{{L"pwmk_font_color", L"white"}}, 1, std::string("Inches"), 72.0, 0},
    };
    for (const auto &c : cases) {
        Items items = c.changes;
        items.insert(base.begin(), base.end());
        Marks w(items, [](Mark &marks) { marks.setWatermark(); });
        ASSERT_EQ(w.list.size(), c.marks);
        EXPECT_EQ(countOf(w.log, "[2002]"), c.records) << w.log;
        if (c.marks == 0) continue;
        EXPECT_EQ(textOf(w.list[0], "mark-placement-units"), c.units);
        EXPECT_EQ(doubleOf(w.list[0], "mark-placement-x"), c.x);
    }
    Marks white({{L"pwmk_print", L"on"}, {L"pwmk_text", L"W"}, {L"pwmk_font_color", L"white"},
                 {L"pwmk_measurementunit", L"mm"}},
                [](Mark &marks) { marks.setWatermark(); });
    ASSERT_EQ(white.list.size(), 1u);
    EXPECT_EQ(intOf(white.list[0], "mark-text-font-color"), none);
}

const std::wstring kTab = L"_tabstock1_";

Marks tabText(Items items) {
    Items prefixed;
    for (const auto &item : items)
        prefixed[item.first == L"tabstock_measurementunit" ? item.first : kTab + item.first] =
            item.second;
    prefixed.insert({L"tabstock_measurementunit", L"mm"});
    return Marks(prefixed, [](Mark &m) { m.setTabStockPrinting(kTab); });
}

TEST(Marks, TabText) {
    // A line holding a line feed would shift the lines after it: it is
    // left out, with its record; a carriage return stays within its line.
    const struct {
        Items items;
        optional<std::string> format;
        std::string log = "";
    } texts[] = {
        {{{L"tab_str1", L"A"}, {L"tab_str3", L"C"}}, std::string("A\n\nC")},
        {{{L"tab_str1", L"A"}, {L"tab_str2", L"B"}}, std::string("A\nB")},
        {{{L"tab_str1", L"50%"}}, std::string("50%%")},
        {{}, std::string("")},
        {{{L"tab_str1", L"One\nInjected"}, {L"tab_str2", L"Two"}},
         std::string("\nTwo"),
         "ERROR:  (1.0.0)[2002] Unexpected value: _tabstock1_tab_str1 was One\\nInjected\n"},
        {{{L"tab_str1", L"One"}, {L"tab_str2", L"Two\r\nInjected"}, {L"tab_str3", L"Three"}},
         std::string("One\n\nThree"),
         "ERROR:  (1.0.0)[2002] Unexpected value: _tabstock1_tab_str2 was Two\\r\\nInjected\n"},
        {{{L"tab_str1", L"One"}, {L"tab_str3", L"Three\n"}},
         std::string("One"),
         "ERROR:  (1.0.0)[2002] Unexpected value: _tabstock1_tab_str3 was Three\\n\n"},
        {{{L"tab_str1", L"\n"}, {L"tab_str2", L"\n"}},
         std::string(""),
         "ERROR:  (1.0.0)[2002] Unexpected value: _tabstock1_tab_str1 was \\n\n"
         "ERROR:  (1.0.0)[2002] Unexpected value: _tabstock1_tab_str2 was \\n\n"},
        {{{L"tab_str1", L"One\rTwo"}, {L"tab_str2", L"B"}}, std::string("One\rTwo\nB")},
    };
    for (const auto &c : texts) {
        Marks m = tabText(c.items);
        ASSERT_EQ(m.list.size(), 1u);
        EXPECT_EQ(textOf(m.list[0], "mark-text-format"), c.format);
        EXPECT_EQ(intOf(m.list[0], "mark-order"), none);
        EXPECT_EQ(m.log, c.log);
    }

    const struct {
        Items items;
        int orientation, rotation, anchor;
    } directions[] = {
        {{{L"tab_text_direction", L"top_to_bottom_reverse"}, {L"tab_y_align", L"bottom"},
          {L"tab_x_align", L"left"}},
         2, 90, 3},
        {{{L"tab_text_direction", L"sideways"}, {L"tab_y_align", L"top"}, {L"tab_x_align", L"left"}},
         1, 270, 3},
    };
    for (const auto &c : directions) {
        Marks m = tabText(c.items);
        ASSERT_EQ(m.list.size(), 1u);
        EXPECT_EQ(intOf(m.list[0], "mark-text-char-orientation"), c.orientation);
        EXPECT_EQ(intOf(m.list[0], "mark-rotation"), c.rotation);
        EXPECT_EQ(intOf(m.list[0], "mark-anchor"), c.anchor);
    }
    // Every row of the anchor table reaches its mark.
    for (const TabAnchorsRow &row : kTabAnchors) {
        Marks m = tabText({{L"tab_text_direction", row.direction},
                           {L"tab_y_align", row.vertical},
                           {L"tab_x_align", row.horizontal}});
        ASSERT_EQ(m.list.size(), 1u);
        EXPECT_EQ(intOf(m.list[0], "mark-anchor"), row.anchor) << row.direction << row.vertical;
    }

    const struct {
        Items items;
        std::string units;
        double x;
        int records;
    } offsets[] = {
        {{{L"tabstock_measurementunit", L"point"}, {L"tab_str_offset_point", L"12.7"}}, "Points",
         12.0, 0},
        {{{L"tabstock_measurementunit", L"inch"}, {L"tab_str_offset_inch", L"0.5"}}, "Inches",
         36.0, 0},
        {{{L"tabstock_measurementunit", L"mm"}, {L"tab_str_offset_mm", L"5"}}, "Millimeters",
         14.173, 0},
        {{{L"tabstock_measurementunit", L"pica"}, {L"tab_str_offset_mm", L"5"}}, "Millimeters",
         14.173, 1},
    };
    for (const auto &c : offsets) {
        Marks m = tabText(c.items);
        ASSERT_EQ(m.list.size(), 1u);
        EXPECT_EQ(textOf(m.list[0], "mark-placement-units"), c.units);
        EXPECT_EQ(doubleOf(m.list[0], "mark-placement-x"), c.x);
        // Only the creation's 0: no step writes a y placement.
        EXPECT_EQ(doubleOf(m.list[0], "mark-placement-y"), 0.0);
        EXPECT_EQ(countOf(m.log, "[2002]"), c.records) << m.log;
    }

    Marks colours = tabText({{L"tab_font_color", L"white"}, {L"tab_font", L"Mono"}});
    EXPECT_EQ(intOf(colours.list[0], "mark-text-font-color"), none);
    EXPECT_EQ(textOf(colours.list[0], "mark-text-font"), std::string("Mono"));
    EXPECT_EQ(colours.log, "");
}

TEST(Marks, TabTextWithoutPrefixFailsTheRunAndWritesNothing) {
    Marks m({{L"tab_str1", L"A"}}, [](Mark &marks) { marks.setTabStockPrinting(L""); });
    EXPECT_EQ(m.frame.status->getNimbicStatus(), JobStatus::kNoTabStockPrefix);
    EXPECT_TRUE(m.list.empty());
}

// ---- Page cells ------------------------------------------------------------

struct Cell {
    explicit Cell(Items items) : frame(std::move(items)), job(makeJob()) {
        const auto reference = boost::make_shared<ReferenceItem>(frame.jobIF);
        const auto rotation = boost::make_shared<Rotation>(frame.status, frame.jobIF, reference);
        rotation->initAdditionalRotation();
        cell.reset(new PageCell(frame.status, frame.jobIF, rotation, reference));
    }
    sheaf_int_object_s *attach() {
        log += records([&] { cell->setPageCellObject(job.get(), "job-page-cells"); });
        const auto cells = objectsOf(job.get(), "job-page-cells");
        return cells.empty() ? nullptr : cells[0];
    }
    Frame frame;
    Object job;
    std::unique_ptr<PageCell> cell;
    std::string log;
};

TEST(PageCells, UnusedExceptionCellIsNotAttached) {
    const std::wstring p = L"_exception1_exception_";
    Cell c({{p + L"rotation", L"use_job_setting"}, {p + L"finishing", L"use_job_setting"},
            {p + L"reduce_enlarge", L"jobsetting"}, {p + L"centering", L"jobsetting"}});
    c.cell->setPageCellReduceEnlarge(p);
    c.cell->setPageCellImageAlignment(p);
    c.cell->setPageCellNupLayout(p, 595, 842);
    EXPECT_EQ(c.attach(), nullptr);
    // The cell goes with its writer (the sanitizer build sees a leak otherwise).
}

TEST(PageCells, HeaderMarksGoWithTheCell) {
    Cell c({{L"print_header_footer", L"on"},
            {L"hf_font_color", L"black"},
            {L"phf_text_topright", L"&[p]"}});
    c.cell->setHeaderFooter();
    sheaf_int_object_s *cell = c.attach();
    ASSERT_NE(cell, nullptr);
    const auto marks = objectsOf(cell, "page-cell-marks");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(intOf(marks[0], "mark-anchor"), 3);

    Cell bare(Items{{L"print_header_footer", L"off"}});
    bare.cell->setHeaderFooter();
    sheaf_int_object_s *empty = bare.attach();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(objectsOf(empty, "page-cell-marks").empty());
}

TEST(PageCells, CellSizeAndClipBox) {
    const Items mmBleeds = {{L"cropmark_measurement_unit", L"mm"},
                            {L"cropmark_bleed_horizontal_mm", L"3"},
                            {L"cropmark_bleed_vertical_mm", L"3"}};
    const Items margins = {{L"layouttype", L"standard"},
                           {L"layout_cellsize", L"off"},
                           {L"layout_cellsize_measurement_unit", L"point"},
                           {L"layout_leftmargin_point", L"10"},
                           {L"layout_rightmargin_point", L"10"},
                           {L"layout_topmargin_point", L"10"},
                           {L"layout_bottommargin_point", L"10"},
                           {L"layout_gutter_horizontal_point", L"6"},
                           {L"layout_gutter_vertical_point", L"6"}};
    const struct {
        Items items;
        double width, height;
        optional<double> trimX;
        int records;
    } cases[] = {
        {{{L"layout_cellsize", L"on"},
          {L"layout_cellsize_measurement_unit", L"inch"},
          {L"layout_cellsize_horizontal_inch", L"4"},
          {L"layout_cellsize_vertical_inch", L"5"}},
         288, 360, 288.0, 0},
        {{{L"n_up", L"4_up"}}, 284.5, 408, none, 0},
        {{{L"n_up", L"2_up"}}, 575, 408, none, 0},
        {{{L"n_up", L"6_up"}}, 575, 822, none, 1},
    };
    for (const auto &c : cases) {
        Items items = c.items;
        items.insert(margins.begin(), margins.end());
        items.insert(mmBleeds.begin(), mmBleeds.end());
        Cell cell(items);
        cell.log = records([&] { cell.cell->setPageCellNupLayout(L"", 595, 842); });
        cell.cell->setPageCellMarginAdjustment(L"");
        sheaf_int_object_s *object = cell.attach();
        ASSERT_NE(object, nullptr);
        const double bleed = 8.504; // 3 mm
        EXPECT_EQ(doubleOf(object, "page-cell-clip-box-lower-left-x"), -bleed);
        EXPECT_EQ(doubleOf(object, "page-cell-clip-box-lower-left-y"), -bleed);
        EXPECT_EQ(doubleOf(object, "page-cell-clip-box-upper-right-x"), c.width + bleed);
        EXPECT_EQ(doubleOf(object, "page-cell-clip-box-upper-right-y"), c.height + bleed);
        EXPECT_EQ(textOf(object, "page-cell-clip-box-units"), std::string("Millimeters"));
        EXPECT_EQ(doubleOf(object, "page-cell-trim-size-x"), c.trimX);
        if (c.trimX) {
            EXPECT_EQ(doubleOf(object, "page-cell-trim-size-y"), c.height);
            EXPECT_EQ(textOf(object, "page-cell-trim-size-units"), std::string("Inches"));
        }
        EXPECT_EQ(countOf(cell.log, "[2002]"), c.records) << cell.log;
    }
}

} // namespace
