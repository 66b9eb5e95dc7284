// The terminate flag and the signal handling of the set-up tool.
#ifndef ONBOARDER_TERMINATE_H
#define ONBOARDER_TERMINATE_H

#include <atomic>
#include <csignal>

namespace onboarder {

// Set by the handler of SIGTERM, SIGINT and SIGHUP and by an interrupted
// job wait; each step reads it before it touches the scheduler, and so does
// the guard thread of a device exchange. A lock-free atomic is safe between
// the handler and every thread, where a volatile flag is not.
extern std::atomic<int> gTerminate;
static_assert(std::atomic<int>::is_always_lock_free,
              "a signal handler may set only a lock-free atomic");

inline bool terminateRequested() { return gTerminate != 0; }

// SIGTERM, SIGINT and SIGHUP, the signals that set the flag.
sigset_t terminatingSignals();

// The handler: sets the flag and nothing else.
void sig_action(int signal, siginfo_t *info, void *context);

// Installs sig_action for SIGTERM, SIGINT and SIGHUP (blocking SIGINT,
// SIGTERM and SIGHUP while it runs; SA_SIGINFO and SA_NODEFER, no
// SA_RESTART, so a sleep returns early) and ignores SIGPIPE, so that a
// closed standard output is a write error and not the end of the process.
// 0, or the failing sigaction's result (-1).
int installSignalHandlers();

} // namespace onboarder

#endif // ONBOARDER_TERMINATE_H
