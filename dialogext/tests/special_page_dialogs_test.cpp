// The special-page dialogs driven through the bundle's window resources:
// each dialog runs modally, a driver acts in it like a user, and alerts are
// checked by their recorded texts.
#include "controls/VHCheckBox.h"
#include "controls/VHOKButton.h"
#include "controls/VHTableView.h"
#include "controls/WindowHelpControllers.h"
#include "features/PageRangeInputs.h"
#include "features/SPDialogs.h"
#include "features/SPModel.h"
#include "model/CapsDB.h"
#include "model/Metadata.h"

#include <platform/application.h>
#include <platform/bundle.h>
#include <platform/drawing.h>
#include <platform/view_resource.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Range = SPPageRange;
using Kind = QV27T4W8_CLS_SPRecord::Kind;

ValuePtr val(const std::string &s) { return QV27T4W8_CLS_Value::valueWithString(s); }

// Shortens a record to a letter and its pages, so a whole list can be compared as one string. A
// chapter with start 5 and count 5 gives "C5-9", one with start 10 and count 0 gives "C10-", and
// an insertion after page 4 gives "I>4".
std::string describe(const SPRecordPtr &record) {
    switch (record->kind()) {
    case Kind::Chapter:
        return "C" + QV27T4W8_CLS_SPRecord::rangeStringWithRange(
                         static_cast<const QV27T4W8_CLS_ChapterRecord &>(*record).pageRange());
    case Kind::Exception:
        return "X" + QV27T4W8_CLS_SPRecord::rangeStringWithRange(
                         static_cast<const QV27T4W8_CLS_ExceptionRecord &>(*record).pageRange());
    case Kind::Frontcover:
        return "F";
    case Kind::Backcover:
        return "B";
    case Kind::Insertion:
    // Insertions and tab sheets share the sheet base class, so one cast serves both. The arrow
    // tells the side of the page: "<" is before it, ">" after it.
    case Kind::Index: {
        const auto &sheet = static_cast<const QV27T4W8_CLS_SPSheetRecord &>(*record);
        return std::string(record->kind() == Kind::Index ? "T" : "I") + (sheet.beforePage() ? "<" : ">") +
               std::to_string(sheet.page());
    }
    default:
        return "?";
    }
}

// Every view of a tree, depth first.
void collect(const std::shared_ptr<platform::View> &view, std::vector<platform::ObjectRef> &out) {
    // A null view adds nothing, so callers can pass a content view without checking it.
    if (!view) return;
    // A parent goes in ahead of its subviews. Dialog::find returns the first match, so this order
    // decides which of several matching views a test gets.
    out.push_back(view);
    for (const auto &sub : view->subviews()) collect(sub, out);
}

// One open dialog: its window and the objects of its resource.
struct Dialog {
    std::shared_ptr<platform::Window> window;
    // Holds the resource's top-level objects followed by the view tree. Both are needed:
    // controllers such as the mini table are looked up here in the same way as the controls.
    std::vector<platform::ObjectRef> objects;

    // Tries a dynamic cast on each object in turn and returns the first that fits. Without a match
    // function the type alone decides, and null comes back if nothing fits.
    template <class T> std::shared_ptr<T> find(const std::function<bool(const T &)> &match = nullptr) const {
        for (const auto &o : objects)
            if (auto t = std::dynamic_pointer_cast<T>(o))
                if (!match || match(*t)) return t;
        return nullptr;
    }
    // Picks a control by the database item it is tied to, which tells apart several controls of
    // the same type in one dialog.
    template <class T> std::shared_ptr<T> bound(const std::string &item) const {
        return find<T>([&item](const T &t) { return t.itemName() == item; });
    }
    std::shared_ptr<QV27T4W8_CLS_SPRegister> reg() const { return find<QV27T4W8_CLS_SPRegister>(); }
    std::shared_ptr<QV27T4W8_CLS_SPMiniTableController> mini() const {
        return find<QV27T4W8_CLS_SPMiniTableController>();
    }
    // A button by its action.
    std::shared_ptr<platform::Button> button(const std::string &action) const {
        return find<platform::Button>([&action](const platform::Button &b) { return b.action() == action; });
    }
    // A fatal assertion returns from the function it stands in, so a missing button ends only this
    // call and the driver goes on with its next step. Such assertions also need a void function.
    void click(const std::string &action) const {
        auto b = button(action);
        ASSERT_TRUE(b) << action;
        b->performClick();
    }
    // Setting the text is followed by the end-of-editing call, as when a user leaves the field. A
    // click on a register button afterwards then works with the typed text.
    void type(const std::string &item, const std::string &text) const {
        auto field = bound<QV27T4W8_CLS_VHTextField>(item);
        ASSERT_TRUE(field) << item;
        field->setStringValue(text);
        field->textDidEndEditing();
    }
};

// Gives each test a fresh database and model and places them in the shared metadata, where the
// dialogs find them. A test calls run with a function that plays the user, then checks the
// records, item values and alert texts that are left behind.
class SPDialogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        bundle_ = platform::Bundle::open(DIALOGEXT_BUNDLE_DIR);
        ASSERT_TRUE(bundle_);
        // The tests compare alert texts and menu titles in English, so the language is fixed here
        // instead of following the machine's settings.
        bundle_->setLanguages({"en"});
        db_ = QV27T4W8_CLS_CapsDB::capsDBWithBundle(*bundle_, nullptr, "fixture_model");
        ASSERT_TRUE(db_ && db_->item("psp_chapter_definition"));
        model_ = QV27T4W8_CLS_SPModel::model();
        // No print host is passed, so these tests run without a printer or queue.
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db_, nullptr, bundle_, nullptr, model_);
        // The alert history outlives a test. Without clearing it, alerts() would also return texts
        // from the test before.
        platform::Alert::clearHistory();
        platform::Alert::setResponder(nullptr);
        // This is static state that the edit button hands to the next mini table. A leftover
        // record would be selected in the wrong test's dialog.
        QV27T4W8_CLS_SPMiniTableController::setNextInitialRecord(nullptr);
    }
    void TearDown() override {
        // The installed driver refers to local variables of the test that set it, so it must be
        // gone before a later test opens a modal window.
        platform::Application::shared().setModalDriver(nullptr);
        platform::Alert::setResponder(nullptr);
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
    }

    // Runs the named dialog with act as the user; a dialog still open
    // afterwards is left by the driver.
    bool run(const std::string &name, const std::function<void(const Dialog &)> &act) {
        auto controller = std::make_shared<QV27T4W8_CLS_VHWindowController>(name);
        return runWith(controller, act);
    }
    bool runWith(const std::shared_ptr<QV27T4W8_CLS_VHWindowController> &controller,
                 const std::function<void(const Dialog &)> &act) {
        bool closed = false;
        // Installed before the window is shown, because the driver does its work while
        // showModalWindow is running. It captures by reference, which holds as long as this call
        // has not returned.
        platform::Application::shared().setModalDriver([&](platform::Window &) {
            Dialog d;
            d.window = controller->windowController()->window();
            d.objects = controller->windowController()->topLevelObjects();
            // Appends the window's views to the top-level objects, so that find reaches nested
            // controls too.
            collect(d.window->contentView(), d.objects);
            act(d);
            // Read before stopModal, so true means that the dialog closed through its own action
            // and false that the driver had to end it.
            closed = d.window->isClosed();
            // A refused action leaves the window open, and without this stop the modal run would
            // not end.
            if (!closed) platform::Application::shared().stopModal();
        });
        controller->showModalWindow();
        return closed;
    }

    // The special-pages list panel with its remover and edit button.
    Dialog loadPanel() {
        // Kept in a member so that the view controller lives on after this function returns. The
        // Dialog returned here has no window, only objects.
        panel_ = std::make_shared<platform::ViewController>();
        Dialog d;
        EXPECT_TRUE(panel_->loadView("SPSpecialPagesView", *bundle_)) << panel_->error();
        d.objects = panel_->topLevelObjects();
        collect(panel_->view(), d.objects);
        return d;
    }

    // Joins the short forms in model order with single spaces, such as "C1-4 C5-9 C10-". An empty
    // model gives an empty string.
    std::string records() const {
        std::string out;
        for (const auto &r : model_->allRecords()) out += (out.empty() ? "" : " ") + describe(r);
        return out;
    }
    // "(none)" stands for a missing item or a missing value, so a test can tell that from an item
    // that holds an empty string.
    std::string value(const std::string &name) const {
        auto item = db_->item(name);
        return item && item->value() ? item->value()->stringValue() : "(none)";
    }
    void set(const std::string &name, const std::string &v) { ASSERT_TRUE(db_->setValue(val(v), name)) << name; }
    // Returns the informative texts in the order of the history. The tests compare the whole list,
    // so an extra alert fails them as well.
    std::vector<std::string> alerts() const {
        std::vector<std::string> out;
        for (const auto &a : platform::Alert::history()) out.push_back(a.informativeText);
        return out;
    }
    // A count of 0 makes the chapter open to the end of the document. The key and value are set
    // only if a key is given.
    SPRecordPtr chapter(std::uint64_t start, std::uint64_t count, const std::string &key = "",
                        const std::string &v = "") {
        auto c = QV27T4W8_CLS_ChapterRecord::recordWithRange({start, count});
        if (!key.empty()) c->setObject(val(v), key);
        return c;
    }
    // Fills the model with one-page exceptions at pages 100, 101 and so on, replacing what was
    // there.
    void fill(std::size_t count) {
        SPRecordList list;
        for (std::size_t i = 0; i < count; ++i)
            list.push_back(std::make_shared<QV27T4W8_CLS_ExceptionRecord>(Range{i + 100, 1}));
        // A restored snapshot is taken as it is. That allows 1001 records, one more than the
        // dialogs accept.
        model_->restoreSnapshot(QV27T4W8_CLS_SPMSnapshot(list));
    }

    std::shared_ptr<platform::Bundle> bundle_;
    std::shared_ptr<QV27T4W8_CLS_CapsDB> db_;
    std::shared_ptr<QV27T4W8_CLS_SPModel> model_;
    std::shared_ptr<platform::ViewController> panel_;
};

} // namespace

// The typed numbers are start pages. Page 1 is put in front, each chapter ends one page before the
// next start, and the last stays open: "5,10" gives 1-4, 5-9 and 10-.
TEST_F(SPDialogsTest, ChaptersFromStartPages) {
    EXPECT_TRUE(run("SPChapterWindow", [](const Dialog &d) {
        d.type("psp_chapter_definition", "5,10");
        d.click("registerChapter:");
    }));
    EXPECT_EQ(records(), "C1-4 C5-9 C10-");
    EXPECT_EQ(value("psp_chapter_definition"), "1,5,10");
    // Registering also refreshes the list item that the special-pages table shows.
    EXPECT_NE(value("psp_list"), "");

    EXPECT_TRUE(run("SPChapterWindow", [](const Dialog &d) {
        // A second registration replaces the earlier chapters instead of adding to them, so a lone
        // "1" leaves one open chapter.
        d.type("psp_chapter_definition", "1");
        d.click("registerChapter:");
    }));
    EXPECT_EQ(records(), "C1-");
    EXPECT_TRUE(alerts().empty());
}

// Settings are carried over by position and not by page. The first new chapter covers 1-4 and
// takes the settings of the old 1-9, while the second starts at 5 and takes those of the old 10-.
TEST_F(SPDialogsTest, NewChaptersKeepTheOldChaptersSettingsInOrder) {
    model_->addRecord(chapter(1, 9, "psp_chapter_staple", "on"));
    model_->addRecord(chapter(10, 0, "psp_chapter_punch", "on"));
    run("SPChapterWindow", [](const Dialog &d) {
        d.type("psp_chapter_definition", "1,5");
        d.click("registerChapter:");
    });
    ASSERT_EQ(records(), "C1-4 C5-");
    auto list = model_->allRecords();
    EXPECT_EQ(list[0]->stringForKey("psp_chapter_staple"), "on");
    EXPECT_EQ(list[1]->stringForKey("psp_chapter_punch"), "on");
    // The staple setting belonged to the first chapter and must not spread to the second, which
    // reads "off".
    EXPECT_EQ(list[1]->stringForKey("psp_chapter_staple"), "off");
}

TEST_F(SPDialogsTest, RoomIsCheckedAgainstTheSignedVacancy) {
    // The limit is 1000 records. With 999 present, "1,5" would add two chapters and make 1001, so
    // the registration is refused as a whole and the dialog stays open.
    fill(999);
    EXPECT_FALSE(run("SPChapterWindow", [](const Dialog &d) {
        d.type("psp_chapter_definition", "1,5");
        d.click("registerChapter:");
    }));
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0], "Too many chapters for the special pages left.");
    EXPECT_EQ(model_->allRecords().size(), 999u);
    // A single chapter still fits: 999 and 1 make exactly 1000.
    EXPECT_TRUE(run("SPChapterWindow", [](const Dialog &d) {
        d.type("psp_chapter_definition", "1");
        d.click("registerChapter:");
    }));
    EXPECT_EQ(model_->allRecords().size(), 1000u);

    // Over capacity: every registration is refused and the model stays.
    fill(1001);
    // Drops the alert of the first part, so the list compared at the end holds only the refusals
    // that follow. With 1001 records the room left is -1, which as an unsigned number would look
    // like plenty.
    platform::Alert::clearHistory();
    run("SPChapterWindow", [](const Dialog &d) {
        d.type("psp_chapter_definition", "1");
        d.click("registerChapter:");
    });
    run("SPFrontcoverWindow", [this](const Dialog &d) {
        set("psp_frontcover", "on");
        d.click("registerFrontcover:");
    });
    set("psp_exception_pagerange_value", "3");
    EXPECT_FALSE(run("SPExceptionWindow", [this](const Dialog &d) {
        set("psp_exception_pagerange_value", "3");
        d.mini()->addRecord();
    }));
    run("SPInsertionWindow", [this](const Dialog &d) {
        set("psp_insert_pageposition_value", "4");
        d.mini()->addRecord();
    });
    EXPECT_EQ(model_->allRecords().size(), 1001u);
    // One alert per dialog in the order they were run. The chapter dialog has its own text, the
    // other three share one.
    EXPECT_EQ(alerts(), (std::vector<std::string>{"Too many chapters for the special pages left.",
                                                  "No more special pages can be added.",
                                                  "No more special pages can be added.",
                                                  "No more special pages can be added."}));
}

TEST_F(SPDialogsTest, CoversRegisterRemoveAndChain) {
    auto old = std::make_shared<QV27T4W8_CLS_FrontcoverRecord>();
    model_->addRecord(old);
    // Switched off: the cover goes, nothing is registered, closing is allowed.
    EXPECT_TRUE(run("SPFrontcoverWindow", [this](const Dialog &d) {
        set("psp_frontcover", "off");
        d.click("registerFrontcover:");
        // Registering does not close a cover dialog. Closing is a separate action with its own
        // check.
        EXPECT_FALSE(d.window->isClosed());
        d.click("closeCoverWindow:");
    }));
    EXPECT_EQ(records(), "");

    // Switched on without a record: the window stays open.
    EXPECT_FALSE(run("SPFrontcoverWindow", [this](const Dialog &d) {
        set("psp_frontcover", "on");
        d.click("closeCoverWindow:");
    }));
    EXPECT_TRUE(run("SPFrontcoverWindow", [this](const Dialog &d) {
        set("psp_frontcover", "on");
        set("sp_frontcover_printmode", "frontside");
        set("sp_frontcover_mediatype", "coated");
        // The order counts: closing with the cover switched on needs a registered record, as the
        // run before this one shows.
        d.click("registerFrontcover:");
        d.click("closeCoverWindow:");
    }));
    EXPECT_EQ(records(), "F");

    EXPECT_TRUE(run("SPBackcoverWindow", [this](const Dialog &d) {
        // Existing covers were loaded, so the pairing starts off.
        EXPECT_EQ(value("sp_cover_samesettingsforbothsides"), "off");
        set("psp_backcover", "on");
        set("sp_cover_samesettingsforbothsides", "on");
        // With the pairing on, the back cover takes over the front cover's settings. The test sets
        // no back cover medium or print mode, yet finds "coated" and "frontside" in the record.
        d.click("registerBackcover:");
        d.click("closeCoverWindow:");
    }));
    EXPECT_EQ(records(), "F B");
    auto back = model_->allRecords()[1];
    EXPECT_EQ(back->stringForKey("sp_backcover_mediatype"), "coated");
    EXPECT_EQ(back->stringForKey("sp_backcover_printmode"), "frontside");

    // No room: the removed cover comes back.
    fill(1000);
    // Added directly to the model, which makes 1001 records. Taking the old cover out leaves 1000,
    // so there is still no room for its replacement.
    model_->addRecord(std::make_shared<QV27T4W8_CLS_FrontcoverRecord>());
    std::size_t before = model_->allRecords().size();
    QV27T4W8_CLS_SPRegister reg;
    // This register does not come from a window resource, so the key of its warning text is set by
    // hand.
    reg.setValue("wrnPageFull", platform::Value("wrn_page_full"));
    set("psp_frontcover", "on");
    EXPECT_FALSE(reg.registerFrontcover());
    // Equal counts alone would not show that the cover survived, so the next check also looks for
    // exactly one front cover.
    EXPECT_EQ(model_->allRecords().size(), before);
    EXPECT_EQ(model_->allRecordsWithClass<QV27T4W8_CLS_FrontcoverRecord>().size(), 1u);
}

TEST_F(SPDialogsTest, ExceptionPages) {
    // "3-5,8" becomes one record per part. "7-" is refused because an exception needs a last page.
    // Adding through the mini table leaves the dialog open, hence the false result.
    EXPECT_FALSE(run("SPExceptionWindow", [this](const Dialog &d) {
        set("psp_exception_pagerange_value", "3-5,8");
        d.mini()->addRecord();
        set("psp_exception_pagerange_value", "7-");
        d.mini()->addRecord();
    }));
    EXPECT_EQ(records(), "X3-5 X8");
    // This text ends in a line break, while the insertion dialog's alert for the same mistake has
    // none.
    EXPECT_EQ(alerts(), std::vector<std::string>{"A range cannot run to the last page.\n"});
}

TEST_F(SPDialogsTest, InsertionSheets) {
    run("SPInsertionWindow", [this](const Dialog &d) {
        set("psp_insert_pageposition_beforeorafter", "insert_beforepage");
        d.type("psp_insert_pageposition_value", "2-4");
        // Runs the field's own check on the typed text before the record is added, as closing the
        // dialog would.
        ASSERT_TRUE(d.bound<QV27T4W8_CLS_RangeOfPagesTextField>("psp_insert_pageposition_value")->shouldCloseSuperView());
        d.mini()->addRecord();
    });
    // A typed range gives one sheet per page, so "2-4" makes three records and not one.
    EXPECT_EQ(records(), "I<2 I<3 I<4");

    model_->removeAllRecords();
    // The chapters are in the model before the dialog opens, because the pop-up builds its entries
    // from them.
    for (auto c : {chapter(1, 4), chapter(5, 5), chapter(10, 0)}) model_->addRecord(c);
    run("SPInsertionWindow", [this](const Dialog &d) {
        auto position = d.find<QV27T4W8_CLS_VHSPPageRangePopUpButton>();
        // Five entries: typed pages at index 0, all chapters at index 1, and the three chapters at
        // 2 to 4.
        ASSERT_EQ(position->numberOfItems(), 5);
        // For all chapters the sheets go after pages 4 and 9. The open chapter 10- has no last
        // page and is passed over without an alert, unlike when it is chosen alone.
        position->chooseItemAtIndex(1); // all chapters
        set("psp_insert_pageposition_beforeorafter", "insert_afterpage");
        d.mini()->addRecord();
        // The open chapter chosen, sheets after it: refused.
        position->chooseItemAtIndex(4);
        d.mini()->addRecord();
        // Typed open range: refused too.
        position->chooseItemAtIndex(0);
        set("psp_insert_pageposition_value", "12-");
        d.mini()->addRecord();
    });
    // Sheets are sorted in behind the chapters they follow. The two refused attempts added nothing
    // to this list.
    EXPECT_EQ(records(), "C1-4 I>4 C5-9 I>9 C10-");
    EXPECT_EQ(alerts(), (std::vector<std::string>{"Sheets cannot go after the last page.",
                                                  "A range cannot run to the last page."}));

    // The only chapter is the whole document: nothing to do, the dialog closes.
    model_->removeAllRecords();
    model_->addRecord(chapter(1, 0));
    set("psp_insert_pageposition", "all_chapters");
    QV27T4W8_CLS_SPRegister reg;
    set("psp_insert_pageposition_beforeorafter", "insert_afterpage");
    // The one chapter is open, so there is no page to put a sheet after. The call still reports
    // success, which lets the dialog close.
    EXPECT_TRUE(reg.registerInsertion());
    EXPECT_EQ(records(), "C1-");
}

TEST_F(SPDialogsTest, TabStockSharesTheLastMedium) {
    auto older = QV27T4W8_CLS_IndexRecord::recordWithPage(7, true);
    // The older tab starts with medium "L", so the final check shows that adding a tab with "M"
    // rewrote this one too.
    older->setObject(val("L"), "psp_insert_mediacatalog_name");
    model_->addRecord(older);
    run("SPTabstockWindow", [this](const Dialog &d) {
        set("psp_insert_pageposition", "input_page_number");
        set("psp_insert_pageposition_value", "2");
        set("psp_insert_mediacatalog_name", "M");
        d.mini()->addRecord();
    });
    // Records are ordered by page and not by when they were added: the new tab at page 2 comes
    // before the older one at 7.
    ASSERT_EQ(records(), "T<2 T<7");
    for (const auto &r : model_->allRecords()) EXPECT_EQ(r->stringForKey("psp_insert_mediacatalog_name"), "M");
}

TEST_F(SPDialogsTest, EachTabLineHoldsOneLine) {
    const struct {
        // A line feed, a carriage return with line feed and a lone carriage return at the end are
        // each refused, on whichever of the three lines they stand. A tab character and multibyte
        // text are accepted.
        const char *lines[3];
        bool taken;
    } cases[] = {
        {{"One\nInjected", "Two", ""}, false},     {{"One", "Two\r\nInjected", ""}, false},
        {{"One", "", "Three\r"}, false},           {{"One", "Two", "Three"}, true},
        {{"Tab\tone \xE7\xAB\xA0", "", ""}, true},
    };
    const char *const items[] = {"psp_tabstock_text1", "psp_tabstock_text2", "psp_tabstock_text3"};
    for (const auto &c : cases) {
        // Model and alert history last across the loop, so both are emptied for each case.
        model_->removeAllRecords();
        platform::Alert::clearHistory();
        const std::string what = std::string(c.lines[0]) + "|" + c.lines[1] + "|" + c.lines[2];
        bool closed = run("SPTabstockWindow", [&](const Dialog &d) {
            set("psp_insert_pageposition", "input_page_number");
            set("psp_insert_pageposition_value", "3");
            // Sets the empty lines as well, since the database would otherwise still hold the
            // texts of the case before.
            for (int i = 0; i < 3; ++i)
                set(items[i], c.lines[i]);
            // Sends the action by name straight to the register object, without looking for a
            // button.
            d.reg()->perform("registerIndex:");
        });
        EXPECT_EQ(closed, c.taken) << what;
        if (!c.taken) {
            EXPECT_EQ(records(), "") << what;
            EXPECT_EQ(alerts(),
                      std::vector<std::string>{
                          "Each tab line holds one line of text: remove the line break."})
                << what;
            // A refused case leaves no record, so the checks on the record's content below do not
            // apply.
            continue;
        }
        EXPECT_TRUE(alerts().empty()) << what;
        auto all = model_->allRecords();
        ASSERT_EQ(all.size(), 1u) << what;
        EXPECT_EQ(all[0]->kind(), Kind::Index);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(all[0]->stringForKey(items[i]), c.lines[i]) << what;
    }
}

TEST_F(SPDialogsTest, MiniTableModifyKeepsARefusedRecordAndLoadsRowsWithoutUnits) {
    model_->addRecord(QV27T4W8_CLS_InsertionRecord::recordWithPage(3, true));
    run("SPInsertionWindow", [this](const Dialog &d) {
        auto table = d.bound<QV27T4W8_CLS_VHTableView>("psp_insertion_minilist");
        ASSERT_EQ(table->numberOfRows(), 1);
        // Clicking a row loads its record into the dialog's items. That switches psp_page on and
        // makes the delete button available.
        table->clickRow(0);
        EXPECT_EQ(value("psp_page"), "on");
        EXPECT_TRUE(d.button("deleteSelected:")->isEnabled());
        set("psp_insert_pageposition_value", "5-");
        // An open range is refused for sheets. The selected record must stay as it was and not be
        // lost halfway through the change, and psp_page goes off again.
        d.mini()->modifySelected();
        EXPECT_EQ(value("psp_page"), "off");
    });
    EXPECT_EQ(records(), "I<3");
    EXPECT_EQ(alerts(), std::vector<std::string>{"A range cannot run to the last page."});

    // Exception row: the record loads, the dialog's unit stays.
    auto exception = std::make_shared<QV27T4W8_CLS_ExceptionRecord>(Range{4, 2});
    // The record's unit differs from the one the dialog is given below, so the final check can
    // tell which of the two won.
    exception->setObject(val("inch"), "sp_exception_adjustimgpos_measurement_unit");
    exception->setObject(val("on"), "sp_exception_duplex");
    model_->addRecord(exception);
    run("SPExceptionWindow", [this](const Dialog &d) {
        set("sp_exception_adjustimgpos_measurement_unit", "point");
        auto table = d.bound<QV27T4W8_CLS_VHTableView>("psp_exception_minilist");
        ASSERT_EQ(table->numberOfRows(), 1);
        // Loading the row brings in the record's duplex value but leaves the measurement unit at
        // "point".
        table->clickRow(0);
    });
    EXPECT_EQ(value("sp_exception_duplex"), "on");
    EXPECT_EQ(value("sp_exception_adjustimgpos_measurement_unit"), "point");
}

TEST_F(SPDialogsTest, RemoverJoinsChaptersAndProtectsTheFirst) {
    // Rebuilds the same three chapters before each step, because each deletion changes the ranges
    // of the chapters that remain.
    auto setUp = [this] {
        model_->removeAllRecords();
        for (auto c : {chapter(1, 4), chapter(5, 5), chapter(10, 0)}) model_->addRecord(c);
        // The table shows the list item and not the model itself, so it is refreshed here to make
        // the clicked row match the record.
        QV27T4W8_CLS_SPTableDataFactory::refreshTableItem("psp_list");
    };
    Dialog panel = loadPanel();
    auto list = panel.find<QV27T4W8_CLS_VHTableView>();
    auto remover = panel.find<QV27T4W8_CLS_SPRemover>();
    ASSERT_TRUE(list && remover);

    setUp();
    list->clickRow(1);
    // Removing a chapter gives its pages to the one before it: 1-4 and 5-9 become 1-9.
    remover->deleteSelected();
    EXPECT_EQ(records(), "C1-9 C10-");
    setUp();
    list->clickRow(2);
    // When the last chapter goes, the one before it takes over the open end, so 5-9 becomes 5-.
    remover->deleteSelected();
    EXPECT_EQ(records(), "C1-4 C5-");

    setUp();
    platform::Alert::clearHistory();
    list->clickRow(0);
    remover->deleteSelected();
    EXPECT_EQ(records(), "C1-4 C5-9 C10-");
    // The question comes first and is answered with yes, as no responder is set. Only then is the
    // deletion refused, which gives two alerts.
    ASSERT_EQ(alerts().size(), 2u);
    EXPECT_EQ(alerts()[0], "Delete the selected special page?");
    EXPECT_EQ(alerts()[1], "The first chapter cannot be deleted.");

    // Not confirmed: nothing.
    platform::Alert::setResponder([](const platform::Alert &) { return 1L; });
    remover->deleteAll();
    EXPECT_EQ(records(), "C1-4 C5-9 C10-");
    platform::Alert::setResponder(nullptr);
    // Deleting the whole list also takes the first chapter, which cannot be deleted by itself.
    remover->deleteAll();
    EXPECT_EQ(records(), "");
}

TEST_F(SPDialogsTest, EditButtonOpensTheRecordsDialog) {
    for (auto c : {chapter(1, 4), chapter(5, 0)}) model_->addRecord(c);
    auto sheet = QV27T4W8_CLS_InsertionRecord::recordWithPage(6, false);
    sheet->setObject(val("tray2"), "psp_insert_inputtray");
    model_->addRecord(sheet);
    QV27T4W8_CLS_SPTableDataFactory::refreshTableItem("psp_list");
    Dialog panel = loadPanel();
    auto list = panel.find<QV27T4W8_CLS_VHTableView>();
    auto editor = panel.find<QV27T4W8_CLS_SPEditButtonController>();
    ASSERT_TRUE(list && editor);
    // Rows follow the model's order: row 1 is the chapter from page 5 and row 2 the insertion
    // after page 6.
    ASSERT_EQ(list->numberOfRows(), 3);

    // Chapter 5-: the editing dialog registers its values on the same pages.
    std::string shownRange;
    platform::Application::shared().setModalDriver([&](platform::Window &w) {
        // Read while the window is open, since the range is shown for the length of the edit.
        shownRange = value("psp_chapter_definition");
        std::vector<platform::ObjectRef> views;
        collect(w.contentView(), views);
        // The value is set only if the window really has a check box for this item, so a missing
        // box makes the later check for "on" fail.
        for (const auto &o : views)
            if (auto c = std::dynamic_pointer_cast<QV27T4W8_CLS_VHCheckBox>(o))
                if (c->itemName() == "psp_chapter_fold") db_->setValue(val("on"), "psp_chapter_fold");
        // This driver does not call stopModal, so the dialog has to end through its own OK button.
        for (const auto &o : views)
            if (auto b = std::dynamic_pointer_cast<QV27T4W8_CLS_VHOKButton>(o)) b->performClick();
    });
    list->clickRow(1);
    editor->showModalWindow();
    // The shown range has a leading space, the form that chapter titles also have in the pop-up.
    EXPECT_EQ(shownRange, " 5-");
    EXPECT_EQ(records(), "C1-4 C5- I>6");
    EXPECT_EQ(model_->allRecords()[1]->stringForKey("psp_chapter_fold"), "on");
    // The model's editing record must be cleared once the dialog is done, or a later dialog would
    // still work on this chapter.
    EXPECT_FALSE(model_->editingRecord());

    // Insertion: the mini table selects and loads the record.
    long selected = -2;
    platform::Application::shared().setModalDriver([&](platform::Window &w) {
        std::vector<platform::ObjectRef> views;
        collect(w.contentView(), views);
        for (const auto &o : views)
            if (auto t = std::dynamic_pointer_cast<QV27T4W8_CLS_VHTableView>(o)) selected = t->selectedRow();
        platform::Application::shared().stopModal();
    });
    list->clickRow(2);
    editor->showModalWindow();
    // The record is row 2 of the full list but row 0 here, because the mini table lists only the
    // insertions.
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(value("psp_insert_inputtray"), "tray2");
    // The record handed to the mini table is used once and then cleared, so the next dialog opens
    // without a selection.
    EXPECT_FALSE(QV27T4W8_CLS_SPMiniTableController::nextInitialRecord());
}

// ---- page-range inputs

TEST_F(SPDialogsTest, RangeFieldWarnings) {
    struct Case {
        const char *text;
        // The expected text is that of a single alert. An empty string means that the input is
        // accepted and no alert appears.
        std::string alert;
    } cases[] = {
        {"", "Enter page numbers.\n"},
        {"5-3", "A range ends before it starts.\n"},
        {"1-2-3", "Enter page numbers such as 1,3-5,8-.\n"},
        {" ", "Enter page numbers such as 1,3-5,8-.\n"},
        // Letters read as page 0.
        {"abc", "Pages run from 1 to 2147483647.\n"},
        {"0", "Pages run from 1 to 2147483647.\n"},
        {"3000000000", "Pages run from 1 to 2147483647.\n"},
        {"0,3000000000,5-3", "A range ends before it starts.\nPages run from 1 to 2147483647.\n"
                             "Pages run from 1 to 2147483647.\n"},
        {"2-4", ""},
    };
    for (const auto &c : cases) {
        platform::Alert::clearHistory();
        // The problems of one input are gathered into one alert. For "0,3000000000,5-3" the
        // reversed range is named first although it comes last in the text, followed by one line
        // for each of the two pages out of bounds.
        bool shown = QV27T4W8_CLS_RangeOfPagesTextField::VH_showErrorMessageForPageRange(
            c.text, "wrn_page_numbers_blank", "wrn_page_numbers_reversed", "wrn_page_numbers_format",
            "wrn_page_numbers_range");
        // The result is true when something was wrong, so callers must read it as "refused" and
        // not as "valid".
        EXPECT_EQ(shown, !c.alert.empty()) << c.text;
        EXPECT_EQ(alerts(), c.alert.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.alert})
            << c.text;
    }
}

TEST_F(SPDialogsTest, RangeFieldCleaning) {
    struct Case {
        // Without fromLeft the parts are sorted and repeated ones dropped: "3,1,2,2" gives
        // "1,2,3". With it, order and repeats stay. Merging joins parts that touch or overlap, so
        // "1-3,4-6" gives "1-6" and "1-3,4-" gives "1-". The pair "5-,7-8" stays as typed.
        bool fromLeft, merge;
        const char *text, *stored;
    } cases[] = {
        {false, false, "3,1,2,2", "1,2,3"}, {false, true, "3,1,2,2", "1-3"}, {false, true, "1-3,5", "1-3,5"},
        {false, true, "1-3,4-6", "1-6"},    {false, true, "2-8,4-5", "2-8"}, {true, false, "3,1,3", "3,1,3"},
        {false, true, "1-3,4-", "1-"},      {false, true, "5-,5-8", "5-"},   {false, true, "5-,7-8", "5-,7-8"},
        {false, false, "8-, 2", "2,8-"},
    };
    for (const auto &c : cases) {
        QV27T4W8_CLS_RangeOfPagesTextField field;
        field.setValue("registerFromLeft", platform::Value(c.fromLeft));
        field.setValue("merge", platform::Value(c.merge));
        EXPECT_EQ(field.VH_cleanPageRange(c.text), c.stored) << c.text;
    }

    // The close check stores the cleaned text; a disabled field closes unchecked.
    platform::Alert::clearHistory();
    auto field = std::make_shared<QV27T4W8_CLS_RangeOfPagesTextField>();
    // The item name ties the field to the database, which is where the check stores the cleaned
    // text.
    field->setItemName("psp_exception_pagerange_value");
    field->setValue("merge", platform::Value(true));
    field->setStringValue("4,3,2");
    EXPECT_TRUE(field->shouldCloseSuperView());
    EXPECT_EQ(value("psp_exception_pagerange_value"), "2-4");
    field->setStringValue("");
    // An empty text would normally raise the blank warning. Disabled, the field raises none and
    // leaves the stored "2-4" alone.
    field->setEnabled(false);
    EXPECT_TRUE(field->shouldCloseSuperView());
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(value("psp_exception_pagerange_value"), "2-4");
}

TEST_F(SPDialogsTest, ChapterField) {
    // Page 1 is put in front if it is missing, then the numbers are sorted and repeats dropped:
    // "10,5,5" gives "1,5,10".
    EXPECT_EQ(QV27T4W8_CLS_ChapterPageRangeTextField::VH_addPage1ToRange("10,5,5"), "1,5,10");
    EXPECT_EQ(QV27T4W8_CLS_ChapterPageRangeTextField::VH_addPage1ToRange("1"), "1");
    // Spaces and the empty part after the last comma are ignored.
    EXPECT_EQ(QV27T4W8_CLS_ChapterPageRangeTextField::VH_addPage1ToRange(" 1,3 ,"), "1,3");

    auto field = std::make_shared<QV27T4W8_CLS_ChapterPageRangeTextField>();
    field->setItemName("psp_chapter_definition");
    field->setStringValue("10,5,5");
    EXPECT_TRUE(field->shouldCloseSuperView());
    EXPECT_EQ(value("psp_chapter_definition"), "1,5,10");
    // Checked also while disabled.
    field->setEnabled(false);
    field->setStringValue("");
    // Unlike the plain range field, this one refuses an empty text even when it is disabled.
    EXPECT_FALSE(field->shouldCloseSuperView());
    EXPECT_EQ(alerts(), std::vector<std::string>{"Enter the first page of each chapter.\n"});
}

TEST_F(SPDialogsTest, ChapterPopUp) {
    run("SPExceptionWindow", [](const Dialog &d) {
        auto popup = d.find<QV27T4W8_CLS_VHSPPageRangePopUpButton>();
        // Without chapters only the entry for typed pages is left, and there is no "All chapters".
        ASSERT_EQ(popup->numberOfItems(), 1);
        EXPECT_EQ(popup->itemAtIndex(0)->title(), "Input page number");
    });
    for (auto c : {chapter(1, 4), chapter(5, 5), chapter(10, 0)}) model_->addRecord(c);
    run("SPExceptionWindow", [this](const Dialog &d) {
        auto popup = d.find<QV27T4W8_CLS_VHSPPageRangePopUpButton>();
        ASSERT_EQ(popup->numberOfItems(), 5);
        EXPECT_EQ(popup->itemAtIndex(1)->title(), "All chapters");
        EXPECT_EQ(popup->itemAtIndex(3)->title(), " 5-9");
        // Index 3 is the second chapter, after the two fixed entries. Choosing it fills two items:
        // the title with its leading space, and the plain range that the record is made from.
        popup->chooseItemAtIndex(3);
        EXPECT_EQ(value("psp_exception_pagerange"), " 5-9");
        EXPECT_EQ(value("psp_exception_pagerange_value"), "5-9");
        popup->chooseItemAtIndex(1);
        EXPECT_EQ(value("psp_exception_pagerange"), "all_chapters");
        // For all chapters the ranges are joined with commas and no spaces, including the open one
        // at the end.
        EXPECT_EQ(value("psp_exception_pagerange_value"), "1-4,5-9,10-");
    });
    // Here each range keeps its leading space, unlike in the stored value above.
    EXPECT_EQ(QV27T4W8_CLS_VHSPPageRangePopUpButton::VH_pageRangeStringWithRecords(model_->allRecords()),
              " 1-4, 5-9, 10-");
}

// The dialogs and the list as drawn, kept for a look.
TEST_F(SPDialogsTest, DialogPictures) {
    for (auto c : {chapter(1, 4), chapter(5, 5), chapter(10, 0)}) model_->addRecord(c);
    model_->addRecord(QV27T4W8_CLS_InsertionRecord::recordWithPage(3, true));
    model_->addRecord(std::make_shared<QV27T4W8_CLS_ExceptionRecord>(Range{6, 2}));
    // The list item is refreshed after the records are added, so that the panel picture at the end
    // shows them.
    QV27T4W8_CLS_SPTableDataFactory::refreshTableItem("psp_list");
    for (const char *name : {"SPChapterWindow", "SPFrontcoverWindow", "SPBackcoverWindow", "SPInsertionWindow",
                             "SPTabstockWindow", "SPExceptionWindow"}) {
        std::string path = std::string(DIALOGEXT_PICTURES_DIR) + "/special_pages_" + name + ".png";
        run(name, [&path](const Dialog &d) {
            // Where a dialog has a table, its first row is selected so that the picture shows
            // loaded values. Dialogs without one are drawn as they open.
            if (auto table = d.find<QV27T4W8_CLS_VHTableView>()) table->clickRow(0);
            // Drawn inside the driver, while the dialog is still open.
            EXPECT_TRUE(platform::write_view_png(*d.window->contentView(), path)) << path;
        });
    }
    Dialog panel = loadPanel();
    EXPECT_TRUE(platform::write_view_png(*panel_->view(), std::string(DIALOGEXT_PICTURES_DIR) +
                                                              "/special_pages_list.png"));
}
