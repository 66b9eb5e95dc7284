#include "temp_queue.h"

#include "terminate.h"

#include "platform/uuid.h"

#include <cerrno>
#include <cups/ppd.h>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace onboarder {

namespace {

const int kCopyBlock = 2048;
const long kPollSleepNs = 100000000L; // 0.1 s between polls

// Gives up a request whose answer is late rather than waiting on.
int stopWaiting(http_t *, void *) { return 0; }

// The scheduler's host for URIs: a local socket path names this machine.
const char *schedulerHost() {
    const char *server = cupsServer();
    return server[0] == '/' ? "localhost" : server;
}

ipp_status_t sendQueueRequest(http_t *http, ipp_op_t operation, const char *uri) {
    ipp_t *request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippDelete(cupsDoRequest(http, request, "/"));
    return cupsLastError();
}

// Gone: the scheduler no longer knows the job. One that keeps no job
// history forgets a job as soon as it has ended, so how it ended is lost.
enum class JobState { Active, Completed, Ended, Gone, Unknown };

JobState pollJob(http_t *http, const char *name, int jobId) {
    char uri[kQueueUriSize];
    if (httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, schedulerHost(),
                         ippPort(), "/printers/%s", name) != HTTP_URI_STATUS_OK)
        return JobState::Unknown;
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "job-state");
    ipp_t *response = cupsDoRequest(http, request, "/");
    JobState state = cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND ? JobState::Gone
                                                                   : JobState::Unknown;
    ipp_attribute_t *attr = ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
    if (cupsLastError() == IPP_STATUS_OK && attr != nullptr) {
        switch (static_cast<ipp_jstate_t>(ippGetInteger(attr, 0))) {
        case IPP_JSTATE_COMPLETED:
            state = JobState::Completed;
            break;
        case IPP_JSTATE_CANCELED:
        case IPP_JSTATE_ABORTED:
        // The scheduler stops a job whose filter failed; on a queue nobody
        // else knows of, nobody will restart it.
        case IPP_JSTATE_STOPPED:
            state = JobState::Ended;
            break;
        default:
            state = JobState::Active;
            break;
        }
    }
    ippDelete(response);
    return state;
}

// Deletes the fetched PPD copy however UpdatePPD ends.
class TempFileRemoval {
  public:
    explicit TempFileRemoval(std::string path) : path_(std::move(path)) {}
    ~TempFileRemoval() {
        if (!path_.empty()) unlink(path_.c_str());
    }
    TempFileRemoval(const TempFileRemoval &) = delete;
    TempFileRemoval &operator=(const TempFileRemoval &) = delete;

  private:
    std::string path_;
};

} // namespace

http_t *ConnectScheduler(double requestTimeoutSeconds) {
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                kConnectTimeoutMs, nullptr);
    if (http != nullptr) httpSetTimeout(http, requestTimeoutSeconds, stopWaiting, nullptr);
    return http;
}

bool TempPrinterName(http_t *http, char *name, std::size_t nameSize) {
    if (name == nullptr || nameSize == 0) return false;
    name[0] = '\0';
    for (int draw = 0; draw < kMaxNameDraws; ++draw) {
        std::snprintf(name, nameSize, "%s", platform::newUuidString().c_str());
        cups_dest_t *dest = cupsGetNamedDest(http, name, nullptr);
        if (dest == nullptr) return true;
        cupsFreeDests(1, dest);
    }
    name[0] = '\0';
    return false;
}

char *TempPrinter(http_t *http, const char *deviceUri, const char *ppdPath, char *name,
                  std::size_t nameSize, char *uri, std::size_t uriSize) {
    if (terminateRequested()) return nullptr;
    if (!TempPrinterName(http, name, nameSize)) return nullptr;
    if (httpAssembleURIf(HTTP_URI_CODING_ALL, uri, static_cast<int>(uriSize), "ipp", nullptr,
                         schedulerHost(), ippPort(), "/printers/%s",
                         name) != HTTP_URI_STATUS_OK)
        return nullptr;
    if (AddPrinter(http, uri, deviceUri, ppdPath) != IPP_STATUS_OK) return nullptr;
    ipp_status_t status = AcceptJobs(http, uri);
    if (status == IPP_STATUS_OK) status = ResumePrinter(http, uri);
    if (status != IPP_STATUS_OK) {
        RemovePrinter(http, uri);
        return nullptr;
    }
    return uri;
}

ipp_status_t AddPrinter(http_t *http, const char *uri, const char *deviceUri,
                        const char *ppdPath) {
    if (terminateRequested()) return kNotSent;
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, deviceUri);
    ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_NAME, "ppd-name", nullptr, ppdPath);
    ippDelete(cupsDoFileRequest(http, request, "/", ppdPath));
    return cupsLastError();
}

ipp_status_t AcceptJobs(http_t *http, const char *uri) {
    if (terminateRequested()) return kNotSent;
    return sendQueueRequest(http, IPP_OP_CUPS_ACCEPT_JOBS, uri);
}

ipp_status_t ResumePrinter(http_t *http, const char *uri) {
    if (terminateRequested()) return kNotSent;
    return sendQueueRequest(http, IPP_OP_RESUME_PRINTER, uri);
}

ipp_status_t RemovePrinter(http_t *http, const char *uri) {
    return sendQueueRequest(http, IPP_OP_CUPS_DELETE_PRINTER, uri);
}

int WaitJob(http_t *http, const char *name, int jobId, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (terminateRequested()) return EINTR;
        const JobState state = pollJob(http, name, jobId);
        if (state == JobState::Completed || state == JobState::Gone) return 0;
        if (state == JobState::Ended) return ECANCELED;
        if (state == JobState::Unknown) return EIO;
        if (terminateRequested()) return EINTR;
        if (std::chrono::steady_clock::now() >= deadline) return ETIMEDOUT;
        const timespec pause{0, kPollSleepNs};
        if (nanosleep(&pause, nullptr) != 0) {
            const int error = errno;
            if (error == EINTR) gTerminate = 1;
            return error;
        }
    }
}

namespace {

// libcups marks the PPD fetch deprecated; the queue's PPD is what the tool
// hands on, so this one call is let through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
const char *fetchPpd(http_t *http, const char *name) { return cupsGetPPD2(http, name); }
#pragma GCC diagnostic pop

} // namespace

bool UpdatePPD(http_t *http, const char *name, cups_file_t *out) {
    const char *fetched = fetchPpd(http, name);
    if (fetched == nullptr) return false;
    TempFileRemoval removal(fetched);
    // Read as plain bytes: the client library's reader would unpack a
    // compressed file, and the copy must be the scheduler's bytes.
    const int in = open(fetched, O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    char block[kCopyBlock];
    ssize_t bytes = 0;
    bool written = true;
    while (written) {
        bytes = read(in, block, sizeof block);
        if (bytes < 0 && errno == EINTR) continue; // the copy does not stop for signals
        if (bytes <= 0) break;
        written = cupsFileWrite(out, block, static_cast<std::size_t>(bytes)) == bytes;
    }
    close(in);
    return cupsFileFlush(out) == 0 && written && bytes == 0;
}

} // namespace onboarder
