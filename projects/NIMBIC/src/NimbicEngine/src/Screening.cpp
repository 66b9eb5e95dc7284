/*
 * Builds one screening object from the halftone items and hands it to a job. The constructor
 * creates it with a default family; setScreening must run next, either to enter the chosen family
 * or to note that the printer's own setting stays, and setScreeningObject then attaches it. Until
 * an attach succeeds the object belongs to this class, and the destructor destroys it.
 */
#include "Screening.h"

#include "ExportSupport.h"
#include "JobIF.h"
#include "JobStatus.h"
#include "SheafHold.h"

#include <memory>

namespace nimbic_engine {

namespace {

const char kDefaultFamily[] = "VelaCrest Printer Default";
const double kDefaultFrequency = 0.0;
const wchar_t kPrinterSetting[] = L"printer_setting";
// Every source object takes the screening.
const int kAllObjects = 1;

} // namespace

Screening::Screening(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> jobIF)
    : m_screening(nullptr), m_status(std::move(status)), m_jobIF(std::move(jobIF)),
      m_keepPrinterSetting(false), m_attached(false) {
    m_jobIF->_SHEAF_newScreening(&m_screening, kDefaultFamily, kDefaultFrequency, __FILE__,
                                 L"Screening::Screening", __LINE__);
}

Screening::~Screening() {
    if (!m_attached && m_screening != nullptr) m_jobIF->_destroy(m_screening);
}

void Screening::setScreening() {
    const wchar_t *function = L"Screening::setScreening";
    // A name typed in wins over the screening chosen from the list.
    std::wstring halftone = readItem(*m_jobIF, L"halftone", function, __LINE__);
    if (halftone.empty() || halftone == kPrinterSetting)
        halftone = readItem(*m_jobIF, L"halftone_cbox", function, __LINE__);
    // Neither item names a screening. The flag makes setScreeningObject leave the job alone, so
    // the default family from the constructor is not sent.
    if (halftone.empty() || halftone == kPrinterSetting) {
        m_keepPrinterSetting = true;
        return;
    }
    m_jobIF->setDoubleStringAttribute(m_screening, "screening-family", halftone.c_str());
    // The object types are added only while the status is still good after the family was set.
    if (m_status->getNimbicStatus() != JobStatus::kOk) return;
    HeldAttribute types;
    int all = kAllObjects;
    m_jobIF->_SHEAF_newAttribute(types.out(), "screening-object-types", VT_INTEGER_LIST, &all,
                                 __FILE__, function, __LINE__);
    if (types.get() != nullptr)
        m_jobIF->_SHEAF_set(m_screening, types.get(), __FILE__, function, __LINE__);
}

void Screening::setScreeningObject(sheaf_int_object_s *&job) {
    if (m_status->getNimbicStatus() != JobStatus::kOk || m_keepPrinterSetting ||
        m_screening == nullptr)
        return;
    if (m_jobIF->_SHEAF_setObjectAttribute(job, "job-screenings", m_screening, __FILE__,
                                           L"Screening::setScreeningObject", __LINE__) == SHEAF_OK)
        m_attached = true;
}

} // namespace nimbic_engine
