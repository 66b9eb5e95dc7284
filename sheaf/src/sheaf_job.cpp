/*
 * sheaf_job.cpp - the job object: 253 job-level settings, the thirty shared
 * settings of its "job-" parent and the list of its documents.
 */
#include "job_attr_info.h"
#include "sheaf_jdp_internal.h"

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

using sheaf::holdsValue;

const char kJobPrefix[] = "job-";
/* Slots of a new document list; the list doubles when full. */
constexpr int kFirstDocumentSlots = 4;
constexpr int kCopiesAtStart = 1;
constexpr double kUnsetNumber = -1.0;
constexpr int kPriorityMax = 100;
constexpr int kTonerLimitMax = 11;
constexpr int kCyanMin = 1;
constexpr int kCyanMax = 50;
constexpr size_t kShortNameMax = 8;

/* Rows that start with a value of their own rather than their not-set default. */
const char *const kStartValueRows[] = {"job-copies", "job-include-pages", nullptr};

/* The value checks a row is subject to. */
enum : unsigned {
    kNotBlank = 1u << 0,       /* text neither empty nor only white space */
    kCopies = 1u << 1,         /* >= 0 */
    kPriority = 1u << 2,       /* 0 to 100 */
    kFraction = 1u << 3,       /* 0.0 to 1.0, or -1 */
    kAmountOrUnset = 1u << 4,  /* >= 0, or -1 */
    kAmount = 1u << 5,         /* >= 0 */
    kCount = 1u << 6,          /* >= 0 */
    kThreeState = 1u << 7,     /* 0, 1 or -1 */
    kTonerLimit = 1u << 8,     /* 0 to 11, or -1 */
    kCyan = 1u << 9,           /* 1 to 50 */
    kShortName = 1u << 10,     /* at most 8 characters */
    kNotEmpty = 1u << 11,      /* text not empty */
    kNoSpaces = 1u << 12,      /* text without white space */
};

struct CheckRule {
    const char *name;
    unsigned checks;
};

const CheckRule kJobChecks[] = {
    {"job-anti-aliasing", kNotBlank | kNoSpaces},
    {"job-color-control-bar-type", kNotBlank | kNoSpaces},
    {"job-process-color-model", kNotBlank | kNoSpaces},
    {"job-destination-connector-file-format", kNotBlank},
    {"job-image-shift-units", kNotBlank},
    {"job-number-up-creep-units", kNotBlank},
    {"job-number-up-gutter-units", kNotBlank},
    {"job-number-up-scb-units", kNotBlank},
    {"job-trimming-units", kNotBlank},
    {"job-copies", kCopies},
    {"job-priority", kPriority},
    {"job-black-overprint-line-art-level", kFraction},
    {"job-black-overprint-text-level", kFraction},
    {"job-convert-cmy-gray-to-black-threshold", kFraction},
    {"job-convert-rgb-gray-to-black-threshold", kFraction},
    {"job-convert-rgb-gray-to-black-image-threshold", kFraction},
    {"job-convert-rgb-gray-to-black-line-art-threshold", kFraction},
    {"job-convert-rgb-gray-to-black-smooth-shades-threshold", kFraction},
    {"job-convert-rgb-gray-to-black-text-threshold", kFraction},
    {"job-copies-actual", kAmountOrUnset},
    {"job-number-up-gutter-x", kAmountOrUnset},
    {"job-number-up-gutter-y", kAmountOrUnset},
    {"job-destination-controller-installed-memory", kAmount},
    {"job-destination-controller-processor-speed", kAmount},
    {"job-black-overprint-text-threshold", kCount},
    {"job-jog-offset-amount", kCount},
    {"job-max-pages-per-record", kCount},
    {"job-min-pages-per-record", kCount},
    {"job-number-records", kCount},
    {"job-output-resolution-x", kCount},
    {"job-output-resolution-y", kCount},
    {"job-resolution-image-x", kCount},
    {"job-resolution-image-y", kCount},
    {"job-black-overprint-line-art", kThreeState},
    {"job-black-overprint-text", kThreeState},
    {"job-black-point-compensation", kThreeState},
    {"job-black-point-compensation-image", kThreeState},
    {"job-black-point-compensation-line-art-smooth-shades-text", kThreeState},
    {"job-black-point-compensation-cmyk", kThreeState},
    {"job-black-point-compensation-cmyk-image", kThreeState},
    {"job-black-point-compensation-cmyk-line-art-smooth-shades-text", kThreeState},
    {"job-black-point-compensation-gray", kThreeState},
    {"job-black-point-compensation-gray-image", kThreeState},
    {"job-black-point-compensation-gray-line-art-smooth-shades-text", kThreeState},
    {"job-black-point-compensation-rgb", kThreeState},
    {"job-black-point-compensation-rgb-image", kThreeState},
    {"job-black-point-compensation-rgb-line-art-smooth-shades-text", kThreeState},
    {"job-convert-cmy-gray-to-black", kThreeState},
    {"job-convert-rgb-gray-to-black", kThreeState},
    {"job-convert-rgb-gray-to-black-image", kThreeState},
    {"job-convert-rgb-gray-to-black-line-art", kThreeState},
    {"job-convert-rgb-gray-to-black-smooth-shades", kThreeState},
    {"job-convert-rgb-gray-to-black-text", kThreeState},
    {"job-edge-enhancement", kThreeState},
    {"job-eject-to-front-face", kThreeState},
    {"job-hold", kThreeState},
    {"job-ignore-embedded-cmyk-profile", kThreeState},
    {"job-ignore-embedded-gray-profile", kThreeState},
    {"job-ignore-embedded-rgb-profile", kThreeState},
    {"job-knockout-cmyk-white", kThreeState},
    {"job-level-pages", kThreeState},
    {"job-maximum-c-density", kThreeState},
    {"job-maximum-k-density", kThreeState},
    {"job-maximum-m-density", kThreeState},
    {"job-maximum-y-density", kThreeState},
    {"job-preserve-cmy-colors", kThreeState},
    {"job-preserve-cmy-colors-secondaries", kThreeState},
    {"job-preserve-cmy-colors-image", kThreeState},
    {"job-preserve-cmy-colors-image-secondaries", kThreeState},
    {"job-preserve-cmy-colors-line-art", kThreeState},
    {"job-preserve-cmy-colors-line-art-secondaries", kThreeState},
    {"job-preserve-cmy-colors-smooth-shades", kThreeState},
    {"job-preserve-cmy-colors-smooth-shades-secondaries", kThreeState},
    {"job-preserve-cmy-colors-text", kThreeState},
    {"job-preserve-cmy-colors-text-secondaries", kThreeState},
    {"job-preserve-k-black", kThreeState},
    {"job-preserve-k-black-image", kThreeState},
    {"job-preserve-k-black-line-art", kThreeState},
    {"job-preserve-k-black-smooth-shades", kThreeState},
    {"job-preserve-k-black-text", kThreeState},
    {"job-rotate-to-match-binding-edge", kThreeState},
    {"job-spot-color-matching", kThreeState},
    {"job-table-reference-chars", kThreeState},
    {"job-thin-line-enhancement", kThreeState},
    {"job-unstructure-allowed", kThreeState},
    {"job-use-pdfx-output-intent-profile", kThreeState},
    {"job-use-pdfx-output-intent-profile-as-input", kThreeState},
    {"job-use-default-font", kThreeState},
    {"job-use-ps-dsc-optimization", kThreeState},
    {"job-use-rip-spool", kThreeState},
    {"job-use-substitute-color-table", kThreeState},
    {"job-toner-limit", kTonerLimit},
    {"job-toner-limit-image", kTonerLimit},
    {"job-toner-limit-line-art", kTonerLimit},
    {"job-toner-limit-smooth-shades", kTonerLimit},
    {"job-toner-limit-text", kTonerLimit},
    {"job-black-substitution-cyan", kCyan},
    {"job-form-definition", kShortName},
    {"job-page-definition", kShortName},
    {"job-authentication-login-name", kNotEmpty},
    {"job-authentication-password", kNotEmpty},
};

unsigned checksOf(const char *name) {
    static const std::unordered_map<std::string_view, unsigned> index = [] {
        std::unordered_map<std::string_view, unsigned> m;
        for (const CheckRule &rule : kJobChecks) m[rule.name] |= rule.checks;
        return m;
    }();
    auto it = index.find(name);
    return it == index.end() ? 0 : it->second;
}

/* The checks of a job row; numbers equal to their not-set default pass. */
int checkJob(void *, const char *name, sheaf_int_attr_s *attr) {
    unsigned checks = checksOf(name);
    if (!checks) return SHEAF_OK;
    if ((checks & kNotBlank) && sheaf::refuseBlank(name, attr) != SHEAF_OK) return SHEAF_ERR_INVALID;
    if (!holdsValue(attr)) return SHEAF_OK;

    int i = 0;
    double d = 0.0;
    bool is_int = sheaf::firstInt(attr, &i);
    bool is_number = sheaf::firstNumber(attr, &d);
    const char *text = sheaf::firstString(attr);
    if ((checks & kCopies) && is_int && i < 0) {
        sheaf_trace("Attempted to set %s to %i, must be greater than or equal to 0.\n", name, i);
        return SHEAF_ERR_INVALID;
    }
    if ((checks & kPriority) && is_int && (i < 0 || i > kPriorityMax)) {
        sheaf_trace("Attempted to set %s to %i, must be an integer 0-100, inclusive.\n", name, i);
        return SHEAF_ERR_INVALID;
    }
    /* NaN fails no comparison and passes, as a value that is not a number */
    if ((checks & kFraction) && is_number && (d < 0.0 || d > 1.0) && d != kUnsetNumber) {
        sheaf_trace("Attempted to set %s to %e, must be a double between 0 and 1, inclusive, or -1 to "
                    "unset the attribute.\n",
                    name, d);
        return SHEAF_ERR_INVALID;
    }
    if ((checks & (kAmountOrUnset | kAmount)) && is_number && d < 0.0 &&
        !((checks & kAmountOrUnset) && d == kUnsetNumber)) {
        sheaf_trace("Attempted to set %s to %e, must be greater than or equal to 0.\n", name, d);
        return SHEAF_ERR_INVALID;
    }
    if ((checks & kCount) && is_int && i < 0) {
        sheaf_trace("Attempted to set %s to %i, must be greater than 0.\n", name, i);
        return SHEAF_ERR_INVALID;
    }
    if ((checks & kThreeState) && sheaf::refuseThreeState(name, attr) != SHEAF_OK) return SHEAF_ERR_INVALID;
    if ((checks & kTonerLimit) && is_int && i != -1 && (i < 0 || i > kTonerLimitMax)) {
        sheaf_trace("Attempted to set %s to %i, must be set to a positive value between 0 and 11.\n", name, i);
        return SHEAF_ERR_INVALID;
    }
    if ((checks & kCyan) && is_int && (i < kCyanMin || i > kCyanMax)) {
        sheaf_trace("Attempted to set %s to %i, must be set to a value between 1 and 50.\n", name, i);
        return SHEAF_ERR_INVALID;
    }
    if ((checks & kShortName) && text && std::strlen(text) > kShortNameMax) {
        sheaf_trace("Attempted to set %s to %s, value must be 8 or fewer characters.\n", name,
                    sheaf::traceText(name, text));
        return SHEAF_ERR_INVALID;
    }
    if ((checks & kNotEmpty) && text && !*text) {
        sheaf_trace("Attempted to set %s to an empty string.", name);
        return SHEAF_ERR_INVALID;
    }
    if ((checks & kNoSpaces) && sheaf::refuseSpaces(name, attr) != SHEAF_OK) return SHEAF_ERR_INVALID;
    return SHEAF_OK;
}

void initJob(void *data) { static_cast<sheaf_job_s *>(data)->f_job_copies = kCopiesAtStart; }

const sheaf::TypeDesc kJob = {sheaf::kJobType, job_attr_info,   job_attr_infoRows, sizeof(sheaf_job_s),
                              initJob,         checkJob,        destroyJob,        getJobAttrValue,
                              setJobAttrValue, cloneJob,        compareJobs};

sheaf_job_s *jobData(sheaf_int_object_s *job) { return job ? static_cast<sheaf_job_s *>(getData(job)) : nullptr; }

/* Appends to the NULL-terminated list, doubling it when full. */
int appendDocument(sheaf_job_s *job, sheaf_int_object_s *document) {
    if (!job->documents) return SHEAF_ERR_MEMORY;
    if (job->document_count + 1 >= job->document_capacity) {
        if (job->document_capacity > INT32_MAX / 2) return SHEAF_ERR_MEMORY;
        int capacity = job->document_capacity * 2;
        auto **grown = static_cast<sheaf_int_object_s **>(
            std::realloc(job->documents, static_cast<size_t>(capacity) * sizeof(sheaf_int_object_s *)));
        if (!grown) return SHEAF_ERR_MEMORY;
        job->documents = grown;
        job->document_capacity = capacity;
    }
    job->documents[job->document_count++] = document;
    job->documents[job->document_count] = nullptr;
    return SHEAF_OK;
}

/* The job's documents go back to the caller: used before freeing a job
 * that a creating function could not finish. */
void releaseDocuments(sheaf_int_object_s *job) {
    sheaf_job_s *data = jobData(job);
    if (!data || !data->documents) return;
    data->document_count = 0;
    data->documents[0] = nullptr;
}

/* A job with its "job-" parent, an empty document list and its start values. */
int makeJob(sheaf_int_object_s **out) {
    sheaf_int_object_s *job = nullptr;
    int status = sheaf::typeNewShared(kJob, kJobPrefix, &job);
    if (status != SHEAF_OK) return status;
    sheaf_job_s *data = jobData(job);
    data->documents = static_cast<sheaf_int_object_s **>(std::calloc(kFirstDocumentSlots, sizeof(sheaf_int_object_s *)));
    if (!data->documents) {
        destroy(job);
        return SHEAF_ERR_MEMORY;
    }
    data->document_capacity = kFirstDocumentSlots;
    sheaf_int_range_s *pages = nullptr;
    status = newRange(&pages, 0, -1);
    if (status == SHEAF_OK) {
        status = setObjectAttribute(job, "job-include-pages", pages);
        if (status != SHEAF_OK) destroyRange(pages);
    }
    if (status != SHEAF_OK) {
        destroy(job);
        return status;
    }
    *out = job;
    return SHEAF_OK;
}

/* Hands the job out, behind its extension objects when there are any. */
int finishJob(sheaf_int_object_s *job, sheaf_int_object_s **out) {
    sheaf_int_object_s *top = nullptr;
    if (sheaf::putExtensions(sheaf::kJobType, job_extension_functions, job, &top,
                             "create of job extension objects failed") != SHEAF_OK) {
        releaseDocuments(job);
        destroy(job);
        return SHEAF_ERR_MEMORY;
    }
    *out = top;
    return SHEAF_OK;
}

/* 0 when both lists hold equal documents in the same order. */
int compareDocumentLists(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    sheaf_job_s *da = jobData(sheaf::baseObject(a, sheaf::kJobType));
    sheaf_job_s *db = jobData(sheaf::baseObject(b, sheaf::kJobType));
    if (!da || !db) return da == db ? 0 : 1;
    if (da->document_count != db->document_count) return 1;
    for (int i = 0; i < da->document_count; ++i) {
        if (compareObject(da->documents[i], db->documents[i]) != 0) return 1;
    }
    return 0;
}

} // namespace

extern "C" {

/*
 * newJob() - a job holding one document, behind its "job-" shared-attribute
 * parent.
 *
 * On 0 the job owns the document; on failure it stays the caller's.
 */
SHEAF_API int newJob(sheaf_int_object_s **out, sheaf_int_object_s *document) {
    if (!out || !isValid(document, sheaf::kDocumentType)) return SHEAF_ERR_INVALID;
    sheaf_int_object_s *job = nullptr;
    int status = makeJob(&job);
    if (status != SHEAF_OK) return status;
    status = appendDocument(jobData(job), document);
    if (status != SHEAF_OK) {
        destroy(job);
        return status;
    }
    return finishJob(job, out);
}

/* newJobNoDocument() - a job with an empty document list. */
SHEAF_API int newJobNoDocument(sheaf_int_object_s **out) {
    if (!out) return SHEAF_ERR_INVALID;
    sheaf_int_object_s *job = nullptr;
    int status = makeJob(&job);
    if (status != SHEAF_OK) return status;
    return finishJob(job, out);
}

/*
 * destroyJob() - destroy operation: frees the documents (each with its
 * chain), the list and the job's values. The parent goes with destroy's walk.
 */
SHEAF_API void destroyJob(sheaf_int_object_s *job) {
    sheaf_job_s *data = isValid(job, sheaf::kJobType) && !getIsExtension(job) ? jobData(job) : nullptr;
    if (!data) {
        sheaf_trace("passed invalid object to destroyJob\n");
        return;
    }
    for (int i = 0; i < data->document_count; ++i) destroy(data->documents[i]);
    std::free(data->documents);
    data->documents = nullptr;
    data->document_count = 0;
    sheaf::typeDestroy(kJob, job, "destroyJob");
}

/* getJobAttrValue() - get operation over the job's own rows. */
SHEAF_API sheaf_int_attr_s *getJobAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kJob, data, name);
}

/*
 * setJobAttrValue() - set operation: the job's checks, then the store.
 *
 * 3 for a name of no job row, so that set asks the shared-attribute parent.
 */
SHEAF_API int setJobAttrValue(void *data, sheaf_int_attr_s *attr) { return sheaf::typeSet(kJob, data, attr); }

/*
 * compareJobs() - 0 when the job rows, the shared settings and the
 * documents (in order) are equal.
 */
SHEAF_API int compareJobs(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    if (job_extension_functions[0].compare) {
        int result = job_extension_functions[0].compare(a, b);
        if (result != 0) return result;
    }
    if (sheaf::typeCompareShared(kJob, a, b) != 0) return 1;
    return compareDocumentLists(a, b);
}

/*
 * cloneJob() - a new job with copies of the source's documents, shared
 * settings and job values; objects are copied by their clone operations.
 */
SHEAF_API int cloneJob(sheaf_int_object_s **out, sheaf_int_object_s *job) {
    if (!out) return SHEAF_ERR_INVALID;
    *out = nullptr;
    sheaf_job_s *source = jobData(sheaf::baseObject(job, sheaf::kJobType));
    if (!source) return SHEAF_ERR_INVALID;
    sheaf_int_object_s *copy = nullptr;
    int status = newJobNoDocument(&copy);
    if (status != SHEAF_OK) return status;
    for (int i = 0; i < source->document_count; ++i) {
        sheaf_int_object_s *document = cloneObject(source->documents[i]);
        status = document ? addDocument(copy, document) : SHEAF_ERR_INVALID;
        if (status != SHEAF_OK) {
            if (document) destroy(document);
            destroy(copy);
            return status;
        }
    }
    cloneAbstractJDP(copy, job);
    genericClone(job_attr_info, job, copy);
    sheaf::keepUnsetRows(job, copy, kStartValueRows);
    *out = copy;
    return SHEAF_OK;
}

/* getDocuments() - the job's NULL-terminated document list (lent), or none. */
SHEAF_API sheaf_int_object_s **getDocuments(sheaf_int_object_s *job) {
    if (!isValid(job, sheaf::kJobType)) {
        sheaf_trace("passed non-job object to getDocuments");
        return nullptr;
    }
    sheaf_job_s *data = jobData(sheaf::baseObject(job, sheaf::kJobType));
    if (!data || !data->documents) {
        sheaf_trace("no documents found for job in getDocuments\n");
        return nullptr;
    }
    return data->documents;
}

/* addDocument() - append a document to the job's list; on 0 the job owns it. */
SHEAF_API int addDocument(sheaf_int_object_s *job, sheaf_int_object_s *document) {
    if (!isValid(job, sheaf::kJobType) || !isValid(document, sheaf::kDocumentType)) return SHEAF_ERR_INVALID;
    sheaf_job_s *data = jobData(sheaf::baseObject(job, sheaf::kJobType));
    if (!data || !data->documents) return SHEAF_ERR_MEMORY;
    return appendDocument(data, document);
}

/* getJobAttributes() - the 253 job names, then the 30 shared names behind "job-". */
SHEAF_API int getJobAttributes(char ***names) { return sheaf::typeAttributesShared(kJob, kJobPrefix, names); }

} // extern "C"
