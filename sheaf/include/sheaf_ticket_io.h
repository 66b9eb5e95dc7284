/*
 * sheaf_ticket_io.h - whole-ticket reading and writing entry points.
 */
#ifndef SHEAF_TICKET_IO_H
#define SHEAF_TICKET_IO_H

#include "sheaf_defs.h"

SHEAF_BEGIN_DECLS

SHEAF_END_DECLS

#endif /* SHEAF_TICKET_IO_H */
