/*
 * sheaf_notification_audit.cpp - notification audits
 * ("SHEAF_NOTIFICATION_AUDIT"): a message of the job's history with its
 * class, text and time stamp.
 */
#include "notificationAuditAttrInfo.h"
#include "sheaf_type_support.h"

namespace {

const char kType[] = "SHEAF_NOTIFICATION_AUDIT";
/* An event; a clone takes the source's class. */
const int kClassPlaceholder = 4;

const sheaf::Rule kRules[] = {
    sheaf::required("notification-audit-class"),
};

/* No time stamp: a clone has one only when its source has. */
int makeNotificationAudit(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    return newNotificationAudit(fresh, kClassPlaceholder, nullptr);
}

const sheaf::TypeDesc kNotificationAudit = {
    kType,
    notificationAuditAttrInfo,
    notificationAuditAttrInfoRows,
    sizeof(sheaf_notification_audit_s),
    nullptr,
    sheaf::checkByRules<kRules>,
    destroyNotificationAudit,
    getNotificationAuditAttrValue,
    setNotificationAuditAttrValue,
    cloneNotificationAudit,
    compareNotificationAudit,
};

} // namespace

extern "C" {

/*
 * newNotificationAudit() - an audit of a class with a time stamp or none.
 *
 * The time stamp becomes the audit's; a failed call leaves it the caller's.
 */
SHEAF_API int newNotificationAudit(sheaf_int_object_s **out, int audit_class,
                                   sheaf_int_date_time_s *time_stamp) {
    sheaf::Builder b(kNotificationAudit, out);
    b.integer("notification-audit-class", audit_class);
    b.given("notification-audit-time-stamp", time_stamp);
    return b.finish();
}

/* The seven-function pattern over notificationAuditAttrInfo. */
SHEAF_API void destroyNotificationAudit(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kNotificationAudit, obj, "destroyNotificationAudit");
}
SHEAF_API sheaf_int_attr_s *getNotificationAuditAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kNotificationAudit, data, name);
}
SHEAF_API int setNotificationAuditAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kNotificationAudit, data, attr);
}
SHEAF_API int cloneNotificationAudit(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kNotificationAudit, out, src, makeNotificationAudit);
}
SHEAF_API int compareNotificationAudit(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kNotificationAudit, a, b);
}
SHEAF_API int getNotificationAuditAttributes(char ***names) {
    return sheaf::typeAttributes(kNotificationAudit, names);
}

} // extern "C"
