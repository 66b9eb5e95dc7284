// The controls' side the settings model relies on: the bound-control
// protocol and the view-switching controller, which the change notifier
// calls after all other observers.
#ifndef DIALOGEXT_SWITCH_VIEW_CONTROLLER_H
#define DIALOGEXT_SWITCH_VIEW_CONTROLLER_H

#include "controls/VHViewIF.h"
#include "model/CapsDB.h"
#include "model/dialogext_export.h"

#include <functional>
#include <memory>
#include <string>

class DIALOGEXT_API QV27T4W8_CLS_SwitchViewController
    : public std::enable_shared_from_this<QV27T4W8_CLS_SwitchViewController> {
  public:
    virtual ~QV27T4W8_CLS_SwitchViewController();
    // Registers with the shared context's database.
    void awakeFromNib();
    void VH_onPSDItemValueChanged(const PSDItemList &items);
    // Called with each batch (the view switch of the controls goes here).
    void setOnChange(std::function<void(const PSDItemList &)> onChange) { onChange_ = std::move(onChange); }

  private:
    std::function<void(const PSDItemList &)> onChange_;
};

#endif // DIALOGEXT_SWITCH_VIEW_CONTROLLER_H
