// A masked field bound to a string item: every keystroke is stored
// silently, the value is announced when editing ends.
#ifndef DIALOGEXT_VH_SECURE_TEXT_FIELD_H
#define DIALOGEXT_VH_SECURE_TEXT_FIELD_H

#include "controls/VHViewIF.h"

#include <platform/controls.h>

// Keeps two texts beside the shown one: the start-up text for the final announced write and the
// last accepted text for undoing a refused keystroke.
class DIALOGEXT_API QV27T4W8_CLS_VHSecureTextField : public platform::SecureTextField,
                                                     public VHViewIF {
  public:
    QV27T4W8_CLS_VHSecureTextField();
    const std::shared_ptr<QV27T4W8_CLS_CapsDB> &capsDB() const { return capsDB_; }
    const std::string &prevStringValue() const { return prevStringValue_; }
    const std::string &editingStringValue() const { return editingStringValue_; }
    // Null when no field is being edited or the edited one has been destroyed.
    static std::shared_ptr<QV27T4W8_CLS_VHSecureTextField> fieldBeingEdited();

    void awakeFromNib() override;
    void VH_assertUserDefinedRuntimeAttributes() {}
    void VH_initView();
    void VH_loadCapsDB();
    void onPSDItemValueChanged(const PSDItemList &items);
    void textDidChange() override;
    void textDidEndEditing() override;
    void setStringValue(const std::string &text) override;
    // Returns whether the final write was accepted, and false without a database.
    bool VH_saveCapsDB();

  private:
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    std::string regex_;
    std::string prevStringValue_;
    // Renewed by each load and each keystroke, unlike prevStringValue_, which is set in
    // VH_initView.
    std::string editingStringValue_;
};

#endif // DIALOGEXT_VH_SECURE_TEXT_FIELD_H
