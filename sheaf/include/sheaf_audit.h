/*
 * sheaf_audit.h - notification, audit, usage, contact, retain and named-feature objects.
 *
 * Every type has the same seven functions: new<X> (creating), destroy<X>,
 * get<X>AttrValue and set<X>AttrValue (the get and set operations, given
 * the data record), clone<X>, compare<X> (0 when equal; named
 * compareNotificationAttrValue for the notification) and get<X>Attributes
 * (the names in table order, freed with freeAttributeNames).
 *
 * Creating functions return 2 for a missing out argument and the status
 * of the first failing set otherwise. Date-times given to them become the
 * object's when the call succeeds; when it fails nothing is handed out
 * and they stay the caller's. Texts and text arrays are copied.
 */
#ifndef SHEAF_AUDIT_H
#define SHEAF_AUDIT_H

#include "sheaf_defs.h"
#include "sheaf_keywords.h"

SHEAF_BEGIN_DECLS

/* ---- Notification ("SHEAF_NOTIFICATION") ---- */

/*
 * newNotification() - whom to tell about which events, and how.
 *
 * send_to and events are NULL-terminated text arrays. Addresses with
 * delivery_type 0 (not set), a delivery type without send_to, and missing
 * events are refused with 2 and a trace. When the client
 * has filled notification_extension_functions, the object handed out is
 * the top of its extension objects.
 */
SHEAF_API int newNotification(sheaf_int_object_s **out, char **send_to, char **events,
                              int delivery_type);
SHEAF_API void destroyNotification(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getNotificationAttrValue(void *data, const char *name);
SHEAF_API int setNotificationAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneNotification(sheaf_int_object_s **out, sheaf_int_object_s *src);
/* compareNotificationAttrValue() - the extension's compare first, when a client filled one. */
SHEAF_API int compareNotificationAttrValue(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getNotificationAttributes(char ***names);

/* ---- Notification audit ("SHEAF_NOTIFICATION_AUDIT") ---- */

/* newNotificationAudit() - an audit of a class (notificationAuditClassStrings) and a time stamp or
 * none. */
SHEAF_API int newNotificationAudit(sheaf_int_object_s **out, int audit_class,
                                   sheaf_int_date_time_s *time_stamp);
SHEAF_API void destroyNotificationAudit(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getNotificationAuditAttrValue(void *data, const char *name);
SHEAF_API int setNotificationAuditAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneNotificationAudit(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareNotificationAudit(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getNotificationAuditAttributes(char ***names);

/* ---- Phase time ("SHEAF_PHASE_TIME") ---- */

/* newPhaseTime() - a phase of a device (1 printing, else RIP) with its start and time stamp. */
SHEAF_API int newPhaseTime(sheaf_int_object_s **out, int type, const char *device_id,
                           sheaf_int_date_time_s *start, sheaf_int_date_time_s *time_stamp);
SHEAF_API void destroyPhaseTime(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getPhaseTimeAttrValue(void *data, const char *name);
SHEAF_API int setPhaseTimeAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int clonePhaseTime(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int comparePhaseTime(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getPhaseTimeAttributes(char ***names);

/* ---- Process run ("SHEAF_PROCESS_RUN") ---- */

/* newProcessRun() - a run with its end status; end, start and time stamp may be none. */
SHEAF_API int newProcessRun(sheaf_int_object_s **out, sheaf_int_date_time_s *end, int end_status,
                            sheaf_int_date_time_s *start, sheaf_int_date_time_s *time_stamp);
SHEAF_API void destroyProcessRun(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getProcessRunAttrValue(void *data, const char *name);
SHEAF_API int setProcessRunAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneProcessRun(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareProcessRun(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getProcessRunAttributes(char ***names);

/* ---- Usage counter ("SHEAF_USAGE_COUNTER") ---- */

/* newUsageCounter() - a usage counter with nothing set. */
SHEAF_API int newUsageCounter(sheaf_int_object_s **out);
SHEAF_API void destroyUsageCounter(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getUsageCounterAttrValue(void *data, const char *name);
/* setUsageCounterAttrValue() - set operation; leaves the attribute's not-set rule as given. */
SHEAF_API int setUsageCounterAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneUsageCounter(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareUsageCounter(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getUsageCounterAttributes(char ***names);

/* ---- Contact info ("SHEAF_CONTACT_INFO") ---- */

/* newContactInfo() - a contact info with nothing set. */
SHEAF_API int newContactInfo(sheaf_int_object_s **out);
SHEAF_API void destroyContactInfo(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getContactInfoAttrValue(void *data, const char *name);
SHEAF_API int setContactInfoAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneContactInfo(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareContactInfo(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getContactInfoAttributes(char ***names);

/* ---- Retain ("SHEAF_RETAIN") ---- */

/* newRetain() - what the printer keeps after printing. */
SHEAF_API int newRetain(sheaf_int_object_s **out, sheaf_retain_action_t action);
SHEAF_API void destroyRetain(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getRetainAttrValue(void *data, const char *name);
SHEAF_API int setRetainAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneRetain(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareRetain(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getRetainAttributes(char ***names);

/* ---- Named feature ("SHEAF_NAMED_FEATURE") ---- */

/* newNamedFeature() - a feature of a name with one value object of the value text (neither with
 * spaces). */
SHEAF_API int newNamedFeature(sheaf_int_object_s **out, const char *name, const char *value);
SHEAF_API void destroyNamedFeature(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getNamedFeatureAttrValue(void *data, const char *name);
SHEAF_API int setNamedFeatureAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneNamedFeature(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareNamedFeature(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getNamedFeatureAttributes(char ***names);

/* ---- Named feature value ("SHEAF_NAMED_FEATURE_VALUE") ---- */

/* newNamedFeatureValue() - one value of a named feature (no spaces). */
SHEAF_API int newNamedFeatureValue(sheaf_int_object_s **out, const char *value);
SHEAF_API void destroyNamedFeatureValue(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getNamedFeatureValueAttrValue(void *data, const char *name);
SHEAF_API int setNamedFeatureValueAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneNamedFeatureValue(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareNamedFeatureValue(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getNamedFeatureValueAttributes(char ***names);

SHEAF_END_DECLS

#endif /* SHEAF_AUDIT_H */
