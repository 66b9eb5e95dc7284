// The temporary queue on the local scheduler: its name and URI, the IPP
// requests that add, enable and delete it, the wait for a job on it and the
// copy of its PPD.
#ifndef ONBOARDER_TEMP_QUEUE_H
#define ONBOARDER_TEMP_QUEUE_H

#include <chrono>
#include <cstddef>
#include <cups/cups.h>

namespace onboarder {

inline constexpr std::size_t kQueueNameSize = 256;
inline constexpr std::size_t kQueueUriSize = 1024;
// Fresh UUIDs are drawn until one names no destination; a scheduler that
// claims every name must not hold the tool for ever.
inline constexpr int kMaxNameDraws = 64;
inline constexpr int kConnectTimeoutMs = 30000;
// How long one request may wait for the scheduler's answer.
inline constexpr double kRequestTimeoutSeconds = 30.0;
// How long a job may take before the wait for it gives up.
inline constexpr std::chrono::milliseconds kJobWaitLimit = std::chrono::minutes(5);
// Status of a request that was not sent because the tool is stopping.
inline constexpr ipp_status_t kNotSent = IPP_STATUS_ERROR_NOT_POSSIBLE;

// A connection to the scheduler of the client configuration (server, port,
// encryption) whose requests fail after kRequestTimeoutSeconds without an
// answer; none when it cannot be made.
http_t *ConnectScheduler(double requestTimeoutSeconds = kRequestTimeoutSeconds);

// Fills name with a queue name (an upper-case UUID) that no destination
// has yet; false, with name empty, when none was found in kMaxNameDraws.
bool TempPrinterName(http_t *http, char *name, std::size_t nameSize);

// Adds, enables and opens a queue with the device URI and the PPD under a
// fresh name. The URI buffer when the queue is ready, else none; the URI
// buffer then holds whatever was assembled (the caller deletes that).
char *TempPrinter(http_t *http, const char *deviceUri, const char *ppdPath, char *name,
                  std::size_t nameSize, char *uri, std::size_t uriSize);

ipp_status_t AddPrinter(http_t *http, const char *uri, const char *deviceUri,
                        const char *ppdPath);
ipp_status_t AcceptJobs(http_t *http, const char *uri);
ipp_status_t ResumePrinter(http_t *http, const char *uri);
ipp_status_t RemovePrinter(http_t *http, const char *uri);

// Waits until the job has left the queue, following it by its id: 0 once
// it completed or the scheduler no longer knows it (one that keeps no job
// history forgets a job as it ends); ECANCELED when it was cancelled,
// aborted or stopped; EINTR when the terminate flag stopped the wait (an
// interrupted sleep sets the flag); EIO when the scheduler could not say;
// ETIMEDOUT past limit; another error number when the sleep failed.
int WaitJob(http_t *http, const char *name, int jobId,
            std::chrono::milliseconds limit = kJobWaitLimit);

// Copies the queue's PPD, byte for byte, to out (the client library's
// standard output by default). False when the PPD could not be fetched or
// read or a write to out failed. The fetched copy is deleted on every path.
bool UpdatePPD(http_t *http, const char *name, cups_file_t *out = cupsFileStdout());

} // namespace onboarder

#endif // ONBOARDER_TEMP_QUEUE_H
