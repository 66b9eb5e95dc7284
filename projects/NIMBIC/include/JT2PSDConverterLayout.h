// The second import converter: N-up and page order, orientation, rotation,
// layout type, booklet, one- and two-sided printing, double imposition, the
// exception pages' rotation and duplex, and by rules the units, register
// marks and page fitting. Leaves the N-up count and orientation for the
// converters after it.
#ifndef NIMBIC_JT2PSD_CONVERTER_LAYOUT_H
#define NIMBIC_JT2PSD_CONVERTER_LAYOUT_H

#include "ChainedFilterBase.h"
#include "JT2PSDConverter.h"
#include "nimbic_export.h"

namespace nimbic_engine {

class NIMBIC_API JT2PSDConverterLayout : public JT2PSDConverter {
  public:
    JT2PSDConverterLayout(JobTicketSetting *ticket, JobTicketImportSetting *store);
    void convertByMap() override;
    ~JT2PSDConverterLayout() override;
    void convertJT2PSD() override;

    void setCommonNup();
    void convertOrientation();
    void convertRotationPrint();
    void convertLayout();
    void convertBooklet();
    void convertBookletCreep();
    void convertNup();
    void convertNupPageOrder();
    void convertNupPageOrder2up(int direction);
    void convertDuplex();
    void convertDuplexOpenOrientation();
    void convertDoubleImposition();
    void convertExceptionRotationPrint();
    void convertExceptionDuplex();
    void convertExceptionLayout();
    // 0 when no image binding edge belongs to the edge.
    int getImageBindingEdge(int bindingEdge);
    // Saddle stitching on 2-up turns a bottom edge into the top one.
    void specialcase_ST_SADDLE_invertBindingEdge(int &bindingEdge);

  private:
    void storeItem(const std::wstring &item, const std::wstring &value);
};

class NIMBIC_API JT2PSDConverterLayout_MapImpl {
  public:
    typedef JobObjectTree::ChainedFilter::ResultMap ResultMap;

    explicit JT2PSDConverterLayout_MapImpl(JobTicketSetting *ticket);
    virtual ~JT2PSDConverterLayout_MapImpl();

    long storeResults(ResultMap &result);
    void unit(ResultMap &result);
    void registerMark(ResultMap &result);
    void booklet(ResultMap &result);
    void others(ResultMap &result);

  private:
    JobTicketSetting *m_ticket;
    boost::shared_ptr<JobObjectTree::ObjectNode> m_root;
};

} // namespace nimbic_engine

#endif // NIMBIC_JT2PSD_CONVERTER_LAYOUT_H
