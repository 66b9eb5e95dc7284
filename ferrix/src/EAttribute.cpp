// EAttribute.cpp - enumeration constants and their registration.
#include "EAttribute.h"

#include "JmfFactory.h"

#include <cstring>

char *EAttribute::copyText(const char *text) {
    if (!text) return nullptr;
    size_t size = std::strlen(text) + 1;
    char *copy = new char[size];
    std::memcpy(copy, text, size);
    return copy;
}

// A null value ends construction before anything is copied or registered.
EAttribute::EAttribute(const char *value, const char *enumName)
    : enumName(enumName ? enumName : "") {
    if (!value) return;
    this->value = copyText(value);
    JmfFactory::addAttribute(this, value);
}

// The key serves only for registration: toString and equals still work with value, so the two
// texts may differ.
EAttribute::EAttribute(const char *value, const char *key, const char *enumName)
    : enumName(enumName ? enumName : "") {
    if (!value || !key) return;
    this->value = copyText(value);
    JmfFactory::addAttribute(this, key);
}

EAttribute::~EAttribute() {
    delete[] value;
}

const char *EAttribute::toString() const {
    return value;
}

const char *EAttribute::toNormalizedString() const {
    return value;
}

// The pointer is read as a null-terminated text, so passing another EAttribute would compare the
// wrong bytes; a null on either side is unequal.
bool EAttribute::equals(const void *text) const {
    return text && value && std::strcmp(static_cast<const char *>(text), value) == 0;
}

int EAttribute::hashcode() const {
    return 0;
}

std::string EAttribute::getEnumName() const {
    return enumName;
}
