// A matrix of radio cells bound to a pick-one item, optionally in its own
// display order; cell tags are indexes in the item's choice list.
#ifndef DIALOGEXT_VH_RADIO_GROUP_H
#define DIALOGEXT_VH_RADIO_GROUP_H

#include "controls/VHViewIF.h"

#include <platform/controls.h>

class DIALOGEXT_API QV27T4W8_CLS_VHRadioGroup : public platform::Matrix, public VHViewIF {
  public:
    // The tag of a cell that stands for no choice of the item.
    static constexpr long kNoElementTag = -1;

    QV27T4W8_CLS_VHRadioGroup();
    const std::shared_ptr<QV27T4W8_CLS_CapsDB> &capsDB() const { return capsDB_; }
    const std::string &displayOrder() const { return displayOrder_; }

    void awakeFromNib() override;
    void VH_assertUserDefinedRuntimeAttributes() {}
    void VH_initView();
    void onPSDItemValueChanged(const PSDItemList &items);
    void VH_loadCapsDB();
    bool sendAction(const std::string &action, const platform::ObjectRef &target) override;
    void VH_saveCapsDB();

  private:
    std::shared_ptr<QV27T4W8_CLS_PickOneItem> pickOne() const;

    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    std::string displayOrder_;
};

#endif // DIALOGEXT_VH_RADIO_GROUP_H
