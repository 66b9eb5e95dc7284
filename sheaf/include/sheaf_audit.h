/*
 * sheaf_audit.h - notification, audit, usage, contact, retain and named-feature objects.
 */
#ifndef SHEAF_AUDIT_H
#define SHEAF_AUDIT_H

#include "sheaf_defs.h"

SHEAF_BEGIN_DECLS

SHEAF_END_DECLS

#endif /* SHEAF_AUDIT_H */
