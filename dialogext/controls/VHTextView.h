// The stamp preview: a white sheet with the proportions of the paper and
// the stamp text on it, turned about its centre and placed from the
// centre of the view.
#ifndef DIALOGEXT_VH_TEXT_VIEW_H
#define DIALOGEXT_VH_TEXT_VIEW_H

#include "model/dialogext_export.h"

#include <platform/controls.h>
#include <platform/drawing.h>

#include <memory>
#include <optional>

class DIALOGEXT_API QV27T4W8_CLS_VHTextView : public platform::TextView {
  public:
    QV27T4W8_CLS_VHTextView();

    // The position of the text's centre from the view's centre, in preview
    // points (x to the right, y upwards), and its angle in degrees.
    double x() const { return x_; }
    void setX(double x) { x_ = x; }
    double y() const { return y_; }
    void setY(double y) { y_ = y; }
    double angle() const { return angle_; }
    void setAngle(double angle) { angle_ = angle; }
    // Half the size of the frame given at creation.
    platform::Point center() const { return center_; }
    void setFrame(platform::Rect frame) override;

    const platform::Color &textColor() const { return color_; }
    void setTextColor(const platform::Color &color) { color_ = color; }
    // The paper the sheet shows (none: A4's aspect), its orientation, and
    // whether the text can be drawn (a paper of no size has no scale).
    void setPaper(std::optional<platform::Size> paper, const std::string &orientation);
    void setDrawsText(bool flag) { drawsText_ = flag; }

    // A bitmap of the rectangle's size, opaque white.
    static std::unique_ptr<platform::Bitmap> VHStamp_drawOffscreen(platform::Rect rect);
    const platform::Bitmap *offscreen() const { return offscreen_.get(); }

    void awakeFromNib() override;
    void draw(platform::Canvas &canvas) const override;

  private:
    double x_ = 0;
    double y_ = 0;
    double angle_ = 0;
    platform::Point center_;
    bool centerSet_ = false;
    platform::Color color_{0, 0, 0, 1};
    std::optional<platform::Size> paper_;
    std::string orientation_ = "portrait";
    bool drawsText_ = true;
    bool drawsBackground_ = true;
    mutable std::unique_ptr<platform::Bitmap> offscreen_;
};

#endif // DIALOGEXT_VH_TEXT_VIEW_H
