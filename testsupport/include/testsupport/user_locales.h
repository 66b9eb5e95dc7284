// The desktop locales that machine text must not follow: "de_DE.UTF-8" and
// "fr_FR.UTF-8" write a decimal comma, "tr_TR.UTF-8" maps "i" and "I" to
// other letters than ASCII does. They are compiled from the system's locale
// sources once per build folder, so that the tests need no locale the host
// happens to have generated.
#ifndef TESTSUPPORT_USER_LOCALES_H
#define TESTSUPPORT_USER_LOCALES_H

#include <string>
#include <vector>

namespace testsupport {

// The three locales, in this order: two decimal-comma ones, then Turkish.
const std::vector<std::string> &userLocales();

// A locale whose character set is ISO-8859-1, not UTF-8.
const char kLatin1Locale[] = "en_US.ISO-8859-1";

// The character sets a host may run texts and file names under: "C" (what
// a program that never calls setlocale runs in, and LANG=C), the ISO-8859-1
// locale and "en_US.UTF-8".
const std::vector<std::string> &hostLocales();

// The folder LOCPATH is to name for name to load, compiling it the first
// time from the sources of the part before the dot and the character set
// after it (UTF-8 when the name has none); empty, with the reason in *why,
// when it cannot be made here.
std::string userLocalePath(const std::string &name, std::string *why);

// The process set to name as a desktop application sets it at start
// (LOCPATH, LC_ALL and setlocale(LC_ALL, "")) for the object's lifetime;
// everything is put back when it ends. "C" needs no LOCPATH. ok() is false,
// with the reason, when the locale could not be made or set.
class ScopedUserLocale {
  public:
    explicit ScopedUserLocale(const std::string &name);
    ~ScopedUserLocale();
    ScopedUserLocale(const ScopedUserLocale &) = delete;
    ScopedUserLocale &operator=(const ScopedUserLocale &) = delete;

    bool ok() const { return ok_; }
    const std::string &why() const { return why_; }

  private:
    struct Saved {
        bool had = false;
        std::string value;
    };
    Saved locpath_, lcAll_;
    std::string previous_;
    bool ok_ = false;
    std::string why_;
};

// The environment a child program needs to start in name: LOCPATH and
// LC_ALL, as pairs to set; empty with the reason when it cannot be made.
std::vector<std::pair<std::string, std::string>> userLocaleEnvironment(const std::string &name,
                                                                        std::string *why);

// Runs check() with the process set to name as ScopedUserLocale sets it;
// when it cannot be set, adds the reason to *why instead.
template <typename Check> void underLocale(const std::string &name, std::string *why, Check check) {
    ScopedUserLocale locale(name);
    if (!locale.ok()) {
        *why += name + ": " + locale.why() + "; ";
        return;
    }
    check();
}

// Runs check(name) once under each host locale that can be set here; the
// reasons of those that could not be set, empty when every one ran.
template <typename Check> std::string underEveryHostLocale(Check check) {
    std::string why;
    for (const std::string &name : hostLocales())
        underLocale(name, &why, [&] { check(name); });
    return why;
}

} // namespace testsupport

#endif // TESTSUPPORT_USER_LOCALES_H
