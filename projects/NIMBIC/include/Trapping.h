// Trapping of an exported job: one libsheaf trapping object. No step of the
// export uses it; clients of the library may.
#ifndef NIMBIC_TRAPPING_H
#define NIMBIC_TRAPPING_H

#include "nimbic_export.h"

#include <sheaf.h>

#include <boost/shared_ptr.hpp>

namespace nimbic_engine {

class JobIF;
class JobStatus;

class NIMBIC_API Trapping {
  public:
    Trapping(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> jobIF);
    // An object that never reached the job is freed with its writer.
    ~Trapping();
    Trapping(const Trapping &) = delete;
    Trapping &operator=(const Trapping &) = delete;

    // Types above 2 are ignored.
    void setTrapping(sheaf_trapping_t type);
    void setTrappingObject(sheaf_int_object_s *&job);

  private:
    sheaf_int_object_s *m_trapping;
    boost::shared_ptr<JobStatus> m_status;
    boost::shared_ptr<JobIF> m_jobIF;
    bool m_attached;
};

} // namespace nimbic_engine

#endif // NIMBIC_TRAPPING_H
