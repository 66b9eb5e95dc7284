/*
 * sheaf_pagination.cpp - paginations ("SHEAF_PAGINATION"): page numbers
 * printed on ranges of pages.
 */
#include "paginationAttrInfo.h"
#include "sheaf_type_support.h"

namespace {

const char kType[] = "SHEAF_PAGINATION";

const sheaf::Rule kRules[] = {
    sheaf::onOff("pagination-print"),
};

int makePagination(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    return newPagination(fresh);
}

const sheaf::TypeDesc kPagination = {
    kType,
    paginationAttrInfo,
    paginationAttrInfoRows,
    sizeof(sheaf_pagination_s),
    nullptr,
    sheaf::checkByRules<kRules>,
    destroyPagination,
    getPaginationAttrValue,
    setPaginationAttrValue,
    clonePagination,
    comparePagination,
};

} // namespace

extern "C" {

/* newPagination() - a pagination with nothing set. */
SHEAF_API int newPagination(sheaf_int_object_s **out) {
    sheaf::Builder b(kPagination, out);
    return b.finish();
}

/* The seven-function pattern over paginationAttrInfo. */
SHEAF_API void destroyPagination(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kPagination, obj, "destroyPagination");
}
SHEAF_API sheaf_int_attr_s *getPaginationAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kPagination, data, name);
}
SHEAF_API int setPaginationAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kPagination, data, attr);
}
SHEAF_API int clonePagination(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kPagination, out, src, makePagination);
}
SHEAF_API int comparePagination(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kPagination, a, b);
}
SHEAF_API int getPaginationAttributes(char ***names) {
    return sheaf::typeAttributes(kPagination, names);
}

} // extern "C"
