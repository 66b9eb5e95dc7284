/*
 * Keeps a typed or chosen text in the string item itemName_ and the matching choice in the
 * pick-one item pickoneItemName_. awakeFromNib joins the two items, connects the box as its own
 * data source and delegate, and loads the text. Choosing from the list writes both items in one
 * call. Typing goes through textDidChange, which tests and stores the text at each change, and
 * ends in VH_saveCapsDBByManualEditing, which adds the text to the list as a custom element and
 * sets the pick-one item to "+custom1".
 */
#include "controls/VHComboBox.h"

#include "controls/DebugToolTip.h"
#include "controls/VHTextField.h"

namespace {
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_VHComboBox>("QV27T4W8_CLS_VHComboBox"), true);
const char kCustom[] = "+custom1";
const char kCustomPrefix[] = "__";

// One slot shared by all boxes, since the edit monitor is installed once for the class. The weak
// pointer does not keep a closed box alive.
std::weak_ptr<QV27T4W8_CLS_VHComboBox> &editedComboBox() {
    static std::weak_ptr<QV27T4W8_CLS_VHComboBox> box;
    return box;
}

bool isCustomValue(const ElementPtr &element) {
    // rfind with start 0 can match at the first character alone, so this is a starts-with test:
    // "__A4" passes, "A__4" does not.
    return element && element->value() &&
           element->value()->stringValue().rfind(kCustomPrefix, 0) == 0;
}
} // namespace

QV27T4W8_CLS_VHComboBox::QV27T4W8_CLS_VHComboBox() : capsDB_(sharedCapsDB()) {
    declareClass("QV27T4W8_CLS_VHComboBox");
    // A function-local static runs its initialiser once, so the first box installs the monitor and
    // later ones add none.
    static const bool monitored = installFamilyEditCommitMonitor(
        &editedComboBox, &QV27T4W8_CLS_VHComboBox::VH_saveCapsDBByManualEditing);
    (void)monitored;
    for (auto &a : boundAttributes())
        addAttribute(a.key, a.set, a.get);
    addAttribute(
        "pickoneItemName", [this](const platform::Value &v) { pickoneItemName_ = v.toString(); },
        [this] { return platform::Value(pickoneItemName_); });
    addAttribute(
        "maxCustomElements",
        [this](const platform::Value &v) { maxCustomElements_ = static_cast<int>(v.toInteger()); },
        [this] { return platform::Value(maxCustomElements_); });
    addAttribute(
        "regex", [this](const platform::Value &v) { regex_ = v.toString(); },
        [this] { return platform::Value(regex_); });
}

std::shared_ptr<QV27T4W8_CLS_VHComboBox> QV27T4W8_CLS_VHComboBox::fieldBeingEdited() {
    return editedComboBox().lock();
}

void QV27T4W8_CLS_VHComboBox::awakeFromNib() {
    VH_assertUserDefinedRuntimeAttributes();
    VH_initStringItem();
    setUsesDataSource(true);
    auto me = self<QV27T4W8_CLS_VHComboBox>();
    setDataSource(me);
    setDelegate(me);
    if (capsDB_)
        capsDB_->addItemObserver(me, &QV27T4W8_CLS_VHComboBox::onPSDItemValueChanged,
                                 "onPSDItemValueChanged:");
    VH_loadCapsDB();
    QV27T4W8_CLS_DebugToolTip::addDebugToolTipToView(*this);
}

void QV27T4W8_CLS_VHComboBox::VH_assertUserDefinedRuntimeAttributes() const {
    if (capsDB_) {
        capsDB_->item(itemName_);
        capsDB_->item(pickoneItemName_);
    }
}

void QV27T4W8_CLS_VHComboBox::VH_initStringItem() {
    auto s = capsDB_ ? capsDB_->item(itemName_) : nullptr;
    auto p = pickOneItemNamed(capsDB_, pickoneItemName_);
    if (!s || !p) return;
    // The constraints go into a copy, and updateItem then hands the finished item to the database.
    auto text = s->copy();
    for (const auto &constraint : p->constraints())
        text->addConstraint(constraint);
    capsDB_->updateItem(text);
    // With "+custom1" the pick-one item does not say which text was typed, so the string item
    // keeps its own; otherwise the chosen element's localised text replaces it.
    if (!p->value() || p->value()->stringValue() == kCustom) return;
    const auto index = p->indexOfValue(p->value());
    if (!index) return;
    QV27T4W8_CLS_CBObjectValue object(p->elementList()[*index], pickoneItemName_);
    capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(object.localizedValue()), itemName_);
}

void QV27T4W8_CLS_VHComboBox::VH_loadCapsDB() {
    auto s = capsDB_ ? capsDB_->item(itemName_) : nullptr;
    const bool enabled = !(s && s->isConstrained());
    if (enabled != isEnabled()) setEnabled(enabled);
    setHidden(s && s->hidden());
    // Also becomes the text that textDidChange falls back to.
    editingStringValue_ = s && s->value() ? s->value()->stringValue() : std::string();
    setStringValue(editingStringValue_);
}

void QV27T4W8_CLS_VHComboBox::onPSDItemValueChanged(const PSDItemList &) {
    VH_loadCapsDB();
}

void QV27T4W8_CLS_VHComboBox::setStringValue(const std::string &text) {
    platform::ComboBox::setStringValue(text);
    if (auto editor = currentEditor()) editor->setString(text);
}

std::vector<ElementPtr> QV27T4W8_CLS_VHComboBox::listedElements() const {
    auto p = pickOneItemNamed(capsDB_, pickoneItemName_);
    if (!p) return {};
    auto elements = p->elementList();
    // Works on a copy, so the item keeps its "+custom1" element. From A, +custom1, B the list
    // shows A, B, and index 1 means B. The loop must stop after erase, which invalidates the
    // iterator.
    for (auto it = elements.begin(); it != elements.end(); ++it)
        if (*it && (*it)->value() && (*it)->value()->stringValue() == kCustom) {
            elements.erase(it);
            break;
        }
    return elements;
}

long QV27T4W8_CLS_VHComboBox::numberOfItemsInComboBox(platform::ComboBox &) {
    return static_cast<long>(listedElements().size());
}

std::optional<QV27T4W8_CLS_CBObjectValue>
QV27T4W8_CLS_VHComboBox::listedObjectAtIndex(long index) const {
    auto elements = listedElements();
    if (index < 0 || static_cast<std::size_t>(index) >= elements.size()) return std::nullopt;
    return QV27T4W8_CLS_CBObjectValue(elements[static_cast<std::size_t>(index)], itemName_);
}

platform::Value QV27T4W8_CLS_VHComboBox::comboBoxObjectValueForItemAtIndex(platform::ComboBox &,
                                                                           long index) {
    auto object = listedObjectAtIndex(index);
    return object ? platform::Value(object->description()) : platform::Value();
}

void QV27T4W8_CLS_VHComboBox::comboBoxSelectionDidChange(platform::ComboBox &) {
    auto object = listedObjectAtIndex(indexOfSelectedItem());
    if (!object || !capsDB_) return;
    std::string choice = object->stringValue();
    // Custom elements are stored in the pick-one item under the one name "+custom1"; the string
    // item holds which text it was.
    if (choice.rfind(kCustomPrefix, 0) == 0) choice = kCustom;
    capsDB_->setValues(std::vector<std::pair<std::string, ValuePtr>>{
        {itemName_, QV27T4W8_CLS_Value::valueWithString(object->localizedValue())},
        {pickoneItemName_, QV27T4W8_CLS_Value::valueWithString(choice)}});
}

void QV27T4W8_CLS_VHComboBox::textDidChange() {
    platform::ComboBox::textDidChange();
    const std::string text = stringValue();
    if (!prevStringValue_) prevStringValue_ = text;
    editedComboBox() = self<QV27T4W8_CLS_VHComboBox>();
    // The regex is tested first, so a text it refuses never reaches setValue.
    const bool stored =
        VH_isValidForUDRARegex(text) && capsDB_ &&
        capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(text), itemName_, false);
    // A refused text is replaced by the last accepted one: with "12" accepted and a digits-only
    // regex, "12x" turns back into "12".
    if (!stored) setStringValue(editingStringValue_);
    editingStringValue_ = stringValue();
}

void QV27T4W8_CLS_VHComboBox::textDidEndEditing() {
    platform::ComboBox::textDidEndEditing();
    VH_saveCapsDBByManualEditing();
}

void QV27T4W8_CLS_VHComboBox::VH_saveCapsDBByManualEditing() {
    // Frees the slot the monitor was given, so that this edit is not found there a second time.
    editedComboBox().reset();
    if (!prevStringValue_ || !capsDB_) return;
    capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(*prevStringValue_), itemName_, false);
    const std::string text = stringValue();
    VH_registerCustomElement(text);
    capsDB_->setValues(std::vector<std::pair<std::string, ValuePtr>>{
        {itemName_, QV27T4W8_CLS_Value::valueWithString(text)},
        {pickoneItemName_, QV27T4W8_CLS_Value::valueWithString(kCustom)}});
}

void QV27T4W8_CLS_VHComboBox::VH_registerCustomElement(const std::string &text) {
    auto p = pickOneItemNamed(capsDB_, pickoneItemName_);
    if (!p) return;
    // The prefix keeps a typed text apart from a built-in value: "A4" becomes "__A4".
    auto added = QV27T4W8_CLS_Element::elementWithValue(
        QV27T4W8_CLS_Value::valueWithString(kCustomPrefix + text, text));
    int customCount = 0;
    std::optional<std::size_t> oldest;
    const auto &elements = p->elementList();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i] && elements[i]->value() &&
            elements[i]->value()->stringValue() == kCustomPrefix + text)
            return;
        if (isCustomValue(elements[i])) {
            if (!oldest) oldest = i;
            ++customCount;
        }
    }
    p->addElement(added);
    // With a limit of 3 and __A, __B, __C listed, adding D finds customCount = 3 and removes __A,
    // leaving __B, __C, __D. A text already listed returned above, so it pushes nothing out.
    if (oldest && customCount >= maxCustomElements_) p->removeElementAtIndex(*oldest);
    capsDB_->updateItem(p);
}

bool QV27T4W8_CLS_VHComboBox::VH_isValidForUDRARegex(const std::string &text) const {
    return matchesExtendedRegex(regex_, text);
}
