// The code of the JtRuntimeException an action throws, 0 when it throws none.
#ifndef FERRIX_TESTS_EXCEPTION_CODE_H
#define FERRIX_TESTS_EXCEPTION_CODE_H

#include "JtRuntimeException.h"

#include <functional>

inline int codeOf(const std::function<void()> &action) {
    try {
        action();
    } catch (const JtRuntimeException &e) {
        return e.getCode();
    }
    return 0;
}

#endif // FERRIX_TESTS_EXCEPTION_CODE_H
