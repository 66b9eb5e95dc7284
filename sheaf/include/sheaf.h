/*
 * sheaf.h - libsheaf's whole flat interface, grouped by family in the order
 * of the object model. Every function has C linkage and returns an int
 * status (0 for success) unless it answers a value.
 */
#ifndef SHEAF_H
#define SHEAF_H

#include "sheaf_defs.h"

/* In the order of the object model, not sorted. */
/* clang-format off */
#include "sheaf_object.h"         /* object record, attribute-info tables, extensions */
#include "sheaf_attribute.h"      /* attribute values and iterator */
#include "sheaf_api.h"            /* get/set by name, status codes, trace */
#include "sheaf_value_types.h"    /* range, date-time, period, RGB, start page, modified */
#include "sheaf_job.h"            /* ticket info, shared attributes, job, document, pages */
#include "sheaf_media.h"          /* media */
#include "sheaf_finishing.h"      /* binding, folding, holes, stitching, trimming */
#include "sheaf_sheets_marks.h"   /* insert, separator, banner sheets, marks */
#include "sheaf_color.h"          /* screening, trapping, colour planes, RIP, ink */
#include "sheaf_audit.h"          /* notifications, audits, counters, features */
#include "sheaf_keywords.h"       /* enumeration keyword tables */
#include "sheaf_value_mappings.h" /* JDF texts by attribute, control characters */
#include "sheaf_ticket_io.h"      /* whole-ticket read and write */
/* clang-format on */
/* sheaf_dom.h (C++ only, not included here): the XML DOM layer and UTF8Transcoder. */

#endif /* SHEAF_H */
