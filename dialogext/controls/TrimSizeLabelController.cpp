/*
 * Writes the looked-up text of one database item into a label. awakeFromNib must fetch the
 * database before it calls initView, which reads the item through it; no observer is registered,
 * so later changes to the item do not reach the label.
 */
#include "controls/TrimSizeLabelController.h"

namespace {
const bool kRegistered = (platform::register_class<QV27T4W8_CLS_TrimSizeLabelController>(
                              "QV27T4W8_CLS_TrimSizeLabelController"),
                          true);
} // namespace

QV27T4W8_CLS_TrimSizeLabelController::QV27T4W8_CLS_TrimSizeLabelController() {
    declareClass("QV27T4W8_CLS_TrimSizeLabelController");
    addAttribute(
        "itemName", [this](const platform::Value &v) { itemName_ = v.toString(); },
        [this] { return platform::Value(itemName_); });
    addAttribute(
        "label", [this](const platform::Value &v) { label_ = v.as<platform::TextField>(); },
        [this] { return platform::Value(label()); });
}

void QV27T4W8_CLS_TrimSizeLabelController::awakeFromNib() {
    capsDB_ = sharedCapsDB();
    initView();
}

void QV27T4W8_CLS_TrimSizeLabelController::initView() {
    auto field = label();
    auto item = capsDB_ ? capsDB_->item(itemName_) : nullptr;
    // If the label, the item or its value is absent, the label's existing text stays.
    if (!field || !item || !item->value()) return;
    field->setStringValue(lookupText(item->value()->stringValue()));
}
