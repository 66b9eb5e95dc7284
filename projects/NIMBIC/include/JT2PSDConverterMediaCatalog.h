// The ninth import converter: the media-catalog name ("media-id") of every
// media use of the ticket, copied unchanged into the use's name item. Whether
// the dialog's catalog knows a name is the store's check after the import.
#ifndef NIMBIC_JT2PSD_CONVERTER_MEDIA_CATALOG_H
#define NIMBIC_JT2PSD_CONVERTER_MEDIA_CATALOG_H

#include "ChainedFilterBase.h"
#include "JT2PSDConverter.h"
#include "nimbic_export.h"

#include <string>

namespace nimbic_engine {

class NIMBIC_API JT2PSDConverterMediaCatalog : public JT2PSDConverter {
  public:
    typedef JobObjectTree::ChainedFilter::ResultMap ResultMap;
    typedef JobTicketSetting::NodeHandle NodeHandle;

    // The NIMBIC items of one media use; the catalog name item receives the
    // medium's "media-id".
    struct NIMBIC_API MediaCatalogItem {
        std::wstring mediacatalog_name;
    };

    JT2PSDConverterMediaCatalog(JobTicketSetting *ticket, JobTicketImportSetting *store);
    void createConvertMap() override;
    void convertByMap() override;
    ~JT2PSDConverterMediaCatalog() override;
    void convertJT2PSD() override;

    void convertJob();
    void convertInsertSheets();
    void convertChapterDesignate();
    void convertBooklet();
    void convertSeparation();
    void convertSeparationPerJob(const NodeHandle &media);
    void convertSeparationPerCopies(const NodeHandle &media);
    void convertPerfectBinder();

    // The name rule on one media object: nothing without a "media-id".
    void setPaperMediaNIMBICItem(const NodeHandle &media, const MediaCatalogItem &record,
                                 ResultMap &result);
    void setSlipSheetNameNIMBIC(JobTicketImportSetting *store, const NodeHandle &sheet);
    void setInsertSheetMediaID(JobTicketImportSetting *store, const NodeHandle &sheet,
                               E_SPECIAL_PAGES_TYPE kind, const std::wstring &item);

  private:
    void storeAll(const ResultMap &result);
    // The name of the first medium of a use, as a job item.
    void storeFirstMedium(const NodeHandles &media, const std::wstring &item);
};

} // namespace nimbic_engine

#endif // NIMBIC_JT2PSD_CONVERTER_MEDIA_CATALOG_H
