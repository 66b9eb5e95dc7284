// Builds a small job ticket through libsheaf's public functions (a job with
// two documents, a media and a few settings), writes it as a JDF file, reads
// the file back and prints what it read.
#include <sheaf.h>

#include "example_support.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The first line must begin with "usage: " and the program's name, which the help test compares.
// The text goes to parseCommandLine.
const char kUsage[] =
    "usage: ticket_example [file]\n"
    "Builds a small job ticket through libsheaf, writes it as a JDF file, reads\n"
    "the file back and prints what it read.\n"
    "  file        the JDF file written (default: example-ticket.jdf in the build's\n"
    "              run folder, build/run beside build/examples/ticket_example)\n"
    "  -h, --help  this text\n";

// Reports a failed call by name and returns whether it succeeded, so that calls can be joined with
// || and the first failure stops the rest.
bool check(int status, const char *what) {
    if (status != SHEAF_OK)
        std::fprintf(stderr, "ticket_example: %s failed: %s\n", what,
                     example_support::statusWords(status).c_str());
    return status == SHEAF_OK;
}

/* The job with its two documents, media and settings, wrapped in a ticket. */
sheaf_int_object_s *buildTicket() {
    // The pointers start as null so that the error paths can tell which objects exist.
    sheaf_int_object_s *first = nullptr, *second = nullptr, *job = nullptr, *ticket = nullptr;
    sheaf_int_object_s *media = nullptr;
    if (!check(newDocument(&first, "chapter-1.pdf"), "newDocument")) return nullptr;
    // Until the job exists the first document has to be destroyed by itself; afterwards destroying
    // the job is enough, as the later error paths do.
    if (!check(newJob(&job, first), "newJob")) {
        destroy(first);
        return nullptr;
    }
    if (!check(newDocument(&second, "chapter-2.pdf"), "newDocument") ||
        !check(addDocument(job, second), "addDocument")) {
        // second is null if its creation failed. If just adding it failed, it does not belong to
        // the job yet and is destroyed separately.
        if (second) destroy(second);
        destroy(job);
        return nullptr;
    }
    if (!check(newMedia(&media, "Plain"), "newMedia")) {
        destroy(job);
        return nullptr;
    }
    setDoubleAttribute(media, "media-x-dimension", 595.0);
    setDoubleAttribute(media, "media-y-dimension", 842.0);
    setDoubleAttribute(media, "media-weight", 80.0);
    // Once set, the media belongs to the job. If setting it fails, it is freed here and the ticket
    // is still built, without a media.
    if (!check(setObjectAttribute(job, "job-media", media), "set job-media")) destroy(media);

    setStringAttribute(job, "job-id", "example-job-1");
    setStringAttribute(job, "job-jdf-node-name", "Quarterly report");
    setStringAttribute(job, "job-internal-id", "part-7");
    setIntegerAttribute(job, "job-jdf-node-status", 7); /* Ready */
    setIntegerAttribute(job, "job-copies", 2);
    /* Pages per document, so that both documents are written. */
    setIntegerAttribute(job, "job-level-pages", 0);
    // On success the ticket takes over the job, so the caller destroys just the ticket. On failure
    // the job is still this function's to free.
    if (!check(newJobTicketInfoFromJob(&ticket, job), "newJobTicketInfoFromJob")) {
        destroy(job);
        return nullptr;
    }
    setStringAttribute(ticket, "jt-jdf-node-id", "Report_2024");
    return ticket;
}

// Prints the first value of an attribute, or "(not set)" when the attribute or its value is
// missing. The value is printed before the attribute is destroyed, since the pointer comes from
// it.
void printText(sheaf_int_object_s *obj, const char *name) {
    sheaf_int_attr_s *attr = get(obj, name);
    const char *value = nullptr;
    if (attr && hasNextValue(attr)) value = static_cast<const char *>(nextValue(attr));
    std::printf("  %-28s %s\n", name, value ? value : "(not set)");
    destroyAttribute(attr);
}

// Works like printText, but nextValue yields a pointer to the number, which is read while the
// attribute still exists.
void printInt(sheaf_int_object_s *obj, const char *name) {
    sheaf_int_attr_s *attr = get(obj, name);
    if (attr && hasNextValue(attr))
        std::printf("  %-28s %d\n", name, *static_cast<int *>(nextValue(attr)));
    else
        std::printf("  %-28s (not set)\n", name);
    destroyAttribute(attr);
}

void printTicket(sheaf_int_object_s *ticket) {
    // The job is borrowed from the ticket and is not destroyed here; the caller's destroy of the
    // ticket covers it.
    sheaf_int_object_s *job = getJob(ticket);
    std::printf("ticket\n");
    printText(ticket, "jt-jdf-node-id");
    printText(ticket, "jt-syntax-version-from-jt");
    printText(ticket, "jt-charset");
    std::printf("job\n");
    printText(job, "job-id");
    printText(job, "job-jdf-node-name");
    printText(job, "job-internal-id");
    printInt(job, "job-jdf-node-status");
    printInt(job, "job-copies");
    int documents = 0;
    // The list ends with a null pointer and may itself be null, so both are tested. It is not
    // freed, unlike the media list below.
    for (sheaf_int_object_s **d = getDocuments(job); d && *d; ++d)
        ++documents;
    std::printf("  %-28s %d\n", "documents", documents);
    for (sheaf_int_object_s **d = getDocuments(job); d && *d; ++d)
        printText(*d, "document-file-name");
    sheaf_int_object_s **media = nullptr;
    // The media list is handed to the caller, who returns it with freeMediaList. If the call
    // fails, the media line is left out and the rest stands.
    if (getMedia(ticket, &media) == SHEAF_OK) {
        int count = 0;
        for (sheaf_int_object_s **m = media; m && *m; ++m)
            ++count;
        std::printf("  %-28s %d\n", "media", count);
        freeMediaList(media);
    }
}

} // namespace

int main(int argc, char **argv) {
    example_support::CommandLine line;
    // A result of 0 or more is the exit status to end with, as after --help or a refused option. A
    // negative one means that the run goes on.
    const int usage = example_support::parseCommandLine(argc, argv, kUsage, {}, 1, line);
    if (usage >= 0) return usage;
    const std::string path = example_support::fileOperand(line, 0, argv[0], "example-ticket.jdf");
    sheaf_int_object_s *ticket = buildTicket();
    if (!ticket) return 1;
    // Library calls leave errno alone when they succeed, so an old value could pass for the reason
    // of this failure unless it is cleared first.
    errno = 0;
    int status = writeJobTicketURL(ticket, path.c_str());
    // Destroyed before the status is looked at, so that both outcomes free it. What is printed
    // later comes from the file, not from this object.
    destroy(ticket);
    if (status != SHEAF_OK) {
        std::fprintf(stderr, "ticket_example: cannot write %s: %s\n", path.c_str(),
                     example_support::sheafReason(status).c_str());
        return 1;
    }
    std::printf("wrote %s\n", path.c_str());

    sheaf_int_object_s *read = nullptr;
    errno = 0;
    // The result carries the parser's line and column besides the status, so the message can point
    // to the place in the file.
    parser_result_s r = newJobTicketInfoFromURL(&read, path.c_str());
    if (r.code != SHEAF_OK) {
        std::fprintf(stderr, "ticket_example: cannot read %s: %s at line %d, column %d\n",
                     path.c_str(), example_support::sheafReason(r.code).c_str(), r.line, r.column);
        return 1;
    }
    std::printf("read %s\n", path.c_str());
    printTicket(read);
    destroy(read);
    return 0;
}
