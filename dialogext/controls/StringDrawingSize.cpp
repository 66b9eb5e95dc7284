/*
 * Measures text in a font, working out a line height from samples when the text is empty.
 */
#include "controls/StringDrawingSize.h"

platform::Size drawingSizeForFont(const std::string &text, const platform::Font &font) {
    return VH_lineSizeWithMultilineText(text, font);
}

platform::Size VH_lineSizeWithMultilineText(const std::string &text, const platform::Font &font) {
    if (text.empty()) {
        // Three lines minus two leaves one line's height, and any fixed extra cancels out: 62 - 42
        // = 20.
        const double line = platform::measure_text("a\n\na", font).height - platform::measure_text("a\na", font).height;
        return platform::Size{0, line};
    }
    return platform::measure_text(text, font);
}
