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
#include <vector>

namespace {

using sheaf::Rule;

const char kJobPrefix[] = "job-";
/* Slots of a new document list; the list doubles when full. */
constexpr int kFirstDocumentSlots = 4;
constexpr int kCopiesAtStart = 1;
constexpr double kUnsetNumber = -1.0;
constexpr double kPriorityMax = 100;
constexpr double kTonerLimitMax = 11;
constexpr double kCyanMin = 1;
constexpr double kCyanMax = 50;
constexpr size_t kShortNameMax = 8;

/* Rows that start with a value of their own rather than their not-set default. */
const char *const kStartValueRows[] = {"job-copies", "job-include-pages", nullptr};

const char kPriorityText[] = "Attempted to set %s to %i, must be an integer 0-100, inclusive.\n";
const char kTonerLimitText[] =
    "Attempted to set %s to %i, must be set to a positive value between 0 and 11.\n";
const char kCyanText[] = "Attempted to set %s to %i, must be set to a value between 1 and 50.\n";

/* Blank texts are refused before white space inside them. */
const Rule kJobRules[] = {
    sheaf::notBlank("job-anti-aliasing"),
    sheaf::notBlank("job-color-control-bar-type"),
    sheaf::notBlank("job-process-color-model"),
    sheaf::notBlank("job-destination-connector-file-format"),
    sheaf::notBlank("job-image-shift-units"),
    sheaf::notBlank("job-number-up-creep-units"),
    sheaf::notBlank("job-number-up-gutter-units"),
    sheaf::notBlank("job-number-up-scb-units"),
    sheaf::notBlank("job-trimming-units"),
    sheaf::noSpaces("job-anti-aliasing", sheaf::kSpacesText),
    sheaf::noSpaces("job-color-control-bar-type", sheaf::kSpacesText),
    sheaf::noSpaces("job-process-color-model", sheaf::kSpacesText),
    sheaf::intRange("job-copies", sheaf::kNotNegativeWholeText, 0),
    sheaf::intRange("job-priority", kPriorityText, 0, kPriorityMax),
    sheaf::intRange("job-black-overprint-text-threshold", sheaf::kPositiveText, 0),
    sheaf::intRange("job-jog-offset-amount", sheaf::kPositiveText, 0),
    sheaf::intRange("job-max-pages-per-record", sheaf::kPositiveText, 0),
    sheaf::intRange("job-min-pages-per-record", sheaf::kPositiveText, 0),
    sheaf::intRange("job-number-records", sheaf::kPositiveText, 0),
    sheaf::intRange("job-output-resolution-x", sheaf::kPositiveText, 0),
    sheaf::intRange("job-output-resolution-y", sheaf::kPositiveText, 0),
    sheaf::intRange("job-resolution-image-x", sheaf::kPositiveText, 0),
    sheaf::intRange("job-resolution-image-y", sheaf::kPositiveText, 0),
    sheaf::threeState("job-black-overprint-line-art"),
    sheaf::threeState("job-black-overprint-text"),
    sheaf::threeState("job-black-point-compensation"),
    sheaf::threeState("job-black-point-compensation-image"),
    sheaf::threeState("job-black-point-compensation-line-art-smooth-shades-text"),
    sheaf::threeState("job-black-point-compensation-cmyk"),
    sheaf::threeState("job-black-point-compensation-cmyk-image"),
    sheaf::threeState("job-black-point-compensation-cmyk-line-art-smooth-shades-text"),
    sheaf::threeState("job-black-point-compensation-gray"),
    sheaf::threeState("job-black-point-compensation-gray-image"),
    sheaf::threeState("job-black-point-compensation-gray-line-art-smooth-shades-text"),
    sheaf::threeState("job-black-point-compensation-rgb"),
    sheaf::threeState("job-black-point-compensation-rgb-image"),
    sheaf::threeState("job-black-point-compensation-rgb-line-art-smooth-shades-text"),
    sheaf::threeState("job-convert-cmy-gray-to-black"),
    sheaf::threeState("job-convert-rgb-gray-to-black"),
    sheaf::threeState("job-convert-rgb-gray-to-black-image"),
    sheaf::threeState("job-convert-rgb-gray-to-black-line-art"),
    sheaf::threeState("job-convert-rgb-gray-to-black-smooth-shades"),
    sheaf::threeState("job-convert-rgb-gray-to-black-text"),
    sheaf::threeState("job-edge-enhancement"),
    sheaf::threeState("job-eject-to-front-face"),
    sheaf::threeState("job-hold"),
    sheaf::threeState("job-ignore-embedded-cmyk-profile"),
    sheaf::threeState("job-ignore-embedded-gray-profile"),
    sheaf::threeState("job-ignore-embedded-rgb-profile"),
    sheaf::threeState("job-knockout-cmyk-white"),
    sheaf::threeState("job-level-pages"),
    sheaf::threeState("job-maximum-c-density"),
    sheaf::threeState("job-maximum-k-density"),
    sheaf::threeState("job-maximum-m-density"),
    sheaf::threeState("job-maximum-y-density"),
    sheaf::threeState("job-preserve-cmy-colors"),
    sheaf::threeState("job-preserve-cmy-colors-secondaries"),
    sheaf::threeState("job-preserve-cmy-colors-image"),
    sheaf::threeState("job-preserve-cmy-colors-image-secondaries"),
    sheaf::threeState("job-preserve-cmy-colors-line-art"),
    sheaf::threeState("job-preserve-cmy-colors-line-art-secondaries"),
    sheaf::threeState("job-preserve-cmy-colors-smooth-shades"),
    sheaf::threeState("job-preserve-cmy-colors-smooth-shades-secondaries"),
    sheaf::threeState("job-preserve-cmy-colors-text"),
    sheaf::threeState("job-preserve-cmy-colors-text-secondaries"),
    sheaf::threeState("job-preserve-k-black"),
    sheaf::threeState("job-preserve-k-black-image"),
    sheaf::threeState("job-preserve-k-black-line-art"),
    sheaf::threeState("job-preserve-k-black-smooth-shades"),
    sheaf::threeState("job-preserve-k-black-text"),
    sheaf::threeState("job-rotate-to-match-binding-edge"),
    sheaf::threeState("job-spot-color-matching"),
    sheaf::threeState("job-table-reference-chars"),
    sheaf::threeState("job-thin-line-enhancement"),
    sheaf::threeState("job-unstructure-allowed"),
    sheaf::threeState("job-use-pdfx-output-intent-profile"),
    sheaf::threeState("job-use-pdfx-output-intent-profile-as-input"),
    sheaf::threeState("job-use-default-font"),
    sheaf::threeState("job-use-ps-dsc-optimization"),
    sheaf::threeState("job-use-rip-spool"),
    sheaf::threeState("job-use-substitute-color-table"),
    sheaf::intRange("job-toner-limit", kTonerLimitText, -1, kTonerLimitMax),
    sheaf::intRange("job-toner-limit-image", kTonerLimitText, -1, kTonerLimitMax),
    sheaf::intRange("job-toner-limit-line-art", kTonerLimitText, -1, kTonerLimitMax),
    sheaf::intRange("job-toner-limit-smooth-shades", kTonerLimitText, -1, kTonerLimitMax),
    sheaf::intRange("job-toner-limit-text", kTonerLimitText, -1, kTonerLimitMax),
    sheaf::intRange("job-black-substitution-cyan", kCyanText, kCyanMin, kCyanMax),
};

/* Checks the rule rows cannot say: ranges with -1 beside them, NaN let
 * through, text lengths, and empty secrets whose value is never shown. */
enum class Check {
    Fraction,      /* 0.0 to 1.0, or -1 */
    AmountOrUnset, /* >= 0, or -1 */
    Amount,        /* >= 0 */
    ShortName,     /* at most 8 characters */
    NotEmpty       /* text not empty */
};

struct CustomCheck {
    const char *attr;
    Check check;
};

const CustomCheck kJobCustomChecks[] = {
    {"job-black-overprint-line-art-level", Check::Fraction},
    {"job-black-overprint-text-level", Check::Fraction},
    {"job-convert-cmy-gray-to-black-threshold", Check::Fraction},
    {"job-convert-rgb-gray-to-black-threshold", Check::Fraction},
    {"job-convert-rgb-gray-to-black-image-threshold", Check::Fraction},
    {"job-convert-rgb-gray-to-black-line-art-threshold", Check::Fraction},
    {"job-convert-rgb-gray-to-black-smooth-shades-threshold", Check::Fraction},
    {"job-convert-rgb-gray-to-black-text-threshold", Check::Fraction},
    {"job-copies-actual", Check::AmountOrUnset},
    {"job-number-up-gutter-x", Check::AmountOrUnset},
    {"job-number-up-gutter-y", Check::AmountOrUnset},
    {"job-destination-controller-installed-memory", Check::Amount},
    {"job-destination-controller-processor-speed", Check::Amount},
    {"job-form-definition", Check::ShortName},
    {"job-page-definition", Check::ShortName},
    {"job-authentication-login-name", Check::NotEmpty},
    {"job-authentication-password", Check::NotEmpty},
};

/* What one job row is checked for; most rows have nothing. */
struct RowChecks {
    std::vector<Rule> rules;
    std::vector<Check> custom;
};

/* Rows found by hash, so a set does not walk the rule rows. */
const RowChecks *checksOf(const char *name) {
    static const std::unordered_map<std::string_view, RowChecks> index = [] {
        std::unordered_map<std::string_view, RowChecks> m;
        for (const Rule &rule : kJobRules)
            m[rule.attr].rules.push_back(rule);
        for (const CustomCheck &c : kJobCustomChecks)
            m[c.attr].custom.push_back(c.check);
        return m;
    }();
    auto it = index.find(name);
    return it == index.end() ? nullptr : &it->second;
}

/* NaN fails no comparison, so it passes, as a value that is not a number. */
int runCustom(Check check, const char *name, sheaf_int_attr_s *attr) {
    double d = 0.0;
    bool is_number = sheaf::firstNumber(attr, &d);
    const char *text = sheaf::firstString(attr);
    switch (check) {
    case Check::Fraction:
        if (!is_number || d == kUnsetNumber || !(d < 0.0 || d > 1.0)) return SHEAF_OK;
        sheaf_trace(
            "Attempted to set %s to %e, must be a double between 0 and 1, inclusive, or -1 to "
            "unset the attribute.\n",
            name, d);
        return SHEAF_ERR_INVALID;
    case Check::AmountOrUnset:
    case Check::Amount:
        if (!is_number || !(d < 0.0) || (check == Check::AmountOrUnset && d == kUnsetNumber))
            return SHEAF_OK;
        sheaf_trace(sheaf::kNotNegativeRealText, name, d);
        return SHEAF_ERR_INVALID;
    case Check::ShortName:
        if (!text || std::strlen(text) <= kShortNameMax) return SHEAF_OK;
        sheaf_trace("Attempted to set %s to %s, value must be 8 or fewer characters.\n", name,
                    sheaf::traceText(name, text));
        return SHEAF_ERR_INVALID;
    case Check::NotEmpty:
        if (!text || *text) return SHEAF_OK;
        sheaf_trace("Attempted to set %s to an empty string.", name);
        return SHEAF_ERR_INVALID;
    }
    return SHEAF_OK;
}

/* The checks of a job row; numbers equal to their not-set default pass. */
int checkJob(void *, const char *name, sheaf_int_attr_s *attr) {
    const RowChecks *checks = checksOf(name);
    if (!checks) return SHEAF_OK;
    int status = sheaf::runRules(checks->rules.data(), checks->rules.size(), name, attr);
    if (status != SHEAF_OK || checks->custom.empty() || !sheaf::holdsValue(attr)) return status;
    for (Check check : checks->custom) {
        status = runCustom(check, name, attr);
        if (status != SHEAF_OK) return status;
    }
    return SHEAF_OK;
}

void initJob(void *data) {
    static_cast<sheaf_job_s *>(data)->f_job_copies = kCopiesAtStart;
}

const sheaf::TypeDesc kJob = {
    sheaf::kJobType, job_attr_info, job_attr_infoRows, sizeof(sheaf_job_s),
    initJob,         checkJob,      destroyJob,        getJobAttrValue,
    setJobAttrValue, cloneJob,      compareJobs};

sheaf_job_s *jobData(sheaf_int_object_s *job) {
    return job ? static_cast<sheaf_job_s *>(getData(job)) : nullptr;
}

/* Appends to the NULL-terminated list, doubling it when full. */
int appendDocument(sheaf_job_s *job, sheaf_int_object_s *document) {
    if (!job->documents) return SHEAF_ERR_MEMORY;
    if (job->document_count + 1 >= job->document_capacity) {
        if (job->document_capacity > INT32_MAX / 2) return SHEAF_ERR_MEMORY;
        int capacity = job->document_capacity * 2;
        auto **grown = static_cast<sheaf_int_object_s **>(std::realloc(
            job->documents, static_cast<size_t>(capacity) * sizeof(sheaf_int_object_s *)));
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
    data->documents = static_cast<sheaf_int_object_s **>(
        std::calloc(kFirstDocumentSlots, sizeof(sheaf_int_object_s *)));
    if (!data->documents) {
        destroy(job);
        return SHEAF_ERR_MEMORY;
    }
    data->document_capacity = kFirstDocumentSlots;
    status = sheaf::setEveryPage(job, "job-include-pages");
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
    sheaf_job_s *data =
        isValid(job, sheaf::kJobType) && !getIsExtension(job) ? jobData(job) : nullptr;
    if (!data) {
        sheaf_trace("passed invalid object to destroyJob\n");
        return;
    }
    for (int i = 0; i < data->document_count; ++i)
        destroy(data->documents[i]);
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
SHEAF_API int setJobAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kJob, data, attr);
}

/*
 * compareJobs() - 0 when the job rows, the shared settings and the
 * documents (in order) are equal.
 */
SHEAF_API int compareJobs(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    if (int result = sheaf::extensionCompare(job_extension_functions, a, b)) return result;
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
    if (!isValid(job, sheaf::kJobType) || !isValid(document, sheaf::kDocumentType))
        return SHEAF_ERR_INVALID;
    sheaf_job_s *data = jobData(sheaf::baseObject(job, sheaf::kJobType));
    if (!data || !data->documents) return SHEAF_ERR_MEMORY;
    return appendDocument(data, document);
}

/* getJobAttributes() - the 253 job names, then the 30 shared names behind "job-". */
SHEAF_API int getJobAttributes(char ***names) {
    return sheaf::typeAttributesShared(kJob, kJobPrefix, names);
}

} // extern "C"
