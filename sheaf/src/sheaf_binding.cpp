/*
 * sheaf_binding.cpp - the binding object: how the sheets are bound, with
 * the cover's side, source, media and image shift.
 */
#include "bindingAttrInfo.h"
#include "sheaf_type_support.h"

namespace {

const char kBindingType[] = "SHEAF_BINDING";
/* The fresh object a clone fills in; the source's values replace these. */
const sheaf_binding_t kPlaceholderType = SHEAF_BINDING_NONE;
const sheaf_reference_edge_t kPlaceholderEdge = 0;

const sheaf::Rule kBindingRules[] = {
    sheaf::notBlank("binding-output-bin-name"),
    sheaf::required("binding-type"),
};

int makeBinding(sheaf_int_object_s **fresh) {
    return newBinding(fresh, kPlaceholderType, kPlaceholderEdge);
}

const sheaf::TypeDesc kBinding = {kBindingType,
                                  bindingAttrInfo,
                                  bindingAttrInfoRows,
                                  sizeof(sheaf_binding_s),
                                  nullptr,
                                  sheaf::checkByRules<kBindingRules>,
                                  destroyBinding,
                                  getBindingAttrValue,
                                  setBindingAttrValue,
                                  cloneBinding,
                                  compareBinding};

} // namespace

extern "C" {

/*
 * newBinding() - a new binding of a type along a reference edge.
 *
 * 2 for a missing out or a type of 0; nothing is handed out on failure.
 */
SHEAF_API int newBinding(sheaf_int_object_s **out, sheaf_binding_t type,
                         sheaf_reference_edge_t edge) {
    sheaf::Builder b(kBinding, out);
    b.integer("binding-reference-edge", edge);
    b.integer("binding-type", type);
    return b.finish();
}

/* destroyBinding() - the destroy operation; the binding's media go with it. */
SHEAF_API void destroyBinding(sheaf_int_object_s *binding) {
    sheaf::typeDestroy(kBinding, binding, "destroyBinding");
}

/* getBindingAttrValue() - a new attribute with the value of a binding row. */
SHEAF_API sheaf_int_attr_s *getBindingAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kBinding, data, name);
}

/* setBindingAttrValue() - store a value; the type may not be unset. */
SHEAF_API int setBindingAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kBinding, data, attr);
}

/* cloneBinding() - an independent copy, its media cloned. */
SHEAF_API int cloneBinding(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::cloneOfType(kBinding, out, src, makeBinding);
}

/* compareBinding() - 0 when every attribute is equal. */
SHEAF_API int compareBinding(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kBinding, a, b);
}

/* getBindingAttributes() - the binding's attribute names in table order. */
SHEAF_API int getBindingAttributes(char ***names) {
    return sheaf::typeAttributes(kBinding, names);
}

} // extern "C"
