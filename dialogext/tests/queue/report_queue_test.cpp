// The diagnostic report's queue entries, read from a queue of a private
// scheduler.
#include "controls/Diagnostics.h"
#include "model/CapsDB.h"
#include "model/Metadata.h"

#include "PpdFixture.h"
#include "QueueSupport.h"

#include <platform/print_job.h>
#include <platform/property_list.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

// Checks the report controller against a live queue. The controller is built without arguments, so
// the queue's host has to be put into the shared metadata first, and the host in turn needs the
// queue that the private scheduler was started with.
TEST(ReportQueue, QueueNameStateDeviceAndPpd) {
    std::string why;
    bool skip = false;
    auto scheduler = queue_support::startWithQueue("report", &why, &skip);
    // A start that asks to be skipped ends the test here with its reason. A null scheduler without
    // that request counts as a failure.
    if (skip) GTEST_SKIP() << why;
    ASSERT_TRUE(scheduler) << why;
    auto host = std::make_shared<platform::PpdPrintDialogHost>(nullptr, std::make_shared<platform::CupsPrinter>("report"));
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(QV27T4W8_CLS_CapsDB::init(), host, nullptr, nullptr, nullptr);
    QV27T4W8_CLS_VHSaveDriverSettingsController controller;
    EXPECT_EQ(controller.queueName(), "report");
    EXPECT_EQ(controller.deviceURI(), testsupport::TestScheduler::deviceUri());
    EXPECT_TRUE(controller.queueState().stringForKey("printer-state").has_value());
    EXPECT_NE(controller.ppdContent().find("*PPD-Adobe"), std::string::npos);
    // The metadata is one shared instance, so this test's host and database are taken out again
    // before another test in the process can meet them.
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
}

// A queue's PPD that declares ISOLatin1: its Latin-1 texts reach the report
// as UTF-8, its UTF-8 texts as they are; one in Shift-JIS reads as written,
// its half-width katakana too, its UTF-8 translation line as it is.
TEST(ReportQueue, Latin1PpdReadsAsUtf8) {
    std::string why;
    bool skip = false;
    auto scheduler = queue_support::startWithQueue("report", &why, &skip);
    if (skip) GTEST_SKIP() << why;
    ASSERT_TRUE(scheduler) << why;
    const std::string latin1 = fixture::latin1Ppd();
    std::string utf8 = latin1;
    // Each round swaps seven Latin-1 bytes for eight UTF-8 bytes. The new text has C3 after
    // "Qualit" and no longer matches, so the loop ends once the last Latin-1 spelling is gone.
    for (size_t at; (at = utf8.find("Qualit\xE9")) != std::string::npos;)
        utf8.replace(at, 7, "Qualit\xC3\xA9");
    // mkdtemp writes the generated name over the six X characters, so this must be a writable
    // array and not a pointer to a literal.
    char dir[] = "/tmp/report_queueXXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    const struct {
        const char *queue;
        std::string ppd, readable;
    } cases[] = {{"latin1", latin1, utf8},
                 {"utf8_declared_latin1", utf8, utf8},
                 {"shift_jis", fixture::shiftJisPpd(), fixture::shiftJisPpdAsUtf8()}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.queue);
        const std::string ppdPath = std::string(dir) + "/" + c.queue + ".ppd";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // addQueue gets its path. Binary mode keeps the bytes as given.
        std::ofstream(ppdPath, std::ios::binary) << c.ppd;
        ASSERT_TRUE(queue_support::addQueue(c.queue, &why, ppdPath))
            << why << scheduler->errorLog();
        auto host = std::make_shared<platform::PpdPrintDialogHost>(
            nullptr, std::make_shared<platform::CupsPrinter>(c.queue));
        // Done anew in each round, so that the controller made next reads this round's queue.
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(QV27T4W8_CLS_CapsDB::init(), host,
                                                                nullptr, nullptr, nullptr);
        QV27T4W8_CLS_VHSaveDriverSettingsController controller;
        const std::string path = std::string(dir) + "/" + c.queue + ".plist";
        // The report goes through a file and is parsed again, so the comparison also covers how
        // the text is written to the property list.
        ASSERT_TRUE(controller.writeReport(path));
        auto read = platform::readPropertyListFile(path);
        ASSERT_TRUE(read.value) << read.error;
        EXPECT_EQ(read.value->stringForKey("PPD"), c.readable);
        EXPECT_EQ(read.value->stringForKey("Queue Name"), c.queue);
    }
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr,
                                                            nullptr);
    std::system(("rm -rf '" + std::string(dir) + "'").c_str());
}
