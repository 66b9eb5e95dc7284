/*
 * Asks the linked text field to commit its input, then sends the button's action.
 */
#include "controls/VHSearchButton.h"

namespace {
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_VHSearchButton>("QV27T4W8_CLS_VHSearchButton"), true);
} // namespace

QV27T4W8_CLS_VHSearchButton::QV27T4W8_CLS_VHSearchButton() {
    declareClass("QV27T4W8_CLS_VHSearchButton");
    addAttribute(
        "textField", [this](const platform::Value &v) { textField_ = v.toObject(); },
        [this] { return platform::Value(textField()); });
}

bool QV27T4W8_CLS_VHSearchButton::sendAction(const std::string &action, const platform::ObjectRef &target) {
    // The field's answer is not used: asking it commits its text.
    auto field = textField();
    // The field is held weakly; if it is unset or gone, the cast of a null pointer gives null and
    // the action is sent all the same.
    if (auto *bound = dynamic_cast<VHViewIF *>(field.get()); bound && bound->respondsToShouldCloseSuperView())
        bound->shouldCloseSuperView();
    return QV27T4W8_CLS_VHButton::sendAction(action, target);
}
