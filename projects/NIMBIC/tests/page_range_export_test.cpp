// The job's page ranges, through a whole export of a client's items and
// what libsheaf reads back from the ticket.
#include "PageRange.h"
#include "ReferenceItem.h"
#include "Rotation.h"

#include "export_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace nimbic_test;

// One page range: its pages "lower~upper", sides, and which objects it holds.
std::string describe(sheaf_int_object_s *range) {
    sheaf_int_attr_s *pages = get(range, "page-range-pages");
    std::string text = "?";
    if (pages != nullptr && hasNextValue(pages)) {
        const auto *r = static_cast<sheaf_int_range_s *>(nextValue(pages));
        text = std::to_string(getLower(r)) + "~" + std::to_string(getUpper(r));
    }
    destroyAttribute(pages);
    const Attributes a = attributesOf(range);
    text += " sides " + value(a, "page-range-sides");
    const char *objects[] = {"page-range-media", "page-range-page-cells", "page-range-stitching",
                             "page-range-hole-making", "page-range-folding"};
    for (const char *name : objects)
        if (objectOf(range, name) != nullptr) text += std::string(" ") + (name + 11);
    return text;
}

// The page ranges the writer hands to a job, in their order, over kJob and
// more (driven as the job drives it: exceptions, covers, chapters, the
// first-page watermark).
std::vector<std::string> pageRanges(const Items &more) {
    Items items = kJob;
    for (const auto &item : more)
        items[item.first] = item.second;
    Frame frame(items);
    const auto reference = boost::make_shared<nimbic_engine::ReferenceItem>(frame.jobIF);
    const auto rotation =
        boost::make_shared<nimbic_engine::Rotation>(frame.status, frame.jobIF, reference);
    rotation->initAdditionalRotation();
    Object job(makeJob());
    {
        nimbic_engine::PageRange writer(frame.status, frame.jobIF, rotation, reference);
        records([&] {
            writer.setChapterDesignate();
            writer.setCoverSheetBackSheet();
            writer.setChapterFinishing();
            if (items[L"watermark_firstpageonly"] == L"on") writer.setWatermark();
            writer.setPageRangeObject(job.get());
        });
    }
    std::vector<std::string> ranges;
    sheaf_int_attr_s *list = get(job.get(), "job-page-ranges");
    while (list != nullptr && hasNextValue(list))
        ranges.push_back(describe(static_cast<sheaf_int_object_s *>(nextValue(list))));
    destroyAttribute(list);
    return ranges;
}

typedef std::vector<std::string> Ranges;

const std::wstring kEx1 = L"_exception1_exception_", kEx2 = L"_exception2_exception_";

TEST(PageRanges, ExceptionPagesAndCovers) {
    const struct {
        const char *name;
        Items items;
        Ranges ranges;
    } cases[] = {
        {"no ranges", {}, Ranges{}},
        {"two exceptions",
         {{L"exception_number", L"2"},
          {kEx1 + L"pagerange_start", L"3"},
          {kEx1 + L"pagerange_end", L"5"},
          {kEx1 + L"duplex", L"use_job_setting"},
          {kEx2 + L"pagerange_start", L"7"},
          {kEx2 + L"pagerange_end", L""},
          {kEx2 + L"duplex", L"frontside"}},
         Ranges{"2~4 sides - media page-cells", "6~-1 sides 3 media page-cells"}},
        // An end an import wrote as "-1" is the open end again.
        {"open end read back",
         {{L"exception_number", L"1"},
          {kEx1 + L"pagerange_start", L"4"},
          {kEx1 + L"pagerange_end", L"-1"},
          {kEx1 + L"duplex", L"bothside"},
          {L"duplex", L"longedgeleftortop"}},
         Ranges{"3~-1 sides 5 media page-cells"}},
        {"front cover both sides, back cover on its back",
         {{L"coversheet_number", L"1"},
          {L"_coversheet1_front_cover", L"on"},
          {L"_coversheet1_front_cover_print", L"bothside"},
          {L"backsheet_number", L"1"},
          {L"_backsheet1_back_cover", L"on"},
          {L"_backsheet1_back_cover_print", L"backside"},
          {L"duplex", L"longedgeleftortop"}},
         Ranges{"0~1 sides 5 media", "-1~-1 sides 2 media"}},
        {"back cover both sides, short edge",
         {{L"backsheet_number", L"1"},
          {L"_backsheet1_back_cover", L"on"},
          {L"_backsheet1_back_cover_print", L"bothside"},
          {L"duplex", L"shortedgetoporleft"}},
         Ranges{"-2~-1 sides 4 media"}},
        {"first-page watermark beside an exception",
         {{L"exception_number", L"1"},
          {kEx1 + L"pagerange_start", L"1"},
          {kEx1 + L"pagerange_end", L"1"},
          {kEx1 + L"duplex", L"use_job_setting"},
          {kEx1 + L"rotation", L"use_job_setting"},
          {L"watermark_firstpageonly", L"on"},
          {L"pwmk_namelist", L"draft"}},
         Ranges{"0~0 sides - media page-cells", "0~0 sides - page-cells"}},
        {"first-page watermark carried by the exception, 2-up",
         {{L"exception_number", L"1"},
          {kEx1 + L"pagerange_start", L"1"},
          {kEx1 + L"pagerange_end", L"1"},
          {kEx1 + L"duplex", L"use_job_setting"},
          {kEx1 + L"rotation", L"use_job_setting"},
          {L"n_up", L"2_up"},
          {L"layouttype", L"standard"},
          {L"watermark_firstpageonly", L"on"},
          {L"pwmk_namelist", L"draft"}},
         Ranges{"0~0 sides - media page-cells"}},
        {"blank cover makes no range",
         {{L"coversheet_number", L"1"},
          {L"_coversheet1_front_cover", L"on"},
          {L"_coversheet1_front_cover_print", L"leaveblank"}},
         Ranges{}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pageRanges(c.items), c.ranges);
    }
}

TEST(PageRanges, ChapterFinishing) {
    Items chapters = {{L"applyfinishingper", L"chapter"}, {L"chapter_number", L"4"}};
    for (int n = 1; n <= 4; ++n) {
        const std::wstring key = L"_chapter" + std::to_wstring(n) + L"_psp_chapter_";
        chapters[key + L"pagerange_start"] = std::to_wstring(n * 10 - 9);
        chapters[key + L"pagerange_end"] = std::to_wstring(n * 10);
        chapters[key + L"staple"] = L"on";
        chapters[key + L"punch"] = L"off";
        chapters[key + L"fold"] = L"off";
        chapters[key + L"addtopreviouschapter"] = n == 3 ? L"off" : L"on";
    }
    chapters[L"staple"] = L"2atleft";
    const Ranges grouped = pageRanges(chapters);
    EXPECT_EQ(grouped, (Ranges{"0~19 sides - stitching", "20~39 sides - stitching", "0~9 sides -",
                               "10~19 sides -", "20~29 sides -", "30~39 sides -"}));
    // Finishing per job: no chapter ranges.
    chapters[L"applyfinishingper"] = L"job";
    EXPECT_EQ(pageRanges(chapters), Ranges{});
}

TEST(PageRanges, ChapterStartPages) {
    Items chapters = {{L"chapter_number", L"2"},
                      {L"_chapter1_psp_chapter_pagerange_start", L"1"},
                      {L"_chapter2_psp_chapter_pagerange_start", L"12"}};
    const Exported e = exportOf(chapters);
    EXPECT_EQ(e.startPages, (std::vector<std::pair<long, int>>{{0, 2}, {11, 2}}));
}

// A book of many chapters and a printed back cover: every chapter's start
// page in chapter order, the back cover's last.
TEST(PageRanges, ManyChapterStartPagesAndTheBackCover) {
    const int chapters = 300;
    Items items = {{L"chapter_number", std::to_wstring(chapters)},
                   {L"backsheet_number", L"1"},
                   {L"_backsheet1_back_cover", L"on"},
                   {L"_backsheet1_back_cover_print", L"bothside"}};
    std::vector<std::pair<long, int>> expected;
    for (int n = 1; n <= chapters; ++n) {
        items[L"_chapter" + std::to_wstring(n) + L"_psp_chapter_pagerange_start"] =
            std::to_wstring(3 * n - 2);
        expected.push_back({3 * n - 3, 2});
    }
    expected.push_back({-2, 2});
    EXPECT_EQ(exportOf(items).startPages, expected);
}

TEST(PageRanges, Keys) {
    std::wstring key;
    nimbic_engine::PageRange::createChapterKeyWithNumber(key, 12);
    EXPECT_EQ(key, L"_chapter12_psp_chapter_");
    nimbic_engine::PageRange::createExceptionKeyWithNumber(key, 3);
    EXPECT_EQ(key, L"_exception3_exception_");
}

} // namespace
