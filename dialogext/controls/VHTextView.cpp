/*
 * Paints the stamp preview from stored state: setters and view attributes only record position,
 * angle, colour and paper, and draw reads them all. The sheet is fitted to the current bounds,
 * while the text is placed from a centre fixed by the first setFrame. The position, angle and
 * paper setters request no redraw, so a caller finishes a group of changes with setNeedsDisplay.
 */
#include "controls/VHTextView.h"

#include "controls/DocumentSize.h"
#include "controls/PSDKeyLabeler.h"

#include <cmath>

namespace {

// Made by name when a view resource holds one.
const bool kRegistered = (platform::register_class<QV27T4W8_CLS_VHTextView>("QV27T4W8_CLS_VHTextView"), true);

} // namespace

QV27T4W8_CLS_VHTextView::QV27T4W8_CLS_VHTextView() {
    declareClass("QV27T4W8_CLS_VHTextView");
    setEditable(false);
    addAttribute(
        "x", [this](const platform::Value &v) { x_ = v.toReal(); }, [this] { return platform::Value(x_); });
    addAttribute(
        "y", [this](const platform::Value &v) { y_ = v.toReal(); }, [this] { return platform::Value(y_); });
    addAttribute(
        "angle", [this](const platform::Value &v) { angle_ = v.toReal(); },
        [this] { return platform::Value(angle_); });
    // Accepted from the view; the drawing uses the view's own font.
    addAttribute(
        "fontName", [](const platform::Value &) {}, nullptr);
    addAttribute(
        "fontSize", [](const platform::Value &) {}, nullptr);
}

void QV27T4W8_CLS_VHTextView::setFrame(platform::Rect frame) {
    platform::TextView::setFrame(frame);
    // The centre is that of the frame the view was created with.
    if (!centerSet_) {
        center_ = platform::Point{frame.width() / 2, frame.height() / 2};
        centerSet_ = true;
    }
}

void QV27T4W8_CLS_VHTextView::setPaper(std::optional<platform::Size> paper, const std::string &orientation) {
    paper_ = paper;
    orientation_ = orientation;
}

void QV27T4W8_CLS_VHTextView::awakeFromNib() { drawsBackground_ = false; }

// Only the size of rect counts, rounded to whole pixels (210.4 becomes 210); its origin is
// ignored.
std::unique_ptr<platform::Bitmap> QV27T4W8_CLS_VHTextView::VHStamp_drawOffscreen(platform::Rect rect) {
    auto bitmap = std::make_unique<platform::Bitmap>(static_cast<int>(std::lround(rect.width())),
                                                     static_cast<int>(std::lround(rect.height())));
    platform::Canvas canvas(*bitmap);
    canvas.fillRect(platform::Rect(0, 0, bitmap->width(), bitmap->height()), platform::Color{1, 1, 1, 1});
    return bitmap;
}

void QV27T4W8_CLS_VHTextView::draw(platform::Canvas &canvas) const {
    canvas.save();
    // The view's origin is its top-left corner, y growing downwards.
    canvas.flipVertically(bounds().height());
    const platform::Rect sheet = QV27T4W8_CLS_DocumentSize::calcScalingPreviewRect(bounds(), paper_, orientation_);
    // Rebuilt on every draw and kept in a mutable member because draw is const, so a pointer
    // obtained from offscreen() lasts only until the next draw.
    offscreen_ = VHStamp_drawOffscreen(sheet);
    canvas.drawBitmap(*offscreen_, sheet);
    // Text reaching past the sheet is cut at its edge; restore lifts the clip again.
    canvas.clip(sheet);
    const std::string &text = string();
    if (drawsText_ && !text.empty()) {
        const platform::Size size = QV27T4W8_CLS_PSDKeyLabeler::VH_sizeForStringDrawing(text, font());
        // Reverses the direction of the angle: 90 becomes 270, a turn of -90 degrees.
        const double t = 360 - angle_;
        const double theta = M_PI * t / 180;
        const double w2 = size.width / 2, h2 = size.height / 2;
        // Text is drawn from a corner but must turn about its centre, so the rotated half-size is
        // subtracted from the target. For 40 by 10 text at angle 90, dx is 5 and dy is -20.
        const double dx = w2 * std::cos(theta) - h2 * std::sin(theta);
        const double dy = h2 * std::cos(theta) + w2 * std::sin(theta);
        const float fx = static_cast<float>(x_), fy = static_cast<float>(y_);
        // Translate before rotate, so that the offset is measured along the view's axes and not
        // the text's. y_ grows upwards, hence the minus.
        canvas.translate(center_.x - dx + fx, center_.y - dy - fy);
        canvas.rotate(theta);
        canvas.drawText(text, platform::Point{0, 0}, platform::TextStyle{font(), color_, false});
    }
    canvas.restore();
}
