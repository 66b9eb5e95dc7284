/*
 * Keeps a pop-up menu and the choice list of its pick-one item in step. awakeFromNib builds the
 * entries, registers for changes and then loads the current state; later change notices only
 * repeat the load. A user's pick goes the other way, with sendAction storing the value of the
 * selected entry. Each entry built here carries its choice in a wrapper object, which is how an
 * entry leads back to a value. The editing methods change the item first and the menu second.
 */
#include "controls/VHPopUpButton.h"

#include "controls/DebugToolTip.h"

#include <platform/view_resource.h>

namespace {
// The comma expression yields true whatever the call returns; the constant exists so that
// registration runs during static initialisation.
const bool kRegistered = (platform::register_class<QV27T4W8_CLS_VHPopUpButton>("QV27T4W8_CLS_VHPopUpButton"), true);
} // namespace

QV27T4W8_CLS_RepresentedElement::QV27T4W8_CLS_RepresentedElement(ElementPtr element) : element_(std::move(element)) {
    declareClass("QV27T4W8_CLS_RepresentedElement");
}

ElementPtr QV27T4W8_CLS_RepresentedElement::elementOfEntry(const std::shared_ptr<platform::MenuItem> &entry) {
    if (!entry) return nullptr;
    auto holder = entry->representedObject().as<QV27T4W8_CLS_RepresentedElement>();
    return holder ? holder->element() : nullptr;
}

QV27T4W8_CLS_VHPopUpButton::QV27T4W8_CLS_VHPopUpButton() : capsDB_(sharedCapsDB()) {
    declareClass("QV27T4W8_CLS_VHPopUpButton");
    for (auto &a : boundAttributes()) addAttribute(a.key, a.set, a.get);
    addAttribute(
        "prefix", [this](const platform::Value &v) { prefix_ = v.toString(); },
        [this] { return platform::Value(prefix_); });
}

std::shared_ptr<QV27T4W8_CLS_PickOneItem> QV27T4W8_CLS_VHPopUpButton::pickOne() const {
    return pickOneItemNamed(capsDB_, itemName_);
}

void QV27T4W8_CLS_VHPopUpButton::awakeFromNib() {
    // A second run would add the observer again and rebuild the menu.
    if (isAwaked_) return;
    isAwaked_ = true;
    VH_assertUserDefinedRuntimeAttributes();
    VH_initView();
    if (capsDB_)
        capsDB_->addItemObserver(self<QV27T4W8_CLS_VHPopUpButton>(), &QV27T4W8_CLS_VHPopUpButton::onPSDItemValueChanged,
                                 "onPSDItemValueChanged:");
    // Must follow VH_initView, because it selects and hides entries that have to exist by then.
    VH_loadCapsDB();
    QV27T4W8_CLS_DebugToolTip::addDebugToolTipToView(*this);
}

void QV27T4W8_CLS_VHPopUpButton::VH_initView() {
    // The base version is named on purpose: this class's own removeAllItems would also empty the
    // item's choice list, and the loop below would find nothing to show.
    platform::PopUpButton::removeAllItems();
    auto item = pickOne();
    if (!item) return;
    auto bundle = sharedBundle();
    for (const auto &element : item->elementList()) {
        auto entry = platform::MenuItem::make(item->localizeValue(element->value(), bundle));
        // The wrapper is what elementOfEntry looks for later; an entry without it counts as one
        // without a choice.
        entry->setRepresentedObject(platform::Value(std::make_shared<QV27T4W8_CLS_RepresentedElement>(element)));
        if (auto image = imageWithElement(*element, bundle)) entry->setImage(image);
        menu()->addItem(entry);
    }
}

std::shared_ptr<platform::Image> QV27T4W8_CLS_VHPopUpButton::imageWithElement(const QV27T4W8_CLS_Element &element,
                                                                             const BundlePtr &bundle) const {
    if (!bundle || !element.value()) return nullptr;
    // For an item "paper" with value "a4" the name is "paper_a4", and with the prefix "big" it
    // becomes "big_paper_a4".
    std::string name = itemName_ + "_" + element.value()->stringValue();
    if (!prefix_.empty()) name = prefix_ + "_" + name;
    const std::string path = platform::find_image_resource(*bundle, name);
    return path.empty() ? nullptr : platform::Image::fromFile(path);
}

void QV27T4W8_CLS_VHPopUpButton::onPSDItemValueChanged(const PSDItemList &) { VH_loadCapsDB(); }

// Brings selection, hidden entries, enabled state and visibility in line with the item. If no
// entry has the item's value, the loop selects nothing and the former selection stays.
void QV27T4W8_CLS_VHPopUpButton::VH_loadCapsDB() {
    auto item = pickOne();
    if (!item) return;
    const ValuePtr value = item->value();
    for (const auto &entry : itemArray()) {
        auto element = QV27T4W8_CLS_RepresentedElement::elementOfEntry(entry);
        // Constrained choices are hidden, not removed, so the menu keeps one entry per choice and
        // its indexes still fit the choice list.
        entry->setHidden(element && element->isConstrained());
        if (element && value && element->value() && element->value()->isEqual(*value)) selectItem(entry);
    }
    const bool enabled = !item->isConstrained();
    if (enabled != isEnabled()) setEnabled(enabled);
    setHidden(item->hidden());
}

bool QV27T4W8_CLS_VHPopUpButton::sendAction(const std::string &action, const platform::ObjectRef &target) {
    // Stored before the action goes out, so that a handler reading the item finds the new value.
    VH_saveCapsDB();
    return platform::PopUpButton::sendAction(action, target);
}

void QV27T4W8_CLS_VHPopUpButton::VH_saveCapsDB() {
    auto element = QV27T4W8_CLS_RepresentedElement::elementOfEntry(selectedItem());
    // A copy is stored, so the database and the choice list do not share one value object.
    if (capsDB_ && element && element->value()) capsDB_->setValue(element->value()->copy(), itemName_);
}

void QV27T4W8_CLS_VHPopUpButton::reloadData() {
    // The rebuilt entries have no hidden state and no selection taken from the item until the load
    // has run.
    VH_initView();
    VH_loadCapsDB();
}

// If there is no item the edit is skipped without a sign to the caller, and the public methods
// then still change the menu.
template <typename Edit> void QV27T4W8_CLS_VHPopUpButton::editItem(Edit edit) {
    auto item = pickOne();
    if (!item) return;
    edit(*item);
    capsDB_->updateItem(item);
}

void QV27T4W8_CLS_VHPopUpButton::addItemWithTitle(const std::string &title) {
    VH_addItemWithValue(QV27T4W8_CLS_Value::valueWithString(title));
}

void QV27T4W8_CLS_VHPopUpButton::addItemsWithTitles(const std::vector<std::string> &titles) {
    // Every title is a full edit of its own: the item is fetched, changed and stored once per
    // title.
    for (const auto &title : titles) addItemWithTitle(title);
}

void QV27T4W8_CLS_VHPopUpButton::VH_addItemWithValue(const ValuePtr &value) {
    VH_addItemWithElement(QV27T4W8_CLS_Element::elementWithValue(value));
}

void QV27T4W8_CLS_VHPopUpButton::VH_addItemWithElement(const ElementPtr &element) {
    // A constrained choice is dropped here, so it reaches neither the item nor the menu.
    if (!element || !element->value() || element->isConstrained()) return;
    editItem([&](QV27T4W8_CLS_PickOneItem &item) { item.addElement(element); });
    const auto &value = element->value();
    // VH_removeItemWithValue forms the title in the same way to find the entry again; change both
    // together.
    auto entry = platform::MenuItem::make(value->localizedValue().value_or(value->stringValue()));
    entry->setRepresentedObject(platform::Value(std::make_shared<QV27T4W8_CLS_RepresentedElement>(element)));
    menu()->addItem(entry);
}

void QV27T4W8_CLS_VHPopUpButton::removeItemAtIndex(long index) {
    // A negative index must not reach the cast, which would turn -1 into a huge unsigned number.
    // The same index serves the choice list and the menu, so both must have the same order.
    if (index >= 0) editItem([&](QV27T4W8_CLS_PickOneItem &item) { item.removeElementAtIndex(static_cast<std::size_t>(index)); });
    platform::PopUpButton::removeItemAtIndex(index);
}

void QV27T4W8_CLS_VHPopUpButton::removeEntryWithTitle(const std::string &title) {
    // Calls the base version because the item has already been edited. With choices a, b, c and
    // the title of b, the item is down to a, c; this class's own removeItemAtIndex(1) would then
    // take c out of it too.
    if (auto entry = itemWithTitle(title)) platform::PopUpButton::removeItemAtIndex(menu()->indexOfItem(entry));
}

void QV27T4W8_CLS_VHPopUpButton::removeItemWithTitle(const std::string &title) {
    editItem([&](QV27T4W8_CLS_PickOneItem &item) { item.removeElementWithTitle(title); });
    removeEntryWithTitle(title);
}

void QV27T4W8_CLS_VHPopUpButton::VH_removeItemWithValue(const ValuePtr &value) {
    if (!value) return;
    editItem([&](QV27T4W8_CLS_PickOneItem &item) { item.removeElementWithValue(value); });
    removeEntryWithTitle(value->localizedValue().value_or(value->stringValue()));
}

void QV27T4W8_CLS_VHPopUpButton::removeAllItems() {
    editItem([](QV27T4W8_CLS_PickOneItem &item) { item.removeAllElements(); });
    platform::PopUpButton::removeAllItems();
}

// Writes the entry's value before moving the selection. A null entry, as from a title that is not
// found, writes nothing and is passed on to the base class.
void QV27T4W8_CLS_VHPopUpButton::selectItem(const std::shared_ptr<platform::MenuItem> &entry) {
    // An entry without a choice has no value to write.
    auto element = QV27T4W8_CLS_RepresentedElement::elementOfEntry(entry);
    if (capsDB_ && element && element->value()) capsDB_->setValue(element->value()->copy(), itemName_);
    platform::PopUpButton::selectItem(entry);
}

void QV27T4W8_CLS_VHPopUpButton::selectItemAtIndex(long index) { selectItem(itemAtIndex(index)); }

void QV27T4W8_CLS_VHPopUpButton::selectItemWithTitle(const std::string &title) { selectItem(itemWithTitle(title)); }
