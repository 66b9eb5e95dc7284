// The tool as a program: command line, exit status, standard output and
// error, against a private scheduler, with the faults that must not leave a
// queue or a temporary file behind.
#include "scheduler_fixture.h"

#include "platform/vendor.h"
#include "testsupport/fake_jmf_device.h"
#include "testsupport/process.h"

#include <csignal>
#include <filesystem>
#include <set>

using onboarder_test::SchedulerTest;
using testsupport::TestScheduler;

namespace {

std::set<std::string> lineSet(const std::string &text) {
    std::set<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.insert(line);
    return lines;
}

std::set<std::string> minus(const std::set<std::string> &a, const std::set<std::string> &b) {
    std::set<std::string> rest;
    for (const auto &line : a)
        if (b.count(line) == 0) rest.insert(line);
    return rest;
}

// A reply of 115 kB whose one entity of 100,000 characters, referenced 5,000
// times in the capabilities, would expand to 500 million.
std::string entityBombReply() {
    std::string references;
    for (int i = 0; i < 5000; ++i) references += "&big;";
    return "<?xml version='1.0'?><!DOCTYPE JMF [<!ENTITY big '" + std::string(100000, 'x') +
           "'>]><JMF xmlns='http://www.CIP4.org/JDFSchema_1_1' SenderID='press'>"
           "<Response Type='KnownDevices' ID='r' ReturnCode='0'><DeviceList><DeviceInfo><Device>"
           "<DeviceCap Name='press'>" +
           references + "</DeviceCap></Device></DeviceInfo></DeviceList></Response></JMF>";
}

// The queue's name as the PPD fetch of a run named it.
std::string queueName(const std::vector<std::string> &requests) {
    for (const auto &request : requests)
        if (request.compare(0, 14, "GET /printers/") == 0)
            return request.substr(14, request.find(".ppd") - 14);
    return "";
}

} // namespace

class RunTest : public SchedulerTest {
  protected:
    testsupport::RunResult tool(std::vector<std::string> args,
                                std::map<std::string, std::string> env = {},
                                testsupport::RunOptions options = {}) {
        options.argv = {ONBOARDER_PATH};
        options.argv.insert(options.argv.end(), args.begin(), args.end());
        options.env = scheduler_->clientEnvironment();
        options.env["TMPDIR"] = tmp_.path();
        for (const auto &[name, value] : env) options.env[name] = value;
        options.unsetEnv = {"PLATFORM_SYSTEM_VERSION", "PLATFORM_MEASUREMENT", "LC_ALL",
                            "LC_MEASUREMENT", "LANG"};
        return testsupport::run(options);
    }
    std::vector<std::string> args() const { return {device(), ppd()}; }

    // A failed run: status 1, nothing printed, nothing left behind.
    void expectCleanFailure(const testsupport::RunResult &run) {
        EXPECT_TRUE(run.exited) << run.status;
        EXPECT_EQ(run.status, 1);
        EXPECT_FALSE(run.timedOut);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(tmp_.entries().empty());
        if (scheduler_) {
            EXPECT_TRUE(scheduler_->queues().empty());
        }
    }
};

TEST_F(RunTest, SetsUpTheQueueEndToEnd) {
    struct Case {
        const char *what;
        TestScheduler::JobHistory history;
        // What the scheduler answers the polls of a wait: a scheduler
        // without history forgets a job as it ends.
        std::set<std::string> pollAnswers;
    } cases[] = {
        {"job history kept", TestScheduler::JobHistory::Kept, {"successful-ok"}},
        {"no job history", TestScheduler::JobHistory::None,
         {"successful-ok", "client-error-not-found"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        startScheduler(c.history);
        if (HasFatalFailure()) return;
        const auto run = tool(args());
        const std::vector<std::string> seen = scheduler_->requests();
        const std::string ppdPath = "/printers/" + queueName(seen) + ".ppd";
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        // Standard output is the scheduler's PPD with the configuration's lines.
        const auto fixture = lineSet(onboarder_test::readFile(ppd()));
        const auto printed = lineSet(run.out);
        EXPECT_EQ(minus(printed, fixture),
                  (std::set<std::string>{"*VCAutoConfigured: True", "*VCCapabilityBytes: 0"}));
        EXPECT_TRUE(minus(fixture, printed).empty());
        EXPECT_EQ(scheduler_->commandFiles(),
                  (std::vector<std::string>{std::string("#CUPS-COMMAND\n") +
                                                platform::kVendorDomainPrefix +
                                                ".RegisterDefaultCustomPapers metric\n",
                                            "#CUPS-COMMAND\nAutoConfigure\n"}));
        EXPECT_EQ(scheduler_->commandFiles().at(1).size(), 28u);
        // The request sequence, with the polls of the two waits folded.
        const std::string poll = "Get-Job-Attributes ";
        std::vector<std::string> folded;
        for (const auto &request : seen) {
            if (request.compare(0, poll.size(), poll) == 0) {
                EXPECT_EQ(c.pollAnswers.count(request.substr(poll.size())), 1u) << request;
                if (folded.empty() || folded.back() != "Get-Job-Attributes")
                    folded.push_back("Get-Job-Attributes");
            } else {
                folded.push_back(request);
            }
        }
        EXPECT_EQ(folded, (std::vector<std::string>{
                              "Get-Printer-Attributes client-error-not-found",
                              "CUPS-Get-Default client-error-not-found",
                              "CUPS-Get-Printers client-error-not-found",
                              "CUPS-Add-Modify-Printer successful-ok",
                              "CUPS-Accept-Jobs successful-ok",
                              "Resume-Printer successful-ok",
                              "Get-Printer-Attributes successful-ok",
                              "Get-Printer-Attributes successful-ok",
                              "Create-Job successful-ok",
                              "Send-Document successful-ok",
                              "Get-Job-Attributes",
                              "Get-Printer-Attributes successful-ok",
                              "Get-Printer-Attributes successful-ok",
                              "Create-Job successful-ok",
                              "Send-Document successful-ok",
                              "Get-Job-Attributes",
                              "Get-Printer-Attributes successful-ok",
                              "GET " + ppdPath + " 200",
                              "CUPS-Delete-Printer successful-ok",
                          }));
        EXPECT_TRUE(scheduler_->queues().empty());
        EXPECT_TRUE(tmp_.entries().empty());
    }
}

TEST_F(RunTest, HandsTheDevicesCapabilitiesToTheQueue) {
    const std::string caps = "<DeviceCap Name=\"press\"><DevCaps Name=\"Media\"/></DeviceCap>";
    std::string why;
    auto device = testsupport::FakeJmfDevice::start(
        {200, "<JMF xmlns='http://www.CIP4.org/JDFSchema_1_1' SenderID='press'>"
              "<Response Type='KnownDevices' ID='r' ReturnCode='0'><DeviceList><DeviceInfo>"
              "<Device>" + caps + "</Device></DeviceInfo></DeviceList></Response></JMF>"},
        &why);
    ASSERT_TRUE(device) << why;
    const auto run = tool({TestScheduler::deviceUri("127.0.0.1"), ppd()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const auto files = scheduler_->commandFiles();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[1], "#CUPS-COMMAND\nAutoConfigure\n" + caps);
    EXPECT_NE(run.out.find("*VCCapabilityBytes: " + std::to_string(caps.size()) + "\n"),
              std::string::npos)
        << run.out;
    ASSERT_EQ(device->requests().size(), 1u);
    EXPECT_EQ(device->requests()[0].target, "http://127.0.0.1/webJmf");
    EXPECT_TRUE(scheduler_->queues().empty());
    EXPECT_TRUE(tmp_.entries().empty());
}

TEST_F(RunTest, CommandLineAndGate) {
    const std::string usage = "usage: Onboarder device_uri ppdfile\n";
    struct Case {
        std::vector<std::string> args;
        const char *version; // PLATFORM_SYSTEM_VERSION, or none
        int status;
        std::string err;
        bool configured;
    } cases[] = {
        {{}, nullptr, 1, usage, false},
        {{device()}, nullptr, 1, usage, false},
        {{device(), ppd(), "ignored"}, nullptr, 0, "", true},
        {{device(), ppd()}, "10.6", 0, "", true},
        {{device(), ppd()}, "11.0", 0, "", true},
        // The gate comes before the argument check, and before any request.
        {{}, "10.5", 1, "", false},
        {{device(), ppd()}, "10.5", 1, "", false},
        {{device(), ppd()}, "unknown", 1, "", false},
    };
    for (const auto &c : cases) {
        const std::size_t before = scheduler_->requests().size();
        std::map<std::string, std::string> env;
        if (c.version != nullptr) env["PLATFORM_SYSTEM_VERSION"] = c.version;
        const auto run = tool(c.args, env);
        SCOPED_TRACE(testing::Message() << c.args.size() << " args, version "
                                        << (c.version ? c.version : "-"));
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out.find("*VCAutoConfigured: True") != std::string::npos, c.configured);
        if (!c.configured) {
            EXPECT_EQ(scheduler_->requests().size(), before);
        }
    }
    EXPECT_TRUE(scheduler_->queues().empty());
}

TEST_F(RunTest, MeasurementSystemFromTheLocale) {
    struct Case {
        std::map<std::string, std::string> env;
        const char *word;
    } cases[] = {
        {{{"PLATFORM_MEASUREMENT", "us"}}, "us"},
        {{{"PLATFORM_MEASUREMENT", "metric"}}, "metric"},
        {{{"LC_ALL", "en_US.UTF-8"}}, "us"},
        {{{"LC_MEASUREMENT", "C.UTF-8"}}, "metric"},
    };
    for (const auto &c : cases) {
        const auto run = tool(args(), c.env);
        EXPECT_EQ(run.status, 0) << c.word;
    }
    const auto files = scheduler_->commandFiles();
    ASSERT_EQ(files.size(), 8u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(files[2 * i], std::string("#CUPS-COMMAND\n") + platform::kVendorDomainPrefix +
                                    ".RegisterDefaultCustomPapers " + cases[i].word + "\n");
}

TEST_F(RunTest, FailingFilterFailsTheRun) {
    scheduler_->setFilterMode(TestScheduler::FilterMode::Fail);
    expectCleanFailure(tool(args()));
    EXPECT_EQ(scheduler_->commandFiles().size(), 1u); // the second job was never sent
}

class RefusingRunTest : public RunTest {
  protected:
    std::vector<std::string> refusedOperations() const override { return {"CUPS-Accept-Jobs"}; }
};

TEST_F(RefusingRunTest, RefusedAcceptDeletesTheQueueAtOnce) {
    expectCleanFailure(tool(args()));
    std::vector<std::string> changes;
    for (const auto &request : scheduler_->requests())
        if (request.find("CUPS-Get") != 0 && request.find("Get-Printer") != 0)
            changes.push_back(request.substr(0, request.find(' ')));
    EXPECT_EQ(changes, (std::vector<std::string>{"CUPS-Add-Modify-Printer", "CUPS-Accept-Jobs",
                                                 "CUPS-Delete-Printer", "CUPS-Delete-Printer"}));
}

TEST_F(RunTest, SignalInAWaitRemovesTheQueue) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        scheduler_->setFilterMode(TestScheduler::FilterMode::Sleep);
        testsupport::RunOptions options;
        bool sent = false;
        options.during = [&](pid_t pid) {
            sent = testsupport::waitFor([&] { return scheduler_->filterSleeping(); },
                                        std::chrono::seconds(10));
            kill(pid, signal);
        };
        const auto run = tool(args(), {}, options);
        SCOPED_TRACE(signal);
        EXPECT_TRUE(sent);
        expectCleanFailure(run);
        // Let the cancelled job's filter go before the next round.
        for (const auto &file : tmp_.entries()) ADD_FAILURE() << file;
        std::error_code ignored;
        for (const auto &entry :
             std::filesystem::directory_iterator(scheduler_->directory() + "/commands", ignored))
            if (entry.path().extension() == ".sleeping") std::filesystem::remove(entry.path());
    }
}

TEST_F(RunTest, ClosedStandardOutputFailsTheRun) {
    testsupport::RunOptions options;
    options.closedStdout = true;
    const auto run = tool(args(), {}, options);
    EXPECT_TRUE(run.exited) << "ended by signal " << run.status;
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(tmp_.entries().empty());
    EXPECT_TRUE(scheduler_->queues().empty());
}

TEST_F(RunTest, LostSchedulerFailsTheRunInBoundedTime) {
    scheduler_->setFilterMode(TestScheduler::FilterMode::Sleep);
    testsupport::RunOptions options;
    options.limit = std::chrono::seconds(60);
    options.during = [&](pid_t) {
        testsupport::waitFor([&] { return scheduler_->filterSleeping(); },
                             std::chrono::seconds(10));
        scheduler_->kill();
    };
    const auto run = tool(args(), {}, options);
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(tmp_.entries().empty());

    // No scheduler at all: no connection, status 1.
    const auto none = tool(args());
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "");
}

// Devices that never finish their answer, or whose answer cannot be read:
// the queue is configured without capabilities, as for a silent device, and
// nothing is left behind. A terminate request during the exchange ends the
// run at its next step. The tool runs with a short exchange deadline.
TEST_F(RunTest, DeviceThatNeverFinishesIsADeviceWithoutCapabilities) {
    using Flood = testsupport::FakeJmfDevice::Flood;
    const auto flooding = [](Flood flood, int everyMs) {
        testsupport::FakeJmfDevice::Reply reply;
        reply.flood = flood;
        reply.floodEvery = std::chrono::milliseconds(everyMs);
        return reply;
    };
    const std::string papers = std::string("#CUPS-COMMAND\n") + platform::kVendorDomainPrefix +
                               ".RegisterDefaultCustomPapers metric\n";
    struct Case {
        const char *what;
        testsupport::FakeJmfDevice::Reply answer;
        bool terminate; // SIGTERM once the device has the request
        bool capMemory; // address space capped at 2 GB
    } cases[] = {
        {"100 Continue every 50 ms", flooding(Flood::Continue, 50), false, false},
        {"a header line every 50 ms", flooding(Flood::Headers, 50), false, false},
        {"header lines without pause", flooding(Flood::Headers, 0), false, false},
        {"a status line that never ends, a byte every 50 ms", flooding(Flood::Line, 50), false,
         false},
        {"an entity of 100,000 characters referenced 5,000 times", {200, entityBombReply()},
         false, true},
        {"SIGTERM during 100 Continue every 50 ms", flooding(Flood::Continue, 50), true, false},
        {"SIGTERM during header lines every 50 ms", flooding(Flood::Headers, 50), true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        startScheduler(TestScheduler::JobHistory::Kept);
        if (HasFatalFailure()) return;
        std::string why;
        auto device = testsupport::FakeJmfDevice::start(c.answer, &why);
        ASSERT_TRUE(device) << why;
        std::vector<std::string> args = {ONBOARDER_SHORT_EXCHANGE_PATH,
                                         TestScheduler::deviceUri("127.0.0.1"), ppd()};
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        // The address sanitizer needs far more address space than this.
        // Nor can the thread sanitizer map its shadow memory under the cap.
        if (c.capMemory)
            args.insert(args.begin(),
                        {"/bin/sh", "-c", "ulimit -v 2097152 && exec \"$0\" \"$@\""});
#endif
        testsupport::RunOptions options;
        options.argv = args;
        options.env = scheduler_->clientEnvironment();
        options.env["TMPDIR"] = tmp_.path();
        // A terminate request must not wait for the deadline.
        options.env["ONBOARDER_TEST_EXCHANGE_MS"] = c.terminate ? "60000" : "1500";
        options.unsetEnv = {"PLATFORM_SYSTEM_VERSION", "PLATFORM_MEASUREMENT", "LC_ALL",
                            "LC_MEASUREMENT", "LANG"};
        options.limit = std::chrono::seconds(40);
        bool signalled = false;
        if (c.terminate)
            options.during = [&](pid_t pid) {
                signalled = testsupport::waitFor([&] { return !device->requests().empty(); },
                                                 std::chrono::seconds(20));
                kill(pid, SIGTERM);
            };
        const auto run = testsupport::run(options);
        EXPECT_TRUE(run.exited) << run.status;
        EXPECT_FALSE(run.timedOut);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(device->requests().size(), 1u);
        // Both command jobs reached the queue: the capability query never
        // fails the run, and the flag is read by the job wait after it.
        EXPECT_EQ(requests("Create-Job").size(), 2u);
        const auto files = scheduler_->commandFiles();
        if (c.terminate) {
            EXPECT_TRUE(signalled);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.out, "");
            ASSERT_GE(files.size(), 1u);
            EXPECT_EQ(files[0], papers);
        } else {
            EXPECT_EQ(run.status, 0);
            EXPECT_NE(run.out.find("*VCCapabilityBytes: 0\n"), std::string::npos) << run.out;
            EXPECT_EQ(files, (std::vector<std::string>{papers, "#CUPS-COMMAND\nAutoConfigure\n"}));
        }
        EXPECT_EQ(requests("CUPS-Delete-Printer").size(), 1u);
        EXPECT_TRUE(scheduler_->queues().empty());
        std::error_code ignored;
        for (const auto &entry :
             std::filesystem::directory_iterator(scheduler_->directory() + "/root/ppd", ignored))
            ADD_FAILURE() << "left behind: " << entry.path();
        EXPECT_TRUE(tmp_.entries().empty());
    }
}
