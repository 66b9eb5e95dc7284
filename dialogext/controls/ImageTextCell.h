// The drawing of the tables' cells: a text behind an optional icon with an
// optional rule line, and a text behind a row of images.
#ifndef DIALOGEXT_IMAGE_TEXT_CELL_H
#define DIALOGEXT_IMAGE_TEXT_CELL_H

#include "controls/ImageTextCellObject.h"

#include <platform/drawing.h>
#include <platform/table.h>

#include <memory>
#include <string>
#include <vector>

// Cell frames are in flipped coordinates (y grows downwards).
class DIALOGEXT_API QV27T4W8_CLS_ImageTextCell : public platform::Cell {
  public:
    QV27T4W8_CLS_ImageTextCell();
    // Draws the cell's object value, a QV27T4W8_CLS_ImageTextCellObject.
    void drawInteriorWithFrame(platform::Canvas &canvas, platform::Rect frame,
                               const platform::View &controlView) const override;
    platform::Size cellSize() const override;

    static constexpr double kIconHeight = 16;
    static constexpr double kInset = 3;
    static constexpr double kRuleLength = 300;
    // highlighted: the cell is highlighted and the table is the key
    // window's first responder.
    static void drawInteriorWithFrame(platform::Canvas &canvas, platform::Rect frame,
                                      const QV27T4W8_CLS_ImageTextCellObject &object, bool highlighted);
    // The size the icon took.
    static platform::Size VH_drawImage(platform::Canvas &canvas, platform::Rect frame, const platform::Image *image);
    static platform::Rect VH_textRect(platform::Rect frame, platform::Size imageSize);
    static void VH_drawText(platform::Canvas &canvas, platform::Rect textRect, const std::string &text,
                            bool highlighted);
    static void drawLine(platform::Canvas &canvas, platform::Rect textRect, const std::string &text);
    // The text's size with the cell's margins, the height raised to the
    // image's when that is larger.
    static platform::Size cellSize(const QV27T4W8_CLS_ImageTextCellObject &object);
    // Highlighted and the view drawn is the key window's first responder.
    static bool drawsHighlighted(bool highlighted, const platform::View &controlView);
};

// A text cell with a row of images before its text.
class DIALOGEXT_API QV27T4W8_CLS_VHCustomCell : public platform::Cell {
  public:
    explicit QV27T4W8_CLS_VHCustomCell(std::string text = "",
                                       std::vector<std::shared_ptr<platform::Image>> images = {});
    const std::string &title() const { return text_; }
    const std::vector<std::shared_ptr<platform::Image>> &images() const { return images_; }
    std::shared_ptr<QV27T4W8_CLS_VHCustomCell> copy() const;
    std::string description() const override { return text_; }
    // Images at the frame's height from x = 3, no gap; answers their size.
    static platform::Size VH_drawImages(platform::Canvas &canvas, platform::Rect frame,
                                        const std::vector<std::shared_ptr<platform::Image>> &images);
    void drawInteriorWithFrame(platform::Canvas &canvas, platform::Rect frame, bool highlighted) const;
    void drawInteriorWithFrame(platform::Canvas &canvas, platform::Rect frame,
                               const platform::View &controlView) const override;
    // The title's size with the margins, as high as the tallest image.
    platform::Size cellSize() const override;

  private:
    std::string text_;
    std::vector<std::shared_ptr<platform::Image>> images_;
};

#endif // DIALOGEXT_IMAGE_TEXT_CELL_H
