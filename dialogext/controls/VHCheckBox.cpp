/*
 * Shows an item as on or off and writes the user's click back. VH_loadCapsDB carries the item's
 * value, constraint and hidden flag to the box, at wake-up and on every notification. In the other
 * direction sendAction calls VH_saveCapsDB, which stores "on" or "off" for the item.
 */
#include "controls/VHCheckBox.h"

#include "controls/DebugToolTip.h"

namespace {
const bool kRegistered = (platform::register_class<QV27T4W8_CLS_VHCheckBox>("QV27T4W8_CLS_VHCheckBox"), true);
const char kOn[] = "on";
const char kOff[] = "off";
} // namespace

QV27T4W8_CLS_VHCheckBox::QV27T4W8_CLS_VHCheckBox() : capsDB_(sharedCapsDB()) {
    declareClass("QV27T4W8_CLS_VHCheckBox");
    setButtonType(platform::ButtonType::Switch);
    for (auto &a : boundAttributes()) addAttribute(a.key, a.set, a.get);
}

void QV27T4W8_CLS_VHCheckBox::awakeFromNib() {
    VH_assertUserDefinedRuntimeAttributes();
    VH_initView();
    if (capsDB_)
        capsDB_->addItemObserver(self<QV27T4W8_CLS_VHCheckBox>(), &QV27T4W8_CLS_VHCheckBox::onPSDItemValueChanged,
                                 "onPSDItemValueChanged:");
    VH_loadCapsDB();
    QV27T4W8_CLS_DebugToolTip::addDebugToolTipToView(*this);
}

void QV27T4W8_CLS_VHCheckBox::VH_initView() {
    setTitle(cutBeforeFirst(lookupText(itemName_), {":", "\xEF\xBC\x9A"}));
    // Comes after setTitle, so that the size is that of the new title.
    sizeToFit();
}

void QV27T4W8_CLS_VHCheckBox::onPSDItemValueChanged(const PSDItemList &) { VH_loadCapsDB(); }

void QV27T4W8_CLS_VHCheckBox::VH_loadCapsDB() {
    PSDItemPtr item = capsDB_ ? capsDB_->item(itemName_) : nullptr;
    // A missing item, a missing value or any string other than "on" shows as off.
    setState(item && item->value() && item->value()->stringValue() == kOn ? platform::kStateOn : platform::kStateOff);
    const bool enabled = !(item && item->isConstrained());
    if (enabled != isEnabled()) setEnabled(enabled);
    setHidden(item && item->hidden());
}

bool QV27T4W8_CLS_VHCheckBox::sendAction(const std::string &action, const platform::ObjectRef &target) {
    // Stored before the action goes out, so that its target finds the new value in the database.
    VH_saveCapsDB();
    return platform::Button::sendAction(action, target);
}

void QV27T4W8_CLS_VHCheckBox::VH_saveCapsDB() {
    // The mixed state has no value: nothing is stored, nothing notified.
    if (!capsDB_ || (state() != platform::kStateOn && state() != platform::kStateOff)) return;
    capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(state() == platform::kStateOn ? kOn : kOff), itemName_);
}
