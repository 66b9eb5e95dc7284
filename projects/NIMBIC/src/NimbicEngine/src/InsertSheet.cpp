/*
 * Builds the extra sheets of a job (covers, inserted pages, tab stock and slip sheets) from the
 * driver's items and hangs them on the job ticket. The setter for each kind reads its items,
 * creates a sheet object with newSheet, adds its attributes and medium, and passes it to keep,
 * which either collects it in m_sheets or destroys it. Once the setters have run,
 * setInsertSheetObject writes the collected list to the job. Until that succeeds this class owns
 * the sheets. The shared job status acts as a brake: after an error no further sheet is kept.
 */
#include "InsertSheet.h"

#include "ConvertToMac.h"
#include "ExportSupport.h"
#include "JobIF.h"
#include "JobStatus.h"
#include "Mark.h"
#include "Media.h"
#include "StringUtl.h"

namespace nimbic_engine {

namespace {

const sheaf_position_t kTrailer = 1, kHeader = 2;
const sheaf_insert_sheet_content_t kBlank = 1, kDuplicate = 2, kCover = 3;

} // namespace

InsertSheet::InsertSheet(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> items,
                         boost::shared_ptr<ReferenceItem> reference)
    : m_status(status), m_jobIF(items), m_referenceItem(reference), m_attached(false) {}

// After a successful attach the sheets belong to the job, and destroying them here would free them
// twice. Otherwise they were never handed over and must be released here.
InsertSheet::~InsertSheet() {
    if (m_attached) return;
    for (sheaf_int_object_s *sheet : m_sheets)
        m_jobIF->_destroy(sheet);
}

// Makes a sheet for the 0-based page range lower to upper, with negative numbers counting from the
// end: 0, 0 is the first page and -1, -1 the last. Returns null when the range cannot be made, and
// keep accepts that null.
sheaf_int_object_s *InsertSheet::newSheet(long lower, long upper) {
    const wchar_t *function = L"InsertSheet::newSheet";
    sheaf_int_range_s *range = nullptr;
    m_jobIF->_SHEAF_newRange(&range, lower, upper, __FILE__, function, __LINE__);
    if (range == nullptr) return nullptr;
    // newInsertSheet takes the range, or releases it when it fails.
    sheaf_int_range_s *pages[] = {range, nullptr};
    // Starts as null so that a failed call leaves null for the caller. The position given at
    // creation is only a start value, which the setters replace with their own.
    sheaf_int_object_s *sheet = nullptr;
    m_jobIF->_SHEAF_newInsertSheet(&sheet, kHeader, pages, nullptr, __FILE__, function, __LINE__);
    return sheet;
}

// Media collects the items that start with mediaPrefix, then writes them to the sheet as its
// medium. The two sizes are needed for the call only and are dropped afterwards.
void InsertSheet::setMedium(sheaf_int_object_s *&sheet, const std::wstring &mediaPrefix) {
    Media media(m_status, m_jobIF, m_referenceItem);
    double x = 0, y = 0;
    media.setMedia(mediaPrefix, x, y);
    media.setMediaObject(sheet, "insert-sheet-media");
}

// Last step of each setter, and the point where ownership is settled: the sheet ends up in
// m_sheets or is destroyed. The status is read here, after the attributes and the medium are set,
// so an error raised by one of those steps also drops the sheet.
void InsertSheet::keep(sheaf_int_object_s *sheet, bool wanted) {
    if (sheet == nullptr) return;
    if (!wanted || m_status->getNimbicStatus() != JobStatus::kOk) {
        m_jobIF->_destroy(sheet);
        return;
    }
    // push_back can throw when memory runs out. The sheet is in no list at that moment, so it
    // would leak without this release.
    try {
        m_sheets.push_back(sheet);
    } catch (...) {
        m_jobIF->_destroy(sheet);
        throw;
    }
}

// Shared by front, back and booklet covers, which differ only in medium prefix, position and page.
// Page 0 with the header position puts the cover in front, page -1 with the trailer position puts
// it behind the last page.
void InsertSheet::setCoverSheetBackSheetAttribute(const std::wstring &mediaPrefix,
                                                  sheaf_position_t position, int page) {
    const wchar_t *function = L"InsertSheet::setCoverSheetBackSheetAttribute";
    sheaf_int_object_s *sheet = newSheet(page, page);
    m_jobIF->_SHEAF_setIntegerAttribute(sheet, "insert-sheet-position", position, __FILE__,
                                        function, __LINE__);
    m_jobIF->_SHEAF_setIntegerAttribute(sheet, "insert-sheet-content", kCover, __FILE__, function,
                                        __LINE__);
    setMedium(sheet, mediaPrefix);
    keep(sheet, true);
}

void InsertSheet::setCoverSheetBackSheet() {
    const wchar_t *function = L"InsertSheet::setCoverSheetBackSheet";
    if (m_status->getNimbicStatus() != JobStatus::kOk) return;
    const struct {
        const wchar_t *count, *cover, *print, *media;
        sheaf_position_t position;
        int page;
    } covers[] = {{L"coversheet_number", L"_coversheet1_front_cover",
                   L"_coversheet1_front_cover_print", L"_coversheet1_front_cover_", kHeader, 0},
                  {L"backsheet_number", L"_backsheet1_back_cover", L"_backsheet1_back_cover_print",
                   L"_backsheet1_back_cover_", kTrailer, -1}};
    // Only the first cover of each kind; a printed cover is a page range.
    for (const auto &c : covers) {
        // All three tests must pass: at least one cover is defined, the first one is switched on,
        // and it is left blank. _wtoi gives 0 for empty or non-numeric text, so a missing count
        // skips the row.
        if (_wtoi(readItem(*m_jobIF, c.count, function, __LINE__).c_str()) <= 0) continue;
        if (readItem(*m_jobIF, c.cover, function, __LINE__) != L"on") continue;
        if (readItem(*m_jobIF, c.print, function, __LINE__) != L"leaveblank") continue;
        setCoverSheetBackSheetAttribute(c.media, c.position, c.page);
    }
}

void InsertSheet::setBookletCover() {
    if (m_status->getNimbicStatus() != JobStatus::kOk) return;
    setCoverSheetBackSheetAttribute(L"_bookletcover_bookbinding_cover_", kHeader, 0);
}

// Clears keep for a position other than before or after, so that the caller's final keep step
// drops the sheet. It leaves keep alone otherwise and so cannot make an invalid sheet valid again.
void InsertSheet::setInsertPageAttribute(const std::wstring &position, const std::wstring &papers,
                                         sheaf_int_object_s *&sheet, bool &keep) {
    const wchar_t *function = L"InsertSheet::setInsertPageAttribute";
    if (position == L"before" || position == L"after")
        m_jobIF->_SHEAF_setIntegerAttribute(sheet, "insert-sheet-position",
                                            position == L"before" ? kHeader : kTrailer, __FILE__,
                                            function, __LINE__);
    else
        keep = false;
    // Always attempted: libsheaf refuses fewer than one sheet.
    m_jobIF->_SHEAF_setIntegerAttribute(sheet, "insert-sheet-copies", _wtoi(papers.c_str()),
                                        __FILE__, function, __LINE__);
}

// Mark gathers the tab's print items by prefix and writes them as the sheet's marks. Those marks
// are what JT2PSDConverter::realizeInsertionType later uses to tell tab stock from a plain insert.
void InsertSheet::setTabStockPrinting(const std::wstring &tabPrefix, sheaf_int_object_s *&sheet) {
    if (m_status->getNimbicStatus() != JobStatus::kOk) return;
    Mark mark(m_status, m_jobIF);
    mark.setTabStockPrinting(tabPrefix);
    mark.setMarkObject(sheet, "insert-sheet-marks");
}

// Common path of inserted pages and tab stock; an empty tabPrefix means there is nothing to print
// on the sheet. The attributes are set even when the page number is bad, and the verdict in valid
// is applied only at the end by keep.
void InsertSheet::setSpecialSheet(const std::wstring &prefix, const std::wstring &tabPrefix) {
    const wchar_t *function = L"InsertSheet::setSpecialSheet";
    const std::wstring page = readItem(*m_jobIF, prefix + L"page", function, __LINE__);
    const std::wstring position = readItem(*m_jobIF, prefix + L"position", function, __LINE__);
    const std::wstring papers = readItem(*m_jobIF, prefix + L"papers", function, __LINE__);
    const int number = _wtoi(page.c_str());
    // Pages count from 1; no page (or none below 1) is no valid sheet.
    bool valid = number > 0;
    // The user's page 5 is index 4 in the ticket. A bad number falls back to index 0 just so that
    // a sheet can be built; it is not kept.
    const long index = valid ? number - 1 : 0;
    sheaf_int_object_s *sheet = newSheet(index, index);
    setInsertPageAttribute(position, papers, sheet, valid);
    if (!tabPrefix.empty()) setTabStockPrinting(tabPrefix, sheet);
    setMedium(sheet, prefix);
    keep(sheet, valid);
}

void InsertSheet::setInsertPage() {
    const int count = _wtoi(
        readItem(*m_jobIF, L"insertion_number", L"InsertSheet::setInsertPage", __LINE__).c_str());
    if (m_status->getNimbicStatus() != JobStatus::kOk) return;
    // Items are numbered from 1, so the second insertion reads its page from
    // _insertion2_insert_page. A count of 0 or less makes no sheet.
    for (int n = 1; n <= count; ++n)
        setSpecialSheet(L"_insertion" + toWstringFromInt(n) + L"_insert_", L"");
}

void InsertSheet::setTabStockPage() {
    const int count = _wtoi(
        readItem(*m_jobIF, L"tabstock_number", L"InsertSheet::setTabStockPage", __LINE__).c_str());
    for (int n = 1; n <= count; ++n) {
        // The tab prefix serves twice: with insert_ added it finds page, position, papers and
        // medium, and alone it finds the print items of the tab.
        const std::wstring tab = L"_tabstock" + toWstringFromInt(n) + L"_";
        setSpecialSheet(tab + L"insert_", tab);
    }
}

void InsertSheet::setSlipSheetAttribute(sheaf_position_t position,
                                        sheaf_insert_sheet_content_t content) {
    const wchar_t *function = L"InsertSheet::setSlipSheetAttribute";
    // The range from 0 to -1 covers the whole document, so one sheet object describes the slip
    // sheets of all pages.
    sheaf_int_object_s *sheet = newSheet(0, -1);
    m_jobIF->_SHEAF_setIntegerAttribute(sheet, "insert-sheet-position", position, __FILE__,
                                        function, __LINE__);
    m_jobIF->_SHEAF_setIntegerAttribute(sheet, "insert-sheet-content", content, __FILE__, function,
                                        __LINE__);
    setMedium(sheet, L"_slipsheet1_slip_");
    keep(sheet, true);
}

void InsertSheet::setSlipSheet() {
    const wchar_t *function = L"InsertSheet::setSlipSheet";
    if (m_status->getNimbicStatus() != JobStatus::kOk) return;
    if (readItem(*m_jobIF, L"_slipsheet1_slipsheet", function, __LINE__) != L"on") return;
    // "off" gives blank slip sheets and "on" gives duplicates of the page. Other text is logged
    // and makes no sheet.
    const std::wstring print =
        readItem(*m_jobIF, L"_slipsheet1_slipsheet_print", function, __LINE__);
    if (print == L"off")
        setSlipSheetAttribute(kTrailer, kBlank);
    else if (print == L"on")
        setSlipSheetAttribute(kTrailer, kDuplicate);
    else
        logValueError(function, __LINE__, L"_slipsheet1_slipsheet_print", print);
}

// Does nothing when the list is already attached, is empty or the job has failed, so a second call
// cannot add the sheets twice.
int InsertSheet::setInsertSheetObject(sheaf_int_object_s *&job, const char *) {
    if (m_attached || m_sheets.empty() || m_status->getNimbicStatus() != JobStatus::kOk)
        return m_status->getNimbicStatus();
    const std::vector<void *> sheets(m_sheets.begin(), m_sheets.end());
    // The result decides the ownership: while it is false, the destructor still releases the
    // sheets.
    m_attached = setList(*m_jobIF, job, "job-insert-sheets", VT_OBJECT, sheets,
                         L"InsertSheet::setInsertSheetObject");
    return m_status->getNimbicStatus();
}

} // namespace nimbic_engine
