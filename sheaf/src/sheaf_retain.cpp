/*
 * sheaf_retain.cpp - retains ("SHEAF_RETAIN"): what the printer keeps of a
 * job after printing, and for how long.
 */
#include "retainAttrInfo.h"
#include "sheaf_type_support.h"

namespace {

const char kType[] = "SHEAF_RETAIN";
constexpr double kMaxPriority = 100;

const sheaf::Rule kRules[] = {
    sheaf::required("retain-action"),
    sheaf::onOff("retain-print-first"),
    sheaf::intRange("retain-priority", sheaf::kPercentText, -1, kMaxPriority),
};

int makeRetain(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    return newRetain(fresh, SHEAF_RETAIN_ACTION_DELETE);
}

const sheaf::TypeDesc kRetain = {
    kType,
    retainAttrInfo,
    retainAttrInfoRows,
    sizeof(sheaf_retain_s),
    nullptr,
    sheaf::checkByRules<kRules>,
    destroyRetain,
    getRetainAttrValue,
    setRetainAttrValue,
    cloneRetain,
    compareRetain,
};

} // namespace

extern "C" {

/* newRetain() - what the printer keeps after printing, by an action. */
SHEAF_API int newRetain(sheaf_int_object_s **out, sheaf_retain_action_t action) {
    sheaf::Builder b(kRetain, out);
    b.integer("retain-action", action);
    return b.finish();
}

/* The seven-function pattern over retainAttrInfo. */
SHEAF_API void destroyRetain(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kRetain, obj, "destroyRetain");
}
SHEAF_API sheaf_int_attr_s *getRetainAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kRetain, data, name);
}
SHEAF_API int setRetainAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kRetain, data, attr);
}
SHEAF_API int cloneRetain(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kRetain, out, src, makeRetain);
}
SHEAF_API int compareRetain(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kRetain, a, b);
}
SHEAF_API int getRetainAttributes(char ***names) {
    return sheaf::typeAttributes(kRetain, names);
}

} // extern "C"
