// The two command jobs the set-up tool prints to its temporary queue.
#ifndef ONBOARDER_COMMAND_JOBS_H
#define ONBOARDER_COMMAND_JOBS_H

#include "devcap_query.h"

#include <cups/cups.h>
#include <string>

namespace onboarder {

inline constexpr char kRegisterPapersTitle[] = "Register Default Custom Papers";
inline constexpr char kAutoConfigureTitle[] = "Auto Configure";

// Fetches the capability text of a host, as getDevCapsString does.
using CapabilityQuery = char *(*)(const char *host);

// The bytes of the two command files.
std::string RegisterDefaultCustomPapersCommand(bool metric);
std::string AutoConfigureCommand(const std::string &capabilities);

// Prints the register-default-custom-papers command for the locale's
// measurement system; the job id, 0 when no job was made.
int RegisterDefaultCustomPapersCommandJob(http_t *http, const char *name);

// Asks the device at the device URI's host for its capabilities and prints
// them in the AutoConfigure command (without them when the query failed);
// the job id, 0 when no job was made.
int AutoConfigureCommandJob(http_t *http, const char *name, const char *deviceUri,
                            CapabilityQuery query = getDevCapsString);

} // namespace onboarder

#endif // ONBOARDER_COMMAND_JOBS_H
