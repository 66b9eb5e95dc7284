#include "controls/ClippingChecks.h"

#include "controls/StringDrawingSize.h"

#include <platform/log.h>

namespace {

// The window frame's title bar needs room for its buttons besides the title.
const double kTitleBarButtons = 70;

bool check(const std::string &text, double needed, double available, const std::string &hint) {
    if (needed <= available) return false;
    platform::logMessage("Clipped: " + text + " (hint:" + hint + ")");
    return true;
}

double widthOf(const std::string &text, const platform::Font &font) {
    return VH_lineSizeWithMultilineText(text, font).width;
}

} // namespace

bool VH_markClippingWithHint(const platform::TextField &field, const std::string &hint) {
    return check(field.stringValue(), widthOf(field.stringValue(), field.font()), field.bounds().width(), hint);
}

bool VH_markClippingWithHint(const platform::Button &button, const std::string &hint) {
    return check(button.title(), widthOf(button.title(), button.font()), button.bounds().width(), hint);
}

bool VH_markClippingWithHint(const platform::ButtonCell &cell, const platform::View &controlView, const std::string &hint) {
    return check(cell.title(), widthOf(cell.title(), platform::Font::system()), controlView.bounds().width(), hint);
}

bool VH_markClippingWithHint(const platform::Cell &cell, const std::string &hint) {
    platform::logMessage("Clipped: " + cell.description() + " (hint:" + hint + ")");
    return true;
}

bool VH_markClippingWithHint(const platform::Box &box, const std::string &hint) {
    return check(box.title(), widthOf(box.title(), platform::Font::system()), box.bounds().width(), hint);
}

bool VH_markClippingWithHint(const platform::Window &window, const std::string &hint) {
    return check(window.title(), widthOf(window.title(), platform::Font::system()) + kTitleBarButtons,
                 window.frame().width(), hint);
}

bool VH_markClippingWithHint(const platform::TabViewItem &item, const std::string &hint) {
    auto view = item.view();
    return check(item.label(), widthOf(item.label(), platform::Font::system()), view ? view->bounds().width() : 0, hint);
}

bool VH_markClippingWithHint(const platform::Menu &, const std::string &) { return false; }
bool VH_markClippingWithHint(const platform::MenuItem &, const std::string &) { return false; }
