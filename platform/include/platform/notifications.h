// The default notification centre: named notices posted by an object and
// delivered to observers held weakly.
#ifndef PLATFORM_NOTIFICATIONS_H
#define PLATFORM_NOTIFICATIONS_H

#include <functional>
#include <string>
#include <vector>

#include "platform/object.h"

namespace platform {

extern const char kControlTextDidChange[];
extern const char kControlTextDidEndEditing[];
extern const char kTableViewSelectionDidChange[];
extern const char kWindowWillClose[];

struct Notification {
    std::string name;
    ObjectRef object;
    Value userInfo;
};

class NotificationCenter {
  public:
    using Handler = std::function<void(const Notification &)>;

    static NotificationCenter &defaultCenter();

    // The handler runs for every notification of the name (every name when
    // empty) from the sender (any sender when null) while the observer
    // lives; observers that have gone are dropped.
    void addObserver(const ObjectRef &observer, const std::string &name, const ObjectRef &sender,
                     Handler handler);
    void removeObserver(const Object *observer);
    void post(const Notification &notification);
    void post(const std::string &name, const ObjectRef &sender, const Value &userInfo = Value());

  private:
    struct Entry {
        WeakObject observer;
        const Object *key;
        std::string name;
        WeakObject sender;
        bool anySender;
        Handler handler;
    };
    std::vector<Entry> entries_;
};

} // namespace platform

#endif // PLATFORM_NOTIFICATIONS_H
