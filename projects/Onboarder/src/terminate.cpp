#include "terminate.h"

#include <initializer_list>

namespace onboarder {

std::atomic<int> gTerminate{0};

sigset_t terminatingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    return signals;
}

void sig_action(int, siginfo_t *, void *) { gTerminate = 1; }

int installSignalHandlers() {
    struct sigaction action {};
    action.sa_sigaction = sig_action;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    action.sa_mask = terminatingSignals();
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const int result = sigaction(signal, &action, nullptr);
        if (result != 0) return result;
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    return sigaction(SIGPIPE, &ignore, nullptr);
}

} // namespace onboarder
