// The size a possibly multi-line text takes when drawn in a font.
#ifndef DIALOGEXT_STRING_DRAWING_SIZE_H
#define DIALOGEXT_STRING_DRAWING_SIZE_H

#include "model/dialogext_export.h"

#include <platform/geometry.h>
#include <platform/text.h>

#include <string>

DIALOGEXT_API platform::Size drawingSizeForFont(const std::string &text, const platform::Font &font);
// Unlimited container, no padding, lines broken at line feeds only; an
// empty text is 0 wide and one line high.
DIALOGEXT_API platform::Size VH_lineSizeWithMultilineText(const std::string &text, const platform::Font &font);

#endif // DIALOGEXT_STRING_DRAWING_SIZE_H
