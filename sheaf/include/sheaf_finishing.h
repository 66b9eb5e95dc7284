/*
 * sheaf_finishing.h - binding, folding, hole making, holes, stitching and trimming objects.
 */
#ifndef SHEAF_FINISHING_H
#define SHEAF_FINISHING_H

#include "sheaf_defs.h"

SHEAF_BEGIN_DECLS

SHEAF_END_DECLS

#endif /* SHEAF_FINISHING_H */
