// The device's capability description, fetched from the device itself.
#ifndef ONBOARDER_DEVCAP_QUERY_H
#define ONBOARDER_DEVCAP_QUERY_H

namespace onboarder {

// The capability text of the device at host as a newly allocated,
// zero-terminated text that the caller releases with free(); the empty
// text when the device could not be asked or gave nothing. Throws nothing.
char *getDevCapsString(const char *host);

} // namespace onboarder

#endif // ONBOARDER_DEVCAP_QUERY_H
