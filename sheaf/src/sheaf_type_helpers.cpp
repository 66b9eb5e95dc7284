/*
 * sheaf_type_helpers.cpp - value checks as data, the creating-function
 * builder and clones that copy exactly what their source has set.
 */
#include "sheaf_type_helpers.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace sheaf {

namespace {

const char kSpace = ' ';

bool textRefused(Check check, const char *text) {
    return check == Check::NotBlank ? isBlank(text) : std::strchr(text, kSpace) != nullptr;
}

/* Traces the rule's text with what it shows; 2. */
int refuse(const Rule &rule, const char *name, const char *text, double number) {
    switch (rule.shown) {
    case Shown::Name:
        sheaf_trace(rule.text, name);
        break;
    case Shown::NameText:
        sheaf_trace(rule.text, name, text ? text : "");
        break;
    case Shown::NameInt:
        sheaf_trace(rule.text, name, traceInt(number));
        break;
    case Shown::NameReal:
        sheaf_trace(rule.text, name, number);
        break;
    }
    return SHEAF_ERR_INVALID;
}

/* Values of another kind than the rule reads pass: the set refuses them
 * by their kind. */
int apply(const Rule &rule, const sheaf_attr_info_s *row, const char *name,
          const sheaf_int_attr_s *attr) {
    switch (rule.check) {
    case Check::Required:
        return holdsValue(row, attr) ? SHEAF_OK : refuse(rule, name, nullptr, 0);
    case Check::NotBlank:
    case Check::NoSpace:
        if (vtype(attr->value_type) != VType::String) return SHEAF_OK;
        for (int i = 0; i < attr->count; ++i) {
            const char *text = static_cast<const char *>(pointerAt(attr, i));
            if (!text) break; /* the set stores nothing past a missing value */
            if (textRefused(rule.check, text)) return refuse(rule, name, text, 0);
        }
        return SHEAF_OK;
    case Check::Switch: {
        int value = 0;
        if (!firstInt(attr, &value)) return SHEAF_OK;
        return value >= -1 && value <= 1 ? SHEAF_OK : refuse(rule, name, nullptr, value);
    }
    case Check::Range:
    case Check::RangeAlways: {
        double value = 0;
        if (!firstNumber(attr, &value)) return SHEAF_OK;
        if (rule.check == Check::Range && row->has_not_set && value == row->not_set_default)
            return SHEAF_OK;
        /* written so that NaN is outside every range */
        return value >= rule.lo && value <= rule.hi ? SHEAF_OK : refuse(rule, name, nullptr, value);
    }
    }
    return SHEAF_OK;
}

/* Sets a row to its not-set value: the default for numbers, no value for
 * the others. */
int setNotSet(sheaf_int_object_s *obj, const sheaf_attr_info_s *row) {
    int32_t int_default = static_cast<int32_t>(row->not_set_default);
    double double_default = row->not_set_default;
    void *first = nullptr;
    VType t = vtype(row->value_type);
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
        if (hasNextValue(in_source.get()) || !hasNextValue(in_clone.get())) continue;
        int status = setNotSet(clone, row);
        if (status != SHEAF_OK) return status;
    }
    return SHEAF_OK;
}

} // namespace

int runRules(const Rule *rules, size_t count, const sheaf_attr_info_s *table, const char *name,
             const sheaf_int_attr_s *attr) {
    const sheaf_attr_info_s *row = getAttrInfo(table, name);
    if (!row || !attr) return SHEAF_OK;
    for (size_t i = 0; i < count; ++i) {
        if (std::strcmp(rules[i].attr, name) != 0) continue;
        int status = apply(rules[i], row, name, attr);
        if (status != SHEAF_OK) return status;
    }
    return SHEAF_OK;
}

bool holdsValue(const sheaf_attr_info_s *row, const sheaf_int_attr_s *attr) {
    if (!attr || attr->count < 1) return false;
    bool rule = row && row->has_not_set;
    VType t = vtype(attr->value_type);
    if (isNumeric(t)) {
        double value = 0;
        firstNumber(attr, &value);
        return !(rule && value == row->not_set_default);
    }
    const void *first = pointerAt(attr, 0);
    if (!first) return false;
    if (t == VType::IntegerList)
        return !(rule && *static_cast<const int32_t *>(first) == row->not_set_default);
    return true;
}

int traceInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

int typeSetAsGiven(const TypeDesc &d, void *data, sheaf_int_attr_s *attr) {
    if (!attr) return SHEAF_ERR_INVALID;
    if (d.check) {
        int status = d.check(data, attr->name, attr);
        if (status != SHEAF_OK) return status;
    }
    resetIterator(attr);
    return genericSet(d.table, data, attr->name, attr);
}

int typeCloneAsSource(const TypeDesc &d, sheaf_int_object_s **out, sheaf_int_object_s *src,
                      MakeFn make) {
    if (!out || !isValid(src, d.type)) return SHEAF_ERR_INVALID;
    sheaf_int_object_s *fresh = nullptr;
    int status = make(&fresh, src);
    if (status != SHEAF_OK) return status;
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
    if (!out) return;
    status_ = typeNew(d, &base_);
    top_ = base_;
}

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
        handBack();
        destroy(top_);
        top_ = base_ = nullptr;
    }
    return status_;
}

} // namespace sheaf
