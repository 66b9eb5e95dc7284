// A name field that refuses, at the window's close, an empty name or one
// that repeats a choice of a pick-one list.
#ifndef DIALOGEXT_INPUT_CHECK_TEXT_FIELD_H
#define DIALOGEXT_INPUT_CHECK_TEXT_FIELD_H

#include "controls/VHTextField.h"

class DIALOGEXT_API QV27T4W8_CLS_InputCheckTextField : public QV27T4W8_CLS_VHTextField {
  public:
    QV27T4W8_CLS_InputCheckTextField();
    const std::string &wrnMessage() const { return wrnMessage_; }
    const std::string &popUpName() const { return popUpName_; }
    bool shouldCloseSuperView() override;
    bool isRegistableString(const std::string &text) const;
    void showErrorMessage(const std::string &message) const;

  private:
    std::string wrnMessage_;
    std::string popUpName_;
};

// The warning alert: the "dialog_warning" title, one "ok" button, the
// message as its informative text and the caution icon.
DIALOGEXT_API void showWarningAlert(const std::string &message);
// The warning alert with the localised text of messageKey, the item's
// short name (its name when it has none) in place of "$item".
DIALOGEXT_API void showItemWarningAlert(const std::string &messageKey, const std::string &itemName,
                                        const PSDItemPtr &item);

#endif // DIALOGEXT_INPUT_CHECK_TEXT_FIELD_H
