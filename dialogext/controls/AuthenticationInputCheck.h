// An invisible checker that refuses its window's close while the user-name
// field is empty.
#ifndef DIALOGEXT_AUTHENTICATION_INPUT_CHECK_H
#define DIALOGEXT_AUTHENTICATION_INPUT_CHECK_H

#include "controls/VHViewIF.h"

#include <platform/controls.h>

class DIALOGEXT_API QV27T4W8_CLS_AuthenticationInputCheck : public platform::TextField,
                                                            public VHViewIF {
  public:
    QV27T4W8_CLS_AuthenticationInputCheck();
    std::shared_ptr<platform::TextField> userName() const { return userName_.lock(); }
    void awakeFromNib() override;
    bool respondsToShouldCloseSuperView() const override { return true; }
    bool shouldCloseSuperView() override;
    std::string inputCheck() const;
    void showErrorMessage(const std::string &message) const;

  private:
    std::weak_ptr<platform::TextField> userName_;
    std::string wrnNameErrMsg_;
};

#endif // DIALOGEXT_AUTHENTICATION_INPUT_CHECK_H
