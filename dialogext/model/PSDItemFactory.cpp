/*
 * Builds one settings item from one item element of the XML form. The type text selects a shared
 * factory without fields of its own; the base class's parseXmlNode reads the attributes common to
 * all types, passes them to the virtual createPSDItemFromItemNode for the type's own child
 * element, and then attaches the constraints. Defaults come from a map computed once from the PPD
 * and keyed by item name, with the element's own attribute as the fallback. Missing attributes and
 * child elements do not stop the parse: they turn into empty text, zero or false.
 */
#include "model/PSDItemFactory.h"

#include "model/PSDForm.h"
#include "model/PSDParser.h"
#include "model/TableItem.h"

#include <cctype>
#include <cstring>
#include <limits>
#include <mutex>

namespace {

// Used only when the priority attribute is absent. An attribute that is there but holds no digits
// reads as 0, not 1000.
const std::int32_t kDefaultPriority = 1000;
const char kHiddenYes[] = "yes";
const std::int64_t kRangeStep = 1;

// Text and comment nodes share the child list with elements, so the type is tested before the
// name. The comparison is case-sensitive and ignores any namespace.
bool isNamed(const xmlNode *node, const char *name) {
    return node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char *>(node->name), name) == 0;
}

// Parses by hand, so bad input gives a number instead of an error: " -12px" gives -12, and "abc"
// gives 0. Absent text also gives 0, so a caller that must tell the two apart has to test the
// optional first, as parseXmlNode does for the priority.
template <typename Int> Int readInteger(const std::optional<std::string> &text) {
    if (!text) return 0;
    size_t i = 0;
    while (i < text->size() && std::isspace(static_cast<unsigned char>((*text)[i]))) ++i;
    bool negative = false;
    // At most one sign is taken; in "--5" the second one ends the number before any digit, and the
    // result is 0.
    if (i < text->size() && ((*text)[i] == '+' || (*text)[i] == '-')) negative = (*text)[i++] == '-';
    // Accumulate in the wider range and clamp once digits run past it.
    const long double low = static_cast<long double>(std::numeric_limits<Int>::min());
    const long double high = static_cast<long double>(std::numeric_limits<Int>::max());
    long double value = 0;
    for (; i < text->size() && std::isdigit(static_cast<unsigned char>((*text)[i])); ++i) {
        value = value * 10 + ((*text)[i] - '0');
        // The cap is one above the maximum so that its negation still reaches the minimum: for 32
        // bits it is 2147483648, which negated is exactly -2147483648. It also keeps long digit
        // runs from growing without bound.
        if (value > high + 1) value = high + 1;
    }
    if (negative) value = -value;
    // Both limits are tested before the cast, because converting an out-of-range floating value to
    // an integer is undefined. Equality counts as reaching the limit, which covers a platform
    // where the 64-bit maximum rounds up when held as a long double.
    if (value <= low) return std::numeric_limits<Int>::min();
    if (value >= high) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

// One instance per factory class, made under a lock, never destroyed.
template <typename Factory> Factory *shared() {
    // Statics of a function template exist once per Factory type, so each factory class has its
    // own lock and pointer. Callers get a raw pointer they must not delete.
    static std::mutex lock;
    static Factory *instance = nullptr;
    std::lock_guard<std::mutex> guard(lock);
    if (!instance) instance = new Factory();
    return instance;
}

} // namespace

// Fields are initialised in the order the class declares them, and the map needs the conversion,
// so psdPpdConversion_ must stay declared before defaultValues_. A null handle leaves a null
// conversion and an empty map.
QV27T4W8_CLS_PPDDefaultValue::QV27T4W8_CLS_PPDDefaultValue(platform::PpdHandle ppd)
    : ppd_(ppd), psdPpdConversion_(ppd ? QV27T4W8_CLS_PSDKeyConversion::initWithPPDStruct(ppd) : nullptr),
      defaultValues_(VH_defaultValuesInPPD(ppd, psdPpdConversion_)) {}

std::shared_ptr<QV27T4W8_CLS_PPDDefaultValue> QV27T4W8_CLS_PPDDefaultValue::initWithPpd(platform::PpdHandle ppd) {
    return std::make_shared<QV27T4W8_CLS_PPDDefaultValue>(ppd);
}

// Goes from PPD keywords to item names: if the conversion map pairs item "A" with "QXFoo" and that
// option defaults to "On", the result holds "A" with "On". Keywords without the prefix, without a
// paired item or without an option are left out, so those items fall back to the default in their
// element.
QV27T4W8_CLS_PPDDefaultValue::Map QV27T4W8_CLS_PPDDefaultValue::VH_defaultValuesInPPD(
    platform::PpdHandle ppd, const std::shared_ptr<QV27T4W8_CLS_PSDKeyConversion> &psdPpdConversion) {
    Map values;
    if (!ppd || !psdPpdConversion) return values;
    for (const auto &keyword : platform::ppdOptionKeywords(ppd)) {
        if (!QV27T4W8_CLS_PSDKeyConversion::isPPDKey(keyword)) continue;
        auto name = psdPpdConversion->psdKeyForPpdKey(keyword);
        auto option = platform::ppdFindOption(ppd, keyword);
        if (name && option) values[*name] = option->defaultChoice;
    }
    return values;
}

QV27T4W8_CLS_PSDItemFactory::~QV27T4W8_CLS_PSDItemFactory() = default;

// The match is exact and case-sensitive. On null, the item element parser returns no item, and the
// model's item list goes on without it.
QV27T4W8_CLS_PSDItemFactory *QV27T4W8_CLS_PSDItemFactory::psdItemFactoryWithItemType(const std::string &type) {
    if (type == PSDFORM_PICKONE_ELEMENT) return QV27T4W8_CLS_PickOneItemFactory::sharedInstance();
    if (type == PSDFORM_RANGE_ELEMENT) return QV27T4W8_CLS_RangeItemFactory::sharedInstance();
    if (type == PSDFORM_STRING_ELEMENT) return QV27T4W8_CLS_StringItemFactory::sharedInstance();
    if (type == PSDFORM_TABLE_ELEMENT) return QV27T4W8_CLS_TableItemFactory::sharedInstance();
    if (type == PSDFORM_NONE_ELEMENT) return QV27T4W8_CLS_CommonItemFactory::sharedInstance();
    return nullptr;
}

// Looks at direct children only and returns the first match. Null goes in and out harmlessly here:
// attribute() accepts the null result, so a factory whose child element is missing reads absent
// values.
xmlNode *QV27T4W8_CLS_PSDItemFactory::findChildFromXmlNode(xmlNode *node, const char *elementName) {
    for (xmlNode *child = node ? node->children : nullptr; child; child = child->next)
        if (isNamed(child, elementName)) return child;
    return nullptr;
}

// Takes direct children only, so constraints nested inside a pick-one choice stay with that choice
// and do not reach the item. A constraint that cannot be parsed is dropped and the rest are kept.
std::vector<ConstraintPtr> QV27T4W8_CLS_PSDItemFactory::createConstraintList(xmlNode *node) {
    std::vector<ConstraintPtr> list;
    for (xmlNode *child = node ? node->children : nullptr; child; child = child->next)
        if (isNamed(child, PSDFORM_CONSTRAINT_ELEMENT))
            if (auto constraint = QV27T4W8_CLS_ConstraintElement::parseXmlNode(child)) list.push_back(constraint);
    return list;
}

std::optional<std::string> QV27T4W8_CLS_PSDItemFactory::attribute(const xmlNode *node, const char *name) {
    if (!node) return std::nullopt;
    // xmlGetProp returns an allocated copy, which is why the text is copied and then released with
    // xmlFree. An attribute present but empty gives an empty string, which differs from none.
    xmlChar *value = xmlGetProp(node, reinterpret_cast<const xmlChar *>(name));
    if (!value) return std::nullopt;
    std::string text(reinterpret_cast<const char *>(value));
    xmlFree(value);
    return text;
}

std::int32_t QV27T4W8_CLS_PSDItemFactory::readInt32(const std::optional<std::string> &text) {
    return readInteger<std::int32_t>(text);
}

std::int64_t QV27T4W8_CLS_PSDItemFactory::readInt64(const std::optional<std::string> &text) {
    return readInteger<std::int64_t>(text);
}

// One character decides after the skipped part: "0012" stops at '1' and is true, "0" runs out of
// text and is false, "on" stops at 'o' and is false.
bool QV27T4W8_CLS_PSDItemFactory::readBool(const std::optional<std::string> &text) {
    if (!text) return false;
    size_t i = 0;
    while (i < text->size() && std::isspace(static_cast<unsigned char>((*text)[i]))) ++i;
    if (i < text->size() && ((*text)[i] == '+' || (*text)[i] == '-')) ++i;
    while (i < text->size() && (*text)[i] == '0') ++i;
    if (i >= text->size()) return false;
    char c = (*text)[i];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

PSDItemPtr QV27T4W8_CLS_PSDItemFactory::parseXmlNode(xmlNode *node, platform::PpdHandle,
                                                     const QV27T4W8_CLS_PPDDefaultValue *ppdDefaultValue) const {
    std::string name = attribute(node, PSDFORM_ITEM_ATTR_NAME).value_or("");
    std::optional<std::string> defaultText;
    if (ppdDefaultValue) {
        auto it = ppdDefaultValue->defaultValues().find(name);
        // Being in the map is what counts: even an empty PPD default wins over the element's
        // attribute.
        if (it != ppdDefaultValue->defaultValues().end()) defaultText = it->second;
    }
    if (!defaultText) defaultText = attribute(node, PSDFORM_ITEM_ATTR_DEFAULTVALUE).value_or("");
    // An absent optional never equals a string, so only the exact text "yes" hides the item.
    bool hidden = attribute(node, PSDFORM_ITEM_ATTR_HIDDEN) == std::string(kHiddenYes);
    auto priorityText = attribute(node, PSDFORM_ITEM_ATTR_PRIORITY);
    std::int32_t priority = priorityText ? readInt32(priorityText) : kDefaultPriority;
    PSDItemPtr item = createPSDItemFromItemNode(node, name, QV27T4W8_CLS_Value::valueWithString(*defaultText), true,
                                                hidden, priority);
    if (!item) return nullptr;
    // Constraints are added here for every type, so the subclasses need not handle those of the
    // item itself.
    for (auto &constraint : createConstraintList(node)) item->addConstraint(constraint);
    return item;
}

// Fallback for a subclass without its own version: parseXmlNode passes the null on as "no item".
PSDItemPtr QV27T4W8_CLS_PSDItemFactory::createPSDItemFromItemNode(xmlNode *, const std::string &, ValuePtr, bool, bool,
                                                                  std::int32_t) const {
    return nullptr;
}

QV27T4W8_CLS_PickOneItemFactory *QV27T4W8_CLS_PickOneItemFactory::sharedInstance() {
    return shared<QV27T4W8_CLS_PickOneItemFactory>();
}

// Each matching child is one choice, kept in document order with its own constraints. A choice
// without a name gets an empty string as its value.
std::vector<ElementPtr> QV27T4W8_CLS_PickOneItemFactory::VH_createPickOneElementListFromXmlNode(xmlNode *node) {
    std::vector<ElementPtr> elements;
    for (xmlNode *child = node ? node->children : nullptr; child; child = child->next) {
        if (!isNamed(child, PSDFORM_PICKONE_ELEMENT)) continue;
        auto element = QV27T4W8_CLS_Element::elementWithValue(
            QV27T4W8_CLS_Value::valueWithString(attribute(child, PSDFORM_PICKONE_ATTR_NAME).value_or("")));
        for (auto &constraint : createConstraintList(child)) element->addConstraint(constraint);
        elements.push_back(element);
    }
    return elements;
}

PSDItemPtr QV27T4W8_CLS_PickOneItemFactory::createPSDItemFromItemNode(xmlNode *node, const std::string &name,
                                                                      ValuePtr defaultValue, bool restorable,
                                                                      bool defaultHidden, std::int32_t priority) const {
    auto item = QV27T4W8_CLS_PickOneItem::pickOneItemWithName(name, std::move(defaultValue), restorable,
                                                              defaultHidden, priority);
    for (auto &element : VH_createPickOneElementListFromXmlNode(node)) item->addElement(element);
    return item;
}

QV27T4W8_CLS_RangeItemFactory *QV27T4W8_CLS_RangeItemFactory::sharedInstance() {
    return shared<QV27T4W8_CLS_RangeItemFactory>();
}

PSDItemPtr QV27T4W8_CLS_RangeItemFactory::createPSDItemFromItemNode(xmlNode *node, const std::string &name,
                                                                    ValuePtr defaultValue, bool restorable,
                                                                    bool defaultHidden, std::int32_t priority) const {
    // Without the child element the minimum, maximum and magnification are all 0; the step is
    // fixed at 1 and not read from the form.
    xmlNode *range = findChildFromXmlNode(node, PSDFORM_RANGE_ELEMENT);
    return QV27T4W8_CLS_RangeItem::rangeItemWithName(
        name, std::move(defaultValue), restorable, defaultHidden, priority,
        readInt32(attribute(range, PSDFORM_RANGE_ATTR_MIN)), readInt32(attribute(range, PSDFORM_RANGE_ATTR_MAX)),
        kRangeStep, readInt32(attribute(range, PSDFORM_RANGE_ATTR_MAGNIFICATION)));
}

QV27T4W8_CLS_StringItemFactory *QV27T4W8_CLS_StringItemFactory::sharedInstance() {
    return shared<QV27T4W8_CLS_StringItemFactory>();
}

PSDItemPtr QV27T4W8_CLS_StringItemFactory::createPSDItemFromItemNode(xmlNode *node, const std::string &name,
                                                                     ValuePtr defaultValue, bool restorable,
                                                                     bool defaultHidden, std::int32_t priority) const {
    // The limits are read as 64-bit numbers, unlike those of a range. The false passed before the
    // required flag is fixed here, not read from the element.
    xmlNode *string = findChildFromXmlNode(node, PSDFORM_STRING_ELEMENT);
    return QV27T4W8_CLS_StringItem::stringItemWithName(
        name, std::move(defaultValue), restorable, defaultHidden, priority,
        readInt64(attribute(string, PSDFORM_STRING_ATTR_MIN)), readInt64(attribute(string, PSDFORM_STRING_ATTR_MAX)),
        attribute(string, PSDFORM_STRING_ATTR_CHARTYPE).value_or(""), false,
        readBool(attribute(string, PSDFORM_STRING_ATTR_REQUIRED)));
}

QV27T4W8_CLS_TableItemFactory *QV27T4W8_CLS_TableItemFactory::sharedInstance() {
    return shared<QV27T4W8_CLS_TableItemFactory>();
}

PSDItemPtr QV27T4W8_CLS_TableItemFactory::createPSDItemFromItemNode(xmlNode *node, const std::string &name,
                                                                    ValuePtr defaultValue, bool restorable,
                                                                    bool defaultHidden, std::int32_t priority) const {
    // The columns attribute is handed over as raw text; nothing is split or checked here.
    xmlNode *table = findChildFromXmlNode(node, PSDFORM_TABLE_ELEMENT);
    return QV27T4W8_CLS_TableItem::tableItemWithName(name, std::move(defaultValue), restorable, defaultHidden,
                                                     priority,
                                                     attribute(table, PSDFORM_TABLE_ATTR_COLUMNS).value_or(""));
}

QV27T4W8_CLS_CommonItemFactory *QV27T4W8_CLS_CommonItemFactory::sharedInstance() {
    return shared<QV27T4W8_CLS_CommonItemFactory>();
}

// The node is left unnamed because this type has no child element to read; the common attributes
// are enough.
PSDItemPtr QV27T4W8_CLS_CommonItemFactory::createPSDItemFromItemNode(xmlNode *, const std::string &name,
                                                                     ValuePtr defaultValue, bool restorable,
                                                                     bool defaultHidden, std::int32_t priority) const {
    return QV27T4W8_CLS_CommonItem::commonItemWithName(name, std::move(defaultValue), restorable, defaultHidden,
                                                       priority);
}
