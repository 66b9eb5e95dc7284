// The set-up tool end to end: in a private network it starts the test
// scheduler and a fake JMF device on 127.0.0.1 port 80, runs Onboarder on
// the fixture PPD, shows the command files the
// queue's command filter received, the PPD lines the configuration added
// and the queues left behind, and stops everything again.
#include "testsupport/fake_jmf_device.h"
#include "testsupport/private_network.h"
#include "testsupport/process.h"
#include "testsupport/test_scheduler.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

std::set<std::string> lines(const std::string &text) {
    std::set<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.insert(line);
    return result;
}

std::string shown(const std::string &bytes) {
    std::string text;
    for (const char c : bytes) text += c == '\n' ? std::string("\\n\n    ") : std::string(1, c);
    return text;
}

} // namespace

int main() {
    std::string why;
    if (!testsupport::enterPrivateNetwork(&why)) {
        std::printf("onboarder road skipped: %s\n", why.c_str());
        return 0;
    }
    auto scheduler = testsupport::TestScheduler::start(&why);
    if (!scheduler) {
        std::printf("onboarder road skipped: %s\n", why.c_str());
        return 0;
    }
    // The device answers the capability query with one DeviceCap.
    auto device = testsupport::FakeJmfDevice::start(
        {200, "<JMF xmlns='http://www.CIP4.org/JDFSchema_1_1' SenderID='press' Version='1.3'>"
              "<Response Type='KnownDevices' ID='r1' ReturnCode='0'><DeviceList>"
              "<DeviceInfo DeviceID='press-1'><Device DeviceID='press-1'>"
              "<DeviceCap Name='press-1'><DevCaps Name='Media'/></DeviceCap>"
              "</Device></DeviceInfo></DeviceList></Response></JMF>"},
        &why);
    if (!device) {
        std::printf("onboarder road skipped: %s\n", why.c_str());
        return 0;
    }
    const std::string ppd = testsupport::TestScheduler::fixturePpd();
    testsupport::RunOptions options;
    options.argv = {ONBOARDER_PATH, testsupport::TestScheduler::deviceUri(), ppd};
    options.env = scheduler->clientEnvironment();
    std::printf("$ Onboarder %s %s\n", options.argv[1].c_str(), ppd.c_str());
    const testsupport::RunResult run = testsupport::run(options);
    std::printf("exit status %d, %zu bytes of PPD on standard output\n", run.status,
                run.out.size());

    std::printf("command files received by the queue:\n");
    for (const auto &file : scheduler->commandFiles())
        std::printf("  (%zu bytes)\n    %s\n", file.size(), shown(file).c_str());

    std::ifstream in(ppd);
    std::ostringstream original;
    original << in.rdbuf();
    const std::set<std::string> before = lines(original.str());
    std::printf("PPD lines the configuration added:\n");
    for (const auto &line : lines(run.out))
        if (before.count(line) == 0) std::printf("  %s\n", line.c_str());

    std::printf("capability queries the device received: %zu\n", device->requests().size());
    const auto queues = scheduler->queues();
    std::printf("queues left: %s\n", queues.empty() ? "none" : "");
    for (const auto &queue : queues) std::printf("  %s\n", queue.c_str());
    return run.exited && run.status == 0 && queues.empty() ? 0 : 1;
}
