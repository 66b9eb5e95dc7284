// The small button beside a control that shows while the control's item
// (or one of its choices) is constrained and opens the explanation.
#ifndef DIALOGEXT_VH_CONSTRAINT_HELP_BUTTON_H
#define DIALOGEXT_VH_CONSTRAINT_HELP_BUTTON_H

#include "controls/VHConstraintWindowController.h"

class DIALOGEXT_API QV27T4W8_CLS_VHConstraintHelpButton : public platform::Button {
  public:
    static const char kRoleDescriptionKey[];

    QV27T4W8_CLS_VHConstraintHelpButton();
    const std::string &targetItem() const { return targetItem_; }
    const std::shared_ptr<QV27T4W8_CLS_VHConstraintWindowController> &windowController() const {
        return windowController_;
    }

    void awakeFromNib() override;
    void VH_updateVisibility();
    void VH_onPSDItemChanged(const PSDItemList &items);
    void VH_onAction(const platform::ObjectRef &sender);
    void VH_setupVoiceOver();
    void VH_setupVoiceOverForBinding();

  private:
    std::string targetItem_;
    std::string keyword_;
    bool useBinding_ = false;
    bool forceLocalize_ = false;
    std::weak_ptr<platform::View> view_;
    std::shared_ptr<QV27T4W8_CLS_VHConstraintWindowController> windowController_;
};

#endif // DIALOGEXT_VH_CONSTRAINT_HELP_BUTTON_H
