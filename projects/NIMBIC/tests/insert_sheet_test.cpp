// The job's insert sheets as the writer hands them to a job, in order.
#include "InsertSheet.h"
#include "ReferenceItem.h"

#include "export_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace nimbic_test;

// One sheet: pages, position, content, copies, and whether medium and
// marks came with it.
std::string describe(sheaf_int_object_s *sheet) {
    // The question mark stays when the sheet has no page range, so a missing range shows up as a
    // mismatch in the compared text.
    std::string text = "?";
    sheaf_int_attr_s *pages = get(sheet, "insert-sheet-pages");
    if (pages != nullptr && hasNextValue(pages)) {
        const auto *r = static_cast<sheaf_int_range_s *>(nextValue(pages));
        text = std::to_string(getLower(r)) + "~" + std::to_string(getUpper(r));
    }
    destroyAttribute(pages);
    const Attributes a = attributesOf(sheet);
    text += " pos " + value(a, "insert-sheet-position") + " content " +
            value(a, "insert-sheet-content") + " copies " + value(a, "insert-sheet-copies");
    if (objectOf(sheet, "insert-sheet-media") != nullptr) text += " media";
    if (objectOf(sheet, "insert-sheet-marks") != nullptr) text += " marks";
    return text;
}

typedef std::vector<std::string> Sheets;

// Lays the given items over kJob, runs the writer on them and returns one description for each
// sheet found in the job, in list order. What was logged during the run goes to log if the caller
// passes one.
Sheets insertSheets(const Items &more, bool booklet = false, std::string *log = nullptr) {
    Items items = kJob;
    for (const auto &item : more)
        items[item.first] = item.second;
    Frame frame(items);
    const auto reference = boost::make_shared<nimbic_engine::ReferenceItem>(frame.jobIF);
    Object job(makeJob());
    {
        // The inner block destroys the writer before the job is read, so the sheets have to
        // outlive it as part of the job.
        nimbic_engine::InsertSheet writer(frame.status, frame.jobIF, reference);
        const std::string written = records([&] {
            writer.setCoverSheetBackSheet();
            if (booklet) writer.setBookletCover();
            writer.setInsertPage();
            writer.setTabStockPage();
            writer.setSlipSheet();
            // Attaching comes last, as the calls before it are not given the job. The list
            // expected in OrderOfAllKinds follows this order of calls: cover, booklet cover,
            // insertion, slip sheet.
            writer.setInsertSheetObject(job.get(), "job-insert-sheets");
        });
        if (log != nullptr) *log = written;
    }
    Sheets sheets;
    sheaf_int_attr_s *list = get(job.get(), "job-insert-sheets");
    // Each sheet is turned into a string while the list is still held. A job without the attribute
    // gives an empty result.
    while (list != nullptr && hasNextValue(list))
        sheets.push_back(describe(static_cast<sheaf_int_object_s *>(nextValue(list))));
    destroyAttribute(list);
    return sheets;
}

// Key prefixes of the first and second insertion; a case adds page, position or papers to them.
const std::wstring kIns1 = L"_insertion1_insert_", kIns2 = L"_insertion2_insert_";

TEST(InsertSheets, CoversInsertionsTabsAndSlips) {
    // Pages count from zero with -1 for the last one, and position 1 is after, 2 before. Page 5
    // with "after" becomes 4~4 pos 1, page 2 with "before" becomes 1~1 pos 2, and the slip sheet's
    // 0~-1 runs from the first page to the last. Papers of 0 keep the sheet but leave its copies
    // out, while page 0 drops the insertion.
    const struct {
        const char *name;
        Items items;
        bool booklet;
        Sheets sheets;
    } cases[] = {
        {"none", {}, false, Sheets{}},
        {"blank front cover",
         {{L"coversheet_number", L"1"},
          {L"_coversheet1_front_cover", L"on"},
          {L"_coversheet1_front_cover_print", L"leaveblank"}},
         false,
         Sheets{"0~0 pos 2 content 3 copies - media"}},
        {"printed front cover is no insert sheet",
         {{L"coversheet_number", L"1"},
          {L"_coversheet1_front_cover", L"on"},
          {L"_coversheet1_front_cover_print", L"frontside"}},
         false,
         Sheets{}},
        {"back cover, only the first",
         {{L"backsheet_number", L"2"},
          {L"_backsheet1_back_cover", L"on"},
          {L"_backsheet1_back_cover_print", L"leaveblank"}},
         false,
         Sheets{"-1~-1 pos 1 content 3 copies - media"}},
        {"booklet cover", {}, true, Sheets{"0~0 pos 2 content 3 copies - media"}},
        {"insertions in order, invalid ones dropped",
         {{L"insertion_number", L"3"},
          {kIns1 + L"page", L"5"},
          {kIns1 + L"position", L"after"},
          {kIns1 + L"papers", L"3"},
          {kIns2 + L"page", L"2"},
          {kIns2 + L"position", L"before"},
          {kIns2 + L"papers", L"0"},
          {L"_insertion3_insert_page", L"0"},
          {L"_insertion3_insert_position", L"before"}},
         false,
         Sheets{"4~4 pos 1 content - copies 3 media", "1~1 pos 2 content - copies - media"}},
        {"insertion with an unknown position",
         {{L"insertion_number", L"1"}, {kIns1 + L"page", L"5"}, {kIns1 + L"position", L"middle"}},
         false,
         Sheets{}},
        {"tab stock with its text",
         {{L"tabstock_number", L"1"},
          {L"_tabstock1_insert_page", L"1"},
          {L"_tabstock1_insert_position", L"before"},
          {L"_tabstock1_insert_papers", L"1"},
          {L"_tabstock1_tab_text", L"Intro"}},
         false,
         Sheets{"0~0 pos 2 content - copies 1 media marks"}},
        {"slip sheet duplicated",
         {{L"_slipsheet1_slipsheet", L"on"}, {L"_slipsheet1_slipsheet_print", L"on"}},
         false,
         Sheets{"0~-1 pos 1 content 2 copies - media"}},
        {"slip sheet off", {{L"_slipsheet1_slipsheet", L"off"}}, false, Sheets{}},
    };
    for (const auto &c : cases) {
        // All cases fail on the same EXPECT_EQ line, so the trace is what names the failing one.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(insertSheets(c.items, c.booklet), c.sheets);
    }
}

// The slip sheet is switched on but its print value is neither on nor off. The writer then drops
// the sheet and logs the setting's name with the value it found.
TEST(InsertSheets, UnknownSlipPrintIsRecordedAndMakesNoSheet) {
    std::string log;
    EXPECT_EQ(insertSheets(
                  {{L"_slipsheet1_slipsheet", L"on"}, {L"_slipsheet1_slipsheet_print", L"maybe"}},
                  false, &log),
              Sheets{});
    EXPECT_NE(log.find("Unexpected value: _slipsheet1_slipsheet_print was maybe"),
              std::string::npos)
        << log;
}

// A blank front cover and a booklet cover give the same description, and both stay in the list, so
// equal sheets are not merged. Page 3 with "before" becomes 2~2 pos 2, and a slip print of off
// gives content 1 where on gives 2.
TEST(InsertSheets, OrderOfAllKinds) {
    const Sheets sheets = insertSheets({{L"coversheet_number", L"1"},
                                        {L"_coversheet1_front_cover", L"on"},
                                        {L"_coversheet1_front_cover_print", L"leaveblank"},
                                        {L"insertion_number", L"1"},
                                        {kIns1 + L"page", L"3"},
                                        {kIns1 + L"position", L"before"},
                                        {kIns1 + L"papers", L"1"},
                                        {L"_slipsheet1_slipsheet", L"on"},
                                        {L"_slipsheet1_slipsheet_print", L"off"}},
                                       true);
    EXPECT_EQ(
        sheets,
        (Sheets{"0~0 pos 2 content 3 copies - media", "0~0 pos 2 content 3 copies - media",
                "2~2 pos 2 content - copies 1 media", "0~-1 pos 1 content 1 copies - media"}));
}

} // namespace
