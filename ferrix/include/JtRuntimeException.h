// JtRuntimeException.h - the one exception of libferrix: a numeric code.
#ifndef FERRIX_JT_RUNTIME_EXCEPTION_H
#define FERRIX_JT_RUNTIME_EXCEPTION_H

#include "ferrix_export.h"

#include <cstdint>
#include <string>

// Thrown by value, caught by reference. The explanatory text given to a
// constructor is not kept: callers act on the code alone.
class FERRIX_API JtRuntimeException {
  public:
    static constexpr int16_t SHEAF_INVALID_REQUEST = 1;
    static constexpr int16_t SHEAF_NOT_SUPPORTED = 2;
    static constexpr int16_t PARSER_MISSING_PARAM = 3;
    static constexpr int16_t PARSER_NO_RESOURCE_POOL_OR_LINK_POOL = 4;
    static constexpr int16_t SHEAF_FACTORY_INIT_ERROR = 5;
    static constexpr int16_t JDF_SYNTAX_ERROR = 6;

    explicit JtRuntimeException(int16_t code);
    JtRuntimeException(int16_t code, const std::string &message);

    int16_t getCode() const;

  private:
    int16_t code;
};

#endif // FERRIX_JT_RUNTIME_EXCEPTION_H
