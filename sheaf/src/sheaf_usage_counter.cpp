/*
 * sheaf_usage_counter.cpp - usage counters ("SHEAF_USAGE_COUNTER"): what a
 * device counted for the job (clicks, impressions) and why.
 */
#include "sheaf_type_support.h"
#include "usageCounterAttrInfo.h"

namespace {

const char kType[] = "SHEAF_USAGE_COUNTER";

/* The set leaves the caller's attribute as given, so this reads the raw
 * value against the row's not-set value. */
const sheaf::Rule kRules[] = {
    sheaf::wholeAtLeast("usage-counter-actual-amount", sheaf::kNotNegativeWholeText, 0),
};

int makeUsageCounter(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    return newUsageCounter(fresh);
}

const sheaf::TypeDesc kUsageCounter = {
    kType,
    usageCounterAttrInfo,
    usageCounterAttrInfoRows,
    sizeof(sheaf_usage_counter_s),
    nullptr,
    sheaf::checkByRules<kRules>,
    destroyUsageCounter,
    getUsageCounterAttrValue,
    setUsageCounterAttrValue,
    cloneUsageCounter,
    compareUsageCounter,
};

} // namespace

extern "C" {

/* newUsageCounter() - a usage counter with nothing set. */
SHEAF_API int newUsageCounter(sheaf_int_object_s **out) {
    sheaf::Builder b(kUsageCounter, out);
    return b.finish();
}

/* The seven-function pattern over usageCounterAttrInfo; the set keeps the attribute's own not-set
 * rule. */
SHEAF_API void destroyUsageCounter(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kUsageCounter, obj, "destroyUsageCounter");
}
SHEAF_API sheaf_int_attr_s *getUsageCounterAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kUsageCounter, data, name);
}
SHEAF_API int setUsageCounterAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSetAsGiven(kUsageCounter, data, attr);
}
SHEAF_API int cloneUsageCounter(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kUsageCounter, out, src, makeUsageCounter);
}
SHEAF_API int compareUsageCounter(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kUsageCounter, a, b);
}
SHEAF_API int getUsageCounterAttributes(char ***names) {
    return sheaf::typeAttributes(kUsageCounter, names);
}

} // extern "C"
