// One page cell of an exported job or page range: the settings of each page
// placed on a sheet (rotation, fit policy, alignment, image shift, N-up cell
// size and clip box) and the page's header, footer and watermark marks. A
// cell is attached only when one of its steps wrote a setting of its own.
#ifndef NIMBIC_PAGE_CELL_H
#define NIMBIC_PAGE_CELL_H

#include "CommonSetting.h"
#include "nimbic_export.h"

#include <sheaf.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace nimbic_engine {

class JobIF;
class JobStatus;
class Mark;
class ReferenceItem;
class Rotation;

class NIMBIC_API PageCell : public CommonSetting {
  public:
    PageCell(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> jobIF,
             boost::shared_ptr<Rotation> rotation, boost::shared_ptr<ReferenceItem> reference);
    // A cell that never reached its parent is freed with its marks.
    ~PageCell() override;
    PageCell(const PageCell &) = delete;
    PageCell &operator=(const PageCell &) = delete;

    void setPageCellReduceEnlarge(const std::wstring &prefix);
    void setPageCellImageAlignment(const std::wstring &prefix);
    void setPageCellMarginAdjustment(const std::wstring &prefix);
    void setPageCellRotationPrint(const std::wstring &prefix);
    void setHeaderFooter();
    void setWatermark();
    void setPageCellNupLayout(const std::wstring &prefix, double x, double y);
    // libsheaf's result, or 0 when nothing was to attach.
    int setPageCellObject(sheaf_int_object_s *&parent, const std::string &name);

    void getCellSize(const std::wstring &prefix, double &width, double &height, double x, double y);
    void calcCellSize(const std::wstring &prefix, double &width, double &height, double x,
                      double y);
    bool isUsed() const { return m_used; }

  private:
    void setNupLayoutCellSize(const std::wstring &prefix);
    void setNupLayoutBleed(const std::wstring &prefix, double x, double y);

    sheaf_int_object_s *m_pageCell;
    boost::shared_ptr<Mark> m_mark;
    boost::shared_ptr<JobStatus> m_status;
    bool m_used;
    bool m_attached;
};

} // namespace nimbic_engine

#endif // NIMBIC_PAGE_CELL_H
