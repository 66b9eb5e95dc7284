// The capability query against a fake JMF device on 127.0.0.1 port 80, in
// the test process's own network.
#include "DeviceCap.h"
#include "devcap_manager.h"
#include "devcap_query.h"
#include "terminate.h"
#include "test_util.h"

#include "testsupport/fake_jmf_device.h"
#include "testsupport/private_network.h"
#include "testsupport/process.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <pthread.h>
#include <set>
#include <thread>
#include <unistd.h>

using namespace onboarder;
using namespace std::chrono_literals;
using testsupport::FakeJmfDevice;

namespace {

const std::string kHost = "127.0.0.1";

std::string fixture(const std::string &name) {
    return onboarder_test::readFile(std::string(ONBOARDER_TEST_DATA) + "/" + name);
}

std::string reply(const std::string &messages) {
    return "<JMF xmlns='http://www.CIP4.org/JDFSchema_1_1' SenderID='press' Version='1.3'>" +
           messages + "</JMF>";
}

std::string devCapsString(const std::string &host) {
    std::unique_ptr<char, decltype(&std::free)> text(getDevCapsString(host.c_str()), &std::free);
    return text ? text.get() : "(null)";
}

class DeviceQuery : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        if (!testsupport::enterPrivateNetwork(&why)) GTEST_SKIP() << why;
    }
    void startDevice(FakeJmfDevice::Reply answer) {
        std::string why;
        device_ = FakeJmfDevice::start(std::move(answer), &why);
        ASSERT_TRUE(device_) << why;
    }
    std::unique_ptr<FakeJmfDevice> device_;
};

FakeJmfDevice::Reply flooding(FakeJmfDevice::Flood flood, std::chrono::microseconds every) {
    FakeJmfDevice::Reply reply;
    reply.flood = flood;
    reply.floodEvery = every;
    return reply;
}

// The ids of this process's threads.
std::set<std::string> threadIds() {
    std::set<std::string> ids;
    std::error_code ignored;
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/task", ignored))
        ids.insert(entry.path().filename().string());
    return ids;
}

// Whether the kernel holds SIGTERM, SIGINT and SIGHUP back from the thread.
bool blocksTerminatingSignals(const std::string &id) {
    const std::string status = onboarder_test::readFile("/proc/self/task/" + id + "/status");
    const std::size_t at = status.find("SigBlk:");
    if (at == std::string::npos) return false;
    const unsigned long long mask = std::stoull(status.substr(at + 7), nullptr, 16);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        if ((mask & (1ull << (signal - 1))) == 0) return false;
    return true;
}

bool terminatingSignalsBlockedHere() {
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    return sigismember(&mask, SIGTERM) || sigismember(&mask, SIGINT) || sigismember(&mask, SIGHUP);
}

const std::string kFirst = "<DeviceCap Name=\"first\"><DevCaps Name=\"LayoutPreparationParams\"/>"
                           "</DeviceCap>";

} // namespace

TEST_F(DeviceQuery, DeviceBehaviourGivesTheText) {
    FakeJmfDevice::Reply notFound;
    notFound.status = 404;
    notFound.body = reply("<Response Type='KnownDevices' ID='r'><DeviceList><DeviceInfo><Device>"
                          "<DeviceCap/></Device></DeviceInfo></DeviceList></Response>");
    FakeJmfDevice::Reply empty;
    FakeJmfDevice::Reply notJmf;
    notJmf.body = "<html><body>hello</body></html>";
    FakeJmfDevice::Reply noCaps;
    noCaps.body = reply("<Response Type='KnownDevices' ID='r'><DeviceList><DeviceInfo>"
                        "<Device/></DeviceInfo></DeviceList></Response>");
    FakeJmfDevice::Reply streamedNoLength;
    streamedNoLength.withLength = false;
    streamedNoLength.body = fixture("reply-two-responses.jmf");
    struct Case {
        const char *what;
        FakeJmfDevice::Reply answer;
        std::string expected;
    } cases[] = {
        {"two responses, a DeviceInfo without DeviceCap, signal and acknowledge",
         {200, fixture("reply-two-responses.jmf")},
         kFirst + "<DeviceCap Name=\"second\"/><DeviceCap Name=\"third\"/>"},
        {"body ended by the connection", streamedNoLength,
         kFirst + "<DeviceCap Name=\"second\"/><DeviceCap Name=\"third\"/>"},
        {"404", notFound, ""},
        {"200 with an empty body", empty, ""},
        {"a body that is no JMF", notJmf, ""},
        {"no DeviceInfo with a DeviceCap", noCaps, ""},
    };
    for (const auto &c : cases) {
        startDevice(c.answer);
        EXPECT_EQ(devCapsString(kHost), c.expected) << c.what;
        EXPECT_EQ(device_->requests().size(), 1u) << c.what;
        device_.reset();
    }
}

TEST_F(DeviceQuery, CapabilitySetFromTheDevice) {
    const std::string one = reply(
        "<Response Type='KnownDevices' ID='r'><DeviceList><DeviceInfo><Device>" + kFirst +
        "</Device></DeviceInfo></DeviceList></Response>");
    const struct {
        const char *what;
        FakeJmfDevice::Reply answer;
        bool set;
    } cases[] = {
        {"one DeviceCap", {200, one}, true},
        // Several DeviceCaps are no one document.
        {"two responses", {200, fixture("reply-two-responses.jmf")}, false},
        {"404", {404, one}, false},
    };
    for (const auto &c : cases) {
        startDevice(c.answer);
        std::unique_ptr<CDevCapManager> manager(getManager(kHost.c_str()));
        ASSERT_NE(manager, nullptr);
        std::unique_ptr<DeviceCap> set(manager->deviceCapFromPrinter());
        EXPECT_EQ(set != nullptr, c.set) << c.what;
        device_.reset();
    }
}

TEST_F(DeviceQuery, RequestAsTheDeviceSawIt) {
    startDevice({200, fixture("reply-two-responses.jmf")});
    devCapsString(kHost);
    const auto seen = device_->requests();
    ASSERT_EQ(seen.size(), 1u);
    const auto &request = seen.front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "http://127.0.0.1/webJmf");
    EXPECT_EQ(request.headers.at("content-type"), "application/vnd.cip4-jmf+xml");
    EXPECT_EQ(request.headers.at("content-length"), std::to_string(request.body.size()));
    EXPECT_NE(request.body.find("SenderID=\"127.0.0.1\""), std::string::npos) << request.body;
    EXPECT_NE(request.body.find("<Query"), std::string::npos) << request.body;
    EXPECT_NE(request.body.find("Type=\"KnownDevices\""), std::string::npos) << request.body;
    EXPECT_NE(request.body.find("<DeviceFilter DeviceDetails=\"Capability\"/>"), std::string::npos)
        << request.body;
}

TEST_F(DeviceQuery, BadHostsAreNotAsked) {
    startDevice({200, fixture("reply-two-responses.jmf")});
    for (const std::string host :
         {"", "127.0.0.1\r\nX-Injected: 1", "127.0.0.1/evil", "127.0.0.1 other", "host\n",
          "a\tb", "-leading", "127.0.0.1:80"}) {
        EXPECT_EQ(devCapsString(host), "") << host;
        EXPECT_EQ(getManager(host.c_str()), nullptr) << host;
    }
    EXPECT_EQ(device_->connections(), 0);
    struct Case {
        const char *host;
        bool plain;
    } cases[] = {{"press.example", true}, {"10.0.0.7", true}, {"::1", true},
                 {"fe80::1%eth0", false}, {"a_b-c", true}};
    for (const auto &c : cases) EXPECT_EQ(isPlainHost(c.host), c.plain) << c.host;
}

TEST_F(DeviceQuery, LimitsCutOffSlowAndLargeDevices) {
    const std::string body = fixture("reply-two-responses.jmf");
    FakeJmfDevice::Reply drip;
    drip.body = body;
    drip.drip = std::chrono::milliseconds(20);
    FakeJmfDevice::Reply oversize;
    oversize.body = body;
    FakeJmfDevice::Reply stream;
    stream.streamBytes = 64 * 1024;
    stream.body = body;
    using Flood = FakeJmfDevice::Flood;
    ExchangeLimits small;
    small.overall = std::chrono::milliseconds(800);
    small.maxBody = 256;
    struct Case {
        const char *what;
        FakeJmfDevice::Reply answer;
        long status; // as the exchange read it; -1: none was read
    } cases[] = {
        {"drip past the deadline", drip, 200},
        {"declared body above the limit", oversize, 200},
        {"streamed body above the limit", stream, 200},
        {"100 Continue every 50 ms", flooding(Flood::Continue, 50ms), -1},
        {"100 Continue without pause", flooding(Flood::Continue, 0ms), -1},
        {"a header line every 50 ms", flooding(Flood::Headers, 50ms), -1},
        {"header lines without pause", flooding(Flood::Headers, 0ms), -1},
        {"a status line that never ends, a byte every 50 ms", flooding(Flood::Line, 50ms), -1},
        // Faster than libcups's wait slice: it never calls back.
        {"a status line that never ends, a byte every 250 us", flooding(Flood::Line, 250us), -1},
        {"a gzip file name that never ends, a byte every 250 us", flooding(Flood::GzipName, 250us),
         200}};
    for (const auto &c : cases) {
        startDevice(c.answer);
        CMacDevCapManager manager(kHost);
        long status = -1;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(manager.sendRequestAndReturnResponse(manager.jmfUrl(),
                                                       manager.createJMFQueryDevCap(), &status,
                                                       small),
                  "")
            << c.what;
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << c.what;
        device_.reset();
    }
    // Within the limits the same device is read whole.
    startDevice({200, body});
    CMacDevCapManager manager(kHost);
    long status = -1;
    ExchangeLimits roomy;
    EXPECT_EQ(manager.sendRequestAndReturnResponse(manager.jmfUrl(), "<JMF/>", &status, roomy),
              body);
}

// A terminate request ends the exchange at once, whatever the device sends
// and however long the exchange could still last.
TEST_F(DeviceQuery, TerminateFlagEndsTheExchange) {
    using Flood = FakeJmfDevice::Flood;
    const struct {
        const char *what;
        FakeJmfDevice::Reply answer;
    } cases[] = {
        {"100 Continue", flooding(Flood::Continue, 50ms)},
        {"header lines", flooding(Flood::Headers, 50ms)},
        {"a status line that never ends", flooding(Flood::Line, 50ms)},
        {"a status line that never ends, a byte every 250 us", flooding(Flood::Line, 250us)},
        {"a gzip file name that never ends, a byte every 250 us", flooding(Flood::GzipName, 250us)},
    };
    for (const auto &c : cases) {
        startDevice(c.answer);
        gTerminate = 0;
        std::chrono::steady_clock::time_point flagged;
        std::thread terminator([&] {
            testsupport::waitFor([&] { return !device_->requests().empty(); },
                                 std::chrono::seconds(10));
            std::this_thread::sleep_for(300ms); // well into the flood
            flagged = std::chrono::steady_clock::now();
            gTerminate = 1;
        });
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(devCapsString(kHost), "") << c.what;
        const auto end = std::chrono::steady_clock::now();
        terminator.join();
        EXPECT_LT(end - start, std::chrono::seconds(20)) << c.what;
        EXPECT_LT(end - flagged, std::chrono::seconds(2)) << c.what;
        gTerminate = 0;
        device_.reset();
    }
    // A flag set before the query: no connection at all.
    startDevice({200, fixture("reply-two-responses.jmf")});
    gTerminate = 1;
    EXPECT_EQ(devCapsString(kHost), "");
    gTerminate = 0;
    EXPECT_EQ(device_->connections(), 0);
}

// The guard thread of an exchange takes no terminating signal, which the
// kernel then hands to the thread that runs the steps; that thread keeps its
// own mask.
TEST_F(DeviceQuery, GuardThreadTakesNoTerminatingSignal) {
    startDevice(flooding(FakeJmfDevice::Flood::Headers, 50ms));
    ASSERT_FALSE(terminatingSignalsBlockedHere());
    const std::set<std::string> before = threadIds();
    std::atomic<bool> done{false};
    bool guardSeen = false;
    std::thread observer([&] {
        const std::string self = std::to_string(gettid());
        testsupport::waitFor(
            [&] {
                for (const std::string &id : threadIds())
                    if (before.count(id) == 0 && id != self && blocksTerminatingSignals(id))
                        guardSeen = true;
                return guardSeen || done;
            },
            std::chrono::seconds(10));
    });
    CMacDevCapManager manager(kHost);
    ExchangeLimits limits;
    limits.overall = std::chrono::seconds(2);
    EXPECT_EQ(manager.sendRequestAndReturnResponse(manager.jmfUrl(), "<JMF/>", nullptr, limits),
              "");
    done = true;
    observer.join();
    EXPECT_TRUE(guardSeen);
    EXPECT_FALSE(terminatingSignalsBlockedHere());
}

TEST_F(DeviceQuery, SilentDeviceGivesNothingAfterTenSeconds) {
    FakeJmfDevice::Reply silent;
    silent.silent = true;
    startDevice(silent);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(devCapsString(kHost), "");
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(9900));
    EXPECT_LT(took, std::chrono::seconds(15));
    // No device at all: nothing listens, the text is empty at once.
    device_.reset();
    EXPECT_EQ(devCapsString(kHost), "");
}

TEST_F(DeviceQuery, RepliesLoadNoEntities) {
    onboarder_test::TempDir dir;
    const std::string marker = dir.path() + "/marker.txt";
    onboarder_test::writeFile(marker, "SECRET-MARKER");
    const std::string external =
        "<?xml version='1.0'?><!DOCTYPE JMF [<!ENTITY e SYSTEM 'file://" + marker + "'>]>" +
        reply("<Response Type='KnownDevices' ID='r'><DeviceList><DeviceInfo><Device>"
              "<DeviceCap>&e;</DeviceCap></Device></DeviceInfo></DeviceList></Response>");
    std::string bomb = "<?xml version='1.0'?><!DOCTYPE JMF [<!ENTITY a0 'lol'>";
    for (int i = 1; i < 10; ++i)
        bomb += "<!ENTITY a" + std::to_string(i) + " '" + std::string("&a") +
                std::to_string(i - 1) + ";&a" + std::to_string(i - 1) + ";&a" +
                std::to_string(i - 1) + ";&a" + std::to_string(i - 1) + ";&a" +
                std::to_string(i - 1) + ";&a" + std::to_string(i - 1) + ";&a" +
                std::to_string(i - 1) + ";&a" + std::to_string(i - 1) + ";&a" +
                std::to_string(i - 1) + ";&a" + std::to_string(i - 1) + ";'>";
    bomb += "]>" + reply("<Response Type='KnownDevices' ID='r'><DeviceList><DeviceInfo><Device>"
                         "<DeviceCap>&a9;</DeviceCap></Device></DeviceInfo></DeviceList>"
                         "</Response>");
    for (const std::string &body : {external, bomb}) {
        startDevice({200, body});
        const auto start = std::chrono::steady_clock::now();
        const std::string caps = devCapsString(kHost);
        EXPECT_EQ(caps.find("SECRET-MARKER"), std::string::npos);
        EXPECT_EQ(caps.find("lollol"), std::string::npos);
        EXPECT_LT(caps.size(), 1000u);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        device_.reset();
    }
}

TEST(DeviceQueryTexts, RepliesTakenApartWithoutTheNetwork) {
    CMacDevCapManager manager("press.example");
    EXPECT_EQ(manager.jmfUrl(), "http://press.example/webJmf");
    EXPECT_EQ(CMacDevCapManager("::1").jmfUrl(), "http://[::1]/webJmf");
    const std::string two = fixture("reply-two-responses.jmf");
    EXPECT_EQ(manager.devCapsFromJMF(two),
              kFirst + "<DeviceCap Name=\"second\"/><DeviceCap Name=\"third\"/>");
    EXPECT_EQ(manager.deviceIDFromJMF(two), "press-1");
    struct Case {
        std::string text;
    } cases[] = {{""}, {"not xml"}, {"<JMF/>"}, {"<Other/>"}, {reply("")}};
    for (const auto &c : cases) {
        EXPECT_EQ(manager.devCapsFromJMF(c.text), "") << c.text;
        EXPECT_EQ(manager.deviceIDFromJMF(c.text), "") << c.text;
    }
    EXPECT_EQ(manager.devCapsFromJMF(static_cast<Jmf *>(nullptr)), "");
    EXPECT_EQ(manager.devCapFromDevInfos(nullptr), "");
    const std::string query = manager.createJMFQueryDevCap("dev-7");
    EXPECT_NE(query.find("<Device DeviceID=\"dev-7\"/>"), std::string::npos) << query;
    const std::string ids = manager.createJMFQueryKnownDevices();
    EXPECT_NE(ids.find("Type=\"KnownDevices\""), std::string::npos) << ids;
    EXPECT_EQ(ids.find("Capability"), std::string::npos) << ids;
    EXPECT_EQ(getManager(nullptr), nullptr);
    EXPECT_EQ(manager.deviceCapFromPrinter(), nullptr);
}
