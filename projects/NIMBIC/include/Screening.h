// The halftone screening of an exported job: one libsheaf screening object,
// attached as "job-screenings" unless the printer's own setting is kept.
#ifndef NIMBIC_SCREENING_H
#define NIMBIC_SCREENING_H

#include "nimbic_export.h"

#include <sheaf.h>

#include <boost/shared_ptr.hpp>

namespace nimbic_engine {

class JobIF;
class JobStatus;

class NIMBIC_API Screening {
  public:
    Screening(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> jobIF);
    // An object that never reached the job is freed with its writer.
    ~Screening();
    Screening(const Screening &) = delete;
    Screening &operator=(const Screening &) = delete;

    void setScreening();
    void setScreeningObject(sheaf_int_object_s *&job);

  private:
    sheaf_int_object_s *m_screening;
    boost::shared_ptr<JobStatus> m_status;
    boost::shared_ptr<JobIF> m_jobIF;
    bool m_keepPrinterSetting;
    bool m_attached;
};

} // namespace nimbic_engine

#endif // NIMBIC_SCREENING_H
