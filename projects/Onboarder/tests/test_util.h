// Helpers shared by the set-up tool's tests.
#ifndef ONBOARDER_TEST_UTIL_H
#define ONBOARDER_TEST_UTIL_H

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace onboarder_test {

// A temporary directory removed with the object.
class TempDir {
  public:
    TempDir() {
        // mkdtemp writes the final name over the X characters, so it needs a writable buffer. If
        // it fails, path_ stays empty.
        std::string pattern = (std::filesystem::temp_directory_path() / "onb-XXXXXX").string();
        if (mkdtemp(&pattern[0]) != nullptr) path_ = pattern;
    }
    ~TempDir() {
        // The error_code overload reports failures without throwing, which a destructor must not
        // do.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the directory while the other object still uses it.
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    const std::string &path() const { return path_; }
    // Bare names of the direct entries, in no particular order.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        std::error_code ignored;
        for (const auto &entry : std::filesystem::directory_iterator(path_, ignored))
            names.push_back(entry.path().filename().string());
        return names;
    }

  private:
    std::string path_;
};

// A file that cannot be opened reads as an empty text.
inline std::string readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeFile(const std::string &path, const std::string &text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the function returns.
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace onboarder_test

#endif // ONBOARDER_TEST_UTIL_H
