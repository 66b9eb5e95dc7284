// Job-ticket fixtures of the import tests: the JDF files of tests/data/import
// and temporary files holding variants of them.
#ifndef NIMBIC_TESTS_TICKET_FIXTURE_H
#define NIMBIC_TESTS_TICKET_FIXTURE_H

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace nimbic_test {

inline std::string readFixture(const std::string &name) {
    const char *dir = std::getenv("TEST_DATA_DIR");
    std::ifstream in(std::string(dir != nullptr ? dir : ".") + "/tests/data/import/" + name,
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string replaced(std::string text, const std::string &from, const std::string &to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

inline std::wstring widePath(const std::string &path) {
    return std::wstring(path.begin(), path.end());
}

// A file with the given bytes, removed with the object.
class TempTicket {
  public:
    explicit TempTicket(const std::string &bytes) {
        char name[] = "/tmp/nimbic_ticket_XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd >= 0) {
            path_ = name;
            const ssize_t written = ::write(fd, bytes.data(), bytes.size());
            ok_ = written == static_cast<ssize_t>(bytes.size());
            ::close(fd);
        }
    }
    ~TempTicket() {
        if (!path_.empty()) std::remove(path_.c_str());
    }
    TempTicket(const TempTicket &) = delete;
    TempTicket &operator=(const TempTicket &) = delete;
    bool ok() const { return ok_; }
    const std::string &path() const { return path_; }
    std::wstring wide() const { return widePath(path_); }

  private:
    std::string path_;
    bool ok_ = false;
};

} // namespace nimbic_test

#endif // NIMBIC_TESTS_TICKET_FIXTURE_H
