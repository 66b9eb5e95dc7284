#include "platform/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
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

// The folder that holds the last part of path.
std::string folderOf(const std::string &path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// As the kernel's protected_symlinks: a link in a sticky folder that
// everyone may write is followed only when it is this process's or the
// folder owner's, so no other user's link steers the write.
bool mayFollow(const std::string &link) {
    struct stat own {};
    struct stat folder {};
    if (lstat(link.c_str(), &own) != 0) return false;
    if (stat(folderOf(link).c_str(), &folder) != 0) return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || own.st_uid == geteuid() || own.st_uid == folder.st_uid;
}

// The file path names once the links on its last part are followed; a
// dangling link gives the path it points at. False (ELOOP) for a cycle,
// (EACCES) for a link mayFollow refuses.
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
        if (!mayFollow(path)) {
            errno = EACCES;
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
        if (n == 0) { // a device that takes nothing would be asked forever
            errno = EIO;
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

// Held while bytes go into a pipe: a reader that goes away makes the write
// fail with EPIPE instead of ending the process. SIGPIPE is blocked in this
// thread only, and one the write raised is taken back before the mask is.
class PipeSignalHeld {
  public:
    PipeSignalHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigemptyset(&pending);
        const bool waiting = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
        held_ = pthread_sigmask(SIG_BLOCK, &pipe_, &previous_) == 0;
        takeBack_ = held_ && !waiting; // one already waiting is not ours
    }
    ~PipeSignalHeld() {
        const int saved = errno;
        const struct timespec none {};
        if (takeBack_) sigtimedwait(&pipe_, nullptr, &none);
        if (held_) pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
        errno = saved;
    }
    PipeSignalHeld(const PipeSignalHeld &) = delete;
    PipeSignalHeld &operator=(const PipeSignalHeld &) = delete;

  private:
    sigset_t pipe_;
    sigset_t previous_;
    bool held_ = false;
    bool takeBack_ = false;
};

// A device or a pipe takes the bytes itself, reached as the kernel follows
// the links (/dev/stdout's to a pipe included). The open does not wait for
// a pipe's reader: a pipe nobody reads is refused (ENXIO) instead of
// hanging. A regular file put there since the path was looked at is left
// alone (EAGAIN): written in place it would keep the tail of its old text.
bool writeInPlace(const std::string &path, const std::string &bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    if (fstat(fd, &st) != 0 || S_ISREG(st.st_mode)) {
        if (S_ISREG(st.st_mode)) errno = EAGAIN;
        return closeAfter(fd, false);
    }
    const int flags = fcntl(fd, F_GETFL);
    const PipeSignalHeld held;
    const bool ok =
        flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 && writeAll(fd, bytes);
    return closeAfter(fd, ok);
}

// A new file beside target, opened for writing; -1 when none can be made.
// Its name is target's, cut where the suffix would make it longer than a
// folder takes.
int createBeside(const std::string &target, std::string *made) {
    std::random_device seed;
    std::mt19937 random(seed());
    const size_t slash = target.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    for (int i = 0; i < kTemporaryNameTries; ++i) {
        char suffix[32];
        const int suffixLength =
            std::snprintf(suffix, sizeof suffix, ".tmp%08x", static_cast<unsigned>(random()));
        const size_t kept =
            std::min(target.size() - nameStart, NAME_MAX - static_cast<size_t>(suffixLength));
        // named before it is made: nothing that may throw comes after
        *made = target.substr(0, nameStart + kept) + suffix;
        const int fd = open(made->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Gives the new file the owner of the one it replaces where this process
// may (as root, or the group for a member); the owner is then the writer.
void keepOwner(int fd, const struct stat &existing) {
    if (fchown(fd, existing.st_uid, existing.st_gid) != 0)
        (void)!fchown(fd, static_cast<uid_t>(-1), existing.st_gid);
}

// The rename on disk as well, so that a crash cannot bring back the old
// file once success was reported. The new file is in place either way: a
// folder that cannot be synced changes nothing reported.
void syncFolder(const std::string &folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)fsync(fd);
    close(fd);
}

// The bytes into a new file in target's folder, renamed over target once on
// disk; every failure removes the new file.
bool replace(const std::string &target, const std::string &bytes, const struct stat *existing) {
    const std::string folder = folderOf(target); // nothing that may throw once the file is made
    std::string temporary;
    const int fd = createBeside(target, &temporary);
    if (fd < 0) return false;
    if (existing) keepOwner(fd, *existing); // before the mode: a new owner clears set-id bits
    bool ok = (!existing || fchmod(fd, existing->st_mode & 07777) == 0) && writeAll(fd, bytes) &&
              fsync(fd) == 0;
    ok = closeAfter(fd, ok) && rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        const int failure = errno;
        unlink(temporary.c_str());
        errno = failure;
        return false;
    }
    syncFolder(folder);
    return true;
}

bool writeTarget(const std::string &path, const std::string &bytes) {
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    struct stat st {};
    // a device or pipe is written where the kernel's links lead, /proc's too
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode)) {
            errno = EISDIR;
            return false;
        }
        return writeInPlace(path, bytes);
    }
    std::string target;
    if (!followLinks(path, &target)) return false;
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
