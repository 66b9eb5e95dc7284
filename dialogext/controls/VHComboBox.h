// A combo box pairing a string item (the text) with a pick-one item (the
// list); typed text becomes a custom choice of the list.
#ifndef DIALOGEXT_VH_COMBO_BOX_H
#define DIALOGEXT_VH_COMBO_BOX_H

#include "controls/VHViewIF.h"

#include <platform/controls.h>

#include <optional>

class DIALOGEXT_API QV27T4W8_CLS_VHComboBox : public platform::ComboBox,
                                              public VHViewIF,
                                              public platform::ComboBoxDataSource,
                                              public platform::ComboBoxDelegate {
  public:
    QV27T4W8_CLS_VHComboBox();
    const std::shared_ptr<QV27T4W8_CLS_CapsDB> &capsDB() const { return capsDB_; }
    const std::string &pickoneItemName() const { return pickoneItemName_; }
    int maxCustomElements() const { return maxCustomElements_; }
    const std::optional<std::string> &prevStringValue() const { return prevStringValue_; }
    // The box whose text changed last, until a commit clears the slot; null if that box is gone.
    static std::shared_ptr<QV27T4W8_CLS_VHComboBox> fieldBeingEdited();

    void awakeFromNib() override;
    void VH_assertUserDefinedRuntimeAttributes() const;
    void VH_initStringItem();
    void VH_loadCapsDB();
    void onPSDItemValueChanged(const PSDItemList &items);
    void textDidChange() override;
    void textDidEndEditing() override;
    void setStringValue(const std::string &text) override;
    // Commits the typed text; returns without storing when no textDidChange has come to this box
    // or the database is missing.
    void VH_saveCapsDBByManualEditing();
    void VH_registerCustomElement(const std::string &text);
    bool VH_isValidForUDRARegex(const std::string &text) const;

    long numberOfItemsInComboBox(platform::ComboBox &comboBox) override;
    platform::Value comboBoxObjectValueForItemAtIndex(platform::ComboBox &comboBox,
                                                      long index) override;
    void comboBoxSelectionDidChange(platform::ComboBox &comboBox) override;
    // The listed choice at index, wrapped with the string item's name.
    std::optional<QV27T4W8_CLS_CBObjectValue> listedObjectAtIndex(long index) const;

  private:
    // Indexes of the data source and of listedObjectAtIndex refer to this list, not to the
    // pick-one item's own element list.
    std::vector<ElementPtr> listedElements() const;

    // Null without a shared database; the box then loads an empty text and stores nothing.
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    std::string pickoneItemName_;
    // Once this many "__" elements are listed, a new text pushes out the first of them.
    int maxCustomElements_ = 0;
    std::string regex_;
    std::optional<std::string> prevStringValue_;
    // The text last loaded or accepted, put back when a typed one is refused.
    std::string editingStringValue_;
};

#endif // DIALOGEXT_VH_COMBO_BOX_H
