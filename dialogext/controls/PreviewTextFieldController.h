// The font sample: a text field that shows "ABC123", or six symbol
// characters for a symbol font, in the chosen font and colour.
#ifndef DIALOGEXT_PREVIEW_TEXT_FIELD_CONTROLLER_H
#define DIALOGEXT_PREVIEW_TEXT_FIELD_CONTROLLER_H

#include "model/dialogext_export.h"

#include "model/CapsDB.h"

#include <platform/controls.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

class DIALOGEXT_API QV27T4W8_CLS_PreviewTextFieldController : public platform::Object {
  public:
    // Takes the shared database and reads the font table.
    QV27T4W8_CLS_PreviewTextFieldController();
    // Registers for batches, then updates the field.
    void awakeFromNib() override;
    // Updates once for a batch that holds one of the three items.
    void onPSDItemValueChanged(const PSDItemList &items);
    void updateView();
    std::shared_ptr<platform::TextField> view() const { return view_.lock(); }
    void setView(const std::shared_ptr<platform::TextField> &view) { view_ = view; }
    void setCapsDB(std::shared_ptr<QV27T4W8_CLS_CapsDB> db) { capsDB_ = std::move(db); }
    void setFonts(std::map<std::string, std::string> fonts) { fonts_ = std::move(fonts); }

    static constexpr double kSampleSize = 32;
    static constexpr char32_t kSymbolProbe = 0xF041;

    // U+F041, U+F042, U+F043, U+F031, U+F032, U+F033 as UTF-8.
    static std::string VH_pictString();
    // The sample text of a font: the symbols when it covers U+F041.
    static std::string sampleTextForFont(const platform::Font &font);
    // Update steps 1 to 3 on a field, with the font name the font table
    // gives for the font item (none when the value is not in the table):
    // a font the system has sets the field's text and font; the colour
    // always follows.
    static void updateField(platform::TextField &field, const std::optional<std::string> &fontName,
                            const std::string &colorName);

  private:
    std::weak_ptr<platform::TextField> view_;
    std::string fontNameItemName_, fontColorItemName_, fontSizeItemName_;
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    std::map<std::string, std::string> fonts_;
};

#endif // DIALOGEXT_PREVIEW_TEXT_FIELD_CONTROLLER_H
