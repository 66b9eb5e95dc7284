/*
 * Delivers notifications to registered handlers, synchronously and in the order they were added.
 * Observers are held weakly, so registering does not keep them alive, and each post first drops
 * the entries of those that have died.
 */
#include "platform/notifications.h"

#include <algorithm>

namespace platform {

const char kControlTextDidChange[] = "ControlTextDidChange";
const char kControlTextDidEndEditing[] = "ControlTextDidEndEditing";
const char kTableViewSelectionDidChange[] = "TableViewSelectionDidChange";
const char kWindowWillClose[] = "WindowWillClose";

NotificationCenter &NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const ObjectRef &observer, const std::string &name, const ObjectRef &sender,
                                     Handler handler) {
    if (!observer || !handler) return;
    // The bare address lets removeObserver match even once the weak reference has expired. The
    // flag records that any sender will do, since a sender that has died also locks to null.
    entries_.push_back(Entry{observer, observer.get(), name, sender, sender == nullptr, std::move(handler)});
}

void NotificationCenter::removeObserver(const Object *observer) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [observer](const Entry &e) { return e.key == observer; }),
                   entries_.end());
}

void NotificationCenter::post(const Notification &notification) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry &e) { return e.observer.expired(); }),
                   entries_.end());
    // Handlers may add or remove observers: deliver to those present now.
    const std::vector<Entry> now = entries_;
    for (const Entry &e : now) {
        // An empty name receives every notification.
        if (!e.name.empty() && e.name != notification.name) continue;
        if (!e.anySender && e.sender.lock() != notification.object) continue;
        // Holds the observer alive during its handler. One removed by an earlier handler is still
        // called, but one destroyed by then is skipped.
        ObjectRef alive = e.observer.lock();
        if (!alive) continue;
        e.handler(notification);
    }
}

void NotificationCenter::post(const std::string &name, const ObjectRef &sender, const Value &userInfo) {
    post(Notification{name, sender, userInfo});
}

} // namespace platform
