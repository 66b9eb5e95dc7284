// The device's capability description, fetched from the device itself.
#ifndef ONBOARDER_DEVCAP_QUERY_H
#define ONBOARDER_DEVCAP_QUERY_H

#include "devcap_manager.h"

namespace onboarder {

// The capability text of the device at host as a newly allocated,
// zero-terminated text that the caller releases with free(); the empty
// text when the device could not be asked or gave nothing. Throws nothing.
char *getDevCapsString(const char *host);
// The same within limits other than the defaults.
char *getDevCapsString(const char *host, const ExchangeLimits &limits);

} // namespace onboarder

#endif // ONBOARDER_DEVCAP_QUERY_H
