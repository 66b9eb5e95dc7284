/*
 * Copies the value of one settings item to others when a change is reported and the chain's
 * conditions hold. Daemons are built from a property list in a bundle, while controllers register
 * themselves in awakeFromNib; both observe a settings database. On a change both first check the
 * conditions, then whether a changed item concerns the chain, and then read the source item from
 * the shared database and set the destinations. The conditions are short texts that compare an
 * item's stored string with a fixed one.
 */
#include "model/ValueChain.h"
#include "model/TextSplit.h"

#include "model/Metadata.h"

#include <regex.h>

#include <limits>

namespace {

// The groups are item name, operator and expected text: "a != b" gives "a", "!=" and "b". The last
// may be empty, so "a ==" tests for an empty stored string. None of the parts can contain a space.
const char kExpressionPattern[] = "^[ ]*([^ ]+)[ ]*(==|!=)[ ]*([^ ]*)[ ]*$";
const char kEqual[] = "==";
const char kChainsResource[] = "valuechains";

// The compiled pattern, made once.
const regex_t *pattern() {
    static regex_t compiled;
    // Initialising this static runs regcomp, so it happens once even with several threads, and a
    // failure is remembered as well.
    static const bool ok = regcomp(&compiled, kExpressionPattern, REG_EXTENDED | REG_NEWLINE) == 0;
    return ok ? &compiled : nullptr;
}

} // namespace

std::optional<QV27T4W8_CLS_ConditionCheck::Parsed> QV27T4W8_CLS_ConditionCheck::VH_parseExpression(
    const std::string &expression) {
    const regex_t *re = pattern();
    // regexec stops at a null character, so a text containing one would be judged by its front
    // part alone.
    if (!re || expression.find('\0') != std::string::npos) return std::nullopt;
    regmatch_t groups[4];
    if (regexec(re, expression.c_str(), 4, groups, 0) != 0) return std::nullopt;
    Parsed parsed;
    for (int i = 0; i < 3; ++i) {
        // Group 0 is the whole match, so the three parts start at group 1.
        const regmatch_t &g = groups[i + 1];
        if (g.rm_so < 0) return std::nullopt;
        parsed[static_cast<size_t>(i)] =
            expression.substr(static_cast<size_t>(g.rm_so), static_cast<size_t>(g.rm_eo - g.rm_so));
    }
    return parsed;
}

// All readable expressions must hold. An empty list is satisfied, and a text that does not parse
// is passed over without making the result false.
bool QV27T4W8_CLS_ConditionCheck::isSatisfyConditions(const std::vector<std::string> &expressions,
                                                      const QV27T4W8_CLS_CapsDB &capsDB) {
    for (const auto &text : expressions) {
        auto parsed = VH_parseExpression(text);
        if (!parsed) continue;
        auto item = capsDB.item((*parsed)[0]);
        std::optional<std::string> stored;
        if (item && item->value()) stored = item->value()->stringValue();
        // An item that is missing or has no value equals nothing, not even the empty text: "=="
        // then fails and "!=" holds.
        bool equal = stored && *stored == (*parsed)[2];
        if ((*parsed)[1] == kEqual ? !equal : equal) return false;
    }
    return true;
}

QV27T4W8_CLS_ValueChainBase::~QV27T4W8_CLS_ValueChainBase() = default;

std::optional<QV27T4W8_CLS_ConditionCheck::Parsed> QV27T4W8_CLS_ValueChainBase::VH_parseUserExpressionStr(
    const std::string &text) {
    return QV27T4W8_CLS_ConditionCheck::VH_parseExpression(text);
}

// Range items pass through a number, so the result is clean digits without display text, negated
// if minus_ is set: "7" becomes "-7". Other items hand on their value as it is. A range item
// without a value counts as 0.
ValuePtr QV27T4W8_CLS_ValueChainBase::createValue(const PSDItemPtr &source) const {
    if (!source) return nullptr;
    if (!std::dynamic_pointer_cast<QV27T4W8_CLS_RangeItem>(source)) return source->value();
    std::int64_t n = source->value() ? source->value()->longLongValue() : 0;
    // The smallest 64-bit number has no positive counterpart, so it becomes the largest instead of
    // overflowing.
    if (minus_) n = n == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -n;
    return QV27T4W8_CLS_Value::valueWithLong(n);
}

bool QV27T4W8_CLS_ValueChainBase::confirm(const std::vector<std::string> &expressions) const {
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    if (expressions.empty()) return true;
    if (!db) return QV27T4W8_CLS_ConditionCheck::isSatisfyConditions(expressions, QV27T4W8_CLS_CapsDB());
    return QV27T4W8_CLS_ConditionCheck::isSatisfyConditions(expressions, *db);
}

// Items named in the conditions count as well as the source. A chain whose condition has just
// become true thus copies at once, without waiting for the source to change.
bool QV27T4W8_CLS_ValueChainBase::triggered(const PSDItemList &items, const std::vector<std::string> &expressions) const {
    for (const auto &item : items) {
        if (!item) continue;
        if (item->name() == sourceName_) return true;
        for (const auto &text : expressions) {
            auto parsed = VH_parseUserExpressionStr(text);
            if (parsed && (*parsed)[0] == item->name()) return true;
        }
    }
    return false;
}

void QV27T4W8_CLS_ValueChainBase::write(const std::shared_ptr<QV27T4W8_CLS_CapsDB> &db, const ValuePtr &value,
                                        const std::string &itemName) {
    // An absent value ends here, so a daemon whose source item is missing leaves its destination
    // as it was.
    if (!db || !value) return;
    std::uint64_t delivery = db->notifier()->deliveryNumber();
    // A new delivery number clears the remembered pairs, so a value refused as a repeat in one
    // delivery can be written again in the next.
    if (delivery != delivery_) {
        delivery_ = delivery;
        written_.clear();
    }
    // Writing the same value to the same item again in one delivery would
    // only repeat a disagreement between chains.
    if (!written_.insert({itemName, value->stringValue()}).second) return;
    db->setValue(value, itemName);
}

QV27T4W8_CLS_ValueChainDaemon::QV27T4W8_CLS_ValueChainDaemon(std::string sourceName, std::string destName,
                                                             std::vector<std::string> expressions)
    : destName_(std::move(destName)), expressions_(std::move(expressions)) {
    // sourceName_ belongs to the base class and so cannot stand in this constructor's initialiser
    // list.
    sourceName_ = std::move(sourceName);
}

// Makes one daemon per list entry and a second one with the names exchanged if the entry is
// bidirectional: a to b then also gives b to a, under the same conditions. Without the resource or
// a database the list is empty.
std::vector<std::shared_ptr<QV27T4W8_CLS_ValueChainDaemon>> QV27T4W8_CLS_ValueChainDaemon::activateDaemonsWithBundle(
    const platform::Bundle &bundle, const std::shared_ptr<QV27T4W8_CLS_CapsDB> &capsDB) {
    std::vector<std::shared_ptr<QV27T4W8_CLS_ValueChainDaemon>> daemons;
    auto chains = bundle.propertyListResource(kChainsResource);
    if (!chains || !capsDB) return daemons;
    auto add = [&](const std::string &from, const std::string &to, const std::vector<std::string> &expressions) {
        auto daemon = std::make_shared<QV27T4W8_CLS_ValueChainDaemon>(from, to, expressions);
        capsDB->addItemObserver(daemon, &QV27T4W8_CLS_ValueChainDaemon::VH_onPSDItemValueChanged,
                                "VH_onPSDItemValueChanged:");
        daemons.push_back(daemon);
    };
    for (const auto &entry : chains->arrayValue()) {
        std::string source = entry.stringForKey("sourceName").value_or("");
        std::string dest = entry.stringForKey("destName").value_or("");
        std::vector<std::string> expressions;
        // Entries in the list that are not text are skipped.
        if (const auto *list = entry.find("expressions"))
            for (const auto &text : list->arrayValue())
                if (text.isString()) expressions.push_back(text.string());
        add(source, dest, expressions);
        const auto *both = entry.find("bidirectional");
        if (both && both->booleanValue()) add(dest, source, expressions);
    }
    return daemons;
}

void QV27T4W8_CLS_ValueChainDaemon::VH_onPSDItemValueChanged(const PSDItemList &items) {
    if (!confirm(expressions_) || !triggered(items, expressions_)) return;
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    if (!db) return;
    // The source is looked up in the database and not in the changed items, because the change may
    // have come from an item in a condition.
    write(db, createValue(db->item(sourceName_)), destName_);
}

// Conditions are separated by commas, so none can contain one. No text gives no conditions; an
// empty text gives one empty expression, which does not parse and so does not block the chain.
std::vector<std::string> QV27T4W8_CLS_ValueChainController::expressionList() const {
    return expressions_ ? splitString(*expressions_, std::string(1, ',')) : std::vector<std::string>();
}

bool QV27T4W8_CLS_ValueChainController::VH_confirmUserExpressions() const { return confirm(expressionList()); }

// Must run before the controller can react, and at a time when a shared_ptr already owns it, since
// shared_from_this throws otherwise. The destinations are split at ";" before registering, so that
// the callback finds them ready.
void QV27T4W8_CLS_ValueChainController::awakeFromNib() {
    destNameArray_ = splitString(destName_, std::string(1, ';'));
    if (auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB())
        db->addItemObserver(shared_from_this(), &QV27T4W8_CLS_ValueChainController::VH_onPSDItemValueChanged,
                            "VH_onPSDItemValueChanged:");
}

void QV27T4W8_CLS_ValueChainController::VH_onPSDItemValueChanged(const PSDItemList &items) {
    // Split once and used for both checks, so they see the same conditions.
    auto expressions = expressionList();
    if (!confirm(expressions) || !triggered(items, expressions)) return;
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    if (!db) return;
    // Made once before the loop, so all destinations receive the same value even if setting one of
    // them leads to further changes.
    ValuePtr value = createValue(db->item(sourceName_));
    for (const auto &dest : destNameArray_) {
        db->setValue(value, dest);
        if (refitem_) db->setValue(value, *refitem_);
    }
}
