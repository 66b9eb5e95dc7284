/*
 * Builds two CUPS command files as text and prints each as a job on the named queue. Both job
 * functions check the terminate flag first, then pass their bytes through one temporary-file
 * helper. The AutoConfigure job also queries the device before it builds its text.
 */
#include "command_jobs.h"

#include "terminate.h"

#include "platform/locale.h"
#include "platform/vendor.h"

#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace onboarder {

namespace {

const char kCommandHeader[] = "#CUPS-COMMAND\n";
const int kFileNameSize = 1024;
const int kHostSize = 256;
const int kResourceSize = 1024;

// Writes bytes to a temporary file, prints it as a job titled title and
// deletes the file whatever happened; the job id, 0 when none was made.
int printCommandFile(http_t *http, const char *name, const char *title,
                     const std::string &bytes) {
    char fileName[kFileNameSize];
    cups_file_t *file = cupsTempFile2(fileName, sizeof fileName);
    if (file == nullptr) return 0;
    // A short write counts as a failure, so a truncated command file is never printed.
    const bool written =
        cupsFileWrite(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    // Closing flushes the buffered bytes, so it must come before printing, which reads the file by
    // name.
    const bool closed = cupsFileClose(file) == 0;
    int jobId = 0;
    if (written && closed) jobId = cupsPrintFile2(http, name, fileName, title, 0, nullptr);
    unlink(fileName);
    return jobId;
}

} // namespace

std::string RegisterDefaultCustomPapersCommand(bool metric) {
    return std::string(kCommandHeader) + platform::kVendorDomainPrefix +
           ".RegisterDefaultCustomPapers " + (metric ? "metric" : "us") + "\n";
}

std::string AutoConfigureCommand(const std::string &capabilities) {
    return std::string(kCommandHeader) + "AutoConfigure\n" + capabilities;
}

int RegisterDefaultCustomPapersCommandJob(http_t *http, const char *name) {
    const bool metric = platform::uses_metric_system();
    if (terminateRequested()) return 0;
    return printCommandFile(http, name, kRegisterPapersTitle,
                            RegisterDefaultCustomPapersCommand(metric));
}

int AutoConfigureCommandJob(http_t *http, const char *name, const char *deviceUri,
                            CapabilityQuery query) {
    if (terminateRequested()) return 0;
    char scheme[kHostSize], user[kHostSize], host[kHostSize], resource[kResourceSize];
    int port = 0;
    host[0] = '\0';
    // Statuses below OK are errors; the warnings above it still leave a usable host. On an error
    // the host becomes empty, which the default query answers with an empty text.
    if (httpSeparateURI(HTTP_URI_CODING_HOSTNAME, deviceUri, scheme, sizeof scheme, user,
                        sizeof user, host, sizeof host, &port, resource,
                        sizeof resource) < HTTP_URI_STATUS_OK)
        host[0] = '\0';
    // The query's result is malloc memory, hence free as the deleter; a null result is printed as
    // a bare AutoConfigure command.
    const std::unique_ptr<char, decltype(&std::free)> capabilities(query(host), &std::free);
    return printCommandFile(http, name, kAutoConfigureTitle,
                            AutoConfigureCommand(capabilities ? capabilities.get() : ""));
}

} // namespace onboarder
