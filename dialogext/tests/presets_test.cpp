// Presets of the watermark feature: the shipped sets, custom sets read from
// a fixture PPD, recognition, registering, removing, renaming and the save
// and manage windows, driven through a view resource.
#include "PpdFixture.h"
#include "controls/VHPopUpButton.h"
#include "controls/VHTextField.h"
#include "features/RemoveRegisterController.h"
#include "features/SPModel.h"
#include "model/CapsDB.h"
#include "model/DynamicPPD.h"
#include "model/Metadata.h"
#include "model/PPD.h"
#include "support/UnwritableTexts.h"

#include <platform/application.h>
#include <platform/bundle.h>
#include <platform/print_job.h>
#include <platform/view_resource.h>

#include <gtest/gtest.h>

namespace {

using PL = platform::PropertyList;

ValuePtr val(const std::string &s) { return QV27T4W8_CLS_Value::valueWithString(s); }

// The ids tie the objects together through outlets and are also what the tests look up. The item
// names must exist in the database before this loads. Settings are listed with colons in
// settingItems but with semicolons in datasetKeys. The title and rename fields write to separate
// items, so the save and manage windows do not disturb each other.
const char kFeatureView[] = R"(<views>
  <object class="QV27T4W8_CLS_VHPopUpButton" id="popup" frame="0 0 200 22">
    <attribute name="itemName" type="string">pwmk_namelist</attribute>
  </object>
  <object class="QV27T4W8_CLS_RemoveRegisterController" id="presets">
    <attribute name="titleItemName" type="string">pwmk_title</attribute>
    <attribute name="settingItems" type="string">pwmk_text:pwmk_size</attribute>
    <attribute name="ppdKeyword" type="string">QXWatermarkPresets</attribute>
    <attribute name="defaultDataSetFile" type="string">watermark_presets</attribute>
    <attribute name="confirmToRemoveMessage" type="string">confirm_preset_remove</attribute>
    <attribute name="confirmToOverwriteMessage" type="string">confirm_preset_overwrite</attribute>
    <attribute name="notRemovableMessage" type="string">wrn_preset_not_removable</attribute>
    <attribute name="invalidNameMessage" type="string">wrn_preset_invalid_name</attribute>
    <outlet name="nameListPopUp" ref="popup"/>
  </object>
  <object class="Window" id="save" frame="0 0 300 100">
    <object class="View" id="save_content" frame="0 0 300 100">
      <object class="QV27T4W8_CLS_VHTextField" id="title" frame="10 60 200 22">
        <attribute name="itemName" type="string">pwmk_title</attribute>
      </object>
    </object>
  </object>
  <object class="Window" id="manage" frame="0 0 300 200">
    <object class="View" id="manage_content" frame="0 0 300 200">
      <object class="QV27T4W8_CLS_VHTextField" id="rename" frame="10 160 200 22">
        <attribute name="itemName" type="string">pwmk_rename</attribute>
      </object>
    </object>
  </object>
  <object class="ArrayController" id="rows"/>
  <object class="QV27T4W8_CLS_PADCDescriptionController" id="windows">
    <attribute name="columnNames" type="string">pwmk_namelist</attribute>
    <attribute name="datasetKeys" type="string">pwmk_namelist;pwmk_text</attribute>
    <outlet name="arrayController" ref="rows"/>
    <outlet name="removeRegisterController" ref="presets"/>
    <outlet name="textField" ref="rename"/>
    <outlet name="manageWindow" ref="manage"/>
    <outlet name="saveWindow" ref="save"/>
  </object>
</views>)";

// The size is a string as well. An entry holding an integer there is not accepted when the stored
// list is read.
PL dataSet(const std::string &name, const std::string &text, const std::string &size) {
    return PL::dictionary({{"pwmk_namelist", name}, {"pwmk_text", text}, {"pwmk_size", size}});
}

// Runs a whole dialog for each test: PPD, printer, database, shared metadata and the loaded view.
// A test that needs stored presets calls start again, which replaces all of these.
class PresetsTest : public ::testing::Test {
  protected:
    void SetUp() override { start(PL::array()); }
    // The modal driver, the alert responder and the metadata are shared by the whole process. The
    // drivers capture the fixture or locals of a test, so one left in place would refer to objects
    // that are gone by the next test.
    void TearDown() override {
        platform::Application::shared().setModalDriver(nullptr);
        platform::Alert::setResponder(nullptr);
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
    }

    // A fresh dialog on a PPD whose keyword holds the stored list.
    void start(const PL &stored) {
        // An empty list leaves the keyword out of the PPD altogether, as on a queue where nothing
        // has been saved.
        startOn(fixture::basePpd(stored.size() ? fixture::chunkLines("QXWatermarkPresets", stored)
                                               : ""));
    }
    void startOn(const std::string &ppdText) {
        // Kept so that a test can apply a sent command to the same text and start again on the
        // result.
        ppdText_ = ppdText;
        bundle_ = platform::Bundle::open(DIALOGEXT_BUNDLE_DIR);
        ASSERT_TRUE(bundle_);
        // The tests compare shown texts such as "No watermark", so the language must not depend on
        // the machine.
        bundle_->setLanguages({"en"});
        file_ = std::make_unique<fixture::OpenedPpd>(ppdText);
        ASSERT_TRUE(file_->handle()) << file_->error();
        printer_ = std::make_shared<platform::RecordingPrinter>();
        host_ = std::make_shared<platform::PpdPrintDialogHost>(file_->document(), printer_);
        db_ = QV27T4W8_CLS_CapsDB::init();
        db_->addItem(QV27T4W8_CLS_PickOneItem::pickOneItemWithName("pwmk_namelist", val("pwmk_none"), true, false, 1));
        for (auto name : {"pwmk_text", "pwmk_title", "pwmk_rename"})
            db_->addItem(QV27T4W8_CLS_StringItem::stringItemWithName(name, val(""), true, false, 1, 0, 255, "", false,
                                                                     false));
        // The size accepts 8 to 200 and starts at 48.
        db_->addItem(QV27T4W8_CLS_RangeItem::rangeItemWithName("pwmk_size", val("48"), true, false, 1, 8, 200, 1, 0));
        // This must come before the preset controller is used. Its static functions take no
        // database and find it through this shared instance, and the objects in the view are bound
        // to it as well.
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db_, host_, bundle_, PPD::ppdWithPPDStruct(file_->handle()),
                                                                QV27T4W8_CLS_SPModel::model());
        // Start-up applies the first shipped set, then the panel loads.
        QV27T4W8_CLS_RemoveRegisterController::updateCapsDBWithFirstDefaultDataSet("watermark_presets");
        loadPanel();
    }
    // Builds the controllers anew but leaves the database and the metadata as they are. Called a
    // second time, it acts like reopening the panel in the same dialog.
    void loadPanel() {
        owner_ = std::make_shared<platform::Object>();
        views_ = platform::load_view_resource_text(kFeatureView, "presets.view", owner_);
        ASSERT_TRUE(views_.ok) << views_.error;
        presets_ = std::dynamic_pointer_cast<QV27T4W8_CLS_RemoveRegisterController>(views_.object("presets"));
        windows_ = std::dynamic_pointer_cast<QV27T4W8_CLS_PADCDescriptionController>(views_.object("windows"));
        popup_ = std::dynamic_pointer_cast<QV27T4W8_CLS_VHPopUpButton>(views_.object("popup"));
        rows_ = std::dynamic_pointer_cast<platform::ArrayController>(views_.object("rows"));
        // Alerts raised while loading would otherwise count in a test's expectations.
        platform::Alert::clearHistory();
    }

    std::string value(const std::string &name) const { return db_->item(name)->value()->stringValue(); }
    void set(const std::string &name, const std::string &v) { db_->setValue(val(v), name); }
    // Lists the stored values, not the shown titles, in menu order. They are read from the
    // database item, so the result does not depend on the pop-up being up to date.
    std::string choices() const {
        std::string out;
        auto item = std::dynamic_pointer_cast<QV27T4W8_CLS_PickOneItem>(db_->item("pwmk_namelist"));
        for (const auto &e : item->elementList()) out += (out.empty() ? "" : " ") + e->value()->stringValue();
        return out;
    }
    // Covers the custom sets alone, so it is empty on a fresh queue although the pop-up lists
    // three shipped ones.
    std::string titles() const {
        std::string out;
        for (const auto &s : presets_->customDataSets()) out += (out.empty() ? "" : " ") + s.at("pwmk_namelist");
        return out;
    }
    std::vector<std::string> alerts() const {
        std::vector<std::string> out;
        for (const auto &a : platform::Alert::history()) out.push_back(a.informativeText);
        return out;
    }
    // The controller takes the title from the pwmk_title item and the settings from the current
    // values, so the title has to be stored first.
    bool registerTitle(const std::string &title) {
        set("pwmk_title", title);
        return presets_->registerSelectedDataSet();
    }

    std::string ppdText_;
    std::shared_ptr<platform::Bundle> bundle_;
    std::unique_ptr<fixture::OpenedPpd> file_;
    // The host holds the same printer, so whatever the controllers send shows up here.
    std::shared_ptr<platform::RecordingPrinter> printer_;
    std::shared_ptr<platform::PpdPrintDialogHost> host_;
    std::shared_ptr<QV27T4W8_CLS_CapsDB> db_;
    std::shared_ptr<platform::Object> owner_;
    platform::ViewResource views_;
    std::shared_ptr<QV27T4W8_CLS_RemoveRegisterController> presets_;
    std::shared_ptr<QV27T4W8_CLS_PADCDescriptionController> windows_;
    std::shared_ptr<QV27T4W8_CLS_VHPopUpButton> popup_;
    std::shared_ptr<platform::ArrayController> rows_;
};

} // namespace

// The stored value is the key pwmk_none, while the pop-up shows its localised title.
TEST_F(PresetsTest, FreshQueueOffersTheDefaultsWithTheFirstInEffect) {
    EXPECT_EQ(choices(), "pwmk_none pwmk_confidential pwmk_draft");
    EXPECT_EQ(value("pwmk_namelist"), "pwmk_none");
    EXPECT_EQ(popup_->titleOfSelectedItem(), "No watermark");
    EXPECT_EQ(titles(), "");
}

TEST_F(PresetsTest, ChangedSettingsShowUntitledUntilTheyMatchAgain) {
    popup_->chooseItemAtIndex(1);
    EXPECT_EQ(value("pwmk_text"), "CONFIDENTIAL");
    EXPECT_EQ(value("pwmk_namelist"), "pwmk_confidential");
    set("pwmk_size", "60");
    // With 60 in place of 48 the settings match no set. The name becomes "untitled", and an entry
    // for it joins the list for as long as that lasts.
    EXPECT_EQ(value("pwmk_namelist"), "untitled");
    EXPECT_EQ(choices(), "pwmk_none pwmk_confidential pwmk_draft untitled");
    set("pwmk_size", "48");
    EXPECT_EQ(value("pwmk_namelist"), "pwmk_confidential");
    EXPECT_EQ(choices(), "pwmk_none pwmk_confidential pwmk_draft");
    // Typing a title alone recognises nothing new.
    set("pwmk_title", "typing");
    // The title is not one of the setting items, which are pwmk_text and pwmk_size, so it plays no
    // part in the matching.
    EXPECT_EQ(value("pwmk_namelist"), "pwmk_confidential");
}

TEST_F(PresetsTest, RegisteringAndItsRefusals) {
    set("pwmk_text", "MINE");
    EXPECT_EQ(value("pwmk_namelist"), "untitled");
    // The save window: OK commits the field, registers and writes the PPD.
    platform::Application::shared().setModalDriver([this](platform::Window &) {
        // The driver runs inside showSaveWindow in the user's place. The text goes into the field,
        // not into the database, so OK has to commit it before it registers.
        std::dynamic_pointer_cast<QV27T4W8_CLS_VHTextField>(views_.object("title"))->setStringValue("Mine");
        windows_->okSaveWindow();
    });
    windows_->showSaveWindow();
    EXPECT_EQ(choices(), "pwmk_none pwmk_confidential pwmk_draft Mine");
    EXPECT_EQ(value("pwmk_namelist"), "Mine");
    ASSERT_EQ(printer_->commands().size(), 1u);
    const std::string &sent = printer_->commands()[0].text;
    const std::string head = QV27T4W8_CLS_DynamicPPDWriter::storeUserPresetsCommand() + " QXWatermarkPresets\n";
    ASSERT_NE(sent.find(head), std::string::npos) << sent;
    // Everything after the command line is the property list. It is parsed to show that the sent
    // text can be read back.
    auto list = platform::readPropertyList(sent.substr(sent.find(head) + head.size()));
    ASSERT_TRUE(list) << list.error;
    // The PPD gets the custom sets alone; the three shipped ones are not stored.
    ASSERT_EQ(list.value->size(), 1u);
    EXPECT_EQ(list.value->arrayValue()[0].stringForKey("pwmk_text"), "MINE");

    // A second custom set follows the first; registering writes no PPD.
    set("pwmk_text", "OTHER");
    EXPECT_TRUE(registerTitle("Other"));
    EXPECT_EQ(choices(), "pwmk_none pwmk_confidential pwmk_draft Mine Other");
    EXPECT_EQ(printer_->commands().size(), 1u);

    // Reserved are both the keys and the shown titles of shipped sets, "untitled" in either
    // spelling, and names that are blank. A custom set with such a name could not be told apart in
    // the list.
    for (const char *bad : {"pwmk_draft", "Draft", "untitled", "Untitled", "pwmk_none", "No watermark", " \t ", ""}) {
        // Cleared in each round, so the comparison shows exactly one alert for each name.
        platform::Alert::clearHistory();
        EXPECT_FALSE(registerTitle(bad)) << bad;
        EXPECT_EQ(alerts(), std::vector<std::string>{"This name cannot be used for a preset."}) << bad;
    }
    EXPECT_EQ(titles(), "Mine Other");

    // An existing title: confirmation, replaced in place; cancel keeps it.
    set("pwmk_text", "NEWER");
    platform::Alert::clearHistory();
    // Answering 1 stands for Cancel here. With no responder set, the question counts as confirmed,
    // which the second attempt relies on.
    platform::Alert::setResponder([](const platform::Alert &) { return 1L; });
    EXPECT_FALSE(registerTitle("Mine"));
    EXPECT_EQ(presets_->customDataSets()[0].at("pwmk_text"), "MINE");
    platform::Alert::setResponder(nullptr);
    EXPECT_TRUE(registerTitle("Mine"));
    EXPECT_EQ(titles(), "Mine Other");
    // The set at index 0 has the new text and the order is unchanged, so it was replaced in place
    // and not removed and appended.
    EXPECT_EQ(presets_->customDataSets()[0].at("pwmk_text"), "NEWER");
    EXPECT_EQ(alerts().back(), "A preset of this name exists. Replace it?");
    // The store entry is the controller's list.
    auto stored = QV27T4W8_CLS_RemoveRegisterController::VH_loadDataSetsFromMetadataForPPDKey("QXWatermarkPresets");
    // The shared metadata must hold the same list as the controller, because a panel loaded later
    // starts from it.
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, presets_->customDataSets());
}

TEST_F(PresetsTest, ASetThePpdCannotStoreIsRefusedAndTheStoredSetsStay) {
    // Two sets are stored beforehand, to show that a refused one does not harm its neighbours.
    start(PL::array({dataSet("Kept", "KEPT", "30"), dataSet("Also", "ALSO", "40")}));
    auto title = std::dynamic_pointer_cast<QV27T4W8_CLS_VHTextField>(views_.object("title"));
    auto save = std::dynamic_pointer_cast<platform::Window>(views_.object("save"));
    // The save window as a user works it: type a title, OK; a window that
    // stays open is cancelled. Answers whether OK closed it.
    auto saveAs = [&](const std::string &text) {
        bool closed = false;
        platform::Application::shared().setModalDriver([&](platform::Window &) {
            title->setStringValue(text);
            windows_->okSaveWindow();
            // Noted inside the driver, because after the cancel below the window would be closed
            // in both cases.
            closed = save->isClosed();
            if (!closed) windows_->cancelSaveWindow();
        });
        windows_->showSaveWindow();
        return closed;
    };
    // Each text is tried as a setting, as part of a title, as a new title when renaming, and in a
    // list handed directly to the writer.
    for (const auto &r : unwritable::kTexts) {
        platform::Alert::clearHistory();
        set("pwmk_text", r.text);
        // The database takes the text unchanged. The refusal must therefore come from saving, not
        // from typing.
        ASSERT_EQ(value("pwmk_text"), r.text) << r.what;
        EXPECT_FALSE(saveAs("Mine")) << r.what;
        // The alert names the setting that holds the character, so the user knows which one to
        // change.
        EXPECT_EQ(
            alerts(),
            std::vector<std::string>{"The preset cannot be saved: \u201Cpwmk_text\u201D holds a "
                                     "character that cannot be stored."})
            << r.what;
        // A title the PPD cannot store is refused by the title rules.
        set("pwmk_text", "PLAIN");
        platform::Alert::clearHistory();
        EXPECT_FALSE(saveAs(std::string("Mine ") + r.text)) << r.what;
        EXPECT_EQ(alerts(), std::vector<std::string>{"This name cannot be used for a preset."})
            << r.what;
        EXPECT_EQ(titles(), "Kept Also") << r.what;
        // The entry "untitled" is there because the text PLAIN belongs to no set.
        EXPECT_EQ(choices(), "pwmk_none pwmk_confidential pwmk_draft Kept Also untitled") << r.what;
        EXPECT_NE(value("pwmk_namelist"), "Mine") << r.what;
        EXPECT_TRUE(printer_->commands().empty()) << r.what;
        // Renaming to such a title in the manage window is refused the same way.
        EXPECT_FALSE(presets_->replaceDataSetTitle(r.text, 3)) << r.what;
        EXPECT_EQ(titles(), "Kept Also") << r.what;
        // The list itself is not written with such a text at all, so what
        // the queue holds stays readable.
        PL list = QV27T4W8_CLS_RemoveRegisterController::propertyListFromDataSets(
            presets_->customDataSets());
        list.append(dataSet("Bad", r.text, "48"));
        // One bad entry makes the whole command fail. Nothing is sent without the entry, so the
        // loss cannot go unnoticed.
        EXPECT_FALSE(
            QV27T4W8_CLS_DynamicPPDWriter::VH_commandStringWithPPDKey("QXWatermarkPresets", list))
            << r.what;
    }
    EXPECT_EQ(*QV27T4W8_CLS_RemoveRegisterController::VH_loadDataSetsFromMetadataForPPDKey(
                  "QXWatermarkPresets"),
              presets_->customDataSets());

    // Plain text beside them is saved whole: the queue's copy of the PPD
    // then offers every set, the good ones before it included.
    const std::string plain = "SECRET & <co> \xE7\xAB\xA0\tend";
    set("pwmk_text", plain);
    EXPECT_TRUE(saveAs("Mine"));
    EXPECT_EQ(titles(), "Kept Also Mine");
    ASSERT_EQ(printer_->commands().size(), 1u);
    // Applies the command to the text the dialog started from, as the queue would.
    auto stored = fixture::applyStoreCommand(ppdText_, printer_->commands()[0].text);
    ASSERT_TRUE(stored);
    // Database and metadata are new after this, so the sets found can come from the PPD alone.
    startOn(*stored);
    EXPECT_EQ(titles(), "Kept Also Mine");
    EXPECT_EQ(presets_->customDataSets()[2].at("pwmk_text"), plain);
    EXPECT_EQ(presets_->customDataSets()[0].at("pwmk_text"), "KEPT");
}

// A neighbour's settings take effect when the selected set is removed: the next one if there is
// one, otherwise the previous one.
TEST_F(PresetsTest, RemovingAppliesANeighbourFirst) {
    for (const char *t : {"A", "B", "C"}) {
        set("pwmk_text", std::string("text ") + t);
        // The three custom sets land at indexes 3, 4 and 5, behind the shipped ones.
        ASSERT_TRUE(registerTitle(t));
    }
    // Defaults and untitled cannot be removed.
    popup_->chooseItemAtIndex(0);
    EXPECT_FALSE(presets_->removeSelectedDataSet());
    set("pwmk_size", "99");
    // A size of 99 matches no set, so "untitled" is selected, and there is nothing to remove for
    // it.
    EXPECT_FALSE(presets_->removeSelectedDataSet());
    EXPECT_EQ(alerts(), (std::vector<std::string>{"This preset cannot be removed.", "This preset cannot be removed."}));

    // The middle custom set: the next one takes effect.
    popup_->chooseItemAtIndex(4); // B
    EXPECT_EQ(value("pwmk_text"), "text B");
    EXPECT_TRUE(presets_->removeSelectedDataSet());
    EXPECT_EQ(titles(), "A C");
    // From A B C the middle one goes, and C follows it.
    EXPECT_EQ(value("pwmk_text"), "text C");
    EXPECT_EQ(value("pwmk_namelist"), "C");
    // The last one: the previous takes effect.
    EXPECT_TRUE(presets_->removeSelectedDataSet());
    EXPECT_EQ(titles(), "A");
    // C was the last in the list, so the selection falls back to A.
    EXPECT_EQ(value("pwmk_text"), "text A");
    EXPECT_EQ(value("pwmk_namelist"), "A");
    // No "untitled" entry is left over, because the settings now in effect match A.
    EXPECT_EQ(choices(), "pwmk_none pwmk_confidential pwmk_draft A");
}

// Edits in the manage window change the controller's list at once. Cancel therefore has to bring
// back the list as it was when the window opened.
TEST_F(PresetsTest, ManageWindowRenamesReordersRemovesAndCancels) {
    for (const char *t : {"A", "B", "C"}) {
        set("pwmk_text", std::string("text ") + t);
        ASSERT_TRUE(registerTitle(t));
    }
    auto rename = std::dynamic_pointer_cast<QV27T4W8_CLS_VHTextField>(views_.object("rename"));
    // Two custom sets with one title: refused. Then cancel restores all.
    platform::Application::shared().setModalDriver([&](platform::Window &) {
        // The window opens with its first row selected and that row's title in the field, although
        // C was registered last.
        EXPECT_EQ(value("pwmk_rename"), "A");
        rows_->setSelectionIndex(1);
        rename->setStringValue("A");
        // The title A already belongs to the first row, so OK refuses it. The window stays open,
        // and the steps below go on working in it.
        windows_->okManageWindow();
        EXPECT_EQ(titles(), "A B C");
        rows_->setSelectionIndex(2);
        // Moves C from row 2 to row 1, which pushes B down.
        windows_->upSelected();
        EXPECT_EQ(titles(), "A C B");
        rows_->setSelectionIndex(0);
        windows_->removeSelected();
        EXPECT_EQ(titles(), "C B");
        windows_->cancelManageWindow();
    });
    windows_->showManageWindow();
    EXPECT_EQ(alerts().front(), "This name cannot be used for a preset.");
    EXPECT_EQ(titles(), "A B C");
    EXPECT_EQ(choices(), "pwmk_none pwmk_confidential pwmk_draft A B C");

    // Removing the set the pop-up shows leaves the pop-up on its first entry.
    popup_->chooseItemAtIndex(4); // B
    platform::Application::shared().setModalDriver([&](platform::Window &) {
        // Rows list the custom sets alone, so B is row 1 here although it is entry 4 of the
        // pop-up.
        rows_->setSelectionIndex(1);
        windows_->removeSelected();
        rows_->setSelectionIndex(0);
        rename->setStringValue("First");
        windows_->okManageWindow();
    });
    windows_->showManageWindow();
    EXPECT_EQ(titles(), "First C");
    // Unlike a removal through the pop-up, this one does not select a neighbour. The first shipped
    // set takes effect, along with its empty text.
    EXPECT_EQ(popup_->indexOfSelectedItem(), 0);
    EXPECT_EQ(value("pwmk_namelist"), "pwmk_none");
    EXPECT_EQ(value("pwmk_text"), "");
    ASSERT_FALSE(printer_->commands().empty());
    // OK sends the list to the printer, and the last command already has the new title.
    EXPECT_NE(printer_->commands().back().text.find("First"), std::string::npos);
}

TEST_F(PresetsTest, CustomSetsFromThePpdAndBrokenEntries) {
    // The second entry is no dictionary, and the third has an integer size and no text. Both are
    // skipped, and the sets around them are kept in order.
    PL stored = PL::array({dataSet("Stored", "FROM PPD", "30"), PL("a string"),
                           PL::dictionary({{"pwmk_namelist", "Numbers"}, {"pwmk_size", PL::integer(12)}}),
                           dataSet("Second", "TWO", "40")});
    start(stored);
    EXPECT_EQ(titles(), "Stored Second");
    EXPECT_EQ(choices(), "pwmk_none pwmk_confidential pwmk_draft Stored Second");
    // Renamed like a new one.
    popup_->chooseItemAtIndex(3);
    EXPECT_EQ(value("pwmk_text"), "FROM PPD");
    EXPECT_TRUE(presets_->replaceDataSetTitle("Renamed", 3));
    EXPECT_EQ(titles(), "Renamed Second");
    // The renamed set was the selected one, so the selected name changes with it.
    EXPECT_EQ(value("pwmk_namelist"), "Renamed");

    // Once stored in the shared context, the PPD is not read again.
    loadPanel();
    // The PPD text still says "Stored". Seeing "Renamed" shows that the list came from the shared
    // metadata.
    EXPECT_EQ(titles(), "Renamed Second");
}

// Applies a set with one value outside the range 8 to 200. That value is skipped and the size
// stays at 48, while the text is still applied.
TEST_F(PresetsTest, AnOutOfRangeValueIsListedByItsShortName) {
    popup_->chooseItemAtIndex(0);
    DataSet bad{{"pwmk_namelist", "x"}, {"pwmk_text", "T"}, {"pwmk_size", "999"}};
    QV27T4W8_CLS_RemoveRegisterController::VH_updateCapsDBWithDataset(bad, "pwmk_namelist", *db_);
    EXPECT_EQ(value("pwmk_size"), "48");
    EXPECT_EQ(value("pwmk_text"), "T");
    // One alert covers the whole set and lists the settings that failed.
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0], "Some settings of the preset could not be applied:\n\n- pwmk_size");
}
