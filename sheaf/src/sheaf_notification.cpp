/*
 * sheaf_notification.cpp - notifications ("SHEAF_NOTIFICATION"): whom to
 * tell about which job events, and how. Clients may put extension objects
 * in front of a notification (notification_extension_functions).
 */
#include "notificationAttrInfo.h"
#include "sheaf_type_support.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const char kType[] = "SHEAF_NOTIFICATION";
const char kSendTo[] = "notification-send-to";
const char kEvents[] = "notification-events";
const char kDeliveryType[] = "notification-delivery-type";
/* The event that stands for no event; it makes sense only alone. */
const char kNoEvent[] = "velacrest:None";
const int kDeliveryNotSet = 0;

const sheaf::Rule kRules[] = {
    sheaf::requiredWith(kEvents, "%s must be set.\n"),
};

/* The checks that only a list of two or more events runs. */
int checkEventList(const char *name, const sheaf_int_attr_s *attr) {
    if (std::strcmp(name, kEvents) != 0 || sheaf::vtype(attr->value_type) != sheaf::VType::String)
        return SHEAF_OK;
    int n = 0; /* the values the set would store */
    while (n < attr->count && sheaf::pointerAt(attr, n))
        ++n;
    if (n < 2) return SHEAF_OK;
    for (int i = 0; i < n; ++i) {
        if (std::strcmp(static_cast<const char *>(sheaf::pointerAt(attr, i)), kNoEvent) == 0) {
            sheaf_trace("If %s contains the NONE value, it \t\t\t\t\t\t\tmust be the only event "
                        "specified. \n",
                        name);
            return SHEAF_ERR_INVALID;
        }
    }
    for (int i = 0; i < n; ++i) {
        auto *event = static_cast<const char *>(sheaf::pointerAt(attr, i));
        if (sheaf::isBlank(event) || std::strchr(event, ' ')) {
            sheaf_trace(
                "Attempted to set one of the values for %s to %s. Spaces are not allowed.\n", name,
                event);
            return SHEAF_ERR_INVALID;
        }
    }
    return SHEAF_OK;
}

int checkNotification(void *, const char *name, sheaf_int_attr_s *attr) {
    int status = sheaf::runRules(kRules, name, attr);
    if (status != SHEAF_OK) return status;
    return checkEventList(name, attr);
}

struct TextsDeleter {
    void operator()(char **texts) const { std::free(texts); }
};
using Texts = std::unique_ptr<char *[], TextsDeleter>;

/* The texts of an attribute as a NULL-terminated array lent from it; none
 * when it holds none. 1 when memory runs out. */
int textsOf(sheaf_int_attr_s *attr, Texts *out) {
    if (!hasNextValue(attr)) return SHEAF_OK;
    auto **texts =
        static_cast<char **>(std::calloc(static_cast<size_t>(attr->count) + 1, sizeof(char *)));
    if (!texts) return SHEAF_ERR_MEMORY;
    for (int i = 0; i < attr->count; ++i)
        texts[i] = static_cast<char *>(sheaf::pointerAt(attr, i));
    out->reset(texts);
    return SHEAF_OK;
}

/* A fresh notification from the source's own send-to texts, events and
 * delivery type, so that it passes newNotification's checks as the
 * source did. */
int makeNotification(sheaf_int_object_s **fresh, sheaf_int_object_s *src) {
    sheaf::AttrPtr send_to(get(src, kSendTo));
    sheaf::AttrPtr events(get(src, kEvents));
    sheaf::AttrPtr delivery(get(src, kDeliveryType));
    Texts send_to_texts, event_texts;
    int status = textsOf(send_to.get(), &send_to_texts);
    if (status == SHEAF_OK) status = textsOf(events.get(), &event_texts);
    if (status != SHEAF_OK) return status;
    int delivery_type = kDeliveryNotSet;
    sheaf::firstInt(delivery.get(), &delivery_type);
    return newNotification(fresh, send_to_texts.get(), event_texts.get(), delivery_type);
}

const sheaf::TypeDesc kNotification = {
    kType,
    notificationAttrInfo,
    notificationAttrInfoRows,
    sizeof(sheaf_notification_s),
    nullptr,
    checkNotification,
    destroyNotification,
    getNotificationAttrValue,
    setNotificationAttrValue,
    cloneNotification,
    compareNotificationAttrValue,
};

/* Puts the client's extension objects in front of the notification; the
 * top of the chain answers compare and clone. */
void addExtensions(sheaf::Builder &b) {
    if (b.status() != SHEAF_OK || !notification_extension_functions[0].create) return;
    sheaf_int_object_s *base = b.object();
    sheaf_int_object_s *top = nullptr;
    if (createExtensionObjects(kType, &top, notification_extension_functions, base) != SHEAF_OK) {
        sheaf_trace("create of notification extension objects failed");
        b.fail(SHEAF_ERR_MEMORY);
        return;
    }
    base->clone = nullptr;
    base->compare = nullptr;
    top->clone = cloneNotification;
    top->compare = compareNotificationAttrValue;
    b.setTop(top);
}

} // namespace

extern "C" {

/*
 * newNotification() - a notification of events to addresses by a delivery type.
 *
 * Addresses need a delivery type and a delivery type needs send_to;
 * events must be given. The arrays stay the caller's, their texts are
 * copied.
 */
SHEAF_API int newNotification(sheaf_int_object_s **out, char **send_to, char **events,
                              int delivery_type) {
    if (!out) return SHEAF_ERR_INVALID;
    bool send_to_given = send_to && send_to[0];
    if ((delivery_type == kDeliveryNotSet && send_to_given) ||
        (!send_to && delivery_type != kDeliveryNotSet)) {
        sheaf_trace("sendTo can only be NULL if deliveryType is ND_NOT_SET \n");
        return SHEAF_ERR_INVALID;
    }
    if (!events) {
        sheaf_trace("eventsToDeliver can not be NULL\n");
        return SHEAF_ERR_INVALID;
    }
    sheaf::Builder b(kNotification, out);
    addExtensions(b);
    if (send_to) b.texts(kSendTo, send_to);
    b.texts(kEvents, events);
    b.integer(kDeliveryType, delivery_type);
    return b.finish();
}

/* destroyNotification() - destroy operation of the notification itself, not of its extensions. */
SHEAF_API void destroyNotification(sheaf_int_object_s *obj) {
    if (obj && obj->is_extension) {
        sheaf_trace("passed invalid object to %s\n", "destroyNotification");
        return;
    }
    sheaf::typeDestroy(kNotification, obj, "destroyNotification");
}

/*
 * compareNotificationAttrValue() - 0 when equal.
 *
 * A compare operation the client put in the extension table answers
 * first; when it finds no difference the tables are compared.
 */
SHEAF_API int compareNotificationAttrValue(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    sheaf_compare_fn extension = notification_extension_functions[0].compare;
    if (extension) {
        int result = extension(a, b);
        if (result != 0) return result;
    }
    return sheaf::typeCompare(kNotification, a, b);
}

/* The get, set, clone and list operations over notificationAttrInfo. */
SHEAF_API sheaf_int_attr_s *getNotificationAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kNotification, data, name);
}
SHEAF_API int setNotificationAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kNotification, data, attr);
}
SHEAF_API int cloneNotification(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kNotification, out, src, makeNotification);
}
SHEAF_API int getNotificationAttributes(char ***names) {
    return sheaf::typeAttributes(kNotification, names);
}

} // extern "C"
