// A box titled with an item's name.
#ifndef DIALOGEXT_VH_BOX_H
#define DIALOGEXT_VH_BOX_H

#include "controls/VHViewIF.h"

#include <platform/controls.h>

class DIALOGEXT_API QV27T4W8_CLS_VHBox : public platform::Box, public VHViewIF {
  public:
    QV27T4W8_CLS_VHBox();
    void awakeFromNib() override;
    void VH_assertUserDefinedRuntimeAttributes() {}
    void VH_initView();
};

#endif // DIALOGEXT_VH_BOX_H
