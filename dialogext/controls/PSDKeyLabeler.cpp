/*
 * Measures text and places a label showing a control's item name beside or over that control.
 */
#include "controls/PSDKeyLabeler.h"

#include "controls/VHViewIF.h"

platform::Size QV27T4W8_CLS_PSDKeyLabeler::VH_sizeForStringDrawing(const std::string &text,
                                                                  const platform::Font &font) {
    return platform::measure_text(text, font, kMeasuringWidth);
}

std::shared_ptr<platform::TextField> QV27T4W8_CLS_PSDKeyLabeler::showPSDKeyLabelForView(platform::View &control,
                                                                                      double marginX, double marginY) {
    auto bound = dynamic_cast<VHViewIF *>(&control);
    auto superview = control.superview();
    // A control that is not a VHViewIF has no item name to show, so it too gets null.
    if (!bound || !superview) return nullptr;
    const std::string name = bound->itemName();
    auto label = platform::TextField::makeLabel(name);
    label->setEditable(false);
    label->setSelectable(false);
    label->setBezeled(true);
    label->setFont(platform::Font::system());
    // Measuring must use the font the label was given, or the frame would not fit the name.
    platform::Size size = VH_sizeForStringDrawing(name, platform::Font::system());
    // The frame is in the superview's coordinates, as the control's is. Origin (20, 30), offsets 5
    // and -3 and a 60 by 14 text give (25, 27) and 64 by 18.
    label->setFrame(platform::Rect(control.frame().minX() + marginX, control.frame().minY() + marginY, size.width + 4,
                                   size.height + 4));
    superview->addSubview(label);
    return label;
}
