// JtRuntimeException.cpp - the library's exception.
#include "JtRuntimeException.h"

JtRuntimeException::JtRuntimeException(int16_t code) : code(code) {}

JtRuntimeException::JtRuntimeException(int16_t code, const std::string & /*message*/)
    : code(code) {}

int16_t JtRuntimeException::getCode() const {
    return code;
}
