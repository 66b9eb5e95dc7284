// The temporary queue, the command jobs and the job wait against a private
// scheduler, in process.
#include "command_jobs.h"
#include "scheduler_fixture.h"
#include "setup.h"
#include "temp_queue.h"

#include "platform/vendor.h"
#include "testsupport/process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <regex>
#include <thread>

using namespace onboarder;
using onboarder_test::SchedulerTest;

namespace {

struct HttpCloser {
    void operator()(http_t *http) const { httpClose(http); }
};
using Http = std::unique_ptr<http_t, HttpCloser>;

int gQueries = 0;
std::string gQueriedHost;
const char *gAnswer = "";
char *recordingQuery(const char *host) {
    ++gQueries;
    gQueriedHost = host;
    return strdup(gAnswer);
}

} // namespace

class QueueTest : public SchedulerTest {
  protected:
    void SetUp() override {
        SchedulerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        http_.reset(ConnectScheduler());
        ASSERT_TRUE(http_);
        gQueries = 0;
        gQueriedHost.clear();
        gAnswer = "";
    }
    // A ready queue made by TempPrinter.
    void makeQueue() {
        ASSERT_EQ(TempPrinter(http_.get(), device().c_str(), ppd().c_str(), name_, sizeof name_,
                              uri_, sizeof uri_),
                  uri_);
    }

    Http http_;
    char name_[kQueueNameSize] = "";
    char uri_[kQueueUriSize] = "";
};

TEST_F(QueueTest, TempPrinterAddsAReadyQueueUnderAFreshUuid) {
    makeQueue();
    EXPECT_TRUE(std::regex_match(name_, std::regex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}")))
        << name_;
    EXPECT_EQ(std::string(uri_), "ipp://127.0.0.1:" + std::to_string(scheduler_->port()) +
                                     "/printers/" + name_);
    // The name check asks for the destination, finds none, then the queue
    // is added, opened and enabled.
    EXPECT_EQ(requestsAtLeast(6), (std::vector<std::string>{"Get-Printer-Attributes client-error-not-found",
                                                    "CUPS-Get-Default client-error-not-found",
                                                    "CUPS-Get-Printers client-error-not-found",
                                                    "CUPS-Add-Modify-Printer successful-ok",
                                                    "CUPS-Accept-Jobs successful-ok",
                                                    "Resume-Printer successful-ok"}));
    EXPECT_EQ(scheduler_->queues(), std::vector<std::string>{name_});
    EXPECT_EQ(RemovePrinter(http_.get(), uri_), IPP_STATUS_OK);
    EXPECT_TRUE(scheduler_->queues().empty());
    // A second removal is refused by the scheduler; the status says so.
    EXPECT_NE(RemovePrinter(http_.get(), uri_), IPP_STATUS_OK);
}

TEST_F(QueueTest, TakenNameIsNotDrawnAgain) {
    makeQueue();
    char other[kQueueNameSize];
    ASSERT_TRUE(TempPrinterName(http_.get(), other, sizeof other));
    EXPECT_STRNE(other, name_);
    EXPECT_EQ(std::string(other).size(), 36u);
}

TEST_F(QueueTest, TerminateFlagStopsEveryStepThatReadsIt) {
    makeQueue();
    const std::size_t before = scheduler_->requests().size();
    gTerminate = 1;
    char name[kQueueNameSize] = "", uri[kQueueUriSize] = "";
    EXPECT_EQ(TempPrinter(http_.get(), device().c_str(), ppd().c_str(), name, sizeof name, uri,
                          sizeof uri),
              nullptr);
    EXPECT_STREQ(name, "");
    EXPECT_STREQ(uri, "");
    EXPECT_EQ(AddPrinter(http_.get(), uri_, device().c_str(), ppd().c_str()), kNotSent);
    EXPECT_EQ(AcceptJobs(http_.get(), uri_), kNotSent);
    EXPECT_EQ(ResumePrinter(http_.get(), uri_), kNotSent);
    EXPECT_EQ(RegisterDefaultCustomPapersCommandJob(http_.get(), name_), 0);
    EXPECT_EQ(AutoConfigureCommandJob(http_.get(), name_, device().c_str(), recordingQuery), 0);
    EXPECT_EQ(gQueries, 0);
    EXPECT_EQ(WaitJob(http_.get(), name_, 1), EINTR);
    EXPECT_EQ(Onboard(device().c_str(), ppd().c_str()), 1);
    EXPECT_EQ(scheduler_->requests().size(), before);
    EXPECT_TRUE(tmp_.entries().empty());
    // The removal is sent whatever the flag says.
    EXPECT_EQ(RemovePrinter(http_.get(), uri_), IPP_STATUS_OK);
}

TEST_F(QueueTest, CommandJobsCarryTheirFilesAndLeaveNoTemporaryFile) {
    makeQueue();
    const std::string prefix = platform::kVendorDomainPrefix;
    struct Case {
        const char *measurement;
        const char *answer;
    } cases[] = {{"metric", "<DeviceCap A=\"1\"/>"}, {"us", ""}};
    std::vector<std::string> expected;
    for (const auto &c : cases) {
        setenv("PLATFORM_MEASUREMENT", c.measurement, 1);
        gAnswer = c.answer;
        const int papers = RegisterDefaultCustomPapersCommandJob(http_.get(), name_);
        ASSERT_GT(papers, 0);
        EXPECT_EQ(WaitJob(http_.get(), name_, papers), 0);
        const int configure = AutoConfigureCommandJob(
            http_.get(), name_, "fakedev://press.example:631/queue", recordingQuery);
        ASSERT_GT(configure, 0);
        EXPECT_EQ(WaitJob(http_.get(), name_, configure), 0);
        EXPECT_EQ(gQueriedHost, "press.example");
        expected.push_back("#CUPS-COMMAND\n" + prefix + ".RegisterDefaultCustomPapers " +
                           c.measurement + "\n");
        expected.push_back(std::string("#CUPS-COMMAND\nAutoConfigure\n") + c.answer);
        EXPECT_TRUE(tmp_.entries().empty());
    }
    unsetenv("PLATFORM_MEASUREMENT");
    EXPECT_EQ(scheduler_->commandFiles(), expected);
    EXPECT_EQ(expected.back().size(), 28u);
    // A URI without a host asks with the empty host.
    ASSERT_GT(AutoConfigureCommandJob(http_.get(), name_, "not a uri", recordingQuery), 0);
    EXPECT_EQ(gQueriedHost, "");
}

TEST_F(QueueTest, RefusedJobLeavesNoTemporaryFile) {
    EXPECT_EQ(RegisterDefaultCustomPapersCommandJob(http_.get(), "NO-SUCH-QUEUE"), 0);
    EXPECT_EQ(AutoConfigureCommandJob(http_.get(), "NO-SUCH-QUEUE", device().c_str(),
                                      recordingQuery),
              0);
    EXPECT_EQ(gQueries, 1); // the query comes before the file
    EXPECT_TRUE(tmp_.entries().empty());
}

TEST_F(QueueTest, WaitFollowsTheJobToItsEnd) {
    makeQueue();
    // Completed before the first poll: one poll, no sleep.
    const int done = RegisterDefaultCustomPapersCommandJob(http_.get(), name_);
    ASSERT_TRUE(testsupport::waitFor([&] { return scheduler_->commandFiles().size() == 1; },
                                     std::chrono::seconds(10)));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::size_t polls = requests("Get-Job-Attributes").size();
    EXPECT_EQ(WaitJob(http_.get(), name_, done), 0);
    EXPECT_EQ(requests("Get-Job-Attributes").size(), polls + 1);

    // Printed by another user: followed by its id all the same.
    cupsSetUser("someone-else");
    const int foreign = RegisterDefaultCustomPapersCommandJob(http_.get(), name_);
    cupsSetUser(nullptr);
    EXPECT_EQ(WaitJob(http_.get(), name_, foreign, std::chrono::seconds(10)), 0);

    // Stopped because the filter failed: the wait fails.
    scheduler_->setFilterMode(testsupport::TestScheduler::FilterMode::Fail);
    EXPECT_EQ(WaitJob(http_.get(), name_, RegisterDefaultCustomPapersCommandJob(http_.get(), name_),
                      std::chrono::seconds(10)),
              ECANCELED) << scheduler_->errorLog();

    // Still active past the limit.
    scheduler_->setFilterMode(testsupport::TestScheduler::FilterMode::Sleep);
    const int sleeping = RegisterDefaultCustomPapersCommandJob(http_.get(), name_);
    EXPECT_EQ(WaitJob(http_.get(), name_, sleeping, std::chrono::milliseconds(700)), ETIMEDOUT);

    // Cancelled while waited for.
    cupsCancelJob2(http_.get(), name_, sleeping, 0);
    EXPECT_EQ(WaitJob(http_.get(), name_, sleeping, std::chrono::seconds(10)), ECANCELED);

    // A job the scheduler does not know has left the queue.
    EXPECT_EQ(WaitJob(http_.get(), name_, 9999), 0);
}

class NoHistoryQueueTest : public QueueTest {
  protected:
    testsupport::TestScheduler::JobHistory jobHistory() const override {
        return testsupport::TestScheduler::JobHistory::None;
    }
    // Whether the scheduler still lists the job, finished ones included.
    bool known(int job) const {
        cups_job_t *jobs = nullptr;
        const int count = cupsGetJobs2(http_.get(), &jobs, name_, 0, CUPS_WHICHJOBS_ALL);
        const bool listed = std::any_of(jobs, jobs + std::max(count, 0),
                                        [job](const cups_job_t &entry) { return entry.id == job; });
        cupsFreeJobs(count, jobs);
        return listed;
    }
};

TEST_F(NoHistoryQueueTest, JobTheSchedulerForgotHasLeftTheQueue) {
    makeQueue();
    struct Case {
        const char *what;
        testsupport::TestScheduler::FilterMode mode;
        bool goneBeforeTheWait;
        std::size_t minPolls, maxPolls;
    } cases[] = {
        {"gone at the first poll", testsupport::TestScheduler::FilterMode::Answer, true, 1, 1},
        {"gone after polls", testsupport::TestScheduler::FilterMode::Slow, false, 3, 100},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        scheduler_->setFilterMode(c.mode);
        const std::size_t before = requests("Get-Job-Attributes").size();
        const int job = RegisterDefaultCustomPapersCommandJob(http_.get(), name_);
        ASSERT_GT(job, 0);
        if (c.goneBeforeTheWait) {
            ASSERT_TRUE(testsupport::waitFor([&] { return !known(job); }, std::chrono::seconds(10)));
        }
        EXPECT_EQ(WaitJob(http_.get(), name_, job, std::chrono::seconds(10)), 0);
        const std::vector<std::string> polls = requests("Get-Job-Attributes");
        const std::size_t count = polls.size() - before;
        EXPECT_GE(count, c.minPolls);
        EXPECT_LE(count, c.maxPolls);
        EXPECT_EQ(polls.back(), "Get-Job-Attributes client-error-not-found");
    }
    EXPECT_EQ(scheduler_->commandFiles().size(), 2u); // both jobs ran
}

TEST_F(QueueTest, SignalInTheSleepEndsTheWait) {
    ASSERT_EQ(installSignalHandlers(), 0);
    makeQueue();
    scheduler_->setFilterMode(testsupport::TestScheduler::FilterMode::Sleep);
    const int job = RegisterDefaultCustomPapersCommandJob(http_.get(), name_);
    ASSERT_GT(job, 0);
    const pthread_t waiter = pthread_self();
    std::thread signaller([waiter] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        pthread_kill(waiter, SIGINT);
    });
    const auto start = std::chrono::steady_clock::now();
    const int result = WaitJob(http_.get(), name_, job);
    signaller.join();
    EXPECT_EQ(result, EINTR);
    EXPECT_TRUE(terminateRequested());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(QueueTest, UpdatePpdCopiesTheSchedulersBytes) {
    // A PPD of a known, odd size, beyond one copy block.
    std::string text = onboarder_test::readFile(ppd());
    for (int i = 0; text.size() < 5000; ++i) text += "*% padding line " + std::to_string(i) + "\n";
    const std::string big = tmp_.path() + "/../big-" + std::to_string(getpid()) + ".ppd";
    onboarder_test::writeFile(big, text);
    ASSERT_EQ(TempPrinter(http_.get(), device().c_str(), big.c_str(), name_, sizeof name_, uri_,
                          sizeof uri_),
              uri_);
    std::remove(big.c_str());
    const std::string held =
        onboarder_test::readFile(scheduler_->directory() + "/root/ppd/" + name_ + ".ppd");
    ASSERT_GT(held.size(), 5000u);

    const std::string copy = tmp_.path() + "/../copy-" + std::to_string(getpid());
    cups_file_t *out = cupsFileOpen(copy.c_str(), "w");
    ASSERT_TRUE(out);
    EXPECT_TRUE(UpdatePPD(http_.get(), name_, out));
    cupsFileClose(out);
    EXPECT_EQ(onboarder_test::readFile(copy), held);
    std::remove(copy.c_str());
    EXPECT_TRUE(tmp_.entries().empty());

    // A failing output is a failure, and the fetched copy still goes.
    cups_file_t *full = cupsFileOpen("/dev/full", "w");
    ASSERT_TRUE(full);
    EXPECT_FALSE(UpdatePPD(http_.get(), name_, full));
    cupsFileClose(full);
    EXPECT_TRUE(tmp_.entries().empty());

    // No such queue: nothing to copy.
    cups_file_t *unused = cupsFileOpen("/dev/null", "w");
    EXPECT_FALSE(UpdatePPD(http_.get(), "NO-SUCH-QUEUE", unused));
    cupsFileClose(unused);
    EXPECT_TRUE(tmp_.entries().empty());
}
