// The first import converter: banner pages, authentication, hold and retain
// mode, job name, recipient, user and comments by rules; copies and pages to
// print by direct reads; the ticket's creation and modification records.
#ifndef NIMBIC_JT2PSD_CONVERTER_JOB_SETUP_H
#define NIMBIC_JT2PSD_CONVERTER_JOB_SETUP_H

#include "ChainedFilterBase.h"
#include "JT2PSDConverter.h"
#include "nimbic_export.h"

namespace nimbic_engine {

class NIMBIC_API JT2PSDConverterJobSetup : public JT2PSDConverter {
  public:
    JT2PSDConverterJobSetup(JobTicketSetting *ticket, JobTicketImportSetting *store);
    void convertByMap() override;
    ~JT2PSDConverterJobSetup() override;
    void convertJT2PSD() override;

    void convertNumberofCopies();
    void convertPrintPageRange();
    void setAuditInfo();
};

// The rule table of the job setup.
class NIMBIC_API JT2PSDConverterJobSetup_MapImpl {
  public:
    typedef JobObjectTree::ChainedFilter::ResultMap ResultMap;

    explicit JT2PSDConverterJobSetup_MapImpl(JobTicketSetting *ticket);
    virtual ~JT2PSDConverterJobSetup_MapImpl();

    // Empties the map, runs the four rule groups and gives the entries' count.
    std::size_t storeResults(ResultMap &result);
    void bannerPage(ResultMap &result);
    void authInfo(ResultMap &result);
    void inputMode(ResultMap &result);
    void jobProperty(ResultMap &result);
    void others(ResultMap &result);

  private:
    JobTicketSetting *m_ticket;
    boost::shared_ptr<JobObjectTree::ObjectNode> m_root;
};

} // namespace nimbic_engine

#endif // NIMBIC_JT2PSD_CONVERTER_JOB_SETUP_H
