/*
 * sheaf_folding.cpp - the folding object: a fold catalogue name with its
 * component, output bin and reference edge.
 */
#include "foldingAttrInfo.h"
#include "sheaf_type_support.h"

namespace {

const char kFoldingType[] = "SHEAF_FOLDING";
/* The fold a clone starts from; the source's own type replaces it. */
const char kPlaceholderFold[] = "F6-4";

const sheaf::Rule kFoldingRules[] = {
    sheaf::required("folding-type"),
    sheaf::notBlankShown("folding-type",
                         "Attempted to set required attribute %s to invalid value [%s].\n"),
    sheaf::notBlank("folding-output-bin-name"),
};

int makeFolding(sheaf_int_object_s **fresh) {
    return newFolding(fresh, kPlaceholderFold);
}

const sheaf::TypeDesc kFolding = {kFoldingType,
                                  foldingAttrInfo,
                                  foldingAttrInfoRows,
                                  sizeof(sheaf_folding_s),
                                  nullptr,
                                  sheaf::checkByRules<kFoldingRules>,
                                  destroyFolding,
                                  getFoldingAttrValue,
                                  setFoldingAttrValue,
                                  cloneFolding,
                                  compareFolding};

} // namespace

extern "C" {

/*
 * newFolding() - a new folding of a fold catalogue type ("F6-4").
 *
 * 2 for a missing out, no type or a blank type; nothing is made then.
 */
SHEAF_API int newFolding(sheaf_int_object_s **out, const char *type) {
    if (!out) return SHEAF_ERR_INVALID;
    if (!type) {
        sheaf_trace("Type must be specified to create a Folding.\n");
        return SHEAF_ERR_INVALID;
    }
    sheaf::Builder b(kFolding, out);
    b.text("folding-type", type);
    return b.finish();
}

/* destroyFolding() - the destroy operation. */
SHEAF_API void destroyFolding(sheaf_int_object_s *folding) {
    sheaf::typeDestroy(kFolding, folding, "destroyFolding");
}

/* getFoldingAttrValue() - a new attribute with the value of a folding row. */
SHEAF_API sheaf_int_attr_s *getFoldingAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kFolding, data, name);
}

/* setFoldingAttrValue() - store a value; the type may not be unset or blank. */
SHEAF_API int setFoldingAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kFolding, data, attr);
}

/* cloneFolding() - an independent copy. */
SHEAF_API int cloneFolding(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::cloneOfType(kFolding, out, src, makeFolding);
}

/* compareFolding() - 0 when every attribute is equal. */
SHEAF_API int compareFolding(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kFolding, a, b);
}

/* getFoldingAttributes() - the folding's attribute names in table order. */
SHEAF_API int getFoldingAttributes(char ***names) {
    return sheaf::typeAttributes(kFolding, names);
}

} // extern "C"
