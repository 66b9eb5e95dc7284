// The special-pages command job against a private scheduler: what the
// queue's command filter receives, byte for byte.
#include "features/SPModel.h"
#include "model/CapsDB.h"
#include "model/Metadata.h"

#include "../support/UnwritableTexts.h"
#include "QueueSupport.h"

#include <platform/driver_identity.h>
#include <platform/print_job.h>
#include <platform/property_list.h>

#include <cups/cups.h>
#include <gtest/gtest.h>

namespace {

ValuePtr val(const std::string &s) { return QV27T4W8_CLS_Value::valueWithString(s); }

} // namespace

// The model's records are published as one command job. The test then compares three views of it:
// the file the filter stored, the text the model builds for the same identifier, and the property
// list parsed back out of that file.
TEST(SpecialPagesQueue, CommandJobReachesTheQueue) {
    std::string why;
    bool skip = false;
    auto scheduler = queue_support::startWithQueue("special_pages", &why, &skip);
    if (skip) GTEST_SKIP() << why;
    ASSERT_TRUE(scheduler) << why;

    auto db = QV27T4W8_CLS_CapsDB::init();
    // Publishing leaves the job's identifier in this item, and the test reads it back from there,
    // so the item has to exist beforehand.
    db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("psp_uuid", val(""), true, false, 1));
    auto model = QV27T4W8_CLS_SPModel::model();
    auto chapter = QV27T4W8_CLS_ChapterRecord::recordWithRange({1, 0});
    // An ampersand, angle brackets and three-byte characters: the text must come back unchanged
    // although the first three have a meaning in XML.
    chapter->setObject(val("R&D <\xE7\xAC\xAC\xE4\xB8\x80\xE7\xAB\xA0>"), "psp_tabstock_text1");
    model->addRecord(chapter);
    model->addRecord(std::make_shared<QV27T4W8_CLS_BackcoverRecord>());
    auto printer = std::make_shared<platform::CupsPrinter>("special_pages");
    auto host = std::make_shared<platform::PpdPrintDialogHost>(nullptr, printer);
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db, host, nullptr, nullptr, model);

    ASSERT_TRUE(model->publishCFFCommand()) << printer->lastError() << scheduler->errorLog();
    std::string uuid = db->item("psp_uuid")->value()->stringValue();
    // A UUID in text form has 32 hex digits and 4 hyphens.
    ASSERT_EQ(uuid.size(), 36u);
    // The filter writes the file as it reads the job: wait for all of it.
    const std::string expected = *model->CFFCommandWithUUID(uuid);
    std::string received;
    testsupport::waitFor(
        [&] {
            auto files = scheduler->commandFiles();
            received = files.empty() ? std::string() : files[0];
            // Only the length decides when to stop waiting. The content is compared afterwards, so
            // a wrong or short file shows up there with the scheduler's log.
            return received.size() >= expected.size();
        },
        std::chrono::seconds(20));
    ASSERT_EQ(received, expected) << scheduler->errorLog();
    std::string head = "#CUPS-COMMAND\n" + std::string(platform::kDriverDomainPrefix) + ".StoreSpecialPages\n" + uuid + "\n";
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test. The property list begins right after the prefix.
    ASSERT_EQ(received.rfind(head, 0), 0u);
    auto plist = platform::readPropertyList(received.substr(head.size()));
    ASSERT_TRUE(plist.value) << plist.error;
    const auto &records = plist.value->find("public")->arrayValue();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].stringForKey("psp_tabstock_text1"), "R&D <\xE7\xAC\xAC\xE4\xB8\x80\xE7\xAB\xA0>");
    EXPECT_EQ(records[1].stringForKey("psp_type"), "backcover");

    // The job carries the identifier as its title.
    cups_job_t *jobs = nullptr;
    // Asks for completed jobs too, because the job may already be finished by now.
    int count = cupsGetJobs(&jobs, "special_pages", 0, CUPS_WHICHJOBS_ALL);
    ASSERT_GE(count, 1);
    // The title is copied into a string here, before cupsFreeJobs releases the array.
    EXPECT_EQ(std::string(jobs[0].title), uuid);
    cupsFreeJobs(count, jobs);

    // A queue the scheduler does not know: the send fails and the
    // identifier of the earlier job is dropped.
    auto missing = std::make_shared<platform::CupsPrinter>("no_such_queue");
    // Database and model stay the same and only the printer differs, so the failure comes from the
    // queue name.
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(
        db, std::make_shared<platform::PpdPrintDialogHost>(nullptr, missing), nullptr, nullptr, model);
    EXPECT_FALSE(model->publishCFFCommand());
    EXPECT_EQ(db->item("psp_uuid")->value()->stringValue(), "");
    EXPECT_EQ(scheduler->commandFiles().size(), 1u);

    // A tab text the property list cannot carry: nothing reaches the queue
    // and no identifier is set; the plain text after it arrives alone.
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(
        db, std::make_shared<platform::PpdPrintDialogHost>(nullptr, printer), nullptr, nullptr,
        model);
    // The test keeps this pointer and changes the text through it after the record was added,
    // relying on the model to publish that same record.
    auto tab = QV27T4W8_CLS_IndexRecord::recordWithPage(3, true);
    model->addRecord(tab);
    for (const auto &u : unwritable::kTexts) {
        const char *text = u.text;
        tab->setObject(val(text), "psp_tabstock_text1");
        EXPECT_FALSE(model->publishCFFCommand()) << text;
        EXPECT_EQ(db->item("psp_uuid")->value()->stringValue(), "") << text;
    }
    tab->setObject(val("Tab one"), "psp_tabstock_text1");
    ASSERT_TRUE(model->publishCFFCommand()) << printer->lastError() << scheduler->errorLog();
    const std::string plain =
        *model->CFFCommandWithUUID(db->item("psp_uuid")->value()->stringValue());
    std::vector<std::string> files;
    testsupport::waitFor(
        [&] {
            files = scheduler->commandFiles();
            // The count is tested first, since the second file may not be there yet when the
            // lambda runs.
            return files.size() >= 2 && files[1].size() >= plain.size();
        },
        std::chrono::seconds(20));
    // One file from the first job and one from the plain text make two. A refused text that had
    // been sent would raise the count.
    ASSERT_EQ(files.size(), 2u) << scheduler->errorLog();
    EXPECT_EQ(files[1], plain);
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
}
