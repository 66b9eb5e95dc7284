/*
 * sheaf_job.h - job ticket, shared attributes, job, document, page range and page cell objects.
 *
 * A job, document, page range and page cell each stand in front of a
 * shared-attribute object ("SHEAF_ABSTRACT_JDP") that holds their thirty
 * common settings; those are addressed through the owner with its prefix
 * ("job-media", "document-media", "page-range-media", "page-cell-media").
 */
#ifndef SHEAF_JOB_H
#define SHEAF_JOB_H

#include "sheaf_defs.h"

SHEAF_BEGIN_DECLS

/* The JDF reader's working state, kept in the ticket it fills. */
typedef struct read_env_s read_env_s;

/* ---- Job-ticket info ("SHEAF_JOB_TICKET") ---- */

/*
 * newJobTicketInfoFromJob() - wrap a job in a new ticket.
 *
 * On 0 the ticket owns the job; on failure nothing is handed out and the
 * job stays the caller's.
 */
SHEAF_API int newJobTicketInfoFromJob(sheaf_int_object_s **out, sheaf_int_object_s *job);
/* destroyJobTicketInfo() - destroy operation: frees the ticket's values and its job. */
SHEAF_API void destroyJobTicketInfo(sheaf_int_object_s *ticket);
/* getJTAttrValue() - get operation over the jt- rows. */
SHEAF_API sheaf_int_attr_s *getJTAttrValue(void *data, const char *name);
/* setJTAttrValue() - set operation; 3 for the read-only version rows. */
SHEAF_API int setJTAttrValue(void *data, sheaf_int_attr_s *attr);
/* compareJobTicketInfos() - 0 when the jt- rows and the jobs are equal. */
SHEAF_API int compareJobTicketInfos(sheaf_int_object_s *a, sheaf_int_object_s *b);
/* cloneJobTicket() - a copy of the ticket with a copy of its job. */
SHEAF_API int cloneJobTicket(sheaf_int_object_s **out, sheaf_int_object_s *ticket);
/* getJobTicketInfoAttributes() - the 11 jt- names; freed with freeAttributeNames. */
SHEAF_API int getJobTicketInfoAttributes(char ***names);
/* getJob() - the ticket's job (lent), or none. */
SHEAF_API sheaf_int_object_s *getJob(sheaf_int_object_s *ticket);
/* getReadEnv() - the reader state of the ticket of a chain, or none. */
SHEAF_API read_env_s *getReadEnv(sheaf_int_object_s *obj);
/*
 * getMedia() - every media object of a ticket's job, each listed once.
 *
 * The list is NULL-terminated and freed with freeMediaList; the media stay
 * owned by their holders.
 */
SHEAF_API int getMedia(sheaf_int_object_s *ticket, sheaf_int_object_s ***list);
/* freeMediaList() - free a list from getMedia (not the media); 0. */
SHEAF_API int freeMediaList(sheaf_int_object_s **list);

/* ---- Shared attributes ("SHEAF_ABSTRACT_JDP") ---- */

/*
 * newAbstractJDP() - a shared-attribute object addressed with a prefix.
 *
 * The prefix must be a static text; it is not copied. The object has no
 * clone operation: it is cloned through its owner (cloneAbstractJDP).
 */
SHEAF_API int newAbstractJDP(sheaf_int_object_s **out, const char *prefix);
SHEAF_API void destroyAbstractJDP(sheaf_int_object_s *obj);
/* getJDPAttrValue() - looks the name up without its prefix, answers with the name asked. */
SHEAF_API sheaf_int_attr_s *getJDPAttrValue(void *data, const char *name);
SHEAF_API int setJDPAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int compareAbstractJDP(sheaf_int_object_s *a, sheaf_int_object_s *b);
/* cloneAbstractJDP() - copy the shared settings of source's chain into target's. */
SHEAF_API int cloneAbstractJDP(sheaf_int_object_s *target, sheaf_int_object_s *source);
/* getJDPAttributes() - the 30 shared names without prefix. */
SHEAF_API int getJDPAttributes(char ***names);

/* ---- Job ("SHEAF_JOB") ---- */

/*
 * newJob() - a job holding one document.
 *
 * On 0 the job owns the document; on failure it stays the caller's.
 */
SHEAF_API int newJob(sheaf_int_object_s **out, sheaf_int_object_s *document);
/* newJobNoDocument() - a job with an empty document list. */
SHEAF_API int newJobNoDocument(sheaf_int_object_s **out);
SHEAF_API void destroyJob(sheaf_int_object_s *job);
SHEAF_API sheaf_int_attr_s *getJobAttrValue(void *data, const char *name);
SHEAF_API int setJobAttrValue(void *data, sheaf_int_attr_s *attr);
/* compareJobs() - 0 when the job rows, shared settings and documents are equal. */
SHEAF_API int compareJobs(sheaf_int_object_s *a, sheaf_int_object_s *b);
/* cloneJob() - a copy of the job with copies of its documents and values. */
SHEAF_API int cloneJob(sheaf_int_object_s **out, sheaf_int_object_s *job);
/* getDocuments() - the job's NULL-terminated document list (lent), or none. */
SHEAF_API sheaf_int_object_s **getDocuments(sheaf_int_object_s *job);
/* addDocument() - append a document; on 0 the job owns it. */
SHEAF_API int addDocument(sheaf_int_object_s *job, sheaf_int_object_s *document);
/* getJobAttributes() - the 253 job names, then the 30 shared names behind "job-". */
SHEAF_API int getJobAttributes(char ***names);

/* ---- Document ("SHEAF_DOCUMENT") ---- */

/* newDocument() - a document; the file name is copied, none leaves it unset. */
SHEAF_API int newDocument(sheaf_int_object_s **out, const char *file_name);
SHEAF_API void destroyDocument(sheaf_int_object_s *document);
SHEAF_API sheaf_int_attr_s *getDocAttrValue(void *data, const char *name);
SHEAF_API int setDocAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int compareDocValue(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int cloneDocument(sheaf_int_object_s **out, sheaf_int_object_s *document);
/* getDocumentAttributes() - 11 own names, then the shared names behind "document-". */
SHEAF_API int getDocumentAttributes(char ***names);

/* ---- Page range ("SHEAF_PAGE_RANGE") ---- */

/*
 * newPageRange() - a page range over pages (every page when none) with an
 * optional media.
 *
 * On 0 the object owns the pages and the media; on failure both stay the
 * caller's.
 */
SHEAF_API int newPageRange(sheaf_int_object_s **out, sheaf_int_range_s *pages,
                           sheaf_int_object_s *media);
SHEAF_API void destroyPageRange(sheaf_int_object_s *range);
SHEAF_API sheaf_int_attr_s *getPageRangeAttrValue(void *data, const char *name);
SHEAF_API int setPageRangeAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int clonePageRange(sheaf_int_object_s **out, sheaf_int_object_s *range);
SHEAF_API int comparePageRange(sheaf_int_object_s *a, sheaf_int_object_s *b);
/* getPageRangeAttributes() - 3 own names, then the shared names behind "page-range-". */
SHEAF_API int getPageRangeAttributes(char ***names);

/* ---- Page cell ("SHEAF_PAGE_CELL") ---- */

/* newPageCellInfo() - a page cell over cells; on 0 the cell owns the range. */
SHEAF_API int newPageCellInfo(sheaf_int_object_s **out, sheaf_int_range_s *cells);
SHEAF_API void destroyPageCell(sheaf_int_object_s *cell);
SHEAF_API sheaf_int_attr_s *getPageCellAttrValue(void *data, const char *name);
SHEAF_API int setPageCellAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int clonePageCell(sheaf_int_object_s **out, sheaf_int_object_s *cell);
SHEAF_API int comparePageCell(sheaf_int_object_s *a, sheaf_int_object_s *b);
/* getPageCellAttributes() - 21 own names, then the shared names behind "page-cell-". */
SHEAF_API int getPageCellAttributes(char ***names);

SHEAF_END_DECLS

#endif /* SHEAF_JOB_H */
