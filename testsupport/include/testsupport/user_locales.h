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

// The folder LOCPATH is to name for name to load, compiling it the first
// time; empty, with the reason in *why, when it cannot be made here.
std::string userLocalePath(const std::string &name, std::string *why);

// The process set to name as a desktop application sets it at start
// (LOCPATH, LC_ALL and setlocale(LC_ALL, "")) for the object's lifetime;
// everything is put back when it ends. ok() is false, with the reason, when
// the locale could not be made or set.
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

} // namespace testsupport

#endif // TESTSUPPORT_USER_LOCALES_H
