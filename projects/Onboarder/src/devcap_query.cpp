/*
 * Wraps the manager's device exchange in a C-string interface: failures and exceptions collapse to
 * an empty text, which is then copied into malloc memory.
 */
#include "devcap_query.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace onboarder {

char *getDevCapsString(const char *host) { return getDevCapsString(host, ExchangeLimits()); }

char *getDevCapsString(const char *host, const ExchangeLimits &limits) {
    std::string caps;
    try {
        std::unique_ptr<CMacDevCapManager> manager(getManager(host));
        if (manager) caps = manager->devCapsStringFromPrinter(limits);
    } catch (...) {
        caps.clear(); // nothing leaves the query but its text
    }
    // One extra byte for the terminator; null is returned only when malloc fails.
    char *copy = static_cast<char *>(std::malloc(caps.size() + 1));
    if (copy) std::memcpy(copy, caps.c_str(), caps.size() + 1);
    return copy;
}

} // namespace onboarder
