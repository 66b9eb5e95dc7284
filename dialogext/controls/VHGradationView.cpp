/*
 * Paints a shaded colour rectangle through a cached bitmap. The colour arrives as integers from 0
 * to 255, by attribute or by setColor, and draw scales it to fractions for
 * VH_drawOffscreenWithRect. The bitmap made by the first draw serves the later ones, so colour and
 * frame size have to be set before then.
 */
#include "controls/VHGradationView.h"

#include <cmath>

namespace {

// Multiplies red, green and blue but not alpha, so the shaded end is darker yet equally opaque.
constexpr double kShade = 0.9;

} // namespace

namespace {

// Made by name when a view resource holds one.
const bool kRegistered = (platform::register_class<QV27T4W8_CLS_VHGradationView>("QV27T4W8_CLS_VHGradationView"), true);

} // namespace

QV27T4W8_CLS_VHGradationView::QV27T4W8_CLS_VHGradationView() {
    declareClass("QV27T4W8_CLS_VHGradationView");
    addAttribute(
        "R", [this](const platform::Value &v) { red_ = static_cast<long>(v.toInteger()); },
        [this] { return platform::Value(red_); });
    addAttribute(
        "G", [this](const platform::Value &v) { green_ = static_cast<long>(v.toInteger()); },
        [this] { return platform::Value(green_); });
    addAttribute(
        "B", [this](const platform::Value &v) { blue_ = static_cast<long>(v.toInteger()); },
        [this] { return platform::Value(blue_); });
    // Unset reads back as an empty value, which keeps it apart from 0, fully transparent.
    addAttribute(
        "alpha", [this](const platform::Value &v) { alpha_ = static_cast<long>(v.toInteger()); },
        [this] { return alpha_ ? platform::Value(*alpha_) : platform::Value(); });
}

void QV27T4W8_CLS_VHGradationView::setColor(long red, long green, long blue, std::optional<long> alpha) {
    red_ = red;
    green_ = green;
    blue_ = blue;
    alpha_ = alpha;
}

std::unique_ptr<platform::Bitmap> QV27T4W8_CLS_VHGradationView::VH_drawOffscreenWithRect(platform::Rect rect,
                                                                                       double red, double green,
                                                                                       double blue, double alpha) {
    // Bitmaps have whole pixels, so a width of 10.5 becomes 11. The origin of the rectangle is not
    // used.
    const int w = static_cast<int>(std::lround(rect.width())), h = static_cast<int>(std::lround(rect.height()));
    auto bitmap = std::make_unique<platform::Bitmap>(w, h);
    platform::Canvas canvas(*bitmap);
    const platform::Color color{red, green, blue, alpha};
    // This fill supplies the upper half and must come first, as the gradient is painted over it.
    canvas.fillRect(platform::Rect(0, 0, w, h), color);
    const platform::Color shaded{red * kShade, green * kShade, blue * kShade, alpha};
    // For 40 by 20 the gradient runs from (20, 10), shaded, to (20, 0), plain. A red of 200 is
    // about 0.784 at the bottom edge and 0.706 at the middle.
    canvas.drawLinearGradient(platform::Rect(0, 0, w, h), platform::Point{w / 2.0, h / 2.0}, shaded,
                              platform::Point{w / 2.0, 0}, color);
    return bitmap;
}

void QV27T4W8_CLS_VHGradationView::draw(platform::Canvas &canvas) const {
    // The member is mutable so that this const method can fill it on first use.
    if (!offscreen_) {
        const double a = alpha_ ? *alpha_ / 255.0 : 1.0;
        offscreen_ = VH_drawOffscreenWithRect(platform::Rect(0, 0, frame().width(), frame().height()),
                                              red_ / 255.0, green_ / 255.0, blue_ / 255.0, a);
    }
    canvas.drawBitmap(*offscreen_, platform::Rect(0, 0, frame().width(), frame().height()));
}
