// A private CUPS scheduler for tests: cupsd in the foreground, every
// directory of it in one temporary directory, listening on 127.0.0.1 on a
// free port, no authentication, jobs aborted when a filter fails. Its fake
// backend serves the scheme "fakedev"; queues made from fixturePpd() run
// command jobs through a fake command filter that records each command
// file. It keeps the history of finished jobs unless told to keep none.
// Stopped and removed when the object goes, whatever happened.
#ifndef TESTSUPPORT_TEST_SCHEDULER_H
#define TESTSUPPORT_TEST_SCHEDULER_H

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

class TestScheduler {
  public:
    enum class FilterMode {
        Answer, // record, answer AutoConfigure with PPD lines, succeed
        Fail,   // record and fail: the job is aborted
        Sleep,  // record and sleep 30 s: the job stays active
        Slow,   // record, take a second, then as Answer
    };

    // What the scheduler keeps of a job that has left the queue.
    enum class JobHistory {
        Kept, // the default: the finished job is still known by its id
        None, // PreserveJobHistory No: forgotten, with its files, once finished
    };

    // Starts the scheduler and waits (bounded) until it accepts
    // connections; none, with the reason in why, when it cannot. The
    // operations named in refused (such as "CUPS-Accept-Jobs") are denied
    // to every client.
    static std::unique_ptr<TestScheduler> start(std::string *why,
                                                const std::vector<std::string> &refused = {},
                                                JobHistory history = JobHistory::Kept);
    ~TestScheduler();
    TestScheduler(const TestScheduler &) = delete;
    TestScheduler &operator=(const TestScheduler &) = delete;

    int port() const { return port_; }
    const std::string &directory() const { return dir_; }
    // CUPS_SERVER and IPP_PORT for a client of this scheduler.
    std::map<std::string, std::string> clientEnvironment() const;
    // Sets the client environment in this process.
    void exportClientEnvironment() const;
    // A PPD whose command jobs go through the fake command filter.
    static std::string fixturePpd();
    // A device URI of the fake backend's scheme on host.
    static std::string deviceUri(const std::string &host = "127.0.0.1");

    void setFilterMode(FilterMode mode);
    // The command files the filter was given, in job order.
    std::vector<std::string> commandFiles() const;
    // Whether a filter is sleeping on a job (FilterMode::Sleep).
    bool filterSleeping() const;
    // Every request the scheduler logged, as "Operation status", in order.
    std::vector<std::string> requests() const;
    // The names of the queues the scheduler holds; none when it cannot be
    // asked.
    std::vector<std::string> queues() const;
    // The scheduler's error log, for messages of failed tests.
    std::string errorLog() const;

    // Ends the scheduler at once, as a crash would.
    void kill();

  private:
    TestScheduler() = default;
    bool launch(std::string *why, const std::vector<std::string> &refused, JobHistory history);
    void stop();

    std::string dir_;
    int port_ = 0;
    pid_t pid_ = -1;
};

} // namespace testsupport

#endif // TESTSUPPORT_TEST_SCHEDULER_H
