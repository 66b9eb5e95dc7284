/* A C client of the installed libsheaf: a job ticket written to a file and
 * read back.
 *
 * usage: sheaf_client [file]   (default: client-ticket.jdf) */
#include <sheaf.h>

#include <stdio.h>

int main(int argc, char **argv) {
    const char *path = argc > 1 ? argv[1] : "client-ticket.jdf";
    sheaf_int_object_s *document = NULL, *job = NULL, *ticket = NULL, *read = NULL;
    if (newDocument(&document, "client.pdf") != SHEAF_OK) return 1;
    if (newJob(&job, document) != SHEAF_OK) {
        destroy(document);
        return 1;
    }
    setStringAttribute(job, "job-id", "client-job");
    if (newJobTicketInfoFromJob(&ticket, job) != SHEAF_OK) {
        destroy(job);
        return 1;
    }
    int status = writeJobTicketURL(ticket, path);
    destroy(ticket);
    if (status != SHEAF_OK) {
        fprintf(stderr, "sheaf_client: writing %s failed with status %d\n", path, status);
        return 1;
    }
    parser_result_s result = newJobTicketInfoFromURL(&read, path);
    if (result.code != SHEAF_OK) {
        fprintf(stderr, "sheaf_client: reading %s failed with status %d\n", path, result.code);
        return 1;
    }
    destroy(read);
    printf("sheaf: wrote and read %s\n", path);
    return 0;
}
