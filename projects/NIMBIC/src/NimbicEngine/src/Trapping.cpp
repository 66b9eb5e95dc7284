#include "Trapping.h"

#include "JobIF.h"
#include "JobStatus.h"

namespace nimbic_engine {

namespace {

const sheaf_trapping_t kHighestType = SHEAF_TRAPPING_ON;

} // namespace

Trapping::Trapping(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> jobIF)
    : m_trapping(nullptr), m_status(std::move(status)), m_jobIF(std::move(jobIF)),
      m_attached(false) {
    m_jobIF->_SHEAF_newTrapping(&m_trapping, SHEAF_TRAPPING_NONE, __FILE__, L"Trapping::Trapping",
                                __LINE__);
}

Trapping::~Trapping() {
    if (!m_attached && m_trapping != nullptr) m_jobIF->_destroy(m_trapping);
}

void Trapping::setTrapping(sheaf_trapping_t type) {
    if (m_status->getNimbicStatus() != JobStatus::kOk || type < 0 || type > kHighestType) return;
    m_jobIF->_SHEAF_setIntegerAttribute(m_trapping, "trapping-type", type, __FILE__,
                                        L"Trapping::setTrapping", __LINE__);
}

void Trapping::setTrappingObject(sheaf_int_object_s *&job) {
    if (m_status->getNimbicStatus() != JobStatus::kOk || m_trapping == nullptr) return;
    if (m_jobIF->_SHEAF_setObjectAttribute(job, "job-trapping", m_trapping, __FILE__,
                                           L"Trapping::setTrappingObject", __LINE__) == SHEAF_OK)
        m_attached = true;
}

} // namespace nimbic_engine
