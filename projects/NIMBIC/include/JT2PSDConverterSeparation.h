// The sixth import converter: the job's separator sheets back into the
// per-job and per-copy separation items and the sheets between copies.
#ifndef NIMBIC_JT2PSD_CONVERTER_SEPARATION_H
#define NIMBIC_JT2PSD_CONVERTER_SEPARATION_H

#include "ChainedFilterBase.h"
#include "JT2PSDConverter.h"
#include "nimbic_export.h"

namespace nimbic_engine {

class NIMBIC_API JT2PSDConverterSeparation : public JT2PSDConverter {
  public:
    JT2PSDConverterSeparation(JobTicketSetting *ticket, JobTicketImportSetting *store);
    void createConvertMap() override;
    // Nothing reaches the store when a rule throws.
    void convertByMap() override;
    ~JT2PSDConverterSeparation() override;
    void convertJT2PSD() override;
};

class NIMBIC_API JT2PSDConverterSeparation_MapImpl {
  public:
    typedef JobObjectTree::ChainedFilter::ResultMap ResultMap;

    explicit JT2PSDConverterSeparation_MapImpl(JobTicketSetting *ticket);
    virtual ~JT2PSDConverterSeparation_MapImpl();

    std::size_t storeResults(ResultMap &result);
    void sepSheet(ResultMap *result);
    void others();

  private:
    JobTicketSetting *m_ticket;
    boost::shared_ptr<JobObjectTree::ObjectNode> m_root;
};

// The twelfth: every exception page range as an exception special page
// with its first and last page.
class NIMBIC_API JT2PSDConverterException : public JT2PSDConverter {
  public:
    JT2PSDConverterException(JobTicketSetting *ticket, JobTicketImportSetting *store);
    void convertByMap() override;
    ~JT2PSDConverterException() override;
    void convertJT2PSD() override;
    void convertExceptionPageRange();
};

} // namespace nimbic_engine

#endif // NIMBIC_JT2PSD_CONVERTER_SEPARATION_H
