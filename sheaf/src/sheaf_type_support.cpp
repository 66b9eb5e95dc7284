/*
 * sheaf_type_support.cpp - the rule runner behind the types' value checks,
 * the creating-function builder, the clone variants and the set that keeps
 * the caller's attribute as given.
 */
#include "sheaf_type_support.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace sheaf {

// Checks, creates and copies objects for the types that share a TypeDesc. A set looks up the rules
// for the attribute's name and the first refusal stops it, with a trace message, before anything
// is stored. The Builder chains setters behind one sticky status and gives the object out at
// finish, or destroys it and leaves given values with the caller. Clones fill a freshly made
// object from the source, and one variant then removes what the source lacks.
const char kBlankText[] =
    "Attempted to set %s to empty string or a string that contains only spaces.\n";
const char kRequiredText[] = "Attempted to unset required attribute %s.\n";

namespace {

bool refusesNumber(const Rule &rule, double v) {
    // NaN compares false with both bounds and would pass the range test below, so it is refused
    // first.
    if (std::isnan(v)) return true;
    // Here the bound itself is refused: with lo 0, the value 0 fails, while the range test below
    // lets it pass.
    if (rule.refuse == Refuse::NotAbove) return !(v > rule.lo);
    return v < rule.lo || v > rule.hi;
}

/* The refused text of a text rule, or none when every value passes. */
const char *refusedText(const Rule &rule, const sheaf_int_attr_s *attr) {
    for (int i = 0; i < attr->count; ++i) {
        const char *text = static_cast<const char *>(pointerAt(attr, i));
        if (!text) break; /* nothing after a missing value is stored */
        // Looks for the space character alone, so an empty text passes this kind of rule.
        if (rule.refuse == Refuse::SpaceChar) {
            if (std::strchr(text, ' ')) return text;
            continue;
        }
        // Blank refuses a text with nothing but spaces; Spaces also refuses one with a blank
        // inside, so "A B" passes the first and fails the second.
        if (isBlank(text) || (rule.refuse == Refuse::Spaces && hasBlankChar(text))) return text;
    }
    return nullptr;
}

int refuseText(const Rule &rule, const char *name, const char *text) {
    // The rule's message is a format string, so the arguments passed must match what its shown
    // kind promises.
    if (rule.shown == Shown::Text)
        sheaf_trace(rule.text, name, traceText(name, text)); /* secrets stay masked */
    else
        sheaf_trace(rule.text, name);
    return SHEAF_ERR_INVALID;
}

int runRule(const Rule &rule, const char *name, sheaf_int_attr_s *attr) {
    // Handled before the general test below, which lets a missing value pass: this is the one kind
    // that refuses absence.
    if (rule.refuse == Refuse::Unset) {
        if (holdsValue(attr)) return SHEAF_OK;
        sheaf_trace(rule.text, name);
        return SHEAF_ERR_INVALID;
    }
    if (!holdsValue(attr)) return SHEAF_OK;
    if (rule.refuse == Refuse::Blank || rule.refuse == Refuse::Spaces ||
        rule.refuse == Refuse::SpaceChar) {
        // A text rule on an attribute of another type has nothing to read and passes.
        if (vtype(attr->value_type) != VType::String) return SHEAF_OK;
        const char *text = refusedText(rule, attr);
        return text ? refuseText(rule, name, text) : SHEAF_OK;
    }
    if (rule.shown == Shown::Int) {
        int v = 0;
        // Numeric rules look at the first value; if none can be read as a number, the rule passes.
        if (!firstInt(attr, &v) || !refusesNumber(rule, v)) return SHEAF_OK;
        sheaf_trace(rule.text, name, v);
        return SHEAF_ERR_INVALID;
    }
    double v = 0.0;
    if (!firstNumber(attr, &v) || !refusesNumber(rule, v)) return SHEAF_OK;
    // The comparison uses the full double and just the message is shortened: with a lower bound of
    // 1, 0.5 is refused and shown as 0.
    if (rule.shown == Shown::Whole)
        sheaf_trace(rule.text, name, wholeNumber(v));
    else
        sheaf_trace(rule.text, name, v);
    return SHEAF_ERR_INVALID;
}

/* Sets a row to its not-set value: the default for numbers, no value for
 * the others. */
int setNotSet(sheaf_int_object_s *obj, const sheaf_attr_info_s *row) {
    int32_t int_default = static_cast<int32_t>(row->not_set_default);
    double double_default = row->not_set_default;
    void *first = nullptr;
    VType t = vtype(row->value_type);
    // Each default sits in a variable of the field's own width, because newAttribute receives an
    // untyped pointer to it.
    if (t == VType::Integer) first = &int_default;
    if (t == VType::Double) first = &double_default;
    sheaf_int_attr_s *attr = nullptr;
    int status = newAttribute(&attr, row->name, row->value_type, first);
    if (status != SHEAF_OK) return status;
    AttrPtr owner(attr);
    return set(obj, attr);
}

/* Takes out of the clone every value the source does not have set. */
int unsetWhereSourceLacks(const sheaf_attr_info_s *table, sheaf_int_object_s *src,
                          sheaf_int_object_s *clone) {
    for (const sheaf_attr_info_s *row = table; row->name; ++row) {
        AttrPtr in_source(get(src, row->name));
        AttrPtr in_clone(get(clone, row->name));
        // A source value was already copied, and an empty clone row needs no reset; what remains
        // is a value that came from make.
        if (hasNextValue(in_source.get()) || !hasNextValue(in_clone.get())) continue;
        int status = setNotSet(clone, row);
        // The reset goes through the object's own set, so it can be refused, and that ends the
        // clone.
        if (status != SHEAF_OK) return status;
    }
    return SHEAF_OK;
}

} // namespace

/* ---- value checks ---- */

int wholeNumber(double value) {
    // Casting NaN or an out-of-range double to int is undefined, so these cases are settled before
    // the cast: 3e9 gives INT_MAX, -2.7 gives -2.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

bool holdsValue(sheaf_int_attr_s *attr) {
    if (!attr) return false;
    // Rewinds the attribute, so a caller in the middle of reading it loses its place.
    resetIterator(attr);
    if (!hasNextValue(attr)) return false;
    // For pointer types a null first entry counts as no value; a number counts as soon as it is
    // present, even 0.
    return isNumeric(vtype(attr->value_type)) || pointerAt(attr, 0) != nullptr;
}

int runRules(const Rule *rules, size_t count, const char *name, sheaf_int_attr_s *attr) {
    if (!name || !attr) return SHEAF_OK;
    for (size_t i = 0; i < count; ++i) {
        // The scan goes on after a match, so one attribute may have several rules, run in table
        // order.
        if (std::strcmp(rules[i].attr, name) != 0) continue;
        int status = runRule(rules[i], name, attr);
        if (status != SHEAF_OK) return status;
    }
    return SHEAF_OK;
}

/* ---- setting ---- */

int typeSetAsGiven(const TypeDesc &d, void *data, sheaf_int_attr_s *attr) {
    if (!attr) return SHEAF_ERR_INVALID;
    if (d.check && getAttrInfo(d.table, attr->name)) {
        /* a view that shares the values but carries the row's rule */
        sheaf_int_attr_s view = *attr;
        // Fills in the row's description on the copy; the values are shared, so a check must not
        // change or free them.
        genericInitAttr(d.table, attr->name, &view);
        int status = d.check(data, attr->name, &view);
        if (status != SHEAF_OK) return status;
    }
    resetIterator(attr);
    return genericSet(d.table, data, attr->name, attr);
}

/* ---- creating ---- */

int handOut(sheaf_int_object_s *obj, int status, sheaf_int_object_s **out) {
    // Takes over obj in both cases: it goes to the caller or is destroyed, and on failure out is
    // left untouched.
    if (status != SHEAF_OK) {
        if (obj) destroy(obj);
        return status;
    }
    *out = obj;
    return SHEAF_OK;
}

Builder::Builder(const TypeDesc &d, sheaf_int_object_s **out)
    : d_(d), out_(out), status_(SHEAF_ERR_INVALID) {
    if (!out) return;
    status_ = typeNew(d, &base_);
    // Setters write through top_, whereas handBack reaches into the record of base_, the object
    // made from this descriptor.
    top_ = base_;
}

void Builder::record(int status, const char *name) {
    if (status != SHEAF_OK) {
        status_ = status;
        return;
    }
    // Reached after a successful set, so handBack never touches a field whose set failed.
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
    // Once stored, the value belongs to the new object if finish succeeds and to the caller if it
    // fails.
    if (status_ == SHEAF_OK) record(setObjectAttribute(top_, name, value), value ? name : nullptr);
    return *this;
}

Builder &Builder::givenList(const char *name, void **values) {
    if (status_ == SHEAF_OK)
        record(setObjectsAttribute(top_, name, values), values && values[0] ? name : nullptr);
    return *this;
}

void Builder::fail(int status) {
    if (status_ == SHEAF_OK) status_ = status;
}

/* Empties the fields that hold the caller's values without freeing them. */
void Builder::handBack() {
    for (int i = 0; i < n_given_; ++i) {
        const sheaf_attr_info_s *row = getAttrInfo(d_.table, given_[i]);
        if (!row || !isTypeFreed(row->value_type)) continue;
        // A reference to the field itself, so the null assigned below lands in the record.
        void **&slot = *static_cast<void ***>(getPtrToData(row->field, base_->data));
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
        // Order matters: destroy frees what the fields still hold, so the caller's values have to
        // be out by then.
        handBack();
        destroy(top_);
        top_ = base_ = nullptr;
    }
    return status_;
}

/* ---- cloning ---- */

int cloneOfType(const TypeDesc &d, sheaf_int_object_s **out, sheaf_int_object_s *src,
                int (*make)(sheaf_int_object_s **fresh)) {
    // typeClone tests for null pointers but not for the type, and reading another type's record
    // through this table would misread its fields.
    if (!isValid(src, d.type)) return SHEAF_ERR_INVALID;
    return typeClone(d, out, src, make);
}

int typeCloneAsSource(const TypeDesc &d, sheaf_int_object_s **out, sheaf_int_object_s *src,
                      MakeFn make) {
    // Out is tested here because handOut writes to it unconditionally on success.
    if (!out || !isValid(src, d.type)) return SHEAF_ERR_INVALID;
    sheaf_int_object_s *fresh = nullptr;
    int status = make(&fresh, src);
    if (status != SHEAF_OK) return status;
    status = cloneRows(d.table, d.get, src, fresh);
    // Unlike cloneOfType, this also clears values that make set and the source lacks, so the copy
    // doesn't gain any.
    if (status == SHEAF_OK) status = unsetWhereSourceLacks(d.table, src, fresh);
    return handOut(fresh, status, out);
}

} // namespace sheaf
