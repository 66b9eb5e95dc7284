/*
 * Translates setting values into what the previews draw with: colours, fonts and text direction.
 * The setters of QV27T4W8_CLS_TextAttributes each fill one attribute from a setting's text, and
 * style() combines them, supplying defaults for those left unset. The font table is loaded
 * separately and is not consulted by the font setter, which expects a real font name.
 */
#include "controls/PreviewColors.h"

#include <map>

platform::Color colorFromColorName(const std::string &name) {
    static const std::map<std::string, platform::Color> colors{
        {"lightblue", {0, 1, 1, 1}}, {"purple", {0.5, 0, 0.5, 1}}, {"yellow", {1, 1, 0, 1}},
        {"red", {1, 0, 0, 1}},       {"green", {0, 1, 0, 1}},      {"blue", {0, 0, 1, 1}},
    };
    // The match is exact and case-sensitive, so "Red" gives black.
    const auto found = colors.find(name);
    return found == colors.end() ? platform::Color{0, 0, 0, 1} : found->second;
}

std::map<std::string, std::string> VH_loadFontTable(const platform::Bundle *bundle) {
    std::map<std::string, std::string> table;
    if (bundle == nullptr) return table;
    auto plist = bundle->propertyListResource("fonts");
    if (!plist || plist->type() != platform::PropertyList::Type::Dictionary) return table;
    // Entries that are not strings are skipped without rejecting the rest of the table.
    for (const auto &entry : plist->entries())
        if (entry.second.type() == platform::PropertyList::Type::String) table[entry.first] = entry.second.string();
    return table;
}

platform::Color VH_CGColor(const platform::Color &color) { return color; }

void QV27T4W8_CLS_TextAttributes::VH_setFontWithFontName(const std::string &fontName, double fontSize) {
    // A font the system lacks falls back to the system font, so that the
    // previews always have one to draw with.
    if (auto named = platform::Font::named(fontName, fontSize > 0 ? fontSize : platform::Font::systemFontSize()))
        font = *named;
    else
        font = platform::Font::system(fontSize);
}

void QV27T4W8_CLS_TextAttributes::VH_setTextColor(const std::string &colorName) {
    foreground = VH_CGColor(colorFromColorName(colorName));
}

// Any other direction leaves the flag as it stands, so a value from an earlier call on the same
// object remains.
void QV27T4W8_CLS_TextAttributes::VH_setTextVertical(const std::string &direction) {
    if (direction == "lefttoright" || direction == "lefttoright_rotated")
        verticalForms = false;
    else if (direction == "toptobottom" || direction == "toptobottom_rotated")
        verticalForms = true;
}

platform::TextStyle QV27T4W8_CLS_TextAttributes::style() const {
    // An unset font becomes the system font and an unset direction draws horizontally, so style()
    // can be called before any setter.
    return platform::TextStyle{font.value_or(platform::Font::system()), foreground, VH_isVerticalForms()};
}
