/*
 * sheaf_type_support.cpp - the rule runner behind the types' value checks
 * and the shared ends of their creating and clone functions.
 */
#include "sheaf_type_support.h"

#include <climits>
#include <cmath>
#include <cstring>

namespace sheaf {

const char kBlankText[] =
    "Attempted to set %s to empty string or a string that contains only spaces.\n";
const char kRequiredText[] = "Attempted to unset required attribute %s.\n";

namespace {

bool refusesNumber(const Rule &rule, double v) {
    if (std::isnan(v)) return true;
    if (rule.refuse == Refuse::NotAbove) return !(v > rule.lo);
    return v < rule.lo || v > rule.hi;
}

/* The refused text of a text rule, or none when every value passes. */
const char *refusedText(const Rule &rule, const sheaf_int_attr_s *attr) {
    for (int i = 0; i < attr->count; ++i) {
        const char *text = static_cast<const char *>(pointerAt(attr, i));
        if (!text) break; /* nothing after a missing value is stored */
        if (rule.refuse == Refuse::SpaceChar) {
            if (std::strchr(text, ' ')) return text;
            continue;
        }
        if (isBlank(text) || (rule.refuse == Refuse::Spaces && hasBlankChar(text))) return text;
    }
    return nullptr;
}

int refuseText(const Rule &rule, const char *name, const char *text) {
    if (rule.shown == Shown::Text)
        sheaf_trace(rule.text, name, text);
    else
        sheaf_trace(rule.text, name);
    return SHEAF_ERR_INVALID;
}

int runRule(const Rule &rule, const char *name, sheaf_int_attr_s *attr) {
    if (rule.refuse == Refuse::Unset) {
        if (holdsValue(attr)) return SHEAF_OK;
        sheaf_trace(rule.text, name);
        return SHEAF_ERR_INVALID;
    }
    if (!holdsValue(attr)) return SHEAF_OK;
    if (rule.refuse == Refuse::Blank || rule.refuse == Refuse::Spaces ||
        rule.refuse == Refuse::SpaceChar) {
        if (vtype(attr->value_type) != VType::String) return SHEAF_OK;
        const char *text = refusedText(rule, attr);
        return text ? refuseText(rule, name, text) : SHEAF_OK;
    }
    if (rule.shown == Shown::Int) {
        int v = 0;
        if (!firstInt(attr, &v) || !refusesNumber(rule, v)) return SHEAF_OK;
        sheaf_trace(rule.text, name, v);
        return SHEAF_ERR_INVALID;
    }
    double v = 0.0;
    if (!firstNumber(attr, &v) || !refusesNumber(rule, v)) return SHEAF_OK;
    if (rule.shown == Shown::Whole)
        sheaf_trace(rule.text, name, wholeNumber(v));
    else
        sheaf_trace(rule.text, name, v);
    return SHEAF_ERR_INVALID;
}

} // namespace

int wholeNumber(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

bool holdsValue(sheaf_int_attr_s *attr) {
    if (!attr) return false;
    resetIterator(attr);
    if (!hasNextValue(attr)) return false;
    return isNumeric(vtype(attr->value_type)) || pointerAt(attr, 0) != nullptr;
}

int runRules(const Rule *rules, size_t count, const char *name, sheaf_int_attr_s *attr) {
    if (!name || !attr) return SHEAF_OK;
    for (size_t i = 0; i < count; ++i) {
        if (std::strcmp(rules[i].attr, name) != 0) continue;
        int status = runRule(rules[i], name, attr);
        if (status != SHEAF_OK) return status;
    }
    return SHEAF_OK;
}

int handOut(sheaf_int_object_s *obj, int status, sheaf_int_object_s **out) {
    if (status != SHEAF_OK) {
        if (obj) destroy(obj);
        return status;
    }
    *out = obj;
    return SHEAF_OK;
}

int cloneOfType(const TypeDesc &d, sheaf_int_object_s **out, sheaf_int_object_s *src,
                int (*make)(sheaf_int_object_s **fresh)) {
    if (!isValid(src, d.type)) return SHEAF_ERR_INVALID;
    return typeClone(d, out, src, make);
}

} // namespace sheaf
