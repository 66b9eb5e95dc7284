/*
 * sheaf_ink_usage.cpp - ink usages ("SHEAF_INK_USAGE"): how much of an ink
 * a job used.
 */
#include "inkUsageAttrInfo.h"
#include "sheaf_type_support.h"

namespace {

const char kType[] = "SHEAF_INK_USAGE";
const int kNamePlaceholder = 1;

/* The set leaves the caller's attribute as given, so these read the raw
 * value against the rows' not-set values. */
const sheaf::Rule kRules[] = {
    sheaf::wholeAtLeast("ink-usage-amount", sheaf::kNotNegativeWholeText, 0),
    sheaf::required("ink-usage-name"),
};

int makeInkUsage(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    return newInkUsage(fresh, kNamePlaceholder);
}

const sheaf::TypeDesc kInkUsage = {
    kType,
    inkUsageAttrInfo,
    inkUsageAttrInfoRows,
    sizeof(sheaf_ink_usage_s),
    nullptr,
    sheaf::checkByRules<kRules>,
    destroyInkUsage,
    getInkUsageAttrValue,
    setInkUsageAttrValue,
    cloneInkUsage,
    compareInkUsage,
};

} // namespace

extern "C" {

/* newInkUsage() - an ink usage of an ink name; a refused name gives 2. */
SHEAF_API int newInkUsage(sheaf_int_object_s **out, int ink_name) {
    sheaf::Builder b(kInkUsage, out);
    b.integer("ink-usage-name", ink_name);
    return b.finish();
}

/* The seven-function pattern over inkUsageAttrInfo; the set keeps the attribute's own not-set rule.
 */
SHEAF_API void destroyInkUsage(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kInkUsage, obj, "destroyInkUsage");
}
SHEAF_API sheaf_int_attr_s *getInkUsageAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kInkUsage, data, name);
}
SHEAF_API int setInkUsageAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSetAsGiven(kInkUsage, data, attr);
}
SHEAF_API int cloneInkUsage(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kInkUsage, out, src, makeInkUsage);
}
SHEAF_API int compareInkUsage(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kInkUsage, a, b);
}
SHEAF_API int getInkUsageAttributes(char ***names) {
    return sheaf::typeAttributes(kInkUsage, names);
}

} // extern "C"
