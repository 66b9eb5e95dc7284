// The proof (sample) print of an exported job: one libsheaf proof-print
// object, attached only when the setting is a known "on" or "off".
#ifndef NIMBIC_PROOF_PRINT_H
#define NIMBIC_PROOF_PRINT_H

#include "nimbic_export.h"

#include <sheaf.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace nimbic_engine {

class JobIF;
class JobStatus;

class NIMBIC_API ProofPrint {
  public:
    ProofPrint(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> jobIF);
    // An object that never reached the job is freed with its writer.
    ~ProofPrint();
    ProofPrint(const ProofPrint &) = delete;
    ProofPrint &operator=(const ProofPrint &) = delete;

    void setSampleSetPrint();
    void setProofPrintObject(sheaf_int_object_s *&job, const std::string &name);

  private:
    sheaf_int_object_s *m_proofPrint;
    boost::shared_ptr<JobStatus> m_status;
    boost::shared_ptr<JobIF> m_jobIF;
    bool m_attach;
    bool m_attached;
};

} // namespace nimbic_engine

#endif // NIMBIC_PROOF_PRINT_H
