/*
 * Shows an item's localized name or value in a text field and keeps text and colour in step with
 * the CapsDB. awakeFromNib settles the item name, writes the first text, links label and control
 * for accessibility and registers the observer. After that a notification runs VH_loadCapsDB,
 * which rewrites the text in the two value modes and chooses the colour by the linked control's
 * item. Text passes through the overridden setStringValue, which sees to redrawing and size.
 */
#include "controls/VHLabel.h"

#include "controls/MORVLocalizer.h"

namespace {
const bool kRegistered = (platform::register_class<QV27T4W8_CLS_VHLabel>("QV27T4W8_CLS_VHLabel"), true);

// The label's side of the title link: a weak reference, so that the label
// and its linked control do not keep each other alive.
class TitledElement : public platform::Object {
  public:
    explicit TitledElement(const std::shared_ptr<platform::View> &view) : view_(view) {
        declareClass("TitledElement");
    }
    std::string description() const override {
        // The view may be gone by now; the lock keeps it alive while its description is read.
        auto v = view_.lock();
        return v ? v->description() : "(null)";
    }

  private:
    std::weak_ptr<platform::View> view_;
};
} // namespace

QV27T4W8_CLS_VHLabel::QV27T4W8_CLS_VHLabel() {
    declareClass("QV27T4W8_CLS_VHLabel");
    for (auto &a : boundAttributes()) addAttribute(a.key, a.set, a.get);
    addAttribute(
        "view", [this](const platform::Value &v) { view_ = v.as<platform::View>(); },
        [this] { return platform::Value(view()); });
    addAttribute(
        "showValue", [this](const platform::Value &v) { showValue_ = flagOf(v); },
        [this] { return platform::Value(showValue_); });
    addAttribute(
        "showNameValue", [this](const platform::Value &v) { showNameValue_ = flagOf(v); },
        [this] { return platform::Value(showNameValue_); });
}

void QV27T4W8_CLS_VHLabel::awakeFromNib() {
    // Must be saved before VH_loadCapsDB can grey the label, since this is the colour restored
    // when the constraint ends.
    ibTextColor_ = textColor();
    auto linked = view();
    auto *linkedBound = dynamic_cast<VHViewIF *>(linked.get());
    // The label's own item name has priority. Without a linked view the cast gives null and the
    // name stays empty.
    if (itemName_.empty() && linkedBound) itemName_ = linkedBound->itemName();

    auto db = sharedCapsDB();
    // A name that is no item in the CapsDB is taken as a wording key instead, so a label can also
    // show fixed text.
    if (db && db->hasItem(itemName_))
        setStringValue(QV27T4W8_CLS_MORVLocalizer::localizedNameForItem(db->item(itemName_)));
    else
        setStringValue(lookupText(itemName_));

    if (linked) {
        // The link is set in both directions: the control names this label as its title, and the
        // label lists the control as the element it titles.
        linked->accessibilityElement()->setAccessibilityOverride(platform::kAccessibilityTitleUIElement,
                                                                 platform::Value(self<platform::View>()));
        setAccessibilityOverride(platform::kAccessibilityServesAsTitleForUIElements,
                                 platform::Value(platform::ValueList{
                                     platform::Value(std::make_shared<TitledElement>(linked->accessibilityElement()))}));
    }
    setAccessibilityOverride(platform::kAccessibilityRole, platform::Value(platform::kAccessibilityStaticTextRole));

    // In a value mode this replaces the name written above.
    VH_loadCapsDB();
    if (db)
        db->addItemObserver(self<QV27T4W8_CLS_VHLabel>(), &QV27T4W8_CLS_VHLabel::onPSDItemValueChanged,
                            "onPSDItemValueChanged:");
}

// The batch is not filtered, because text and colour can depend on two different items, the
// label's own and the control's.
void QV27T4W8_CLS_VHLabel::onPSDItemValueChanged(const PSDItemList &) { VH_loadCapsDB(); }

void QV27T4W8_CLS_VHLabel::VH_loadCapsDB() {
    auto db = sharedCapsDB();
    PSDItemPtr item = db ? db->item(itemName_) : nullptr;
    // showValue wins when both flags are set. With showNameValue, name "Copies" and value "2" give
    // "Copies:  2"; with neither flag the text from awakeFromNib stays.
    if (showValue_)
        setStringValue(displayTextOfValue(item));
    else if (showNameValue_)
        setStringValue(QV27T4W8_CLS_MORVLocalizer::localizedShortNameForItem(item) + ":  " + displayTextOfValue(item));

    auto linked = view();
    if (auto *bound = dynamic_cast<VHViewIF *>(linked.get())) {
        PSDItemPtr linkedItem = db ? db->item(bound->itemName()) : nullptr;
        // A linked control without a known item gets the saved colour, as an unconstrained one
        // does.
        setTextColor(linkedItem && linkedItem->isConstrained() ? platform::disabled_control_text_color()
                                                               : ibTextColor_);
    }
}

void QV27T4W8_CLS_VHLabel::setStringValue(const std::string &value) {
    platform::TextField::setStringValue(value);
    if (showValue_ || showNameValue_) {
        // Uses the frame before sizeToFit changes it, so the area of a longer old text is redrawn
        // too.
        if (auto sup = superview()) sup->setNeedsDisplayInRect(frame());
    }
    // Comes after the base call so that the new text is measured. Other alignments keep their
    // frame, within which the text is placed.
    if (alignment() == platform::TextAlignment::Left || alignment() == platform::TextAlignment::Natural) sizeToFit();
    VH_debugLabelVisibility();
}
