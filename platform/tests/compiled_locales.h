// Locales the tests compile from their own definitions, so that they need
// nothing of the system's locale sources: a temporary directory, which
// LOCPATH is to name, holding an ASCII character map and the compiled
// locales; and the two measurement locales "tt_MT" (metric) and "tt_US" (US
// customary).
#ifndef PLATFORM_TESTS_COMPILED_LOCALES_H
#define PLATFORM_TESTS_COMPILED_LOCALES_H

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace platform_test {

class LocaleDirectory {
  public:
    LocaleDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "test-locale-XXXXXX");
        if (::mkdtemp(&pattern[0]) == nullptr) return;
        path_ = pattern;
        std::ofstream out(charmap());
        out << "<code_set_name> ANSI_X3.4-1968\n<comment_char> %\n<escape_char> /\n"
               "<mb_cur_min> 1\n<mb_cur_max> 1\nCHARMAP\n";
        char line[32];
        for (int code = 0; code < 128; ++code) {
            std::snprintf(line, sizeof line, "<U%04X> /x%02x\n", code, code);
            out << line;
        }
        out << "END CHARMAP\n";
    }
    ~LocaleDirectory() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    LocaleDirectory(const LocaleDirectory &) = delete;
    LocaleDirectory &operator=(const LocaleDirectory &) = delete;

    const std::string &path() const { return path_; }

    // Compiles the locale name from the text of one category; true when
    // that category's file came out.
    bool compile(const char *name, const char *category, const std::string &body) const {
        if (path_.empty()) return false;
        const std::string source = path_ + "/" + name + ".def";
        {
            std::ofstream out(source);
            out << "comment_char %\nescape_char /\n"
                << category << "\n"
                << body << "END " << category << "\n";
        }
        const std::string command = "localedef -c -i '" + source + "' -f '" + charmap() + "' '" +
                                    path_ + "/" + name + "' >/dev/null 2>&1";
        // localedef reports the categories we leave out; the files tell.
        (void)std::system(command.c_str());
        return std::filesystem::exists(path_ + "/" + name + "/" + category);
    }

  private:
    std::string charmap() const { return path_ + "/ascii.charmap"; }

    std::string path_;
};

class MeasurementLocales {
  public:
    static constexpr const char *kMetric = "tt_MT";
    static constexpr const char *kUS = "tt_US";

    static const MeasurementLocales &instance() {
        static const MeasurementLocales locales;
        return locales;
    }
    const std::string &path() const { return directory_.path(); }
    bool ok() const { return ok_; }

  private:
    MeasurementLocales()
        : ok_(directory_.compile(kMetric, "LC_MEASUREMENT", "measurement 1\n") &&
              directory_.compile(kUS, "LC_MEASUREMENT", "measurement 2\n")) {}

    LocaleDirectory directory_;
    bool ok_;
};

// One environment variable, set (or unset with a null value) for the
// lifetime of the object.
class ScopedVariable {
  public:
    ScopedVariable(const char *name, const char *value) : name_(name) {
        const char *current = std::getenv(name);
        had_ = current != nullptr;
        if (had_) saved_ = current;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable() {
        if (had_)
            ::setenv(name_.c_str(), saved_.c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

  private:
    std::string name_;
    std::string saved_;
    bool had_ = false;
};

// The user's measurement locale named name (LC_ALL and LANG out of the way)
// while it lives.
class UserMeasurement {
  public:
    explicit UserMeasurement(const char *name)
        : locpath_("LOCPATH", MeasurementLocales::instance().path().c_str()),
          all_("LC_ALL", nullptr), lang_("LANG", nullptr), measurement_("LC_MEASUREMENT", name) {}

  private:
    ScopedVariable locpath_, all_, lang_, measurement_;
};

} // namespace platform_test

#endif // PLATFORM_TESTS_COMPILED_LOCALES_H
