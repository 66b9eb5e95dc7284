#include "controls/PreviewTextFieldController.h"

#include "controls/PreviewColors.h"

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
    if (fontName)
        if (auto font = platform::Font::named(*fontName, kSampleSize)) {
            field.setStringValue(sampleTextForFont(*font));
            field.setFont(*font);
        }
    field.setTextColor(colorFromColorName(colorName));
}
