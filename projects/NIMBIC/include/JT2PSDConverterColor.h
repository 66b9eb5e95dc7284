// The fourth import converter: exception colour, the job's colour rules,
// plate separation and the special toner on the fifth station.
#ifndef NIMBIC_JT2PSD_CONVERTER_COLOR_H
#define NIMBIC_JT2PSD_CONVERTER_COLOR_H

#include "ChainedFilterBase.h"
#include "JT2PSDConverter.h"
#include "SheafAttrValTypes.h"
#include "nimbic_export.h"

#include <string>

namespace nimbic_engine {

class NIMBIC_API JT2PSDConverterColor : public JT2PSDConverter {
  public:
    JT2PSDConverterColor(JobTicketSetting *ticket, JobTicketImportSetting *store);
    void createConvertMap() override;
    // The whole rule map first; nothing reaches the store when a rule throws.
    void convertByMap() override;
    ~JT2PSDConverterColor() override;
    void convertJT2PSD() override;

    void convertExceptionColor();
    void convertPlateSeparation();
    void setPlateSeparationValue(const SheafAttrValTypes::String &name,
                                 const SheafAttrValTypes::NumericVal<int> &print);
    void convert5st();
    bool convert5stUseSpecialToner(const NodeHandles &planes, unsigned long toner);
    void convert5stPrintMode();
    void convert5stToneAdjustment(const NodeHandles &planes, unsigned long toner);
    void convert5stPrintPages(const NodeHandles &planes, unsigned long toner);
    void convert5stMirror();
    void convert5stProcessingMode(const NodeHandles &planes, unsigned long toner);
    void convert5stNamedPlaneName(const NodeHandles &planes, unsigned long toner);
    void convert5stPlanePriority(const NodeHandles &planes, unsigned long toner);
    void convert5stOverlayOnObject(const NodeHandles &planes, unsigned long toner);
};

// The expert rendering intent of one object type: the item written, the
// four attributes tested and the values of the codes 3, 2, 4 and 1.
struct NIMBIC_API RenderingIntentInfo {
    std::wstring itemName;
    std::string objectAttribute;
    std::string cmykAttribute;
    std::string rgbAttribute;
    std::string grayAttribute;
    std::wstring relativeColorimetricValue;
    std::wstring perceptualValue;
    std::wstring saturationValue;
    std::wstring absoluteColorimetricValue;
};

NIMBIC_API void setRenderingIntent_expert(const RenderingIntentInfo &info,
                                          JobObjectTree::TreeNodeBase *root,
                                          JobObjectTree::ChainedFilter::ResultMap &result);

class NIMBIC_API JT2PSDConverterColor_MapImpl {
  public:
    typedef JobObjectTree::ChainedFilter::ResultMap ResultMap;

    explicit JT2PSDConverterColor_MapImpl(JobTicketSetting *ticket);
    virtual ~JT2PSDConverterColor_MapImpl();
    // The ticket the rules read.
    JobTicketSetting *ticket() const { return m_ticket; }

    std::size_t storeResults(ResultMap &result);
    void inputProfileCMYK(ResultMap &result);
    void inputProfileRGB(ResultMap &result);
    void inputProfileGray(ResultMap &result);
    void outputProfile(ResultMap &result);
    void rederingIntent(ResultMap &result);
    void renderingIntent_expert_text(ResultMap &result);
    void renderingIntent_expert_image(ResultMap &result);
    void renderingIntent_expert_lineart(ResultMap &result);
    void renderingIntent_expert_smoothshades(ResultMap &result);
    void grayReproduction(ResultMap &result);
    void tonerLimit(ResultMap &result);
    void others(ResultMap &result);

  private:
    void inputProfile(const char *kind, const wchar_t *allItem, const wchar_t *prefix,
                      ResultMap &result);
    void run(const JobObjectTree::ChainedFilter::FilterPtr &rule, ResultMap &result);

    JobTicketSetting *m_ticket;
    boost::shared_ptr<JobObjectTree::ObjectNode> m_root;
};

} // namespace nimbic_engine

#endif // NIMBIC_JT2PSD_CONVERTER_COLOR_H
