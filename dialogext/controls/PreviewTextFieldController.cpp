/*
 * Draws a font sample that follows the settings database. awakeFromNib registers
 * onPSDItemValueChanged as an observer and draws once; a later batch that names a watched item
 * leads to the same updateView, which looks up font and colour and hands them to the static
 * updateField. The database must be set before awakeFromNib, since the observer is added there and
 * nowhere else.
 */
#include "controls/PreviewTextFieldController.h"

#include "controls/PreviewColors.h"
#include "controls/PreviewItems.h"

namespace {

// The comma expression runs the registration while static objects are initialised; the constant
// only gives the call a place to run.
const bool kRegistered = (platform::register_class<QV27T4W8_CLS_PreviewTextFieldController>(
                              "QV27T4W8_CLS_PreviewTextFieldController"),
                          true);

} // namespace

QV27T4W8_CLS_PreviewTextFieldController::QV27T4W8_CLS_PreviewTextFieldController()
    : capsDB_(previewCapsDB()), fonts_(previewFontTable()) {
    declareClass("QV27T4W8_CLS_PreviewTextFieldController");
    addAttribute(
        "view", [this](const platform::Value &v) { view_ = v.as<platform::TextField>(); },
        [this] { return platform::Value(view()); });
    addAttribute(
        "fontNameItemName", [this](const platform::Value &v) { fontNameItemName_ = v.toString(); },
        [this] { return platform::Value(fontNameItemName_); });
    addAttribute(
        "fontColorItemName", [this](const platform::Value &v) { fontColorItemName_ = v.toString(); },
        [this] { return platform::Value(fontColorItemName_); });
    addAttribute(
        "fontSizeItemName", [this](const platform::Value &v) { fontSizeItemName_ = v.toString(); },
        [this] { return platform::Value(fontSizeItemName_); });
}

void QV27T4W8_CLS_PreviewTextFieldController::awakeFromNib() {
    if (capsDB_)
        capsDB_->addItemObserver(self<QV27T4W8_CLS_PreviewTextFieldController>(),
                                 &QV27T4W8_CLS_PreviewTextFieldController::onPSDItemValueChanged);
    updateView();
}

void QV27T4W8_CLS_PreviewTextFieldController::onPSDItemValueChanged(const PSDItemList &items) {
    if (containsPSDItemNames(items, {fontNameItemName_, fontColorItemName_, fontSizeItemName_})) updateView();
}

void QV27T4W8_CLS_PreviewTextFieldController::updateView() {
    auto field = view();
    // The field is held weakly and may be gone; the locked pointer keeps it alive for this call.
    if (!field || !capsDB_) return;
    updateField(*field, previewFontName(*capsDB_, fontNameItemName_, fonts_),
                previewItemString(*capsDB_, fontColorItemName_));
}

// U+F031 gives EF 80 B1. U+F041 overflows the six bits of the last byte, carries one into the
// middle byte and gives EF 81 81.
std::string QV27T4W8_CLS_PreviewTextFieldController::VH_pictString() {
    // Each U+F0xx is EF 80 xx + 0x80 in UTF-8.
    return "\xEF\x81\x81\xEF\x81\x82\xEF\x81\x83\xEF\x80\xB1\xEF\x80\xB2\xEF\x80\xB3";
}

std::string QV27T4W8_CLS_PreviewTextFieldController::sampleTextForFont(const platform::Font &font) {
    return font.covers(kSymbolProbe) ? VH_pictString() : std::string("ABC123");
}

void QV27T4W8_CLS_PreviewTextFieldController::updateField(platform::TextField &field,
                                                          const std::optional<std::string> &fontName,
                                                          const std::string &colorName) {
    // A name missing from the table, or a font the system lacks, leaves the earlier text and font
    // in place. The two change together, so the sample text suits the font it is shown in.
    if (fontName)
        if (auto font = platform::Font::named(*fontName, kSampleSize)) {
            field.setStringValue(sampleTextForFont(*font));
            field.setFont(*font);
        }
    field.setTextColor(colorFromColorName(colorName));
}
