// Helpers the libferrix tests share.
#ifndef FERRIX_JMF_TEST_SUPPORT_H
#define FERRIX_JMF_TEST_SUPPORT_H

#include "JtRuntimeException.h"

#include <cstdint>
#include <functional>

namespace ferrix_test {

// codeOf - the code of the JtRuntimeException f throws, 0 when none.
inline int16_t codeOf(const std::function<void()> &f) {
    try {
        f();
    } catch (const JtRuntimeException &e) {
        return e.getCode();
    }
    return 0;
}

} // namespace ferrix_test

#endif // FERRIX_JMF_TEST_SUPPORT_H
