// The rule that a capability the built-in table marks Required takes no
// default value.
#ifndef FERRIX_REQUIRED_DEFAULT_H
#define FERRIX_REQUIRED_DEFAULT_H

#include "CapAttribute.h"
#include "JtRuntimeException.h"

#include <string>

namespace required_default {

// A capability the table marks Required takes no default.
inline void refuseIfRequired(const std::string &name) {
    if (CapAttribute::capConfig.getRequired(name) == "true") {
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST,
                                 "The attribute " + name +
                                     " is required and it cannot have a default value!");
    }
}

} // namespace required_default

#endif // FERRIX_REQUIRED_DEFAULT_H
