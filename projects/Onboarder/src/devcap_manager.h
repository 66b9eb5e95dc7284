// The capability query to the device: a JMF KnownDevices query posted over
// HTTP to the device's JMF service, and the DeviceCap texts of its reply.
#ifndef ONBOARDER_DEVCAP_MANAGER_H
#define ONBOARDER_DEVCAP_MANAGER_H

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

class DeviceCap;
class Jmf;
class JmfAttribute;
class JmfFactory;

namespace onboarder {

inline constexpr std::chrono::milliseconds kDeviceConnectLimit = std::chrono::seconds(10);
// How long the device may take to begin its answer.
inline constexpr std::chrono::milliseconds kDeviceFirstDataLimit{10000};
// How long the whole exchange may take: a device that drips is cut off.
inline constexpr std::chrono::milliseconds kDeviceExchangeLimit = std::chrono::seconds(60);
// Far above any DevCaps document: a device that streams is cut off.
inline constexpr std::size_t kDeviceReplyLimit = 16u * 1024u * 1024u;

// The bounds of one exchange with a device: arguments, so tests can make
// them small.
struct ExchangeLimits {
    std::chrono::milliseconds connect = kDeviceConnectLimit;
    std::chrono::milliseconds firstData = kDeviceFirstDataLimit;
    std::chrono::milliseconds overall = kDeviceExchangeLimit;
    std::size_t maxBody = kDeviceReplyLimit;
};

// The device's JMF service listens here.
inline constexpr int kDeviceJmfPort = 80;

// Whether host is a plain host name or IP address, the only hosts that
// are asked: it goes into the URL, the request line and the sender id.
bool isPlainHost(const std::string &host);

class CDevCapManager {
  public:
    // The factory refuses an empty address (JtRuntimeException, code 1).
    explicit CDevCapManager(const std::string &address);
    virtual ~CDevCapManager();
    CDevCapManager(const CDevCapManager &) = delete;
    CDevCapManager &operator=(const CDevCapManager &) = delete;

    // The device's capability set; the caller owns it.
    virtual DeviceCap *deviceCapFromPrinter() = 0;
    // The DeviceCap texts of the device's reply, empty on any failure.
    virtual std::string devCapsStringFromPrinter() = 0;

    std::string createJMFQueryKnownDevices() const;
    std::string createJMFQueryDevCap() const;
    std::string createJMFQueryDevCap(std::string deviceId) const;
    std::string deviceIDFromJMF(std::string text) const;
    std::string deviceIDFromJMF(Jmf *reply) const;
    std::string deviceIDFromDevInfos(JmfAttribute *devInfos) const;
    std::string devCapsFromJMF(std::string text) const;
    std::string devCapsFromJMF(Jmf *reply) const;
    std::string devCapFromDevInfos(JmfAttribute *devInfos) const;

    const std::string &getAddress() const { return address; }

  protected:
    std::string address;
    std::shared_ptr<JmfFactory> factory;
};

class CMacDevCapManager : public CDevCapManager {
  public:
    explicit CMacDevCapManager(const std::string &address) : CDevCapManager(address) {}

    DeviceCap *deviceCapFromPrinter() override;
    std::string devCapsStringFromPrinter() override;
    // The same within limits other than the defaults.
    std::string devCapsStringFromPrinter(const ExchangeLimits &limits);

    // Posts request to url on the device and answers the body of a 200
    // reply, else the empty text; *resCode gets the HTTP status once one
    // was read. Every step ends at the limits or once the terminate flag is
    // set; the connection is closed on every path.
    std::string sendRequestAndReturnResponse(const std::string &url, const std::string &request,
                                             long *resCode,
                                             const ExchangeLimits &limits = ExchangeLimits()) const;
    std::string deviceIDFromPrinter();

    // "http://" + host + "/webJmf" (an IPv6 address in brackets).
    std::string jmfUrl() const;
};

// A new manager for the device at address; none for an address that is
// not a plain host, that the factory refuses, or without memory.
CMacDevCapManager *getManager(const char *address);

} // namespace onboarder

#endif // ONBOARDER_DEVCAP_MANAGER_H
