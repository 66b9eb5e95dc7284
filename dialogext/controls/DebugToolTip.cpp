#include "controls/DebugToolTip.h"

#include "controls/VHViewIF.h"

#include "model/TableItem.h"

#include <cstdio>

const std::shared_ptr<QV27T4W8_CLS_DebugToolTip> &QV27T4W8_CLS_DebugToolTip::sharedInstance() {
    static const auto instance = std::make_shared<QV27T4W8_CLS_DebugToolTip>();
    return instance;
}

void QV27T4W8_CLS_DebugToolTip::addDebugToolTipToView(platform::View &) { sharedInstance(); }

namespace {

std::string frameText(const platform::Rect &r) {
    char text[128];
    std::snprintf(text, sizeof text, "{{%g, %g}, {%g, %g}}", r.minX(), r.minY(), r.width(), r.height());
    return text;
}

std::string line(const std::string &indent, const char *label, const std::string &value) {
    return indent + label + "\n" + indent + indent + value + " \n";
}

std::string kindOf(const PSDItemPtr &item) {
    if (std::dynamic_pointer_cast<QV27T4W8_CLS_TableItem>(item)) return "QV27T4W8_CLS_TableItem";
    if (std::dynamic_pointer_cast<QV27T4W8_CLS_PickOneItem>(item)) return "QV27T4W8_CLS_PickOneItem";
    if (std::dynamic_pointer_cast<QV27T4W8_CLS_RangeItem>(item)) return "QV27T4W8_CLS_RangeItem";
    if (std::dynamic_pointer_cast<QV27T4W8_CLS_StringItem>(item)) return "QV27T4W8_CLS_StringItem";
    return "QV27T4W8_CLS_CommonItem";
}

std::string stringOf(const ValuePtr &value) { return value ? value->stringValue() : std::string("(null)"); }

} // namespace

std::string QV27T4W8_CLS_DebugToolTip::toolTipForView(const platform::View &view) {
    const std::string indent = "    ";
    std::string itemName;
    if (auto bound = dynamic_cast<const VHViewIF *>(&view)) itemName = bound->itemName();
    return "Frame: \n" + indent + frameText(view.frame()) + " \n\n" + "PSD: \n" + VH_psdMessageForItemName(itemName, indent);
}

std::string QV27T4W8_CLS_DebugToolTip::VH_psdMessageForItemName(const std::string &itemName, const std::string &indent) {
    auto db = sharedCapsDB();
    auto item = db ? db->item(itemName) : nullptr;
    if (!item) return indent + "None.\n";
    std::string text = line(indent, "name:          ", item->name());
    text += line(indent, "type:          ", kindOf(item));
    text += line(indent, "value:         ", stringOf(item->value()));
    text += line(indent, "default value: ", stringOf(item->defaultValue()));
    return text + VH_psdMessageForConcreteItem(item, indent);
}

std::string QV27T4W8_CLS_DebugToolTip::VH_psdMessageForConcreteItem(const PSDItemPtr &item, const std::string &indent) {
    if (auto pick = std::dynamic_pointer_cast<QV27T4W8_CLS_PickOneItem>(item)) {
        std::string text = indent + "elements:          \n";
        for (const auto &e : pick->elementList()) text += indent + indent + stringOf(e ? e->value() : nullptr) + " \n";
        return text;
    }
    if (auto range = std::dynamic_pointer_cast<QV27T4W8_CLS_RangeItem>(item))
        return line(indent, "min:           ", std::to_string(range->min())) +
               line(indent, "max:           ", std::to_string(range->max())) +
               line(indent, "step:          ", std::to_string(range->step())) +
               line(indent, "exponent:      ", std::to_string(range->exponent()));
    if (auto string = std::dynamic_pointer_cast<QV27T4W8_CLS_StringItem>(item))
        return line(indent, "min:           ", std::to_string(string->min())) +
               line(indent, "max:           ", std::to_string(string->max())) +
               line(indent, "char type:     ", string->acceptable());
    return indent + "None.\n";
}
