/*
 * sheaf_color.h - screening, trapping, colour planes, calibration, RIP and processing objects.
 */
#ifndef SHEAF_COLOR_H
#define SHEAF_COLOR_H

#include "sheaf_defs.h"

SHEAF_BEGIN_DECLS

SHEAF_END_DECLS

#endif /* SHEAF_COLOR_H */
