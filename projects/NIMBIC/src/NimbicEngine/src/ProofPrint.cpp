/*
 * Turns the sample_set_print item into a proof-print object on the job. The constructor creates
 * the object, setSampleSetPrint fills in the copies and sets m_attach, and setProofPrintObject
 * attaches it only if that flag is set. m_attached then marks the job as owner, so the destructor
 * destroys only an object that was not handed over.
 */
#include "ProofPrint.h"

#include "ExportSupport.h"
#include "JobIF.h"
#include "JobStatus.h"

namespace nimbic_engine {

namespace {

const int kCreationCopies = 1;

} // namespace

// The body has to use m_jobIF, since the jobIF parameter is empty after the move.
ProofPrint::ProofPrint(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> jobIF)
    : m_proofPrint(nullptr), m_status(std::move(status)), m_jobIF(std::move(jobIF)),
      m_attach(false), m_attached(false) {
    m_jobIF->_SHEAF_newProofPrint(&m_proofPrint, kCreationCopies, __FILE__,
                                  L"ProofPrint::ProofPrint", __LINE__);
}

ProofPrint::~ProofPrint() {
    if (!m_attached && m_proofPrint != nullptr) m_jobIF->_destroy(m_proofPrint);
}

void ProofPrint::setSampleSetPrint() {
    const wchar_t *function = L"ProofPrint::setSampleSetPrint";
    const std::wstring item = L"sample_set_print";
    const std::wstring value = readItem(*m_jobIF, item, function, __LINE__);
    // "off" is written too: the ticket then asks for no proof explicitly.
    int copies = 0;
    if (value == L"off") {
        copies = 0;
    } else if (value == L"on") {
        copies = 1;
    } else {
        // An unknown value is logged and m_attach is not set, so this call gives the job no
        // proof-print object.
        logValueError(function, __LINE__, item, value);
        return;
    }
    m_jobIF->_SHEAF_setIntegerAttribute(m_proofPrint, "proof-print-copies", copies, __FILE__,
                                        function, __LINE__);
    m_attach = true;
}

void ProofPrint::setProofPrintObject(sheaf_int_object_s *&job, const std::string &name) {
    if (!m_attach || m_proofPrint == nullptr) return;
    // A failed set leaves m_attached false, and the object remains ours to destroy.
    if (m_jobIF->_SHEAF_setObjectAttribute(job, name.c_str(), m_proofPrint, __FILE__,
                                           L"ProofPrint::setProofPrintObject",
                                           __LINE__) == SHEAF_OK)
        m_attached = true;
}

} // namespace nimbic_engine
