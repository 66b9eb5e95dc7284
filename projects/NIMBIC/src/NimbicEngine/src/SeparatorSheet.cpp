/*
 * Creates separator sheet objects from the per-job and per-copy separation items and hands them to
 * the job as one list. setSeparationSheet collects them in m_sheets through addSheet, and
 * setSepartorSheetObject must run after it to put them into the job. Until that succeeds the
 * sheets belong to this class, and the destructor destroys them.
 */
#include "SeparatorSheet.h"

#include "ConvertToMac.h"
#include "ExportSupport.h"
#include "JobIF.h"
#include "JobStatus.h"
#include "Media.h"

namespace nimbic_engine {

namespace {

// An item that is off still makes a sheet, of the matching "no" type, instead of leaving the list
// without an entry.
const sheaf_separator_sheet_t kJobSheet = 2, kCopySheets = 3, kNoJobSheet = 4, kNoCopySheets = 5;

} // namespace

SeparatorSheet::SeparatorSheet(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> items,
                               boost::shared_ptr<ReferenceItem> reference)
    : m_status(status), m_jobIF(items), m_referenceItem(reference), m_attached(false) {}

SeparatorSheet::~SeparatorSheet() {
    if (m_attached) return;
    for (sheaf_int_object_s *sheet : m_sheets)
        m_jobIF->_destroy(sheet);
}

// Gives null when no sheet could be created. Otherwise m_sheets keeps the sheet and the caller
// only borrows the pointer. An empty mediaPrefix leaves the sheet without media.
sheaf_int_object_s *SeparatorSheet::addSheet(sheaf_separator_sheet_t type,
                                             const std::wstring &mediaPrefix) {
    // Room first: a sheet made must be held, or it would be lost.
    m_sheets.reserve(m_sheets.size() + 1);
    sheaf_int_object_s *sheet = nullptr;
    m_jobIF->_SHEAF_newSeparatorSheet(&sheet, type, nullptr, __FILE__,
                                      L"SeparatorSheet::setSeparationSheet", __LINE__);
    if (sheet == nullptr) return nullptr;
    m_sheets.push_back(sheet);
    if (!mediaPrefix.empty()) {
        Media media(m_status, m_jobIF, m_referenceItem);
        // Needed only as arguments; nothing here reads them afterwards.
        double x = 0, y = 0;
        media.setMedia(mediaPrefix, x, y);
        media.setMediaObject(sheet, "separator-sheet-media");
    }
    return sheet;
}

void SeparatorSheet::setSeparationSheet() {
    const wchar_t *function = L"SeparatorSheet::setSeparationSheet";
    const std::wstring perJob =
        readItem(*m_jobIF, L"_separation_separation_perjob", function, __LINE__);
    if (m_status->getNimbicStatus() == JobStatus::kOk) {
        if (perJob == L"on")
            addSheet(kJobSheet, L"_separation_separation_perjob_");
        else if (perJob == L"off")
            addSheet(kNoJobSheet, L"");
        else
            logValueError(function, __LINE__, L"_separation_separation_perjob", perJob);
    }
    const std::wstring perCopy =
        readItem(*m_jobIF, L"_separation_separation_percopy", function, __LINE__);
    if (m_status->getNimbicStatus() != JobStatus::kOk) return;
    if (perCopy == L"on") {
        sheaf_int_object_s *sheet = addSheet(kCopySheets, L"_separation_separation_percopy_");
        const int amount = _wtoi(
            readItem(*m_jobIF, L"insertseparationsheet_percopies", function, __LINE__).c_str());
        // Empty or non-numeric text converts to 0, and then the sheet gets no amount attribute at
        // all.
        if (sheet != nullptr && amount > 0)
            m_jobIF->_SHEAF_setIntegerAttribute(sheet, "separator-sheet-amount", amount, __FILE__,
                                                function, __LINE__);
    } else if (perCopy == L"off") {
        addSheet(kNoCopySheets, L"");
    } else {
        logValueError(function, __LINE__, L"_separation_separation_percopy", perCopy);
    }
}

int SeparatorSheet::setSepartorSheetObject(sheaf_int_object_s *&job, const char *) {
    // After a successful attach the list is not set a second time.
    if (m_attached) return 0;
    // setList takes untyped pointers, so the handles are copied; the order of creation is kept,
    // per job before per copy.
    const std::vector<void *> sheets(m_sheets.begin(), m_sheets.end());
    m_attached = setList(*m_jobIF, job, "job-separator-sheets", VT_OBJECT, sheets,
                         L"SeparatorSheet::setSepartorSheetObject");
    return m_status->getNimbicStatus();
}

} // namespace nimbic_engine
