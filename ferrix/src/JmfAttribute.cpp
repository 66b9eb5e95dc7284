// JmfAttribute.cpp - typed attributes and their equality.
#include "JmfAttribute.h"

#include "EAttribute.h"
#include "JmfObject.h"
#include "JtRuntimeException.h"
#include "JtTimePeriod.h"

#include <sheaf_api.h>

#include <cctype>
#include <cstring>
#include <vector>

namespace {

// The name's text when its marker is want and the value is present, else
// a refusal before anything is adopted.
const char *accepted(const JtAttrName &name, char want, bool present) {
    // Runs while the base class arguments are evaluated, so a refusal throws before the attribute
    // exists. For example @Jmf-DEV_ID offered with an int wants '!' and is refused.
    const char *text = name.toString();
    if (!text || text[0] != want || !present)
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST, "value refused");
    return text;
}

// A child-object name starts with its class name: no marker at all.
bool isUnmarked(const char *name) {
    // The cast is needed because isalpha is undefined for a negative char.
    return name && std::isalpha(static_cast<unsigned char>(name[0]));
}

bool valuesEqual(int type, void *a, void *b) {
    // Two null values are equal, a null and a value are not; the cases below can then dereference
    // both.
    if (!a || !b) return a == b;
    switch (type) {
    case JmfAttribute::STRING:
        return std::strcmp(static_cast<char *>(a), static_cast<char *>(b)) == 0;
    case JmfAttribute::OBJECT:
        return static_cast<JmfObject *>(a)->objectsEqual(static_cast<JmfObject *>(a),
                                                         static_cast<JmfObject *>(b));
    case JmfAttribute::ENUMERATION: {
        // Constants are compared by their text, not by address, so two constants with the same
        // text count as equal.
        const char *x = static_cast<const EAttribute *>(a)->toString();
        const char *y = static_cast<const EAttribute *>(b)->toString();
        return x && y ? std::strcmp(x, y) == 0 : x == y;
    }
    case JmfAttribute::INTEGER:
        return *static_cast<int *>(a) == *static_cast<int *>(b);
    case JmfAttribute::DOUBLE:
        // An exact comparison without tolerance; a NaN does not even equal itself, so an attribute
        // that holds one differs from a copy of itself.
        return *static_cast<double *>(a) == *static_cast<double *>(b);
    case JmfAttribute::BOOLEAN:
        return *static_cast<bool *>(a) == *static_cast<bool *>(b);
    case JmfAttribute::TIME_PERIOD:
        return std::strcmp(static_cast<JtTimePeriod *>(a)->toString(),
                           static_cast<JtTimePeriod *>(b)->toString()) == 0;
    default:
        return compareObjects(static_cast<sheaf_int_object_s *>(a),
                              static_cast<sheaf_int_object_s *>(b)) == 0;
    }
}

} // namespace

JmfAttribute::JmfAttribute(const JtAttrName &name, const char *value)
    : JtAttribute(accepted(name, '@', value != nullptr), const_cast<char *>(value)), type(STRING),
      maxChars(name.getMaximumNrCharactersSupported()) {}

JmfAttribute::JmfAttribute(const JtAttrName &name, int *value)
    : JtAttribute(accepted(name, '!', value != nullptr), value), type(INTEGER) {}

JmfAttribute::JmfAttribute(const JtAttrName &name, double *value)
    : JtAttribute(accepted(name, '%', value != nullptr), value), type(DOUBLE) {}

JmfAttribute::JmfAttribute(const JtAttrName &name, bool *value)
    : JtAttribute(accepted(name, '^', value != nullptr), value), type(BOOLEAN) {}

// Passes true for presence, so unlike its siblings this constructor does not refuse a null value;
// only the marker is checked.
JmfAttribute::JmfAttribute(const JtAttrName &name, JtTimePeriod *value)
    : JtAttribute(accepted(name, '~', true), value), type(TIME_PERIOD) {}

JmfAttribute::JmfAttribute(const JtAttrName &name, const EAttribute *value)
    : JtAttribute(accepted(name, '#', value != nullptr), const_cast<EAttribute *>(value)),
      type(ENUMERATION) {}

// There is no fixed marker to ask for, so the name's own first character is passed as the wanted
// one and isUnmarked does the real test: Jmf-MESSAGE passes, @Jmf-DEV_ID does not. A null name is
// refused inside accepted.
JmfAttribute::JmfAttribute(const JtAttrName &name, JmfObject *value)
    : JtAttribute(accepted(name, name.toString() ? name.toString()[0] : '\0',
                           value != nullptr && isUnmarked(name.toString())),
                  value),
      type(OBJECT) {}

JmfAttribute::JmfAttribute(const JtAttrName &name, sheaf_int_object_s *value)
    : JtAttribute(accepted(name, '&', value != nullptr), value), type(SHEAF_OBJECT) {}

int JmfAttribute::getTypeOfAttribute() const {
    return type;
}

unsigned int JmfAttribute::getMaximumNrCharactersSupported() const {
    return maxChars;
}

// Compares the values as an unordered collection, after the cheap checks on type, name and count.
// Two null attributes are equal.
bool JmfAttribute::attributesEqual(JmfAttribute *a, JmfAttribute *b) {
    if (!a && !b) return true;
    if (!a || !b || a->type != b->type) return false;
    if (a == b) return true;
    if (std::strcmp(a->getName(), b->getName()) != 0) return false;
    if (a->getNumValues() != b->getNumValues()) return false;
    std::list<void *> mine = a->getValues();
    std::list<void *> theirs = b->getValues();
    // Marks the values of b already paired, so duplicates count. With A, A, B against A, B, B the
    // first A takes the only A, the second finds none and the result is false.
    std::vector<bool> matched(theirs.size(), false);
    for (void *value : mine) {
        size_t i = 0;
        bool found = false;
        for (void *other : theirs) {
            if (!matched[i] && valuesEqual(a->type, value, other)) {
                matched[i] = found = true;
                break;
            }
            ++i;
        }
        if (!found) return false;
    }
    // The counts are equal and each value of a has its own partner in b, so nothing in b can be
    // left over.
    return true;
}
