// Answers of the scheduler that a real one gives only in rare states,
// from a scripted responder.
#include "setup.h"
#include "temp_queue.h"
#include "terminate.h"

#include "testsupport/fake_ipp_server.h"
#include "testsupport/test_scheduler.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>

using namespace onboarder;
using testsupport::FakeIppServer;

namespace {

const std::string kDevice = "fakedev://127.0.0.1/";
const std::string kPpdFile = testsupport::TestScheduler::fixturePpd();
const char *const kPpd = kPpdFile.c_str();

class ScriptedTest : public ::testing::Test {
  protected:
    void start(FakeIppServer::Script script, std::set<ipp_op_t> silent = {}) {
        std::string why;
        server_ = FakeIppServer::start(std::move(script), &why, std::move(silent));
        ASSERT_TRUE(server_) << why;
        setenv("CUPS_SERVER", "127.0.0.1", 1);
        setenv("IPP_PORT", std::to_string(server_->port()).c_str(), 1);
        cupsSetServer(nullptr);
        ippSetPort(server_->port());
        gTerminate = 0;
    }
    // The requests that change the queue, in order.
    std::vector<std::string> changes() const {
        std::vector<std::string> all = server_->requests(), result;
        std::copy_if(all.begin(), all.end(), std::back_inserter(result), [](const std::string &r) {
            return r.find("Get") == std::string::npos;
        });
        return result;
    }
    std::unique_ptr<FakeIppServer> server_;
};

} // namespace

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
        EXPECT_EQ(changes(), c.changes);
        server_.reset();
    }
}

TEST_F(ScriptedTest, RefusedAddLeavesTheAssembledUri) {
    start({{IPP_OP_CUPS_ADD_MODIFY_PRINTER, {IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED}}});
    http_t *http = ConnectScheduler();
    ASSERT_TRUE(http);
    char name[kQueueNameSize], uri[kQueueUriSize] = "";
    EXPECT_EQ(TempPrinter(http, kDevice.c_str(), kPpd, name, sizeof name, uri, sizeof uri),
              nullptr);
    EXPECT_EQ(std::string(uri),
              "ipp://127.0.0.1:" + std::to_string(server_->port()) + "/printers/" + name);
    httpClose(http);
}

TEST_F(ScriptedTest, SchedulerThatDoesNotAnswerTimesOut) {
    start({}, {IPP_OP_CUPS_ADD_MODIFY_PRINTER});
    http_t *http = ConnectScheduler(0.5);
    ASSERT_TRUE(http);
    char name[kQueueNameSize], uri[kQueueUriSize] = "";
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(TempPrinter(http, kDevice.c_str(), kPpd, name, sizeof name, uri, sizeof uri),
              nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5));
    httpClose(http);
}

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
