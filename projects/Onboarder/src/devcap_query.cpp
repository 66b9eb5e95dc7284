#include "devcap_query.h"

#include <cstdlib>

namespace onboarder {

char *getDevCapsString(const char *) {
    // The device is not asked yet: the query needs the JMF message library.
    // The empty text is what a failed query gives, and AutoConfigure goes
    // out with it.
    return static_cast<char *>(std::calloc(1, 1));
}

} // namespace onboarder
