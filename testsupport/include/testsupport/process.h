// Runs a child program with its own environment additions, collects its
// standard output and error, and never waits for it without a limit.
#ifndef TESTSUPPORT_PROCESS_H
#define TESTSUPPORT_PROCESS_H

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

struct RunOptions {
    std::vector<std::string> argv; // argv[0] is the program's path
    std::map<std::string, std::string> env; // set (or replaced) in the child
    std::vector<std::string> unsetEnv;
    // The child's standard output is a pipe whose reading end is closed
    // before the child starts, so every write to it fails.
    bool closedStdout = false;
    // Past this the child is killed with SIGKILL and timedOut is set.
    std::chrono::milliseconds limit{std::chrono::seconds(60)};
    // Called with the child's pid while its output is being collected.
    std::function<void(pid_t)> during;
};

struct RunResult {
    bool started = false;
    bool exited = false; // ended by exit (status) rather than by a signal
    int status = -1;     // exit status, or the signal that ended it
    bool timedOut = false;
    std::string out;
    std::string err;
};

RunResult run(const RunOptions &options);

// Polls predicate every 20 ms until it holds or limit passes.
bool waitFor(const std::function<bool()> &predicate, std::chrono::milliseconds limit);

} // namespace testsupport

#endif // TESTSUPPORT_PROCESS_H
