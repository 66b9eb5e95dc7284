/*
 * Writes messages to standard error, flushing after each one.
 */
#include "platform/log.h"

#include <cstdio>

namespace platform {

void logMessage(const std::string &message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
}

} // namespace platform
