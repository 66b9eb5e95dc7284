// Helpers the libferrix tests share.
#ifndef FERRIX_JMF_TEST_SUPPORT_H
#define FERRIX_JMF_TEST_SUPPORT_H

#include "JmfObject.h"
#include "JtRuntimeException.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <typeinfo>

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

// className - the dynamic class of a JMF object, as the code names it.
inline std::string className(const JmfObject *object) {
    int status = 0;
    char *name = abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status);
    std::string result = name ? name : "?";
    std::free(name);
    return result;
}

} // namespace ferrix_test

#endif // FERRIX_JMF_TEST_SUPPORT_H
