// The eleventh import converter: for every media use, whether the dialog
// takes the paper from its catalog or by hand, and for a hand choice the
// tray, media type, weight and size; for the job's medium also a custom
// paper size. The catalog names themselves are the media-catalog converter's.
#ifndef NIMBIC_JT2PSD_CONVERTER_PAPER_H
#define NIMBIC_JT2PSD_CONVERTER_PAPER_H

#include "ChainedFilterBase.h"
#include "JT2PSDConverter.h"
#include "nimbic_export.h"

#include <boost/shared_ptr.hpp>

#include <string>

namespace nimbic_engine {

class NIMBIC_API JT2PSDConverterPaper : public JT2PSDConverter {
  public:
    typedef JobObjectTree::ChainedFilter::ResultMap ResultMap;

    // The items and values one media use works with.
    struct NIMBIC_API _Media_NIMBICitem_names {
        std::string media_child;
        std::wstring type_item;
        std::wstring manual_value;
        std::wstring catalog_value;
        std::wstring tray_item;
        std::wstring tray_default;
        std::wstring mediatype_item;
        std::wstring mediatype_default;
        std::wstring custom_mediatype_value;
        std::wstring weight_setting_item;
        std::wstring weight_setting_default;
        std::wstring weight_setting_user_value;
        std::wstring weight_item;
        std::wstring size_item;
    };

    JT2PSDConverterPaper(JobTicketSetting *ticket, JobTicketImportSetting *store);
    void createConvertMap() override;
    void convertByMap() override;
    ~JT2PSDConverterPaper() override;
    void convertJT2PSD() override;

    void convertJobPaper();
    void convertInsertion();
    void convertSeparationSheetPaper(unsigned long index);
    void convertExceptionPagesPaper();
    void convertPerfectBinderCoverPaper();

    void convertInsertPaperEachObject(unsigned long index);
    void convertSlipSheet(unsigned long index);
    void convertBookletCoverPaper(unsigned long index);
    void convertFrontCoverSheetPaper(unsigned long index);
    void convertBackCoverPaper(unsigned long index);
    void convertExceptionPagesPaperEachObject(unsigned long index);
    void convertBackCoverPrintModePaperEachObject(unsigned long index);
    void convertSeparationSheetPaperPerJob(unsigned long index);
    void convertSeparationSheetPaperPerCopy(unsigned long index);

    // The per-use rules on the use's object.
    void setPaperMediaNIMBICItem(JobObjectTree::TreeNodeBase *node,
                                 const _Media_NIMBICitem_names &names, ResultMap &result);

  private:
    // One use whose results are job items.
    void convertJobItemUse(const JobTicketSetting::NodeHandle &object, const std::string &prefix,
                           const std::string &child);
    // One use whose results go to a special page of the object's range.
    void convertPageUse(const JobTicketSetting::NodeHandle &object, const std::string &prefix,
                        const std::string &child, E_SPECIAL_PAGES_TYPE kind,
                        const std::string &pagesAttribute);

    boost::shared_ptr<JobObjectTree::ObjectNode> m_root;
    NodeHandles m_insertSheets;
    NodeHandles m_pageRanges;
    NodeHandles m_separatorSheets;
    boost::shared_ptr<JobObjectTree::TreeNodeBase> m_binding;
};

} // namespace nimbic_engine

#endif // NIMBIC_JT2PSD_CONVERTER_PAPER_H
