/*
 * Compiles system locales on demand into a cache folder and selects them through LOCPATH and
 * LC_ALL. userLocalePath() is the way in to compile(); a mutex orders the threads of one process,
 * and a file lock orders processes. ScopedUserLocale applies a locale to the running process and
 * puts the old state back on destruction, while userLocaleEnvironment() returns the same two
 * variables without setting them.
 */
#include "testsupport/user_locales.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

namespace testsupport {
namespace {

namespace fs = std::filesystem;

const char kSources[] = "/usr/share/i18n/locales";
const char kCharmaps[] = "/usr/share/i18n/charmaps";

// The character set a locale's name gives after its dot ("UTF-8" for
// "de_DE.UTF-8", "ISO-8859-1" for "en_US.ISO-8859-1").
std::string charsetOf(const std::string &name) {
    const std::size_t dot = name.find('.');
    return dot == std::string::npos ? "UTF-8" : name.substr(dot + 1);
}

std::string cacheFolder() { return TESTSUPPORT_LOCALE_CACHE; }

// One compile per build folder, whichever test process asks first: the
// others wait on the lock and then find the finished folder.
bool compile(const std::string &name, std::string *why) {
    const std::string folder = cacheFolder();
    const fs::path target = fs::path(folder) / name;
    // Needs no lock, because a finished folder appears under this name in one rename.
    if (fs::exists(target / "LC_CTYPE") && fs::exists(target / "LC_NUMERIC")) return true;
    // "de_DE.UTF-8" splits into the source de_DE and the charmap file UTF-8.gz.
    const std::string source = name.substr(0, name.find('.'));
    const std::string charset = charsetOf(name);
    if (!fs::exists(fs::path(kSources) / source) ||
        !fs::exists(fs::path(kCharmaps) / (charset + ".gz"))) {
        *why = "the locale sources of " + name + " are not installed (package locales)";
        return false;
    }
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const std::string lockPath = folder + "/.lock";
    // O_CLOEXEC keeps localedef from inheriting the descriptor, and with it the lock.
    const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
        *why = "cannot lock " + lockPath;
        if (lock >= 0) ::close(lock);
        return false;
    }
    // Looks again under the lock, since another process may have finished the locale during the
    // wait.
    bool made = fs::exists(target / "LC_CTYPE") && fs::exists(target / "LC_NUMERIC");
    if (!made) {
        // The scratch folder lies beside the target, so the rename stays within one file system.
        // Remains of an interrupted run are cleared first.
        const fs::path scratch = fs::path(folder) / (name + ".new");
        fs::remove_all(scratch, ignored);
        const std::string command = "localedef -c -i '" + source + "' -f '" + charset + "' '" +
                                    scratch.string() + "' >/dev/null 2>&1";
        (void)std::system(command.c_str());
        // localedef warns about parts of some sources; the files tell.
        if (fs::exists(scratch / "LC_CTYPE") && fs::exists(scratch / "LC_NUMERIC")) {
            // A rename cannot replace a folder that has content, so an incomplete target has to go
            // first. A successful rename also clears the error code, which makes it the result
            // that counts.
            fs::remove_all(target, ignored);
            fs::rename(scratch, target, ignored);
            made = !ignored;
        }
        if (!made) *why = "localedef could not compile " + name;
    }
    ::close(lock);
    return made;
}

// Keeps "unset" apart from "set but empty", so that restore() can bring back either state.
void save(const char *variable, bool *had, std::string *value) {
    const char *current = std::getenv(variable);
    *had = current != nullptr;
    if (*had) *value = current;
}

void restore(const char *variable, bool had, const std::string &value) {
    if (had)
        ::setenv(variable, value.c_str(), 1);
    else
        ::unsetenv(variable);
}

} // namespace

const std::vector<std::string> &userLocales() {
    static const std::vector<std::string> names = {"de_DE.UTF-8", "fr_FR.UTF-8", "tr_TR.UTF-8"};
    return names;
}

const std::vector<std::string> &hostLocales() {
    static const std::vector<std::string> names = {"C", kLatin1Locale, "en_US.UTF-8"};
    return names;
}

std::string userLocalePath(const std::string &name, std::string *why) {
    static std::mutex mutex;
    const std::lock_guard<std::mutex> hold(mutex);
    std::string reason;
    if (!compile(name, &reason)) {
        if (why) *why = reason;
        return std::string();
    }
    // Returns the folder above the locale, because LOCPATH names the place where the C library
    // looks up locale names.
    return cacheFolder();
}

ScopedUserLocale::ScopedUserLocale(const std::string &name) {
    save("LOCPATH", &locpath_.had, &locpath_.value);
    save("LC_ALL", &lcAll_.had, &lcAll_.value);
    const char *current = std::setlocale(LC_ALL, nullptr);
    // Copied at once, as later setlocale calls may overwrite the returned string.
    previous_ = current != nullptr ? current : "C";
    // "C" is built into the C library, so nothing is compiled and LOCPATH stays as it was.
    if (name == "C") {
        ::setenv("LC_ALL", "C", 1);
        ok_ = std::setlocale(LC_ALL, "") != nullptr;
        return;
    }
    const std::string path = userLocalePath(name, &why_);
    // Neither the environment nor the locale has changed yet, and why_ holds the reason.
    if (path.empty()) return;
    ::setenv("LOCPATH", path.c_str(), 1);
    ::setenv("LC_ALL", name.c_str(), 1);
    // The empty name makes setlocale read the environment, where LC_ALL outranks the other locale
    // variables.
    ok_ = std::setlocale(LC_ALL, "") != nullptr;
    if (!ok_) why_ = "setlocale refused " + name;
}

// Also runs after a constructor that gave up early, which is why the old values are saved before
// anything can fail.
ScopedUserLocale::~ScopedUserLocale() {
    std::setlocale(LC_ALL, previous_.c_str());
    restore("LOCPATH", locpath_.had, locpath_.value);
    restore("LC_ALL", lcAll_.had, lcAll_.value);
}

std::vector<std::pair<std::string, std::string>> userLocaleEnvironment(const std::string &name,
                                                                       std::string *why) {
    const std::string path = userLocalePath(name, why);
    // An empty list means failure; the reason is in why if the caller passed one.
    if (path.empty()) return {};
    return {{"LOCPATH", path}, {"LC_ALL", name}};
}

} // namespace testsupport
