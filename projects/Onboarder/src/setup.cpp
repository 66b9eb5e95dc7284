#include "setup.h"

#include "command_jobs.h"
#include "help_register.h"
#include "temp_queue.h"
#include "terminate.h"

#include "platform/os_version.h"

#include <cstdio>

namespace onboarder {

namespace {

// Removes the temporary queue and closes the connection however Onboard
// ends. A removal the scheduler refused or could not take (the connection
// broke or timed out) is tried once more on a new connection.
class QueueRemoval {
  public:
    QueueRemoval(http_t *http, const char *uri) : http_(http), uri_(uri) {}
    ~QueueRemoval() {
        if (!done_) remove();
    }
    QueueRemoval(const QueueRemoval &) = delete;
    QueueRemoval &operator=(const QueueRemoval &) = delete;
    http_t *http() const { return http_; }

    // False when the queue may have been left behind.
    bool remove() {
        done_ = true;
        // No URI: the set-up ended before any queue was made.
        bool removed = uri_[0] == '\0' || gone(RemovePrinter(http_, uri_));
        if (!removed) {
            httpClose(http_);
            http_ = ConnectScheduler();
            removed = http_ != nullptr && gone(RemovePrinter(http_, uri_));
        }
        httpClose(http_);
        http_ = nullptr;
        return removed;
    }

  private:
    // A queue the scheduler does not know is as gone as a deleted one.
    static bool gone(ipp_status_t status) {
        return status == IPP_STATUS_OK || status == IPP_STATUS_ERROR_NOT_FOUND;
    }

    http_t *http_;
    const char *uri_;
    bool done_ = false;
};

int runSteps(http_t *http, const char *deviceUri, const char *ppdPath, CapabilityQuery query,
             char *name, char *uri) {
    if (TempPrinter(http, deviceUri, ppdPath, name, kQueueNameSize, uri, kQueueUriSize) == nullptr)
        return 1;
    const int papersJob = RegisterDefaultCustomPapersCommandJob(http, name);
    if (papersJob == 0 || WaitJob(http, name, papersJob) != 0) return 1;
    const int configureJob = AutoConfigureCommandJob(http, name, deviceUri, query);
    if (configureJob == 0 || WaitJob(http, name, configureJob) != 0) return 1;
    return UpdatePPD(http, name) ? 0 : 1;
}

} // namespace

bool SystemVersionSupported(int major, int minor) {
    return major > 10 || (major == 10 && minor > 5);
}

bool RunningOnSnowLeopardOrLater() {
    const platform::SystemVersion version = platform::system_version();
    return SystemVersionSupported(version.major, version.minor);
}

int Onboard(const char *deviceUri, const char *ppdPath, CapabilityQuery query) {
    if (terminateRequested()) return 1;
    http_t *http = ConnectScheduler();
    if (http == nullptr) return 1;
    char name[kQueueNameSize] = "";
    char uri[kQueueUriSize] = "";
    QueueRemoval removal(http, uri);
    const int result = runSteps(removal.http(), deviceUri, ppdPath, query, name, uri);
    // A queue left behind is never a success.
    return removal.remove() ? result : 1;
}

int ToolMain(int argc, char **argv, CapabilityQuery query) {
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    if (!RunningOnSnowLeopardOrLater()) return 1;
    if (argc < 3) {
        std::fputs(kUsage, stderr);
        return 1;
    }
    const int installed = installSignalHandlers();
    if (installed != 0) return installed;
    registerHelpBooksWithPPD(argv[2]);
    return Onboard(argv[1], argv[2], query);
}

} // namespace onboarder
