// A check box bound to an "on"/"off" item.
#ifndef DIALOGEXT_VH_CHECK_BOX_H
#define DIALOGEXT_VH_CHECK_BOX_H

#include "controls/VHViewIF.h"

#include <platform/controls.h>

class DIALOGEXT_API QV27T4W8_CLS_VHCheckBox : public platform::Button, public VHViewIF {
  public:
    QV27T4W8_CLS_VHCheckBox();
    const std::shared_ptr<QV27T4W8_CLS_CapsDB> &capsDB() const { return capsDB_; }

    void awakeFromNib() override;
    void VH_assertUserDefinedRuntimeAttributes() {}
    void VH_initView();
    // The list of items is not examined: any notification reloads the box from its own item.
    void onPSDItemValueChanged(const PSDItemList &items);
    void VH_loadCapsDB();
    bool sendAction(const std::string &action, const platform::ObjectRef &target) override;
    void VH_saveCapsDB();

  private:
    // Fetched once, in the constructor. When it is null the box shows off, stays enabled and
    // visible, and saves nothing.
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
};

#endif // DIALOGEXT_VH_CHECK_BOX_H
