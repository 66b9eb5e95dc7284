/*
 * sheaf_sheets_marks.h - insert, separator and banner sheets, marks and proof prints.
 */
#ifndef SHEAF_SHEETS_MARKS_H
#define SHEAF_SHEETS_MARKS_H

#include "sheaf_defs.h"

SHEAF_BEGIN_DECLS

SHEAF_END_DECLS

#endif /* SHEAF_SHEETS_MARKS_H */
