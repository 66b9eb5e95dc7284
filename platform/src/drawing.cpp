/*
 * Paints shapes, bitmaps and Pango text onto cairo image surfaces, and renders a tree of views to
 * a PNG. A Canvas draws into a Bitmap's surface and tracks in flipped_ whether y runs down; text
 * and bitmaps consult that flag to come out upright under either direction. The flag must change
 * together with cairo's transform, which is why save, restore and flipVertically handle both. For
 * a view, write_view_png makes the bitmap and canvas, draw_view_tree recurses through the
 * subviews, and writePNG encodes the result.
 */
#include "platform/drawing.h"
#include "platform/atomic_file.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <pango/pangocairo.h>

#include "pango_support.h"
#include "platform/controls.h"

namespace platform {

namespace {

// Focus rings: a translucent blue band this wide around the rectangle.
constexpr double kFocusRingWidth = 3;
const Color kFocusRingColor{0.23, 0.51, 0.96, 0.6};

void set_color(cairo_t *cr, Color c) { cairo_set_source_rgba(cr, c.red, c.green, c.blue, c.alpha); }

// A layout on a context of its own, measured in points.
PangoLayout *make_layout(const std::string &text, const TextStyle &style) {
    PangoContext *context = detail::new_pango_context();
    // The strong hint applies the east gravity whatever the script; by default Pango would let
    // each script choose its own.
    if (style.vertical) {
        pango_context_set_base_gravity(context, PANGO_GRAVITY_EAST);
        pango_context_set_gravity_hint(context, PANGO_GRAVITY_HINT_STRONG);
    }
    PangoLayout *layout = pango_layout_new(context);
    // The layout holds its own reference to the context, so this one can go. The caller owns the
    // returned layout and must unref it.
    g_object_unref(context);
    PangoFontDescription *d = detail::describe_font(style.font);
    pango_layout_set_font_description(layout, d);
    pango_font_description_free(d);
    detail::set_layout_text(layout, text);
    return layout;
}

} // namespace

// Sizes below 1 are raised to 1: Bitmap(0, 40) is 1 by 40 pixels.
Bitmap::Bitmap(int width, int height)
    : Bitmap(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, width), std::max(1, height))) {}

// Takes over the caller's reference to the surface, which the destructor drops.
Bitmap::Bitmap(cairo_surface_t *surface)
    : surface_(surface), width_(cairo_image_surface_get_width(surface)),
      height_(cairo_image_surface_get_height(surface)) {}

Bitmap::~Bitmap() { cairo_surface_destroy(surface_); }

// Returns null when cairo cannot read or decode the file.
std::unique_ptr<Bitmap> Bitmap::readPNG(const std::string &path) {
    cairo_surface_t *png = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(png);
        return nullptr;
    }
    // Copied into the one pixel format the bitmaps use.
    auto bitmap = std::unique_ptr<Bitmap>(
        new Bitmap(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png)));
    cairo_t *cr = cairo_create(bitmap->surface_);
    cairo_set_source_surface(cr, png, 0, 0);
    // SOURCE copies colour and alpha as they are instead of blending them with the target.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(png);
    return bitmap;
}

// Row 0 is the top one, whatever direction a canvas uses. Coordinates outside the bitmap read as
// transparent.
Color Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color{0, 0, 0, 0};
    // Pending drawing must reach memory before the bytes are read directly.
    cairo_surface_flush(surface_);
    const unsigned char *data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const uint32_t p = *reinterpret_cast<const uint32_t *>(data + y * stride + x * 4);
    // ARGB32 stores colours already multiplied by alpha, so they are divided back: 0x80400000 has
    // alpha 128/255 and stored red 64/255, which gives red 0.5. Zero alpha is answered first, as
    // it cannot be divided by.
    const double a = ((p >> 24) & 0xFF) / 255.0;
    if (a == 0) return Color{0, 0, 0, 0};
    return Color{((p >> 16) & 0xFF) / 255.0 / a, ((p >> 8) & 0xFF) / 255.0 / a, (p & 0xFF) / 255.0 / a, a};
}

bool Bitmap::writePNG(const std::string &path) const {
    cairo_surface_flush(surface_);
    // Encoded in memory, then written as every named file is: see writeFileAtomically.
    std::string bytes;
    // Captures nothing, so that it converts to the plain function pointer cairo takes; the string
    // arrives through closure. An error status makes the encoding fail, and then no file is
    // written.
    const auto append = [](void *closure, const unsigned char *data, unsigned int length) {
        try { // nothing may unwind through cairo
            static_cast<std::string *>(closure)->append(reinterpret_cast<const char *>(data), length);
        } catch (...) {
            return CAIRO_STATUS_NO_MEMORY;
        }
        return CAIRO_STATUS_SUCCESS;
    };
    return cairo_surface_write_to_png_stream(surface_, append, &bytes) == CAIRO_STATUS_SUCCESS &&
           writeFileAtomically(path, bytes);
}

// Measures once, turning Pango units into points. A logical height of 20 with its top at 0 and the
// baseline at 15 gives ascent 15 and descent 5. Empty text keeps its measured height but has no
// width.
TextLine::TextLine(const std::string &text, const TextStyle &style) : text_(text), style_(style) {
    PangoLayout *layout = make_layout(text, style);
    layout_ = layout;
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const double baseline = double(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    width_ = double(logical.width) / PANGO_SCALE;
    ascent_ = baseline - double(logical.y) / PANGO_SCALE;
    descent_ = double(logical.height) / PANGO_SCALE - ascent_;
    if (text.empty()) width_ = 0;
}

TextLine::~TextLine() { g_object_unref(static_cast<PangoLayout *>(layout_)); }

Canvas::Canvas(Bitmap &bitmap, bool flipped)
    : cr_(cairo_create(bitmap.surface())), height_(bitmap.height()), flipped_(flipped) {
    // Cairo's y runs down from the top. Unless flipped, y is mapped to height - y: on a bitmap 100
    // high, 0 lands on the bottom edge and 100 on the top.
    if (!flipped_) {
        cairo_translate(cr_, 0, height_);
        cairo_scale(cr_, 1, -1);
    }
}

Canvas::~Canvas() { cairo_destroy(cr_); }

// flipped_ is not part of cairo's state, so it gets a stack of its own, kept in step with cairo's.
void Canvas::save() {
    cairo_save(cr_);
    saved_.push_back(flipped_);
}

void Canvas::restore() {
    // An unmatched restore is ignored; passed on, it would put the cairo context into a lasting
    // error state.
    if (saved_.empty()) return;
    cairo_restore(cr_);
    flipped_ = saved_.back();
    saved_.pop_back();
}

// Maps y to height - y in the current coordinates. A second call with the same height undoes the
// first.
void Canvas::flipVertically(double height) {
    cairo_translate(cr_, 0, height);
    cairo_scale(cr_, 1, -1);
    flipped_ = !flipped_;
}
void Canvas::translate(double dx, double dy) { cairo_translate(cr_, dx, dy); }
void Canvas::rotate(double radians) { cairo_rotate(cr_, radians); }
void Canvas::scale(double sx, double sy) { cairo_scale(cr_, sx, sy); }

// Intersects with the clip in force, so it can only shrink the area; restore brings the earlier
// one back.
void Canvas::clip(Rect r) {
    cairo_rectangle(cr_, r.minX(), r.minY(), r.width(), r.height());
    cairo_clip(cr_);
}

void Canvas::fillRect(Rect r, Color color) {
    set_color(cr_, color);
    cairo_rectangle(cr_, r.minX(), r.minY(), r.width(), r.height());
    cairo_fill(cr_);
}

void Canvas::strokeRect(Rect r, Color color, double lineWidth) {
    set_color(cr_, color);
    cairo_set_line_width(cr_, lineWidth);
    cairo_rectangle(cr_, r.minX() + lineWidth / 2, r.minY() + lineWidth / 2, r.width() - lineWidth,
                    r.height() - lineWidth);
    cairo_stroke(cr_);
}

void Canvas::strokeLine(Point from, Point to, Color color, double lineWidth) {
    set_color(cr_, color);
    cairo_set_line_width(cr_, lineWidth);
    cairo_move_to(cr_, from.x, from.y);
    cairo_line_to(cr_, to.x, to.y);
    cairo_stroke(cr_);
}

void Canvas::fillTriangle(Point a, Point b, Point c, Color color) {
    set_color(cr_, color);
    cairo_move_to(cr_, a.x, a.y);
    cairo_line_to(cr_, b.x, b.y);
    cairo_line_to(cr_, c.x, c.y);
    cairo_close_path(cr_);
    cairo_fill(cr_);
}

void Canvas::drawLinearGradient(Rect area, Point from, Color c0, Point to, Color c1) {
    cairo_pattern_t *p = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    cairo_pattern_add_color_stop_rgba(p, 0, c0.red, c0.green, c0.blue, c0.alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, c1.red, c1.green, c1.blue, c1.alpha);
    // Not extended: beyond its ends the gradient paints nothing.
    cairo_pattern_set_extend(p, CAIRO_EXTEND_NONE);
    // Keeps the clip and the gradient source from leaking into later drawing.
    cairo_save(cr_);
    cairo_rectangle(cr_, area.minX(), area.minY(), area.width(), area.height());
    cairo_clip(cr_);
    cairo_set_source(cr_, p);
    cairo_paint(cr_);
    cairo_restore(cr_);
    cairo_pattern_destroy(p);
}

void Canvas::drawFocusRing(Rect r) {
    set_color(cr_, kFocusRingColor);
    cairo_set_line_width(cr_, kFocusRingWidth);
    // Moved out by half the band, so the ring lies wholly outside r: for edges at 10 and 50 it
    // covers 7 to 10 and 50 to 53.
    cairo_rectangle(cr_, r.minX() - kFocusRingWidth / 2, r.minY() - kFocusRingWidth / 2,
                    r.width() + kFocusRingWidth, r.height() + kFocusRingWidth);
    cairo_stroke(cr_);
}

void Canvas::drawBitmap(const Bitmap &bitmap, Rect r, double fraction) {
    // An empty bitmap would mean a division by zero in the scale below.
    if (r.isEmpty() || bitmap.width() <= 0 || bitmap.height() <= 0) return;
    cairo_save(cr_);
    cairo_translate(cr_, r.minX(), r.minY());
    // Bitmaps are stored top row first: in upward coordinates they are
    // turned so that their top lands at the rectangle's top.
    if (!flipped_) {
        cairo_translate(cr_, 0, r.height());
        cairo_scale(cr_, 1, -1);
    }
    // One unit is now one bitmap pixel. Each axis is scaled on its own, so proportions are kept
    // only if r has the bitmap's.
    cairo_scale(cr_, r.width() / bitmap.width(), r.height() / bitmap.height());
    cairo_set_source_surface(cr_, bitmap.surface(), 0, 0);
    cairo_paint_with_alpha(cr_, fraction);
    cairo_restore(cr_);
}

// Any non-empty name draws the same icon. Otherwise the file is read again at each call, and an
// unreadable one draws nothing.
void Canvas::drawImage(const Image &image, Rect r, double fraction) {
    if (!image.name().empty()) {
        // The caution icon: a yellow triangle with a mark.
        fillTriangle(Point{r.minX(), r.minY()}, Point{r.maxX(), r.minY()}, Point{r.midX(), r.maxY()},
                     Color{0.98, 0.78, 0.1, fraction});
        strokeLine(Point{r.midX(), r.minY() + r.height() * 0.35}, Point{r.midX(), r.minY() + r.height() * 0.7},
                   Color{0, 0, 0, fraction}, std::max(1.0, r.width() / 10));
        return;
    }
    auto bitmap = Bitmap::readPNG(image.path());
    if (bitmap) drawBitmap(*bitmap, r, fraction);
}

// start is the left end of the baseline, whereas drawText takes the top left corner.
void Canvas::drawLine(const TextLine &line, Point start) {
    PangoLayout *layout = static_cast<PangoLayout *>(line.layout_);
    cairo_save(cr_);
    cairo_translate(cr_, start.x, start.y);
    // Glyphs need y running down, so an upward canvas is turned about the start point.
    if (!flipped_) cairo_scale(cr_, 1, -1);
    set_color(cr_, line.style().color);
    // The layout was made apart from this canvas and must be matched to its current transform
    // before it is shown.
    pango_cairo_update_layout(cr_, layout);
    const double baseline = double(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    // Pango places a layout by its top, so it is raised by the baseline's depth.
    cairo_move_to(cr_, 0, -baseline);
    pango_cairo_show_layout(cr_, layout);
    cairo_restore(cr_);
}

void Canvas::drawText(const std::string &text, Point topLeft, const TextStyle &style, double clipWidth) {
    PangoLayout *layout = make_layout(text, style);
    cairo_save(cr_);
    cairo_translate(cr_, topLeft.x, topLeft.y);
    if (!flipped_) cairo_scale(cr_, 1, -1);
    // A negative width means no clipping, while 0 hides the text. The height is simply large
    // enough not to cut.
    if (clipWidth >= 0) {
        cairo_rectangle(cr_, 0, 0, clipWidth, 1e6);
        cairo_clip(cr_);
    }
    set_color(cr_, style.color);
    pango_cairo_update_layout(cr_, layout);
    cairo_move_to(cr_, 0, 0);
    pango_cairo_show_layout(cr_, layout);
    cairo_restore(cr_);
    g_object_unref(layout);
}

// Paints a view before its subviews, so later ones cover earlier ones. Clips intersect on the way
// down, so no descendant paints outside an ancestor's bounds.
void draw_view_tree(const View &view, Canvas &canvas) {
    if (view.isHidden()) return;
    canvas.save();
    canvas.clip(view.bounds());
    view.draw(canvas);
    for (const auto &sub : view.subviews()) {
        canvas.save();
        // Each view draws in its own coordinates; the surrounding save and restore stop this
        // offset from reaching the next sibling.
        canvas.translate(sub->frame().minX(), sub->frame().minY());
        draw_view_tree(*sub, canvas);
        canvas.restore();
    }
    canvas.restore();
}

bool write_view_png(const View &view, const std::string &path, double scale) {
    // Rounded up so that a partial last pixel is kept: 33.3 points at scale 1.5 is 49.95, hence 50
    // pixels.
    const int w = static_cast<int>(std::ceil(view.frame().width() * scale));
    const int h = static_cast<int>(std::ceil(view.frame().height() * scale));
    Bitmap bitmap(w, h);
    Canvas canvas(bitmap);
    // Filled before scaling, because w and h are already in pixels.
    canvas.fillRect(Rect(0, 0, w, h), Color{1, 1, 1, 1});
    canvas.scale(scale, scale);
    draw_view_tree(view, canvas);
    return bitmap.writePNG(path);
}

} // namespace platform
