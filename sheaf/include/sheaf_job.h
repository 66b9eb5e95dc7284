/*
 * sheaf_job.h - job ticket, shared attributes, job, document, page range and page cell objects.
 */
#ifndef SHEAF_JOB_H
#define SHEAF_JOB_H

#include "sheaf_defs.h"

SHEAF_BEGIN_DECLS

SHEAF_END_DECLS

#endif /* SHEAF_JOB_H */
