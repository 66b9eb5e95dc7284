/*
 * Checks how values travel between a database of named items and a print job, in both directions.
 * Job builds a host over a temporary PPD, fills the database and registers both as the shared
 * metadata; a test then changes one side, runs a sync call and reads the other side. On the job
 * side a value can land in three places: the marked choices of the PPD, the print settings, or the
 * page format. The remaining tests cover refused values and their alert, the rules by which item
 * names are left out of an import, and the controller that makes its own delegate.
 */
#include "model/Metadata.h"
#include "model/PrintSettingsSync.h"
#include "model/TableItem.h"

#include "PpdFixture.h"

#include <platform/application.h>
#include <platform/driver_identity.h>

#include <gtest/gtest.h>

namespace {

ValuePtr val(const std::string &s) { return QV27T4W8_CLS_Value::valueWithString(s); }

// The default is also the starting value, so an item no test has touched still has something to
// send: "jobname" reaches the job as "none".
PSDItemPtr plain(const std::string &name, const std::string &def) {
    return QV27T4W8_CLS_CommonItem::commonItemWithName(name, val(def), true, false, 1000);
}

// Item values are stored in the print settings under the driver prefix, apart from platform keys
// such as "InputSlot", which the tests read without it.
std::string key(const std::string &name) { return std::string(platform::kDriverKeyPrefix) + name; }

// A host over a PPD whose conversion map pairs "staple" with Staple,
// "media" with MediaType and "finisher" with the installable Finisher.
struct Job {
    Job()
        : file(fixture::basePpd(fixture::chunkLines(
              "QXPsdPpdConversionMap",
              platform::PropertyList::dictionary(
                  {{"staple", "Staple"}, {"media", "MediaType"}, {"finisher", "Finisher"}, {"documentsize", "PageSize"}})))),
          host(std::make_shared<platform::PpdPrintDialogHost>(file.document(), std::make_shared<platform::RecordingPrinter>())),
          db(QV27T4W8_CLS_CapsDB::init()) {
        // The names are chosen so that each takes a different route: some are paired with PPD
        // options by the conversion map, some have a counterpart in the settings or page format,
        // and the "macro_", "btn_" and "_ref" names match the patterns an import leaves out.
        for (auto item : {plain("staple", "Off"), plain("media", "Plain"), plain("finisher", "None"), plain("copies", "1"),
                          plain("collate", "on"), plain("orientation", "portrait"), plain("documentsize", "A4"),
                          plain("standardpages_inputtray", "auto"), plain("jobname", "none"), plain("macro_x", "m"),
                          plain("btn_go", "b"), plain("x_ref", "r"), plain("exclusive", "e")})
            db->addItem(item);
        // A table item, to show that tables get no key in the print settings.
        db->addItem(QV27T4W8_CLS_TableItem::tableItemWithName("psp_list", val(""), true, false, 1,
                                                              std::vector<std::string>{"a"}));
        // The last test hands its controller neither database nor host and still expects the value
        // in this job's settings, so the shared metadata has to be filled here.
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db, host, nullptr, PPD::ppdWithPPDStruct(file.handle()),
                                                                 nullptr);
        // "staple" is both exclusive and in the conversion map, which lets a test tell the two
        // effects apart: it gets no settings key, yet its PPD choice is still marked.
        sync = std::make_shared<QV27T4W8_CLS_VHSyncValuesDelegate>(db, host.get(), std::vector<std::string>{"exclusive", "staple"});
    }
    // Runs before the members are destroyed, so the shared instance does not carry this job's
    // objects into the next test.
    ~Job() { QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr); }
    std::string get(const std::string &name) const { return db->item(name)->value()->stringValue(); }
    // Members are initialised in declaration order and destroyed in reverse. The host takes the
    // document from this file and the delegate takes a raw pointer to the host, so moving these
    // lines would change what exists when each is built.
    fixture::OpenedPpd file;
    std::shared_ptr<platform::PpdPrintDialogHost> host;
    std::shared_ptr<QV27T4W8_CLS_CapsDB> db;
    std::shared_ptr<QV27T4W8_CLS_VHSyncValuesDelegate> sync;
};

} // namespace

TEST(PrintSettingsSync, ToTheJob) {
    Job job;
    job.db->setValue(val("On"), "staple");
    job.db->setValue(val("landscape"), "orientation");
    job.db->setValue(val("off"), "collate");
    job.db->setValue(val("Tray2"), "standardpages_inputtray");
    job.db->setValue(val("Letter"), "documentsize");
    job.db->setValue(val("Stapler"), "finisher");
    job.sync->syncValuesToPrintTickets();
    auto *settings = job.host->printSettings();
    EXPECT_EQ(platform::ppdMarkedChoice(job.host->ppdFile(), "Staple"), "On"); // exclusive, still a PPD choice
    EXPECT_EQ(platform::ppdMarkedChoice(job.host->ppdFile(), "Finisher"), "None"); // installed option: skipped
    EXPECT_EQ(platform::ppdMarkedChoice(job.host->ppdFile(), "PageSize"), "Letter");
    // An exclusive item leaves no key behind, whether it went to the PPD ("staple") or has no PPD
    // option ("exclusive").
    EXPECT_FALSE(settings->value(key("staple")));
    EXPECT_FALSE(settings->value(key("exclusive")));
    EXPECT_FALSE(settings->value(key("psp_list")));
    // Never set in this test: defaults are written as well.
    EXPECT_EQ(settings->value(key("jobname")), "none");
    EXPECT_EQ(settings->value(key("macro_x")), "m"); // written, never read back
    EXPECT_EQ(settings->value("InputSlot"), "Tray2");
    EXPECT_EQ(settings->collate(), false);
    EXPECT_EQ(job.host->pageFormat()->orientation(), platform::Orientation::Landscape);
    EXPECT_FALSE(settings->isLocked(key("jobname")));

    // A custom paper leaves the page format's paper and the PPD alone.
    job.db->setValue(val("custompapersize3"), "documentsize");
    // "Letter" below is what the first sync marked; the second one must not overwrite it.
    job.sync->syncValuesToPrintTickets();
    EXPECT_EQ(platform::ppdMarkedChoice(job.host->ppdFile(), "PageSize"), "Letter");
    // Orientation other than landscape gives portrait; collate other than "on" clears.
    job.db->setValue(val("sideways"), "orientation");
    job.db->setValue(val("maybe"), "collate");
    // The first sync left the page format in landscape, so portrait afterwards proves that the
    // unknown word was acted on and not skipped.
    job.sync->syncValuesToPrintTickets();
    EXPECT_EQ(job.host->pageFormat()->orientation(), platform::Orientation::Portrait);
    EXPECT_EQ(settings->collate(), false);
}

TEST(PrintSettingsSync, FromTheJob) {
    Job job;
    // Each of these now differs from its default, so the checks can tell an item reset to its
    // default from one the import left alone.
    for (const char *name : {"jobname", "macro_x", "btn_go", "x_ref", "exclusive"}) job.db->setValue(val("changed"), name);
    auto *settings = job.host->printSettings();
    // The two stored values prove that the import ignores these names even when the job does hold
    // something for them.
    settings->setValue(key("macro_x"), "from job");
    settings->setValue(key("x_ref"), "from job");
    settings->setCopies(3);
    settings->setCollate(false);
    // The items know one word for both landscape directions, so the reversed one must also come
    // back as "landscape".
    job.host->pageFormat()->setOrientation(platform::Orientation::ReverseLandscape);
    // Changes the page format alone; the PPD keeps its own PageSize mark, which the last check of
    // this test depends on.
    job.host->pageFormat()->setPaper(platform::Paper{std::string("Letter"), "US Letter", 612, 792});
    platform::ppdMark(job.host->ppdFile(), "MediaType", "Transparency");
    job.sync->syncValuesFromPrintTickets();
    EXPECT_EQ(job.get("jobname"), "none");         // nothing stored: back to its default
    EXPECT_EQ(job.get("macro_x"), "changed");      // never read from the job
    EXPECT_EQ(job.get("x_ref"), "changed");
    EXPECT_EQ(job.get("exclusive"), "changed");
    EXPECT_EQ(job.get("media"), "Transparency");   // the marked choice
    EXPECT_EQ(job.get("copies"), "3");
    EXPECT_EQ(job.get("collate"), "off");
    EXPECT_EQ(job.get("orientation"), "landscape");
    EXPECT_EQ(job.get("documentsize"), "Letter");
    // The paper supplies both texts of the item: its name becomes the raw value and its display
    // name the localized one.
    EXPECT_EQ(job.db->item("documentsize")->value()->localizedValue(), "US Letter");
    EXPECT_EQ(job.get("standardpages_inputtray"), "auto");

    settings->setValue(key("jobname"), "stored");
    // With the paper gone the import falls back to the PPD, where A4 is still marked, and not to
    // the "Letter" it read a moment ago.
    job.host->pageFormat()->setPaper(std::nullopt);
    job.sync->syncValuesFromPrintTickets();
    EXPECT_EQ(job.get("jobname"), "stored");
    EXPECT_EQ(job.get("documentsize"), "A4"); // no paper: the marked PageSize choice
}

TEST(PrintSettingsSync, RefusedValuesReturnToDefaultsAndAreReportedOnce) {
    Job job;
    auto length = QV27T4W8_CLS_RangeItem::rangeItemWithName("customcellsize_length_inch", val("10"), true, false, 1, 0, 100, 1, 0);
    // The constraint pins the length at 20, so the 50 stored below lies within 0 to 100 and still
    // cannot be taken over.
    length->addConstraint(QV27T4W8_CLS_Constraint::constraintWithFixedValue(val("20"), false));
    job.db->addItem(length);
    job.db->addItem(QV27T4W8_CLS_RangeItem::rangeItemWithName("customcellsize_width_inch", val("10"), true, false, 1, 0, 100, 1, 0));
    job.db->validate();
    auto *settings = job.host->printSettings();
    settings->setValue(key("customcellsize_length_inch"), "50");  // constrained to 20: not reported
    settings->setValue(key("customcellsize_width_inch"), "500");  // refused: default, reported once
    // The alert history is shared by the whole process; clearing it makes the count below cover
    // this sync alone.
    platform::Alert::clearHistory();
    job.sync->syncValuesFromPrintTickets();
    EXPECT_EQ(job.get("customcellsize_width_inch"), "10");
    EXPECT_EQ(job.get("customcellsize_length_inch"), "20");
    ASSERT_EQ(platform::Alert::history().size(), 1u);
    // The informative text is a message key, an empty line and a "- name" line for the refused
    // item. The constrained length must not appear in it.
    EXPECT_EQ(platform::Alert::history()[0].informativeText, "import_conversion_error\n\n- customcellsize_width_inch");
}

TEST(PrintSettingsSync, ImportRulesAndController) {
    struct Case {
        const char *name;
        bool imported;
    } cases[] = {{"vh_macro_a", false}, {"macro_a", false}, {"btn_a", false}, {"a_ref", false},
                 {"ignored", false},    {"a_refx", true},   {"plainmacro_", true}};
    // The last two cases show where the patterns are anchored: "_ref" counts at the end of a name,
    // so "a_refx" is imported, and "macro_" at its start, so "plainmacro_" is too.
    for (const auto &c : cases)
        EXPECT_EQ(QV27T4W8_CLS_VHSyncValuesDelegate::shouldImportItem(plain(c.name, ""), {"ignored"}), c.imported) << c.name;
    // Refused for being a table: the name matches no pattern and the ignore list is empty.
    EXPECT_FALSE(QV27T4W8_CLS_VHSyncValuesDelegate::shouldImportItem(
        QV27T4W8_CLS_TableItem::tableItemWithName("t", val(""), true, false, 1, std::vector<std::string>{"a"}), {}));
    Job job;
    QV27T4W8_CLS_VHSyncValuesController controller;
    // No list of this name exists here, which gives an empty exclusive list and not a failure.
    // Hence "exclusive" is written below, while Job's own delegate leaves it out.
    controller.setExclusiveItemsPlist("absent_list");
    // The delegate is expected to exist after this call, so it has to come before the sync.
    controller.awakeFromNib();
    ASSERT_TRUE(controller.syncValueDelegate());
    EXPECT_TRUE(controller.syncValueDelegate()->exclusiveItems().empty());
    controller.syncValuesToPrintTickets();
    EXPECT_EQ(job.host->printSettings()->value(key("exclusive")), "e");
}
