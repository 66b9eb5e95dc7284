/*
 * Turns the selection of a control into a 1-based number N and sets attribute attrKey_ of the view
 * to the Nth configured string. The constructor exposes view, attrKey and attrValue1 to
 * attrValue20 as settable attributes, and awakeFromNib then turns empty strings into unset ones.
 * An action arrives through switchAttrValue:, goes through indexFromSender and ends in
 * VH_setAttrValue, which does nothing once the view is gone.
 */
#include "controls/UDRASwitch.h"

#include <platform/controls.h>
#include <platform/table.h>

#include <algorithm>

namespace {
const bool kRegistered = (platform::register_class<QV27T4W8_CLS_UDRASwitch>("QV27T4W8_CLS_UDRASwitch"), true);
const int kWalkLimit = 50;

// The 1-based index a sender selects; 0 for a sender of another kind.
long indexFromSender(const platform::ObjectRef &sender) {
    if (auto popUp = std::dynamic_pointer_cast<platform::PopUpButton>(sender)) return popUp->indexOfSelectedItem() + 1;
    if (auto button = std::dynamic_pointer_cast<platform::Button>(sender))
        return button->state() == platform::kStateOn ? 2 : 1;
    if (auto matrix = std::dynamic_pointer_cast<platform::Matrix>(sender)) {
        const auto &cells = matrix->cells();
        auto it = std::find(cells.begin(), cells.end(), matrix->selectedCell());
        if (it == cells.end()) return 0;
        const long index = static_cast<long>(it - cells.begin());
        const long columns = matrix->numberOfColumns();
        // Cells count row by row: with 3 columns the cell at index 4 is in row 1, column 1, and
        // gives 3 + 1 + 1 = 5.
        return (index / columns) * columns + index % columns + 1;
    }
    if (auto table = std::dynamic_pointer_cast<platform::TableView>(sender)) return table->selectedRow() + 1;
    return 0;
}
} // namespace

QV27T4W8_CLS_UDRASwitch::QV27T4W8_CLS_UDRASwitch() {
    declareClass("QV27T4W8_CLS_UDRASwitch");
    addAttribute("view", [this](const platform::Value &v) { view_ = v.as<platform::View>(); },
                 [this] { return platform::Value(view_.lock()); });
    addAttribute("attrKey", [this](const platform::Value &v) { attrKey_ = v.toString(); },
                 [this] { return platform::Value(attrKey_); });
    for (int i = 0; i < kValueCount; ++i)
        addAttribute(
            "attrValue" + std::to_string(i + 1),
            [this, i](const platform::Value &v) {
                values_[i] = v.isNone() ? std::nullopt : std::optional<std::string>(v.toString());
            },
            [this, i] { return values_[i] ? platform::Value(*values_[i]) : platform::Value(); });
    addMethod("switchAttrValue:", [this](const platform::Value &sender) {
        switchAttrValue(sender);
        return platform::Value();
    });
}

void QV27T4W8_CLS_UDRASwitch::awakeFromNib() { VH_initUDRA(); }

void QV27T4W8_CLS_UDRASwitch::VH_initUDRA() {
    // Attributes are declared for 1 to 20, so hasAttribute ends the loop at n = 21, before values_
    // would be read past its last slot.
    for (int n = 1; n < kWalkLimit && hasAttribute("attrValue" + std::to_string(n)); ++n)
        if (values_[n - 1] && values_[n - 1]->empty()) values_[n - 1].reset();
}

std::optional<std::string> QV27T4W8_CLS_UDRASwitch::attrValue(int n) const {
    if (n < 1 || n > kValueCount) return std::nullopt;
    return values_[n - 1];
}

void QV27T4W8_CLS_UDRASwitch::switchAttrValue(const platform::Value &sender) {
    const long n = indexFromSender(sender.toObject());
    // Rejects 0, which stands for an unknown sender or a cell not found, before it would become
    // index -1.
    if (n < 1 || n > kValueCount) return;
    VH_setAttrValue(values_[n - 1]);
}

void QV27T4W8_CLS_UDRASwitch::VH_setAttrValue(const std::optional<std::string> &value) {
    // An unset value is passed on as an empty platform::Value, so the view is still called.
    if (auto view = view_.lock()) view->setValue(attrKey_, value ? platform::Value(*value) : platform::Value());
}

void QV27T4W8_CLS_UDRASwitch::VH_initValue() { VH_setAttrValue(values_[0]); }
