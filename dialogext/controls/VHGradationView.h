// The colour swatch: a rectangle of a configured colour, shaded in its
// lower half. The image is made at the first drawing and kept.
#ifndef DIALOGEXT_VH_GRADATION_VIEW_H
#define DIALOGEXT_VH_GRADATION_VIEW_H

#include "model/dialogext_export.h"

#include <platform/drawing.h>
#include <platform/view.h>

#include <memory>
#include <optional>

class DIALOGEXT_API QV27T4W8_CLS_VHGradationView : public platform::View {
  public:
    QV27T4W8_CLS_VHGradationView();

    // The colour (each 0 to 255; alpha may stay unset: opaque).
    void setColor(long red, long green, long blue, std::optional<long> alpha);

    // A bitmap of the rectangle's size filled with the colour, its lower
    // half a gradient from the colour at the bottom edge to 90 % of it at
    // the middle.
    static std::unique_ptr<platform::Bitmap> VH_drawOffscreenWithRect(platform::Rect rect, double red, double green,
                                                                      double blue, double alpha);
    const platform::Bitmap *offscreen() const { return offscreen_.get(); }

    void awakeFromNib() override {}
    void draw(platform::Canvas &canvas) const override;

  private:
    long red_ = 0, green_ = 0, blue_ = 0;
    std::optional<long> alpha_;
    mutable std::unique_ptr<platform::Bitmap> offscreen_;
};

#endif // DIALOGEXT_VH_GRADATION_VIEW_H
