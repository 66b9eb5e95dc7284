// The sheet of the stamp preview: the paper's size in points, the scale
// between paper points and preview points, and the sheet's rectangle in
// the preview.
#ifndef DIALOGEXT_DOCUMENT_SIZE_H
#define DIALOGEXT_DOCUMENT_SIZE_H

#include "model/dialogext_export.h"

#include <platform/geometry.h>
#include <platform/ppd.h>

#include <optional>
#include <string>
#include <vector>

// Where paper sizes come from: the custom paper's two items (tenths of a
// millimetre), the registered custom papers (millimetres as text, entry N-1
// for "custompapersizeN") and the host's PPD.
struct DIALOGEXT_API DocumentSizeSources {
    double customWidth = 0;
    double customLength = 0;
    std::vector<std::string> registeredWidths;
    std::vector<std::string> registeredLengths;
    platform::PpdHandle ppd = nullptr;
};

class DIALOGEXT_API QV27T4W8_CLS_DocumentSize {
  public:
    // The registered custom papers are numbered 1 to this.
    static constexpr int kRegisteredPapers = 10;
    // The aspect taken when there is no paper to go by: A4's.
    static constexpr double kDefaultAspect = 297.0 / 210.0;

    // The paper's width and height in points; 0 x 0 for a name the PPD
    // lacks or a registered paper outside 1 to 10.
    static platform::Size ppdSizeWithDocumentSize(const std::string &paperName, const DocumentSizeSources &sources);
    // sqrt(trunc32(w * h) / 483890) * 5.421562393505914; 0 for a paper of
    // no area.
    static double previewCharacterScaleForPaper(platform::Size paper);
    // The sheet inside a frame. Without a paper (no "documentsize" item, or
    // a paper of no area) the sheet takes A4's aspect; a portrait sheet is
    // never wider than high, any other never higher than wide.
    static platform::Rect calcScalingPreviewRect(platform::Rect frame, std::optional<platform::Size> paper,
                                                 const std::string &orientation);
};

#endif // DIALOGEXT_DOCUMENT_SIZE_H
