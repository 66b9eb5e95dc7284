// JDF export and import from the dialog through libnimbic: the texts handed
// over, the special pages, the import's batch update, the warnings and a
// round trip through a JDF file, on the bundle's settings database.
#include "PpdFixture.h"
#include "features/JDFImportExport.h"
#include "features/SPModel.h"
#include "import_result_tickets.h"
#include "model/CapsDB.h"
#include "model/Metadata.h"
#include "model/PPD.h"

#include <MediaCatalogValueConverter.h>
#include <StringUtl.h>

#include <platform/application.h>
#include <platform/bundle.h>
#include <platform/print_job.h>
#include <platform/text_encoding.h>

#include <testsupport/user_locales.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace {

using PL = platform::PropertyList;
using Model = QV27T4W8_CLS_JDFImportExportModel;

ValuePtr val(const std::string &s) { return QV27T4W8_CLS_Value::valueWithString(s); }

// A text for libnimbic read back as UTF-8, whatever the locale.
std::string utf8Of(const std::wstring &text) { return platform::utf8FromWide(text).value_or("(no UTF-8)"); }

// Holds a whole dialog environment: settings database, PPD, special pages and a temporary
// directory. The code under test reaches most of it through the shared Metadata, so a test that
// needs other data puts it there and not into the model under test.
class JDFTest : public ::testing::Test {
  protected:
    void SetUp() override {
        bundle_ = platform::Bundle::open(DIALOGEXT_BUNDLE_DIR);
        ASSERT_TRUE(bundle_);
        bundle_->setLanguages({"en"});
        // The three entries have different purposes: a full one, one with an empty id that must be
        // left out of lists, and one whose colour is given by its details.
        PL catalog = PL::array({PL::dictionary({{"media-id", "Plain 80"}, {"media-x-dimension", "595.28"},
                                                {"media-y-dimension", "841.89"}, {"media-type-details", "Stationery"},
                                                {"media-front-coating-detail", "0"}}),
                                PL::dictionary({{"media-id", ""}}),
                                PL::dictionary({{"media-id", "Gloss 200"}, {"media-color", "61"},
                                                {"media-color-details", "Gold"}})});
        file_ = std::make_unique<fixture::OpenedPpd>(fixture::basePpd(fixture::chunkLines("QXMedia", catalog)));
        // A failed open stops the set-up here, as everything after it uses the handle.
        ASSERT_TRUE(file_->handle()) << file_->error();
        db_ = QV27T4W8_CLS_CapsDB::capsDBWithBundle(*bundle_, file_->handle(), "fixture_model");
        ASSERT_TRUE(db_ && db_->item("staple") && db_->item("psp_list"));
        model_ = QV27T4W8_CLS_SPModel::model();
        // Metadata is one instance for the whole process. Each test fills it afresh, and TearDown
        // empties it again.
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db_, nullptr, bundle_,
                                                                PPD::ppdWithPPDStruct(file_->handle()), model_);
        char pattern[] = "/tmp/jdf_testXXXXXX";
        dir_ = mkdtemp(pattern);
        // Alert history and panel responder are shared by the whole process too, so what an
        // earlier test left is cleared before the test starts.
        platform::Alert::clearHistory();
        // Without a responder a file panel counts as cancelled.
        platform::FilePanel::setResponder(nullptr);
    }
    void TearDown() override {
        platform::FilePanel::setResponder(nullptr);
        // Drops what the shared instance holds before the fixture's own members, the open PPD
        // among them, are destroyed.
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    // Gives "(none)" for a missing item or value, so that it cannot be mistaken for an empty text.
    std::string value(const std::string &name) const {
        auto item = db_->item(name);
        return item && item->value() ? item->value()->stringValue() : "(none)";
    }
    // A failed assertion here leaves only this helper; the test records the failure and goes on.
    void set(const std::string &name, const std::string &v) { ASSERT_TRUE(db_->setValue(val(v), name)) << name; }
    std::vector<std::string> alerts() const {
        std::vector<std::string> out;
        for (const auto &a : platform::Alert::history()) out.push_back(a.informativeText);
        return out;
    }
    void answerPanels(const std::string &path) {
        // The path is captured by copy because the responder is called long after this function
        // has returned. Open and save panels get the same answer.
        platform::FilePanel::setResponder([path](const platform::FilePanel &) { return std::optional<std::string>(path); });
    }

    std::shared_ptr<platform::Bundle> bundle_;
    // Declared before the database and the model, so it is destroyed after them and its handle
    // outlives both.
    std::unique_ptr<fixture::OpenedPpd> file_;
    std::shared_ptr<QV27T4W8_CLS_CapsDB> db_;
    std::shared_ptr<QV27T4W8_CLS_SPModel> model_;
    std::string dir_;
};

} // namespace

TEST_F(JDFTest, TextsForLibnimbic) {
    // Only a handful of items: the texts can be given whole.
    auto small = QV27T4W8_CLS_CapsDB::init();
    small->addItem(QV27T4W8_CLS_RangeItem::rangeItemWithName("copies", val("1"), true, false, 1, 1, 9999, 1, 0));
    small->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("acc_trimmer", val("off"), true, false, 2));
    small->addItem(QV27T4W8_CLS_RangeItem::rangeItemWithName("margin_top_mm", val("0"), true, false, 3, 0, 500, 1, 1));
    // Added after acc_trimmer although it sorts before it: the device list is expected in the
    // order of the names, not in the order of adding.
    small->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("acc_stacker", val("on"), true, false, 4));
    small->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("punchunit", val("none"), true, false, 5));
    // Starts with "acc" but lacks the underscore, so it must not be taken for an installed option.
    small->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("accent", val("x"), true, false, 6));
    // Replaces the fixture's database in the shared instance before the model is made, so the
    // lists below see just these six items.
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(small, nullptr, bundle_, PPD::ppdWithPPDStruct(file_->handle()),
                                                            model_);
    Model model;
    // Only range items are listed, each with its exponent: margin_top_mm is kept in tenths and so
    // gets 1.
    EXPECT_EQ(toUtf8String(model.createMagnificationList()), "copies:0;margin_top_mm:1;");
    EXPECT_EQ(toUtf8String(model.createOptionDeviceList()), R"({"acc_stacker":"on","acc_trimmer":"off","punchunit":"none"})");
    // Entries with an empty "media-id" are no valid entries.
    EXPECT_EQ(toUtf8String(model.createMediaCatalogNameList()), R"(["Plain 80","Gloss 200"])");

    // An empty database and a PPD without a handle stand for a dialog with nothing loaded. The
    // texts must still have a defined form.
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(QV27T4W8_CLS_CapsDB::init(), nullptr, bundle_,
                                                            PPD::ppdWithPPDStruct(nullptr), model_);
    Model empty;
    // The empty forms differ: the magnifications give no text at all, whereas the devices give an
    // empty JSON object.
    EXPECT_EQ(toUtf8String(empty.createMagnificationList()), "");
    EXPECT_EQ(toUtf8String(empty.createOptionDeviceList()), "{}");
    EXPECT_EQ(toUtf8String(empty.createMediaCatalogNameList()), ""); // not "[]"
    // Without a PPD there is a fixed name instead of an empty one.
    EXPECT_EQ(empty.VH_getDriverName(), "unknown driver");
}

TEST_F(JDFTest, SpecialPageIndexesCountPerKind) {
    // One counter for each kind of page. The call raises the counter of the record's kind, and the
    // caller keeps the array from page to page.
    unsigned int counters[6] = {0, 0, 0, 0, 0, 0};
    std::map<std::string, std::string> settings;
    auto chapter = QV27T4W8_CLS_ChapterRecord::recordWithRange({1, 4});
    auto exception = std::make_shared<QV27T4W8_CLS_ExceptionRecord>(SPPageRange{2, 1});
    std::vector<std::pair<int, unsigned>> seen;
    for (const SPRecordPtr &r : SPRecordList{chapter, exception, QV27T4W8_CLS_ChapterRecord::recordWithRange({5, 0})}) {
        int type = Model::VH_getSpecialPageInfo(*r, counters, settings);
        seen.emplace_back(type, counters[type]);
    }
    // The two chapters are numbered 1 and 2 under kind 2 although an exception stands between
    // them; the exception starts its own count at 1 under kind 0.
    EXPECT_EQ(seen, (std::vector<std::pair<int, unsigned>>{{2, 1}, {0, 1}, {2, 2}}));
    QV27T4W8_CLS_SPRecord unknown;
    // The calls above wrote into the same map, so it is emptied to show that an unknown record
    // adds nothing.
    settings.clear();
    // The result -1 is no index into the counters, so a caller has to test for it before using it
    // as one.
    EXPECT_EQ(Model::VH_getSpecialPageInfo(unknown, counters, settings), -1);
    EXPECT_TRUE(settings.empty());
}

TEST_F(JDFTest, CatalogEntriesDriverAndFonts) {
    // The expected names and values come from the library's own converter, so the checks do not
    // depend on how libnimbic spells them.
    const std::string typeKey = toUtf8String(MediaCatalogValueConverter::convertPPDKeyToNIMBICKey("media-type-details"));
    const std::string colorKey = toUtf8String(MediaCatalogValueConverter::convertPPDKeyToNIMBICKey("media-color"));
    // Only the coating changes between the calls, so a difference in the type can come only from
    // it.
    auto typeOf = [&](const char *coat) {
        return Model::mediaCatalogEntryJson(
            PL::dictionary({{"media-type-details", "Stationery"}, {"media-front-coating-detail", coat}}));
    };
    auto converted = [](const char *key, const char *value) {
        return toUtf8String(MediaCatalogValueConverter::convertPPDValueToNIMBICValue(key, value));
    };
    // The front coating can override the type given: 1 makes it Magnetic and 2 MetallicPearl,
    // while 3 leaves Stationery.
    EXPECT_NE(typeOf("1").find("\"" + typeKey + "\":\"" + converted("media-type-details", "Magnetic") + "\""),
              std::string::npos);
    EXPECT_NE(typeOf("2").find("\"" + typeKey + "\":\"" + converted("media-type-details", "MetallicPearl") + "\""),
              std::string::npos);
    EXPECT_NE(typeOf("3").find("\"" + typeKey + "\":\"" + converted("media-type-details", "Stationery") + "\""),
              std::string::npos);
    // The details are more exact than the colour and win over it: "white" with the details "Gold"
    // is handed over as Gold.
    std::string gold = Model::mediaCatalogEntryJson(PL::dictionary({{"media-color", "white"}, {"media-color-details", "Gold"}}));
    EXPECT_NE(gold.find("\"" + colorKey + "\":\"" + converted("media-color", "Gold") + "\""), std::string::npos) << gold;

    EXPECT_EQ(Model().VH_getDriverName(), "Fixture Printer");
    // The PPDs are in Latin-1 and Shift-JIS, but the driver name has to come out as UTF-8 in both
    // cases.
    const struct {
        std::string ppd, driverName;
    } encoded[] = {{fixture::latin1Ppd(), "Imprimante Qualit\xC3\xA9"},
                   {fixture::shiftJisPpd(), fixture::kShiftJisModel}};
    for (const auto &c : encoded) {
        fixture::OpenedPpd file(c.ppd);
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(
            db_, nullptr, bundle_, PPD::ppdWithPPDStruct(file.handle()), model_);
        EXPECT_EQ(Model().VH_getDriverName(), c.driverName);
        // Puts the fixture's PPD back before the local file is closed at the end of the round;
        // otherwise the shared instance would keep a PPD made from a closed file.
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(
            db_, nullptr, bundle_, PPD::ppdWithPPDStruct(file_->handle()), model_);
    }
    EXPECT_EQ(Model().VH_getDriverVersion(), "1.4.2");
    // The version is the run of digits and dots after "Version:", so the word behind it is not
    // taken along.
    EXPECT_EQ(versionInLicenseText("x\nVersion: 10.0.3 build\n"), "10.0.3");
    EXPECT_FALSE(versionInLicenseText("no version here"));

    std::wstring font = L"NoSuchFont";
    Model::VH_convertPsdfontToJdffont(L"pwmk_font", font);
    // Without an entry for the font the output argument keeps what the caller put there.
    EXPECT_EQ(font, L"NoSuchFont");
}

TEST_F(JDFTest, ImportResetsUnmentionedItemsAndKeepsInstalledOptions) {
    set("staple", "topleft");
    set("jobname", "report");
    const std::string customPaper = value("custompapersize_setting");
    set("custompapersize_setting", customPaper + "x");
    std::string installed;
    // Takes the first installed option the bundle happens to have, so the test does not depend on
    // a particular name.
    for (const auto &item : db_->itemList())
        if (item->name().rfind("acc_", 0) == 0) {
            installed = item->name();
            break;
        }
    ASSERT_FALSE(installed.empty());
    auto pickone = std::dynamic_pointer_cast<QV27T4W8_CLS_PickOneItem>(db_->item(installed));
    // At least two choices are needed, so that the option can be moved to one that is not the
    // first.
    ASSERT_TRUE(pickone && pickone->elementList().size() > 1);
    const std::string other = pickone->elementList().back()->value()->stringValue();
    set(installed, other);

    Model model;
    // The keys are those of the job ticket, not always the names of the items: phlftn_name ends up
    // in phlftn_set.
    model.mutableImportCapsDBData() = {{"phlftn_name", "175dot"}, {"pwmk_font", "NoSuchJdfFont"}};
    // Applies the import to the database and returns the items that would not take their value.
    PSDItemList refused = model.updateCapsDB();
    // Staple was set above but is not in the import, so it goes back to its default. A ticket
    // describes the whole job, and settings left from before must not mix with it.
    EXPECT_EQ(value("staple"), "off");
    EXPECT_EQ(value("jobname"), "");
    EXPECT_EQ(value("phlftn_set"), "175dot");
    // Installed options describe the printer and not the job, so the import leaves them alone. The
    // custom paper sizes are kept in the same way.
    EXPECT_EQ(value(installed), other);
    EXPECT_EQ(value("custompapersize_setting"), customPaper + "x");
    // An unknown font becomes the empty text; where the item refuses it, it is listed.
    bool fontListed = false;
    for (const auto &item : refused) fontListed = fontListed || item->name() == "pwmk_font";
    // Whichever way the item decides, one of two things must hold: the text is empty now, or the
    // item is listed as refused.
    EXPECT_EQ(fontListed, value("pwmk_font") != "");
}

TEST_F(JDFTest, ImportedPagesBecomeRecords) {
    Model model;
    // The pages are given out of order, at 5, 1 and 7; the records are expected sorted by page.
    // The exception ends before it starts, on purpose.
    model.mutableImportSpecialPageData() = {
        {{"type", "exception"}, {"psp_exception_pagerange_start", "5"}, {"psp_exception_pagerange_end", "3"}},
        {{"type", "chapter"}, {"psp_chapter_pagerange_start", "1"}, {"psp_chapter_pagerange_end", "4"},
         {"psp_chapter_staple", "on"}},
        {{"type", "insertion"}, {"psp_insert_pageposition_value", "7"},
         {"psp_insert_pageposition_beforeorafter", "insert_afterpage"}},
    };
    EXPECT_TRUE(model.updateSPModel());
    auto records = model_->allRecords();
    // The casts below rely on the number and the order of the records, so a wrong count stops the
    // test here.
    ASSERT_EQ(records.size(), 3u);
    // A range is held as first page and number of pages: 1 to 4 becomes {1, 4}.
    EXPECT_EQ(static_cast<QV27T4W8_CLS_ChapterRecord &>(*records[0]).pageRange(), (SPPageRange{1, 4}));
    EXPECT_EQ(records[0]->stringForKey("psp_chapter_staple"), "on");
    // From 5 to 3 there are no pages to count, so the count is 0 rather than negative.
    EXPECT_EQ(static_cast<QV27T4W8_CLS_ExceptionRecord &>(*records[1]).pageRange(), (SPPageRange{5, 0}));
    const auto &sheet = static_cast<QV27T4W8_CLS_SPSheetRecord &>(*records[2]);
    EXPECT_EQ(sheet.page(), 7);
    // The position "insert_afterpage" becomes a plain flag on the record.
    EXPECT_FALSE(sheet.beforePage());
    // The records are also written into the database's own setting, not only into the model.
    EXPECT_NE(value("psp_list"), "");

    // A range from page 0 to the last page (2^63 pages) is counted without
    // overflow (the sanitizer build stops on one).
    model.mutableImportSpecialPageData() = {
        {{"type", "exception"}, {"psp_exception_pagerange_start", "0"},
         {"psp_exception_pagerange_end", "9223372036854775807"}}};
    EXPECT_TRUE(model.updateSPModel());
    // The import replaces the records of the previous one: one is left, not four.
    EXPECT_EQ(model_->allRecords().size(), 1u);

    // A page that could not be read is reported, not lost silently.
    model.mutableImportSpecialPageData() = {{{"type", "bogus"}}, {}};
    EXPECT_FALSE(model.updateSPModel());
    // Empty text, a JSON array and broken JSON all give no page, since only a JSON object can
    // describe one.
    EXPECT_FALSE(Model::specialPageFromJson(""));
    EXPECT_FALSE(Model::specialPageFromJson("[1,2]"));
    EXPECT_FALSE(Model::specialPageFromJson("{broken"));
    // Numbers are turned into text, because a page's settings are held as strings.
    EXPECT_EQ(Model::specialPageFromJson(R"({"type":"backcover","n":3})")->at("n"), "3");
    // Entries that are not strings are left out, and the rest of the list stays usable.
    EXPECT_EQ(Model::itemNamesFromJson(R"(["pmc_tray","outputtray",7])"),
              (std::vector<std::string>{"pmc_tray", "outputtray"}));
}

TEST_F(JDFTest, RoundTripThroughAJdfFile) {
    // Export and import both use this path, so what is read back is what was just written.
    const std::string path = dir_ + "/ticket.jdf";
    set("staple", "topleft");
    set("phlftn_set", "175line");
    for (auto c : {QV27T4W8_CLS_ChapterRecord::recordWithRange({1, 4}), QV27T4W8_CLS_ChapterRecord::recordWithRange({5, 0})})
        model_->addRecord(c);
    // Pages 3 and 4 lie within the first chapter. The exception is added last, although it belongs
    // between the two chapters.
    model_->addRecord(std::make_shared<QV27T4W8_CLS_ExceptionRecord>(SPPageRange{3, 2}));
    answerPanels(path);
    QV27T4W8_CLS_JDFImportExportController controller;
    controller.exportJDF();
    ASSERT_EQ(access(path.c_str(), R_OK), 0);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("<JDF"), std::string::npos);
    // The ticket spells the value differently from the database: "175line" is written as
    // "175Line", and the import has to map it back.
    EXPECT_NE(text.str().find("ScreeningFamily=\"175Line\""), std::string::npos);
    ASSERT_EQ(platform::FilePanel::history().back().allowedFileTypes, std::vector<std::string>{"jdf"});

    set("staple", "off");
    set("phlftn_set", "printersetting");
    // The settings and the pages are changed first, so that what is found after the import can
    // only come from the file.
    model_->removeAllRecords();
    controller.importJDF();
    EXPECT_EQ(value("staple"), "topleft");
    // The ticket's screening family comes back as the list's value.
    EXPECT_EQ(value("phlftn_set"), "175line");
    std::string kinds;
    // A record without a type is shown as "?", because building a string from a null pointer is
    // not allowed.
    for (const auto &r : model_->allRecords()) kinds += r->type() ? std::string(r->type()) + " " : "? ";
    // The records come back in the order of their first pages: 1, 3 and 5.
    EXPECT_EQ(kinds, "chapter exception chapter ");
    for (const auto &a : alerts()) ADD_FAILURE() << "warning: " << a; // nothing lost on the way

    // A broken file: -2, the warning, nothing changed.
    std::ofstream(dir_ + "/broken.jdf") << "<JDF this is not";
    Model broken;
    // The model reports the failure by its result alone; the warning comes from the controller,
    // which is run on the same file next.
    EXPECT_EQ(broken.createImportData(dir_ + "/broken.jdf"), -2);
    answerPanels(dir_ + "/broken.jdf");
    controller.importJDF();
    EXPECT_EQ(value("staple"), "topleft");
    // back() must not be called on an empty list, so the test stops here if no warning was shown.
    ASSERT_FALSE(alerts().empty());
    EXPECT_EQ(alerts().back(), "The file is no job ticket that can be read.");

    // A file that cannot be written: the export says so.
    answerPanels(dir_ + "/no/such/dir/ticket.jdf");
    controller.exportJDF();
    EXPECT_EQ(alerts().back(), "The job ticket could not be written.");

    // Cancelled panels change nothing and show nothing.
    platform::Alert::clearHistory();
    platform::FilePanel::setResponder(nullptr);
    // With no responder set both panels count as cancelled, so no file is touched and no warning
    // appears.
    controller.exportJDF();
    controller.importJDF();
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(value("staple"), "topleft");
}

TEST_F(JDFTest, TabTextsThroughATicketAndOnToTheQueue) {
    // Records the commands instead of printing them, so the test can read what would have been
    // sent.
    auto printer = std::make_shared<platform::RecordingPrinter>();
    // The environment is set up again because the fixture passes no print dialog host, and
    // publishing needs one to reach a printer.
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(
        db_, std::make_shared<platform::PpdPrintDialogHost>(file_->document(), printer), bundle_,
        PPD::ppdWithPPDStruct(file_->handle()), model_);
    const std::string path = dir_ + "/tab.jdf";
    answerPanels(path);
    QV27T4W8_CLS_JDFImportExportController controller;
    const char *const items[] = {"psp_tabstock_text1", "psp_tabstock_text2", "psp_tabstock_text3"};
    // A ticket with one tab sheet before page 3, written by the dialog; a
    // "MARK" in its text becomes what a ticket from elsewhere holds there.
    auto importTab = [&](const std::vector<std::string> &lines,
                         const std::string &mark) -> SPRecordPtr {
        // Starts without the pages of the previous call, so the ticket holds exactly one tab
        // sheet.
        model_->removeAllRecords();
        auto tab = QV27T4W8_CLS_IndexRecord::recordWithPage(3, true);
        tab->setObject(val("on"), "psp_tabstock_printtab");
        tab->setObject(val("insert_beforepage"), "psp_insert_pageposition_beforeorafter");
        tab->setObject(val("black"), "psp_tabstock_color");
        for (std::size_t i = 0; i < 3; ++i)
            tab->setObject(val(lines[i]), items[i]);
        model_->addRecord(tab);
        controller.exportJDF();
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        std::string ticket = text.str();
        // Searches from the start after each replacement, which ends only because no mark used
        // here contains "MARK" itself.
        for (auto at = ticket.find("MARK"); at != std::string::npos; at = ticket.find("MARK"))
            ticket.replace(at, 4, mark);
        // The temporary stream closes with the statement, so the changed ticket is complete before
        // it is imported.
        std::ofstream(path) << ticket;
        // Without this the record that was exported could be taken for the imported one.
        model_->removeAllRecords();
        controller.importJDF();
        auto records = model_->allRecords();
        // Anything but exactly one record gives null, which the callers assert on.
        return records.size() == 1 ? records[0] : nullptr;
    };

    // The three lines come back each in its own slot.
    const std::vector<std::vector<std::string>> kept = {
        {"One", "Two", ""}, {"One", "", "Three"}, {"One", "Two", "Three"}, {"Tab & <one>", "", ""}};
    // An empty line in the middle must not pull the third text into the second slot. The last row
    // holds characters that have to be escaped in XML.
    for (const auto &lines : kept) {
        auto tab = importTab(lines, "");
        ASSERT_TRUE(tab) << lines[0];
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(tab->stringForKey(items[i]), lines[i]) << lines[0] << i;
    }

    // The control-character form of a ticket's text decodes to ESC: the
    // page cannot be sent, and nothing is.
    auto tab = importTab({"Tab MARK one", "", ""}, "&amp;#x1B;[5m");
    ASSERT_TRUE(tab);
    // The text is decoded twice: reading the XML turns &amp; into &, which leaves the character
    // reference &#x1B;, and that then becomes the ESC character itself.
    EXPECT_EQ(tab->stringForKey("psp_tabstock_text1"), "Tab \x1B[5m one");
    platform::Alert::clearHistory();
    // One character that cannot be sent withholds the special pages as a whole. No command goes
    // out, and psp_uuid stays empty, so the job does not refer to pages that were never sent.
    EXPECT_FALSE(model_->publishCFFCommand());
    EXPECT_TRUE(printer->commands().empty());
    EXPECT_EQ(value("psp_uuid"), "");
    // The warning names the page concerned and says what happens to the job. Comparing the whole
    // list shows that it appears only once.
    EXPECT_EQ(alerts(), std::vector<std::string>{
                            "The special pages cannot be sent to the printer, so this job prints "
                            "without them: the special page \u201CTab stock _3\u201D holds a "
                            "character that cannot be sent."});

    // Plain text beside it is sent as before.
    tab = importTab({"Tab MARK one", "", ""}, "plain");
    ASSERT_TRUE(tab);
    EXPECT_TRUE(model_->publishCFFCommand());
    ASSERT_EQ(printer->commands().size(), 1u);
    // The command's title and the job's psp_uuid are the same, which ties the job to the pages
    // sent ahead of it.
    EXPECT_EQ(printer->commands()[0].title, value("psp_uuid"));
    EXPECT_NE(printer->commands()[0].text.find("Tab plain one"), std::string::npos);
}

TEST_F(JDFTest, ImportWarnsOfWhatItCouldNotApply) {
    // The start shared by the warnings; the names of the settings follow it, one to a line.
    const std::string unapplied = "Some settings of the job ticket could not be applied:\n";
    const struct {
        const char *what;
        // Changes a valid ticket so that it holds something the dialog cannot apply. An empty
        // function leaves it valid.
        std::function<void(nimbic_test::TicketBuilder &)> fill;
        bool withheld; // a converter fails
        // The full list of warnings expected. Several losses in one ticket are gathered into one
        // warning, and a clean ticket gives none.
        std::vector<std::string> warnings;
    } cases[] = {
        {"clean", [](nimbic_test::TicketBuilder &) {}, false, {}},
        {"unknown tray", nimbic_test::unknownTray, false, {unapplied + "\n- Input tray"}},
        {"exception anchored Right/Top", nimbic_test::exceptionAnchoredRightTop, false, {unapplied + "\n- sp_exception_shiftimage"}},
        {"one of each",
         [](nimbic_test::TicketBuilder &t) {
             nimbic_test::unknownTray(t);
             nimbic_test::exceptionAnchoredRightTop(t);
         },
         false, {unapplied + "\n- Input tray\n- sp_exception_shiftimage"}},
        {"failing converter", nimbic_test::exceptionImageShift, true,
         {unapplied + "\n- Further settings that could not be identified; check the dialog before printing."}},
    };
    QV27T4W8_CLS_JDFImportExportController controller;
    for (const auto &c : cases) {
        nimbic_test::TicketBuilder ticket;
        c.fill(ticket);
        const std::string path = dir_ + "/ticket.jdf";
        std::ofstream(path) << ticket.jdf();
        answerPanels(path);
        // The history would otherwise still hold the warnings of the previous row.
        platform::Alert::clearHistory();
        {
            // The converter is withheld only while this object lives. The inner block ends that
            // before the comparison, so a failing row does not disturb the next one.
            std::unique_ptr<nimbic_test::WithheldMagnification> withheld;
            if (c.withheld) withheld.reset(new nimbic_test::WithheldMagnification);
            controller.importJDF();
        }
        // A setting with wording is shown by it, as "Input tray", while sp_exception_shiftimage
        // appears under its bare name.
        EXPECT_EQ(alerts(), c.warnings) << c.what;
    }
}

// Under each locale a host may run the dialog in (a program that never
// calls setlocale runs in "C"): the dialog's texts reach the ticket and come
// back as they are, and the ticket is written and read under exactly the
// file name chosen.
TEST_F(JDFTest, TextsAndFileNamesUnderEveryHostLocale) {
    PL catalog = PL::array({PL::dictionary({{"media-id", "Plain 80"}}),
                            PL::dictionary({{"media-id", "Papier glac\xC3\xA9"}, {"media-comment", "\xE7\xB4\x99"}})});
    // Opened once, outside the loop over the locales, so that the handles stay valid through all
    // the rounds.
    fixture::OpenedPpd catalogPpd(fixture::basePpd(fixture::chunkLines("QXMedia", catalog)));
    fixture::OpenedPpd latin1Ppd(fixture::latin1Ppd());
    // The literal is split after \x9C because a hexadecimal escape takes in as many hex digits as
    // follow, and the "b" and "e" of the next word would count as such.
    const std::vector<std::string> lines = {"Kapitel \xC3\x9C" "bersicht", "\xE7\xAC\xAC\xE4\xB8\x80\xE7\xAB\xA0", ""};
    const char *const items[] = {"psp_tabstock_text1", "psp_tabstock_text2", "psp_tabstock_text3"};
    // The bundle's own text items take ASCII only; the job name of a PSD
    // that takes any text.
    db_->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("pjp_jobname_text", val(""), true, false, 900));
    // Runs the block once under each locale and returns a reason if that was not possible.
    const std::string why = testsupport::underEveryHostLocale([&](const std::string &locale) {
        SCOPED_TRACE(locale);
        // Repeated in each round, because the second half of the block puts another PPD into the
        // shared instance.
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db_, nullptr, bundle_,
                                                                PPD::ppdWithPPDStruct(catalogPpd.handle()), model_);
        EXPECT_EQ(utf8Of(Model().createMediaCatalogNameList()), "[\"Plain 80\",\"Papier glac\xC3\xA9\"]");
        const std::string entry = Model::mediaCatalogEntryJson(catalog.arrayValue()[1]);
        EXPECT_NE(entry.find("\"Papier glac\xC3\xA9\""), std::string::npos) << entry;
        EXPECT_NE(entry.find("\"\xE7\xB4\x99\""), std::string::npos) << entry;

        // A driver name with accents, a setting and a tab sheet with letters
        // outside ASCII, a file name with them.
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db_, nullptr, bundle_,
                                                                PPD::ppdWithPPDStruct(latin1Ppd.handle()), model_);
        set("pjp_jobname_text", "Rapport \xC3\xA9t\xC3\xA9");
        // Removes the pages left by a round that stopped early, so the ticket holds one tab sheet
        // only.
        model_->removeAllRecords();
        auto tab = QV27T4W8_CLS_IndexRecord::recordWithPage(3, true);
        tab->setObject(val("on"), "psp_tabstock_printtab");
        tab->setObject(val("insert_beforepage"), "psp_insert_pageposition_beforeorafter");
        tab->setObject(val("black"), "psp_tabstock_color");
        for (std::size_t i = 0; i < 3; ++i) tab->setObject(val(lines[i]), items[i]);
        model_->addRecord(tab);
        // The locale is part of the file name, so a round cannot pass by reading a file written in
        // the one before.
        const std::string path = dir_ + "/r\xC3\xA9sum\xC3\xA9 " + locale + ".jdf";
        ASSERT_TRUE(Model().exportJDFTicket(path));
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        // The file is opened under the same bytes that were given to the export. A name converted
        // to the locale on the way would leave nothing to read here.
        ASSERT_FALSE(text.str().empty()) << "no file under the name chosen";
        EXPECT_NE(text.str().find("AgentName=\"Imprimante Qualit\xC3\xA9\""), std::string::npos);
        EXPECT_NE(text.str().find("Rapport \xC3\xA9t\xC3\xA9"), std::string::npos);

        set("pjp_jobname_text", "");
        // Both the setting and the page are cleared, and a new model reads the file, so nothing
        // from the export can stand in for a value that was lost.
        model_->removeAllRecords();
        Model import;
        EXPECT_EQ(import.createImportData(path), 0);
        const auto jobname = import.importCapsDBData().find("pjp_jobname_text");
        // Ends the round before a missing entry is dereferenced.
        ASSERT_NE(jobname, import.importCapsDBData().end());
        EXPECT_EQ(jobname->second, "Rapport \xC3\xA9t\xC3\xA9");
        ASSERT_EQ(import.importSpecialPageData().size(), 1u);
        const auto &page = import.importSpecialPageData()[0];
        for (std::size_t i = 0; i < 3; ++i) {
            const auto found = page.find(items[i]);
            // The third line is empty and must still be present, so a missing entry is given a
            // text that matches none of the lines.
            EXPECT_EQ(found != page.end() ? found->second : "(none)", lines[i]) << items[i];
        }
    });
    // Where the locales cannot be used, the test is reported as skipped with the reason, not as
    // passed.
    if (!why.empty()) GTEST_SKIP() << why;
}
