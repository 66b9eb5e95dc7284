// Locale set-ups for the tests: a process locale switched for one test, an
// environment variable set for one test, and a locale whose decimal separator
// is "," compiled from our own definition.
#ifndef NIMBIC_TESTS_LOCALE_FIXTURE_H
#define NIMBIC_TESTS_LOCALE_FIXTURE_H

#include "compiled_locales.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace nimbic_test {

// The process's locale for LC_ALL, switched for the lifetime of the object.
class ScopedProcessLocale {
  public:
    explicit ScopedProcessLocale(const char *name) {
        const char *current = std::setlocale(LC_ALL, nullptr);
        saved_ = current != nullptr ? current : "C";
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedProcessLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    bool ok() const { return ok_; }

  private:
    std::string saved_;
    bool ok_ = false;
};

// One environment variable, set (or unset with a null value) for the
// lifetime of the object.
typedef platform_test::ScopedVariable ScopedEnv;

// The name of a locale that writes numbers with a decimal comma. Its files
// are compiled once per process into a temporary directory, which is to be
// named by LOCPATH; the locale needs nothing of the system's locale sources.
class CommaLocale {
  public:
    static constexpr const char *kName = "tt_CM";

    static const CommaLocale &instance() {
        static const CommaLocale locale;
        return locale;
    }
    const std::string &path() const { return directory_.path(); }
    bool ok() const { return ok_; }

  private:
    CommaLocale()
        : ok_(directory_.compile(kName, "LC_NUMERIC",
                                 "decimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                                 "grouping 3;3\n")) {}

    platform_test::LocaleDirectory directory_;
    bool ok_;
};

} // namespace nimbic_test

#endif // NIMBIC_TESTS_LOCALE_FIXTURE_H
