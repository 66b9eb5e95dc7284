/*
 * Shows a pick-one item as radio cells that are tied to the choices by their tags, not by their
 * positions. VH_initView sets titles and tags, VH_loadCapsDB selects the cell whose tag is the
 * index of the current value, and VH_saveCapsDB turns the selected cell's tag back into a value.
 * Item changes come in through the observer and repeat the load, while clicks come in through
 * sendAction and end in the save. The tags must be set before the first load, which is the order
 * awakeFromNib keeps.
 */
#include "controls/VHRadioGroup.h"

#include "controls/DebugToolTip.h"

#include <sstream>

namespace {
const bool kRegistered = (platform::register_class<QV27T4W8_CLS_VHRadioGroup>("QV27T4W8_CLS_VHRadioGroup"), true);

// Empty parts between commas are kept and spaces are not trimmed, but a trailing comma adds no
// part: "a,,b," gives "a", "" and "b".
std::vector<std::string> splitAtCommas(const std::string &text) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, ',')) parts.push_back(part);
    return parts;
}
} // namespace

QV27T4W8_CLS_VHRadioGroup::QV27T4W8_CLS_VHRadioGroup() : capsDB_(sharedCapsDB()) {
    declareClass("QV27T4W8_CLS_VHRadioGroup");
    for (auto &a : boundAttributes()) addAttribute(a.key, a.set, a.get);
    addAttribute(
        "displayOrder", [this](const platform::Value &v) { displayOrder_ = v.toString(); },
        [this] { return platform::Value(displayOrder_); });
}

std::shared_ptr<QV27T4W8_CLS_PickOneItem> QV27T4W8_CLS_VHRadioGroup::pickOne() const {
    return pickOneItemNamed(capsDB_, itemName_);
}

void QV27T4W8_CLS_VHRadioGroup::awakeFromNib() {
    VH_assertUserDefinedRuntimeAttributes();
    VH_initView();
    if (capsDB_)
        capsDB_->addItemObserver(self<QV27T4W8_CLS_VHRadioGroup>(), &QV27T4W8_CLS_VHRadioGroup::onPSDItemValueChanged,
                                 "onPSDItemValueChanged:");
    VH_loadCapsDB();
    QV27T4W8_CLS_DebugToolTip::addDebugToolTipToView(*this);
}

void QV27T4W8_CLS_VHRadioGroup::VH_initView() {
    auto item = pickOne();
    if (!item || cells().empty()) return;
    const auto &elements = item->elementList();
    const std::vector<std::string> order =
        displayOrder_.empty() ? std::vector<std::string>() : splitAtCommas(displayOrder_);
    auto bundle = sharedBundle();
    // Stops at the shorter of the two lists; cells beyond the last choice keep the title and tag
    // they had.
    for (std::size_t i = 0; i < elements.size() && i < cells().size(); ++i) {
        const auto &cell = cells()[i];
        if (order.empty()) {
            cell->setTitle(item->localizeValue(elements[i]->value(), bundle));
            cell->setTag(static_cast<long>(i));
            continue;
        }
        const std::string entry = i < order.size() ? order[i] : std::string();
        ElementPtr element = item->elementByStringValue(entry);
        auto index = element ? item->indexOfElement(*element) : std::nullopt;
        cell->setTitle(item->localizeValue(element ? element->value() : QV27T4W8_CLS_Value::valueWithString(entry), bundle));
        // With the choices left, center, right and the order "right,left,center", the cells get
        // the tags 2, 0 and 1. A name that is no choice still shows as a title, but its tag keeps
        // it from being stored.
        cell->setTag(index ? static_cast<long>(*index) : kNoElementTag);
    }
}

void QV27T4W8_CLS_VHRadioGroup::onPSDItemValueChanged(const PSDItemList &) { VH_loadCapsDB(); }

void QV27T4W8_CLS_VHRadioGroup::VH_loadCapsDB() {
    auto item = pickOne();
    if (!item) return;
    // Looked up by tag, so this also holds under a display order of its own. A value outside the
    // choice list leaves the selection as it is.
    if (auto index = item->indexOfValue(item->value())) selectCellWithTag(static_cast<long>(*index));
    const bool enabled = !item->isConstrained();
    if (enabled != isEnabled()) {
        setEnabled(enabled);
    } else if (isEnabled()) {
        const auto &elements = item->elementList();
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (auto cell = cellWithTag(static_cast<long>(i))) cell->setEnabled(!elements[i]->isConstrained());
    }
    setHidden(item->hidden());
}

bool QV27T4W8_CLS_VHRadioGroup::sendAction(const std::string &action, const platform::ObjectRef &target) {
    const bool result = platform::Matrix::sendAction(action, target);
    VH_saveCapsDB();
    return result;
}

void QV27T4W8_CLS_VHRadioGroup::VH_saveCapsDB() {
    auto item = pickOne();
    auto cell = selectedCell();
    if (!item || !cell) return;
    // A cell that stands for no choice stores nothing.
    const long tag = cell->tag();
    // The upper bound is tested against the list as it is now, which may be shorter than when the
    // tags were set.
    if (tag < 0 || static_cast<std::size_t>(tag) >= item->elementList().size()) return;
    capsDB_->setValue(item->elementList()[static_cast<std::size_t>(tag)]->value()->copy(), itemName_);
}
