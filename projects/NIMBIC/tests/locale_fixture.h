// Locale set-ups for the tests: a process locale switched for one test, an
// environment variable set for one test, and a locale whose decimal separator
// is "," compiled from our own definition.
#ifndef NIMBIC_TESTS_LOCALE_FIXTURE_H
#define NIMBIC_TESTS_LOCALE_FIXTURE_H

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
class ScopedEnv {
  public:
    ScopedEnv(const char *name, const char *value) : name_(name) {
        const char *current = std::getenv(name);
        had_ = current != nullptr;
        if (had_) saved_ = current;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (had_)
            ::setenv(name_.c_str(), saved_.c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }

  private:
    std::string name_;
    std::string saved_;
    bool had_ = false;
};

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
    const std::string &path() const { return path_; }
    bool ok() const { return ok_; }

    CommaLocale(const CommaLocale &) = delete;
    CommaLocale &operator=(const CommaLocale &) = delete;
    ~CommaLocale() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }

  private:
    CommaLocale() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nimbic-locale-XXXXXX");
        if (::mkdtemp(&pattern[0]) == nullptr) return;
        path_ = pattern;
        const std::string charmap = path_ + "/ascii.charmap";
        const std::string source = path_ + "/comma.def";
        {
            std::ofstream out(charmap);
            out << "<code_set_name> ANSI_X3.4-1968\n<comment_char> %\n<escape_char> /\n"
                   "<mb_cur_min> 1\n<mb_cur_max> 1\nCHARMAP\n";
            char line[32];
            for (int code = 0; code < 128; ++code) {
                std::snprintf(line, sizeof line, "<U%04X> /x%02x\n", code, code);
                out << line;
            }
            out << "END CHARMAP\n";
        }
        {
            std::ofstream out(source);
            out << "comment_char %\nescape_char /\nLC_NUMERIC\n"
                   "decimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\ngrouping 3;3\n"
                   "END LC_NUMERIC\n";
        }
        const std::string command = "localedef -c -i '" + source + "' -f '" + charmap + "' '" +
                                    path_ + "/" + kName + "' >/dev/null 2>&1";
        // localedef reports the categories we leave out; the files tell.
        (void)std::system(command.c_str());
        ok_ = std::filesystem::exists(path_ + "/" + kName + "/LC_NUMERIC");
    }

    std::string path_;
    bool ok_ = false;
};

} // namespace nimbic_test

#endif // NIMBIC_TESTS_LOCALE_FIXTURE_H
