/*
 * Watches two margin items and stores their signs as one string in a third item. Control starts in
 * awakeFromNib, which fetches the shared database, writes the first key and then subscribes; later
 * changes reach writeImageKey through onPSDItemValueChanged. The three item names arrive as
 * attributes and must be set before that start.
 */
#include "controls/MarginAdjustmentController.h"

namespace {
const bool kRegistered = (platform::register_class<QV27T4W8_CLS_MarginAdjustmentController>(
                              "QV27T4W8_CLS_MarginAdjustmentController"),
                          true);
} // namespace

QV27T4W8_CLS_MarginAdjustmentController::QV27T4W8_CLS_MarginAdjustmentController() {
    declareClass("QV27T4W8_CLS_MarginAdjustmentController");
    for (auto *field : {&horizontal_, &vertical_, &imageName_}) {
        const char *key = field == &horizontal_ ? "horizontal"
                          : field == &vertical_ ? "vertical"
                                                : "imageName";
        // The lambdas copy the member's address, not the loop variable, so each attribute stays
        // tied to its own string after the loop ends.
        addAttribute(
            key, [field](const platform::Value &v) { *field = v.toString(); },
            [field] { return platform::Value(*field); });
    }
}

void QV27T4W8_CLS_MarginAdjustmentController::awakeFromNib() {
    capsDB_ = sharedCapsDB();
    if (!capsDB_) return;
    writeImageKey();
    capsDB_->addItemObserver(self<QV27T4W8_CLS_MarginAdjustmentController>(),
                             &QV27T4W8_CLS_MarginAdjustmentController::onPSDItemValueChanged,
                             "onPSDItemValueChanged:");
}

void QV27T4W8_CLS_MarginAdjustmentController::onPSDItemValueChanged(const PSDItemList &items) {
    // A notice about the image item alone writes nothing, so the key's own write does not set off
    // another as long as imageName_ differs from both margin names.
    if (containsPSDItemNames(items, {horizontal_, vertical_})) writeImageKey();
}

void QV27T4W8_CLS_MarginAdjustmentController::writeImageKey() {
    // The database pointer is used unchecked here: awakeFromNib writes and subscribes only after
    // its null check.
    capsDB_->setValue(VH_imageValueWithHorizontalItemName(horizontal_, vertical_), imageName_);
}

ValuePtr QV27T4W8_CLS_MarginAdjustmentController::VH_imageValueWithHorizontalItemName(
    const std::string &horizontal, const std::string &vertical) const {
    auto number = [this](const std::string &name) {
        auto item = capsDB_ ? capsDB_->item(name) : nullptr;
        // A missing item or value counts as 0 and gives "0"; values 2.5 and -1 give "+-".
        return item && item->value() ? item->value()->doubleValue() : 0.0;
    };
    return QV27T4W8_CLS_Value::valueWithString(VH_signWithDouble(number(horizontal)) +
                                               VH_signWithDouble(number(vertical)));
}

std::string QV27T4W8_CLS_MarginAdjustmentController::VH_signWithDouble(double value) {
    return value > 0 ? "+" : value < 0 ? "-" : "0";
}
