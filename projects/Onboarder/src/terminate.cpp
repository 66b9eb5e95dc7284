#include "terminate.h"

#include <initializer_list>

namespace onboarder {

volatile std::sig_atomic_t gTerminate = 0;

void sig_action(int, siginfo_t *, void *) { gTerminate = 1; }

int installSignalHandlers() {
    struct sigaction action {};
    action.sa_sigaction = sig_action;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGHUP);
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
