// JtAttrName.cpp - attribute names.
#include "JtAttrName.h"

const char *JtAttrName::toString() const {
    return name;
}

unsigned int JtAttrName::getMaximumNrCharactersSupported() const {
    return maxChars;
}
