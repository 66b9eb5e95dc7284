/*
 * sheaf_process_run.cpp - process runs ("SHEAF_PROCESS_RUN"): one run of
 * the job's processing with its times and end status.
 */
#include "processRunAttrInfo.h"
#include "sheaf_type_support.h"

namespace {

const char kType[] = "SHEAF_PROCESS_RUN";
const int kEndStatusPlaceholder = 3;

const sheaf::Rule kRules[] = {
    sheaf::required("process-run-end-status"),
};

/* No date-times: a clone has those its source has. */
int makeProcessRun(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    return newProcessRun(fresh, nullptr, kEndStatusPlaceholder, nullptr, nullptr);
}

const sheaf::TypeDesc kProcessRun = {
    kType,
    processRunAttrInfo,
    processRunAttrInfoRows,
    sizeof(sheaf_process_run_s),
    nullptr,
    sheaf::checkByRules<kRules>,
    destroyProcessRun,
    getProcessRunAttrValue,
    setProcessRunAttrValue,
    cloneProcessRun,
    compareProcessRun,
};

} // namespace

extern "C" {

/*
 * newProcessRun() - a run with its end status; end, start and time stamp
 * may be none.
 *
 * The date-times become the run's; a failed call leaves them the caller's.
 */
SHEAF_API int newProcessRun(sheaf_int_object_s **out, sheaf_int_date_time_s *end, int end_status,
                            sheaf_int_date_time_s *start, sheaf_int_date_time_s *time_stamp) {
    sheaf::Builder b(kProcessRun, out);
    b.integer("process-run-end-status", end_status);
    b.given("process-run-end", end);
    b.given("process-run-start", start);
    b.given("process-run-time-stamp", time_stamp);
    return b.finish();
}

/* The seven-function pattern over processRunAttrInfo. */
SHEAF_API void destroyProcessRun(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kProcessRun, obj, "destroyProcessRun");
}
SHEAF_API sheaf_int_attr_s *getProcessRunAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kProcessRun, data, name);
}
SHEAF_API int setProcessRunAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kProcessRun, data, attr);
}
SHEAF_API int cloneProcessRun(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kProcessRun, out, src, makeProcessRun);
}
SHEAF_API int compareProcessRun(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kProcessRun, a, b);
}
SHEAF_API int getProcessRunAttributes(char ***names) {
    return sheaf::typeAttributes(kProcessRun, names);
}

} // extern "C"
