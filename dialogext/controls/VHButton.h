// A push button whose title names an item and whose enabled and hidden
// flags follow it; the action is the one connected in the view.
#ifndef DIALOGEXT_VH_BUTTON_H
#define DIALOGEXT_VH_BUTTON_H

#include "controls/VHViewIF.h"

#include <platform/controls.h>

class DIALOGEXT_API QV27T4W8_CLS_VHButton : public platform::Button, public VHViewIF {
  public:
    QV27T4W8_CLS_VHButton();
    void awakeFromNib() override;
    void VH_assertUserDefinedRuntimeAttributes() {}
    void VH_initView();
    void onPSDItemValueChanged(const PSDItemList &items);
    void VH_loadCapsDB();
};

#endif // DIALOGEXT_VH_BUTTON_H
