#include "controls/VHTextViewController.h"

#include "controls/DocumentSize.h"
#include "controls/PreviewColors.h"

#include <cmath>

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kPointsPerInch = 72;

} // namespace

double QV27T4W8_CLS_VHTextViewController::inches(const std::string &unit, double number, int exponent) {
    const double value = number / std::pow(10.0, exponent);
    if (unit == "inch") return value;
    if (unit == "mm") return value / kMillimetresPerInch;
    return value / kPointsPerInch;
}

platform::Color QV27T4W8_CLS_VHTextViewController::stampColor(const std::string &colorName, long transparency) {
    platform::Color color = VH_CGColor(colorFromColorName(colorName));
    color.alpha = 1.0f - static_cast<float>(transparency) / 100.0f;
    return color;
}

void QV27T4W8_CLS_VHTextViewController::updateView(QV27T4W8_CLS_VHTextView &view, const StampValues &values) {
    view.setString(values.text);
    view.setAngle(values.angle);
    const double X = inches(values.unit, values.posX, values.exponentX);
    const double Y = inches(values.unit, values.posY, values.exponentY);
    const double S = values.paper ? QV27T4W8_CLS_DocumentSize::previewCharacterScaleForPaper(*values.paper) : 0;
    view.setPaper(values.paper, values.orientation);
    // Without a scale nothing is divided by it: the stamp is not drawn.
    const bool scaled = S > 0 && std::isfinite(S);
    view.setDrawsText(scaled);
    view.setX(scaled ? X * kPointsPerInch / S : 0);
    view.setY(scaled ? Y * kPointsPerInch / S : 0);
    QV27T4W8_CLS_TextAttributes font;
    font.VH_setFontWithFontName(values.fontName.value_or(std::string()), scaled ? values.fontSize / S : 0);
    view.setFont(*font.font);
    view.setTextColor(stampColor(values.colorName, values.transparency));
    view.setNeedsDisplay();
}
