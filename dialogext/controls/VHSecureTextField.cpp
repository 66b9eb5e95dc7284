/*
 * Binds a masked field to a string item with two kinds of write. textDidChange stores each new
 * text silently, and VH_saveCapsDB makes the announced write when editing ends. Both convert the
 * text with valueWithString. All fields share one weak reference to the field being edited, which
 * the commit monitor is given so that an open edit can be saved through it. Changes from the
 * database come in through the observer and overwrite the shown text.
 */
#include "controls/VHSecureTextField.h"

#include "controls/DebugToolTip.h"
#include "controls/VHTextField.h"

namespace {
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_VHSecureTextField>("QV27T4W8_CLS_VHSecureTextField"),
     true);

// Weak, so the reference does not keep a closed field alive. The static sits inside the function
// and is thus created on first use.
std::weak_ptr<QV27T4W8_CLS_VHSecureTextField> &editedSecureField() {
    static std::weak_ptr<QV27T4W8_CLS_VHSecureTextField> field;
    return field;
}
} // namespace

QV27T4W8_CLS_VHSecureTextField::QV27T4W8_CLS_VHSecureTextField() : capsDB_(sharedCapsDB()) {
    declareClass("QV27T4W8_CLS_VHSecureTextField");
    // A function-level static, so the first field constructed installs the monitor and later ones
    // share it.
    static const bool monitored = installFamilyEditCommitMonitor(
        &editedSecureField, &QV27T4W8_CLS_VHSecureTextField::VH_saveCapsDB);
    (void)monitored;
    for (auto &a : boundAttributes())
        addAttribute(a.key, a.set, a.get);
    addAttribute(
        "regex", [this](const platform::Value &v) { regex_ = v.toString(); },
        [this] { return platform::Value(regex_); });
}

std::shared_ptr<QV27T4W8_CLS_VHSecureTextField> QV27T4W8_CLS_VHSecureTextField::fieldBeingEdited() {
    return editedSecureField().lock();
}

void QV27T4W8_CLS_VHSecureTextField::awakeFromNib() {
    VH_assertUserDefinedRuntimeAttributes();
    VH_initView();
    if (capsDB_)
        capsDB_->addItemObserver(self<QV27T4W8_CLS_VHSecureTextField>(),
                                 &QV27T4W8_CLS_VHSecureTextField::onPSDItemValueChanged,
                                 "onPSDItemValueChanged:");
    VH_loadCapsDB();
    QV27T4W8_CLS_DebugToolTip::addDebugToolTipToView(*this);
}

void QV27T4W8_CLS_VHSecureTextField::VH_initView() {
    auto item = capsDB_ ? capsDB_->item(itemName_) : nullptr;
    // The only place that sets the start-up text; VH_saveCapsDB relies on it.
    prevStringValue_ = item && item->value() ? item->value()->stringValue() : std::string();
    setStringValue(prevStringValue_);
}

void QV27T4W8_CLS_VHSecureTextField::VH_loadCapsDB() {
    auto item = capsDB_ ? capsDB_->item(itemName_) : nullptr;
    setEnabled(!(item && item->isConstrained()));
    setHidden(item && item->hidden());
    editingStringValue_ = item && item->value() ? item->value()->stringValue() : std::string();
    setStringValue(editingStringValue_);
}

void QV27T4W8_CLS_VHSecureTextField::onPSDItemValueChanged(const PSDItemList &) {
    VH_loadCapsDB();
}

void QV27T4W8_CLS_VHSecureTextField::setStringValue(const std::string &text) {
    platform::SecureTextField::setStringValue(text);
    // An open editor holds its own copy of the text and would go on showing the old one.
    if (auto editor = currentEditor()) editor->setString(text);
}

void QV27T4W8_CLS_VHSecureTextField::textDidChange() {
    platform::SecureTextField::textDidChange();
    editedSecureField() = self<QV27T4W8_CLS_VHSecureTextField>();
    // If "ab" was accepted and the database refuses "abc", the field goes back to "ab". The line
    // after this takes over whichever text then stands.
    if (capsDB_ &&
        !capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(stringValue()), itemName_, false))
        setStringValue(editingStringValue_);
    editingStringValue_ = stringValue();
}

void QV27T4W8_CLS_VHSecureTextField::textDidEndEditing() {
    platform::SecureTextField::textDidEndEditing();
    VH_saveCapsDB();
}

bool QV27T4W8_CLS_VHSecureTextField::VH_saveCapsDB() {
    editedSecureField().reset();
    if (!capsDB_) return false;
    // Back to the start-up value silently, so the announced write below
    // notifies exactly when the text differs from it.
    capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(prevStringValue_), itemName_, false);
    // With start-up text "a" and typed text "ab", the silent writes have already stored "ab"; only
    // the step back to "a" makes this write a change.
    return capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(stringValue()), itemName_);
}
