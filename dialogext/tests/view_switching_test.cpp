/*
 * Exercises controllers that react to item values or to actions: they swap sub-views, set
 * attributes, forward calls, run a modal window and edit two lists. The usual path is to put items
 * in the database, load a view resource bound to them, change an item or perform an action, and
 * read back views and items. Items have to exist with their starting values before the load,
 * because controllers take them up at that point. RefusingField and Target take the place of real
 * controls and record how they are used. The last test follows saved settings on to the printer
 * command.
 */
#include "controls/MultiActionsCaller.h"
#include "controls/SwitchViewController.h"
#include "controls/UDRASwitch.h"
#include "controls/UISettingsController.h"
#include "controls/VHViewIF.h"
#include "controls/WindowHelpControllers.h"
#include "model/DynamicPPD.h"
#include "model/PPD.h"
#include "model/TableItem.h"
#include "support/BoundControlsFixture.h"
#include "support/UnwritableTexts.h"

#include "PpdFixture.h"

#include <platform/application.h>
#include <platform/controls.h>
#include <platform/print_job.h>
#include <platform/table.h>

using namespace controls_fixture;

namespace {

// A control of a sub-view that refuses to close, counting the questions.
class RefusingField : public platform::View, public VHViewIF {
  public:
    RefusingField() { declareClass("RefusingField"); }
    // Answering true announces that this control wants to be asked; the refusal itself comes from
    // shouldCloseSuperView.
    bool respondsToShouldCloseSuperView() const override { return true; }
    bool shouldCloseSuperView() override {
        ++asked;
        return false;
    }
    // Shared by all instances, because the fields are created by a view resource and the test
    // holds no pointer to them. A test has to zero it before counting.
    static int asked;
};
int RefusingField::asked = 0;
// The comma expression registers the class during static initialisation, so the name is known to
// the resource loader before a test runs.
const bool kRegistered = (platform::register_class<RefusingField>("RefusingField"), true);

// An object that records the methods called on it.
class Target : public platform::Object {
  public:
    Target() {
        declareClass("Target");
        // m is captured by value and points at a string literal, so it outlives the loop. Each
        // method records its own name.
        for (const char *m : {"one", "two", "three"})
            addMethod(m, [this, m](const platform::Value &) {
                calls.push_back(m);
                return platform::Value();
            });
    }
    std::vector<std::string> calls;
};

class SwitchViewTest : public ControlsTest {
  protected:
    // The item is added before the load because the controller shows the view of the current value
    // at once. The resource name is the prefix plus the value: "plain" loads "sw_plain". With
    // closeCheck the controls of the shown view may veto a change.
    void loadSwitch(const std::string &value, bool closeCheck = false) {
        db_->addItem(plain("mode", value));
        load(R"(<object class="View" id="pre"/><object class="View" id="nxt"/><object class="View" id="box"/>
                <object class="QV27T4W8_CLS_SwitchViewController" id="svc">
                  <attribute name="targetItem" type="string">mode</attribute>
                  <attribute name="prefix" type="string">sw_</attribute>
                  <attribute name="closeCheck" type="bool">)" +
             std::string(closeCheck ? "true" : "false") + R"(</attribute>
                  <outlet name="view" ref="box"/><outlet name="preKeyView" ref="pre"/>
                  <outlet name="nextKeyView" ref="nxt"/>
                </object>)");
        svc = object<QV27T4W8_CLS_SwitchViewController>("svc");
        box = object<platform::View>("box");
    }
    // Before a first view is loaded there may be no view controller, hence the fallback text.
    std::string shownName() const { return svc->viewController() ? svc->viewController()->nibName() : "(none)"; }
    std::shared_ptr<QV27T4W8_CLS_SwitchViewController> svc;
    std::shared_ptr<platform::View> box;
};

TEST_F(SwitchViewTest, ValueLoadsItsViewAsTheOnlySubview) {
    loadSwitch("plain");
    EXPECT_EQ(shownName(), "sw_plain");
    ASSERT_EQ(box->subviews().size(), 1u);
    // Holding the old view keeps it alive after the switch, so its missing superview can be
    // checked below.
    auto first = box->subviews()[0];
    set("mode", "loop");
    EXPECT_EQ(shownName(), "sw_loop");
    ASSERT_EQ(box->subviews().size(), 1u);
    EXPECT_EQ(box->subviews()[0], svc->viewController()->view());
    EXPECT_FALSE(first->superview());
    // A value without a resource keeps the view; the value still follows.
    set("mode", "missing");
    EXPECT_EQ(shownName(), "sw_loop");
    // The shown view and the current value may differ from here on: the view is still that of
    // "loop".
    EXPECT_EQ(svc->currentValue()->stringValue(), "missing");
}

TEST_F(SwitchViewTest, SameValueChangesNothing) {
    loadSwitch("plain");
    auto shown = box->subviews()[0];
    // Three entries are passed directly, without the database. The first has another name and is
    // skipped, the second equals the current value, and the third, "loop", has no effect: the
    // first entry for the target item decides.
    svc->VH_onPSDItemValueChanged({plain("other", "loop"), plain("mode", "plain"), plain("mode", "loop")});
    EXPECT_EQ(box->subviews()[0], shown);
    EXPECT_EQ(svc->currentValue()->stringValue(), "plain");
}

TEST_F(SwitchViewTest, RefusingControlRestoresTheValueAndEveryControlIsAsked) {
    loadSwitch("refuse", true);
    // Cleared after the load, so the count covers just the questions raised by the change below.
    RefusingField::asked = 0;
    auto shown = box->subviews()[0];
    set("mode", "plain");
    // The new value had already reached the database when the controls refused, so the controller
    // has to write the old one back.
    EXPECT_EQ(value("mode"), "refuse");
    EXPECT_EQ(box->subviews()[0], shown);
    // The first refusal does not end the round, as a second question still follows. Writing
    // "refuse" back must not start another round, or the count would rise further.
    EXPECT_EQ(RefusingField::asked, 2);
    EXPECT_EQ(shownName(), "sw_refuse");
}

TEST_F(SwitchViewTest, KeyViewChainIsRethreaded) {
    loadSwitch("loop");
    auto pre = object<platform::View>("pre");
    auto nxt = object<platform::View>("nxt");
    auto t = box->subviews()[0];
    ASSERT_EQ(t->subviews().size(), 2u);
    auto a = t->subviews()[0], b = t->subviews()[1];
    // The chain runs pre, a, b, nxt: the controller ties the ends of the loaded view to its two
    // outlets, and the link from a to b inside it stays.
    EXPECT_EQ(pre->nextKeyView(), a);
    EXPECT_EQ(b->nextKeyView(), nxt);
    EXPECT_EQ(a->nextKeyView(), b);

    set("mode", "plain");
    // With the plain view shown, pre leads directly to nxt, so tabbing no longer enters the view
    // that was removed.
    EXPECT_EQ(pre->nextKeyView(), nxt);
}

// The sender supplies a number counted from 0, and the switch writes the value numbered one higher
// to the attribute named by attrKey. Cell 2 of the matrix therefore gives attrValue3.
TEST_F(ControlsTest, UDRASwitchPicksTheValueOfTheSender) {
    auto view = std::make_shared<platform::TextField>();
    load(R"(<object class="QV27T4W8_CLS_UDRASwitch" id="s">
              <attribute name="attrKey" type="string">stringValue</attribute>
              <attribute name="attrValue1" type="string">v1</attribute>
              <attribute name="attrValue2" type="string">v2</attribute>
              <attribute name="attrValue3" type="string"></attribute>
              <attribute name="attrValue4" type="string">v4</attribute>
            </object>)");
    auto s = object<QV27T4W8_CLS_UDRASwitch>("s");
    // An empty attribute counts as unset, so slot 3 has no value until it is assigned below; slot
    // 4 after the gap is still readable.
    EXPECT_FALSE(s->attrValue(3));
    EXPECT_EQ(s->attrValue(4).value_or(""), "v4");
    s->setValue("view", platform::Value(view));
    s->setValue("attrValue3", platform::Value("v3"));

    auto matrix = std::make_shared<platform::Matrix>();
    matrix->setNumberOfColumns(2);
    for (int i = 0; i < 4; ++i) matrix->addCell(std::make_shared<platform::ButtonCell>());
    matrix->selectCellAtIndex(2); // row 1, column 0
    auto box = std::make_shared<platform::Button>();
    box->setButtonType(platform::ButtonType::Switch);
    auto table = std::make_shared<platform::TableView>();

    // A state of -1 means there is no button state to set. The on state is 1 and selects v2, off
    // is 0 and selects v1. A table without a selection, or a sender of a class that yields no
    // number, must leave the view as it was.
    struct Case {
        platform::ObjectRef sender;
        int state;
        std::string expected;
    } cases[] = {
        {matrix, -1, "v3"},
        {box, platform::kStateOn, "v2"},
        {box, platform::kStateOff, "v1"},
        {table, -1, "unchanged"}, // no selection: no value 0
        {std::make_shared<Target>(), -1, "unchanged"},
    };
    for (const auto &c : cases) {
        // Reset for each case, so that a sender which writes nothing can be told from one that
        // repeats the previous value.
        view->setStringValue("unchanged");
        if (c.state >= 0) box->setState(c.state);
        s->perform("switchAttrValue:", platform::Value(c.sender));
        EXPECT_EQ(view->stringValue(), c.expected) << c.sender->className() << " " << c.state;
    }
}

TEST(MultiActionsCaller, StopsAtTheFirstUnsetTarget) {
    auto caller = std::make_shared<QV27T4W8_CLS_MultiActionsCaller>();
    auto t1 = std::make_shared<Target>(), t2 = std::make_shared<Target>(), t4 = std::make_shared<Target>();
    caller->setValue("target1", platform::Value(t1));
    caller->setValue("action1", platform::Value("one"));
    caller->setValue("target2", platform::Value(t2));
    caller->setValue("action2", platform::Value("two"));
    caller->setValue("target4", platform::Value(t4));
    caller->setValue("action4", platform::Value("three"));
    // Slot 3 is never set, and the calls end there: t4 gets nothing although both its target and
    // its action are filled in.
    caller->perform("callActions:", platform::Value(caller));
    EXPECT_EQ(t1->calls, std::vector<std::string>{"one"});
    EXPECT_EQ(t2->calls, std::vector<std::string>{"two"});
    EXPECT_TRUE(t4->calls.empty());
}

TEST_F(ControlsTest, WindowControllerRunsTheBundleWindowUntilItCloses) {
    auto controller = std::make_shared<QV27T4W8_CLS_VHWindowController>("CustomWindow");
    auto &app = platform::Application::shared();
    bool ran = false;
    // The driver acts in place of the user while the window is modal; closing the window is what
    // lets showModalWindow: return.
    app.setModalDriver([&](platform::Window &window) {
        ran = true;
        window.close();
    });
    controller->perform("showModalWindow:", platform::Value());
    // The driver refers to the local ran and the application is shared, so it has to be removed
    // before this function returns.
    app.setModalDriver(nullptr);
    EXPECT_TRUE(ran);
    ASSERT_TRUE(controller->windowController());
    EXPECT_TRUE(controller->windowController()->window()->isClosed());
    EXPECT_EQ(app.lastModalNote(), "");
}

class UISettingsTest : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        for (const char *name : {"on_list", "off_list"})
            db_->addItem(QV27T4W8_CLS_TableItem::tableItemWithName(name, text(""), true, false, 1,
                                                                   std::vector<std::string>{"noname"}));
        set("on_list", "A;B\\cx;C;");
        set("off_list", "D;");
        load(R"(<object class="ArrayController" id="on"/><object class="ArrayController" id="off"/>
                <object class="QV27T4W8_CLS_UISettingsController" id="ui">
                  <attribute name="onListName" type="string">on_list</attribute>
                  <attribute name="offListName" type="string">off_list</attribute>
                  <outlet name="onListController" ref="on"/><outlet name="offListController" ref="off"/>
                </object>)");
        ui = object<QV27T4W8_CLS_UISettingsController>("ui");
        on = object<platform::ArrayController>("on");
        off = object<platform::ArrayController>("off");
    }
    // Joins the raw names with a comma after each, so order and number of entries can be compared
    // as one string; an empty list gives an empty string.
    static std::string names(const platform::ArrayController &list) {
        std::string out;
        for (const auto &e : list.arrangedObjects()) out += e.as<platform::Dictionary>()->get("rawName").toString() + ",";
        return out;
    }
    std::shared_ptr<QV27T4W8_CLS_UISettingsController> ui;
    std::shared_ptr<platform::ArrayController> on, off;
};

TEST_F(UISettingsTest, MovesKeepEveryEntryAndIgnoreIndexesPastTheEnd) {
    EXPECT_EQ(names(*on), "A,B:x,C,");
    EXPECT_EQ(names(*off), "D,");
    // The rows build on each other, so their order is part of the test. From A, B:x, C the third
    // row lifts C over B:x and the fourth moves A below C. The fifth then sends A to the end of
    // the off list, and the last takes it from index 1 there and appends it to the on list.
    struct Case {
        const char *action;
        std::size_t selection;
        const char *on, *off;
    } cases[] = {
        {"upSelected:", 0, "A,B:x,C,", "D,"},   // first entry stays
        {"downSelected:", 2, "A,B:x,C,", "D,"}, // last entry stays
        {"upSelected:", 2, "A,C,B:x,", "D,"},
        {"downSelected:", 0, "C,A,B:x,", "D,"},
        {"moveToOffList:", 1, "C,B:x,", "D,A,"},
        {"moveToOnList:", 1, "C,B:x,A,", "D,"},
    };
    // The selection is set in the list an entry is taken from, which is the off list for
    // moveToOnList: and the on list for the other actions.
    for (const auto &c : cases) {
        (std::string(c.action) == "moveToOnList:" ? off : on)->setSelectionIndex(c.selection);
        ui->perform(c.action, platform::Value());
        EXPECT_EQ(names(*on), c.on) << c.action << c.selection;
        EXPECT_EQ(names(*off), c.off) << c.action << c.selection;
    }
}

TEST_F(UISettingsTest, SavingWritesTheRawNamesInListOrder) {
    off->setSelectionIndex(0);
    ui->moveToOnList();
    // D was appended to the on list, so taking index 0 three times moves A, B:x and C away in
    // their old order and leaves D.
    for (int i = 0; i < 3; ++i) {
        on->setSelectionIndex(0);
        ui->moveToOffList();
    }
    EXPECT_EQ(names(*on), "D,");
    ui->perform("saveAndCloseWindow:", platform::Value());
    EXPECT_EQ(value("on_list"), "D;");
    // The colon is escaped again on the way out, so the saved text has the same form as the one
    // read at the start.
    EXPECT_EQ(value("off_list"), "A;B\\cx;C;");
    on->setSelectionIndex(0);
    ui->moveToOffList();
    // Saves a single list under the given item name without closing the window. A list with no
    // entries is stored as empty text.
    ui->saveSettingsToPSDWithItemName("on_list", on);
    EXPECT_EQ(value("on_list"), "");
}

TEST_F(UISettingsTest, KeptValuesTheQueueCannotStoreAreNotSent) {
    // The bundle's "permanent_psditems" names "jobname" and "staple".
    auto bundle = platform::Bundle::open(DIALOGEXT_BUNDLE_DIR);
    ASSERT_TRUE(bundle);
    // The alert is compared word for word below, so the language is fixed.
    bundle->setLanguages({"en"});
    auto printer = std::make_shared<platform::RecordingPrinter>();
    // The printer sits behind the print dialog host and records commands, which lets the test see
    // what would be sent to the queue.
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(
        db_, std::make_shared<platform::PpdPrintDialogHost>(nullptr, printer), bundle,
        PPD::ppdWithPPDStruct(nullptr), nullptr);
    db_->addItem(plain("jobname", ""));
    db_->addItem(plain("staple", "on"));
    for (const auto &r : unwritable::kTexts) {
        // The item itself accepts the text; it is the save that refuses it, before a command goes
        // out and with one alert naming the item.
        ASSERT_TRUE(set("jobname", r.text));
        platform::Alert::clearHistory();
        EXPECT_FALSE(ui->saveSettingsToPPD()) << r.what;
        EXPECT_TRUE(printer->commands().empty()) << r.what;
        ASSERT_EQ(platform::Alert::history().size(), 1u) << r.what;
        EXPECT_EQ(platform::Alert::history()[0].informativeText,
                  "The settings kept for this printer cannot be saved: \u201Cjobname\u201D holds a "
                  "character that "
                  "cannot be stored.")
            << r.what;
    }
    // Plain text beside them is stored whole.
    const std::string plainText = "Road & <job> \xE7\xAB\xA0";
    ASSERT_TRUE(set("jobname", plainText));
    platform::Alert::clearHistory();
    EXPECT_TRUE(ui->saveSettingsToPPD());
    EXPECT_TRUE(platform::Alert::history().empty());
    // The recorder was never cleared, so a count of one also confirms that the refused saves sent
    // nothing.
    ASSERT_EQ(printer->commands().size(), 1u);
    // Applies the recorded command to a plain PPD and reads the result with the dynamic reader, so
    // the comparison covers what the next opening of the dialog would find rather than the
    // command's wording.
    auto updated = fixture::applyStoreCommand(fixture::basePpd(), printer->commands()[0].text);
    ASSERT_TRUE(updated);
    fixture::OpenedPpd back(*updated);
    auto values = QV27T4W8_CLS_DynamicPPDReader::readerWithPPD(back.handle())
                      ->dictionaryForPPDKey("QXPSDValues");
    ASSERT_TRUE(values);
    EXPECT_EQ(*values,
              platform::PropertyList::dictionary({{"jobname", plainText}, {"staple", "on"}}));
}

} // namespace
