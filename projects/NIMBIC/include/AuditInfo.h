// The job's descriptive and audit data: name, recipient, banner text and
// sheets, comments, authentication, and the modification records that say
// who produced the ticket with which driver and when. Records carried over
// from an imported ticket follow the new one.
#ifndef NIMBIC_AUDIT_INFO_H
#define NIMBIC_AUDIT_INFO_H

#include "SheafValueModifyRecord.h"
#include "nimbic_export.h"

#include <sheaf.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace nimbic_engine {

class JobIF;
class JobStatus;
class JobTicketInfoIF;

class NIMBIC_API AuditInfo {
  public:
    AuditInfo(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> jobIF,
              JobTicketInfoIF *source, void *clientData);
    ~AuditInfo();
    AuditInfo(const AuditInfo &) = delete;
    AuditInfo &operator=(const AuditInfo &) = delete;

    // The settings-store mode's audit, with the carried-over records.
    void setJobPropertyModified(sheaf_int_object_s *&job, const std::wstring &driverName,
                                const std::wstring &driverVersion);
    // The client mode's audit: one record from the client's driver.
    void setJobProperty(sheaf_int_object_s *&job);
    void setAuthentication(sheaf_int_object_s *job);
    // What the client handed over with its items.
    void *getClientData() const { return m_clientData; }

  private:
    void setDescription(sheaf_int_object_s *&job);
    void setJobRecipientName(sheaf_int_object_s *&job);
    void setComment(sheaf_int_object_s *&job);
    void setBannerPage(sheaf_int_object_s *&job);
    void setOldRivisionModifed(sheaf_int_attr_s *&modifications,
                               std::vector<SheafAttrValTypes::ModifyRecord::Record> records);
    // "job-modifications" on the job: the run's record, typed and credited
    // to the driver, then the carried-over records in their stored order.
    void setModifications(sheaf_int_object_s *&job, sheaf_modified_type_t type,
                          const std::wstring &driverName, const std::wstring &driverVersion,
                          const std::vector<SheafAttrValTypes::ModifyRecord::Record> &carried,
                          const wchar_t *function);

    JobTicketInfoIF *m_source;
    void *m_clientData;
    boost::shared_ptr<JobStatus> m_status;
    boost::shared_ptr<JobIF> m_jobIF;
};

} // namespace nimbic_engine

#endif // NIMBIC_AUDIT_INFO_H
