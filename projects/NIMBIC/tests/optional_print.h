// Readable test failures for optional wide texts, the answer type of the
// keyword lookups.
#ifndef NIMBIC_TESTS_OPTIONAL_PRINT_H
#define NIMBIC_TESTS_OPTIONAL_PRINT_H

#include <boost/optional.hpp>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace boost {

inline void PrintTo(const optional<std::wstring> &answer, std::ostream *out) {
    if (answer)
        *out << testing::PrintToString(*answer);
    else
        *out << "(none)";
}

} // namespace boost

#endif // NIMBIC_TESTS_OPTIONAL_PRINT_H
