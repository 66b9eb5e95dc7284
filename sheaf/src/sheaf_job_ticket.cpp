/*
 * sheaf_job_ticket.cpp - the job-ticket info object: the root of a ticket
 * tree, holding the job, the jt- ticket settings and the reader's state.
 */
#include "jt_attr_info.h"
#include "sheaf_jdp_internal.h"
#include "sheaf_read_env.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const char kSyntaxVersion[] = "1.4";
const char kApiVersion[] = "1.4.10 Drop 304";
const char kCharset[] = "UTF-8";
const char kTicketKind[] = "JDF";

/* Rows that start with a value of their own rather than no value. */
const char *const kStartValueRows[] = {"jt-charset", "jt-type", nullptr};

const sheaf::Rule kTicketRules[] = {
    sheaf::notBlank("jt-type"),
};

bool named(const char *name, const char *row) {
    return std::strcmp(name, row) == 0;
}

/* A JDF ID: a letter or "_" first, no white space, no ":". */
bool isNodeId(const char *text) {
    if (!*text) return false;
    unsigned char first = static_cast<unsigned char>(*text);
    bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || first == '_';
    return letter && !sheaf::hasBlankChar(text) && !std::strchr(text, ':');
}

int checkTicket(void *, const char *name, sheaf_int_attr_s *attr) {
    /* the versions are the library's own */
    if (named(name, "jt-syntax-version") || named(name, "jt-api-version"))
        return SHEAF_ERR_UNKNOWN_ATTR;
    if (named(name, "jt-jdf-node-id")) {
        const char *text = sheaf::firstString(attr);
        if (!text) {
            sheaf_trace("%s cannot be NULL\n", name);
            return SHEAF_ERR_INVALID;
        }
        if (!isNodeId(text)) {
            sheaf_trace("%s must be a string that contains no space or colon (':') characters and "
                        "\t\t\t\t\t\t\tstarts with a letter, or underscore ('_').\n",
                        name);
            return SHEAF_ERR_INVALID;
        }
    }
    return sheaf::runRules(kTicketRules, name, attr);
}

const sheaf::TypeDesc kTicket = {sheaf::kJobTicketType,
                                 jt_attr_info,
                                 jt_attr_infoRows,
                                 sizeof(sheaf_job_ticket_s),
                                 nullptr,
                                 checkTicket,
                                 destroyJobTicketInfo,
                                 getJTAttrValue,
                                 setJTAttrValue,
                                 cloneJobTicket,
                                 compareJobTicketInfos};

sheaf_job_ticket_s *ticketData(sheaf_int_object_s *ticket) {
    return ticket ? static_cast<sheaf_job_ticket_s *>(getData(ticket)) : nullptr;
}

/* Stores a text past the set operation, for the rows set refuses. */
int storeDirectly(sheaf_job_ticket_s *data, const char *name, const char *text) {
    sheaf_int_attr_s *attr = nullptr;
    int status = newAttribute(&attr, name, VT_STRING, const_cast<char *>(text));
    if (status != SHEAF_OK) return status;
    status = genericSet(jt_attr_info, data, name, attr);
    destroyAttribute(attr);
    return status;
}

/* The base ticket without its job, for a creating function that failed. */
void discardTicket(sheaf_int_object_s *ticket) {
    ticketData(ticket)->job = nullptr;
    destroy(ticket);
}

/* The first value of an object attribute when it reads as set, or none. */
sheaf_int_object_s *firstObject(sheaf_int_object_s *obj, const char *name) {
    if (!obj) return nullptr;
    sheaf_int_attr_s *attr = get(obj, name);
    sheaf_int_object_s *first =
        sheaf::holdsValue(attr) ? static_cast<sheaf_int_object_s *>(nextValue(attr)) : nullptr;
    destroyAttribute(attr);
    return first;
}

/* Every value of an object attribute, in order. */
std::vector<sheaf_int_object_s *> objectsOf(sheaf_int_object_s *obj, const char *name) {
    std::vector<sheaf_int_object_s *> objects;
    if (!obj) return objects;
    sheaf_int_attr_s *attr = get(obj, name);
    resetIterator(attr);
    while (hasNextValue(attr)) {
        auto *value = static_cast<sheaf_int_object_s *>(nextValue(attr));
        if (value) objects.push_back(value);
    }
    destroyAttribute(attr);
    return objects;
}

/* Appends a media unless an equal one is listed already. */
void offerMedia(std::vector<sheaf_int_object_s *> &list, sheaf_int_object_s *media) {
    if (!media) return;
    for (sheaf_int_object_s *listed : list) {
        if (compareObject(listed, media) == 0) return;
    }
    list.push_back(media);
}

/* The media of the objects an attribute of the job holds. */
void offerMediaOf(std::vector<sheaf_int_object_s *> &list, sheaf_int_object_s *job,
                  const char *holders, const char *media_name) {
    for (sheaf_int_object_s *holder : objectsOf(job, holders))
        offerMedia(list, firstObject(holder, media_name));
}

} // namespace

extern "C" {

/*
 * newJobTicketInfoFromJob() - a ticket around a job.
 *
 * On 0 the ticket owns the job; on failure nothing is handed out and the
 * job stays the caller's.
 */
SHEAF_API int newJobTicketInfoFromJob(sheaf_int_object_s **out, sheaf_int_object_s *job) {
    if (!out || !isValid(job, sheaf::kJobType)) return SHEAF_ERR_INVALID;
    sheaf_int_object_s *ticket = nullptr;
    int status = sheaf::typeNew(kTicket, &ticket);
    if (status != SHEAF_OK) return status;
    sheaf_job_ticket_s *data = ticketData(ticket);
    data->read_env = static_cast<read_env_s *>(std::calloc(1, sizeof(read_env_s)));
    status = data->read_env ? SHEAF_OK : SHEAF_ERR_MEMORY;
    if (status == SHEAF_OK) status = storeDirectly(data, "jt-syntax-version", kSyntaxVersion);
    if (status == SHEAF_OK) status = storeDirectly(data, "jt-api-version", kApiVersion);
    data->job = job;
    if (status == SHEAF_OK) status = setStringAttribute(ticket, "jt-charset", kCharset);
    if (status == SHEAF_OK) status = setStringAttribute(ticket, "jt-type", kTicketKind);
    sheaf_int_object_s *top = nullptr;
    if (status == SHEAF_OK &&
        sheaf::putExtensions(sheaf::kJobTicketType, job_ticket_info_extension_functions, ticket,
                             &top,
                             "create of job ticket info extension objects failed") != SHEAF_OK)
        status = SHEAF_ERR_MEMORY;
    if (status != SHEAF_OK) {
        discardTicket(ticket);
        return status;
    }
    *out = top;
    return SHEAF_OK;
}

/*
 * destroyJobTicketInfo() - destroy operation: frees the job with its whole
 * chain, the reader state and the ticket's values.
 */
SHEAF_API void destroyJobTicketInfo(sheaf_int_object_s *ticket) {
    sheaf_job_ticket_s *data = isValid(ticket, sheaf::kJobTicketType) && !getIsExtension(ticket)
                                   ? ticketData(ticket)
                                   : nullptr;
    if (!data) {
        sheaf_trace("invalid object passed to destroyJobTicketInfo\n");
        return;
    }
    if (data->job) destroy(data->job);
    if (data->read_env && data->read_env->pending_cover_media) destroy(data->read_env->pending_cover_media);
    std::free(data->read_env);
    freeAllAttributes(jt_attr_info, data);
    std::free(data);
    ticket->data = nullptr;
}

/* getJTAttrValue() - get operation over the jt- rows. */
SHEAF_API sheaf_int_attr_s *getJTAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kTicket, data, name);
}

/*
 * setJTAttrValue() - set operation; 3 for the version rows, which only the
 * library sets.
 */
SHEAF_API int setJTAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kTicket, data, attr);
}

/* compareJobTicketInfos() - 0 when the jt- rows and the two jobs are equal. */
SHEAF_API int compareJobTicketInfos(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    if (int result = sheaf::extensionCompare(job_ticket_info_extension_functions, a, b))
        return result;
    if (sheaf::typeCompare(kTicket, a, b) != 0) return 1;
    sheaf_job_ticket_s *da = ticketData(sheaf::baseObject(a, sheaf::kJobTicketType));
    sheaf_job_ticket_s *db = ticketData(sheaf::baseObject(b, sheaf::kJobTicketType));
    if (!da || !db) return 1;
    return compareObject(da->job, db->job) != 0 ? 1 : 0;
}

/* cloneJobTicket() - a new ticket around a copy of the job, with the jt- values. */
SHEAF_API int cloneJobTicket(sheaf_int_object_s **out, sheaf_int_object_s *ticket) {
    if (!out) return SHEAF_ERR_INVALID;
    *out = nullptr;
    sheaf_int_object_s *job = getJob(ticket);
    if (!job) return SHEAF_ERR_INVALID;
    /* extension objects have no clone operation; the copy gets its own */
    sheaf_int_object_s *job_copy = cloneObject(sheaf::baseObject(job, sheaf::kJobType));
    if (!job_copy) return SHEAF_ERR_MEMORY;
    sheaf_int_object_s *copy = nullptr;
    int status = newJobTicketInfoFromJob(&copy, job_copy);
    if (status != SHEAF_OK) {
        destroy(job_copy);
        return status;
    }
    genericClone(jt_attr_info, ticket, copy);
    sheaf::keepUnsetRows(ticket, copy, kStartValueRows);
    *out = copy;
    return SHEAF_OK;
}

/* getJobTicketInfoAttributes() - the 11 jt- names in table order. */
SHEAF_API int getJobTicketInfoAttributes(char ***names) {
    return sheaf::typeAttributes(kTicket, names);
}

/* getJob() - the job of the ticket (lent), or none. */
SHEAF_API sheaf_int_object_s *getJob(sheaf_int_object_s *ticket) {
    if (!isValid(ticket, sheaf::kJobTicketType)) {
        sheaf_trace("passed non-job ticket info object to getJob");
        return nullptr;
    }
    sheaf_job_ticket_s *data = ticketData(sheaf::baseObject(ticket, sheaf::kJobTicketType));
    if (!data || !data->job) {
        sheaf_trace("no job found for job ticket info in getJob\n");
        return nullptr;
    }
    return data->job;
}

/* getReadEnv() - the reader state of the first ticket of the chain, or none. */
SHEAF_API read_env_s *getReadEnv(sheaf_int_object_s *obj) {
    sheaf_job_ticket_s *data = ticketData(sheaf::baseObject(obj, sheaf::kJobTicketType));
    return data ? data->read_env : nullptr;
}

/*
 * getMedia() - the media of a ticket's job, of its binding, insert,
 * separator and banner sheets and page ranges, each listed once (equal
 * media at their first place).
 *
 * The media stay owned by their holders; the list is freed with
 * freeMediaList.
 */
SHEAF_API int getMedia(sheaf_int_object_s *ticket, sheaf_int_object_s ***list) {
    if (!list || !isValid(ticket, sheaf::kJobTicketType)) return SHEAF_ERR_INVALID;
    sheaf_int_object_s *job = getJob(ticket);
    std::vector<sheaf_int_object_s *> media;
    try {
        offerMedia(media, firstObject(job, "job-media"));
        offerMedia(media, firstObject(firstObject(job, "job-binding"), "binding-media"));
        offerMediaOf(media, job, "job-insert-sheets", "insert-sheet-media");
        offerMediaOf(media, job, "job-separator-sheets", "separator-sheet-media");
        offerMediaOf(media, job, "job-banner-sheets", "banner-sheet-media");
        offerMediaOf(media, job, "job-page-ranges", "page-range-media");
    } catch (...) { /* out of memory: nothing is thrown through C callers */
        return SHEAF_ERR_MEMORY;
    }
    auto **out = static_cast<sheaf_int_object_s **>(
        std::calloc(media.size() + 1, sizeof(sheaf_int_object_s *)));
    if (!out) return SHEAF_ERR_MEMORY;
    for (size_t i = 0; i < media.size(); ++i)
        out[i] = media[i];
    *list = out;
    return SHEAF_OK;
}

/* freeMediaList() - frees a list from getMedia, not the media; 0. */
SHEAF_API int freeMediaList(sheaf_int_object_s **list) {
    std::free(list);
    return SHEAF_OK;
}

} // extern "C"
