/*
 * Puts a question to the views of the button's window before the button acts: sendAction walks the
 * content view with VH_shouldCloseView and reaches the base class only if no bound control
 * refuses.
 */
#include "controls/VHOKButton.h"

namespace {
const bool kRegistered = (platform::register_class<QV27T4W8_CLS_VHOKButton>("QV27T4W8_CLS_VHOKButton"), true);
} // namespace

QV27T4W8_CLS_VHOKButton::QV27T4W8_CLS_VHOKButton() { declareClass("QV27T4W8_CLS_VHOKButton"); }

bool QV27T4W8_CLS_VHOKButton::sendAction(const std::string &action, const platform::ObjectRef &target) {
    auto win = window();
    if (win && !VH_shouldCloseView(win->contentView())) return false;
    return QV27T4W8_CLS_VHButton::sendAction(action, target);
}

bool QV27T4W8_CLS_VHOKButton::VH_shouldCloseView(const std::shared_ptr<platform::View> &view) {
    if (auto db = sharedCapsDB()) db->validate();
    bool answer = true;
    if (!view) return answer;
    const auto subviews = view->subviews();
    for (const auto &sub : subviews) {
        bool a = VH_shouldCloseView(sub);
        auto *bound = dynamic_cast<VHViewIF *>(sub.get());
        // The question stands left of && because a false a would otherwise short-circuit and leave
        // this control unasked.
        if (bound && bound->respondsToShouldCloseSuperView()) a = bound->shouldCloseSuperView() && a;
        answer = answer && a;
    }
    return answer;
}
