// The OK button of a window: its action runs only when every bound control
// in the window agrees to close.
#ifndef DIALOGEXT_VH_OK_BUTTON_H
#define DIALOGEXT_VH_OK_BUTTON_H

#include "controls/VHButton.h"

class DIALOGEXT_API QV27T4W8_CLS_VHOKButton : public QV27T4W8_CLS_VHButton {
  public:
    QV27T4W8_CLS_VHOKButton();
    bool sendAction(const std::string &action, const platform::ObjectRef &target) override;
    // Validates the database at every level and asks every bound control,
    // also after one has refused.
    bool VH_shouldCloseView(const std::shared_ptr<platform::View> &view);
};

#endif // DIALOGEXT_VH_OK_BUTTON_H
