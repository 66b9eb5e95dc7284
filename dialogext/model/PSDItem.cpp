#include "model/PSDItem.h"

#include "model/Metadata.h"

#include <platform/number_formatter.h>

#include <cmath>
#include <limits>

namespace {

const char kKeySeparator[] = "_";

std::string lookup(const BundlePtr &bundle, const std::string &key) {
    return bundle ? bundle->localizedString(key) : key;
}

// Code points of a UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string codePoints(const std::string &text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 9;
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        bool ok = extra <= 3 && i + extra < text.size() + (extra == 0);
        for (size_t k = 1; ok && k <= extra; ++k) {
            unsigned char c = static_cast<unsigned char>(text[i + k]);
            ok = (c & 0xC0) == 0x80;
            code = (code << 6) | (c & 0x3F);
        }
        if (!ok) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        out += code;
        i += extra + 1;
    }
    return out;
}

std::string typeNameOf(const std::string &charType, std::vector<std::string> *parts) {
    std::string trimmed;
    for (char c : charType)
        if (c != ' ') trimmed += c;
    size_t begin = trimmed.find_first_not_of(';');
    if (begin == std::string::npos) return "";
    size_t end = trimmed.find_last_not_of(';');
    trimmed = trimmed.substr(begin, end - begin + 1);
    size_t start = 0;
    while (true) {
        size_t semi = trimmed.find(';', start);
        parts->push_back(trimmed.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    return (*parts)[0];
}

std::optional<char32_t> hexCode(std::string entry) {
    if (entry.size() > 2 && entry[0] == '0' && (entry[1] == 'x' || entry[1] == 'X')) entry.erase(0, 2);
    if (entry.empty() || entry.size() > 6) return std::nullopt;
    char32_t code = 0;
    for (char c : entry) {
        int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                    : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                : -1;
        if (digit < 0) return std::nullopt;
        code = code * 16 + static_cast<char32_t>(digit);
    }
    if (code > 0x10FFFF) return std::nullopt;
    return code;
}

double powerOfTen(std::int64_t exponent) {
    return std::pow(10.0, static_cast<double>(exponent));
}

} // namespace

PSDItem::~PSDItem() = default;

bool containsPSDItemNames(const std::vector<PSDItemPtr> &items, const std::set<std::string> &names) {
    for (const auto &item : items)
        if (item && names.count(item->name())) return true;
    return false;
}

// --- Plain item ------------------------------------------------------------

QV27T4W8_CLS_CommonItem::QV27T4W8_CLS_CommonItem(std::string name, ValuePtr defaultValue, bool restorable,
                                                 bool defaultHidden, std::int32_t priority, ValuePtr value,
                                                 bool hidden, bool isConstrained,
                                                 std::vector<ConstraintPtr> constraintList)
    : name_(std::move(name)), defaultValue_(std::move(defaultValue)), restorable_(restorable),
      defaultHidden_(defaultHidden), value_(std::move(value)), priority_(priority), hidden_(hidden),
      isConstrained_(isConstrained), constraintList_(std::move(constraintList)) {}

QV27T4W8_CLS_CommonItem::QV27T4W8_CLS_CommonItem(std::string name, ValuePtr defaultValue, bool restorable,
                                                 bool defaultHidden, std::int32_t priority)
    : name_(std::move(name)), defaultValue_(std::move(defaultValue)), restorable_(restorable),
      defaultHidden_(defaultHidden), priority_(priority), hidden_(defaultHidden), isConstrained_(false) {
    // A default that is a measure macro becomes the locale's choice; any
    // other text beginning with "@" stays as it is.
    if (defaultValue_ && QV27T4W8_CLS_PSDMacroParser::isMacroString(defaultValue_->stringValue())) {
        if (auto measured = QV27T4W8_CLS_PSDMacroParser::parseMeasureMacroString(defaultValue_->stringValue()))
            defaultValue_ = QV27T4W8_CLS_Value::valueWithString(*measured);
    }
    value_ = defaultValue_;
}

std::shared_ptr<QV27T4W8_CLS_CommonItem> QV27T4W8_CLS_CommonItem::commonItemWithName(std::string name,
                                                                                   ValuePtr defaultValue,
                                                                                   bool restorable,
                                                                                   bool defaultHidden,
                                                                                   std::int32_t priority) {
    return std::make_shared<QV27T4W8_CLS_CommonItem>(std::move(name), std::move(defaultValue), restorable,
                                                     defaultHidden, priority);
}

void QV27T4W8_CLS_CommonItem::setValue(const ValuePtr &value) {
    if (value) value_ = value;
}

void QV27T4W8_CLS_CommonItem::setValueIgnoreConstraint(const ValuePtr &value) {
    if (value && !valuesEqual(value, value_)) value_ = value->copy();
}

void QV27T4W8_CLS_CommonItem::restoreDefault() {
    if (!valuesEqual(value_, defaultValue_)) value_ = defaultValue_ ? defaultValue_->copy() : nullptr;
}

ValuePtr QV27T4W8_CLS_CommonItem::VH_applyMacroFromValue(const ValuePtr &value, const PSDItemDictionary &items) {
    if (!value || !QV27T4W8_CLS_PSDMacroParser::isMacroString(value->stringValue())) return value;
    if (auto measured = QV27T4W8_CLS_PSDMacroParser::parseMeasureMacroString(value->stringValue()))
        return QV27T4W8_CLS_Value::valueWithString(*measured);
    if (auto name = QV27T4W8_CLS_PSDMacroParser::parseRefitemMacroString(value->stringValue())) {
        auto it = items.find(*name);
        return it != items.end() && it->second ? it->second->value() : nullptr;
    }
    return nullptr;
}

bool QV27T4W8_CLS_CommonItem::applyOwnConstraints(const PSDItemDictionary &items) {
    bool changed = false;
    bool constrained = false, hidden = false;
    for (const auto &constraint : constraintList_) {
        if (!constraint || !constraint->isActiveForItems(items)) continue;
        constrained = true;
        hidden = constraint->hidden();
        if (constraint->fixedValue()) {
            // A macro that expands to nothing leaves the value as it is.
            ValuePtr fixed = VH_applyMacroFromValue(constraint->fixedValue(), items);
            if (fixed && !valuesEqual(fixed, value_)) {
                value_ = fixed;
                changed = true;
            }
        }
        break;
    }
    if (constrained != isConstrained_ || hidden != hidden_) {
        isConstrained_ = constrained;
        hidden_ = hidden;
        changed = true;
    }
    return changed;
}

bool QV27T4W8_CLS_CommonItem::applyConstraints(const PSDItemDictionary &items) { return applyOwnConstraints(items); }

std::string QV27T4W8_CLS_CommonItem::localizeByKey(const ValuePtr &value, const BundlePtr &bundle) const {
    if (!value) return "";
    if (value->localizedValue()) return *value->localizedValue();
    std::string key = name_ + kKeySeparator + value->stringValue();
    std::string text = lookup(bundle, key);
    if (text != key) return text;
    return lookup(bundle, value->stringValue());
}

std::string QV27T4W8_CLS_CommonItem::localizeValue(const ValuePtr &value, const BundlePtr &bundle) const {
    return localizeByKey(value, bundle);
}

void QV27T4W8_CLS_CommonItem::copyValues() {
    if (defaultValue_) defaultValue_ = defaultValue_->copy();
    if (value_) value_ = value_->copy();
}

std::shared_ptr<PSDItem> QV27T4W8_CLS_CommonItem::copy() const { return copyOf(*this); }

bool QV27T4W8_CLS_CommonItem::compare(const QV27T4W8_CLS_CommonItem &other) const {
    return name_ == other.name_ && valuesEqual(defaultValue_, other.defaultValue_) &&
           defaultHidden_ == other.defaultHidden_ && restorable_ == other.restorable_ &&
           valuesEqual(value_, other.value_) && priority_ == other.priority_ && hidden_ == other.hidden_ &&
           constraintListsEqual(constraintList_, other.constraintList_);
}

bool QV27T4W8_CLS_CommonItem::isEqual(const PSDItem &other) const {
    auto item = dynamic_cast<const QV27T4W8_CLS_CommonItem *>(&other);
    return item && compare(*item);
}

std::string QV27T4W8_CLS_CommonItem::description() const {
    return std::string(className()) + " {name:\"" + name_ + "\", value:\"" + describe(value_) +
           "\", constraints:" + describeConstraints(constraintList_) + "}";
}

// --- Choices ---------------------------------------------------------------

QV27T4W8_CLS_Element::QV27T4W8_CLS_Element(ValuePtr value, bool constrained, std::vector<ConstraintPtr> constraintList)
    : value_(std::move(value)), isConstrained_(constrained), constraintList_(std::move(constraintList)) {}

ElementPtr QV27T4W8_CLS_Element::elementWithValue(ValuePtr value) {
    return std::make_shared<QV27T4W8_CLS_Element>(std::move(value));
}

bool QV27T4W8_CLS_Element::applyConstraints(const PSDItemDictionary &items) {
    bool constrained = false;
    for (const auto &constraint : constraintList_)
        if (constraint && constraint->isActiveForItems(items)) {
            constrained = true;
            break;
        }
    bool changed = constrained != isConstrained_;
    isConstrained_ = constrained;
    return changed;
}

ElementPtr QV27T4W8_CLS_Element::copy() const {
    return std::make_shared<QV27T4W8_CLS_Element>(value_, isConstrained_, constraintList_);
}

bool QV27T4W8_CLS_Element::isEqual(const QV27T4W8_CLS_Element &other) const {
    return valuesEqual(value_, other.value_) && isConstrained_ == other.isConstrained_ &&
           constraintListsEqual(constraintList_, other.constraintList_);
}

std::string QV27T4W8_CLS_Element::description() const { return "QV27T4W8_CLS_Element(" + describe(value_) + ")"; }

std::string QV27T4W8_CLS_CBObjectValue::stringValue() const {
    return element_ && element_->value() ? element_->value()->stringValue() : "";
}

std::string QV27T4W8_CLS_CBObjectValue::localizedValue() const {
    return localizedValue(QV27T4W8_CLS_Metadata::sharedInstance()->bundle());
}

std::string QV27T4W8_CLS_CBObjectValue::localizedValue(const BundlePtr &bundle) const {
    std::string stored = stringValue();
    std::string key = itemName_ + kKeySeparator + stored;
    std::optional<std::string> text;
    if (element_ && element_->value()) text = element_->value()->localizedValue();
    if (!text) text = lookup(bundle, key);
    if (*text != key) return *text;
    return lookup(bundle, stored);
}

bool QV27T4W8_CLS_CBObjectValue::isConstrained() const { return element_ && element_->isConstrained(); }

QV27T4W8_CLS_CBObjectValue QV27T4W8_CLS_CBObjectValue::copy() const {
    return QV27T4W8_CLS_CBObjectValue(element_ ? element_->copy() : nullptr, itemName_);
}

// --- Pick-one item ---------------------------------------------------------

const char QV27T4W8_CLS_PickOneItem::kUndefinedValue[] = "varnholt_driver_item_undefined_value";

QV27T4W8_CLS_PickOneItem::QV27T4W8_CLS_PickOneItem(std::string name, ValuePtr defaultValue, bool restorable,
                                                   bool defaultHidden, std::int32_t priority)
    : QV27T4W8_CLS_CommonItem(std::move(name), std::move(defaultValue), restorable, defaultHidden, priority) {}

std::shared_ptr<QV27T4W8_CLS_PickOneItem> QV27T4W8_CLS_PickOneItem::pickOneItemWithName(std::string name,
                                                                                      ValuePtr defaultValue,
                                                                                      bool restorable,
                                                                                      bool defaultHidden,
                                                                                      std::int32_t priority) {
    return std::make_shared<QV27T4W8_CLS_PickOneItem>(std::move(name), std::move(defaultValue), restorable,
                                                      defaultHidden, priority);
}

void QV27T4W8_CLS_PickOneItem::removeElement(const QV27T4W8_CLS_Element &element) {
    std::vector<ElementPtr> kept;
    for (auto &e : elementList_)
        if (!e || !e->isEqual(element)) kept.push_back(e);
    elementList_ = std::move(kept);
}

void QV27T4W8_CLS_PickOneItem::removeElementAtIndex(std::size_t index) {
    if (index < elementList_.size()) elementList_.erase(elementList_.begin() + static_cast<std::ptrdiff_t>(index));
}

void QV27T4W8_CLS_PickOneItem::removeElementWithTitle(const std::string &title) {
    std::vector<ElementPtr> kept;
    for (auto &e : elementList_) {
        bool match = e && e->value() && e->value()->localizedValue() && *e->value()->localizedValue() == title;
        if (!match) kept.push_back(e);
    }
    elementList_ = std::move(kept);
}

void QV27T4W8_CLS_PickOneItem::removeElementWithValue(const ValuePtr &value) {
    if (auto index = indexOfValue(value)) removeElementAtIndex(*index);
}

std::optional<std::size_t> QV27T4W8_CLS_PickOneItem::indexOfElement(const QV27T4W8_CLS_Element &element) const {
    for (std::size_t i = 0; i < elementList_.size(); ++i)
        if (elementList_[i] && elementList_[i]->isEqual(element)) return i;
    return std::nullopt;
}

std::optional<std::size_t> QV27T4W8_CLS_PickOneItem::indexOfValue(const ValuePtr &value) const {
    for (std::size_t i = 0; i < elementList_.size(); ++i)
        if (elementList_[i] && valuesEqual(elementList_[i]->value(), value)) return i;
    return std::nullopt;
}

std::optional<std::size_t> QV27T4W8_CLS_PickOneItem::indexOfSelectedValue() const {
    if (!value()) return std::nullopt;
    for (std::size_t i = 0; i < elementList_.size(); ++i)
        if (elementList_[i] && elementList_[i]->value() &&
            elementList_[i]->value()->stringValue() == value()->stringValue())
            return i;
    return std::nullopt;
}

ElementPtr QV27T4W8_CLS_PickOneItem::elementByStringValue(const std::string &text) const {
    for (const auto &e : elementList_)
        if (e && e->value() && e->value()->stringValue() == text) return e;
    return nullptr;
}

bool QV27T4W8_CLS_PickOneItem::VH_validateCurrentValue() {
    if (valuesEqual(value(), QV27T4W8_CLS_Value::valueWithString(kUndefinedValue))) return false;
    bool changed = false;
    auto index = indexOfSelectedValue();
    if (!index) {
        setValue(defaultValue());
        changed = true;
        index = indexOfSelectedValue();
        if (!index) return true;
    }
    if (!elementList_[*index]->isConstrained()) return changed;
    for (const auto &e : elementList_)
        if (e && !e->isConstrained()) {
            storeValue(e->value());
            return true;
        }
    return changed;
}

bool QV27T4W8_CLS_PickOneItem::applyConstraints(const PSDItemDictionary &items) {
    bool changed = applyOwnConstraints(items);
    for (auto &e : elementList_)
        if (e && e->applyConstraints(items)) changed = true;
    if (VH_validateCurrentValue()) changed = true;
    return changed;
}

std::string QV27T4W8_CLS_PickOneItem::localizeValue(const ValuePtr &value, const BundlePtr &bundle) const {
    return localizeByKey(value, bundle);
}

std::shared_ptr<PSDItem> QV27T4W8_CLS_PickOneItem::copy() const { return copyOf(*this); }

bool QV27T4W8_CLS_PickOneItem::isEqual(const PSDItem &other) const {
    auto item = dynamic_cast<const QV27T4W8_CLS_PickOneItem *>(&other);
    return item && compare(*item) && listsEqual(elementList_, item->elementList_);
}

// --- Range item ------------------------------------------------------------

QV27T4W8_CLS_RangeItem::QV27T4W8_CLS_RangeItem(std::string name, ValuePtr defaultValue, bool restorable,
                                               bool defaultHidden, std::int32_t priority, std::int64_t min,
                                               std::int64_t max, std::int64_t step, std::int64_t exponent)
    : QV27T4W8_CLS_CommonItem(std::move(name), std::move(defaultValue), restorable, defaultHidden, priority),
      min_(min), max_(max), step_(step), exponent_(exponent) {}

std::shared_ptr<QV27T4W8_CLS_RangeItem> QV27T4W8_CLS_RangeItem::rangeItemWithName(
    std::string name, ValuePtr defaultValue, bool restorable, bool defaultHidden, std::int32_t priority,
    std::int64_t min, std::int64_t max, std::int64_t step, std::int64_t exponent) {
    return std::make_shared<QV27T4W8_CLS_RangeItem>(std::move(name), std::move(defaultValue), restorable,
                                                    defaultHidden, priority, min, max, step, exponent);
}

double QV27T4W8_CLS_RangeItem::realValue() const { return realValue(value()); }

double QV27T4W8_CLS_RangeItem::realValue(const ValuePtr &value) const {
    return value ? value->doubleValue() / powerOfTen(exponent_) : 0.0;
}

ValuePtr QV27T4W8_CLS_RangeItem::valueWithDouble(double x, const BundlePtr &bundle) const {
    double scaled = std::round(x * powerOfTen(exponent_));
    std::int64_t n = 0;
    // 2^63 is exactly representable; anything at or beyond it is clamped.
    const double limit = 9223372036854775808.0;
    if (std::isnan(scaled)) n = 0;
    else if (scaled >= limit) n = std::numeric_limits<std::int64_t>::max();
    else if (scaled < -limit) n = std::numeric_limits<std::int64_t>::min();
    else n = static_cast<std::int64_t>(scaled);
    ValuePtr value = QV27T4W8_CLS_Value::valueWithLong(n);
    value->setLocalizedValue(localizeValue(value, bundle));
    return value;
}

ValuePtr QV27T4W8_CLS_RangeItem::validValue(const ValuePtr &value) const {
    if (!value) return value;
    std::int64_t n = value->longLongValue();
    if (n >= min_ && n <= max_) return value;
    return QV27T4W8_CLS_Value::valueWithLong(n < min_ ? min_ : max_, value->localizedValue());
}

void QV27T4W8_CLS_RangeItem::setValue(const ValuePtr &value) {
    if (!value) return;
    double x = value->doubleValue();
    if (x >= static_cast<double>(min_) && x <= static_cast<double>(max_)) storeValue(value);
}

std::string QV27T4W8_CLS_RangeItem::localizeValue(const ValuePtr &value, const BundlePtr &) const {
    platform::NumberFormatter formatter;
    int digits = exponent_ < 0 ? 0 : exponent_ > 40 ? 40 : static_cast<int>(exponent_);
    formatter.setMinimumIntegerDigits(1);
    formatter.setMinimumFractionDigits(digits);
    formatter.setMaximumFractionDigits(digits);
    formatter.setMultiplier(powerOfTen(-exponent_));
    return formatter.format(value ? value->doubleValue() : 0.0);
}

std::shared_ptr<PSDItem> QV27T4W8_CLS_RangeItem::copy() const { return copyOf(*this); }

bool QV27T4W8_CLS_RangeItem::isEqual(const PSDItem &other) const {
    auto item = dynamic_cast<const QV27T4W8_CLS_RangeItem *>(&other);
    return item && compare(*item) && min_ == item->min_ && max_ == item->max_ && step_ == item->step_ &&
           exponent_ == item->exponent_;
}

// --- String item -----------------------------------------------------------

bool CharacterSet::contains(char32_t code) const {
    switch (kind_) {
    case Kind::Every: return true;
    case Kind::Numeric:
        if (code >= U'0' && code <= U'9') return true;
        break;
    case Kind::Alphabet:
        if ((code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z')) return true;
        break;
    case Kind::Alphanumeric:
        if ((code >= U'0' && code <= U'9') || (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z'))
            return true;
        break;
    case Kind::PrintableAscii:
        if (code >= 0x20 && code <= 0x7E) return true;
        break;
    case Kind::ValidPjl:
        if (code == 0x09 || code == 0x20 || code == 0x21 || (code >= 0x23 && code <= 0xFF)) return true;
        break;
    case Kind::Listed: break;
    }
    return extra_.count(code) != 0;
}

QV27T4W8_CLS_StringItem::QV27T4W8_CLS_StringItem(std::string name, ValuePtr defaultValue, bool restorable,
                                                 bool defaultHidden, std::int32_t priority, std::int64_t min,
                                                 std::int64_t max, std::string acceptable, bool masked, bool required)
    : QV27T4W8_CLS_CommonItem(std::move(name), std::move(defaultValue), restorable, defaultHidden, priority),
      min_(min), max_(max), acceptable_(std::move(acceptable)), masked_(masked), required_(required) {}

std::shared_ptr<QV27T4W8_CLS_StringItem> QV27T4W8_CLS_StringItem::stringItemWithName(
    std::string name, ValuePtr defaultValue, bool restorable, bool defaultHidden, std::int32_t priority,
    std::int64_t min, std::int64_t max, std::string acceptable, bool masked, bool required) {
    return std::make_shared<QV27T4W8_CLS_StringItem>(std::move(name), std::move(defaultValue), restorable,
                                                     defaultHidden, priority, min, max, std::move(acceptable),
                                                     masked, required);
}

std::optional<CharacterSet> QV27T4W8_CLS_StringItem::VH_characterSetWithType(const std::string &type) {
    static const std::pair<const char *, CharacterSet::Kind> kTypes[] = {
        {"nocheck", CharacterSet::Kind::Every},
        {"numeric", CharacterSet::Kind::Numeric},
        {"alphabet", CharacterSet::Kind::Alphabet},
        {"alphanumeric", CharacterSet::Kind::Alphanumeric},
        {"printableascii", CharacterSet::Kind::PrintableAscii},
        {"validpjl", CharacterSet::Kind::ValidPjl},
    };
    for (const auto &entry : kTypes)
        if (type == entry.first) return CharacterSet(entry.second);
    return std::nullopt;
}

std::optional<CharacterSet> QV27T4W8_CLS_StringItem::VH_characterSetWithCharType(const std::string &charType) {
    std::vector<std::string> parts;
    std::string type = typeNameOf(charType, &parts);
    // No type at all: nothing to check against, every character passes.
    if (type.empty() && parts.size() <= 1) return CharacterSet(CharacterSet::Kind::Every);
    auto set = VH_characterSetWithType(type);
    if (!set) return std::nullopt;
    if (parts.size() == 2) {
        size_t start = 0;
        while (true) {
            size_t comma = parts[1].find(',', start);
            auto code = hexCode(parts[1].substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (code) set->addCharacter(*code);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    return set;
}

bool QV27T4W8_CLS_StringItem::VH_isValidString(const std::string &text, const std::string &charType) {
    if (text.empty()) return true;
    auto set = VH_characterSetWithCharType(charType);
    if (!set) return false;
    for (char32_t code : codePoints(text))
        if (!set->contains(code)) return false;
    return true;
}

bool QV27T4W8_CLS_StringItem::isAcceptableCharTypesInString(const std::string &text) const {
    return VH_isValidString(text, acceptable_);
}

void QV27T4W8_CLS_StringItem::setValue(const ValuePtr &value) {
    if (!value) return;
    if (valuesEqual(value, defaultValue())) {
        storeValue(value);
        return;
    }
    // An unknown character type accepts only the default.
    if (!VH_characterSetWithCharType(acceptable_)) return;
    const std::string &text = value->stringValue();
    if (!isAcceptableCharTypesInString(text)) return;
    std::uint64_t length = text.size();
    if (length >= static_cast<std::uint64_t>(min_) && length <= static_cast<std::uint64_t>(max_)) storeValue(value);
}

std::string QV27T4W8_CLS_StringItem::localizeValue(const ValuePtr &value, const BundlePtr &) const {
    return value ? value->stringValue() : "";
}

std::shared_ptr<PSDItem> QV27T4W8_CLS_StringItem::copy() const { return copyOf(*this); }

bool QV27T4W8_CLS_StringItem::isEqual(const PSDItem &other) const {
    auto item = dynamic_cast<const QV27T4W8_CLS_StringItem *>(&other);
    return item && compare(*item) && min_ == item->min_ && max_ == item->max_ && acceptable_ == item->acceptable_ &&
           masked_ == item->masked_ && required_ == item->required_;
}
