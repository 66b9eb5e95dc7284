/*
 * Checks a typed name when its window is about to close, and either stores it or refuses the close
 * with a warning. shouldCloseSuperView drives this: isRegistableString judges the text,
 * showErrorMessage reports a refusal, and an accepted text goes to the settings database under the
 * field's item name. The two alert functions are free functions, usable without a field.
 */
#include "controls/InputCheckTextField.h"
#include "controls/MORVLocalizer.h"

#include <platform/application.h>

namespace {
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_InputCheckTextField>("QV27T4W8_CLS_InputCheckTextField"),
     true);
} // namespace

void showWarningAlert(const std::string &message) {
    auto alert = platform::Alert::withMessage(lookupText("dialog_warning"), lookupText("ok"), "",
                                              "", message);
    alert->setIcon(platform::Image::named("NSCaution"));
    alert->runModal();
}

// A null item has no short name, so itemName fills the sentence: "Check $item" with "Tray" reads
// "Check Tray".
void showItemWarningAlert(const std::string &messageKey, const std::string &itemName,
                          const PSDItemPtr &item) {
    const std::string shown = QV27T4W8_CLS_MORVLocalizer::localizedShortNameForItem(item);
    showWarningAlert(replaceAll(lookupText(messageKey), "$item", shown.empty() ? itemName : shown));
}

QV27T4W8_CLS_InputCheckTextField::QV27T4W8_CLS_InputCheckTextField() {
    declareClass("QV27T4W8_CLS_InputCheckTextField");
    addAttribute(
        "wrnMessage", [this](const platform::Value &v) { wrnMessage_ = v.toString(); },
        [this] { return platform::Value(wrnMessage_); });
    addAttribute(
        "popUpName", [this](const platform::Value &v) { popUpName_ = v.toString(); },
        [this] { return platform::Value(popUpName_); });
}

bool QV27T4W8_CLS_InputCheckTextField::shouldCloseSuperView() {
    // A disabled field neither blocks the close nor writes its text.
    if (!isEnabled()) return true;
    const std::string text = stringValue();
    if (!isRegistableString(text)) {
        // The close is refused even when the message is empty and no alert appears.
        showErrorMessage(lookupText(wrnMessage_));
        return false;
    }
    if (capsDB_) capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(text, text), itemName_);
    return true;
}

bool QV27T4W8_CLS_InputCheckTextField::isRegistableString(const std::string &text) const {
    if (text.empty()) return false;
    if (popUpName_.empty()) return true;
    auto list = pickOneItemNamed(capsDB_, popUpName_);
    // Without the list there is nothing to repeat, so a non-empty text passes.
    if (!list) return true;
    for (const auto &element : list->elementList()) {
        if (!element || !element->value()) continue;
        // A choice clashes through its raw string or its display text: a choice "a4" shown as "A4
        // size" rules out both texts.
        if (text == element->value()->stringValue() ||
            text == list->localizeValue(element->value(), sharedBundle()))
            return false;
    }
    return true;
}

void QV27T4W8_CLS_InputCheckTextField::showErrorMessage(const std::string &message) const {
    if (!message.empty()) showWarningAlert(message);
}
