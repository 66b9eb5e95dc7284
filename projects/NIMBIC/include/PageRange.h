// The job's page ranges: settings that hold for some pages only (exception
// pages, printed covers, chapter stapling, punching and folding, and a
// watermark on the first page), attached to the job as "job-page-ranges".
// Pages are 1-based in the items and 0-based in the ranges; ranges that never
// reach the job are released with the writer.
#ifndef NIMBIC_PAGE_RANGE_H
#define NIMBIC_PAGE_RANGE_H

#include "CommonSetting.h"
#include "nimbic_export.h"

#include <sheaf.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace nimbic_engine {

class JobStatus;

class NIMBIC_API PageRange : public CommonSetting {
  public:
    PageRange(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> items,
              boost::shared_ptr<Rotation> rotation, boost::shared_ptr<ReferenceItem> reference);
    ~PageRange() override;
    PageRange(const PageRange &) = delete;
    PageRange &operator=(const PageRange &) = delete;

    void setChapterDesignate();
    void setCoverSheetBackSheet();
    void setChapterFinishing();
    void setWatermark();
    int setPageRangeObject(sheaf_int_object_s *&job);
    // "page-range-sides" of an exception range.
    void setDuplex(std::wstring prefix, sheaf_int_object_s *&object) override;

    static void createChapterKeyWithNumber(std::wstring &key, int number);
    static void createExceptionKeyWithNumber(std::wstring &key, int number);
    // 0-based pages of the key's range; a page that reads as 0 or below
    // (the empty text too) is -1, the open end.
    void getPageRangeStartFromKey(std::wstring key, int &start);
    void getPageRangeEndFromKey(std::wstring key, int &end);
    void getNumberOfExceptionPage(int &count);

  private:
    // A range start ~ end without media, held by this writer; null when none.
    sheaf_int_object_s *createPageRangeObject(int start, int end);
    void setCoverDuplex(sheaf_int_object_s *&range, const std::wstring &print, int page);
    void setChapterStaple();
    // Whether chapter n joins chapter n - 1 in one staple group.
    bool joinsPrevious(int n);
    void getStartPage(int n);
    void getEndPage(int n);
    // Keeps the range when the run is still sound, releases it otherwise.
    void keep(sheaf_int_object_s *range);

    int m_start;
    bool m_startFound;
    int m_end;
    bool m_endFound;
    std::vector<sheaf_int_object_s *> m_ranges;
    boost::shared_ptr<JobStatus> m_status;
    bool m_firstPageWatermark;
    bool m_attached;
};

} // namespace nimbic_engine

#endif // NIMBIC_PAGE_RANGE_H
