// Pango set-up shared by measuring and drawing (private to the platform).
#ifndef PLATFORM_PANGO_SUPPORT_H
#define PLATFORM_PANGO_SUPPORT_H

#include <pango/pangocairo.h>

#include "platform/text.h"

namespace platform {
namespace detail {

// A new context measuring in points with unhinted metrics; the caller
// releases it.
PangoContext *new_pango_context();
// A new description of the font; the caller frees it.
PangoFontDescription *describe_font(const Font &font);
// Sets a text, bytes that are no UTF-8 shown as replacement characters.
void set_layout_text(PangoLayout *layout, const std::string &text);

} // namespace detail
} // namespace platform

#endif // PLATFORM_PANGO_SUPPORT_H
