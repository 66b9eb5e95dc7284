// The settings database: every item of the dialog keyed by name, one
// constraint pass and one batch to the change notifier per change, and
// the snapshots a Cancel restores.
#ifndef DIALOGEXT_CAPS_DB_H
#define DIALOGEXT_CAPS_DB_H

#include "model/OrderedDictionary.h"
#include "model/PSDItem.h"
#include "model/dialogext_export.h"

#include <platform/bundle.h>
#include <platform/ppd.h>
#include <platform/property_list.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

using PSDItemList = std::vector<PSDItemPtr>;
using ItemStorage = QV27T4W8_CLS_OrderedDictionary<PSDItemPtr>;

// A reference that does not keep its object alive.
class DIALOGEXT_API QV27T4W8_CLS_WeakRef {
  public:
    explicit QV27T4W8_CLS_WeakRef(const std::shared_ptr<void> &object) : object_(object) {}
    static std::shared_ptr<QV27T4W8_CLS_WeakRef> weakRefWithObject(const std::shared_ptr<void> &object);
    static std::shared_ptr<QV27T4W8_CLS_WeakRef> initWithObject(const std::shared_ptr<void> &object);
    // None once no one else holds the object.
    std::shared_ptr<void> object() const { return object_.lock(); }
    void setObject(const std::shared_ptr<void> &object) { object_ = object; }

  private:
    std::weak_ptr<void> object_;
};

// The demangled class name of an object's dynamic type.
DIALOGEXT_API std::string classNameOf(const std::type_info &type);

class DIALOGEXT_API QV27T4W8_CLS_ItemChangeNotifier {
  public:
    // The class whose observers are called after all others.
    static const char kSwitchViewControllerClass[];
    // Past this many batches in one delivery the rest is dropped.
    static const std::size_t kMaxBatchesPerDelivery;

    struct Entry {
        std::shared_ptr<QV27T4W8_CLS_WeakRef> reference;
        std::string selector;
        std::string className;
        std::function<void(void *, const PSDItemList &)> call;
    };

    // Registers observer's one-argument operation; registered twice,
    // called twice.
    template <typename T>
    void addItemObserver(const std::shared_ptr<T> &observer, void (T::*operation)(const PSDItemList &),
                         const std::string &selector = "") {
        if (!observer || !operation) return;
        Entry entry;
        entry.reference = QV27T4W8_CLS_WeakRef::weakRefWithObject(observer);
        entry.selector = selector;
        entry.className = classNameOf(typeid(*observer));
        entry.call = [operation](void *object, const PSDItemList &items) { (static_cast<T *>(object)->*operation)(items); };
        observerList_.push_back(std::move(entry));
    }
    // Appends a batch and delivers the queue unless a delivery runs.
    void queueItems(PSDItemList items);
    void VH_removeExpiredObservers();
    void VH_notifyObserversWithItems(const PSDItemList &items);
    void VH_notifySwitchViewControllersWithItems(const PSDItemList &items);

    const std::vector<Entry> &observerList() const { return observerList_; }
    bool isNotifying() const { return isNotifying_; }
    // Counts deliveries; batches queued during a delivery belong to it.
    std::uint64_t deliveryNumber() const { return deliveryNumber_; }

  private:
    void notify(const PSDItemList &items, bool switchViews);
    std::vector<Entry> observerList_;
    std::deque<PSDItemList> itemListQueue_;
    bool isNotifying_ = false;
    std::uint64_t deliveryNumber_ = 0;
};

class DIALOGEXT_API QV27T4W8_CLS_CDBSnapshot {
  public:
    explicit QV27T4W8_CLS_CDBSnapshot(PSDItemList psdItemList) : psdItemList_(std::move(psdItemList)) {}
    static std::shared_ptr<QV27T4W8_CLS_CDBSnapshot> initWithPSDItemList(PSDItemList psdItemList);
    const PSDItemList &psdItemList() const { return psdItemList_; }

  private:
    PSDItemList psdItemList_;
};

class DIALOGEXT_API QV27T4W8_CLS_CapsDB {
  public:
    // Items a snapshot leaves out and a restore never reverts.
    static const std::set<std::string> &snapshotExclusions();

    QV27T4W8_CLS_CapsDB();
    static std::shared_ptr<QV27T4W8_CLS_CapsDB> init();
    static std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDBWithDirectory(const std::string &directory,
                                                                    platform::PpdHandle ppd,
                                                                    const std::string &modelName);
    static std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDBWithBundle(const platform::Bundle &bundle,
                                                                 platform::PpdHandle ppd,
                                                                 const std::string &modelName);
    bool loadItemsFromDirectory(const std::string &directory, platform::PpdHandle ppd, const std::string &modelName);
    bool loadItemsFromBundle(const platform::Bundle &bundle, platform::PpdHandle ppd, const std::string &modelName);
    // Loads parsed items: false (nothing changes) for an empty list.
    bool loadItems(const PSDItemList &items, platform::PpdHandle ppd);
    void addPickOneElementsFromPPDFile(platform::PpdHandle ppd);
    PSDItemList pickOnesByAppendingElementsFromPPDFile(platform::PpdHandle ppd) const;

    std::size_t count() const { return psdItemDict_.count(); }
    bool hasItem(const std::string &name) const { return psdItemDict_.objectForKey(name) != nullptr; }
    PSDItemPtr item(const std::string &name) const;
    PSDItemList itemList() const;
    ItemStorage itemDict() const { return psdItemDict_.mutableCopyDeep(); }
    const ItemStorage &psdItemDict() const { return psdItemDict_; }
    void setPsdItemDict(ItemStorage dict) { psdItemDict_ = std::move(dict); }

    void addItem(const PSDItemPtr &item);
    void updateItem(const PSDItemPtr &item);
    void removeAllItems() { psdItemDict_ = ItemStorage(); }
    bool setValue(const ValuePtr &value, const std::string &itemName);
    bool setValue(const ValuePtr &value, const std::string &itemName, bool broadcast);
    bool setValueAuto(const ValuePtr &value, const std::string &itemName, bool broadcast);
    // Item name to value, in the order given; answers the refused items.
    PSDItemList setValues(const std::vector<std::pair<std::string, ValuePtr>> &values);
    PSDItemList setValues(const std::map<std::string, ValuePtr> &values);
    void validate();
    void restoreDefaults();
    void restoreDefaultsForItems(const std::vector<std::string> &names);
    std::shared_ptr<QV27T4W8_CLS_CDBSnapshot> createSnapshot() const;
    bool restoreSnapshot(const QV27T4W8_CLS_CDBSnapshot &snapshot);

    template <typename T>
    void addItemObserver(const std::shared_ptr<T> &observer, void (T::*operation)(const PSDItemList &),
                         const std::string &selector = "") {
        notifier_->addItemObserver(observer, operation, selector);
    }
    static ItemStorage VH_sortItems(const ItemStorage &dict);
    PSDItemList VH_updateConstraint(const PSDItemDictionary &items);

    const std::shared_ptr<QV27T4W8_CLS_ItemChangeNotifier> &notifier() const { return notifier_; }
    void setNotifier(std::shared_ptr<QV27T4W8_CLS_ItemChangeNotifier> notifier) { notifier_ = std::move(notifier); }
    bool isUpdatingConstraints() const { return isUpdatingConstraints_; }
    void setIsUpdatingConstraints(bool updating) { isUpdatingConstraints_ = updating; }

  private:
    PSDItemPtr stored(const std::string &name) const;
    PSDItemList pass() { return VH_updateConstraint(psdItemDict_.dictionary()); }

    ItemStorage psdItemDict_;
    std::shared_ptr<QV27T4W8_CLS_ItemChangeNotifier> notifier_;
    bool isUpdatingConstraints_ = false;
};

// Reads a key path ("a.b.c") in a property-list dictionary.
DIALOGEXT_API const platform::PropertyList *valueForKeyPath(const platform::PropertyList &root, const std::string &keyPath);

#endif // DIALOGEXT_CAPS_DB_H
