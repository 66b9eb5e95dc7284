// Answers of the scheduler that a real one gives only in rare states,
// from a scripted responder.
#include "setup.h"
#include "temp_queue.h"
#include "terminate.h"

#include "test_util.h"

#include "testsupport/fake_ipp_server.h"
#include "testsupport/private_network.h"
#include "testsupport/process.h"
#include "testsupport/test_scheduler.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <gtest/gtest.h>
#include <set>

using namespace onboarder;
using testsupport::FakeIppServer;

namespace {

const std::string kDevice = "fakedev://127.0.0.1/";
const std::string kPpdFile = testsupport::TestScheduler::fixturePpd();
// Points into kPpdFile's own buffer, so kPpdFile has to stay defined above it and unchanged;
// globals of one source file are initialised from top to bottom.
const char *const kPpd = kPpdFile.c_str();

// A script maps an operation to the statuses it is answered with, in order. The cases count on the
// last status of a list serving later requests as well: a single IPP_STATUS_OK answers all
// kMaxNameDraws lookups in NameDrawsAreBounded.
class ScriptedTest : public ::testing::Test {
  protected:
    // Operations in silent get no answer at all, which is how a hanging scheduler is played.
    void start(FakeIppServer::Script script, std::set<ipp_op_t> silent = {}) {
        std::string why;
        server_ = FakeIppServer::start(std::move(script), &why, std::move(silent));
        ASSERT_TRUE(server_) << why;
        // Set for this thread and not in the environment, which the
        // server's threads read inside libcups.
        cupsSetServer("127.0.0.1");
        ippSetPort(server_->port());
        // The flag is process-wide, so a value left by an earlier test would carry over into this
        // one.
        gTerminate = 0;
    }
    // The requests that change the queue, in order.
    std::vector<std::string> changes() const {
        std::vector<std::string> all = server_->requests(), result;
        // Drops an operation with "Get" anywhere in its name: Get-Printer-Attributes goes,
        // CUPS-Add-Modify-Printer stays. Comparisons of the result therefore do not depend on how
        // often the tool looks things up.
        std::copy_if(all.begin(), all.end(), std::back_inserter(result), [](const std::string &r) {
            return r.find("Get") == std::string::npos;
        });
        return result;
    }
    std::unique_ptr<FakeIppServer> server_;
};

} // namespace

// Both IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED and IPP_STATUS_OK_CONFLICTING belong to IPP's
// successful range, yet Onboard must return 1 for them just as for a plain error.
TEST_F(ScriptedTest, AnyStatusButOkFailsTheQueue) {
    struct Case {
        FakeIppServer::Script script;
        std::vector<std::string> changes;
    } cases[] = {
        // Substituted attributes count as failure; only the final removal follows.
        {{{IPP_OP_CUPS_ADD_MODIFY_PRINTER, {IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED}},
          {IPP_OP_CUPS_DELETE_PRINTER, {IPP_STATUS_OK}}},
         {"CUPS-Add-Modify-Printer", "CUPS-Delete-Printer"}},
        // A refused resume deletes the queue at once, and the clean-up again.
        {{{IPP_OP_CUPS_ADD_MODIFY_PRINTER, {IPP_STATUS_OK}},
          {IPP_OP_CUPS_ACCEPT_JOBS, {IPP_STATUS_OK}},
          {IPP_OP_RESUME_PRINTER, {IPP_STATUS_OK_CONFLICTING}},
          {IPP_OP_CUPS_DELETE_PRINTER, {IPP_STATUS_OK, IPP_STATUS_ERROR_NOT_FOUND}}},
         {"CUPS-Add-Modify-Printer", "CUPS-Accept-Jobs", "Resume-Printer", "CUPS-Delete-Printer",
          "CUPS-Delete-Printer"}},
        // A removal the scheduler could not take is tried once more.
        {{{IPP_OP_CUPS_ADD_MODIFY_PRINTER, {IPP_STATUS_ERROR_BAD_REQUEST}},
          {IPP_OP_CUPS_DELETE_PRINTER, {IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, IPP_STATUS_OK}}},
         {"CUPS-Add-Modify-Printer", "CUPS-Delete-Printer", "CUPS-Delete-Printer"}},
    };
    for (auto &c : cases) {
        start(c.script);
        EXPECT_EQ(Onboard(kDevice.c_str(), kPpd), 1);
        // Compares order and number, so a missing or an extra delete fails the case.
        EXPECT_EQ(changes(), c.changes);
        // Ends this responder before the next start(), whose assignment would otherwise keep the
        // old one alive until the new one is up.
        server_.reset();
    }
}

// TempPrinter gives no queue when the add is refused, but name and uri are already filled in by
// then.
TEST_F(ScriptedTest, RefusedAddLeavesTheAssembledUri) {
    start({{IPP_OP_CUPS_ADD_MODIFY_PRINTER, {IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED}}});
    http_t *http = ConnectScheduler();
    ASSERT_TRUE(http);
    // uri starts empty, so the text compared below can only have come from TempPrinter.
    char name[kQueueNameSize], uri[kQueueUriSize] = "";
    EXPECT_EQ(TempPrinter(http, kDevice.c_str(), kPpd, name, sizeof name, uri, sizeof uri),
              nullptr);
    EXPECT_EQ(std::string(uri),
              "ipp://127.0.0.1:" + std::to_string(server_->port()) + "/printers/" + name);
    httpClose(http);
}

// The add is never answered, so only the 0.5 second timeout given to ConnectScheduler can end the
// call.
TEST_F(ScriptedTest, SchedulerThatDoesNotAnswerTimesOut) {
    start({}, {IPP_OP_CUPS_ADD_MODIFY_PRINTER});
    http_t *http = ConnectScheduler(0.5);
    ASSERT_TRUE(http);
    char name[kQueueNameSize], uri[kQueueUriSize] = "";
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(TempPrinter(http, kDevice.c_str(), kPpd, name, sizeof name, uri, sizeof uri),
              nullptr);
    // Ten times the timeout: enough room for a slow machine, while a call that waits on without
    // limit is still caught.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5));
    httpClose(http);
}

// A lookup answered with IPP_STATUS_ERROR_NOT_FOUND means the drawn name is free, and
// IPP_STATUS_OK means it is taken and another is drawn. So OK then NOT_FOUND takes two lookups,
// and OK every time gives up after kMaxNameDraws.
TEST_F(ScriptedTest, NameDrawsAreBounded) {
    struct Case {
        std::vector<ipp_status_t> answers; // to each destination lookup
        bool found;
        std::size_t lookups;
    } cases[] = {
        {{IPP_STATUS_ERROR_NOT_FOUND}, true, 1},
        {{IPP_STATUS_OK, IPP_STATUS_ERROR_NOT_FOUND}, true, 2},
        {{IPP_STATUS_OK}, false, static_cast<std::size_t>(kMaxNameDraws)},
    };
    for (const auto &c : cases) {
        start({{IPP_OP_GET_PRINTER_ATTRIBUTES, c.answers}});
        http_t *http = ConnectScheduler();
        ASSERT_TRUE(http);
        // Starts with old text to show that a failed draw empties the buffer: the length is 36 on
        // success and 0 on failure, not the 3 of "old".
        char name[kQueueNameSize] = "old";
        EXPECT_EQ(TempPrinterName(http, name, sizeof name), c.found);
        EXPECT_EQ(std::string(name).size(), c.found ? 36u : 0u);
        const auto asked = server_->requests();
        EXPECT_EQ(static_cast<std::size_t>(
                      std::count(asked.begin(), asked.end(), "Get-Printer-Attributes")),
                  c.lookups);
        httpClose(http);
        server_.reset();
    }
}

// WaitJob may report success only when the scheduler no longer knows the job. A refusal, a server
// error or an answer without a state proves nothing about the job, so each gives EIO.
TEST_F(ScriptedTest, OnlyAJobTheSchedulerDoesNotKnowHasLeftTheQueue) {
    struct Case {
        ipp_status_t poll;
        int result;
    } cases[] = {
        {IPP_STATUS_ERROR_NOT_FOUND, 0},
        {IPP_STATUS_ERROR_FORBIDDEN, EIO},
        {IPP_STATUS_ERROR_INTERNAL, EIO},
        {IPP_STATUS_OK, EIO}, // an answer without the job's state
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(ippErrorString(c.poll));
        start({{IPP_OP_GET_JOB_ATTRIBUTES, {c.poll}}});
        http_t *http = ConnectScheduler();
        ASSERT_TRUE(http);
        EXPECT_EQ(WaitJob(http, "QUEUE", 7, std::chrono::seconds(5)), c.result);
        // A single poll in the log shows that the first answer settles the matter; an error is not
        // polled again until the five seconds are over.
        EXPECT_EQ(server_->requests(), std::vector<std::string>{"Get-Job-Attributes"});
        httpClose(http);
        server_.reset();
    }
}

// Runs the real tool as a child process and checks its exit status, output, leftover files and the
// requests it made.
TEST_F(ScriptedTest, QueueThatCannotBeRemovedFailsTheRun) {
    std::string why;
    // The capability query must find no device on this machine's port 80.
    if (!testsupport::enterPrivateNetwork(&why)) GTEST_SKIP() << why;
    // A scheduler that takes the whole run and forgets each job as it is
    // polled; only its answers to the delete differ.
    const FakeIppServer::Script run = {
        {IPP_OP_GET_PRINTER_ATTRIBUTES, {IPP_STATUS_ERROR_NOT_FOUND, IPP_STATUS_OK}},
        {IPP_OP_CUPS_ADD_MODIFY_PRINTER, {IPP_STATUS_OK}},
        {IPP_OP_CUPS_ACCEPT_JOBS, {IPP_STATUS_OK}},
        {IPP_OP_RESUME_PRINTER, {IPP_STATUS_OK}},
        {IPP_OP_CREATE_JOB, {IPP_STATUS_OK}},
        {IPP_OP_SEND_DOCUMENT, {IPP_STATUS_OK}},
    };
    // A refused delete is tried once more. FORBIDDEN then OK gives status 0 after two tries;
    // FORBIDDEN alone answers both tries and gives status 1.
    struct Case {
        std::vector<ipp_status_t> deletes;
        int status;
        std::size_t tries; // each on a connection of its own
    } cases[] = {
        {{IPP_STATUS_OK}, 0, 1},
        {{IPP_STATUS_ERROR_NOT_FOUND}, 0, 1}, // already gone
        {{IPP_STATUS_ERROR_FORBIDDEN, IPP_STATUS_OK}, 0, 2},
        {{IPP_STATUS_ERROR_FORBIDDEN}, 1, 2},
        {{IPP_STATUS_ERROR_SERVICE_UNAVAILABLE}, 1, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << ippErrorString(c.deletes.front()) << " then "
                                        << ippErrorString(c.deletes.back()));
        FakeIppServer::Script script = run;
        script[IPP_OP_CUPS_DELETE_PRINTER] = c.deletes;
        start(script);
        onboarder_test::TempDir tmp;
        testsupport::RunOptions options;
        options.argv = {ONBOARDER_PATH, kDevice, kPpdFile};
        // The child does not share the server and port that start() sets inside this process, so
        // it gets them through its environment.
        options.env = {{"CUPS_SERVER", "127.0.0.1"},
                       {"IPP_PORT", std::to_string(server_->port())},
                       {"TMPDIR", tmp.path()}};
        // An inherited value such as 10.5 would fail the version gate; with the variable unset the
        // gate passes.
        options.unsetEnv = {"PLATFORM_SYSTEM_VERSION"};
        const auto result = testsupport::run(options);
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, c.status);
        // The PPD is copied before the removal; the status tells whether to take it.
        EXPECT_EQ(result.out, onboarder_test::readFile(kPpdFile));
        EXPECT_EQ(result.err, "");
        const auto tries = server_->connectionsOf("CUPS-Delete-Printer");
        EXPECT_EQ(tries.size(), c.tries);
        // A set keeps each connection once, so two deletes sent over the same connection would
        // give 1 here instead of 2.
        EXPECT_EQ(std::set<std::size_t>(tries.begin(), tries.end()).size(), c.tries);
        EXPECT_EQ(server_->requests().back(), "CUPS-Delete-Printer");
        // The child's TMPDIR is new for each case, so anything found here was left by this run.
        EXPECT_TRUE(tmp.entries().empty());
        server_.reset();
    }
}
