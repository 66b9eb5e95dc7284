// Text measuring of the dialog's labels and previews.
#ifndef DIALOGEXT_PSD_KEY_LABELER_H
#define DIALOGEXT_PSD_KEY_LABELER_H

#include "model/dialogext_export.h"

#include <platform/text.h>

#include <platform/controls.h>

#include <memory>
#include <string>

class DIALOGEXT_API QV27T4W8_CLS_PSDKeyLabeler {
  public:
    // The size a text takes in the font, laid out in a container 1000
    // points wide and of unlimited height, without padding.
    static platform::Size VH_sizeForStringDrawing(const std::string &text, const platform::Font &font);
    static constexpr double kMeasuringWidth = 1000;
    // Adds over a bound control a non-editable label with its item name, at
    // the control's origin plus the offsets, 4 points larger each way than
    // the name; nothing for a control without a superview. Answers the label.
    static std::shared_ptr<platform::TextField> showPSDKeyLabelForView(platform::View &control, double marginX,
                                                                       double marginY);
};

#endif // DIALOGEXT_PSD_KEY_LABELER_H
