/*
 * sheaf_trapping.cpp - trappings ("SHEAF_TRAPPING"): whether colour edges
 * are trapped.
 */
#include "sheaf_type_support.h"
#include "trappingAttrInfo.h"

namespace {

// Describes trapping objects to the shared type code: a descriptor names the attribute table,
// record size, value check and operations, and the exported functions hand it on. Creation and
// cloning both start in newTrapping, while a set passes the rules before the table code stores the
// value.
const char kType[] = "SHEAF_TRAPPING";

const sheaf::Rule kRules[] = {
    sheaf::required("trapping-type"),
};

// The type given here lasts until typeCloneAsSource copies the source's rows over it; the source
// itself isn't needed to create the object.
int makeTrapping(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    return newTrapping(fresh, SHEAF_TRAPPING_NONE);
}

const sheaf::TypeDesc kTrapping = {
    kType,
    trappingAttrInfo,
    trappingAttrInfoRows,
    sizeof(sheaf_trapping_s),
    nullptr,
    sheaf::checkByRules<kRules>,
    destroyTrapping,
    getTrappingAttrValue,
    setTrappingAttrValue,
    cloneTrapping,
    compareTrapping,
};

} // namespace

extern "C" {

/* newTrapping() - a trapping of a type. */
SHEAF_API int newTrapping(sheaf_int_object_s **out, sheaf_trapping_t type) {
    // With a null out the builder starts out failed, so the set below is skipped and finish
    // returns the error.
    sheaf::Builder b(kTrapping, out);
    b.integer("trapping-type", type);
    return b.finish();
}

/* The seven-function pattern over trappingAttrInfo. */
SHEAF_API void destroyTrapping(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kTrapping, obj, "destroyTrapping");
}
SHEAF_API sheaf_int_attr_s *getTrappingAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kTrapping, data, name);
}
SHEAF_API int setTrappingAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kTrapping, data, attr);
}
SHEAF_API int cloneTrapping(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kTrapping, out, src, makeTrapping);
}
SHEAF_API int compareTrapping(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kTrapping, a, b);
}
SHEAF_API int getTrappingAttributes(char ***names) {
    return sheaf::typeAttributes(kTrapping, names);
}

} // extern "C"
