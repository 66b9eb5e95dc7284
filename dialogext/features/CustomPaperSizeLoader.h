// Offers the ten custom paper slots of the PPD as choices of the paper-size
// items and writes the custom-paper text into "custompapersize_setting".
#ifndef DIALOGEXT_CUSTOM_PAPER_SIZE_LOADER_H
#define DIALOGEXT_CUSTOM_PAPER_SIZE_LOADER_H

#include "model/CapsDB.h"
#include "model/PPD.h"
#include "model/dialogext_export.h"

#include <memory>
#include <string>
#include <vector>

class DIALOGEXT_API QV27T4W8_CLS_CustomPaperSizeLoader {
  public:
    explicit QV27T4W8_CLS_CustomPaperSizeLoader(std::shared_ptr<PPD> ppd) : ppd_(std::move(ppd)) {}
    void updateCapsDB(QV27T4W8_CLS_CapsDB &capsDB) const;
    static const std::vector<std::string> &VH_listOfPaperSizePSDItems();
    // Drops every choice longer than "custompapersize" that begins with it.
    static void VH_removeCustomPaperElements(QV27T4W8_CLS_PickOneItem &item);
    std::vector<ElementPtr> VH_customPaperElements() const;
    // Ten records "custompapersizeN:unit:width:length;".
    ValuePtr VH_valueOfCustomPaperRegisterTablePSD() const;
    // The text of a custom paper table: always ten records of four fields.
    static std::string customPaperText(const platform::PropertyList &table);
    static std::string VH_escapeMorvTableStringValue(const std::string &text);
    const std::shared_ptr<PPD> &ppd() const { return ppd_; }

  private:
    std::shared_ptr<PPD> ppd_;
};

#endif // DIALOGEXT_CUSTOM_PAPER_SIZE_LOADER_H
