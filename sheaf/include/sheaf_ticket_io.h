/*
 * sheaf_ticket_io.h - whole-ticket reading and writing entry points: JDF
 * text, an open stream, or a file named by a path or a "file://" URL.
 */
#ifndef SHEAF_TICKET_IO_H
#define SHEAF_TICKET_IO_H

#include "sheaf_defs.h"

#include <stdio.h>

SHEAF_BEGIN_DECLS

/*
 * newJobTicketInfoFromString() - a new ticket (with job and document) read
 * from JDF text.
 *
 * On code 0 *out is the caller's, freed with destroy; on any other code
 * nothing is handed out. The codes are the reader's, with line and column
 * for an XML complaint (7); a failing object step gives its status with the
 * line 693 (document), 699 (job) or 705 (ticket).
 */
SHEAF_API parser_result_s newJobTicketInfoFromString(sheaf_int_object_s **out, const char *text);
/*
 * newJobTicketInfoFromStream() - a new ticket read from an open stream to
 * its end (files and pipes alike). 6 for a stream without data, 4 when
 * reading fails; otherwise as newJobTicketInfoFromString.
 */
SHEAF_API parser_result_s newJobTicketInfoFromStream(sheaf_int_object_s **out, FILE *file);
/*
 * newJobTicketInfoFromURL() - a new ticket read from a file named by a
 * path or a "file://" URL. 2 without a path, 4 when the file cannot be
 * opened, read or closed.
 */
SHEAF_API parser_result_s newJobTicketInfoFromURL(sheaf_int_object_s **out, const char *url);
/* readJobTicketString() - read JDF text into an existing ticket (see readJDFString). */
SHEAF_API parser_result_s readJobTicketString(const char *text, sheaf_int_object_s *ticket);

/*
 * writeJobTicketString() - the ticket as JDF text in *text, freed with
 * releaseJobTicketString. 0, or 1 when the text could not be made.
 */
SHEAF_API int writeJobTicketString(sheaf_int_object_s *ticket, char **text);
/* releaseJobTicketString() - free a text of writeJobTicketString; NULL ignored. */
SHEAF_API void releaseJobTicketString(char *text);
/*
 * writeJobTicketStream() - write the ticket's JDF text to an open stream
 * and flush it. 0; 1 when no text could be made; 5 when the disk is full,
 * 4 for any other write failure.
 */
SHEAF_API int writeJobTicketStream(sheaf_int_object_s *ticket, FILE *file);
/*
 * writeJobTicketURL() - write the ticket to the file a path or "file://"
 * URL names.
 *
 * A regular file is replaced only once the whole text is on disk: the text
 * goes to a new file beside it, which is then renamed over it, so a failed
 * write (5 for a full disk, 4 otherwise) leaves the earlier file as it was.
 * The new file keeps the earlier one's permissions; a ticket that holds a
 * PIN or password is readable and writable by its owner only; it keeps the
 * earlier one's owner where the process may. A symbolic link is followed to
 * the file it names, which is made when the link dangles; another user's
 * link in a sticky folder everyone may write gives 4. Other kinds of file
 * (a pipe, a terminal) are written directly, never replaced; a pipe nobody
 * reads, one whose reader goes away (no SIGPIPE is raised) and a directory
 * give 4. 2 without a path.
 */
SHEAF_API int writeJobTicketURL(sheaf_int_object_s *ticket, const char *url);

SHEAF_END_DECLS

#endif /* SHEAF_TICKET_IO_H */
