#include "devcap_manager.h"

#include "DeviceCap.h"
#include "DeviceCapFactory.h"

#include "ferrix.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <cups/cups.h>
#include <list>
#include <new>
#include <stdexcept>

namespace onboarder {

namespace {

const char kJmfContentType[] = "application/vnd.cip4-jmf+xml";
const char kJmfPath[] = "/webJmf";
const int kReadBlock = 2048;
// How often a blocked read looks at the exchange's deadline.
const double kWaitSlice = 0.2;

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

int beforeDeadline(http_t *, void *data) {
    return Clock::now() < *static_cast<Clock::time_point *>(data) ? 1 : 0;
}

struct HttpCloser {
    void operator()(http_t *http) const { httpClose(http); }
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
    } catch (const JtRuntimeException &) {
    } catch (const std::exception &) {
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
    Clock::time_point deadline = Clock::now() + limits.overall;
    std::unique_ptr<http_t, HttpCloser> http(
        httpConnect2(address.c_str(), kDeviceJmfPort, nullptr, AF_UNSPEC,
                     HTTP_ENCRYPTION_IF_REQUESTED, 1, static_cast<int>(limits.connect.count()),
                     nullptr));
    if (!http) return "";
    httpSetTimeout(http.get(), kWaitSlice, beforeDeadline, &deadline);
    httpClearFields(http.get());
    httpSetField(http.get(), HTTP_FIELD_CONTENT_TYPE, kJmfContentType);
    httpSetField(http.get(), HTTP_FIELD_CONTENT_LENGTH, std::to_string(request.size()).c_str());
    if (httpPost(http.get(), url.c_str()) != 0) return "";
    for (std::size_t sent = 0; sent < request.size();) {
        const ssize_t n = httpWrite2(http.get(), request.data() + sent, request.size() - sent);
        if (n <= 0) return "";
        sent += static_cast<std::size_t>(n);
    }
    const long firstData = std::min(static_cast<long>(limits.firstData.count()), remainingMs(deadline));
    if (!httpWait(http.get(), static_cast<int>(firstData))) return "";
    http_status_t status;
    while ((status = httpUpdate(http.get())) == HTTP_STATUS_CONTINUE) {
    }
    if (status == HTTP_STATUS_ERROR) return "";
    if (resCode) *resCode = static_cast<long>(status);
    if (status != HTTP_STATUS_OK) return "";
    // A declared length above the limit is refused before reading.
    const char *declared = httpGetField(http.get(), HTTP_FIELD_CONTENT_LENGTH);
    if (declared && *declared && std::strtoull(declared, nullptr, 10) > limits.maxBody) return "";
    std::string body;
    char block[kReadBlock];
    for (;;) {
        if (Clock::now() >= deadline) return "";
        const ssize_t n = httpRead2(http.get(), block, sizeof block);
        if (n < 0) return ""; // cut off or broken: a part of a reply is no reply
        if (n == 0) break;
        if (body.size() + static_cast<std::size_t>(n) > limits.maxBody) return "";
        body.append(block, static_cast<std::size_t>(n));
    }
    if (Clock::now() >= deadline) return "";
    return body;
}

std::string CMacDevCapManager::devCapsStringFromPrinter() {
    try {
        long status = -1;
        const std::string response =
            sendRequestAndReturnResponse(jmfUrl(), createJMFQueryDevCap(), &status);
        if (response.empty()) throw std::runtime_error("Failed to obtain DevCaps");
        const std::string caps = devCapsFromJMF(response);
        if (caps.empty()) throw std::runtime_error("Failed to parse DevCaps from JMF");
        return caps;
    } catch (const JtRuntimeException &) {
    } catch (const std::exception &) {
    }
    return "";
}

std::string CMacDevCapManager::deviceIDFromPrinter() {
    try {
        long status = -1;
        const std::string response =
            sendRequestAndReturnResponse(jmfUrl(), createJMFQueryKnownDevices(), &status);
        return response.empty() ? "" : deviceIDFromJMF(response);
    } catch (const JtRuntimeException &) {
    } catch (const std::exception &) {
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
    } catch (const std::exception &) {
        return nullptr;
    }
}

CDevCapManager *getManager(const char *address) {
    if (address == nullptr || !isPlainHost(address)) return nullptr;
    try {
        return new CMacDevCapManager(address);
    } catch (const JtRuntimeException &) {
    } catch (const std::bad_alloc &) {
    }
    return nullptr;
}

} // namespace onboarder
