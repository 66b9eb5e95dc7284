// An image view showing the bundle image named after the values of one to
// three items.
#ifndef DIALOGEXT_VH_DYNAMIC_IMAGE_WELL_H
#define DIALOGEXT_VH_DYNAMIC_IMAGE_WELL_H

#include "controls/VHViewIF.h"

#include <platform/controls.h>

class DIALOGEXT_API QV27T4W8_CLS_VHDynamicImageWell : public platform::ImageView, public VHViewIF {
  public:
    QV27T4W8_CLS_VHDynamicImageWell();
    const std::shared_ptr<QV27T4W8_CLS_CapsDB> &capsDB() const { return capsDB_; }

    void awakeFromNib() override;
    void VH_assertUserDefinedRuntimeAttributes() {}
    void VH_initView() {}
    // One load for a batch naming one of the three items.
    void onPSDItemValueChanged(const PSDItemList &items);
    void VH_loadCapsDB();
    bool sendAction(const std::string &action, const platform::ObjectRef &target) override;
    void VH_saveCapsDB() {}
    // "[prefix_]name_value", or with a second item name the six parts of
    // three items (absent ones as "(null)").
    std::string imageName() const;

  private:
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    std::string itemName2_, itemName3_, prefix_;
};

#endif // DIALOGEXT_VH_DYNAMIC_IMAGE_WELL_H
