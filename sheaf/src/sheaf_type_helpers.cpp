/*
 * sheaf_type_helpers.cpp - the creating-function builder, clones that
 * copy exactly what their source has set, and sets that keep the caller's
 * attribute as given.
 */
#include "sheaf_type_helpers.h"

#include <cstdlib>
#include <cstring>

namespace sheaf {

namespace {

/* Sets a row to its not-set value: the default for numbers, no value for
 * the others. */
int setNotSet(sheaf_int_object_s *obj, const sheaf_attr_info_s *row) {
    int32_t int_default = static_cast<int32_t>(row->not_set_default);
    double double_default = row->not_set_default;
    // Stays null for types that are not numbers, which creates an attribute without a value;
    // storing that clears the field.
    void *first = nullptr;
    VType t = vtype(row->value_type);
    if (t == VType::Integer) first = &int_default;
    if (t == VType::Double) first = &double_default;
    sheaf_int_attr_s *attr = nullptr;
    int status = newAttribute(&attr, row->name, row->value_type, first);
    if (status != SHEAF_OK) return status;
    // Releases the temporary attribute on return, whether or not the set succeeds.
    AttrPtr owner(attr);
    return set(obj, attr);
}

/* Takes out of the clone every value the source does not have set. */
int unsetWhereSourceLacks(const sheaf_attr_info_s *table, sheaf_int_object_s *src,
                          sheaf_int_object_s *clone) {
    for (const sheaf_attr_info_s *row = table; row->name; ++row) {
        AttrPtr in_source(get(src, row->name));
        AttrPtr in_clone(get(clone, row->name));
        // Acts just where the creating function left a value that the source doesn't have; rows
        // set in both, or in neither, stay as the copy left them.
        if (hasNextValue(in_source.get()) || !hasNextValue(in_clone.get())) continue;
        int status = setNotSet(clone, row);
        if (status != SHEAF_OK) return status;
    }
    return SHEAF_OK;
}

} // namespace

int typeSetAsGiven(const TypeDesc &d, void *data, sheaf_int_attr_s *attr) {
    if (!attr) return SHEAF_ERR_INVALID;
    // A name outside the table has no row to take a rule from, so it goes straight to genericSet,
    // whose status is returned.
    if (d.check && getAttrInfo(d.table, attr->name)) {
        /* a view that shares the values but carries the row's rule */
        sheaf_int_attr_s view = *attr;
        // Works on the view so that the caller's attribute keeps its own description while the
        // check sees the one from the table.
        genericInitAttr(d.table, attr->name, &view);
        int status = d.check(data, attr->name, &view);
        if (status != SHEAF_OK) return status;
    }
    // The caller may have read through the attribute already; storing has to begin at its first
    // value.
    resetIterator(attr);
    return genericSet(d.table, data, attr->name, attr);
}

int typeCloneAsSource(const TypeDesc &d, sheaf_int_object_s **out, sheaf_int_object_s *src,
                      MakeFn make) {
    // Checked before make runs, so a source of another type costs no allocation.
    if (!out || !isValid(src, d.type)) return SHEAF_ERR_INVALID;
    sheaf_int_object_s *fresh = nullptr;
    int status = make(&fresh, src);
    if (status != SHEAF_OK) return status;
    // Copying comes first: the pass after it compares the finished copy with the source and
    // removes the leftovers of make.
    status = genericClone(d.table, src, fresh);
    if (status == SHEAF_OK) status = unsetWhereSourceLacks(d.table, src, fresh);
    if (status != SHEAF_OK) {
        destroy(fresh);
        return status;
    }
    *out = fresh;
    return SHEAF_OK;
}

/* ---- Builder ---- */

Builder::Builder(const TypeDesc &d, sheaf_int_object_s **out)
    : d_(d), out_(out), status_(SHEAF_ERR_INVALID) {
    // Leaves the status at invalid and no object behind, so later setters do nothing and finish
    // just reports the status.
    if (!out) return;
    status_ = typeNew(d, &base_);
    top_ = base_;
}

// Keeps the first failure, since the setters stop calling once the status is bad, and notes the
// names whose values still belong to the caller if creation fails later.
void Builder::record(int status, const char *name) {
    if (status != SHEAF_OK) {
        status_ = status;
        return;
    }
    if (name && n_given_ < kMaxGiven) given_[n_given_++] = name;
}

Builder &Builder::integer(const char *name, int value) {
    if (status_ == SHEAF_OK) record(setIntegerAttribute(top_, name, value), nullptr);
    return *this;
}

Builder &Builder::real(const char *name, double value) {
    if (status_ == SHEAF_OK) record(setDoubleAttribute(top_, name, value), nullptr);
    return *this;
}

Builder &Builder::text(const char *name, const char *value) {
    if (status_ == SHEAF_OK) record(setStringAttribute(top_, name, value), nullptr);
    return *this;
}

Builder &Builder::texts(const char *name, char **values) {
    if (status_ == SHEAF_OK) record(setStringsAttribute(top_, name, values), nullptr);
    return *this;
}

Builder &Builder::given(const char *name, void *value) {
    // A null value leaves nothing to hand back, so its name isn't noted.
    if (status_ == SHEAF_OK) record(setObjectAttribute(top_, name, value), value ? name : nullptr);
    return *this;
}

Builder &Builder::givenList(const char *name, void **values) {
    if (status_ == SHEAF_OK)
        record(setObjectsAttribute(top_, name, values), values && values[0] ? name : nullptr);
    return *this;
}

// Lets a creating function add its own error without hiding an earlier one.
void Builder::fail(int status) {
    if (status_ == SHEAF_OK) status_ = status;
}

/* Empties the fields that hold the caller's values without freeing them. */
void Builder::handBack() {
    // Without this, destroying the half-built object would also free objects that the caller still
    // owns.
    for (int i = 0; i < n_given_; ++i) {
        const sheaf_attr_info_s *row = getAttrInfo(d_.table, given_[i]);
        if (!row || !isTypeFreed(row->value_type)) continue;
        void **&slot = *static_cast<void ***>(getPtrToData(row->field, base_->data));
        // Frees the array that holds the pointers, not the objects they point to; the null then
        // makes the field look empty to destroy.
        std::free(slot);
        slot = nullptr;
    }
}

int Builder::finish() {
    if (status_ == SHEAF_OK) {
        *out_ = top_;
        return SHEAF_OK;
    }
    if (top_) {
        // Must come before destroy, which frees the values still in the record.
        handBack();
        destroy(top_);
        top_ = base_ = nullptr;
    }
    return status_;
}

} // namespace sheaf
