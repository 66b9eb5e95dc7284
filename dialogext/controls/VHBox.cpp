/*
 * Titles the box once, when it wakes from the nib, with the text looked up for itemName_, which
 * must be set by then.
 */
#include "controls/VHBox.h"

namespace {
const bool kRegistered = (platform::register_class<QV27T4W8_CLS_VHBox>("QV27T4W8_CLS_VHBox"), true);
} // namespace

QV27T4W8_CLS_VHBox::QV27T4W8_CLS_VHBox() {
    declareClass("QV27T4W8_CLS_VHBox");
    for (auto &a : boundAttributes()) addAttribute(a.key, a.set, a.get);
}

void QV27T4W8_CLS_VHBox::awakeFromNib() {
    VH_assertUserDefinedRuntimeAttributes();
    VH_initView();
}

void QV27T4W8_CLS_VHBox::VH_initView() { setTitle(lookupText(itemName_)); }
