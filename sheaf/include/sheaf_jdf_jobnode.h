/*
 * sheaf_jdf_jobnode.h - the job node's family of the JDF writer and reader:
 * root comments, hold and authentication, node info, customer info with its
 * contact and messages, the audit pool, the device, usage counters, ink,
 * retain, named features, records, AFP aliases, font policy and the
 * job-level resources.
 *
 * C++ only (the functions take DOM types of sheaf_dom.h); not part of the C
 * umbrella sheaf.h. The write steps and the resource readers that the
 * writer's step list and the reader's dispatch call are declared in
 * sheaf_jdf_writer.h and sheaf_jdf_reader.h; these are the parts they are
 * made of. The free functions have C linkage.
 */
#ifndef SHEAF_JDF_JOBNODE_H
#define SHEAF_JDF_JOBNODE_H

#include "sheaf_jdf_reader.h"
#include "sheaf_jdf_writer.h"

/* The time stamp an audit carries when none is set. */
#define SHEAF_NO_TIME_STAMP "0000-00-00T00:00:00+00:00"
/* The time stamp of a Created audit that only the project attributes make. */
#define SHEAF_NO_CREATED_TIME_STAMP "0000-00-00T00:00:00-00:00"

SHEAF_BEGIN_DECLS

/* ---- Job node writer ---------------------------------------------------- */

/* writeNotification() - one CustomerMessage of CustomerInfo for a notification. */
SHEAF_API void writeNotification(jdf_template_info_s *context, sheaf_int_object_s *notification);
/* writeNotificationEvents() - MessageEvents: the events joined by blanks. */
SHEAF_API void writeNotificationEvents(sheaf_int_object_s *notification,
                                       XERCES_CPP_NAMESPACE::DOMElement *message);
/* writeNotificationTypeAndSendTo() - one ComChannel per address of the delivery type. */
SHEAF_API void writeNotificationTypeAndSendTo(sheaf_int_object_s *notification,
                                              XERCES_CPP_NAMESPACE::DOMElement *message);

/* ---- Audit pool writer -------------------------------------------------- */

/*
 * writeUsageCounterResourceAudit() - the ResourceAudit of a usage counter
 * whose amount, reason or time stamp is set; link is the counter's input
 * link, which receives the amount and is copied into the audit.
 */
SHEAF_API void writeUsageCounterResourceAudit(jdf_template_info_s *context,
                                              sheaf_int_object_s *counter,
                                              XERCES_CPP_NAMESPACE::DOMElement *link);
/* writeJobCreated() - the Created audit from the creator and creation time,
 * or else from the first creation record of the modifications. */
SHEAF_API void writeJobCreated(jdf_template_info_s *context, sheaf_int_object_s *job);
/* writeJobModified() - a Deleted or Modified audit per deletion or change record. */
SHEAF_API void writeJobModified(jdf_template_info_s *context, sheaf_int_object_s *job);

/* ---- Device, records and job-level resources writer --------------------- */

/* writeAFPResources() - a PDLResourceAlias per AFP form and page definition;
 * the code of the last DOM operation, 0 when nothing was written. */
SHEAF_API int writeAFPResources(jdf_template_info_s *context, sheaf_int_object_s *job);

/* ---- Job node reader ---------------------------------------------------- */

/* readJobComments() - a JobDescription text into job-comment, or appended
 * to job-comments when the job has its comment already or the Comment has
 * an ID; 0. */
SHEAF_API int readJobComments(XERCES_CPP_NAMESPACE::DOMElement *comment, sheaf_int_object_s *job,
                              const char *text);
/*
 * readCustomerMessageElement() - one notification from a CustomerMessage,
 * added to notifications. The code of adding the last comment text, 0
 * without one; a message without events makes no notification (traced).
 */
SHEAF_API int readCustomerMessageElement(XERCES_CPP_NAMESPACE::DOMElement *message,
                                         sheaf_int_attr_s *notifications);
/* readContactElement() - job-contact-info from a Contact; the set's status. */
SHEAF_API int readContactElement(XERCES_CPP_NAMESPACE::DOMElement *contact, sheaf_int_object_s *job);

/* ---- Audit pool reader -------------------------------------------------- */

/* readPhaseTimeElements() - job-phase-times from the pool's PhaseTime
 * children; the status of that set. */
SHEAF_API int readPhaseTimeElements(XERCES_CPP_NAMESPACE::DOMElement *pool, sheaf_int_object_s *job);
/* readProcessRunElement() - a new process run into *run (untouched when none
 * could be made); 0 or the status of its last set. */
SHEAF_API int readProcessRunElement(XERCES_CPP_NAMESPACE::DOMElement *element,
                                    sheaf_int_object_s **run);
/* readNotificationElement() - a new notification audit into *audit when the
 * element has a time stamp and a class (untouched otherwise). */
SHEAF_API void readNotificationElement(XERCES_CPP_NAMESPACE::DOMElement *element,
                                       sheaf_int_object_s **audit);
/* readJobAuditMedias() - the media an audit-only MediaLink of the
 * ResourceAudit names, appended to job-audit-medias. */
SHEAF_API void readJobAuditMedias(sheaf_int_object_s *job, XERCES_CPP_NAMESPACE::DOMElement *audit,
                                  id_element_s **mediaList);
/*
 * readXPath() - the changed attribute of a Modified or Deleted audit from
 * its XPath: the attribute the path names, holding the value the XPath
 * carries when that value parses, and no value otherwise. A path that names
 * no attribute stores none. The status of setModifiedAttribute.
 */
SHEAF_API int readXPath(const char *xpath, sheaf_int_modified_s *record);

/* ---- Usage counters and ink reader -------------------------------------- */

/* readUsageCounterAttributes() - CounterID and CounterTypes into the counter. */
SHEAF_API void readUsageCounterAttributes(XERCES_CPP_NAMESPACE::DOMElement *element,
                                          sheaf_int_object_s *counter);
/* readUsageCounterLink() - amount from the input link, time stamp and
 * reason from its audit; always NULL. */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *
readUsageCounterLink(XERCES_CPP_NAMESPACE::DOMElement *element, sheaf_int_object_s *counter);
/* readUsageCounterResourceAudit() - time stamp and reason from the audit
 * whose UsageCounterLink refers to rRef. */
SHEAF_API void readUsageCounterResourceAudit(XERCES_CPP_NAMESPACE::DOMElement *element,
                                             sheaf_int_object_s *counter, const char *rRef);
/* readJobToner() - the toner limits of the Ink's velacrest:TonerDetails. */
SHEAF_API void readJobToner(XERCES_CPP_NAMESPACE::DOMElement *ink, sheaf_int_object_s *job);
/* readInkUsages() - the unit, the ink usages of the input link's amount
 * pool and the time stamp of its audit. */
SHEAF_API void readInkUsages(XERCES_CPP_NAMESPACE::DOMElement *ink, sheaf_int_object_s *job);

SHEAF_END_DECLS

#endif /* SHEAF_JDF_JOBNODE_H */
