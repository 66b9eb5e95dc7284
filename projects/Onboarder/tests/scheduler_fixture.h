// A private scheduler for one test, in the test process's own network.
#ifndef ONBOARDER_SCHEDULER_FIXTURE_H
#define ONBOARDER_SCHEDULER_FIXTURE_H

#include "terminate.h"
#include "test_util.h"

#include "testsupport/private_network.h"
#include "testsupport/test_scheduler.h"

#include <algorithm>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <chrono>
#include <memory>
#include <thread>

namespace onboarder_test {

class SchedulerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        if (!testsupport::enterPrivateNetwork(&why)) GTEST_SKIP() << why;
        startScheduler(jobHistory());
        onboarder::gTerminate = 0;
    }
    void TearDown() override {
        onboarder::gTerminate = 0;
        unsetenv("TMPDIR");
    }

    // Operations the scheduler refuses to every client.
    virtual std::vector<std::string> refusedOperations() const { return {}; }
    virtual testsupport::TestScheduler::JobHistory jobHistory() const {
        return testsupport::TestScheduler::JobHistory::Kept;
    }
    // Replaces the test's scheduler by a new one with that history, and
    // points this process's client at it.
    void startScheduler(testsupport::TestScheduler::JobHistory history) {
        std::string why;
        scheduler_.reset();
        // The scheduler's own directory is no business of the clients' TMPDIR.
        unsetenv("TMPDIR");
        scheduler_ = testsupport::TestScheduler::start(&why, refusedOperations(), history);
        ASSERT_TRUE(scheduler_) << why;
        scheduler_->exportClientEnvironment();
        cupsSetServer(nullptr);
        ippSetPort(scheduler_->port());
        setenv("TMPDIR", tmp_.path().c_str(), 1);
    }

    // The requests the scheduler saw whose operation starts with prefix.
    std::vector<std::string> requests(const std::string &prefix = "") const {
        std::vector<std::string> all = scheduler_->requests(), matching;
        std::copy_if(all.begin(), all.end(), std::back_inserter(matching),
                     [&](const std::string &r) { return r.compare(0, prefix.size(), prefix) == 0; });
        return matching;
    }
    // The requests once at least count of them are logged; a loaded
    // scheduler can log its last answer late. Bounded: then what there is.
    std::vector<std::string> requestsAtLeast(std::size_t count) const {
        for (int round = 0; round < kLateLogRounds; ++round) {
            const std::vector<std::string> all = requests();
            if (all.size() >= count) return all;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return requests();
    }
    static constexpr int kLateLogRounds = 50;
    std::string ppd() const { return testsupport::TestScheduler::fixturePpd(); }
    std::string device() const { return testsupport::TestScheduler::deviceUri(); }

    std::unique_ptr<testsupport::TestScheduler> scheduler_;
    TempDir tmp_; // the clients' TMPDIR: must be empty after each step
};

} // namespace onboarder_test

#endif // ONBOARDER_SCHEDULER_FIXTURE_H
