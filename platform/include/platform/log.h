// The platform's log: one line per message on standard error.
#ifndef PLATFORM_LOG_H
#define PLATFORM_LOG_H

#include <string>

namespace platform {

void logMessage(const std::string &message);

} // namespace platform

#endif // PLATFORM_LOG_H
