// Runs a check under each desktop locale (testsupport::userLocales()) as a
// desktop host sets it at start, so that a test can compare machine text
// with what the "C" locale gives. With the C++ global locale too, the host
// has also called std::locale::global(std::locale("")). A locale that cannot
// be made here skips the test with the reason.
#ifndef NIMBIC_TESTS_DESKTOP_LOCALES_H
#define NIMBIC_TESTS_DESKTOP_LOCALES_H

#include <testsupport/user_locales.h>

#include <gtest/gtest.h>

#include <locale>
#include <string>

namespace nimbic_test {

enum class CxxLocale { kClassic, kUsers };

template <typename Check> void underEveryUserLocale(CxxLocale cxx, Check check) {
    for (const std::string &name : testsupport::userLocales()) {
        testsupport::ScopedUserLocale user(name);
        if (!user.ok()) GTEST_SKIP() << name << ": " << user.why();
        SCOPED_TRACE(name);
        if (cxx == CxxLocale::kClassic) {
            check();
            continue;
        }
        const std::locale previous = std::locale::global(std::locale(""));
        check();
        std::locale::global(previous);
    }
}

} // namespace nimbic_test

#endif // NIMBIC_TESTS_DESKTOP_LOCALES_H
