/*
 * Keeps the printer items by name, loads them from PSD data and the PPD, and tells observers when
 * values change. A value change usually sets the stored item, runs a constraint pass over the
 * others, and queues the changed items as one batch with the notifier. The notifier delivers
 * batches one after another, even when an observer sets further values during delivery. Lookups
 * from outside get copies, while the code here works on the stored objects themselves.
 */
#include "model/CapsDB.h"

#include "model/DynamicPPD.h"
#include "model/PSDParser.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const char kPickOneExtKeyword[] = "QXPickOneExtItems";
// Keys inside one extension entry. The item name and PPD key are required; the key path is
// optional.
const char kExtItemName[] = "itemName";
const char kExtPpdKey[] = "ppdKey";
const char kExtKeyPath[] = "keyPath";

} // namespace

std::shared_ptr<QV27T4W8_CLS_WeakRef> QV27T4W8_CLS_WeakRef::weakRefWithObject(const std::shared_ptr<void> &object) {
    return std::make_shared<QV27T4W8_CLS_WeakRef>(object);
}

std::shared_ptr<QV27T4W8_CLS_WeakRef> QV27T4W8_CLS_WeakRef::initWithObject(const std::shared_ptr<void> &object) {
    return weakRefWithObject(object);
}

// The demangled name is a malloc buffer owned by the caller, hence the free, which is harmless on
// null. If demangling fails, the raw type name is returned.
std::string classNameOf(const std::type_info &type) {
    int status = 0;
    char *name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    return out;
}

// --- Notifier --------------------------------------------------------------

const char QV27T4W8_CLS_ItemChangeNotifier::kSwitchViewControllerClass[] = "QV27T4W8_CLS_SwitchViewController";
// Counted over one whole run of the delivery loop, including batches that observers add while it
// runs.
const std::size_t QV27T4W8_CLS_ItemChangeNotifier::kMaxBatchesPerDelivery = 100000;

// A call made by an observer during delivery only appends its batch and returns; the outer call
// delivers it later. If an observer of batch A sets a value, the resulting batch B goes out after
// all observers have seen A, so everyone sees the batches in the same order. The delivery number
// rises once per outer call, not per batch.
void QV27T4W8_CLS_ItemChangeNotifier::queueItems(PSDItemList items) {
    itemListQueue_.push_back(std::move(items));
    if (isNotifying_) return;
    isNotifying_ = true;
    ++deliveryNumber_;
    std::size_t delivered = 0;
    while (!itemListQueue_.empty()) {
        // Observers that keep answering with new values could otherwise
        // keep the delivery running for ever.
        if (++delivered > kMaxBatchesPerDelivery) {
            std::fprintf(stderr, "ERROR: item change delivery stopped after %zu batches, %zu dropped\n",
                         kMaxBatchesPerDelivery, itemListQueue_.size());
            // The batch that exceeded the limit has not been taken off yet, so it is dropped with
            // the rest: 100000 batches are delivered and the next one ends the run.
            itemListQueue_.clear();
            break;
        }
        PSDItemList batch = std::move(itemListQueue_.front());
        itemListQueue_.pop_front();
        VH_removeExpiredObservers();
        // Ordinary observers come first, so values they set in response are already stored when
        // the switch view controllers hear of the same batch.
        VH_notifyObserversWithItems(batch);
        VH_notifySwitchViewControllersWithItems(batch);
    }
    isNotifying_ = false;
}

// Run before each batch. An observer can still expire during a delivery, which is why notify()
// checks the object again.
void QV27T4W8_CLS_ItemChangeNotifier::VH_removeExpiredObservers() {
    observerList_.erase(std::remove_if(observerList_.begin(), observerList_.end(),
                                       [](const Entry &e) { return !e.reference || !e.reference->object(); }),
                        observerList_.end());
}

void QV27T4W8_CLS_ItemChangeNotifier::notify(const PSDItemList &items, bool switchViews) {
    // Over the list as it stands now: observers added meanwhile wait for
    // the next batch.
    std::vector<Entry> entries = observerList_;
    for (const auto &entry : entries) {
        if ((entry.className == kSwitchViewControllerClass) != switchViews) continue;
        // Holding the object in a local keeps the observer alive until its call returns, even if
        // the call releases its last other owner.
        auto object = entry.reference ? entry.reference->object() : nullptr;
        if (object) entry.call(object.get(), items);
    }
}

void QV27T4W8_CLS_ItemChangeNotifier::VH_notifyObserversWithItems(const PSDItemList &items) { notify(items, false); }

void QV27T4W8_CLS_ItemChangeNotifier::VH_notifySwitchViewControllersWithItems(const PSDItemList &items) {
    notify(items, true);
}

std::shared_ptr<QV27T4W8_CLS_CDBSnapshot> QV27T4W8_CLS_CDBSnapshot::initWithPSDItemList(PSDItemList psdItemList) {
    return std::make_shared<QV27T4W8_CLS_CDBSnapshot>(std::move(psdItemList));
}

// --- Database --------------------------------------------------------------

const std::set<std::string> &QV27T4W8_CLS_CapsDB::snapshotExclusions() {
    // List items that createSnapshot() leaves out, so restoring such a snapshot keeps their
    // current contents.
    static const std::set<std::string> names = {"menulist", "pwmk_namelist", "padc_namelist", "specialtoner_namelist"};
    return names;
}

QV27T4W8_CLS_CapsDB::QV27T4W8_CLS_CapsDB() : notifier_(std::make_shared<QV27T4W8_CLS_ItemChangeNotifier>()) {}

std::shared_ptr<QV27T4W8_CLS_CapsDB> QV27T4W8_CLS_CapsDB::init() { return std::make_shared<QV27T4W8_CLS_CapsDB>(); }

// The load result is not passed on: a directory without items gives an empty database, not null.
std::shared_ptr<QV27T4W8_CLS_CapsDB> QV27T4W8_CLS_CapsDB::capsDBWithDirectory(const std::string &directory,
                                                                             platform::PpdHandle ppd,
                                                                             const std::string &modelName) {
    auto db = init();
    db->loadItemsFromDirectory(directory, ppd, modelName);
    return db;
}

std::shared_ptr<QV27T4W8_CLS_CapsDB> QV27T4W8_CLS_CapsDB::capsDBWithBundle(const platform::Bundle &bundle,
                                                                          platform::PpdHandle ppd,
                                                                          const std::string &modelName) {
    auto db = init();
    db->loadItemsFromBundle(bundle, ppd, modelName);
    return db;
}

bool QV27T4W8_CLS_CapsDB::loadItemsFromDirectory(const std::string &directory, platform::PpdHandle ppd,
                                                 const std::string &modelName) {
    return loadItems(QV27T4W8_CLS_PSDParser::parser()->psdItemListForDirectory(directory, ppd, modelName), ppd);
}

bool QV27T4W8_CLS_CapsDB::loadItemsFromBundle(const platform::Bundle &bundle, platform::PpdHandle ppd,
                                              const std::string &modelName) {
    return loadItems(QV27T4W8_CLS_PSDParser::parser()->psdItemListForBundle(bundle, ppd, modelName), ppd);
}

// The order matters. Items must be stored before the PPD elements are added, since that step only
// extends known items, and validate() comes last so that sorting and constraints see the complete
// set. With no items the database is left untouched.
bool QV27T4W8_CLS_CapsDB::loadItems(const PSDItemList &items, platform::PpdHandle ppd) {
    if (items.empty()) return false;
    for (const auto &item : items) addItem(item);
    addPickOneElementsFromPPDFile(ppd);
    validate();
    return true;
}

// Follows one dictionary key per dot-separated part: "a.b" finds "a" in the root, then "b" in
// that. A missing part gives null, and an empty path looks up the empty key. The result points
// into the root, so the root must outlive it.
const platform::PropertyList *valueForKeyPath(const platform::PropertyList &root, const std::string &keyPath) {
    const platform::PropertyList *node = &root;
    size_t start = 0;
    while (node) {
        size_t dot = keyPath.find('.', start);
        node = node->find(keyPath.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) return node;
        start = dot + 1;
    }
    return nullptr;
}

PSDItemList QV27T4W8_CLS_CapsDB::pickOnesByAppendingElementsFromPPDFile(platform::PpdHandle ppd) const {
    std::vector<std::pair<std::string, PSDItemPtr>> extended;
    QV27T4W8_CLS_DynamicPPDReader reader(PPD::ppdWithPPDStruct(ppd));
    for (const auto &attribute : platform::ppdAttributes(ppd)) {
        if (attribute.keyword != kPickOneExtKeyword || attribute.value.empty()) continue;
        auto entry = platform::readStringsFile(attribute.value);
        if (!entry) continue;
        auto name = entry.value->stringForKey(kExtItemName);
        auto ppdKey = entry.value->stringForKey(kExtPpdKey);
        auto keyPath = entry.value->stringForKey(kExtKeyPath);
        if (!name || !ppdKey) continue;
        // item() returns a copy, so the stored item stays unchanged until
        // addPickOneElementsFromPPDFile() puts the copy in.
        auto copy = std::dynamic_pointer_cast<QV27T4W8_CLS_PickOneItem>(item(*name));
        if (!copy) continue;
        auto stored = reader.dictionaryForPPDKey(*ppdKey);
        const platform::PropertyList *list = nullptr;
        // Without a key path the whole stored property list is taken as the list of elements. The
        // pointer refers into "stored", so it is valid only within this turn of the loop.
        if (stored) list = keyPath ? valueForKeyPath(*stored, *keyPath) : &*stored;
        if (list)
            for (const auto &text : list->arrayValue())
                if (text.isString())
                    copy->addElement(QV27T4W8_CLS_Element::elementWithValue(QV27T4W8_CLS_Value::valueWithString(text.string())));
        // A later entry for the same item replaces the earlier one's copy.
        auto same = std::find_if(extended.begin(), extended.end(), [&](const auto &e) { return e.first == *name; });
        // Every copy starts from the stored item, so elements added by the earlier entry are not
        // carried over.
        if (same != extended.end()) extended.erase(same);
        extended.emplace_back(*name, copy);
    }
    PSDItemList out;
    for (auto &entry : extended) out.push_back(entry.second);
    return out;
}

void QV27T4W8_CLS_CapsDB::addPickOneElementsFromPPDFile(platform::PpdHandle ppd) {
    for (const auto &copy : pickOnesByAppendingElementsFromPPDFile(ppd)) updateItem(copy);
}

// Gives the live object, not a copy: changing it changes the database. Null for an unknown name.
PSDItemPtr QV27T4W8_CLS_CapsDB::stored(const std::string &name) const {
    const PSDItemPtr *found = psdItemDict_.objectForKey(name);
    return found ? *found : nullptr;
}

PSDItemPtr QV27T4W8_CLS_CapsDB::item(const std::string &name) const {
    auto found = stored(name);
    return found ? found->copy() : nullptr;
}

PSDItemList QV27T4W8_CLS_CapsDB::itemList() const {
    PSDItemList out;
    for (const auto &key : psdItemDict_.keyEnumerator()) out.push_back(stored(key)->copy());
    return out;
}

// Accepts only new names, so the first of several items with the same name is kept. updateItem()
// is the counterpart that only replaces existing ones.
void QV27T4W8_CLS_CapsDB::addItem(const PSDItemPtr &item) {
    if (item && !hasItem(item->name())) psdItemDict_.setObject(item, item->name());
}

void QV27T4W8_CLS_CapsDB::updateItem(const PSDItemPtr &item) {
    if (item && hasItem(item->name())) psdItemDict_.setObject(item, item->name());
}

bool QV27T4W8_CLS_CapsDB::setValue(const ValuePtr &value, const std::string &itemName) {
    return setValue(value, itemName, true);
}

// Setting an equal value succeeds at once, with no pass and no notice. Otherwise the item may
// refuse the value, which is found by reading it back. That check comes before the pass, so true
// means the item took the value, not that constraints left it unchanged afterwards.
bool QV27T4W8_CLS_CapsDB::setValue(const ValuePtr &value, const std::string &itemName, bool broadcast) {
    auto target = stored(itemName);
    if (!target) return false;
    if (valuesEqual(target->value(), value)) return true;
    target->setValue(value);
    bool accepted = valuesEqual(target->value(), value);
    PSDItemList changed = pass();
    if (broadcast && accepted) {
        // Copied after the pass, so observers get the value as the constraints left it.
        PSDItemList batch{target->copy()};
        batch.insert(batch.end(), changed.begin(), changed.end());
        notifier_->queueItems(std::move(batch));
    } else if (broadcast && !changed.empty()) {
        // What the pass changed is still announced, so observers keep step.
        notifier_->queueItems(std::move(changed));
    }
    return accepted;
}

// Sets the value past the item's constraints. Unlike setValue(), it runs the pass only when the
// value was taken and broadcast is on; with broadcast off the other items are not adjusted.
bool QV27T4W8_CLS_CapsDB::setValueAuto(const ValuePtr &value, const std::string &itemName, bool broadcast) {
    auto target = stored(itemName);
    if (!target) return false;
    if (valuesEqual(target->value(), value)) return true;
    target->setValueIgnoreConstraint(value);
    bool taken = valuesEqual(target->value(), value);
    if (!taken || !broadcast) return taken;
    PSDItemList batch{target};
    PSDItemList changed = pass();
    batch.insert(batch.end(), changed.begin(), changed.end());
    notifier_->queueItems(std::move(batch));
    return taken;
}

PSDItemList QV27T4W8_CLS_CapsDB::setValues(const std::map<std::string, ValuePtr> &values) {
    return setValues(std::vector<std::pair<std::string, ValuePtr>>(values.begin(), values.end()));
}

// All values are set before a single pass, so constraints judge the final combination rather than
// each step on the way. Returns copies of the items that refused their value; unknown names and
// values already in place are skipped and not reported.
PSDItemList QV27T4W8_CLS_CapsDB::setValues(const std::vector<std::pair<std::string, ValuePtr>> &values) {
    PSDItemList accepted, refused;
    for (const auto &entry : values) {
        auto target = stored(entry.first);
        if (!target || valuesEqual(target->value(), entry.second)) continue;
        target->setValue(entry.second);
        auto copy = target->copy();
        (valuesEqual(copy->value(), entry.second) ? accepted : refused).push_back(copy);
    }
    PSDItemList changed = pass();
    // An item that was accepted and then altered by the pass is announced once, with the later
    // copy. Accepted A and B with changed B and C give the batch A, B, C, where B comes from the
    // pass.
    std::set<std::string> changedNames;
    for (const auto &item : changed) changedNames.insert(item->name());
    PSDItemList batch;
    for (const auto &item : accepted)
        if (!changedNames.count(item->name())) batch.push_back(item);
    batch.insert(batch.end(), changed.begin(), changed.end());
    notifier_->queueItems(std::move(batch));
    return refused;
}

// Ascending by priority, with equal priorities keeping their order: 2, 1, 2 becomes 1, 2, 2 with
// the two 2s as they were. VH_updateConstraint() walks the storage in key order, so this decides
// which items are constrained first.
ItemStorage QV27T4W8_CLS_CapsDB::VH_sortItems(const ItemStorage &dict) {
    PSDItemList items = dict.allValues();
    std::stable_sort(items.begin(), items.end(),
                     [](const PSDItemPtr &a, const PSDItemPtr &b) { return a->priority() < b->priority(); });
    ItemStorage sorted(items.size());
    for (const auto &item : items) sorted.setObject(item, item->name());
    return sorted;
}

void QV27T4W8_CLS_CapsDB::validate() {
    psdItemDict_ = VH_sortItems(psdItemDict_);
    notifier_->queueItems(pass());
}

// Applies each item's constraints once, in storage order, and returns copies of those that
// changed. The flag makes a nested call return an empty list instead of starting a second walk
// inside the first.
PSDItemList QV27T4W8_CLS_CapsDB::VH_updateConstraint(const PSDItemDictionary &items) {
    PSDItemList changed;
    if (isUpdatingConstraints_) return changed;
    isUpdatingConstraints_ = true;
    for (const auto &key : psdItemDict_.keyEnumerator()) {
        auto target = stored(key);
        if (target && target->applyConstraints(items)) changed.push_back(target->copy());
    }
    isUpdatingConstraints_ = false;
    return changed;
}

void QV27T4W8_CLS_CapsDB::restoreDefaults() { restoreDefaultsForItems(psdItemDict_.keyEnumerator()); }

void QV27T4W8_CLS_CapsDB::restoreDefaultsForItems(const std::vector<std::string> &names) {
    PSDItemList notify;
    for (const auto &name : names) {
        auto target = stored(name);
        if (!target) continue;
        target->restoreDefault();
        auto copy = target->copy();
        // An item that did not end up at its default is not announced here, only if the pass
        // changes it. These copies predate the pass; its own copies follow in the batch, so for an
        // item present twice the later one is current.
        if (valuesEqual(copy->value(), copy->defaultValue())) notify.push_back(copy);
    }
    PSDItemList changed = pass();
    notify.insert(notify.end(), changed.begin(), changed.end());
    notifier_->queueItems(std::move(notify));
}

// Holds copies, so later changes in the database do not reach the snapshot.
std::shared_ptr<QV27T4W8_CLS_CDBSnapshot> QV27T4W8_CLS_CapsDB::createSnapshot() const {
    PSDItemList items;
    for (const auto &key : psdItemDict_.keyEnumerator())
        if (!snapshotExclusions().count(key)) items.push_back(stored(key)->copy());
    return QV27T4W8_CLS_CDBSnapshot::initWithPSDItemList(std::move(items));
}

// Puts the saved items back whole, without a constraint pass, so the values return as they were
// saved. Names the database does not hold are not added, though the notice carries the snapshot's
// full list.
bool QV27T4W8_CLS_CapsDB::restoreSnapshot(const QV27T4W8_CLS_CDBSnapshot &snapshot) {
    // Copies go into the database, so the snapshot stays as it was taken.
    for (const auto &item : snapshot.psdItemList())
        if (item) updateItem(item->copy());
    notifier_->queueItems(snapshot.psdItemList());
    return true;
}
