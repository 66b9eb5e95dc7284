#include "platform/atomic_file.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Links followed before giving up, as the kernel's own limit.
constexpr int kLinkHops = 40;
// Names tried for the new file beside the target before giving up.
constexpr int kTemporaryNameTries = 16;
// Mode of a new file, before the umask.
constexpr mode_t kNewFileMode = 0666;

// The file path names once the links on its last part are followed; a
// dangling link gives the path it points at. False (ELOOP) for a cycle.
bool followLinks(std::string path, std::string *target) {
    for (int hop = 0; hop < kLinkHops; ++hop) {
        char text[PATH_MAX];
        const ssize_t n = readlink(path.c_str(), text, sizeof text);
        if (n < 0) {
            *target = path; // no link: the path itself
            return true;
        }
        if (static_cast<size_t>(n) >= sizeof text) {
            errno = ENAMETOOLONG;
            return false;
        }
        const std::string link(text, static_cast<size_t>(n));
        // a relative link is relative to the link's own folder
        const size_t slash = path.rfind('/');
        path =
            link[0] == '/' || slash == std::string::npos ? link : path.substr(0, slash + 1) + link;
    }
    errno = ELOOP;
    return false;
}

bool writeAll(int fd, const std::string &bytes) {
    const char *next = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = write(fd, next, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        next += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Closes fd; false when it or the earlier steps failed, errno kept from the first failure.
bool closeAfter(int fd, bool ok) {
    const int earlier = errno;
    const bool closed = close(fd) == 0;
    if (!ok) errno = earlier;
    return ok && closed;
}

// A device or a pipe takes the bytes itself. The open does not wait for a
// pipe's reader: a pipe nobody reads is refused (ENXIO) instead of hanging.
bool writeInPlace(const std::string &target, const std::string &bytes) {
    const int fd = open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    const int flags = fcntl(fd, F_GETFL);
    const bool ok =
        flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 && writeAll(fd, bytes);
    return closeAfter(fd, ok);
}

// A new file beside target, opened for writing; -1 when none can be made.
int createBeside(const std::string &target, std::string *made) {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int i = 0; i < kTemporaryNameTries; ++i) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".tmp%08x", static_cast<unsigned>(random()));
        // named before it is made: nothing that may throw comes after
        *made = target + suffix;
        const int fd = open(made->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The bytes into a new file in target's folder, renamed over target once on
// disk; every failure removes the new file.
bool replace(const std::string &target, const std::string &bytes, const struct stat *existing) {
    std::string temporary;
    const int fd = createBeside(target, &temporary);
    if (fd < 0) return false;
    bool ok = (!existing || fchmod(fd, existing->st_mode & 07777) == 0) && writeAll(fd, bytes) &&
              fsync(fd) == 0;
    ok = closeAfter(fd, ok) && rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        const int failure = errno;
        unlink(temporary.c_str());
        errno = failure;
    }
    return ok;
}

bool writeTarget(const std::string &path, const std::string &bytes) {
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    std::string target;
    if (!followLinks(path, &target)) return false;
    struct stat st {};
    if (stat(target.c_str(), &st) != 0) return errno == ENOENT && replace(target, bytes, nullptr);
    if (S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return false;
    }
    return S_ISREG(st.st_mode) ? replace(target, bytes, &st) : writeInPlace(target, bytes);
}

} // namespace

bool writeFileAtomically(const std::string &path, const std::string &bytes, std::string *error) {
    errno = 0;
    if (writeTarget(path, bytes)) return true;
    if (error) *error = "cannot write \"" + path + "\": " + std::strerror(errno);
    return false;
}

} // namespace platform
