// Colours and text attributes of the previews: colour names of the
// settings, drawing colours, and the attribute dictionary of drawn text.
#ifndef DIALOGEXT_PREVIEW_COLORS_H
#define DIALOGEXT_PREVIEW_COLORS_H

#include "model/dialogext_export.h"

#include <platform/bundle.h>
#include <platform/drawing.h>

#include <map>
#include <optional>
#include <string>

// The colour a setting names: "lightblue", "purple", "yellow", "red",
// "green", "blue"; black for any other text.
DIALOGEXT_API platform::Color colorFromColorName(const std::string &name);
// The drawing colour of a colour: its sRGB components (the platform's
// colours are sRGB already).
DIALOGEXT_API platform::Color VH_CGColor(const platform::Color &color);

// The font table: the bundle resource "fonts" (plist), font item value to
// font name; empty without a bundle or a readable table.
DIALOGEXT_API std::map<std::string, std::string> VH_loadFontTable(const platform::Bundle *bundle);

// The attributes of drawn text: font, foreground colour and the optional
// vertical-forms flag.
struct DIALOGEXT_API QV27T4W8_CLS_TextAttributes {
    std::optional<platform::Font> font;
    platform::Color foreground{0, 0, 0, 1};
    std::optional<bool> verticalForms;

    // The font of that family and size; the system font at the size when
    // the system lacks the family.
    void VH_setFontWithFontName(const std::string &fontName, double fontSize);
    // The colour the value names.
    void VH_setTextColor(const std::string &colorName);
    // Vertical forms off for "lefttoright" and "lefttoright_rotated", on
    // for "toptobottom" and "toptobottom_rotated", unset otherwise.
    void VH_setTextVertical(const std::string &direction);
    bool VH_isVerticalForms() const { return verticalForms.value_or(false); }
    // The style a text line is drawn with.
    platform::TextStyle style() const;
};

#endif // DIALOGEXT_PREVIEW_COLORS_H
