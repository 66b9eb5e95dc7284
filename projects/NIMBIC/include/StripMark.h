// The job's crop marks: the corner marks as one trim/bleed mark object and
// the centre marks as one register mark object. Both are written for every
// job, switched off when their setting is off.
#ifndef NIMBIC_STRIP_MARK_H
#define NIMBIC_STRIP_MARK_H

#include "nimbic_export.h"

#include <sheaf.h>

#include <boost/shared_ptr.hpp>

namespace nimbic_engine {

class JobIF;
class JobStatus;

class NIMBIC_API StripMark {
  public:
    StripMark(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> jobIF);
    // Mark objects that never reached the job are freed with their writer.
    ~StripMark();
    StripMark(const StripMark &) = delete;
    StripMark &operator=(const StripMark &) = delete;

    void setCornerCropMark();
    void setCenterCropMark();
    void setTrimBleedMarkObject(sheaf_int_object_s *&job);
    void setRegisterMarkObject(sheaf_int_object_s *&job);

  private:
    void setCornerCropMarkSide();
    void setCornerCropMarkThickness();
    void setCornerCropMarkLength();
    void setCenterCropMarkSide();
    void setCenterCropMarkOffset();

    sheaf_int_object_s *m_trimBleedMark;
    sheaf_int_object_s *m_registerMark;
    boost::shared_ptr<JobStatus> m_status;
    boost::shared_ptr<JobIF> m_jobIF;
    bool m_trimBleedMarkAttached;
    bool m_registerMarkAttached;
};

} // namespace nimbic_engine

#endif // NIMBIC_STRIP_MARK_H
