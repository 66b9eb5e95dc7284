/*
 * Runs a program as a child, collects its output through pipes and kills it at a time limit. run
 * prepares arguments and environment before the fork; then two threads drain the pipes while the
 * caller polls for the end, as a child facing a full, unread pipe would stall. waitFor offers
 * similar polling for any condition.
 */
#include "testsupport/process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace testsupport {

namespace {

const auto kPollInterval = std::chrono::milliseconds(20);

// Values in options.env win: with A=1 inherited and A=2 given, the child gets only A=2. unsetEnv
// removes inherited entries only.
std::vector<std::string> childEnvironment(const RunOptions &options) {
    std::vector<std::string> env;
    for (char **entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        const std::string name = text.substr(0, text.find('='));
        bool dropped = options.env.count(name) != 0;
        for (const auto &unset : options.unsetEnv) dropped = dropped || unset == name;
        if (!dropped) env.push_back(text);
    }
    for (const auto &[name, value] : options.env) env.push_back(name + "=" + value);
    return env;
}

// The pointers lead into texts, which must outlive them unchanged; execve needs the closing null.
std::vector<char *> pointers(std::vector<std::string> &texts) {
    std::vector<char *> result;
    for (auto &text : texts) result.push_back(&text[0]);
    result.push_back(nullptr);
    return result;
}

void drain(int fd, std::string *into) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            into->append(buffer, static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    close(fd);
}

} // namespace

RunResult run(const RunOptions &options) {
    RunResult result;
    if (options.argv.empty()) return result;
    std::vector<std::string> args = options.argv;
    std::vector<std::string> env = childEnvironment(options);
    std::vector<char *> argp = pointers(args);
    std::vector<char *> envp = pointers(env);

    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0) return result;
    if (pipe2(err, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return result;
    }
    if (options.closedStdout) {
        // With no reading end left, the child's writes to stdout meet a broken pipe.
        close(out[0]);
        out[0] = -1;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // The child goes with the test, also when the test is killed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no death signal would come; a changed
        // parent id reveals that.
        if (getppid() != parent) _exit(127);
        const int devnull = open("/dev/null", O_RDONLY);
        if (devnull >= 0) dup2(devnull, STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        // An ignored signal stays ignored across execve, so the default is restored here.
        signal(SIGPIPE, SIG_DFL);
        execve(argp[0], argp.data(), envp.data());
        _exit(127);
    }
    // While the parent held a writing end, drain would never see the end of the output.
    close(out[1]);
    close(err[1]);
    if (pid < 0) {
        if (out[0] >= 0) close(out[0]);
        close(err[0]);
        return result;
    }
    result.started = true;
    std::thread outReader;
    if (out[0] >= 0) outReader = std::thread(drain, out[0], &result.out);
    std::thread errReader(drain, err[0], &result.err);
    // Runs before the deadline is set, so its time does not count against the limit.
    if (options.during) options.during(pid);

    const auto deadline = std::chrono::steady_clock::now() + options.limit;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) break;
        if (std::chrono::steady_clock::now() >= deadline) {
            result.timedOut = true;
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    // A grandchild still holding the pipes would keep the readers going:
    // the pipes close with the last holder, so join after the wait only.
    if (outReader.joinable()) outReader.join();
    errReader.join();
    result.exited = WIFEXITED(status);
    // An exit code or a signal number: a child killed at the limit normally gives exited false and
    // status 9.
    result.status = result.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    return result;
}

// Asks the predicate at least once, even with a limit of zero.
bool waitFor(const std::function<bool()> &predicate, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (predicate()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
}

} // namespace testsupport
