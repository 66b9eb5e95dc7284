// JtAttribute.cpp - named value lists freed by their marker.
#include "JtAttribute.h"

#include "JmfObject.h"
#include "JtRuntimeException.h"
#include "JtTimePeriod.h"
#include "Util.h"

#include <sheaf_api.h>

#include <cstring>
#include <memory>

namespace {

bool isBlank(const char *text) {
    return !text || Util::trim(text).empty();
}

[[noreturn]] void refuse(const char *why) {
    throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST, why);
}

// A new copy of the pointed-to number or flag; null is refused.
template <typename T> std::unique_ptr<T> copied(void *value) {
    if (!value) refuse("null value");
    return std::unique_ptr<T>(new T(*static_cast<T *>(value)));
}

} // namespace

char *JtAttribute::checkedName(const char *name) {
    if (isBlank(name)) refuse("attribute name missing");
    size_t size = std::strlen(name) + 1;
    char *copy = new char[size];
    std::memcpy(copy, name, size);
    return copy;
}

JtAttribute::JtAttribute(const char *name, void *value) : name(checkedName(name)) {
    try {
        addValue(value);
    } catch (...) {
        delete[] this->name;
        refuse("value refused");
    }
}

JtAttribute::JtAttribute(const char *name, std::list<void *> values)
    : name(checkedName(name)), values(values.begin(), values.end()) {}

JtAttribute::~JtAttribute() {
    for (void *value : values)
        freeValue(value);
    delete[] name;
}

char JtAttribute::marker() const {
    return name[0];
}

void JtAttribute::freeValue(void *value) const {
    if (!value) return;
    switch (marker()) {
    case '#':
        return; // static constants
    case '@':
        delete[] static_cast<char *>(value);
        return;
    case '!':
        delete static_cast<int *>(value);
        return;
    case '%':
        delete static_cast<double *>(value);
        return;
    case '^':
        delete static_cast<bool *>(value);
        return;
    case '~':
        delete static_cast<JtTimePeriod *>(value);
        return;
    case '&':
        destroy(static_cast<sheaf_int_object_s *>(value));
        return;
    default:
        delete static_cast<JmfObject *>(value);
    }
}

template <typename Owner> void JtAttribute::keep(Owner copy) {
    values.push_back(copy.get());
    copy.release();
}

void JtAttribute::addValue(void *value) {
    switch (marker()) {
    case '@': {
        const char *text = static_cast<const char *>(value);
        if (isBlank(text)) refuse("blank text value");
        size_t size = std::strlen(text) + 1;
        std::unique_ptr<char[]> copy(new char[size]);
        std::memcpy(copy.get(), text, size);
        keep(std::move(copy));
        break;
    }
    case '!':
        keep(copied<int>(value));
        break;
    case '%':
        keep(copied<double>(value));
        break;
    case '^':
        keep(copied<bool>(value));
        break;
    default:
        values.push_back(value);
    }
    position = 0;
}

const char *JtAttribute::getName() const {
    return name;
}

int JtAttribute::getNumValues() const {
    return static_cast<int>(values.size());
}

std::list<void *> JtAttribute::getValues() const {
    return std::list<void *>(values.begin(), values.end());
}

void JtAttribute::resetIterator() {
    position = 0;
}

bool JtAttribute::hasNext() const {
    return position < values.size();
}

void *JtAttribute::next() {
    return hasNext() ? values[position++] : nullptr;
}

bool JtAttribute::equals(void *other) const {
    return other == this;
}

int JtAttribute::hashCode() const {
    return 0;
}

bool JtAttribute::isEmptyStringValue(void *value) const {
    return marker() == '@' && isBlank(static_cast<const char *>(value));
}
