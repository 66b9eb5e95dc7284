// The seventh import converter: the texts on tab sheets (tab-stock special
// pages), the header and footer with their date and time formats, and the
// watermark with its position, angle, density and font.
#ifndef NIMBIC_JT2PSD_CONVERTER_MARK_H
#define NIMBIC_JT2PSD_CONVERTER_MARK_H

#include "JT2PSDConverter.h"
#include "nimbic_export.h"

#include <list>
#include <string>

namespace nimbic_engine {

class NIMBIC_API JT2PSDConverterMark : public JT2PSDConverter {
  public:
    JT2PSDConverterMark(JobTicketSetting *ticket, JobTicketImportSetting *store);
    ~JT2PSDConverterMark() override;
    void convertJT2PSD() override;

    void convertTabStockPrinting();
    void convertTabStockPrintingText(const NodeHandles &marks, unsigned long index,
                                     const std::wstring &page);
    void convertTabStockAlignment(const NodeHandles &marks, unsigned long index,
                                  const std::wstring &page);
    void convertTabOffset(const NodeHandles &marks, unsigned long index, const std::wstring &page);

    void convertHeaderFooter(const NodeHandles &marks, unsigned long index);
    void convertHeaderFooterText(const NodeHandles &marks, unsigned long index);
    void convertHeaderFooterDateFormat(const NodeHandles &marks, unsigned long index);
    void convertHeaderFooterTimeFormat(const NodeHandles &marks, unsigned long index);
    void convertHeaderFooterPrint();

    void convertWaterMark(const NodeHandles &marks, unsigned long index);
    void convertWaterMarkText(const NodeHandles &marks, unsigned long index);
    void convertWaterMarkPosition(const NodeHandles &marks, unsigned long index);
    void convertWaterMarkAngle(const NodeHandles &marks, unsigned long index);
    void convertWaterMarkTransparence(const NodeHandles &marks, unsigned long index);
    void convertWaterMarkFirstpageOnly();

    std::wstring getFontName(const NodeHandles &marks, unsigned long index);
    std::wstring getFontSize(const NodeHandles &marks, unsigned long index);
    std::wstring getFontColor(const NodeHandles &marks, unsigned long index);

    // A mark text is a printf-style format: "%%" is one "%", and each "%s"
    // takes the next template's placeholder ("&[d]", "&[p]", "&[t]").
    std::wstring changeTextFormat(const std::wstring &text, const std::list<int> &templates);
    std::wstring convertAmp2DoubleAmp(const std::wstring &text);

  private:
    bool m_headerFooter;
};

} // namespace nimbic_engine

#endif // NIMBIC_JT2PSD_CONVERTER_MARK_H
