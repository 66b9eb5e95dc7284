// A label naming an item (or the item of its linked control), optionally
// showing the item's value, greyed while the linked control's item is
// constrained.
#ifndef DIALOGEXT_VH_LABEL_H
#define DIALOGEXT_VH_LABEL_H

#include "controls/VHViewIF.h"

#include <platform/controls.h>

class DIALOGEXT_API QV27T4W8_CLS_VHLabel : public platform::TextField, public VHViewIF {
  public:
    QV27T4W8_CLS_VHLabel();
    std::shared_ptr<platform::View> view() const { return view_.lock(); }
    bool showValue() const { return showValue_; }
    bool showNameValue() const { return showNameValue_; }
    platform::Color ibTextColor() const { return ibTextColor_; }

    void awakeFromNib() override;
    void onPSDItemValueChanged(const PSDItemList &items);
    void VH_loadCapsDB();
    void setStringValue(const std::string &value) override;
    void VH_debugLabelVisibility() {}
    bool acceptsFirstResponder() const override { return isSelectable(); }

  private:
    std::weak_ptr<platform::View> view_;
    bool showValue_ = false;
    bool showNameValue_ = false;
    platform::Color ibTextColor_;
};

#endif // DIALOGEXT_VH_LABEL_H
