/*
 * Decides whether constraints apply to a set of items, and extracts values from macro strings. A
 * constraint asks its conditions in turn, and each looks up its item by name in the dictionary
 * passed in and compares that item's value with its own. No result is kept, so an answer holds
 * just for the item values at the time of the call. The macro parser is independent of this and
 * works on text and the locale alone.
 */
#include "model/Constraint.h"

#include "model/PSDItem.h"

#include <platform/locale.h>


namespace {

const char kMeasureMarker[] = "@measure:";
const char kRefitemMarker[] = "@refitem:";

// Text of nothing but blanks gives an empty string; line breaks are not trimmed.
std::string trimSpacesAndTabs(const std::string &text) {
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return "";
    size_t end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

// The marker may stand anywhere, and text before it is dropped: "x@refitem: A" gives " A". None
// means no marker, while an empty string means nothing followed it.
std::optional<std::string> afterMarker(const std::string &text, const char *marker) {
    size_t at = text.find(marker);
    if (at == std::string::npos) return std::nullopt;
    return text.substr(at + std::char_traits<char>::length(marker));
}

} // namespace

Condition::~Condition() = default;

// The pointer is borrowed from the dictionary's entry, so it must not outlive that entry. A null
// entry looks the same as a missing one.
const PSDItem *QV27T4W8_CLS_ConditionBase::item(const PSDItemDictionary &items) const {
    auto it = items.find(name_);
    return it == items.end() ? nullptr : it->second.get();
}

// Does not compare the kind of condition; callers test that first, or an Equal would match a
// NotEqual with the same name and value.
bool QV27T4W8_CLS_ConditionBase::sameFields(const Condition &other) const {
    return name_ == other.name() && valuesEqual(value_, other.value());
}

std::string QV27T4W8_CLS_ConditionBase::describeAs(const char *className) const {
    return std::string(className) + " {name:\"" + name_ + "\", value:\"" + describe(value_) + "\"}";
}

std::shared_ptr<QV27T4W8_CLS_Equal> QV27T4W8_CLS_Equal::equalWithName(std::string name, ValuePtr value) {
    return std::make_shared<QV27T4W8_CLS_Equal>(std::move(name), std::move(value));
}

bool QV27T4W8_CLS_Equal::isActiveForItems(const PSDItemDictionary &items) const {
    const PSDItem *target = item(items);
    return target && valuesEqual(target->value(), value());
}

bool QV27T4W8_CLS_Equal::isEqual(const Condition &other) const {
    return dynamic_cast<const QV27T4W8_CLS_Equal *>(&other) && sameFields(other);
}

std::string QV27T4W8_CLS_Equal::description() const { return describeAs("QV27T4W8_CLS_Equal"); }

std::shared_ptr<QV27T4W8_CLS_NotEqual> QV27T4W8_CLS_NotEqual::notEqualWithName(std::string name, ValuePtr value) {
    return std::make_shared<QV27T4W8_CLS_NotEqual>(std::move(name), std::move(value));
}

bool QV27T4W8_CLS_NotEqual::isActiveForItems(const PSDItemDictionary &items) const {
    const PSDItem *target = item(items);
    // A missing item counts as different, which makes this the exact opposite of Equal for the
    // same name and value.
    return !target || !valuesEqual(target->value(), value());
}

bool QV27T4W8_CLS_NotEqual::isEqual(const Condition &other) const {
    return dynamic_cast<const QV27T4W8_CLS_NotEqual *>(&other) && sameFields(other);
}

std::string QV27T4W8_CLS_NotEqual::description() const { return describeAs("QV27T4W8_CLS_NotEqual"); }

QV27T4W8_CLS_Constraint::~QV27T4W8_CLS_Constraint() = default;

std::shared_ptr<QV27T4W8_CLS_Constraint> QV27T4W8_CLS_Constraint::constraintWithFixedValue(ValuePtr fixedValue,
                                                                                       bool hidden) {
    return std::make_shared<QV27T4W8_CLS_Constraint>(std::move(fixedValue), hidden);
}

bool QV27T4W8_CLS_Constraint::isActiveForItems(const PSDItemDictionary &items) const {
    // A null entry in the list makes the whole constraint inactive instead of being skipped.
    for (const auto &condition : conditionList_)
        if (!condition || !condition->isActiveForItems(items)) return false;
    return true;
}

bool QV27T4W8_CLS_Constraint::isEqual(const QV27T4W8_CLS_Constraint &other) const {
    // Every constraint is of this one kind, so the kind test always holds.
    return hidden_ == other.hidden_ && valuesEqual(fixedValue_, other.fixedValue_) &&
           listsEqual(conditionList_, other.conditionList_);
}

// The hidden flag is not printed, so two constraints can read the same here and still differ in
// isEqual.
std::string QV27T4W8_CLS_Constraint::description() const {
    std::vector<std::string> conditions;
    for (const auto &condition : conditionList_) conditions.push_back(condition ? condition->description() : "(null)");
    return "QV27T4W8_CLS_Constraint {fixedValue:\"" + describe(fixedValue_) + "\", conditions:" +
           describeList(conditions) + "}";
}

bool constraintListsEqual(const std::vector<ConstraintPtr> &a, const std::vector<ConstraintPtr> &b) {
    return listsEqual(a, b);
}

std::string describeConstraints(const std::vector<ConstraintPtr> &list) {
    std::vector<std::string> texts;
    for (const auto &c : list) texts.push_back(c ? c->description() : "(null)");
    return describeList(texts);
}

bool QV27T4W8_CLS_PSDMacroParser::isMacroString(const std::string &text) { return !text.empty() && text[0] == '@'; }

std::optional<std::string> QV27T4W8_CLS_PSDMacroParser::parseRefitemMacroString(const std::string &text) {
    auto rest = afterMarker(text, kRefitemMarker);
    if (!rest) return std::nullopt;
    return trimSpacesAndTabs(*rest);
}

// "@measure: 10mm, 0.5in" gives "10mm" in a metric locale and "0.5in" in others.
std::optional<std::string> QV27T4W8_CLS_PSDMacroParser::parseMeasureMacroString(const std::string &text) {
    auto rest = afterMarker(text, kMeasureMarker);
    if (!rest) return std::nullopt;
    size_t comma = rest->find(',');
    // Exactly one comma is accepted, so "1,5mm,2in" gives none: a decimal comma counts as a
    // separator too.
    if (comma == std::string::npos || rest->find(',', comma + 1) != std::string::npos) return std::nullopt;
    return trimSpacesAndTabs(platform::uses_metric_system() ? rest->substr(0, comma) : rest->substr(comma + 1));
}
