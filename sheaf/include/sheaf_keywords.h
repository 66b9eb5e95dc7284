/*
 * sheaf_keywords.h - enumeration keyword tables and their lookups.
 */
#ifndef SHEAF_KEYWORDS_H
#define SHEAF_KEYWORDS_H

#include "sheaf_defs.h"

SHEAF_BEGIN_DECLS

SHEAF_END_DECLS

#endif /* SHEAF_KEYWORDS_H */
