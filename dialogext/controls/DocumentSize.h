// The sheet of the stamp preview: the paper's size in points, the scale
// between paper points and preview points, and the sheet's rectangle in
// the preview.
#ifndef DIALOGEXT_DOCUMENT_SIZE_H
#define DIALOGEXT_DOCUMENT_SIZE_H

#include "model/dialogext_export.h"

#include <platform/geometry.h>
#include <platform/ppd.h>

#include <memory>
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

class QV27T4W8_CLS_CapsDB;
class PPD;

class DIALOGEXT_API QV27T4W8_CLS_DocumentSize {
  public:
    // Reads the shared context's database and the host's PPD.
    QV27T4W8_CLS_DocumentSize();
    QV27T4W8_CLS_DocumentSize(std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB, platform::PpdHandle ppd);
    // The registered custom papers (millimetres as text), from the PPD's
    // custom-paper store.
    void setRegisteredPapers(std::vector<std::string> widths, std::vector<std::string> lengths);
    // The registered custom papers of the PPD's store (its factory table
    // when the PPD holds none).
    void loadRegisteredPapers(const std::shared_ptr<PPD> &ppd);

    // "custompapersize_width_mm" by "custompapersize_length_mm".
    platform::Size loadCustomPaperSize() const;
    platform::Size ppdSizeWithDocumentSize(const std::string &paperName) const;
    // For the current "documentsize".
    double previewCharacterScale() const;
    platform::Rect calcScalingPreviewRect(platform::Rect frame) const;
    // The paper of "documentsize": none without the item.
    std::optional<platform::Size> documentPaper() const;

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

  private:
    DocumentSizeSources sources() const;
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    platform::PpdHandle ppd_ = nullptr;
    std::vector<std::string> registeredWidths_;
    std::vector<std::string> registeredLengths_;
};

#endif // DIALOGEXT_DOCUMENT_SIZE_H
