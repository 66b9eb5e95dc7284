// A button that commits its text field's input before its action.
#ifndef DIALOGEXT_VH_SEARCH_BUTTON_H
#define DIALOGEXT_VH_SEARCH_BUTTON_H

#include "controls/VHButton.h"

class DIALOGEXT_API QV27T4W8_CLS_VHSearchButton : public QV27T4W8_CLS_VHButton {
  public:
    QV27T4W8_CLS_VHSearchButton();
    platform::ObjectRef textField() const { return textField_.lock(); }
    bool sendAction(const std::string &action, const platform::ObjectRef &target) override;

  private:
    platform::WeakObject textField_;
};

#endif // DIALOGEXT_VH_SEARCH_BUTTON_H
