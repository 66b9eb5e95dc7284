// The job's separator sheets: a sheet at the start of the job, and sheets
// between its copies. Either choice is stated: "on" is a sheet with its
// medium, "off" an explicit no-sheet entry. Sheets that never reach the job
// are released with the writer.
#ifndef NIMBIC_SEPARATOR_SHEET_H
#define NIMBIC_SEPARATOR_SHEET_H

#include "nimbic_export.h"

#include <sheaf.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace nimbic_engine {

class JobIF;
class JobStatus;
class ReferenceItem;

class NIMBIC_API SeparatorSheet {
  public:
    SeparatorSheet(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> items,
                   boost::shared_ptr<ReferenceItem> reference);
    ~SeparatorSheet();
    SeparatorSheet(const SeparatorSheet &) = delete;
    SeparatorSheet &operator=(const SeparatorSheet &) = delete;

    void setSeparationSheet();
    // "job-separator-sheets" of the job, whatever attribute says.
    int setSepartorSheetObject(sheaf_int_object_s *&job, const char *attribute);

  private:
    // One sheet of type, with its medium under mediaPrefix when not empty.
    sheaf_int_object_s *addSheet(sheaf_separator_sheet_t type, const std::wstring &mediaPrefix);

    std::vector<sheaf_int_object_s *> m_sheets;
    boost::shared_ptr<JobStatus> m_status;
    boost::shared_ptr<JobIF> m_jobIF;
    boost::shared_ptr<ReferenceItem> m_referenceItem;
    bool m_attached;
};

} // namespace nimbic_engine

#endif // NIMBIC_SEPARATOR_SHEET_H
