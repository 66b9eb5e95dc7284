#include "controls/PSDKeyLabeler.h"

platform::Size QV27T4W8_CLS_PSDKeyLabeler::VH_sizeForStringDrawing(const std::string &text,
                                                                  const platform::Font &font) {
    return platform::measure_text(text, font, kMeasuringWidth);
}
