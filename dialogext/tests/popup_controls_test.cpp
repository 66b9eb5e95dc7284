// The pop-up button, the image well and the value labels.
#include "BoundControlsFixture.h"

#include "controls/PopUpElementLabel.h"
#include "controls/TrimSizeLabelController.h"
#include "controls/VHDynamicImageWell.h"
#include "controls/VHPopUpButton.h"

#include <platform/controls.h>

using namespace controls_fixture;

namespace {

// Builds the markup for one pop-up button. The extra text lands inside the object element after
// itemName, which is where an action or a further attribute has to go. The arguments are inserted
// unescaped, so they must already be valid markup.
std::string popUp(const std::string &id, const std::string &item, const std::string &extra = "") {
    return "<object class=\"QV27T4W8_CLS_VHPopUpButton\" id=\"" + id + "\"><attribute name=\"itemName\" type=\"string\">" +
           item + "</attribute>" + extra + "</object>";
}

// Cuts the path down to its last component, so expectations hold wherever the bundle lies. A path
// without a slash comes back whole, because npos + 1 wraps to 0. A null image gives "(none)",
// which lets a table state that no picture is expected.
std::string file(const std::shared_ptr<platform::Image> &image) {
    return image ? image->path().substr(image->path().rfind('/') + 1) : "(none)";
}

class PopUpControls : public ControlsTest {
  protected:
    // The base class sets up first because the lines below already use db_ and counter_.
    void SetUp() override {
        ControlsTest::SetUp();
        auto tray = pickOne("tray", {"A", "B", "C"}, "A");
        // Choice B depends on lock. As lock starts at "on", B is blocked in every test until the
        // test turns lock off.
        tray->elementList()[1]->addConstraint(whenEqual("lock", "on"));
        db_->addItem(tray);
        // The value x appears at index 0 and again at index 2, which makes a selection by value
        // ambiguous.
        db_->addItem(pickOne("twins", {"x", "y", "x"}, "x"));
        db_->addItem(pickOne("duplex", {"a", "b"}, "a"));
        db_->addItem(plain("staple", "off"));
        db_->addItem(plain("lock", "on"));
        db_->addItem(plain("other", "off"));
        db_->addItem(plain("trim", "A4"));
        // The value here is "p1" and its text is "D". The two differ so that a test can tell which
        // of them a label shows.
        db_->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName(
            "paper", QV27T4W8_CLS_Value::valueWithString("p1", std::string("D")), true, false, 1000));
        // Validation waits until all items are in, since the constraint on tray refers to lock,
        // which is added after it.
        db_->validate();
        // Counting starts after the set-up, so a test sees just the batches it causes itself.
        counter_->batches = 0;
    }
    // Marks hidden entries in the text, so that one comparison covers titles, order and
    // visibility.
    std::vector<std::string> titles(const QV27T4W8_CLS_VHPopUpButton &p) {
        std::vector<std::string> out;
        for (const auto &e : p.itemArray()) out.push_back(e->title() + (e->isHidden() ? " (hidden)" : ""));
        return out;
    }
};

// B keeps index 1 while it is blocked, so C stays at index 2 in both states. Turning lock off
// reveals B in place, without loading the view again.
TEST_F(PopUpControls, ConstrainedChoicesAreHiddenNotLeftOut) {
    load(popUp("tray", "tray"));
    auto p = object<QV27T4W8_CLS_VHPopUpButton>("tray");
    EXPECT_EQ(titles(*p), (std::vector<std::string>{"Tray A", "Tray B (hidden)", "C"}));
    set("lock", "off");
    EXPECT_EQ(titles(*p), (std::vector<std::string>{"Tray A", "Tray B", "C"}));
    EXPECT_EQ(p->capsDB(), db_);
}

TEST_F(PopUpControls, ChoosingStoresBeforeTheAction) {
    load(popUp("tray", "tray", "<action selector=\"act:\" target=\"owner\"/>"));
    std::string seen;
    // Reads the database at the moment the action fires. If the action ran before the store, this
    // would still see "A".
    owner_->onAct = [&] { seen = value("tray"); };
    object<QV27T4W8_CLS_VHPopUpButton>("tray")->chooseItemAtIndex(2);
    EXPECT_EQ(seen, "C");
}

// Both index 0 and index 2 match the stored x, and the expected selection is 2.
TEST_F(PopUpControls, SharedValueSelectsTheLaterEntry) {
    load(popUp("twins", "twins"));
    EXPECT_EQ(object<QV27T4W8_CLS_VHPopUpButton>("twins")->indexOfSelectedItem(), 2);
}

// Two pop-ups on the same item look for different pictures: entry B gives tray_B.png without a
// prefix, and entry A gives P_tray_A.png with the prefix P. An entry whose name has no picture
// stays without one.
TEST_F(PopUpControls, EntryImagesAreNamedAfterPrefixItemAndValue) {
    load(popUp("plain", "tray") + popUp("prefixed", "tray", "<attribute name=\"prefix\" type=\"string\">P</attribute>"));
    auto plainOne = object<QV27T4W8_CLS_VHPopUpButton>("plain");
    auto prefixed = object<QV27T4W8_CLS_VHPopUpButton>("prefixed");
    const std::vector<std::string> plainImages{"(none)", "tray_B.png", "(none)"};
    const std::vector<std::string> prefixedImages{"P_tray_A.png", "(none)", "(none)"};
    for (long i = 0; i < 3; ++i) {
        EXPECT_EQ(file(plainOne->itemAtIndex(i)->image()), plainImages[i]) << i;
        EXPECT_EQ(file(prefixed->itemAtIndex(i)->image()), prefixedImages[i]) << i;
    }
}

// Edits made through the menu also change the choice list of the item. The list goes A B C, A B, A
// B D E, then A B E, and the batch counter stays at 0 throughout.
TEST_F(PopUpControls, MenuEditsKeepTheChoiceListWithoutNotifying) {
    load(popUp("tray", "tray"));
    auto p = object<QV27T4W8_CLS_VHPopUpButton>("tray");
    // Reads the choices from the database item, not from the menu, so the two sides are checked
    // against each other.
    auto choices = [&] {
        std::vector<std::string> out;
        auto item = std::dynamic_pointer_cast<QV27T4W8_CLS_PickOneItem>(db_->item("tray"));
        for (const auto &e : item->elementList())
            out.push_back(e->value()->stringValue());
        return out;
    };
    p->removeItemAtIndex(2);
    EXPECT_EQ(choices(), (std::vector<std::string>{"A", "B"}));
    p->addItemsWithTitles({"D", "E"});
    EXPECT_EQ(choices(), (std::vector<std::string>{"A", "B", "D", "E"}));
    EXPECT_EQ(p->numberOfItems(), 4);
    p->VH_removeItemWithValue(text("D"));
    EXPECT_EQ(choices(), (std::vector<std::string>{"A", "B", "E"}));
    // An element created with true as its second argument is not taken into the menu, so the count
    // stays at 3.
    auto blocked = QV27T4W8_CLS_Element(text("F"), true, {});
    p->VH_addItemWithElement(std::make_shared<QV27T4W8_CLS_Element>(blocked));
    EXPECT_EQ(p->numberOfItems(), 3);
    EXPECT_EQ(counter_->batches, 0);

    // After the reload the selection matches the stored value A again. Selecting by title then
    // stores E, and this is the first batch counted in the test.
    p->VH_loadCapsDB();
    EXPECT_EQ(p->titleOfSelectedItem(), "Tray A");
    p->selectItemWithTitle("E");
    EXPECT_EQ(value("tray"), "E");
    EXPECT_EQ(counter_->batches, 1);
    // A title that matches no entry leaves the stored value alone.
    p->selectItemWithTitle("no such entry");
    EXPECT_EQ(value("tray"), "E");
    p->removeAllItems();
    EXPECT_TRUE(choices().empty());
}

// The loader has already woken the pop-up. Another call must neither append the three entries
// again nor add a second observer, so the count taken after loading has to stay the same.
TEST_F(PopUpControls, SecondAwakeBuildsAndRegistersNothing) {
    load(popUp("tray", "tray"));
    auto p = object<QV27T4W8_CLS_VHPopUpButton>("tray");
    const auto observers = db_->notifier()->observerList().size();
    p->awakeFromNib();
    EXPECT_TRUE(p->isAwaked());
    EXPECT_EQ(p->numberOfItems(), 3);
    EXPECT_EQ(db_->notifier()->observerList().size(), observers);
}

TEST_F(PopUpControls, ElementLabelAppendsTheValueText) {
    // The label comes first, so it wakes the pop-up before the loader does.
    load("<object class=\"QV27T4W8_CLS_PopUpElementLabel\" id=\"label\"><outlet name=\"popUpButton\" ref=\"tray\"/>"
         "<attribute name=\"psdItemName\" type=\"string\">paper</attribute>"
         "<attribute name=\"elementName\" type=\"string\">C</attribute></object>" +
         popUp("tray", "tray"));
    auto p = object<QV27T4W8_CLS_VHPopUpButton>("tray");
    EXPECT_EQ(p->itemAtIndex(2)->title(), "C : D");
    // The loader's own wake-up comes second here and must not build the menu again, which would
    // give six entries.
    EXPECT_EQ(p->numberOfItems(), 3);
}

// Three wells share the tray item but follow one, three and two items. The picture name joins the
// prefix with the name and value of each followed item.
TEST_F(PopUpControls, ImageWellFollowsOnlyItsItems) {
    load("<object class=\"QV27T4W8_CLS_VHDynamicImageWell\" id=\"one\"><attribute name=\"itemName\" type=\"string\">tray</attribute>"
         "<attribute name=\"prefix\" type=\"string\">well</attribute></object>"
         "<object class=\"QV27T4W8_CLS_VHDynamicImageWell\" id=\"three\"><attribute name=\"itemName\" type=\"string\">tray</attribute>"
         "<attribute name=\"itemName2\" type=\"string\">duplex</attribute><attribute name=\"itemName3\" type=\"string\">staple</attribute>"
         "<attribute name=\"prefix\" type=\"string\">well</attribute></object>"
         "<object class=\"QV27T4W8_CLS_VHDynamicImageWell\" id=\"two\"><attribute name=\"itemName\" type=\"string\">tray</attribute>"
         "<attribute name=\"itemName2\" type=\"string\">duplex</attribute><attribute name=\"prefix\" type=\"string\">well</attribute></object>");
    auto one = object<QV27T4W8_CLS_VHDynamicImageWell>("one");
    auto three = object<QV27T4W8_CLS_VHDynamicImageWell>("three");
    auto two = object<QV27T4W8_CLS_VHDynamicImageWell>("two");
    EXPECT_EQ(file(one->image()), "well_tray_A.png");
    EXPECT_EQ(file(three->image()), "well_tray_A_duplex_a_staple_off.png");
    // The name has a fixed form with three item slots once a second item is set. Without a third
    // item its two parts read "(null)", and no picture has that name.
    EXPECT_EQ(two->imageName(), "well_tray_A_duplex_a_(null)_(null)");
    EXPECT_EQ(file(two->image()), "(none)");

    auto before = one->image();
    set("other", "on");
    // The comparison is with the image object taken before, not with its file name. A change to an
    // item that this well does not follow leaves that object in place.
    EXPECT_EQ(one->image(), before);
    set("lock", "off");
    set("tray", "B");
    // B could be chosen because lock was turned off first.
    EXPECT_EQ(file(one->image()), "well_tray_B.png");
    EXPECT_EQ(file(three->image()), "well_tray_A_duplex_a_staple_off.png"); // no image for B: kept
}

// The controller is bound to the item by name and reaches the field through its outlet. The field
// shows the text with the dimensions, not the bare value A4.
TEST_F(PopUpControls, TrimSizeLabelShowsTheValueText) {
    load("<object class=\"TextField\" id=\"field\"/><object class=\"QV27T4W8_CLS_TrimSizeLabelController\" id=\"c\">"
         "<attribute name=\"itemName\" type=\"string\">trim</attribute><outlet name=\"label\" ref=\"field\"/></object>");
    EXPECT_EQ(object<platform::TextField>("field")->stringValue(), "A4 (210 x 297 mm)");
    EXPECT_EQ(object<QV27T4W8_CLS_TrimSizeLabelController>("c")->capsDB(), db_);
}

} // namespace
