// The controls' side the settings model relies on: the view-switching
// controller, which the change notifier calls after all other observers.
// It shows in its container the sub-view named prefix + the target item's
// value, and re-threads the key-view chain through it.
#ifndef DIALOGEXT_SWITCH_VIEW_CONTROLLER_H
#define DIALOGEXT_SWITCH_VIEW_CONTROLLER_H

#include "controls/VHViewIF.h"
#include "model/CapsDB.h"
#include "model/dialogext_export.h"

#include <platform/view.h>
#include <platform/view_resource.h>

#include <functional>
#include <memory>
#include <string>

class DIALOGEXT_API QV27T4W8_CLS_SwitchViewController : public platform::Object {
  public:
    QV27T4W8_CLS_SwitchViewController();
    ~QV27T4W8_CLS_SwitchViewController() override;
    // Takes the shared context's database, registers with it, loads the
    // first sub-view.
    void awakeFromNib() override;
    void initView();
    void VH_onPSDItemValueChanged(const PSDItemList &items);
    // YES when the resource exists and its view is now the only sub-view.
    bool VH_switchViewWithNibName(const std::string &name);
    // Every control inside is asked, also after one refused.
    static bool VH_shouldCloseView(const platform::View &view);
    // Called with each batch before it is handled.
    void setOnChange(std::function<void(const PSDItemList &)> onChange) { onChange_ = std::move(onChange); }

    std::shared_ptr<platform::View> view() const { return view_.lock(); }
    const std::string &itemName() const { return itemName_; }
    bool hasLabel() const { return hasLabel_; }
    const std::string &targetItem() const { return targetItem_; }
    const std::string &prefix() const { return prefix_; }
    bool closeCheck() const { return closeCheck_; }
    const std::shared_ptr<QV27T4W8_CLS_CapsDB> &capsDB() const { return capsDB_; }
    const std::shared_ptr<platform::ViewController> &viewController() const { return viewController_; }
    const ValuePtr &currentValue() const { return currentValue_; }

  private:
    std::function<void(const PSDItemList &)> onChange_;
    std::weak_ptr<platform::View> view_;
    std::string itemName_;
    bool hasLabel_ = false;
    std::string targetItem_;
    std::string prefix_;
    bool closeCheck_ = false;
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    std::shared_ptr<platform::ViewController> viewController_;
    ValuePtr currentValue_;
    std::weak_ptr<platform::View> preKeyView_;
    std::weak_ptr<platform::View> nextKeyView_;
};

#endif // DIALOGEXT_SWITCH_VIEW_CONTROLLER_H
