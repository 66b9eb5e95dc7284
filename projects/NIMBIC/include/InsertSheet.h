// The job's insert sheets: blank front and back covers, the booklet cover,
// the insertions and tab-stock sheets of the special pages, and the slip
// sheet, attached to the job as "job-insert-sheets". Sheets that are not
// kept (an invalid page or position, a failed run) are released at once;
// sheets that never reach the job go with the writer.
#ifndef NIMBIC_INSERT_SHEET_H
#define NIMBIC_INSERT_SHEET_H

#include "nimbic_export.h"

#include <sheaf.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace nimbic_engine {

class JobIF;
class JobStatus;
class ReferenceItem;

class NIMBIC_API InsertSheet {
  public:
    InsertSheet(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> items,
                boost::shared_ptr<ReferenceItem> reference);
    ~InsertSheet();
    InsertSheet(const InsertSheet &) = delete;
    InsertSheet &operator=(const InsertSheet &) = delete;

    void setCoverSheetBackSheet();
    void setBookletCover();
    void setInsertPage();
    void setTabStockPage();
    void setSlipSheet();
    // "job-insert-sheets" of the job, whatever attribute says.
    int setInsertSheetObject(sheaf_int_object_s *&job, const char *attribute);

    void setCoverSheetBackSheetAttribute(const std::wstring &mediaPrefix, sheaf_position_t position,
                                         int page);
    void setInsertPageAttribute(const std::wstring &position, const std::wstring &papers,
                                sheaf_int_object_s *&sheet, bool &keep);
    void setTabStockPrinting(const std::wstring &tabPrefix, sheaf_int_object_s *&sheet);
    void setSlipSheetAttribute(sheaf_position_t position, sheaf_insert_sheet_content_t content);

  private:
    // A sheet over lower ~ upper, position 2, no medium; null when none.
    sheaf_int_object_s *newSheet(long lower, long upper);
    void setMedium(sheaf_int_object_s *&sheet, const std::wstring &mediaPrefix);
    // Keeps the sheet when wanted and the run is sound, releases it otherwise.
    void keep(sheaf_int_object_s *sheet, bool wanted);
    // An insertion or a tab-stock sheet under prefix (items page, position,
    // papers behind it).
    void setSpecialSheet(const std::wstring &prefix, const std::wstring &tabPrefix);

    std::vector<sheaf_int_object_s *> m_sheets;
    boost::shared_ptr<JobStatus> m_status;
    boost::shared_ptr<JobIF> m_jobIF;
    boost::shared_ptr<ReferenceItem> m_referenceItem;
    bool m_attached;
};

} // namespace nimbic_engine

#endif // NIMBIC_INSERT_SHEET_H
