#include "controls/AuthenticationInputCheck.h"

#include "controls/InputCheckTextField.h"

namespace {
const bool kRegistered = (platform::register_class<QV27T4W8_CLS_AuthenticationInputCheck>(
                              "QV27T4W8_CLS_AuthenticationInputCheck"),
                          true);
} // namespace

QV27T4W8_CLS_AuthenticationInputCheck::QV27T4W8_CLS_AuthenticationInputCheck() {
    declareClass("QV27T4W8_CLS_AuthenticationInputCheck");
    addAttribute(
        "itemName", [this](const platform::Value &v) { itemName_ = v.toString(); },
        [this] { return platform::Value(itemName_); });
    addAttribute(
        "userName", [this](const platform::Value &v) { userName_ = v.as<platform::TextField>(); },
        [this] { return platform::Value(userName()); });
    addAttribute(
        "wrnNameErrMsg", [this](const platform::Value &v) { wrnNameErrMsg_ = v.toString(); },
        [this] { return platform::Value(wrnNameErrMsg_); });
}

void QV27T4W8_CLS_AuthenticationInputCheck::awakeFromNib() {
    setHidden(true);
}

bool QV27T4W8_CLS_AuthenticationInputCheck::shouldCloseSuperView() {
    auto field = userName();
    if (!field || !field->isEnabled()) return true;
    const std::string message = inputCheck();
    if (message.empty()) return true;
    showErrorMessage(message);
    return false;
}

std::string QV27T4W8_CLS_AuthenticationInputCheck::inputCheck() const {
    auto field = userName();
    return field && field->stringValue().empty() ? lookupText(wrnNameErrMsg_) + "\n"
                                                 : std::string();
}

void QV27T4W8_CLS_AuthenticationInputCheck::showErrorMessage(const std::string &message) const {
    showWarningAlert(message);
}
