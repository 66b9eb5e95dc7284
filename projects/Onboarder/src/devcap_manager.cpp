#include "devcap_manager.h"

#include "DeviceCap.h"
#include "DeviceCapFactory.h"

#include "ferrix.h"

#include "terminate.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cups/cups.h>
#include <list>
#include <mutex>
#include <new>
#include <pthread.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>

namespace onboarder {

namespace {

const char kJmfContentType[] = "application/vnd.cip4-jmf+xml";
const char kJmfPath[] = "/webJmf";
const int kReadBlock = 2048;
// How long one wait of the exchange lasts before it looks again at its
// deadline and at the terminate flag.
const long kWatchMs = 200;
// libcups asks the exchange whether to go on after a wait this long without
// data.
const double kWaitSlice = kWatchMs / 1000.0;
const std::chrono::milliseconds kWatch(kWatchMs);

using Clock = std::chrono::steady_clock;

std::list<void *> valuesOf(JmfObject *object, const JtAttrName &name) {
    JmfAttribute *attribute = object ? object->get(name) : nullptr;
    return attribute ? attribute->getValues() : std::list<void *>();
}

// The KnownDevices responses of a reply, in document order, up to the
// first null entry.
std::list<JmfMessage *> knownDevicesResponses(Jmf *reply) {
    std::list<JmfMessage *> responses;
    for (void *value : valuesOf(reply, Jmf::MESSAGES)) {
        if (!value) break;
        auto *message = static_cast<JmfMessage *>(value);
        if (message->getMessageType() == EMsgType::RESPONSE_DEV_QUERY) responses.push_back(message);
    }
    return responses;
}

long remainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<long>(left.count()) : 0;
}

// One exchange with the device: it ends at its deadline, or when the tool is
// asked to terminate, whatever the device is sending. Its guard thread reads
// it too: the deadline is fixed before that thread starts, the rest atomic.
struct Exchange {
    const Clock::time_point deadline;
    std::atomic<bool> cut{false}; // the guard shut the connection down

    bool over() const { return cut || terminateRequested() || Clock::now() >= deadline; }
    long watchMs() const { return std::min(kWatchMs, remainingMs(deadline)); }
};

// Shuts the connection down when the exchange ends. libcups reads a header
// line, and a compressed body up to the decompressor's next output, without
// calling back as long as a byte comes every wait slice, and retries a wait
// that a signal ended; a shut down socket ends each of those reads. The
// descriptor must stay open until the guard is gone.
class ExchangeGuard {
  public:
    ExchangeGuard(Exchange &exchange, int fd) : exchange_(exchange), fd_(fd) {}
    ~ExchangeGuard() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        if (watcher_.joinable()) watcher_.join();
    }
    ExchangeGuard(const ExchangeGuard &) = delete;
    ExchangeGuard &operator=(const ExchangeGuard &) = delete;

    // Whether the guard watches; false when no thread could be started.
    // The guard takes none of the terminating signals, so that the kernel
    // hands each to the thread that runs the steps, whose waits it interrupts.
    bool start() {
        const sigset_t terminating = terminatingSignals();
        sigset_t previous;
        if (pthread_sigmask(SIG_BLOCK, &terminating, &previous) != 0) return false;
        bool started = true;
        try {
            watcher_ = std::thread(&ExchangeGuard::watch, this);
        } catch (const std::exception &) {
            started = false;
        }
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        return started;
    }

  private:
    void watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stopping_) {
            if (exchange_.over()) {
                exchange_.cut = true;
                shutdown(fd_, SHUT_RDWR);
                return;
            }
            wake_.wait_until(lock, std::min(exchange_.deadline, Clock::now() + kWatch));
        }
    }

    Exchange &exchange_;
    const int fd_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread watcher_;
};

// libcups's callback after a wait slice without data: go on while the
// exchange lasts.
int stillExchanging(http_t *, void *data) {
    return static_cast<const Exchange *>(data)->over() ? 0 : 1;
}

// Whether the answer began within limit, waited for in watch intervals.
bool answerBegins(http_t *http, const Exchange &exchange, std::chrono::milliseconds limit) {
    const Clock::time_point until = std::min(exchange.deadline, Clock::now() + limit);
    while (!exchange.over() && Clock::now() < until) {
        const long slice = std::min(exchange.watchMs(), remainingMs(until));
        if (httpWait(http, static_cast<int>(std::max(slice, 1L)))) return true;
    }
    return false;
}

// The final status of the response past any 100 Continue;
// HTTP_STATUS_ERROR when the exchange ended first, also through endless
// 100 Continue responses or header lines, which the guard cuts.
http_status_t readStatus(http_t *http, const Exchange &exchange) {
    http_status_t status;
    while ((status = httpUpdate(http)) == HTTP_STATUS_CONTINUE)
        if (exchange.over()) return HTTP_STATUS_ERROR;
    return exchange.over() ? HTTP_STATUS_ERROR : status;
}

// libcups frees the decompressor of a body it read only in part when it
// flushes the connection, not when it closes it; after a shutdown the flush
// ends at once, whatever the device still sends.
struct HttpCloser {
    void operator()(http_t *http) const {
        httpShutdown(http);
        httpFlush(http);
        httpClose(http);
    }
};

bool isHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '-' || c == '.' || c == '_';
}


} // namespace

bool isPlainHost(const std::string &host) {
    if (host.empty() || host.size() > 253) return false;
    in6_addr ipv6;
    if (inet_pton(AF_INET6, host.c_str(), &ipv6) == 1) return true;
    bool name = host.front() != '-' && host.front() != '.';
    for (const char c : host) name = name && isHostChar(c);
    return name;
}

CDevCapManager::CDevCapManager(const std::string &address)
    : address(address), factory(std::make_shared<JmfFactory>(address)) {}

CDevCapManager::~CDevCapManager() = default;

namespace {

// The text of a new root around message; the empty text when building it
// failed. The root goes with its message.
std::string rootText(JmfFactory &factory, JmfMessage *message) {
    if (!message) return "";
    Jmf *root = factory.newJmf(message);
    if (!root) {
        delete message;
        return "";
    }
    std::string text;
    try {
        text = root->toStr();
    } catch (const JtRuntimeException &) {
    }
    factory.deleteJmf(root);
    return text;
}

template <typename Build> std::string queryText(JmfFactory &factory, Build build) {
    try {
        return rootText(factory, build());
    } catch (const JtRuntimeException &) {
        return "";
    }
}

// Parses text with the factory and applies read to the root; the empty
// text when parsing fails.
template <typename Read> std::string readReply(JmfFactory &factory, const std::string &text,
                                               Read read) {
    Jmf *root = nullptr;
    try {
        root = factory.newJmf(text.c_str());
        std::string result = root ? read(root) : "";
        factory.deleteJmf(root);
        return result;
    } catch (...) {
        // The XML library's own exceptions are no std::exception.
    }
    factory.deleteJmf(root);
    return "";
}

} // namespace

std::string CDevCapManager::createJMFQueryKnownDevices() const {
    return queryText(*factory, [&] { return factory->newMessageQueryDevIDs(); });
}

std::string CDevCapManager::createJMFQueryDevCap() const {
    return queryText(*factory, [&] { return factory->newMessageQueryDevCap(); });
}

std::string CDevCapManager::createJMFQueryDevCap(std::string deviceId) const {
    return queryText(*factory, [&] { return factory->newMessageQueryDevCap(deviceId); });
}

std::string CDevCapManager::deviceIDFromJMF(std::string text) const {
    return readReply(*factory, text, [this](Jmf *root) { return deviceIDFromJMF(root); });
}

std::string CDevCapManager::deviceIDFromJMF(Jmf *reply) const {
    for (JmfMessage *response : knownDevicesResponses(reply)) {
        std::string id = deviceIDFromDevInfos(response->get(JmfResponseDevQueryMsg::DEV_INFOS));
        if (!id.empty()) return id;
    }
    return "";
}

std::string CDevCapManager::deviceIDFromDevInfos(JmfAttribute *devInfos) const {
    if (!devInfos) return "";
    for (void *info : devInfos->getValues()) {
        std::list<void *> ids = valuesOf(static_cast<JmfObject *>(info), JmfDevInfo::DEV_ID);
        if (!ids.empty() && ids.front() && *static_cast<const char *>(ids.front()))
            return static_cast<const char *>(ids.front());
    }
    return "";
}

std::string CDevCapManager::devCapsFromJMF(std::string text) const {
    return readReply(*factory, text, [this](Jmf *root) { return devCapsFromJMF(root); });
}

std::string CDevCapManager::devCapsFromJMF(Jmf *reply) const {
    std::string caps;
    for (JmfMessage *response : knownDevicesResponses(reply))
        caps += devCapFromDevInfos(response->get(JmfResponseDevQueryMsg::DEV_INFOS));
    return caps;
}

std::string CDevCapManager::devCapFromDevInfos(JmfAttribute *devInfos) const {
    std::string caps;
    if (!devInfos) return caps;
    for (void *info : devInfos->getValues())
        for (void *cap : valuesOf(static_cast<JmfObject *>(info), JmfDevInfo::DEVICE_CAP))
            if (cap) caps += static_cast<const char *>(cap);
    return caps;
}

std::string CMacDevCapManager::jmfUrl() const {
    const bool ipv6 = address.find(':') != std::string::npos;
    return std::string("http://") + (ipv6 ? "[" + address + "]" : address) + kJmfPath;
}

std::string CMacDevCapManager::sendRequestAndReturnResponse(const std::string &url,
                                                            const std::string &request,
                                                            long *resCode,
                                                            const ExchangeLimits &limits) const {
    if (!isPlainHost(address)) return "";
    Exchange exchange{Clock::now() + limits.overall};
    if (exchange.over()) return "";
    // 0 ms would make an unconnected connection that the post then connects
    // without this bound.
    const long connectMs = std::max(
        1L, std::min(static_cast<long>(limits.connect.count()), remainingMs(exchange.deadline)));
    std::unique_ptr<http_t, HttpCloser> http(
        httpConnect2(address.c_str(), kDeviceJmfPort, nullptr, AF_UNSPEC,
                     HTTP_ENCRYPTION_IF_REQUESTED, 1, static_cast<int>(connectMs), nullptr));
    if (!http || exchange.over()) return "";
    // Without its guard the exchange could outlast its deadline: none then.
    ExchangeGuard guard(exchange, httpGetFd(http.get()));
    if (!guard.start()) return "";
    httpSetTimeout(http.get(), kWaitSlice, stillExchanging, &exchange);
    httpClearFields(http.get());
    httpSetField(http.get(), HTTP_FIELD_CONTENT_TYPE, kJmfContentType);
    httpSetField(http.get(), HTTP_FIELD_CONTENT_LENGTH, std::to_string(request.size()).c_str());
    if (httpPost(http.get(), url.c_str()) != 0) return "";
    for (std::size_t sent = 0; sent < request.size();) {
        if (exchange.over()) return "";
        const ssize_t n = httpWrite2(http.get(), request.data() + sent, request.size() - sent);
        if (n <= 0) return "";
        sent += static_cast<std::size_t>(n);
    }
    if (!answerBegins(http.get(), exchange, limits.firstData)) return "";
    const http_status_t status = readStatus(http.get(), exchange);
    if (status == HTTP_STATUS_ERROR) return "";
    if (resCode) *resCode = static_cast<long>(status);
    if (status != HTTP_STATUS_OK) return "";
    // A declared length above the limit is refused before reading.
    const char *declared = httpGetField(http.get(), HTTP_FIELD_CONTENT_LENGTH);
    if (declared && *declared && std::strtoull(declared, nullptr, 10) > limits.maxBody) return "";
    std::string body;
    char block[kReadBlock];
    for (;;) {
        if (exchange.over()) return "";
        const ssize_t n = httpRead2(http.get(), block, sizeof block);
        if (n < 0) return ""; // cut off or broken: a part of a reply is no reply
        if (n == 0) break;
        if (body.size() + static_cast<std::size_t>(n) > limits.maxBody) return "";
        body.append(block, static_cast<std::size_t>(n));
    }
    if (exchange.over()) return "";
    return body;
}

std::string CMacDevCapManager::devCapsStringFromPrinter() {
    return devCapsStringFromPrinter(ExchangeLimits());
}

std::string CMacDevCapManager::devCapsStringFromPrinter(const ExchangeLimits &limits) {
    try {
        long status = -1;
        const std::string response =
            sendRequestAndReturnResponse(jmfUrl(), createJMFQueryDevCap(), &status, limits);
        if (response.empty()) throw std::runtime_error("Failed to obtain DevCaps");
        const std::string caps = devCapsFromJMF(response);
        if (caps.empty()) throw std::runtime_error("Failed to parse DevCaps from JMF");
        return caps;
    } catch (...) {
        // Any failure, the XML library's own exceptions and exhausted memory
        // included, is a device without capabilities.
    }
    return "";
}

std::string CMacDevCapManager::deviceIDFromPrinter() {
    try {
        long status = -1;
        const std::string response =
            sendRequestAndReturnResponse(jmfUrl(), createJMFQueryKnownDevices(), &status);
        return response.empty() ? "" : deviceIDFromJMF(response);
    } catch (...) {
    }
    return "";
}

DeviceCap *CMacDevCapManager::deviceCapFromPrinter() {
    // The device's capability text as one DevCaps document; none when it
    // has none or the text is no such document (several DeviceCaps are not).
    const std::string text = devCapsStringFromPrinter();
    if (text.empty()) return nullptr;
    try {
        DeviceCapFactory factory;
        return factory.newDeviceCap(text);
    } catch (...) {
        return nullptr;
    }
}

CMacDevCapManager *getManager(const char *address) {
    if (address == nullptr || !isPlainHost(address)) return nullptr;
    try {
        return new CMacDevCapManager(address);
    } catch (const JtRuntimeException &) {
    } catch (const std::bad_alloc &) {
    }
    return nullptr;
}

} // namespace onboarder
