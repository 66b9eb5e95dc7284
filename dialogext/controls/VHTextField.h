// A text field bound to a string or a range item, checking every keystroke
// and committing when editing ends, the window closes, the panel prints or
// the user clicks outside it.
#ifndef DIALOGEXT_VH_TEXT_FIELD_H
#define DIALOGEXT_VH_TEXT_FIELD_H

#include "controls/VHViewIF.h"

#include <platform/controls.h>
#include <platform/number_formatter.h>

#include <optional>

class DIALOGEXT_API QV27T4W8_CLS_VHTextField : public platform::TextField, public VHViewIF {
  public:
    QV27T4W8_CLS_VHTextField();
    const std::shared_ptr<QV27T4W8_CLS_CapsDB> &capsDB() const { return capsDB_; }
    const std::string &regex() const { return regex_; }
    void setRegex(const std::string &pattern) { regex_ = pattern; }
    std::shared_ptr<platform::Stepper> stepper() const { return stepper_.lock(); }
    const std::string &editingStringValue() const { return editingStringValue_; }
    const std::optional<platform::NumberFormatter> &rangeFormatter() const {
        return rangeFormatter_;
    }
    // The control of this family the user last typed in, if any.
    static std::shared_ptr<QV27T4W8_CLS_VHTextField> fieldBeingEdited();

    void awakeFromNib() override;
    void VH_assertUserDefinedRuntimeAttributes() {}
    void VH_initView();
    void VH_initViewForRangeItem(const std::shared_ptr<QV27T4W8_CLS_RangeItem> &item);
    void VH_loadCapsDB();
    void onPSDItemValueChanged(const PSDItemList &items);
    void textDidChange() override;
    void textDidEndEditing() override;
    // Also the text being edited, so the end of editing keeps it.
    void setStringValue(const std::string &text) override;
    virtual bool VH_saveCapsDB();
    bool respondsToShouldCloseSuperView() const override { return true; }
    bool shouldCloseSuperView() override { return VH_saveCapsDB(); }
    bool shouldPrint() override { return VH_saveCapsDB(); }

    bool VH_itemIsStringItem() const;
    bool VH_isValidForUDRARegex(const std::string &text) const;
    bool VH_isValidRangeStr(const std::string &text) const;
    bool VH_isEndEditing(const std::string &text) const;
    std::string VH_stringValueForDoubleValue(double stored) const;
    std::string VH_validRangeStringForItem(const std::string &itemName,
                                           const std::string &text) const;
    void VH_onStepperAction(const platform::ObjectRef &sender);

  protected:
    std::shared_ptr<QV27T4W8_CLS_RangeItem> rangeItem() const;
    // The range value a text commits to: parsed, scaled, clamped.
    ValuePtr clampedValue(const std::shared_ptr<QV27T4W8_CLS_RangeItem> &item,
                          const std::string &text) const;
    void setEditedField(bool editing);

    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    std::string regex_;
    std::weak_ptr<platform::Stepper> stepper_;
    std::string editingStringValue_;
    std::optional<platform::NumberFormatter> rangeFormatter_;
    int maxIntegerDigits_ = 1;
    int fractionDigits_ = 0;
};

// Whether a POSIX extended, newline-sensitive pattern matches anywhere in
// the text; an unset pattern passes everything, one that does not compile
// nothing.
DIALOGEXT_API bool matchesExtendedRegex(const std::string &pattern, const std::string &text);
// The longest prefix of whole UTF-8 characters within maxBytes.
DIALOGEXT_API std::string cutToUtf8Bytes(const std::string &text, std::size_t maxBytes);
// Installs, once per family, the monitor that commits the family's field
// being edited before a click outside it. isInside tells whether the
// clicked control is the field being edited; commit commits and clears it.
DIALOGEXT_API void
installEditCommitMonitor(std::function<bool()> hasField,
                         std::function<bool(const std::shared_ptr<platform::View> &)> isInside,
                         std::function<void()> commit);
// The monitor of family T: a click into a control of T with the edited
// field's item name commits nothing.
template <class T, class R>
bool installFamilyEditCommitMonitor(std::weak_ptr<T> &(*edited)(), R (T::*commit)()) {
    installEditCommitMonitor([edited] { return !edited().expired(); },
                             [edited](const std::shared_ptr<platform::View> &view) {
                                 auto field = edited().lock();
                                 auto clicked = std::dynamic_pointer_cast<T>(view);
                                 return field && clicked &&
                                        clicked->itemName() == field->itemName();
                             },
                             [edited, commit] {
                                 if (auto field = edited().lock()) ((*field).*commit)();
                                 edited().reset();
                             });
    return true;
}

#endif // DIALOGEXT_VH_TEXT_FIELD_H
