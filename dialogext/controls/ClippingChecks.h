// Development aids: checks that log a control whose text does not fit it,
// "Clipped: <text> (hint:<hint>)". Nothing in the plug-in calls them.
#ifndef DIALOGEXT_CLIPPING_CHECKS_H
#define DIALOGEXT_CLIPPING_CHECKS_H

#include "model/dialogext_export.h"

#include <platform/controls.h>
#include <platform/table.h>
#include <platform/view.h>

#include <string>

// Each answers whether it logged. The text is measured in the control's
// font (the system font for windows and boxes) on one line.
DIALOGEXT_API bool VH_markClippingWithHint(const platform::TextField &field, const std::string &hint);
DIALOGEXT_API bool VH_markClippingWithHint(const platform::Button &button, const std::string &hint);
DIALOGEXT_API bool VH_markClippingWithHint(const platform::ButtonCell &cell, const platform::View &controlView,
                                           const std::string &hint);
// A plain cell always logs its description.
DIALOGEXT_API bool VH_markClippingWithHint(const platform::Cell &cell, const std::string &hint);
DIALOGEXT_API bool VH_markClippingWithHint(const platform::Box &box, const std::string &hint);
DIALOGEXT_API bool VH_markClippingWithHint(const platform::Window &window, const std::string &hint);
DIALOGEXT_API bool VH_markClippingWithHint(const platform::TabViewItem &item, const std::string &hint);
// Menus and their entries never log.
DIALOGEXT_API bool VH_markClippingWithHint(const platform::Menu &menu, const std::string &hint);
DIALOGEXT_API bool VH_markClippingWithHint(const platform::MenuItem &item, const std::string &hint);

#endif // DIALOGEXT_CLIPPING_CHECKS_H
