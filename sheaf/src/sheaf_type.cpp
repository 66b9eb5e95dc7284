/*
 * sheaf_type.cpp - the seven-function pattern shared by every object type:
 * a type is its TypeDesc plus one-line wrappers named after it.
 */
#include "sheaf_internal.h"

#include <cstdlib>
#include <cstring>

namespace sheaf {

namespace {

/* Every numeric field starts at its row's not-set default, every array
 * field without a value (calloc). */
void initDefaults(const TypeDesc &d, void *data) {
    const VType *types = rowTypes(d.table);
    for (const sheaf_attr_info_s *row = d.table; row->name; ++row) {
        void *field = static_cast<char *>(data) + row->field;
        switch (types[row - d.table]) {
        case VType::Integer:
            *static_cast<int32_t *>(field) = static_cast<int32_t>(row->not_set_default);
            break;
        case VType::Double:
            *static_cast<double *>(field) = row->not_set_default;
            break;
        default:
            break;
        }
    }
}

/* The list field of a row holds a first value. */
bool rowHoldsList(const sheaf_attr_info_s *row, const void *data) {
    void *const *array =
        *reinterpret_cast<void *const *const *>(static_cast<const char *>(data) + row->field);
    return array && array[0];
}

} // namespace

int typeNew(const TypeDesc &d, sheaf_int_object_s **out) {
    if (!out) return SHEAF_ERR_INVALID;
    /* every type's get is typeGet over its table; the shared-attribute
     * object registers its prefixed reading before it gets here */
    registerRowReader(d.get, d.table, nullptr);
    void *data = std::calloc(1, d.data_size);
    if (!data) return SHEAF_ERR_MEMORY;
    initDefaults(d, data);
    if (d.init) d.init(data);
    sheaf_int_object_s *obj = nullptr;
    if (newObject(&obj, d.type, data) != SHEAF_OK) {
        std::free(data);
        return SHEAF_ERR_MEMORY;
    }
    obj->destroy = d.destroy;
    obj->get = d.get;
    obj->set = d.set;
    obj->clone = d.clone;
    obj->compare = d.compare;
    *out = obj;
    return SHEAF_OK;
}

void typeDestroy(const TypeDesc &d, sheaf_int_object_s *obj, const char *fname) {
    if (!isValid(obj, d.type)) {
        sheaf_trace("passed invalid object to %s\n", fname);
        return;
    }
    freeAllAttributes(d.table, obj->data);
    std::free(obj->data);
    obj->data = nullptr;
}

sheaf_int_attr_s *typeGet(const TypeDesc &d, void *data, const char *name) {
    return genericGet(d.table, data, name, name);
}

int typeSet(const TypeDesc &d, void *data, sheaf_int_attr_s *attr) {
    if (!attr) return SHEAF_ERR_INVALID;
    genericInitAttr(d.table, attr->name, attr);
    if (d.check) {
        int status = d.check(data, attr->name, attr);
        if (status != SHEAF_OK) return status;
    }
    resetIterator(attr);
    return genericSet(d.table, data, attr->name, attr);
}

int typeClone(const TypeDesc &d, sheaf_int_object_s **out, sheaf_int_object_s *src,
              int (*make)(sheaf_int_object_s **fresh)) {
    if (!out || !src) return SHEAF_ERR_INVALID;
    sheaf_int_object_s *fresh = nullptr;
    int status = make ? make(&fresh) : typeNew(d, &fresh);
    if (status != SHEAF_OK) return status;
    status = cloneRows(d.table, d.get, src, fresh);
    if (status != SHEAF_OK) {
        destroy(fresh);
        return status;
    }
    *out = fresh;
    return SHEAF_OK;
}

/* Two plain objects of the type (no parent, no extension in front) are
 * compared on their records: numbers field by field, lists through their
 * attributes. Same answers as genericCompare, without an attribute per
 * number row; media de-duplication compares many media this way. */
int typeCompare(const TypeDesc &d, sheaf_int_object_s *a, sheaf_int_object_s *b) {
    bool plain = a && b && a->get == d.get && b->get == d.get && !a->parent && !b->parent &&
                 a->data && b->data;
    if (!plain) return genericCompare(d.table, a, b);
    const VType *types = rowTypes(d.table);
    for (const sheaf_attr_info_s *row = d.table; row->name; ++row) {
        const char *fa = static_cast<const char *>(a->data) + row->field;
        const char *fb = static_cast<const char *>(b->data) + row->field;
        VType t = types[row - d.table];
        switch (t) {
        case VType::Integer:
            if (*reinterpret_cast<const int32_t *>(fa) != *reinterpret_cast<const int32_t *>(fb))
                return 1;
            break;
        case VType::Double:
            if (!(*reinterpret_cast<const double *>(fa) == *reinterpret_cast<const double *>(fb)))
                return 1;
            break;
        default: {
            /* two empty lists read as two equal empty attributes */
            if (t != VType::Unknown && !rowHoldsList(row, a->data) && !rowHoldsList(row, b->data))
                break;
            sheaf_int_attr_s *va = genericGet(d.table, a->data, row->name, row->name);
            sheaf_int_attr_s *vb = genericGet(d.table, b->data, row->name, row->name);
            int equal = attributesEqual(va, vb);
            destroyAttribute(va);
            destroyAttribute(vb);
            if (!equal) return 1;
        }
        }
    }
    return 0;
}

int typeAttributes(const TypeDesc &d, char ***names) {
    return genericGetAttributes(d.table, d.rows, names);
}

} // namespace sheaf
