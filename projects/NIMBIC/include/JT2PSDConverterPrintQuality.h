// The fifth import converter: black overprint, collation, jog offset,
// enhancements, proof print, maximum density, fuser and screening.
#ifndef NIMBIC_JT2PSD_CONVERTER_PRINT_QUALITY_H
#define NIMBIC_JT2PSD_CONVERTER_PRINT_QUALITY_H

#include "ChainedFilterBase.h"
#include "JT2PSDConverter.h"
#include "nimbic_export.h"

namespace nimbic_engine {

class NIMBIC_API JT2PSDConverterPrintQuality : public JT2PSDConverter {
  public:
    JT2PSDConverterPrintQuality(JobTicketSetting *ticket, JobTicketImportSetting *store);
    void createConvertMap() override;
    // The whole rule map first; nothing reaches the store when a rule throws.
    void convertByMap() override;
    ~JT2PSDConverterPrintQuality() override;
    void convertJT2PSD() override;
    void convertHalfToneScreening();
};

class NIMBIC_API JT2PSDConverterPrintQuality_MapImpl {
  public:
    typedef JobObjectTree::ChainedFilter::ResultMap ResultMap;

    explicit JT2PSDConverterPrintQuality_MapImpl(JobTicketSetting *ticket);
    virtual ~JT2PSDConverterPrintQuality_MapImpl();
    // The ticket the rules read.
    JobTicketSetting *ticket() const { return m_ticket; }

    std::size_t storeResults(ResultMap &result);
    void overprint(ResultMap &result);
    void collate(ResultMap &result);
    void others(ResultMap &result);
    void maximumdensity(ResultMap &result);
    void fusersetting(ResultMap &result);

  private:
    JobTicketSetting *m_ticket;
    boost::shared_ptr<JobObjectTree::ObjectNode> m_root;
};

} // namespace nimbic_engine

#endif // NIMBIC_JT2PSD_CONVERTER_PRINT_QUALITY_H
