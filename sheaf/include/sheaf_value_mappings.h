/*
 * sheaf_value_mappings.h - attribute values to and from their JDF texts; control characters.
 */
#ifndef SHEAF_VALUE_MAPPINGS_H
#define SHEAF_VALUE_MAPPINGS_H

#include "sheaf_defs.h"

SHEAF_BEGIN_DECLS

SHEAF_END_DECLS

#endif /* SHEAF_VALUE_MAPPINGS_H */
