#include "AuditInfo.h"

#include "ExportSupport.h"
#include "JobIF.h"
#include "JobStatus.h"
#include "JobTicketInfoIF.h"
#include "SheafHold.h"

#include <memory>

namespace nimbic_engine {

namespace {

const int kClientMode = 0;
const int kCustomerContact = 1;

typedef std::unique_ptr<char[]> Text;

Text multiByte(const std::wstring &text) {
    return Text(JobIF::getMultiByteValue(text.c_str()));
}

// A carried-over record keeps "created" and "modified" and its not-set 0;
// any other type becomes "deleted".
int carriedType(int type) {
    if (type == 0 || type == SHEAF_MODIFIED_TYPE_CREATED || type == SHEAF_MODIFIED_TYPE_MODIFIED)
        return type;
    return SHEAF_MODIFIED_TYPE_DELETED;
}

// The "job-modifications" attribute being built: the records it lends are
// freed with it unless the job took them.
class LentRecords {
  public:
    LentRecords() = default;
    ~LentRecords() {
        if (attribute_ == nullptr) return;
        if (!taken_) {
            resetIterator(attribute_);
            while (hasNextValue(attribute_))
                destroyModified(static_cast<sheaf_int_modified_s *>(nextValue(attribute_)));
        }
        destroyAttribute(attribute_);
    }
    LentRecords(const LentRecords &) = delete;
    LentRecords &operator=(const LentRecords &) = delete;
    sheaf_int_attr_s *get() const { return attribute_; }
    sheaf_int_attr_s **out() { return &attribute_; }
    void taken() { taken_ = true; }

  private:
    sheaf_int_attr_s *attribute_ = nullptr;
    bool taken_ = false;
};

} // namespace

AuditInfo::AuditInfo(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> jobIF,
                     JobTicketInfoIF *source, void *clientData)
    : m_source(source), m_clientData(clientData),
      m_status(std::move(status)), m_jobIF(std::move(jobIF)) {}

AuditInfo::~AuditInfo() = default;

void AuditInfo::setJobPropertyModified(sheaf_int_object_s *&job, const std::wstring &driverName,
                                       const std::wstring &driverVersion) {
    setDescription(job);
    const auto carried = m_jobIF->getModification();
    setModifications(job,
                     carried.empty() ? SHEAF_MODIFIED_TYPE_CREATED : SHEAF_MODIFIED_TYPE_MODIFIED,
                     driverName, driverVersion, carried, L"AuditInfo::setJobPropertyModified");
}

void AuditInfo::setJobProperty(sheaf_int_object_s *&job) {
    if (m_jobIF->getPrintMode() != kClientMode || m_source == nullptr ||
        m_status->getNimbicStatus() != JobStatus::kOk)
        return;
    setDescription(job);
    setModifications(job, SHEAF_MODIFIED_TYPE_CREATED, m_source->getDriverName(),
                     m_source->getDriverVersion(), {}, L"AuditInfo::setJobProperty");
}

void AuditInfo::setModifications(
    sheaf_int_object_s *&job, sheaf_modified_type_t type, const std::wstring &driverName,
    const std::wstring &driverVersion,
    const std::vector<SheafAttrValTypes::ModifyRecord::Record> &carried, const wchar_t *function) {
    const Text modifiedBy = multiByte(readItem(*m_jobIF, L"job_user_name", function, __LINE__));
    const Text id = multiByte(driverName);
    const Text version = multiByte(driverVersion);
    HeldDateTime now;
    m_jobIF->_SHEAF_newCurrentDateTime(now.out(), __FILE__, function, __LINE__);
    HeldRecord record;
    if (m_jobIF->_SHEAF_newModified(record.out(), now.get(),
                                    modifiedBy ? modifiedBy.get() : nullptr, __FILE__, function,
                                    __LINE__) != SHEAF_OK)
        return;
    now.release();
    m_jobIF->_SHEAF_setModifiedType(record.get(), type, __FILE__, function, __LINE__);
    if (id) m_jobIF->_SHEAF_setProjectID(record.get(), id.get(), __FILE__, function, __LINE__);
    if (version)
        m_jobIF->_SHEAF_setProjectVersion(record.get(), version.get(), __FILE__, function,
                                          __LINE__);
    LentRecords modifications;
    m_jobIF->_SHEAF_newAttribute(modifications.out(), "job-modifications", VT_MODIFIED,
                                 record.get(), __FILE__, function, __LINE__);
    if (modifications.get() == nullptr) return;
    record.release();
    if (!carried.empty()) setOldRivisionModifed(*modifications.out(), carried);
    if (m_jobIF->_SHEAF_set(job, modifications.get(), __FILE__, function, __LINE__) == SHEAF_OK)
        modifications.taken();
}

void AuditInfo::setAuthentication(sheaf_int_object_s *job) {
    const wchar_t *function = L"AuditInfo::setAuthentication";
    if (m_status->getNimbicStatus() != JobStatus::kOk) return;
    const std::wstring item = L"use_authentication";
    const std::wstring use = readItem(*m_jobIF, item, function, __LINE__);
    if (use == L"off") return;
    if (use != L"on") {
        logValueError(function, __LINE__, item, use);
        return;
    }
    m_jobIF->setDoubleStringAttribute(
        job, "job-authentication-login-name",
        readItem(*m_jobIF, L"authentication_name", function, __LINE__).c_str());
    // Only a client's own run carries the password; the dialog's export never does.
    if (m_jobIF->getPrintMode() == kClientMode)
        m_jobIF->setDoubleStringAttribute(
            job, "job-authentication-password",
            readItem(*m_jobIF, L"authentication_pass", function, __LINE__).c_str());
}

void AuditInfo::setDescription(sheaf_int_object_s *&job) {
    const wchar_t *function = L"AuditInfo::setDescription";
    m_jobIF->setDoubleStringAttribute(job, "job-name",
                                      readItem(*m_jobIF, L"job_name", function, __LINE__).c_str());
    setJobRecipientName(job);
    m_jobIF->setDoubleStringAttribute(
        job, "job-banner-page-text",
        readItem(*m_jobIF, L"job_banner_info", function, __LINE__).c_str());
    setComment(job);
    setBannerPage(job);
}

void AuditInfo::setJobRecipientName(sheaf_int_object_s *&job) {
    const wchar_t *function = L"AuditInfo::setJobRecipientName";
    const std::wstring recipient = readItem(*m_jobIF, L"job_recipient_name", function, __LINE__);
    if (recipient.empty()) return;
    HeldObject contact;
    m_jobIF->_SHEAF_newContactInfo(contact.out(), __FILE__, function, __LINE__);
    if (contact.get() == nullptr) return;
    m_jobIF->setDoubleStringAttribute(contact.get(), "contact-info-company", recipient.c_str());
    int customer = kCustomerContact;
    HeldAttribute types;
    m_jobIF->_SHEAF_newAttribute(types.out(), "contact-info-types", VT_INTEGER_LIST, &customer,
                                 __FILE__, function, __LINE__);
    if (types.get() != nullptr)
        m_jobIF->_SHEAF_set(contact.get(), types.get(), __FILE__, function, __LINE__);
    HeldAttribute contactInfo;
    m_jobIF->_SHEAF_newAttribute(contactInfo.out(), "job-contact-info", VT_OBJECT, contact.get(),
                                 __FILE__, function, __LINE__);
    if (contactInfo.get() != nullptr &&
        m_jobIF->_SHEAF_set(job, contactInfo.get(), __FILE__, function, __LINE__) == SHEAF_OK)
        contact.release();
}

void AuditInfo::setComment(sheaf_int_object_s *&job) {
    const wchar_t *function = L"AuditInfo::setComment";
    const Text first = multiByte(readItem(*m_jobIF, L"job_comment1", function, __LINE__));
    const Text second = multiByte(readItem(*m_jobIF, L"job_comment2", function, __LINE__));
    if (!first || !second) return;
    char *comments[3] = {first.get(), nullptr, nullptr};
    if (second[0] != '\0')
        comments[1] = second.get();
    else if (first[0] == '\0')
        return;
    m_jobIF->_SHEAF_setStringsAttribute(job, "job-comments", comments, __FILE__, function,
                                        __LINE__);
}

void AuditInfo::setBannerPage(sheaf_int_object_s *&job) {
    const wchar_t *function = L"AuditInfo::setBannerPage";
    if (m_status->getNimbicStatus() != JobStatus::kOk) return;
    const std::wstring item = L"bannerpageprint";
    const std::wstring print = readItem(*m_jobIF, item, function, __LINE__);
    std::vector<sheaf_banner_sheet_type_t> types;
    if (print == L"begin") {
        types = {SHEAF_BANNER_SHEET_HEADER};
    } else if (print == L"beginandend") {
        types = {SHEAF_BANNER_SHEET_HEADER, SHEAF_BANNER_SHEET_TRAILER};
    } else {
        types = {SHEAF_BANNER_SHEET_NONE};
        if (print != L"off") logValueError(function, __LINE__, item, print);
    }
    std::vector<HeldObject> sheets;
    sheets.reserve(types.size());
    HeldAttribute bannerSheets;
    for (const sheaf_banner_sheet_type_t type : types) {
        HeldObject sheet;
        m_jobIF->_SHEAF_newBannerSheet(sheet.out(), type, __FILE__, function, __LINE__);
        if (sheet.get() == nullptr) continue;
        sheets.push_back(std::move(sheet));
        if (bannerSheets.get() == nullptr)
            m_jobIF->_SHEAF_newAttribute(bannerSheets.out(), "job-banner-sheets", VT_OBJECT,
                                         sheets.back().get(), __FILE__, function, __LINE__);
        else
            m_jobIF->_SHEAF_addValue(bannerSheets.get(), sheets.back().get(), __FILE__, function,
                                     __LINE__);
    }
    if (bannerSheets.get() != nullptr &&
        m_jobIF->_SHEAF_set(job, bannerSheets.get(), __FILE__, function, __LINE__) == SHEAF_OK)
        for (HeldObject &sheet : sheets) sheet.release();
}

void AuditInfo::setOldRivisionModifed(
    sheaf_int_attr_s *&modifications,
    std::vector<SheafAttrValTypes::ModifyRecord::Record> records) {
    const wchar_t *function = L"AuditInfo::setOldRivisionModifed";
    for (const auto &carried : records) {
        // A time text libsheaf cannot read gives a record without a date-time.
        HeldDateTime when;
        m_jobIF->_SHEAF_newDateTimeFromString(when.out(), carried.time.c_str(), __FILE__,
                                              function, __LINE__);
        HeldRecord record;
        if (m_jobIF->_SHEAF_newModified(record.out(), when.get(), carried.modifiedBy.c_str(),
                                        __FILE__, function, __LINE__) != SHEAF_OK)
            continue;
        when.release();
        const int type = carriedType(carried.modificationType);
        if (type != 0)
            m_jobIF->_SHEAF_setModifiedType(record.get(), type, __FILE__, function, __LINE__);
        m_jobIF->_SHEAF_setProjectID(record.get(), carried.projectID.c_str(), __FILE__, function,
                                     __LINE__);
        m_jobIF->_SHEAF_setProjectVersion(record.get(), carried.projectVersion.c_str(), __FILE__,
                                          function, __LINE__);
        if (m_jobIF->_SHEAF_addValue(modifications, record.get(), __FILE__, function, __LINE__) ==
            SHEAF_OK)
            record.release();
    }
}

} // namespace nimbic_engine
