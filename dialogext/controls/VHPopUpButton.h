// A pop-up menu bound to a pick-one item: one entry per choice, forbidden
// choices hidden, the selection following the item; code that edits the
// menu keeps the item's choice list in step.
#ifndef DIALOGEXT_VH_POP_UP_BUTTON_H
#define DIALOGEXT_VH_POP_UP_BUTTON_H

#include "controls/VHViewIF.h"

#include <platform/controls.h>

// The choice a menu entry stands for, as its represented object.
class DIALOGEXT_API QV27T4W8_CLS_RepresentedElement : public platform::Object {
  public:
    explicit QV27T4W8_CLS_RepresentedElement(ElementPtr element);
    const ElementPtr &element() const { return element_; }
    // The choice of an entry; none for an entry without one.
    static ElementPtr elementOfEntry(const std::shared_ptr<platform::MenuItem> &entry);

  private:
    ElementPtr element_;
};

class DIALOGEXT_API QV27T4W8_CLS_VHPopUpButton : public platform::PopUpButton, public VHViewIF {
  public:
    QV27T4W8_CLS_VHPopUpButton();
    const std::shared_ptr<QV27T4W8_CLS_CapsDB> &capsDB() const { return capsDB_; }
    const std::string &prefix() const { return prefix_; }
    bool isAwaked() const { return isAwaked_; }

    // Builds once, however often it is sent.
    void awakeFromNib() override;
    void VH_assertUserDefinedRuntimeAttributes() {}
    void VH_initView();
    void onPSDItemValueChanged(const PSDItemList &items);
    void VH_loadCapsDB();
    bool sendAction(const std::string &action, const platform::ObjectRef &target) override;
    void VH_saveCapsDB();
    void reloadData();
    // The bundle image "[prefix_]item_value", or none.
    std::shared_ptr<platform::Image> imageWithElement(const QV27T4W8_CLS_Element &element,
                                                      const BundlePtr &bundle) const;

    // Menu edits that keep the stored item in step without notification;
    // selections write the value.
    void addItemWithTitle(const std::string &title);
    void addItemsWithTitles(const std::vector<std::string> &titles);
    void VH_addItemWithValue(const ValuePtr &value);
    void VH_addItemWithElement(const ElementPtr &element);
    void removeItemAtIndex(long index);
    void removeItemWithTitle(const std::string &title);
    void VH_removeItemWithValue(const ValuePtr &value);
    void removeAllItems();
    void selectItem(const std::shared_ptr<platform::MenuItem> &entry);
    void selectItemAtIndex(long index);
    void selectItemWithTitle(const std::string &title);

  private:
    std::shared_ptr<QV27T4W8_CLS_PickOneItem> pickOne() const;
    // Edits a copy of the item and stores it back without notification.
    template <typename Edit> void editItem(Edit edit);
    void removeEntryWithTitle(const std::string &title);

    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    std::string prefix_;
    bool isAwaked_ = false;
};

#endif // DIALOGEXT_VH_POP_UP_BUTTON_H
