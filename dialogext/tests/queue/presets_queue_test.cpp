// The custom presets written to the PPD: a real command job through the
// printer-command interface to a queue of a private scheduler.
#include "controls/VHPopUpButton.h"
#include "features/RemoveRegisterController.h"
#include "model/CapsDB.h"
#include "model/DynamicPPD.h"
#include "model/Metadata.h"
#include "model/PPD.h"

#include "../support/UnwritableTexts.h"
#include "QueueSupport.h"

#include <platform/print_job.h>
#include <platform/property_list.h>
#include <platform/view_resource.h>

#include <cups/cups.h>
#include <gtest/gtest.h>

namespace {

ValuePtr val(const std::string &s) { return QV27T4W8_CLS_Value::valueWithString(s); }

} // namespace

// Registers one preset through the controller, saves it, and reads back what the scheduler's
// command filter recorded. The refused texts come first, so that a command sent for one of them
// would be found in place of the expected one.
TEST(PresetsQueue, SavedCustomSetsReachTheQueue) {
    std::string why;
    bool skip = false;
    auto scheduler = queue_support::startWithQueue("presets", &why, &skip);
    // A machine that cannot have the private network skips the test; a scheduler or queue that
    // fails to start is an error.
    if (skip) GTEST_SKIP() << why;
    ASSERT_TRUE(scheduler) << why;

    auto db = QV27T4W8_CLS_CapsDB::init();
    db->addItem(QV27T4W8_CLS_PickOneItem::pickOneItemWithName("pwmk_namelist", val("untitled"), true, false, 1));
    db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("pwmk_text", val("SECRET & <co>"), true, false, 1));
    db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("pwmk_title", val("Mine"), true, false, 1));
    // The printer has to carry the name of the queue added above, or the command job would not
    // reach it.
    auto printer = std::make_shared<platform::CupsPrinter>("presets");
    // The host has a printer but no document, and the PPD below wraps a null struct, so the test
    // needs no opened PPD.
    auto host = std::make_shared<platform::PpdPrintDialogHost>(nullptr, printer);
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db, host, nullptr, PPD::ppdWithPPDStruct(nullptr), nullptr);
    auto owner = std::make_shared<platform::Object>();
    // The outlet ties the controller to the pop-up by its id. settingItems names the item whose
    // value is stored in a set, and titleItemName the item that gives the set its name.
    auto views = platform::load_view_resource_text(
        "<views><object class=\"QV27T4W8_CLS_VHPopUpButton\" id=\"popup\">"
        "<attribute name=\"itemName\" type=\"string\">pwmk_namelist</attribute></object>"
        "<object class=\"QV27T4W8_CLS_RemoveRegisterController\" id=\"presets\">"
        "<attribute name=\"titleItemName\" type=\"string\">pwmk_title</attribute>"
        "<attribute name=\"settingItems\" type=\"string\">pwmk_text</attribute>"
        "<attribute name=\"ppdKeyword\" type=\"string\">QXWatermarkPresets</attribute>"
        "<outlet name=\"nameListPopUp\" ref=\"popup\"/></object></views>",
        "presets.view", owner);
    ASSERT_TRUE(views.ok) << views.error;
    auto presets = std::dynamic_pointer_cast<QV27T4W8_CLS_RemoveRegisterController>(views.object("presets"));
    // A watermark text the PPD cannot store: the set is refused and nothing
    // is sent, so the plain set after it is the queue's first command.
    for (const auto &u : unwritable::kTexts) {
        const char *text = u.text;
        db->setValue(val(text), "pwmk_text");
        EXPECT_FALSE(presets->registerSelectedDataSet()) << text;
        EXPECT_TRUE(presets->customDataSets().empty()) << text;
    }
    // The loop left its last refused text in the item, so a storable one is put back before
    // registering.
    db->setValue(val("SECRET & <co>"), "pwmk_text");
    ASSERT_TRUE(presets->registerSelectedDataSet());
    presets->saveCustomDataSets();

    std::string received;
    testsupport::waitFor(
        [&] {
            auto files = scheduler->commandFiles();
            received = files.empty() ? std::string() : files[0];
            // The job runs in the scheduler's own time and the file may be seen half written, so
            // the wait is for the closing tag and not just for a file. After 20 seconds the checks
            // below report whatever has arrived.
            return received.find("</plist>") != std::string::npos;
        },
        std::chrono::seconds(20));
    // The command carries no "#CUPS-COMMAND" line of its own.
    const std::string head = QV27T4W8_CLS_DynamicPPDWriter::storeUserPresetsCommand() + " QXWatermarkPresets\n";
    // Searching backwards from position 0 can only match at the very start, so this tests that the
    // text begins with the head.
    ASSERT_EQ(received.rfind(head, 0), 0u) << received << scheduler->errorLog();
    // Exactly one command shows that the refused sets sent nothing, and that the first file is the
    // plain set's.
    EXPECT_EQ(scheduler->commandFiles().size(), 1u);
    auto list = platform::readPropertyList(received.substr(head.size()));
    ASSERT_TRUE(list.value) << list.error;
    ASSERT_EQ(list.value->size(), 1u);
    // The set's title, taken from pwmk_title, is stored under the key of the name list.
    EXPECT_EQ(list.value->arrayValue()[0].stringForKey("pwmk_namelist"), "Mine");
    // The ampersand and angle brackets have a meaning in XML, so getting them back unchanged shows
    // that they were escaped on the way out.
    EXPECT_EQ(list.value->arrayValue()[0].stringForKey("pwmk_text"), "SECRET & <co>");
    // Metadata outlives the test, so it is made to let go of this database and host.
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
}
