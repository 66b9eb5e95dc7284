// Drawing over cairo: bitmaps of 8 bits per component with premultiplied
// alpha, a canvas with coordinates growing upwards, text lines laid out by
// pango, and view trees written as PNG files.
#ifndef PLATFORM_DRAWING_H
#define PLATFORM_DRAWING_H

#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/text.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace platform {

class Image;
class View;

// An offscreen bitmap, transparent when made.
class Bitmap {
  public:
    Bitmap(int width, int height);
    ~Bitmap();
    Bitmap(const Bitmap &) = delete;
    Bitmap &operator=(const Bitmap &) = delete;

    // A PNG file read into a bitmap, or nothing.
    static std::unique_ptr<Bitmap> readPNG(const std::string &path);

    int width() const { return width_; }
    int height() const { return height_; }
    // A pixel, rows counted from the top, components 0 to 1 without the
    // premultiplication; transparent outside the bitmap.
    Color pixel(int x, int y) const;
    // The bitmap as a PNG file at path, by writeFileAtomically.
    bool writePNG(const std::string &path) const;
    cairo_surface_t *surface() const { return surface_; }

  private:
    explicit Bitmap(cairo_surface_t *surface);
    cairo_surface_t *surface_;
    int width_;
    int height_;
};

// One line of text with its attributes, measured typographically.
struct TextStyle {
    Font font;
    Color color;
    // Vertical forms: glyphs set for top-to-bottom text (pango's vertical
    // gravity), the line then running downwards.
    bool vertical = false;
};

class TextLine {
  public:
    TextLine(const std::string &text, const TextStyle &style);
    ~TextLine();
    TextLine(const TextLine &) = delete;
    TextLine &operator=(const TextLine &) = delete;
    // Advance along the line, and the extent above and below the baseline.
    double width() const { return width_; }
    double ascent() const { return ascent_; }
    double descent() const { return descent_; }
    const std::string &text() const { return text_; }
    const TextStyle &style() const { return style_; }

  private:
    friend class Canvas;
    std::string text_;
    TextStyle style_;
    void *layout_;
    double width_ = 0;
    double ascent_ = 0;
    double descent_ = 0;
};

// Draws into a bitmap. The origin is the bitmap's lower-left corner unless
// the canvas is flipped (then upper-left, y growing downwards).
class Canvas {
  public:
    explicit Canvas(Bitmap &bitmap, bool flipped = false);
    ~Canvas();
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    void save();
    void restore();
    void translate(double dx, double dy);
    // Counter-clockwise in unflipped coordinates.
    void rotate(double radians);
    void scale(double sx, double sy);
    void clip(Rect rect);
    // Turns the coordinates upside down within a height: a view whose
    // origin is its top-left corner draws after this. Undone by restore.
    void flipVertically(double height);

    void fillRect(Rect rect, Color color);
    void strokeRect(Rect rect, Color color, double lineWidth = 1);
    void strokeLine(Point from, Point to, Color color, double lineWidth = 1);
    void fillTriangle(Point a, Point b, Point c, Color color);
    // A linear gradient between two points, not extended beyond them.
    void drawLinearGradient(Rect area, Point from, Color fromColor, Point to, Color toColor);
    // The keyboard focus ring around a rectangle.
    void drawFocusRing(Rect rect);
    // An image scaled into a rectangle, with an opacity.
    void drawImage(const Image &image, Rect rect, double fraction = 1);
    void drawBitmap(const Bitmap &bitmap, Rect rect, double fraction = 1);

    // A line with its baseline's start at a point; vertical lines start at
    // the top and run downwards.
    void drawLine(const TextLine &line, Point baselineStart);
    // Text set at a point (its top-left corner), lines broken at line
    // feeds, clipped to a width when one is given.
    void drawText(const std::string &text, Point topLeft, const TextStyle &style, double clipWidth = -1);

    bool isFlipped() const { return flipped_; }
    cairo_t *context() const { return cr_; }

  private:
    cairo_t *cr_;
    int height_;
    bool flipped_;
    std::vector<bool> saved_;
};

// Draws a view and its visible sub-views (their plain looks) into a canvas
// whose origin is the view's lower-left corner.
void draw_view_tree(const View &view, Canvas &canvas);
// Writes a view tree as a PNG of the view's size, on white.
bool write_view_png(const View &view, const std::string &path, double scale = 1);

} // namespace platform

#endif // PLATFORM_DRAWING_H
