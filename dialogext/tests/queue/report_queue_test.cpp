// The diagnostic report's queue entries, read from a queue of a private
// scheduler.
#include "controls/Diagnostics.h"
#include "model/CapsDB.h"
#include "model/Metadata.h"

#include "QueueSupport.h"

#include <platform/print_job.h>

#include <gtest/gtest.h>

TEST(ReportQueue, QueueNameStateDeviceAndPpd) {
    std::string why;
    bool skip = false;
    auto scheduler = queue_support::startWithQueue("report", &why, &skip);
    if (skip) GTEST_SKIP() << why;
    ASSERT_TRUE(scheduler) << why;
    auto host = std::make_shared<platform::PpdPrintDialogHost>(nullptr, std::make_shared<platform::CupsPrinter>("report"));
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(QV27T4W8_CLS_CapsDB::init(), host, nullptr, nullptr, nullptr);
    QV27T4W8_CLS_VHSaveDriverSettingsController controller;
    EXPECT_EQ(controller.queueName(), "report");
    EXPECT_EQ(controller.deviceURI(), testsupport::TestScheduler::deviceUri());
    EXPECT_TRUE(controller.queueState().stringForKey("printer-state").has_value());
    EXPECT_NE(controller.ppdContent().find("*PPD-Adobe"), std::string::npos);
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
}
