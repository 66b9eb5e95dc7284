// The set-up tool's entry and its sequence of steps.
#ifndef ONBOARDER_SETUP_H
#define ONBOARDER_SETUP_H

#include "command_jobs.h"

namespace onboarder {

inline constexpr char kUsage[] = "usage: Onboarder device_uri ppdfile\n";

// The version gate: passes from 10.6 on.
bool SystemVersionSupported(int major, int minor);
bool RunningOnSnowLeopardOrLater();

// Sets up the queue of the device with the PPD and copies the configured
// PPD to standard output: 0 on success, 1 on any failure. The temporary
// queue is removed on every way out; a queue that could not be removed
// fails the run. query asks the device for its capabilities.
int Onboard(const char *deviceUri, const char *ppdPath, CapabilityQuery query = getDevCapsString);

// The program: 0 on success, 1 on failure, -1 when the signal handlers
// cannot be installed.
int ToolMain(int argc, char **argv, CapabilityQuery query = getDevCapsString);

} // namespace onboarder

#endif // ONBOARDER_SETUP_H
