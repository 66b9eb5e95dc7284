/*
 * Holds a string capability: the permitted values as LocalizedString entries it owns, an optional
 * default, a regular expression, a state and a required setting. A value counts as valid when an
 * entry has exactly that name; the regular expression is stored but plays no part in isValid. The
 * default is kept as separate text and is not compared with the entries.
 */
#include "CapStringType.h"

#include "JtRuntimeException.h"
#include "RequiredDefault.h"

#include <utility>

namespace {

const char kUnnamed[] = " ";

} // namespace

CapStringType::CapStringType(std::string name)
    : CapAttribute(EAttrType::STRING_TYPE, std::move(name)) {}

CapStringType::CapStringType() : CapStringType(kUnnamed) {}

CapStringType::~CapStringType() = default;

std::vector<LocalizedString *> CapStringType::getValueList() const {
    std::vector<LocalizedString *> list;
    for (const auto &value : values) list.push_back(value.get());
    return list;
}

bool CapStringType::isValid(std::string value) const { return getValueLoc(std::move(value)) != nullptr; }

bool CapStringType::addValue(std::string value) {
    if (value.empty()) return false;
    std::unique_ptr<LocalizedString> entry;
    // A text LocalizedString refuses with JtRuntimeException is reported as false; other
    // exceptions pass through.
    try {
        entry.reset(new LocalizedString(std::move(value)));
    } catch (const JtRuntimeException &) {
        return false;
    }
    if (!addValue(entry.get())) return false;
    // Given up only after values holds the pointer; releasing earlier would leak the entry if
    // storing it failed.
    entry.release();
    return true;
}

bool CapStringType::setDefault(std::string value) {
    required_default::refuseIfRequired(getName());
    defaultValue = std::move(value);
    defaultSet = true;
    return true;
}

bool CapStringType::addValue(std::string value, bool isDefault) {
    // Passes a copy because the text is needed again for the default. When isDefault is set, the
    // result is that of setDefault, and a refused value still becomes the default.
    const bool added = addValue(value);
    return isDefault ? setDefault(std::move(value)) : added;
}

LocalizedString *CapStringType::getValueLoc(std::string value) const {
    if (value.empty()) return nullptr;
    // Duplicates are not filtered on adding, so the first entry with the name wins.
    for (const auto &entry : values) {
        if (entry->getName() == value) return entry.get();
    }
    return nullptr;
}

bool CapStringType::hasDefault() const { return defaultSet; }

std::string CapStringType::getDefault() const { return defaultValue; }

bool CapStringType::setRegularExpression(std::string pattern) {
    // An empty pattern is refused and the earlier one stays.
    if (pattern.empty()) return false;
    regularExpression = std::move(pattern);
    return true;
}

std::string CapStringType::getRegularExpression() const { return regularExpression; }

void CapStringType::setState(State value) { state = value; }

CapStringType::State CapStringType::getState() const { return state; }

// Takes ownership of the entry, which must come from new and must not be deleted by the caller.
bool CapStringType::addValue(LocalizedString *value) {
    if (value == nullptr) return false;
    values.emplace_back(value);
    return true;
}

void CapStringType::setRequired(std::string value) { required = std::move(value); }

std::string CapStringType::getRequired() const {
    // An empty text means nothing was set on this object, so the shared configuration answers for
    // the attribute's name.
    return required.empty() ? CapAttribute::capConfig.getRequired(getName()) : required;
}
