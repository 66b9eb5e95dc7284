/*
 * sheaf_ticket_io.cpp - whole tickets in and out: JDF text, streams and
 * files, joining the job-ticket info object with the JDF writer and reader.
 *
 * Files hold users' tickets: reading takes a stream to its end whatever its
 * kind, and writing a file never destroys the ticket already there.
 */
#include "sheaf_internal.h"
#include "sheaf_jdf_reader.h"
#include "sheaf_jdf_writer.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char kFilePrefix[] = "file://";
/* Lines that tell which step of newJobTicketInfoFromString failed. */
constexpr int kLineDocument = 693;
constexpr int kLineJob = 699;
constexpr int kLineTicket = 705;
/* Bytes read from a stream at a time. */
constexpr size_t kReadChunk = 64 * 1024;
/* Links followed before giving up, as the kernel's own limit. */
constexpr int kLinkHops = 40;
/* Names tried for the new file beside the ticket before giving up. */
constexpr int kTemporaryNameTries = 16;
/* Modes of new ticket files (before the umask) */
constexpr mode_t kTicketMode = 0666;
constexpr mode_t kSecretTicketMode = 0600;

parser_result_s result(int code, int line = 0) { return parser_result_s{code, line, 0}; }

/* The path of a path or "file://" URL; none or empty when there is none. */
const char *pathOf(const char *url) { return url ? removePrefix(kFilePrefix, url) : nullptr; }

/* A new ticket with a job and one document; {status, line} of the failing step. */
parser_result_s newTicket(sheaf_int_object_s **out, bool withLines) {
    sheaf_int_object_s *document = nullptr, *job = nullptr;
    int status = newDocument(&document, nullptr);
    if (status != SHEAF_OK) return result(status, withLines ? kLineDocument : 0);
    status = newJob(&job, document);
    if (status != SHEAF_OK) {
        destroy(document);
        return result(status, withLines ? kLineJob : 0);
    }
    status = newJobTicketInfoFromJob(out, job);
    if (status != SHEAF_OK) {
        destroy(job);
        return result(status, withLines ? kLineTicket : 0);
    }
    return result(SHEAF_OK);
}

/* A new ticket read from text; nothing handed out on failure. */
parser_result_s ticketFromText(sheaf_int_object_s **out, const char *text, bool withLines) {
    sheaf_int_object_s *ticket = nullptr;
    parser_result_s r = newTicket(&ticket, withLines);
    if (r.code != SHEAF_OK) return r;
    r = readJDFString(text, ticket);
    if (r.code != SHEAF_OK) {
        destroy(ticket);
        return r;
    }
    *out = ticket;
    return r;
}

/* The whole stream, read in chunks to its end; 0, 1 (memory) or 4 (read error). */
int readAll(FILE *file, std::string *text) {
    std::vector<char> chunk(kReadChunk);
    for (;;) {
        size_t n = std::fread(chunk.data(), 1, chunk.size(), file);
        try {
            text->append(chunk.data(), n);
        } catch (...) {
            return SHEAF_ERR_MEMORY;
        }
        if (n < chunk.size()) break;
    }
    return std::ferror(file) ? SHEAF_ERR_FILE : SHEAF_OK;
}

/* The status of a failed write: 5 for a full disk, 4 for anything else. */
int writeFailure() { return errno == ENOSPC ? SHEAF_ERR_DISK_FULL : SHEAF_ERR_FILE; }

bool holdsSecret(sheaf_int_object_s *ticket) {
    sheaf_int_object_s *job = getJob(ticket);
    const char *const secrets[] = {"job-pin", "job-authentication-password"};
    for (const char *name : secrets) {
        sheaf_int_attr_s *attr = job ? get(job, name) : nullptr;
        bool set = attr && hasNextValue(attr);
        destroyAttribute(attr);
        if (set) return true;
    }
    return false;
}

/* The folder that holds the last part of path. */
std::string folderOf(const std::string &path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

/*
 * As the kernel's protected_symlinks: a link in a sticky folder that everyone
 * may write is followed only when it is this process's or the folder owner's,
 * so no other user's link steers the write.
 */
bool mayFollow(const std::string &link) {
    struct stat own {}, folder {};
    if (::lstat(link.c_str(), &own) != 0) return false;
    if (::stat(folderOf(link).c_str(), &folder) != 0) return false;
    bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || own.st_uid == geteuid() || own.st_uid == folder.st_uid;
}

/* The file path names with the links on its last part followed, a dangling
 * link's target included; false for a cycle or a link mayFollow refuses. */
bool followLinks(std::string path, std::string *target) {
    for (int hop = 0; hop < kLinkHops; ++hop) {
        char text[PATH_MAX];
        ssize_t n = ::readlink(path.c_str(), text, sizeof text);
        if (n < 0) {
            *target = path; /* no link: the path itself */
            return true;
        }
        if (static_cast<size_t>(n) >= sizeof text || !mayFollow(path)) return false;
        std::string link(text, static_cast<size_t>(n));
        size_t slash = path.rfind('/');
        path = link[0] == '/' || slash == std::string::npos ? link : path.substr(0, slash + 1) + link;
    }
    return false;
}

/*
 * A new file beside path, opened for writing; -1 when none can be made. Its
 * name is path's, cut where the suffix would make it longer than a folder
 * takes.
 */
int createBeside(const std::string &path, mode_t mode, std::string *made) {
    std::random_device seed;
    std::mt19937 random(seed());
    size_t slash = path.rfind('/');
    size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    for (int i = 0; i < kTemporaryNameTries; ++i) {
        char suffix[32];
        int suffixLength = std::snprintf(suffix, sizeof suffix, ".tmp%08x", static_cast<unsigned>(random()));
        size_t kept = std::min(path.size() - nameStart, NAME_MAX - static_cast<size_t>(suffixLength));
        std::string name = path.substr(0, nameStart + kept) + suffix;
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            *made = name;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

/* Write the ticket into a new file beside path and rename it over path. */
int replaceFile(sheaf_int_object_s *ticket, const std::string &path, const struct stat *existing) {
    bool secret = holdsSecret(ticket);
    std::string folder = folderOf(path); /* nothing that may throw once the file is made */
    std::string temporary;
    int fd = createBeside(path, secret ? kSecretTicketMode : kTicketMode, &temporary);
    if (fd < 0) {
        sheaf_trace("fopen failed opening file '%s' with mode %s\n", path.c_str(), "w+");
        return SHEAF_ERR_FILE;
    }
    /* the new file takes the old one's owner where this process may (root, or
     * the group for a member), then its permissions, never wider for a secret */
    if (existing && ::fchown(fd, existing->st_uid, existing->st_gid) != 0)
        (void)!::fchown(fd, static_cast<uid_t>(-1), existing->st_gid);
    if (existing && !secret) fchmod(fd, existing->st_mode & 07777);
    FILE *file = fdopen(fd, "w");
    if (!file) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return SHEAF_ERR_FILE;
    }
    int status = writeJobTicketStream(ticket, file);
    if (status == SHEAF_OK && fsync(fileno(file)) != 0) status = writeFailure();
    if (std::fclose(file) != 0 && status == SHEAF_OK) {
        sheaf_trace("fclose returned error %i\n", errno);
        status = writeFailure();
    }
    if (status == SHEAF_OK && std::rename(temporary.c_str(), path.c_str()) != 0) status = SHEAF_ERR_FILE;
    if (status != SHEAF_OK) {
        ::unlink(temporary.c_str());
        return status;
    }
    /* the rename on disk as well, so that a crash cannot bring back the old
     * ticket; it is in place either way, so a failure here changes nothing */
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        (void)fsync(folderFd);
        ::close(folderFd);
    }
    return status;
}

/*
 * Held while a ticket goes into a pipe: a reader that goes away makes the
 * write fail (EPIPE) instead of ending the process. SIGPIPE is blocked in
 * this thread only, and one the write raised is taken back before the mask is.
 */
class PipeSignalHeld {
  public:
    PipeSignalHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigemptyset(&pending);
        bool waiting = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
        held_ = pthread_sigmask(SIG_BLOCK, &pipe_, &previous_) == 0;
        takeBack_ = held_ && !waiting; /* one already waiting is not ours */
    }
    ~PipeSignalHeld() {
        int saved = errno;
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

/*
 * Write straight into a file that is no regular file (a pipe, a terminal),
 * reached as the kernel follows the links (/dev/stdout's to a pipe included).
 * The open does not wait for a pipe's reader: a pipe nobody reads is refused.
 * A regular file put there since the path was looked at is left alone:
 * written in place it would keep the tail of its old text.
 */
int writeInPlace(sheaf_int_object_s *ticket, const std::string &path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    struct stat opened;
    if (fd >= 0 && (fstat(fd, &opened) != 0 || S_ISREG(opened.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    int flags = fd >= 0 ? fcntl(fd, F_GETFL) : -1;
    FILE *file = flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 ? fdopen(fd, "w") : nullptr;
    if (!file) {
        sheaf_trace("fopen failed opening file '%s' with mode %s\n", path.c_str(), "w");
        if (fd >= 0) ::close(fd);
        return SHEAF_ERR_FILE;
    }
    PipeSignalHeld held;
    int status = writeJobTicketStream(ticket, file);
    if (std::fclose(file) != 0) {
        sheaf_trace("fclose returned error %i\n", errno);
        return SHEAF_ERR_FILE;
    }
    return status;
}

} // namespace

extern "C" {

/* newJobTicketInfoFromString() - a new ticket read from JDF text. */
SHEAF_API parser_result_s newJobTicketInfoFromString(sheaf_int_object_s **out, const char *text) {
    if (!out) return result(SHEAF_ERR_ARG_MISSING);
    *out = nullptr;
    return ticketFromText(out, text, true);
}

/* newJobTicketInfoFromStream() - a new ticket read from a stream to its end. */
SHEAF_API parser_result_s newJobTicketInfoFromStream(sheaf_int_object_s **out, FILE *file) {
    if (!out) return result(SHEAF_ERR_ARG_MISSING);
    *out = nullptr;
    if (!file) return result(SHEAF_ERR_ARG_MISSING);
    std::string text;
    int status = readAll(file, &text);
    if (status != SHEAF_OK) return result(status);
    if (text.empty()) {
        sheaf_trace("No data in stream. Job Ticket is invalid. \n");
        return result(SHEAF_ERR_NO_DATA);
    }
    return ticketFromText(out, text.c_str(), false);
}

/* newJobTicketInfoFromURL() - a new ticket read from a file. */
SHEAF_API parser_result_s newJobTicketInfoFromURL(sheaf_int_object_s **out, const char *url) {
    if (!out) return result(SHEAF_ERR_ARG_MISSING);
    *out = nullptr;
    const char *path = pathOf(url);
    if (!path || !*path) {
        sheaf_trace("A valid url must be provided.\n");
        return result(SHEAF_ERR_INVALID);
    }
    FILE *file = std::fopen(path, "rb");
    if (!file) {
        sheaf_trace("fopen failed opening file '%s' with mode %s\n", path, "rb");
        return result(SHEAF_ERR_FILE);
    }
    parser_result_s r = newJobTicketInfoFromStream(out, file);
    if (std::fclose(file) != 0) {
        sheaf_trace("fclose returned error %i\n", errno);
        r.code = SHEAF_ERR_FILE;
        if (*out) destroy(*out);
        *out = nullptr;
    }
    return r;
}

/* readJobTicketString() - read JDF text into an existing ticket. */
SHEAF_API parser_result_s readJobTicketString(const char *text, sheaf_int_object_s *ticket) {
    return readJDFString(text, ticket);
}

/* writeJobTicketString() - the ticket's JDF text; freed with releaseJobTicketString. */
SHEAF_API int writeJobTicketString(sheaf_int_object_s *ticket, char **text) {
    jdf_template_info_s context{};
    return writeJDFString(&context, ticket, text);
}

/* releaseJobTicketString() - free a text of writeJobTicketString. */
SHEAF_API void releaseJobTicketString(char *text) { releaseJDFString(text); }

/* writeJobTicketStream() - the ticket's JDF text into a stream, flushed. */
SHEAF_API int writeJobTicketStream(sheaf_int_object_s *ticket, FILE *file) {
    if (!file) return SHEAF_ERR_INVALID;
    char *text = nullptr;
    int status = writeJobTicketString(ticket, &text);
    if (status != SHEAF_OK) return status;
    if (!text) return SHEAF_ERR_MEMORY;
    size_t length = std::strlen(text);
    errno = 0;
    if (std::fwrite(text, 1, length, file) < length || std::fflush(file) != 0)
        status = writeFailure();
    releaseJobTicketString(text);
    return status;
}

/* writeJobTicketURL() - the ticket into the file a path or URL names. */
SHEAF_API int writeJobTicketURL(sheaf_int_object_s *ticket, const char *url) {
    const char *given = pathOf(url);
    if (!given || !*given) {
        sheaf_trace("A valid url must be provided.\n");
        return SHEAF_ERR_INVALID;
    }
    /* a device or pipe is written where the kernel's links lead, /proc's too */
    struct stat existing;
    if (::stat(given, &existing) == 0 && !S_ISREG(existing.st_mode)) return writeInPlace(ticket, given);
    /* a link is followed, so the file it names is the one replaced or made */
    std::string path;
    if (!followLinks(given, &path)) return SHEAF_ERR_FILE;
    bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) return writeInPlace(ticket, path);
    return replaceFile(ticket, path, exists ? &existing : nullptr);
}

} // extern "C"
