/*
 * Collects the page ranges of a job that need settings of their own, such as exception pages,
 * covers, finished chapters and a first-page watermark, and attaches them to the job as one list.
 * Each builder gets a range from createPageRangeObject, hangs cells, media or finishing on it and
 * passes it to keep, which stores it in m_ranges or destroys it. setPageRangeObject hands the list
 * over at the end, and m_attached then stops the destructor from freeing what the job owns.
 * setChapterDesignate has to run before setWatermark, because it may already have covered the
 * first page.
 */
#include "PageRange.h"

#include "ConvertToMac.h"
#include "ExportSupport.h"
#include "Finishing.h"
#include "JobIF.h"
#include "JobStatus.h"
#include "Media.h"
#include "PageCell.h"
#include "ReferenceItem.h"
#include "StringUtl.h"

namespace nimbic_engine {

namespace {

// Items count pages from 1 and ranges from 0, so "5" gives 4. Zero, negative, empty or non-numeric
// text gives -1.
int zeroBased(const std::wstring &page) {
    const int number = _wtoi(page.c_str());
    return number > 0 ? number - 1 : -1;
}

} // namespace

PageRange::PageRange(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> items,
                     boost::shared_ptr<Rotation> rotation,
                     boost::shared_ptr<ReferenceItem> reference)
    : CommonSetting(items, rotation, reference), m_start(0), m_startFound(false), m_end(0),
      m_endFound(false), m_status(status), m_firstPageWatermark(false), m_attached(false) {
    setObjectName(kPageRangeObject);
}

// Until the list is attached, the stored ranges belong to this object.
PageRange::~PageRange() {
    if (m_attached) return;
    for (sheaf_int_object_s *range : m_ranges)
        m_jobIF->_destroy(range);
}

// Number 3 gives _chapter3_psp_chapter_, to which an item name such as staple is appended.
void PageRange::createChapterKeyWithNumber(std::wstring &key, int number) {
    key = L"_chapter" + toWstringFromInt(number) + L"_psp_chapter_";
}

// Number 2 gives _exception2_exception_. PageCell::setPageCellRotationPrint searches its prefix
// for the word exception, so the key must go on containing it.
void PageRange::createExceptionKeyWithNumber(std::wstring &key, int number) {
    key = L"_exception" + toWstringFromInt(number) + L"_exception_";
}

void PageRange::getPageRangeStartFromKey(std::wstring key, int &start) {
    start = zeroBased(readItem(*m_jobIF, key + L"pagerange_start",
                               L"PageRange::getPageRangeStartFromKey", __LINE__));
}

void PageRange::getPageRangeEndFromKey(std::wstring key, int &end) {
    end = zeroBased(
        readItem(*m_jobIF, key + L"pagerange_end", L"PageRange::getPageRangeEndFromKey", __LINE__));
}

// Text that is not a number counts as 0, and setChapterDesignate then makes no ranges.
void PageRange::getNumberOfExceptionPage(int &count) {
    count = _wtoi(
        readItem(*m_jobIF, L"exception_number", L"PageRange::getNumberOfExceptionPage", __LINE__)
            .c_str());
}

// Returns null when either the range record or the object cannot be made. The builders carry on
// without testing for it, and keep drops the null.
sheaf_int_object_s *PageRange::createPageRangeObject(int start, int end) {
    const wchar_t *function = L"PageRange::createPageRangeObject";
    sheaf_int_range_s *pages = nullptr;
    m_jobIF->_SHEAF_newRange(&pages, start, end, __FILE__, function, __LINE__);
    if (pages == nullptr) return nullptr;
    sheaf_int_object_s *range = nullptr;
    m_jobIF->_SHEAF_newPageRange(&range, pages, nullptr, __FILE__, function, __LINE__);
    if (range == nullptr) destroyRange(pages); // the range record stays ours on failure
    return range;
}

// Takes ownership of the range: it is stored, or destroyed when the status has gone bad or
// push_back throws. Checking the status here keeps a range built during an error out of the job.
void PageRange::keep(sheaf_int_object_s *range) {
    if (range == nullptr) return;
    if (m_status->getNimbicStatus() != JobStatus::kOk) {
        m_jobIF->_destroy(range);
        return;
    }
    try {
        m_ranges.push_back(range);
    } catch (...) {
        m_jobIF->_destroy(range);
        throw;
    }
}

// use_job_setting leaves the range without a sides attribute. Otherwise the job's axis picks the
// flip: backside gives kOneSidedBackFlipY when the axis is 1, else kOneSidedBackFlipX. A value
// outside these words for which twoSidedSides returns 0 prints the front only.
void PageRange::setDuplex(std::wstring prefix, sheaf_int_object_s *&object) {
    const wchar_t *function = L"PageRange::setDuplex";
    const std::wstring duplex = readItem(*m_jobIF, prefix + L"duplex", function, __LINE__);
    if (duplex == L"use_job_setting") return;
    const bool longEdge = m_referenceItem->getJobAxis() == 1;
    // "bothside" and "backside" take the job's edge; a two-sided value of
    // the job's vocabulary names its own.
    int sides = twoSidedSides(duplex);
    if (duplex == L"bothside")
        sides = longEdge ? kTwoSidedFlipY : kTwoSidedFlipX;
    else if (duplex == L"backside")
        sides = longEdge ? kOneSidedBackFlipY : kOneSidedBackFlipX;
    else if (sides == 0)
        sides = kOneSidedFront;
    m_jobIF->_SHEAF_setIntegerAttribute(object, "page-range-sides", sides, __FILE__, function,
                                        __LINE__);
}

// Makes one range per exception, numbered from 1. Within a pass the cell and media are filled
// first and attached to the range next, since both are locals that end with the pass; keep comes
// last because it may destroy the range.
void PageRange::setChapterDesignate() {
    const wchar_t *function = L"PageRange::setChapterDesignate";
    int count = 0;
    getNumberOfExceptionPage(count);
    for (int n = 1; n <= count; ++n) {
        std::wstring key;
        createExceptionKeyWithNumber(key, n);
        int start = 0, end = 0;
        getPageRangeStartFromKey(key, start);
        getPageRangeEndFromKey(key, end);
        sheaf_int_object_s *range = createPageRangeObject(start, end);
        setColorSetting(key, range, "page-range-process-color-model");
        setDuplex(key, range);
        PageCell cell(m_status, m_jobIF, m_rotation, m_referenceItem);
        if (readItem(*m_jobIF, key + L"image_shift", function, __LINE__) == L"on")
            cell.setPageCellMarginAdjustment(key);
        cell.setPageCellRotationPrint(key);
        cell.setPageCellReduceEnlarge(key);
        cell.setPageCellImageAlignment(key);
        // Start and end are both 0 when the exception covers just the first page. The watermark
        // then goes into this exception's cell, and the flag tells setWatermark not to add a
        // second range for the same page.
        if (start == 0 && end == 0 && readItem(*m_jobIF, L"n_up", function, __LINE__) != L"1up" &&
            readItem(*m_jobIF, L"pwmk_namelist", function, __LINE__) != L"off" &&
            readItem(*m_jobIF, L"watermark_firstpageonly", function, __LINE__) == L"on") {
            cell.setWatermark();
            m_firstPageWatermark = true;
        }
        cell.setPageCellObject(range, "page-range-page-cells");
        Media media(m_status, m_jobIF, m_referenceItem);
        double x = 0, y = 0;
        media.setMedia(key, x, y);
        media.setMediaObject(range, "page-range-media");
        keep(range);
    }
}

// Creates the range as well as setting its sides. For bothside a front cover, page 0, is moved to
// 1 and gives 0 to 1, while a back cover, page -1, gives -2 to -1. Other print values give a
// single page, 0 to 0 or -1 to -1, with the front side unless backside is asked for.
void PageRange::setCoverDuplex(sheaf_int_object_s *&range, const std::wstring &print, int page) {
    const wchar_t *function = L"PageRange::setCoverDuplex";
    const bool longEdge = m_referenceItem->getJobAxis() == 1;
    int sides = kOneSidedFront;
    if (print == L"bothside") {
        if (page == 0) page = 1;
        range = createPageRangeObject(page - 1, page);
        sides = longEdge ? kTwoSidedFlipY : kTwoSidedFlipX;
    } else {
        range = createPageRangeObject(page, page);
        if (print == L"backside") sides = longEdge ? kOneSidedBackFlipY : kOneSidedBackFlipX;
    }
    m_jobIF->_SHEAF_setIntegerAttribute(range, "page-range-sides", sides, __FILE__, function,
                                        __LINE__);
}

void PageRange::setCoverSheetBackSheet() {
    const wchar_t *function = L"PageRange::setCoverSheetBackSheet";
    // The media strings end in an underscore because they are handed to setMedia as key prefixes,
    // unlike the other three, which are complete item names.
    const struct {
        const wchar_t *count, *cover, *print, *media;
        int page;
    } covers[] = {{L"coversheet_number", L"_coversheet1_front_cover",
                   L"_coversheet1_front_cover_print", L"_coversheet1_front_cover_", 0},
                  {L"backsheet_number", L"_backsheet1_back_cover", L"_backsheet1_back_cover_print",
                   L"_backsheet1_back_cover_", -1}};
    for (const auto &c : covers) {
        if (_wtoi(readItem(*m_jobIF, c.count, function, __LINE__).c_str()) <= 0) continue;
        if (readItem(*m_jobIF, c.cover, function, __LINE__) != L"on") continue;
        const std::wstring print = readItem(*m_jobIF, c.print, function, __LINE__);
        // A cover left blank gets no range here, so its media is not written either.
        if (print == L"leaveblank") continue;
        sheaf_int_object_s *range = nullptr;
        setCoverDuplex(range, print, c.page);
        Media media(m_status, m_jobIF, m_referenceItem);
        double x = 0, y = 0;
        media.setMedia(c.media, x, y);
        media.setMediaObject(range, "page-range-media");
        keep(range);
    }
}

// Chapter n shares the staple of the one before it when neither chapter's staple item nor n's
// addtopreviouschapter is off. Values other than off, empty ones included, count as yes, and
// chapter 1 has nothing to join.
bool PageRange::joinsPrevious(int n) {
    if (n <= 1) return false;
    const wchar_t *function = L"PageRange::setChapterStaple";
    std::wstring key, previous;
    createChapterKeyWithNumber(key, n);
    createChapterKeyWithNumber(previous, n - 1);
    return readItem(*m_jobIF, key + L"staple", function, __LINE__) != L"off" &&
           readItem(*m_jobIF, previous + L"staple", function, __LINE__) != L"off" &&
           readItem(*m_jobIF, key + L"addtopreviouschapter", function, __LINE__) != L"off";
}

void PageRange::getStartPage(int n) {
    if (joinsPrevious(n)) return;
    std::wstring key;
    createChapterKeyWithNumber(key, n);
    getPageRangeStartFromKey(key, m_start);
    m_startFound = true;
}

// The group ends at n unless the next chapter joins it. The last chapter has no successor, so it
// closes whatever group is open.
void PageRange::getEndPage(int n) {
    if (n < m_referenceItem->getNumberOfChapter() && joinsPrevious(n + 1)) return;
    std::wstring key;
    createChapterKeyWithNumber(key, n);
    getPageRangeEndFromKey(key, m_end);
    m_endFound = true;
}

// Joined chapters become one range. With pages 1-4, 5-9 and 10-12, where only chapter 2 joins its
// predecessor, pass 1 finds start 0 but no end, pass 2 finds end 8 and emits 0 to 8, and pass 3
// emits 9 to 11.
void PageRange::setChapterStaple() {
    m_start = m_end = 0;
    m_startFound = m_endFound = false;
    std::wstring stapleKey;
    const int chapters = m_referenceItem->getNumberOfChapter();
    for (int n = 1; n <= chapters; ++n) {
        if (!m_startFound) {
            getStartPage(n);
            // The key is not renewed while a group is open, so the staple settings come from the
            // group's first chapter.
            createChapterKeyWithNumber(stapleKey, n);
        }
        if (m_startFound) getEndPage(n);
        if (!m_endFound) continue;
        sheaf_int_object_s *range = createPageRangeObject(m_start, m_end);
        Stitching stitching(m_status, m_jobIF, m_referenceItem);
        stitching.setStaple(stapleKey);
        stitching.setStitchingObject(range, "page-range-stitching");
        keep(range);
        m_start = m_end = 0;
        m_startFound = m_endFound = false;
    }
}

// Staple ranges may span joined chapters, so punching and folding, which go by single chapter, get
// separate ranges of their own.
void PageRange::setChapterFinishing() {
    if (m_referenceItem->getFinishingPerType() != 2) return;
    setChapterStaple();
    const int chapters = m_referenceItem->getNumberOfChapter();
    for (int n = 1; n <= chapters; ++n) {
        std::wstring key;
        createChapterKeyWithNumber(key, n);
        int start = 0, end = 0;
        getPageRangeStartFromKey(key, start);
        getPageRangeEndFromKey(key, end);
        sheaf_int_object_s *range = createPageRangeObject(start, end);
        HoleMaking holes(m_status, m_jobIF, m_referenceItem);
        holes.setPunch(key);
        holes.setHoleMakingObject(range, "page-range-hole-making");
        Folding folding(m_status, m_jobIF, m_referenceItem);
        folding.setFold(key);
        folding.setFoldingObject(range, "page-range-folding");
        keep(range);
    }
}

// Covers the first page alone, as range 0 to 0. No watermark item is read here, so the caller
// decides whether one is wanted.
void PageRange::setWatermark() {
    if (m_firstPageWatermark) return;
    sheaf_int_object_s *range = createPageRangeObject(0, 0);
    PageCell cell(m_status, m_jobIF, m_rotation, m_referenceItem);
    cell.setWatermark();
    cell.setPageCellObject(range, "page-range-page-cells");
    keep(range);
}

// Call this after the builders: once the list is attached, a further call adds nothing. If setList
// fails, m_attached stays false and the destructor frees the ranges.
int PageRange::setPageRangeObject(sheaf_int_object_s *&job) {
    if (m_attached || m_ranges.empty()) return m_status->getNimbicStatus();
    const std::vector<void *> ranges(m_ranges.begin(), m_ranges.end());
    m_attached = setList(*m_jobIF, job, "job-page-ranges", VT_OBJECT, ranges,
                         L"PageRange::setPageRangeObject");
    return m_status->getNimbicStatus();
}

} // namespace nimbic_engine
