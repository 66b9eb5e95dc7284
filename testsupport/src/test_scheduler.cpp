/*
 * Runs a private cupsd on a loopback port from a fresh temporary directory, and reads back from
 * its logs and files what happened. start() builds the object and launch() fills it: directory,
 * port, configuration, fake filter and backend, then the fork and a wait until the port accepts.
 * The other methods share dir_, port_ and pid_. The filter-mode file is written for the filter,
 * while commands/ and log/ are read back. The destructor calls stop() before it deletes dir_,
 * because stop() still needs the pid files in there.
 */
#include "testsupport/test_scheduler.h"

#include "testsupport/process.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cups/cups.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testsupport {

namespace {

const char kDataDir[] = TESTSUPPORT_DATA_DIR;
const char kExecHelper[] = "/usr/lib/cups/daemon/cups-exec";
const char kScheduler[] = "/usr/sbin/cupsd";
const auto kStartLimit = std::chrono::seconds(15);
const auto kStopLimit = std::chrono::seconds(10);
const auto kLogSettleStep = std::chrono::milliseconds(60);
const int kLogSettleRounds = 30;

// A file that cannot be opened reads as an empty string, so callers cannot tell missing from
// empty.
std::string readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool writeFile(const std::string &path, const std::string &text, mode_t mode) {
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing here brings a write error to light, which the stream's destructor would
        // swallow.
        if (!out.flush()) return false;
    }
    // The inner scope has closed the file by now. chmod sets the exact mode, whatever the umask
    // removed when the file was created.
    return chmod(path.c_str(), mode) == 0;
}

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// expanded again: "aba" with "a" to "aa" gives "aabaa". The pattern must not be empty, as an empty
// one matches at every position.
std::string replaceAll(std::string text, const std::string &from, const std::string &to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Binds with port 0, which lets the kernel choose a port, then asks for the number with
// getsockname. The socket is closed again because cupsd has to bind that number itself. Returns 0
// when any step fails.
int freeLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

bool accepting(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool ok = connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

// True just once for a child: waitpid gives 0 while it runs, its pid when it is collected, and -1
// afterwards. Callers therefore have to remember a true result.
bool reaped(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

} // namespace

std::unique_ptr<TestScheduler> TestScheduler::start(std::string *why,
                                                    const std::vector<std::string> &refused,
                                                    JobHistory history) {
    std::unique_ptr<TestScheduler> scheduler(new TestScheduler());
    std::string reason;
    // On failure the unique_ptr destroys the half-started object, and its destructor ends a child
    // that may still run and removes the directory.
    if (!scheduler->launch(&reason, refused, history)) {
        if (why != nullptr) *why = reason;
        return nullptr;
    }
    return scheduler;
}

TestScheduler::~TestScheduler() {
    stop();
    if (!dir_.empty()) {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
}

bool TestScheduler::launch(std::string *why, const std::vector<std::string> &refused,
                           JobHistory history) {
    if (access(kScheduler, X_OK) != 0 || access(kExecHelper, X_OK) != 0) {
        *why = "cupsd is not installed (cups-daemon)";
        return false;
    }
    std::string pattern = (fs::temp_directory_path() / "test-cupsd-XXXXXX").string();
    // mkdtemp replaces the X characters in place. dir_ is assigned only after success, so the
    // destructor never deletes a path that was not created here.
    if (mkdtemp(&pattern[0]) == nullptr) {
        *why = std::string("no temporary directory: ") + std::strerror(errno);
        return false;
    }
    dir_ = pattern;
    // The filters run as the scheduler's user and must reach their files.
    chmod(dir_.c_str(), 0755);
    port_ = freeLoopbackPort();
    if (port_ == 0) {
        *why = "no free port on 127.0.0.1";
        return false;
    }

    std::error_code error;
    // Errors are not checked at this point; a missing root, bin or data folder shows when
    // writeFile fails below.
    for (const char *sub : {"root", "bin/backend", "bin/filter", "bin/daemon", "data/mime",
                            "spool/tmp", "cache", "state", "log", "commands"})
        fs::create_directories(dir_ + "/" + sub, error);
    // The scheduler runs its filters as user lp, so this folder has to be writable for others too.
    // The explicit chmod is needed because the umask limits what create_directories grants.
    chmod((dir_ + "/commands").c_str(), 01777);
    // ServerBin points into dir_, and cupsd looks for its cups-exec helper below that folder.
    fs::create_symlink(kExecHelper, dir_ + "/bin/daemon/cups-exec", error);

    const std::string files = "ServerRoot " + dir_ + "/root\n" +
                              "ServerBin " + dir_ + "/bin\n" +
                              "DataDir " + dir_ + "/data\n" +
                              "RequestRoot " + dir_ + "/spool\n" +
                              "TempDir " + dir_ + "/spool/tmp\n" +
                              "CacheDir " + dir_ + "/cache\n" +
                              "StateDir " + dir_ + "/state\n" +
                              "AccessLog " + dir_ + "/log/access_log\n" +
                              "ErrorLog " + dir_ + "/log/error_log\n" +
                              "PageLog " + dir_ + "/log/page_log\n" +
                              "Printcap " + dir_ + "/state/printcap\n" +
                              "User lp\nGroup lp\nSystemGroup root\nFileDevice No\n";
    std::string denied;
    // Each refused operation gets a Limit block of its own, placed ahead of the "Limit All" block
    // that lets everything else in. With {"Get-Jobs"} only that operation demands the nonexistent
    // user.
    for (const auto &operation : refused)
        // Loopback is always let in, so the refusal is by user name.
        denied += "<Limit " + operation + ">\nAuthType None\nRequire user no-such-user\n"
                  "Order allow,deny\nAllow all\n</Limit>\n";
    // requests() depends on two of these settings: AccessLogLevel all puts every request into the
    // log, and MaxLogSize 0 turns off rotation, which would move earlier lines out of access_log.
    const std::string config = "Listen 127.0.0.1:" + std::to_string(port_) + "\n" +
                               "LogLevel info\nAccessLogLevel all\nMaxLogSize 0\n"
                               "Browsing No\nWebInterface No\nDefaultAuthType None\n"
                               "ErrorPolicy abort-job\n" +
                               (history == JobHistory::None
                                    ? "PreserveJobHistory No\nPreserveJobFiles No\n"
                                    : "") +
                               "<Policy default>\n" + denied + "<Limit All>\nOrder allow,deny\nAllow all\n"
                               "</Limit>\n</Policy>\n"
                               "<Location />\nOrder allow,deny\nAllow all\n</Location>\n";
    // DataDir is private as well, so these are the types the scheduler knows. A command file is
    // recognised by "#CUPS-COMMAND" at offset 0.
    const std::string types = "application/octet-stream\n"
                              "application/vnd.cups-command string(0,'#CUPS-COMMAND')\n";
    const std::string data = kDataDir;
    // The chain stops at the first failed write. The filter and the backend need mode 0755 to be
    // executable, and the filter learns the directory through the @DIR@ mark.
    const bool written =
        writeFile(dir_ + "/root/cups-files.conf", files, 0644) &&
        writeFile(dir_ + "/root/cupsd.conf", config, 0644) &&
        writeFile(dir_ + "/data/mime/mime.types", types, 0644) &&
        writeFile(dir_ + "/filter-mode", "answer\n", 0644) &&
        writeFile(dir_ + "/bin/filter/fake-command-filter",
                  replaceAll(readFile(data + "/fake-command-filter.in"), "@DIR@", dir_), 0755) &&
        writeFile(dir_ + "/bin/backend/fakedev", readFile(data + "/fake-backend.in"), 0755);
    if (!written) {
        *why = "cannot write the scheduler's files in " + dir_;
        return false;
    }

    const std::string log = dir_ + "/log/cupsd.out";
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        // The scheduler goes with the test, also when the test is killed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died between fork and prctl, no death signal would ever come; a changed
        // parent pid reveals that case.
        if (getppid() != parent) _exit(127);
        // A process group of its own lets stop() signal the scheduler and its children through
        // -pid_ without hitting the test.
        setpgid(0, 0);
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in >= 0) dup2(in, STDIN_FILENO);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        const std::string conf = dir_ + "/root/cupsd.conf";
        const std::string filesConf = dir_ + "/root/cups-files.conf";
        // With -f cupsd stays in the foreground, so pid_ remains the scheduler's own pid instead
        // of that of a parent which exits at once.
        execl(kScheduler, kScheduler, "-f", "-c", conf.c_str(), "-s", filesConf.c_str(),
              static_cast<char *>(nullptr));
        _exit(127);
    }
    if (pid_ < 0) {
        *why = std::string("fork failed: ") + std::strerror(errno);
        return false;
    }
    bool exited = false;
    const bool ready = waitFor(
        [&] {
            // The result is kept because reaped() reports the exit only once. Checking it first
            // also ends the wait early when cupsd dies, instead of using up the 15 seconds.
            exited = exited || reaped(pid_);
            return exited || accepting(port_);
        },
        kStartLimit);
    if (exited || !ready) {
        // A collected pid may be reused by the system, so stop() must not signal it. After a mere
        // timeout pid_ stays set and the destructor ends the child.
        if (exited) pid_ = -1;
        *why = std::string(exited ? "cupsd exited" : "cupsd did not answer") +
               " on start: " + readFile(log) + errorLog();
        return false;
    }
    return true;
}

void TestScheduler::stop() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        // SIGTERM gets ten seconds. After that the whole group and the scheduler itself are
        // killed, and the blocking waitpid collects the child.
        if (!waitFor([&] { return reaped(pid_); }, kStopLimit)) {
            ::kill(-pid_, SIGKILL);
            ::kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }
    // Filters told to sleep may outlive a scheduler that was killed.
    std::error_code error;
    for (const auto &entry : fs::directory_iterator(dir_ + "/commands", error)) {
        if (entry.path().extension() != ".sleeping") continue;
        const pid_t filter = static_cast<pid_t>(std::atoi(readFile(entry.path()).c_str()));
        // Empty or unreadable content gives 0, and kill would take 0 as the test's own process
        // group. Negative values address groups too, and 1 is init.
        if (filter > 1) ::kill(filter, SIGKILL);
    }
}

// Ends the scheduler abruptly, with no chance to shut down. The directory and any sleeping filters
// are left for stop(), which skips its first part because pid_ is then -1.
void TestScheduler::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

std::map<std::string, std::string> TestScheduler::clientEnvironment() const {
    return {{"CUPS_SERVER", "127.0.0.1"}, {"IPP_PORT", std::to_string(port_)}};
}

void TestScheduler::exportClientEnvironment() const {
    // Overwrites existing values, and the change holds for the whole test process.
    for (const auto &[name, value] : clientEnvironment()) setenv(name.c_str(), value.c_str(), 1);
}

std::string TestScheduler::fixturePpd() { return std::string(kDataDir) + "/command-queue.ppd"; }

std::string TestScheduler::deviceUri(const std::string &host) { return "fakedev://" + host + "/"; }

void TestScheduler::setFilterMode(FilterMode mode) {
    const char *word = mode == FilterMode::Fail    ? "fail\n"
                       : mode == FilterMode::Sleep ? "sleep\n"
                       : mode == FilterMode::Slow  ? "slow\n"
                                                   : "answer\n";
    writeFile(dir_ + "/filter-mode", word, 0644);
}

std::vector<std::string> TestScheduler::commandFiles() const {
    std::vector<std::pair<int, std::string>> files;
    std::error_code error;
    for (const auto &entry : fs::directory_iterator(dir_ + "/commands", error)) {
        if (entry.path().extension() != ".cmd") continue;
        files.emplace_back(std::atoi(entry.path().stem().c_str()), readFile(entry.path()));
    }
    // Sorts by the number in the file name, so 2.cmd comes before 10.cmd, which a sort by name
    // would reverse. Directory order is unspecified.
    std::sort(files.begin(), files.end());
    std::vector<std::string> texts;
    for (auto &file : files) texts.push_back(std::move(file.second));
    return texts;
}

bool TestScheduler::filterSleeping() const {
    std::error_code error;
    for (const auto &entry : fs::directory_iterator(dir_ + "/commands", error))
        if (entry.path().extension() == ".sleeping") return true;
    return false;
}

std::vector<std::string> TestScheduler::requests() const {
    // ... "POST / HTTP/1.1" 200 186 Get-Printer-Attributes client-error-not-found
    // The scheduler logs a request once its answer is on the way, so a
    // client can be ahead of the log: read it once it has stopped growing.
    const std::string path = dir_ + "/log/access_log";
    std::string text = readFile(path);
    // Two equal reads in a row end the loop, so a quiet log costs a single 60 ms step.
    for (int settle = 0; settle < kLogSettleRounds; ++settle) {
        std::this_thread::sleep_for(kLogSettleStep);
        std::string again = readFile(path);
        if (again == text) break;
        text = std::move(again);
    }
    std::vector<std::string> result;
    std::istringstream log(text);
    for (std::string line; std::getline(log, line);) {
        // Reads what follows the last quote. The sample line above gives 200, 186, the operation
        // and the status, and yields "Get-Printer-Attributes client-error-not-found". Lines with
        // fewer than four fields are skipped.
        std::istringstream fields(line.substr(line.rfind('"') + 1));
        std::string code, bytes, operation, status;
        if (!(fields >> code >> bytes >> operation >> status)) continue;
        if (operation == "-") {
            // No IPP request, a plain GET (a PPD fetch): method, path, code.
            const std::size_t open = line.find('"');
            // Takes the text between the first and last quote: "GET /printers/q.ppd HTTP/1.1" with
            // code 200 becomes "GET /printers/q.ppd 200".
            std::istringstream request(line.substr(open + 1, line.rfind('"') - open - 1));
            std::string method, path;
            request >> method >> path;
            result.push_back(method + " " + path + " " + code);
        } else {
            result.push_back(operation + " " + status);
        }
    }
    return result;
}

// Asks the scheduler directly at its port, independent of the client environment. The list is
// empty when there are no queues, but also when the connection or the request fails.
std::vector<std::string> TestScheduler::queues() const {
    std::vector<std::string> names;
    http_t *http = httpConnect2("127.0.0.1", port_, nullptr, AF_INET, HTTP_ENCRYPTION_NEVER, 1,
                                5000, nullptr);
    if (http == nullptr) return names;
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    // cupsDoRequest frees the request, so only the response and the connection are released below.
    ipp_t *response = cupsDoRequest(http, request, "/");
    for (ipp_attribute_t *attr = ippFindAttribute(response, "printer-name", IPP_TAG_NAME);
         attr != nullptr; attr = ippFindNextAttribute(response, "printer-name", IPP_TAG_NAME))
        names.emplace_back(ippGetString(attr, 0, nullptr));
    ippDelete(response);
    httpClose(http);
    return names;
}

std::string TestScheduler::errorLog() const { return readFile(dir_ + "/log/error_log"); }

} // namespace testsupport
