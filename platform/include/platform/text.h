// Fonts and text measuring over fontconfig and pango.
#ifndef PLATFORM_TEXT_H
#define PLATFORM_TEXT_H

#include <optional>
#include <string>

#include "platform/geometry.h"

namespace platform {

// A font: a fontconfig family and a size in points.
class Font {
  public:
    Font() = default;
    Font(std::string family, double size) : family_(std::move(family)), size_(size) {}

    // The named family at a size, or nothing when the system has no font
    // of that family.
    static std::optional<Font> named(const std::string &family, double size);
    // The user-interface font: the generic family "sans-serif", which
    // fontconfig maps to the system's sans-serif face.
    static Font system(double size = systemFontSize());
    static double systemFontSize() { return 13; }

    const std::string &family() const { return family_; }
    double size() const { return size_; }
    // Whether the font has a glyph for a character.
    bool covers(char32_t character) const;

  private:
    std::string family_ = "sans-serif";
    double size_ = 13;
};

// Makes the fonts of a font file known to this process (fontconfig's
// application fonts); false when fontconfig refuses the file.
bool add_application_font(const std::string &path);

// A container without a width limit.
constexpr double kUnlimitedWidth = -1;

// The size a text takes when laid out in a container of the given width (or
// without limit): no padding, lines broken only at line feeds, the width
// that of the widest line but no more than the container's. An empty text
// takes 0 x 0.
Size measure_text(const std::string &text, const Font &font, double containerWidth = kUnlimitedWidth);
// The height of one line of the font.
double default_line_height(const Font &font);

} // namespace platform

#endif // PLATFORM_TEXT_H
