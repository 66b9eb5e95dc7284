/*
 * Tracks whether a view inside the scroll view has the keyboard focus and draws a ring around the
 * bounds while it does.
 */
#include "controls/FocusScrollView.h"

#include <platform/application.h>
#include <platform/drawing.h>

namespace {
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_FocusScrollView>("QV27T4W8_CLS_FocusScrollView"), true);
}

QV27T4W8_CLS_FocusScrollView::QV27T4W8_CLS_FocusScrollView() { declareClass("QV27T4W8_CLS_FocusScrollView"); }

bool QV27T4W8_CLS_FocusScrollView::needsDisplayForFocusRing() {
    auto win = window();
    // While another window is key the flag keeps its last value. The scroll view itself being
    // first responder does not count, only a view below it.
    if (win && platform::Application::shared().keyWindow() == win) {
        auto responder = std::dynamic_pointer_cast<platform::View>(win->firstResponder());
        showsFocusRing_ = responder && responder.get() != this && responder->isDescendantOf(*this);
    }
    setNeedsDisplayInRect(bounds());
    return true;
}

void QV27T4W8_CLS_FocusScrollView::draw(platform::Canvas &canvas) const {
    platform::ScrollView::draw(canvas);
    if (showsFocusRing_) canvas.drawFocusRing(bounds());
}
