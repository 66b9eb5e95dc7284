/*
 * Adds the current value of one item to the title of a pop-up entry, such as "Custom" becoming
 * "Custom : A4". awakeFromNib first has the pop-up set itself up, then VH_replaceLabel finds the
 * text, finds the entry and changes its title. If the pop-up, the database, the value or the
 * matching choice is missing, the title stays as it was.
 */
#include "controls/PopUpElementLabel.h"

namespace {
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_PopUpElementLabel>("QV27T4W8_CLS_PopUpElementLabel"), true);
} // namespace

QV27T4W8_CLS_PopUpElementLabel::QV27T4W8_CLS_PopUpElementLabel() {
    declareClass("QV27T4W8_CLS_PopUpElementLabel");
    addAttribute(
        "popUpButton", [this](const platform::Value &v) { popUpButton_ = v.as<QV27T4W8_CLS_VHPopUpButton>(); },
        [this] { return platform::Value(popUpButton()); });
    addAttribute(
        "psdItemName", [this](const platform::Value &v) { psdItemName_ = v.toString(); },
        [this] { return platform::Value(psdItemName_); });
    addAttribute(
        "elementName", [this](const platform::Value &v) { elementName_ = v.toString(); },
        [this] { return platform::Value(elementName_); });
}

void QV27T4W8_CLS_PopUpElementLabel::awakeFromNib() {
    if (auto popUp = popUpButton()) popUp->awakeFromNib();
    VH_replaceLabel();
}

// The text is appended to whatever title the entry has, so a second call would append it again.
void QV27T4W8_CLS_PopUpElementLabel::VH_replaceLabel() {
    auto popUp = popUpButton();
    auto db = sharedCapsDB();
    if (!popUp || !db) return;
    auto item = db->item(psdItemName_);
    if (!item || !item->value()) return;
    const auto &value = item->value();
    std::string text;
    if (value->localizedValue()) {
        text = *value->localizedValue();
    } else {
        // The more specific key is tried first: item "Tray" with value "auto" looks up
        // "Tray_auto". Getting the key itself back means no text was found, and the bare "auto" is
        // looked up instead.
        const std::string key = item->name() + "_" + value->stringValue();
        text = lookupText(key);
        if (text == key) text = lookupText(value->stringValue());
    }

    auto choices = std::dynamic_pointer_cast<QV27T4W8_CLS_PickOneItem>(db->item(popUp->itemName()));
    if (!choices) return;
    // The last choice carrying the string decides; its index is that of
    // the first choice equal to it.
    ElementPtr named;
    for (const auto &element : choices->elementList())
        if (element->value() && element->value()->stringValue() == elementName_) named = element;
    if (!named) return;
    auto index = choices->indexOfElement(*named);
    if (!index) return;
    // The position in the choice list serves as the menu index, so the menu's entries must stand
    // in the same order as the choices.
    if (auto entry = popUp->itemAtIndex(static_cast<long>(*index))) entry->setTitle(entry->title() + " : " + text);
}
