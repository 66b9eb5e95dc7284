// The tenth import converter: insert sheets back into insertion, tab-stock
// and cover special pages and the slip-sheet and booklet-cover items, and a
// page range that stands for a printed back cover into its special page.
#ifndef NIMBIC_JT2PSD_CONVERTER_INSERTION_H
#define NIMBIC_JT2PSD_CONVERTER_INSERTION_H

#include "JT2PSDConverter.h"
#include "nimbic_export.h"

namespace nimbic_engine {

class NIMBIC_API JT2PSDConverterInsertion : public JT2PSDConverter {
  public:
    JT2PSDConverterInsertion(JobTicketSetting *ticket, JobTicketImportSetting *store);
    void createConvertMap() override;
    void convertByMap() override;
    ~JT2PSDConverterInsertion() override;
    void convertJT2PSD() override;

    void convertInsertion();
    void convertBackCoverPrintMode();
    void convertInsertSheet(const NodeHandles &sheets, unsigned long index);
    void convertTabStockingPrint(const NodeHandles &sheets, unsigned long index);
    void convertSlipSheet(const NodeHandles &sheets, unsigned long index);
    void convertCoverSheet(const NodeHandles &sheets, unsigned long index);
    void convertBackSheet(const NodeHandles &sheets, unsigned long index);
    void convertBookletCover(const NodeHandles &sheets);
};

} // namespace nimbic_engine

#endif // NIMBIC_JT2PSD_CONVERTER_INSERTION_H
