/*
 * Exercises the feature code against a real settings database and looks at the values, alerts and
 * printer commands it leaves behind. The special-page and preset tests build a Context, which
 * installs its database, host, bundle and model in the shared Metadata instance and clears them
 * when it goes out of scope. The tests for custom paper sizes and selected media pass a database
 * of their own as an argument and build no Context. Alerts are recorded for the whole process, so
 * their history is cleared before they are counted.
 */
#include "controls/WindowHelpControllers.h"
#include "features/CustomPaperSizeLoader.h"
#include "features/SelectedMediaCheck.h"
#include "features/JDFImportExport.h"
#include "features/RemoveRegisterController.h"
#include "features/SPModel.h"
#include "model/CapsDB.h"
#include "model/Metadata.h"

#include "PpdFixture.h"

#include <platform/application.h>
#include <platform/driver_identity.h>
#include <platform/help.h>
#include <platform/locale.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace {

ValuePtr val(const std::string &s) { return QV27T4W8_CLS_Value::valueWithString(s); }

// A context over a fixture PPD host, a small database and a bundle with a
// preset list and a help folder.
struct Context {
    Context() {
        char pattern[] = "/tmp/features_bundleXXXXXX";
        root = mkdtemp(pattern);
        for (auto dir : {"/Contents", "/Contents/Resources", "/Contents/Resources/Help"})
            mkdir((root + dir).c_str(), 0755);
        // Two preset sets in a fixed order. The first turns staple on and asks for 0 copies, which
        // the item's range refuses; the second would turn staple off, so the result shows which
        // set was used.
        platform::writePropertyListFile(
            platform::PropertyList::array({platform::PropertyList::dictionary({{"staple", "on"}, {"copies", "0"}}),
                                           platform::PropertyList::dictionary({{"staple", "off"}})}),
            root + "/Contents/Resources/watermark_presets.plist");
        // ppd and printer have initializers in the class, so they exist before this body runs. The
        // tests keep the printer to read what the host was told to print.
        host = std::make_shared<platform::PpdPrintDialogHost>(ppd.document(), printer);
        db = QV27T4W8_CLS_CapsDB::init();
        db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("staple", val("off"), true, false, 1));
        db->addItem(QV27T4W8_CLS_RangeItem::rangeItemWithName("copies", val("1"), true, false, 1, 1, 99, 1, 0));
        db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("psp_uuid", val(""), true, false, 1));
        // The two columns decide what a chapter record turns into when the list is refreshed: its
        // type, then its chapter number.
        db->addItem(QV27T4W8_CLS_TableItem::tableItemWithName("psp_list", val(""), true, false, 1,
                                                              std::vector<std::string>{"psp_type", "psp_chapnum"}));
        model = QV27T4W8_CLS_SPModel::model();
        // No PPD is installed, and the bundle has no strings file, so the alert texts below are
        // expected as bare keys.
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db, host, platform::Bundle::open(root), nullptr, model);
    }
    ~Context() {
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
        std::system(("rm -rf '" + root + "'").c_str());
    }
    std::string root;
    fixture::OpenedPpd ppd{fixture::basePpd()};
    std::shared_ptr<platform::RecordingPrinter> printer = std::make_shared<platform::RecordingPrinter>();
    std::shared_ptr<platform::PpdPrintDialogHost> host;
    std::shared_ptr<QV27T4W8_CLS_CapsDB> db;
    std::shared_ptr<QV27T4W8_CLS_SPModel> model;
};

} // namespace

// Follows the job that stores special pages: nothing to send, one command sent, and a send that
// fails.
TEST(SpecialPages, PublishesTheCommandAndRemembersTheUuid) {
    Context c;
    EXPECT_TRUE(c.model->publishCFFCommand()); // no records: nothing sent
    EXPECT_TRUE(c.printer->commands().empty());
    c.model->addRecord(QV27T4W8_CLS_ChapterRecord::recordWithRange({1, 0}));
    ASSERT_TRUE(c.model->publishCFFCommand());
    ASSERT_EQ(c.printer->commands().size(), 1u);
    const auto &sent = c.printer->commands()[0];
    // The id is made while publishing and stored in the database, so it has to be read after the
    // call. The same id is the title of the job.
    std::string uuid = c.db->item("psp_uuid")->value()->stringValue();
    EXPECT_EQ(sent.title, uuid);
    // The command text is three lines, namely the CUPS marker, the command name with the driver's
    // prefix and the id. The property list follows them directly, so cutting off the head leaves
    // text that can be parsed.
    std::string head = std::string("#CUPS-COMMAND\n") + platform::kDriverDomainPrefix + ".StoreSpecialPages\n" + uuid + "\n";
    ASSERT_EQ(sent.text.rfind(head, 0), 0u) << sent.text;
    auto plist = platform::readPropertyList(sent.text.substr(head.size()));
    ASSERT_TRUE(plist) << plist.error;
    // The chapter record belongs to the public part, but the private part must be present even
    // when it is empty.
    EXPECT_EQ(plist.value->find("private")->size(), 0u);
    EXPECT_EQ(plist.value->find("public")->arrayValue()[0].stringForKey("psp_type"), "chapter");
    // Makes the next command fail. The id from the successful job must then be cleared, or a print
    // job would refer to pages that were not stored.
    c.printer->setStatus(platform::kPrintFailed);
    EXPECT_FALSE(c.model->publishCFFCommand());
    EXPECT_EQ(c.db->item("psp_uuid")->value()->stringValue(), ""); // the job names no earlier pages
}

TEST(FeaturePages, PresetsAlertsRefreshWindowsAndHelp) {
    Context c;
    platform::Alert::clearHistory();
    // Values are applied one by one: staple becomes "on" although the copies value of the same set
    // is refused and reported.
    QV27T4W8_CLS_RemoveRegisterController::updateCapsDBWithFirstDefaultDataSet("watermark_presets");
    EXPECT_EQ(c.db->item("staple")->value()->stringValue(), "on");
    ASSERT_EQ(platform::Alert::history().size(), 1u); // 0 is below the range of "copies"
    EXPECT_NE(platform::Alert::history()[0].informativeText.find("- copies"), std::string::npos);
    // A list that the bundle does not have must be tolerated.
    QV27T4W8_CLS_RemoveRegisterController::updateCapsDBWithFirstDefaultDataSet("absent_presets");

    platform::Alert::clearHistory();
    // The same item is passed twice but listed once, and the extra name is merged into the same
    // list, ahead of "staple".
    QV27T4W8_CLS_JDFImportExportController::showAlertForItems({c.db->item("staple"), c.db->item("staple")}, {"extra"});
    ASSERT_EQ(platform::Alert::history().size(), 1u);
    EXPECT_EQ(platform::Alert::history()[0].messageText, "dialog_warning");
    EXPECT_EQ(platform::Alert::history()[0].informativeText, "import_conversion_error\n\n- extra\n- staple");
    EXPECT_GT(platform::Alert::history()[0].width, 100); // widened to its text
    EXPECT_EQ(platform::Alert::history()[0].buttons, (std::vector<std::string>{"ok"}));

    // The refresher is held in a local variable so that it lives through the changes below.
    auto refresher = QV27T4W8_CLS_ChapterRefresh::start();
    c.model->addRecord(QV27T4W8_CLS_ChapterRecord::recordWithRange({1, 0}));
    // Changing a value is what brings the list up to date. The record for chapter 1 becomes
    // "psp_type_chapter", a colon and the number, closed by a semicolon.
    c.db->setValue(val("off"), "staple");
    EXPECT_EQ(c.db->item("psp_list")->value()->stringValue(), "psp_type_chapter:1 ;");

    QV27T4W8_CLS_VHWindowController("NoSuchWindow").showModalWindow(); // no view file: nothing runs

}

// Runs the loader under a metric and an inch locale. The stored record keeps a point as its
// decimal mark in both, while the shown text follows the locale: 210.0 is stored but 210,0 is
// shown.
TEST(CustomPaperSizes, SlotsBecomeChoicesAndTheSettingText) {
    struct Case {
        bool metric;
        const char *separator, *firstRecord, *firstShown;
    } cases[] = {
        {true, ",", "custompapersize1:mm:210.0:297.0;", "custompapersize1(210,0 x 297,0 mm)"},
        {false, ".", "custompapersize1:inch:8.50:11.00;", "custompapersize1(8.50 x 11.00 inch)"},
    };
    for (const auto &c : cases) {
        // The override ends with the loop body, so one case does not affect the next.
        platform::ScopedLocaleOverride locale(c.metric, std::string(c.separator));
        auto db = QV27T4W8_CLS_CapsDB::init();
        auto size = QV27T4W8_CLS_PickOneItem::pickOneItemWithName("documentsize", val("A4"), true, false, 1);
        // The old choices include a single slot, 7, and a malformed one, X. The loader must
        // replace them with the full set of slots and not add to them.
        for (const char *v : {"A4", "custompapersize", "custompapersize7", "custompapersizeX"})
            size->addElement(QV27T4W8_CLS_Element::elementWithValue(val(v)));
        db->addItem(size);
        db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("custompapersize_setting", val(""), true, false, 1));
        QV27T4W8_CLS_CustomPaperSizeLoader(PPD::ppdWithPPDStruct(nullptr)).updateCapsDB(*db);
        // Fetched from the database again, so the check sees the item that is stored there after
        // the update.
        auto item = std::dynamic_pointer_cast<QV27T4W8_CLS_PickOneItem>(db->item("documentsize"));
        ASSERT_EQ(item->elementList().size(), 12u); // A4, the free size, ten slots
        EXPECT_EQ(item->elementList()[1]->value()->stringValue(), "custompapersize");
        EXPECT_EQ(item->elementList()[2]->value()->stringValue(), "custompapersize1");
        EXPECT_EQ(item->elementList()[2]->value()->localizedValue(), c.firstShown);
        // Slot n stands at index n + 1, after A4 and the free size, so slot 10 is at 11.
        EXPECT_EQ(item->elementList()[11]->value()->stringValue(), "custompapersize10");
        std::string text = db->item("custompapersize_setting")->value()->stringValue();
        EXPECT_EQ(text.rfind(c.firstRecord, 0), 0u) << text;
        // A semicolon closes each record, so ten of them mean that all ten slots were written.
        EXPECT_EQ(std::count(text.begin(), text.end(), ';'), 10);
    }
}

TEST(SelectedMedia, UnknownCatalogMediaResetTheSelection) {
    // The second entry has no media-id and must be passed over. The valid names are therefore the
    // one id and the added "notset".
    platform::PropertyList media = platform::PropertyList::array(
        {platform::PropertyList::dictionary({{"media-id", "Gloss 200"}}), platform::PropertyList::dictionary({{"name", "x"}})});
    // The catalog is packed into lines of the PPD text, so the names are read through a PPD that
    // was really opened.
    fixture::OpenedPpd file(fixture::basePpd(fixture::chunkLines("QXMedia", media)));
    auto ppd = PPD::ppdWithPPDStruct(file.handle());
    EXPECT_EQ(QV27T4W8_CLS_SelectedMediaCheck::validMediaNames(ppd), (std::vector<std::string>{"Gloss 200", "notset"}));
    struct Case {
        const char *type, *media, *expectedType;
    } cases[] = {
        {"mediacatalog", "Gloss 200", "mediacatalog"},
        {"mediacatalog", "Vanished", "manual"},
        {"manual", "Vanished", "manual"},
    };
    // Only the second row changes: the catalog is selected but its medium is gone, so the type
    // falls back to "manual". In the third row the medium is missing too, but the catalog is not
    // in use and nothing is reset.
    for (const auto &c : cases) {
        auto db = QV27T4W8_CLS_CapsDB::init();
        db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("standardpages_mediacatalog_name", val(c.media), true, false, 1));
        db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("standardpages_paperselectiontype", val("manual"), true, false, 1));
        // The item is created as "manual" and then switched, so for the catalog rows a reset goes
        // back to the initial value.
        db->setValue(val(c.type), "standardpages_paperselectiontype");
        auto reset = QV27T4W8_CLS_SelectedMediaCheck::validateMediaCatalogSettingsWithCapsDB(*db, ppd, nullptr);
        EXPECT_EQ(db->item("standardpages_paperselectiontype")->value()->stringValue(), c.expectedType) << c.media;
        // The returned list names what was reset: one entry when the type had to change, none
        // otherwise.
        EXPECT_EQ(reset.size(), std::string(c.type) != c.expectedType ? 1u : 0u) << c.media;
    }
}
