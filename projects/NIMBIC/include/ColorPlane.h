// The colour planes of an exported job: the four process planes always, and
// the special-toner plane of a printer with a special-toner unit, attached
// to the job as the list "job-color-planes".
#ifndef NIMBIC_COLOR_PLANE_H
#define NIMBIC_COLOR_PLANE_H

#include "nimbic_export.h"

#include <sheaf.h>

#include <boost/shared_ptr.hpp>

#include <vector>

namespace nimbic_engine {

class JobIF;
class JobStatus;

class NIMBIC_API ColorPlane {
  public:
    ColorPlane(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> jobIF);
    // Planes that never reached the job are freed with their writer.
    ~ColorPlane();
    ColorPlane(const ColorPlane &) = delete;
    ColorPlane &operator=(const ColorPlane &) = delete;

    void setPlateSeparation();
    void setSpecialToner(sheaf_int_object_s *&job);
    void setColorPlaneObject(sheaf_int_object_s *&job);
    // Clears the plate-separation flag when no plate is switched on.
    void checkPlateSeparation();
    bool plateSeparation() const { return m_plateSeparation; }

  private:
    void setUseSpecialToner(sheaf_int_object_s *&job);
    bool isOffForAllOverlayOnObjectType();
    void setMirror(sheaf_int_object_s *&job);
    void setSpecialTonerPrintMode(sheaf_int_object_s *&job);
    void setSpecialTonerProcessingMethod(sheaf_int_object_s *&plane);
    void setPlanePriority(sheaf_int_object_s *&plane);
    void setTonerAdjustment(sheaf_int_object_s *&plane);
    void setPrintPageRange(sheaf_int_object_s *&plane);

    std::vector<sheaf_int_object_s *> m_planes;
    boost::shared_ptr<JobStatus> m_status;
    boost::shared_ptr<JobIF> m_jobIF;
    bool m_plateSeparation;
    bool m_attached;
};

} // namespace nimbic_engine

#endif // NIMBIC_COLOR_PLANE_H
