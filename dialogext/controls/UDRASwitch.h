// Sets one attribute of a view to one of twenty configured strings, chosen
// by the selection of the control that sends the action.
#ifndef DIALOGEXT_UDRA_SWITCH_H
#define DIALOGEXT_UDRA_SWITCH_H

#include "model/dialogext_export.h"

#include <platform/view.h>

#include <array>
#include <optional>
#include <string>

class DIALOGEXT_API QV27T4W8_CLS_UDRASwitch : public platform::Object {
  public:
    static constexpr int kValueCount = 20;
    QV27T4W8_CLS_UDRASwitch();
    void awakeFromNib() override;
    // Empty attrValueN become unset.
    void VH_initUDRA();
    // N from a pop-up, a button, a matrix or a table; other senders do
    // nothing, and so does an N without a value.
    void switchAttrValue(const platform::Value &sender);
    void VH_setAttrValue(const std::optional<std::string> &value);
    void VH_initValue();
    // attrValueN for N in 1..20; unset otherwise.
    std::optional<std::string> attrValue(int n) const;

  private:
    std::weak_ptr<platform::View> view_;
    std::string attrKey_;
    std::array<std::optional<std::string>, kValueCount> values_;
};

#endif // DIALOGEXT_UDRA_SWITCH_H
