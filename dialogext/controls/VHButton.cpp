/*
 * Titles a button with its item's text and copies the item's state onto its flags. awakeFromNib
 * registers the observer before the first load; every later notification repeats that load.
 */
#include "controls/VHButton.h"

namespace {
const bool kRegistered = (platform::register_class<QV27T4W8_CLS_VHButton>("QV27T4W8_CLS_VHButton"), true);
} // namespace

QV27T4W8_CLS_VHButton::QV27T4W8_CLS_VHButton() {
    declareClass("QV27T4W8_CLS_VHButton");
    for (auto &a : boundAttributes()) addAttribute(a.key, a.set, a.get);
}

void QV27T4W8_CLS_VHButton::awakeFromNib() {
    VH_assertUserDefinedRuntimeAttributes();
    VH_initView();
    if (auto db = sharedCapsDB())
        db->addItemObserver(self<QV27T4W8_CLS_VHButton>(), &QV27T4W8_CLS_VHButton::onPSDItemValueChanged,
                            "onPSDItemValueChanged:");
    VH_loadCapsDB();
}

void QV27T4W8_CLS_VHButton::VH_initView() { setTitle(lookupText(itemName_)); }

void QV27T4W8_CLS_VHButton::onPSDItemValueChanged(const PSDItemList &) { VH_loadCapsDB(); }

void QV27T4W8_CLS_VHButton::VH_loadCapsDB() {
    auto db = sharedCapsDB();
    if (!db || !db->hasItem(itemName_)) return;
    auto item = db->item(itemName_);
    // Equal flags mean a mismatch: constrained and enabled, or free and disabled. Otherwise
    // setEnabled is not called.
    if (item->isConstrained() == isEnabled()) setEnabled(!item->isConstrained());
    setHidden(item->hidden());
}
