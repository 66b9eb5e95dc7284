/*
 * Checks how a caller's file-writing function treats different kinds of path: plain files, links,
 * devices, pipes, a directory and a folder it may not write to. expectPathCases walks the table
 * from cases(), and each entry gets a fresh Folder, in which its run function sets up the path and
 * makes the write before its problems function inspects what is left. A case that cannot be set up
 * on this machine is printed as skipped, not failed. expectReaderLeavingFails stands apart from
 * the table because it also checks signal state. Writes made in the test process go through
 * boundedWrite, which uses the process's single alarm, so they must run one at a time.
 */
#include "testsupport/path_cases.h"

#include "testsupport/process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <pthread.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testsupport {

namespace {

// Longest one write may take before the whole test is ended (SIGALRM): a
// writer that waits for a pipe's reader must fail, never hang.
constexpr unsigned kWriteSeconds = 20;
// Bounds the forked child in readOnlyFolder: a child does not inherit its parent's alarm, so the
// parent has to watch the clock itself.
const auto kChildLimit = std::chrono::seconds(kWriteSeconds);
const auto kReaderLimit = std::chrono::seconds(kWriteSeconds);
const char kOld[] = "old";
// The user a child drops to where root would write into any folder.
constexpr uid_t kNobody = 65534;
// Bytes a pipe holds while its reader takes nothing: the smallest Linux gives.
constexpr int kSmallPipe = 4096;

// A file that is missing or cannot be opened reads as an empty string, so callers that must tell
// the two apart also ask kindOf.
std::string text(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The mode is set by chmod after the file exists, so the umask cannot take bits away from it.
void fill(const std::string &path, mode_t mode) {
    std::ofstream(path, std::ios::binary) << kOld;
    chmod(path.c_str(), mode);
}

// 'f' file, 'l' link, 'c' character device, 'p' pipe, 'd' directory, '-' none.
char kindOf(const std::string &path) {
    struct stat st {};
    // lstat looks at the link itself; stat would report the target, and a link replaced by a plain
    // file would go unnoticed.
    if (lstat(path.c_str(), &st) != 0) return '-';
    if (S_ISLNK(st.st_mode)) return 'l';
    if (S_ISCHR(st.st_mode)) return 'c';
    if (S_ISFIFO(st.st_mode)) return 'p';
    if (S_ISDIR(st.st_mode)) return 'd';
    return S_ISREG(st.st_mode) ? 'f' : '?';
}

// Follows links, unlike kindOf. The mask drops the file type and keeps the permission, set-id and
// sticky bits: a regular file's 0100640 gives 0640. A failed stat gives 0.
mode_t modeOf(const std::string &path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

std::string linkText(const std::string &path) {
    char buffer[4096];
    // readlink adds no terminating zero, so the string is built from the returned length. A path
    // that is missing or is no link gives an empty string.
    const ssize_t n = readlink(path.c_str(), buffer, sizeof buffer);
    return n < 0 ? std::string() : std::string(buffer, static_cast<size_t>(n));
}

// The names in a folder, sorted, joined by spaces.
std::string entries(const std::string &dir) {
    std::vector<std::string> names;
    if (DIR *handle = opendir(dir.c_str())) {
        while (const dirent *entry = readdir(handle))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.push_back(entry->d_name);
        closedir(handle);
    }
    // readdir promises no order; sorting lets a case compare with a fixed string, so "t" and "l"
    // come out as "l t".
    std::sort(names.begin(), names.end());
    std::string joined;
    for (const auto &name : names)
        joined += (joined.empty() ? "" : " ") + name;
    return joined;
}

// One case's folder: root/a and root/b, removed with it.
class Folder {
  public:
    Folder() {
        char pattern[] = "/tmp/path-cases-XXXXXX";
        if (mkdtemp(pattern) == nullptr) return; // no case runs outside its own folder
        // Set only once the folder exists, so an empty root_ marks a Folder that was not made.
        root_ = pattern;
        chmod(root_.c_str(), 0755); // a dropped child must reach its folder
        mkdir(a().c_str(), 0755);
        mkdir(b().c_str(), 0755);
    }
    ~Folder() {
        // With an empty root_, a() would be "/a", a path outside any test folder.
        if (root_.empty()) return;
        // A case may have made a read-only, and then its entries could not be removed by an
        // ordinary user.
        chmod(a().c_str(), 0755);
        std::error_code ignored;
        // remove_all deletes links without following them, and the error_code form keeps the
        // destructor from throwing.
        std::filesystem::remove_all(root_, ignored);
    }
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;
    bool made() const { return !root_.empty(); }
    // a() names the folder itself, and a("t") names root/a/t.
    std::string a(const std::string &name = "") const {
        return root_ + "/a" + (name.empty() ? "" : "/" + name);
    }
    std::string b(const std::string &name = "") const {
        return root_ + "/b" + (name.empty() ? "" : "/" + name);
    }

  private:
    std::string root_;
};

// A write bounded by kWriteSeconds.
bool boundedWrite(const PathWriter &write, const std::string &path) {
    // alarm() holds one timer per process, so a writer that sets its own would replace this limit.
    // Unless SIGALRM is handled, its arrival ends the process.
    alarm(kWriteSeconds);
    const bool ok = write(path);
    alarm(0);
    return ok;
}

// Reads a pipe from before the write starts until the write has ended.
class PipeReader {
  public:
    // O_NONBLOCK lets the open return before any writer exists. From then on a writer finds a
    // reader, so its own open neither waits nor is refused. A failed open passes on -1, and run()
    // then ends at once.
    explicit PipeReader(const std::string &path)
        : PipeReader(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    // Takes fd, the reading end of a pipe.
    explicit PipeReader(int fd) : fd_(fd), thread_([this] { run(); }) {}
    ~PipeReader() { finish(); }
    PipeReader(const PipeReader &) = delete;
    PipeReader &operator=(const PipeReader &) = delete;
    bool ok() const { return fd_ >= 0; }
    // Call after the write has returned. The thread is joined before the descriptor is closed and
    // got_ is read, so neither is used by two threads at once. A second call, as from the
    // destructor, finds nothing to join or close and returns the same text.
    std::string finish() {
        writeEnded_ = true;
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
        return got_;
    }

  private:
    void run() {
        const auto end = std::chrono::steady_clock::now() + kReaderLimit;
        char buffer[4096];
        while (fd_ >= 0 && std::chrono::steady_clock::now() < end) {
            // The flag is read before the pipe. If it was already set, the write was over before
            // this read, so an empty read proves the pipe is drained. Checked after the read, it
            // could turn true just after late bytes arrived, and those would be lost.
            const bool ended = writeEnded_;
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n > 0) {
                got_.append(buffer, static_cast<size_t>(n));
                continue;
            }
            if (ended) break; // drained after the writer closed
            // An empty read does not mean the end: it returns 0 while no writer has the pipe open
            // and fails while one is open but has sent nothing. Both are tried again.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    int fd_;
    std::atomic<bool> writeEnded_{false};
    std::string got_;
    // Declared last because members are initialised in this order, and the thread uses the three
    // above as soon as it starts.
    std::thread thread_;
};

// When ran is false, skipped holds the reason and ok means nothing. When ran is true, ok is the
// writer's own answer, which for many cases should be false.
struct Outcome {
    bool ran = false;
    bool ok = false;
    std::string skipped;
};

Outcome skip(const std::string &why) {
    Outcome outcome;
    outcome.skipped = why;
    return outcome;
}

Outcome ran(bool ok) {
    Outcome outcome;
    outcome.ran = true;
    outcome.ok = ok;
    return outcome;
}

// Creates a character device with major number 1 and tries to open it before the writer does, so
// that a machine which forbids device nodes gives a skipped case and not a failure blamed on the
// writer.
Outcome device(const PathWriter &write, const std::string &path, unsigned minor) {
    if (mknod(path.c_str(), S_IFCHR | 0666, makedev(1, minor)) != 0)
        return skip(std::string("mknod: ") + std::strerror(errno));
    // a file system mounted without devices refuses every open of the node
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const std::string why = std::strerror(errno);
        unlink(path.c_str());
        return skip("the device made cannot be opened: " + why);
    }
    close(fd);
    return ran(boundedWrite(write, path));
}

// A name of as many bytes as a folder takes.
std::string longestName() {
    // With no byte to spare, a writer that forms a temporary name by adding to the target's name
    // gets one too long for the folder.
    return std::string(NAME_MAX, 'n');
}

// As root, where folder permissions do not hold, the write is made by a
// child as "nobody"; it first writes to a folder open to it, so that a
// failure cannot come from a writer that fails for that user anyway.
Outcome readOnlyFolder(const PathWriter &write, const Folder &folder) {
    // Mode 0666 leaves the file itself open to everyone, so only the folder's 0555 can be the
    // ground for refusing.
    fill(folder.a("t"), 0666);
    chmod(folder.a().c_str(), 0555);
    if (geteuid() != 0) return ran(boundedWrite(write, folder.a("t")));
    chmod(folder.b().c_str(), 0777);
    // Empties the stdio buffers before the fork, so the child holds no copy of waiting output that
    // it could print a second time.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return skip(std::string("fork: ") + std::strerror(errno));
    if (child == 0) {
        // The group goes first, because after setuid the child no longer has the right to change
        // it. The child reports by exit code: 3 it could not become nobody, 4 the control write
        // failed, 1 the write succeeded, 0 it was refused.
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(3);
        if (!write(folder.b("control"))) _exit(4);
        _exit(write(folder.a("t")) ? 1 : 0);
    }
    int status = -1;
    const bool ended =
        waitFor([&] { return waitpid(child, &status, WNOHANG) == child; }, kChildLimit);
    if (!ended) {
        kill(child, SIGKILL);
        // Collects the killed child, so that no zombie is left behind.
        waitpid(child, &status, 0);
        ADD_FAILURE() << "the write as nobody did not end";
        return ran(false);
    }
    unlink(folder.b("control").c_str());
    if (!WIFEXITED(status)) {
        ADD_FAILURE() << "the write as nobody ended by signal " << WTERMSIG(status);
        return ran(false);
    }
    if (WEXITSTATUS(status) == 3) return skip("cannot run as nobody");
    if (WEXITSTATUS(status) == 4) return skip("the writer fails for nobody in an open folder");
    // Turns the exit code back into the writer's answer: 1 becomes true, 0 becomes false, and
    // false is what this case expects.
    return ran(WEXITSTATUS(status) == 1);
}

// One row of the table: succeeds is the answer the writer must give, and problems returns an empty
// string when the folder is as it should be.
struct Case {
    const char *name;
    bool succeeds;
    // Sets the case up and runs the write; then what is wrong afterwards.
    std::function<Outcome(const PathWriter &, const Folder &)> run;
    std::function<std::string(const Folder &, const std::string &mark)> problems;
};

// The text says what ought to hold, so in a report it names the broken rule. Results are joined
// with +, which shows all broken rules of a case together: two failures read "the link is kept;
// nothing else in a; ".
std::string expect(bool holds, const std::string &what) {
    return holds ? "" : what + "; ";
}

// What the folder holds once a file at path was written and nothing else.
std::string written(const std::string &path, mode_t mode, const std::string &mark) {
    // A mode of 0 means the mode is not checked. The mark may stand anywhere in the file, and
    // kindOf does not follow links, so path must itself be a regular file.
    const std::string got = text(path);
    return expect(kindOf(path) == 'f', path + " is a file") +
           expect(got.find(mark) != std::string::npos,
                  path + " holds the new text, not \"" + got.substr(0, 40) + "\"") +
           expect(mode == 0 || modeOf(path) == mode, path + " keeps its mode");
}

std::string untouched(const std::string &path) {
    return expect(kindOf(path) == 'f' && text(path) == kOld, path + " still holds the old text");
}

std::vector<Case> cases() {
    return {
        {"new file", true,
         [](const PathWriter &w, const Folder &f) { return ran(boundedWrite(w, f.a("t"))); },
         [](const Folder &f, const std::string &mark) {
             // No mode is checked, as a new file has none to keep. Comparing the whole listing
             // with "t" also catches a temporary file left behind.
             return written(f.a("t"), 0, mark) + expect(entries(f.a()) == "t", "nothing else in a");
         }},
        {"file", true,
         [](const PathWriter &w, const Folder &f) {
             // A file made with the usual defaults gets 0644 or 0600, so 0640 shows whether a
             // writer that replaces the file carries the old mode over.
             fill(f.a("t"), 0640);
             return ran(boundedWrite(w, f.a("t")));
         },
         [](const Folder &f, const std::string &mark) {
             return written(f.a("t"), 0640, mark) +
                    expect(entries(f.a()) == "t", "nothing else in a");
         }},
        {"file named as long as a folder takes", true,
         [](const PathWriter &w, const Folder &f) {
             fill(f.a(longestName()), 0640);
             return ran(boundedWrite(w, f.a(longestName())));
         },
         [](const Folder &f, const std::string &mark) {
             return written(f.a(longestName()), 0640, mark) +
                    expect(entries(f.a()) == longestName(), "nothing else in a");
         }},
        {"file of another owner", true,
         [](const PathWriter &w, const Folder &f) {
             if (geteuid() != 0) return skip("only root gives a file away");
             fill(f.a("t"), 0600);
             if (chown(f.a("t").c_str(), kNobody, kNobody) != 0)
                 return skip(std::string("chown: ") + std::strerror(errno));
             return ran(boundedWrite(w, f.a("t")));
         },
         [](const Folder &f, const std::string &mark) {
             struct stat st {};
             // st starts zeroed, so if the file is gone the owner reads as 0, not kNobody, and the
             // check fails.
             stat(f.a("t").c_str(), &st);
             return written(f.a("t"), 0600, mark) +
                    expect(st.st_uid == kNobody && st.st_gid == kNobody, "the owner is kept") +
                    expect(entries(f.a()) == "t", "nothing else in a");
         }},
        {"file named with a trailing slash", false,
         [](const PathWriter &w, const Folder &f) {
             fill(f.a("t"), 0640);
             // A path ending in a slash can only name a directory. A writer that strips the slash
             // would succeed here and be caught.
             return ran(boundedWrite(w, f.a("t") + "/"));
         },
         [](const Folder &f, const std::string &) {
             return untouched(f.a("t")) + expect(entries(f.a()) == "t", "nothing else in a");
         }},
        {"empty path", false,
         [](const PathWriter &w, const Folder &) { return ran(boundedWrite(w, "")); },
         [](const Folder &f, const std::string &) {
             return expect(entries(f.a()).empty(), "nothing in a");
         }},
        {"link", true,
         [](const PathWriter &w, const Folder &f) {
             fill(f.a("t"), 0640);
             // A relative link is resolved from the folder it lies in, so "t" means a/t whatever
             // the current directory is.
             symlink("t", f.a("l").c_str());
             return ran(boundedWrite(w, f.a("l")));
         },
         [](const Folder &f, const std::string &mark) {
             // A writer that renames a new file over the link would leave a plain file at l, and
             // linkText would then be empty.
             return expect(linkText(f.a("l")) == "t", "the link is kept") +
                    written(f.a("t"), 0640, mark) +
                    expect(entries(f.a()) == "l t", "nothing else in a");
         }},
        {"dangling link", true,
         [](const PathWriter &w, const Folder &f) {
             // Nothing exists at t yet, so the writer has to create the link's target and not
             // report it missing.
             symlink("t", f.a("l").c_str());
             return ran(boundedWrite(w, f.a("l")));
         },
         [](const Folder &f, const std::string &mark) {
             return expect(linkText(f.a("l")) == "t", "the link is kept") +
                    written(f.a("t"), 0, mark) +
                    expect(entries(f.a()) == "l t", "nothing else in a");
         }},
        {"link into another folder", true,
         [](const PathWriter &w, const Folder &f) {
             fill(f.b("t"), 0600);
             symlink("../b/t", f.a("l").c_str());
             return ran(boundedWrite(w, f.a("l")));
         },
         [](const Folder &f, const std::string &mark) {
             // Both folders are listed, since a temporary file could be left beside the link or
             // beside its target.
             return expect(linkText(f.a("l")) == "../b/t", "the link is kept") +
                    written(f.b("t"), 0600, mark) +
                    expect(entries(f.a()) == "l", "nothing else in a") +
                    expect(entries(f.b()) == "t", "nothing else in b");
         }},
        {"another user's link in a shared sticky folder", false,
         [](const PathWriter &w, const Folder &f) {
             if (geteuid() != 0) return skip("only root gives a link away");
             fill(f.b("t"), 0600);
             // The writer runs as root in a sticky folder open to everyone, and the link belongs
             // to another user. Following it would let that user choose which file root
             // overwrites, so the write must be refused, as Linux itself does with
             // protected_symlinks on.
             chmod(f.a().c_str(), 01777);
             symlink("../b/t", f.a("l").c_str());
             if (lchown(f.a("l").c_str(), kNobody, kNobody) != 0)
                 return skip(std::string("lchown: ") + std::strerror(errno));
             return ran(boundedWrite(w, f.a("l")));
         },
         [](const Folder &f, const std::string &) {
             return expect(linkText(f.a("l")) == "../b/t", "the link is kept") +
                    untouched(f.b("t")) + expect(entries(f.a()) == "l", "nothing else in a") +
                    expect(entries(f.b()) == "t", "nothing else in b");
         }},
        {"link cycle", false,
         [](const PathWriter &w, const Folder &f) {
             // l leads to m and m back to l. A writer that resolves links by hand needs a limit on
             // its steps, or it runs into the alarm.
             symlink("m", f.a("l").c_str());
             symlink("l", f.a("m").c_str());
             return ran(boundedWrite(w, f.a("l")));
         },
         [](const Folder &f, const std::string &) {
             return expect(linkText(f.a("l")) == "m" && linkText(f.a("m")) == "l",
                           "the links are kept") +
                    expect(entries(f.a()) == "l m", "nothing else in a");
         }},
        {"device taking everything (1,3)", true,
         [](const PathWriter &w, const Folder &f) { return device(w, f.a("null"), 3); },
         [](const Folder &f, const std::string &) {
             // Catches a writer that puts a regular file in the device's place: kindOf would then
             // give 'f'.
             return expect(kindOf(f.a("null")) == 'c', "the device is kept") +
                    expect(entries(f.a()) == "null", "nothing else in a");
         }},
        {"device refusing every write (1,7)", false,
         [](const PathWriter &w, const Folder &f) { return device(w, f.a("full"), 7); },
         [](const Folder &f, const std::string &) {
             // This device accepts the open and fails the write with "no space left". A writer
             // that buffers learns of it only on flush or close, so it must check those too.
             return expect(kindOf(f.a("full")) == 'c', "the device is kept") +
                    expect(entries(f.a()) == "full", "nothing else in a");
         }},
        {"pipe with a reader", true,
         [](const PathWriter &w, const Folder &f) {
             if (mkfifo(f.a("p").c_str(), 0600) != 0)
                 return skip(std::string("mkfifo: ") + std::strerror(errno));
             PipeReader reader(f.a("p"));
             if (!reader.ok()) return skip("cannot read the pipe");
             const bool ok = boundedWrite(w, f.a("p"));
             // problems sees only the folder and the mark, so the received text is handed over in
             // a file. It lies in b to keep a's listing at "p".
             std::ofstream(f.b("got"), std::ios::binary) << reader.finish();
             return ran(ok);
         },
         [](const Folder &f, const std::string &mark) {
             return expect(kindOf(f.a("p")) == 'p', "the pipe is kept") +
                    expect(text(f.b("got")).find(mark) != std::string::npos,
                           "the reader got the text") +
                    expect(entries(f.a()) == "p", "nothing else in a");
         }},
        {"pipe named by /proc/self/fd", true,
         [](const PathWriter &w, const Folder &f) {
             int ends[2];
             if (pipe2(ends, O_CLOEXEC) != 0)
                 return skip(std::string("pipe: ") + std::strerror(errno));
             // PipeReader::run counts on reads that return at once; a blocking read would keep it
             // from looking at the flag or the clock.
             fcntl(ends[0], F_SETFL, O_NONBLOCK);
             PipeReader reader(ends[0]);
             // Opening this path reaches the same pipe again, though no folder entry can be
             // created or renamed beside it. With ends[1] equal to 8 the path is
             // "/proc/self/fd/8".
             const bool ok = boundedWrite(w, "/proc/self/fd/" + std::to_string(ends[1]));
             // This case closes only the writing end; ends[0] belongs to reader, which closes it
             // in finish().
             close(ends[1]);
             std::ofstream(f.b("got"), std::ios::binary) << reader.finish();
             return ran(ok);
         },
         [](const Folder &f, const std::string &mark) {
             return expect(text(f.b("got")).find(mark) != std::string::npos,
                           "the reader got the text") +
                    expect(entries(f.a()).empty(), "nothing in a");
         }},
        {"pipe without a reader", false,
         [](const PathWriter &w, const Folder &f) {
             if (mkfifo(f.a("p").c_str(), 0600) != 0)
                 return skip(std::string("mkfifo: ") + std::strerror(errno));
             // A plain open for writing waits here until a reader comes, which ends in the alarm.
             // Opened with O_NONBLOCK the pipe refuses at once, and the writer can report failure.
             return ran(boundedWrite(w, f.a("p")));
         },
         [](const Folder &f, const std::string &) {
             return expect(kindOf(f.a("p")) == 'p', "the pipe is kept") +
                    expect(entries(f.a()) == "p", "nothing else in a");
         }},
        {"directory", false,
         [](const PathWriter &w, const Folder &f) {
             mkdir(f.a("d").c_str(), 0755);
             return ran(boundedWrite(w, f.a("d")));
         },
         [](const Folder &f, const std::string &) {
             return expect(kindOf(f.a("d")) == 'd' && entries(f.a("d")).empty(),
                           "the directory is kept empty") +
                    expect(entries(f.a()) == "d", "nothing else in a");
         }},
        {"file in a read-only folder", false,
         [](const PathWriter &w, const Folder &f) { return readOnlyFolder(w, f); },
         [](const Folder &f, const std::string &) {
             return untouched(f.a("t")) + expect(entries(f.a()) == "t", "nothing else in a");
         }},
    };
}

} // namespace

// Checks that a writer notices when its reader goes away midway, and that it deals with SIGPIPE
// without leaving a trace. The write must send more than the pipe holds: of 5000 bytes, 4096 fill
// the pipe, the reader takes one and leaves, and the rest has nowhere to go. A shorter text could
// fit whole and rightly be reported as written.
void expectReaderLeavingFails(const PathWriter &write) {
    const Folder folder;
    ASSERT_TRUE(folder.made()) << "cannot make a private folder: " << std::strerror(errno);
    const std::string pipe = folder.a("p");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    // Opened before the write starts, so the writer finds a reader and its open succeeds.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0) << std::strerror(errno);
    fcntl(reader, F_SETPIPE_SZ, kSmallPipe); // the writer fills it sooner
    std::thread leaver([reader] {
        pollfd ready{reader, POLLIN, 0};
        char first = 0;
        // Waits at most 20 * 1000 = 20000 ms for the first byte. The descriptor is closed either
        // way, so the join below cannot wait forever.
        if (poll(&ready, 1, static_cast<int>(kWriteSeconds * 1000)) > 0)
            (void)!read(reader, &first, 1);
        close(reader);
    });
    // the default action, as a program that never set one has it
    struct sigaction byDefault {
    }, earlier{};
    // Under the default action an unguarded SIGPIPE ends the test process, so the writer has to
    // block or ignore the signal by itself.
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(SIGPIPE, &byDefault, &earlier);
    sigset_t maskBefore, maskAfter, pending;
    // With a null set the call changes nothing and only reports the current mask.
    pthread_sigmask(SIG_SETMASK, nullptr, &maskBefore);
    const bool ok = boundedWrite(write, pipe);
    leaver.join();
    pthread_sigmask(SIG_SETMASK, nullptr, &maskAfter);
    // Asked before the earlier action is put back: if that was to ignore SIGPIPE, restoring it
    // would discard a waiting signal and hide it from the check.
    sigpending(&pending);
    sigaction(SIGPIPE, &earlier, nullptr);
    EXPECT_FALSE(ok) << "a write whose reader went away reports success";
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "SIGPIPE is left waiting";
    EXPECT_EQ(sigismember(&maskAfter, SIGPIPE), sigismember(&maskBefore, SIGPIPE))
        << "SIGPIPE is left blocked";
    EXPECT_EQ(kindOf(pipe), 'p') << "the pipe is kept";
}

// The mark must be a piece of the text that write produces. It must not be empty or occur in
// "old", or a file left unwritten would seem to hold it.
void expectPathCases(const PathWriter &write, const std::string &mark) {
    for (const Case &c : cases()) {
        // Made anew on every pass and removed at its end, so no case sees what another left
        // behind.
        const Folder folder;
        if (!folder.made()) {
            ADD_FAILURE() << c.name << ": cannot make a private folder: " << std::strerror(errno);
            continue;
        }
        const Outcome outcome = c.run(write, folder);
        if (!outcome.ran) {
            std::printf("[  SKIPPED ] path case \"%s\": %s\n", c.name, outcome.skipped.c_str());
            continue;
        }
        EXPECT_EQ(outcome.ok, c.succeeds) << c.name;
        // Checked apart from the answer above, because a writer can report failure correctly and
        // still have damaged the file or left something beside it.
        EXPECT_EQ(c.problems(folder, mark), "") << c.name;
    }
}

} // namespace testsupport
