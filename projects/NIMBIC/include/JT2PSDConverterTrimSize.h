// The eighth import converter: margins, cell size, gutter, bleed and crop
// marks, each length in the item of the ticket's unit, then its rule map.
#ifndef NIMBIC_JT2PSD_CONVERTER_TRIM_SIZE_H
#define NIMBIC_JT2PSD_CONVERTER_TRIM_SIZE_H

#include "ChainedFilterBase.h"
#include "JT2PSDConverter.h"
#include "nimbic_export.h"

#include <string>

namespace nimbic_engine {

class NIMBIC_API JT2PSDConverterTrimSize : public JT2PSDConverter {
  public:
    JT2PSDConverterTrimSize(JobTicketSetting *ticket, JobTicketImportSetting *store);
    // Stored last: its items replace those of the steps.
    void convertByMap() override;
    ~JT2PSDConverterTrimSize() override;
    void convertJT2PSD() override;

    void convertMargin();
    void convertCellSize();
    void convertGutter();
    void convertBleed();
    void convertCornerCropMarkLength();
    void convertCenterCropMarkOffset();

  private:
    // Runs the rules on the root and stores their map, in map order.
    void storeRules(const std::vector<JobObjectTree::ChainedFilter::FilterPtr> &rules);
    // offset + sign x the first value of a length attribute of object, into
    // the item family of the unit that units names; nothing when either is
    // absent.
    void storeLength(const JobTicketSetting::NodeHandle &object, const char *units, const char *attribute,
                     const std::wstring &family, double sign = 1, double offset = 0);

    boost::shared_ptr<JobObjectTree::ObjectNode> m_root;
};

class NIMBIC_API JT2PSDConverterTrimSize_MapImpl {
  public:
    typedef JobObjectTree::ChainedFilter::ResultMap ResultMap;

    explicit JT2PSDConverterTrimSize_MapImpl(JobTicketSetting *ticket);
    virtual ~JT2PSDConverterTrimSize_MapImpl();
    // The ticket the rules read.
    JobTicketSetting *ticket() const { return m_ticket; }

    std::size_t storeResults(ResultMap &result);
    void unit(ResultMap &result);
    void trimBleedMraks(ResultMap &result);
    void fitBox(ResultMap &result);

  private:
    JobTicketSetting *m_ticket;
    boost::shared_ptr<JobObjectTree::ObjectNode> m_root;
};

} // namespace nimbic_engine

#endif // NIMBIC_JT2PSD_CONVERTER_TRIM_SIZE_H
