/*
 * Moves the calling thread into a network namespace of its own and brings up loopback there, which
 * starts out down. Threads already running stay in the old network, so call it before starting
 * any.
 */
#include "testsupport/private_network.h"

#include <cerrno>
#include <cstring>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

bool bringLoopbackUp(std::string *why) {
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *why = std::string("no socket for the loopback interface: ") + std::strerror(errno);
        return false;
    }
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    if (up) {
        // Adds to the flags just read, so those already set survive.
        request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP | IFF_RUNNING);
        up = ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    }
    if (!up) *why = std::string("cannot bring loopback up: ") + std::strerror(errno);
    close(fd);
    return up;
}

} // namespace

bool enterPrivateNetwork(std::string *why) {
    static std::string reason;
    // Runs once per process: later calls repeat the first answer and reason, since another unshare
    // would swap in one more empty network.
    static const bool entered = [] {
        if (geteuid() != 0) {
            reason = "a private network namespace needs root";
            return false;
        }
        if (unshare(CLONE_NEWNET) != 0) {
            reason = std::string("unshare(CLONE_NEWNET) failed: ") + std::strerror(errno);
            return false;
        }
        return bringLoopbackUp(&reason);
    }();
    if (!entered && why != nullptr) *why = reason;
    return entered;
}

} // namespace testsupport
