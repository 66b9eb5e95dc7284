/*
 * Draws and measures table cells that show images at the left and a text after them. In both cells
 * the images are drawn first, and the size they took decides where the text rectangle begins. The
 * static functions work from their arguments alone, while the overrides fetch the cell's content
 * and highlight state and forward them. The second cell reuses the text placement, text drawing
 * and highlight rule of the first.
 */
#include "controls/ImageTextCell.h"

#include <platform/application.h>
#include <platform/controls.h>

namespace {
const platform::Color kTextColor{0, 0, 0, 1};
const platform::Color kHighlightColor{1, 1, 1, 1};
const platform::Color kBlue{0, 0, 1, 1};
const double kFontSize = 13;

platform::TextStyle styleWith(platform::Color color) {
    platform::TextStyle style;
    style.font = platform::Font("", kFontSize);
    style.color = color;
    return style;
}

// Keeps the image's proportions: a 32 x 64 image at height 16 becomes 8 wide. An image of no
// height gets width 0 instead of a division by zero.
double scaledWidth(const platform::Image &image, double height) {
    const auto size = image.size();
    return size.height > 0 ? size.width * height / size.height : 0;
}
} // namespace

platform::Size QV27T4W8_CLS_ImageTextCell::VH_drawImage(platform::Canvas &canvas, platform::Rect frame,
                                                        const platform::Image *image) {
    // The zero width tells VH_textRect that there is no icon to step over.
    if (!image || !image->isValid()) return platform::Size{0, 0};
    const double width = scaledWidth(*image, kIconHeight);
    canvas.drawImage(*image, platform::Rect(frame.minX() + kInset, frame.minY(), width, kIconHeight));
    return platform::Size{width, kIconHeight};
}

platform::Rect QV27T4W8_CLS_ImageTextCell::VH_textRect(platform::Rect frame, platform::Size imageSize) {
    // With a frame at x = 10, 200 wide, and a 16 wide icon, the text starts at 10 + 3 + 16 + 3 =
    // 32 and is 178 wide, so the right edge stays at 210. Without an icon it starts at 13.
    double x = frame.minX() + kInset;
    if (imageSize.width > 0) x += imageSize.width + kInset;
    return platform::Rect(x, frame.minY(), frame.width() - (x - frame.minX()), frame.height());
}

void QV27T4W8_CLS_ImageTextCell::VH_drawText(platform::Canvas &canvas, platform::Rect textRect,
                                             const std::string &text, bool highlighted) {
    canvas.drawText(text, platform::Point{textRect.minX(), textRect.minY()},
                    styleWith(highlighted ? kHighlightColor : kTextColor), textRect.width());
}

void QV27T4W8_CLS_ImageTextCell::drawLine(platform::Canvas &canvas, platform::Rect textRect, const std::string &text) {
    // Measured in the font VH_drawText uses, so the rule starts one inset after the text's end. A
    // text 50 wide at x = 32 gives a rule from 85 to 385; the length does not depend on the cell's
    // width.
    const double x0 = textRect.minX() + kInset + platform::TextLine(text, styleWith(kBlue)).width();
    const double y = textRect.minY() + textRect.height() / 2;
    canvas.strokeLine(platform::Point{x0, y}, platform::Point{x0 + kRuleLength, y}, kBlue, 1);
}

platform::Size QV27T4W8_CLS_ImageTextCell::cellSize(const QV27T4W8_CLS_ImageTextCellObject &object) {
    const platform::TextLine line(object.localizedValue(), styleWith(kTextColor));
    platform::Size size{line.width() + 2 * kInset, line.ascent() + line.descent()};
    // The image's own height counts here, not the fixed icon height used for drawing.
    if (object.image() && object.image()->size().height > size.height) size.height = object.image()->size().height;
    return size;
}

void QV27T4W8_CLS_ImageTextCell::drawInteriorWithFrame(platform::Canvas &canvas, platform::Rect frame,
                                                       const QV27T4W8_CLS_ImageTextCellObject &object,
                                                       bool highlighted) {
    const platform::Size taken = VH_drawImage(canvas, frame, object.image().get());
    const platform::Rect textRect = VH_textRect(frame, taken);
    VH_drawText(canvas, textRect, object.localizedValue(), highlighted);
    if (object.isDrawLine()) drawLine(canvas, textRect, object.localizedValue());
}

QV27T4W8_CLS_ImageTextCell::QV27T4W8_CLS_ImageTextCell() { declareClass("QV27T4W8_CLS_ImageTextCell"); }

bool QV27T4W8_CLS_ImageTextCell::drawsHighlighted(bool highlighted, const platform::View &controlView) {
    // A highlighted cell in a table without the focus keeps the normal text colour. Without a key
    // window the answer is false.
    if (!highlighted) return false;
    const auto key = platform::Application::shared().keyWindow();
    return key && key->firstResponder().get() == &controlView;
}

void QV27T4W8_CLS_ImageTextCell::drawInteriorWithFrame(platform::Canvas &canvas, platform::Rect frame,
                                                       const platform::View &controlView) const {
    // An object value of another type draws nothing, and cellSize then answers just the two
    // margins with no height.
    if (auto object = objectValue().as<QV27T4W8_CLS_ImageTextCellObject>())
        drawInteriorWithFrame(canvas, frame, *object, drawsHighlighted(isHighlighted(), controlView));
}

platform::Size QV27T4W8_CLS_ImageTextCell::cellSize() const {
    auto object = objectValue().as<QV27T4W8_CLS_ImageTextCellObject>();
    return object ? cellSize(*object) : platform::Size{2 * kInset, 0};
}

QV27T4W8_CLS_VHCustomCell::QV27T4W8_CLS_VHCustomCell(std::string text,
                                                     std::vector<std::shared_ptr<platform::Image>> images)
    : text_(std::move(text)), images_(std::move(images)) {
    declareClass("QV27T4W8_CLS_VHCustomCell");
}

std::shared_ptr<QV27T4W8_CLS_VHCustomCell> QV27T4W8_CLS_VHCustomCell::copy() const {
    // The copy shares the image objects with this cell. It is built from the text and images only,
    // so other cell state such as the highlight is not carried over.
    return std::make_shared<QV27T4W8_CLS_VHCustomCell>(text_, images_);
}

platform::Size QV27T4W8_CLS_VHCustomCell::VH_drawImages(platform::Canvas &canvas, platform::Rect frame,
                                                        const std::vector<std::shared_ptr<platform::Image>> &images) {
    double x = QV27T4W8_CLS_ImageTextCell::kInset;
    for (const auto &image : images) {
        // A missing or invalid image is skipped and leaves no gap.
        if (!image || !image->isValid()) continue;
        const double width = scaledWidth(*image, frame.height());
        canvas.drawImage(*image, platform::Rect(x, frame.minY(), width, frame.height()));
        x += width;
    }
    // The starting inset is taken off because VH_textRect adds it itself. Images of 20 x 10 and 10
    // x 10 in a frame 16 high take 32 and 16, so x ends at 51 and the width answered is 48.
    return platform::Size{x - QV27T4W8_CLS_ImageTextCell::kInset, frame.height()};
}

void QV27T4W8_CLS_VHCustomCell::drawInteriorWithFrame(platform::Canvas &canvas, platform::Rect frame,
                                                      bool highlighted) const {
    const platform::Size taken = VH_drawImages(canvas, frame, images_);
    QV27T4W8_CLS_ImageTextCell::VH_drawText(canvas, QV27T4W8_CLS_ImageTextCell::VH_textRect(frame, taken), text_,
                                            highlighted);
}

void QV27T4W8_CLS_VHCustomCell::drawInteriorWithFrame(platform::Canvas &canvas, platform::Rect frame,
                                                      const platform::View &controlView) const {
    drawInteriorWithFrame(canvas, frame, QV27T4W8_CLS_ImageTextCell::drawsHighlighted(isHighlighted(), controlView));
}

platform::Size QV27T4W8_CLS_VHCustomCell::cellSize() const {
    const platform::TextLine line(text_, styleWith(kTextColor));
    platform::Size size{line.width() + 2 * QV27T4W8_CLS_ImageTextCell::kInset, line.ascent() + line.descent()};
    // Skips the same images as the drawing does, so an invalid one cannot raise the row.
    for (const auto &image : images_)
        if (image && image->isValid() && image->size().height > size.height) size.height = image->size().height;
    return size;
}
