// Check boxes, buttons, boxes, labels, radio groups and restorable views
// loaded from view resources and operated as a user would.
#include "BoundControlsFixture.h"

#include "controls/MORVLocalizer.h"
#include "controls/VHBox.h"
#include "controls/VHButton.h"
#include "controls/VHCheckBox.h"
#include "controls/VHLabel.h"
#include "controls/VHOKButton.h"
#include "controls/VHRadioGroup.h"
#include "controls/VHRestorableView.h"
#include "controls/VHSearchButton.h"

#include <platform/controls.h>

using namespace controls_fixture;

namespace {

// A field that commits on its close check and refuses unless told.
class CheckedField : public platform::TextField, public VHViewIF {
  public:
    CheckedField() {
        declareClass("CheckedField");
        for (auto &a : boundAttributes()) addAttribute(a.key, a.set, a.get);
        addAttribute(
            "accept", [this](const platform::Value &v) { accept = v.toBool(); },
            [this] { return platform::Value(accept); });
    }
    bool respondsToShouldCloseSuperView() const override { return true; }
    bool shouldCloseSuperView() override {
        ++asked;
        return accept;
    }
    int asked = 0;
    bool accept = false;
};
const bool kFieldRegistered = (platform::register_class<CheckedField>("CheckedField"), true);

std::string checkBox(const std::string &id, const std::string &item, const std::string &extra = "") {
    return "<object class=\"QV27T4W8_CLS_VHCheckBox\" id=\"" + id + "\"><attribute name=\"itemName\" type=\"string\">" +
           item + "</attribute>" + extra + "</object>";
}

std::string radio(const std::string &order) {
    return "<object class=\"QV27T4W8_CLS_VHRadioGroup\" id=\"radio\"><attribute name=\"itemName\" "
           "type=\"string\">duplex</attribute><attribute name=\"displayOrder\" type=\"string\">" +
           order + "</attribute><object class=\"ButtonCell\"/><object class=\"ButtonCell\"/></object>";
}

class BoundControls : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        auto staple = plain("staple", "off");
        staple->addConstraint(whenEqual("lock", "on"));
        db_->addItem(staple);
        auto punch = plain("punch", "off");
        punch->addConstraint(whenEqual("hide", "on", true));
        db_->addItem(punch);
        for (const char *name : {"lock", "lockb", "hide", "other"}) db_->addItem(plain(name, "off"));
        auto duplex = pickOne("duplex", {"a", "b"}, "a");
        duplex->addConstraint(whenEqual("lock", "on"));
        duplex->elementList()[1]->addConstraint(whenEqual("lockb", "on"));
        db_->addItem(duplex);
        db_->addItem(pickOne("tray", {"A", "B", "C"}, "A"));
        db_->validate();
        counter_->batches = 0;
    }
};

TEST_F(BoundControls, CheckBoxShowsOnOnlyForExactlyOn) {
    load(checkBox("box", "other"));
    auto box = object<QV27T4W8_CLS_VHCheckBox>("box");
    const std::vector<std::pair<std::string, int>> cases{
        {"on", platform::kStateOn}, {"ON", platform::kStateOff}, {"yes", platform::kStateOff}, {"", platform::kStateOff}};
    for (const auto &c : cases) {
        set("other", "x");
        ASSERT_TRUE(set("other", c.first));
        EXPECT_EQ(box->state(), c.second) << c.first;
    }
    EXPECT_EQ(box->capsDB(), db_);
}

TEST_F(BoundControls, OnlyControlsThatLoadRegister) {
    const std::vector<std::pair<std::string, std::size_t>> cases{
        {checkBox("x", "staple"), 1},
        {"<object class=\"QV27T4W8_CLS_VHButton\" id=\"x\"/>", 1},
        {"<object class=\"QV27T4W8_CLS_VHLabel\" id=\"x\"/>", 1},
        {radio("a,b"), 1},
        {"<object class=\"QV27T4W8_CLS_VHBox\" id=\"x\"/>", 0},
        {"<object class=\"QV27T4W8_CLS_VHRestorableView\" id=\"x\"/>", 0}};
    for (const auto &c : cases) {
        const auto before = db_->notifier()->observerList().size();
        load(c.first);
        EXPECT_EQ(db_->notifier()->observerList().size() - before, c.second) << c.first;
    }
}

TEST_F(BoundControls, CheckBoxTitleStopsBeforeTheFirstColon) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"t_colon", "Staple"}, {"t_wide", "Punch"}, {"t_plain", "Fold"}, {"t_unknown", "t_unknown"}};
    for (const auto &c : cases) {
        load(checkBox("box", c.first));
        EXPECT_EQ(object<QV27T4W8_CLS_VHCheckBox>("box")->title(), c.second) << c.first;
    }
}

TEST_F(BoundControls, CheckBoxStoresBeforeItsActionAndNothingWhenMixed) {
    load(checkBox("box", "staple", "<action selector=\"act:\" target=\"owner\"/>"));
    auto box = object<QV27T4W8_CLS_VHCheckBox>("box");
    std::string seen;
    owner_->onAct = [&] { seen = value("staple"); };
    box->performClick();
    EXPECT_EQ(seen, "on");
    EXPECT_EQ(counter_->batches, 1);

    box->setAllowsMixedState(true);
    box->setState(platform::kStateMixed);
    EXPECT_TRUE(box->sendAction("act:", owner_));
    EXPECT_EQ(value("staple"), "on");
    EXPECT_EQ(counter_->batches, 1);
    EXPECT_EQ(owner_->acted, 2);
}

TEST_F(BoundControls, ConstrainedItemsDisableAndHiddenItemsHide) {
    load("<object class=\"View\" id=\"root\">" + checkBox("box", "staple") + checkBox("punch", "punch") +
         "<object class=\"QV27T4W8_CLS_VHButton\" id=\"button\"><attribute name=\"itemName\" "
         "type=\"string\">staple</attribute></object>"
         "<object class=\"QV27T4W8_CLS_VHButton\" id=\"stray\"><attribute name=\"itemName\" "
         "type=\"string\">no_such_item</attribute></object>"
         "<object class=\"QV27T4W8_CLS_VHRadioGroup\" id=\"radio\"><attribute name=\"itemName\" "
         "type=\"string\">duplex</attribute><object class=\"ButtonCell\"/><object class=\"ButtonCell\"/></object>"
         "</object>");
    auto box = object<QV27T4W8_CLS_VHCheckBox>("box");
    auto button = object<QV27T4W8_CLS_VHButton>("button");
    auto stray = object<QV27T4W8_CLS_VHButton>("stray");
    auto radio = object<QV27T4W8_CLS_VHRadioGroup>("radio");
    auto punch = object<QV27T4W8_CLS_VHCheckBox>("punch");
    EXPECT_EQ(button->title(), "Staple: left");

    set("lock", "on");
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(radio->isEnabled());
    set("lock", "off");
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(radio->isEnabled());

    set("hide", "on");
    EXPECT_TRUE(punch->isHidden());
    EXPECT_TRUE(stray->isEnabled());
    EXPECT_FALSE(stray->isHidden());
    set("hide", "off");
    EXPECT_FALSE(punch->isHidden());
}

TEST_F(BoundControls, OkButtonAsksEveryControlAndActsOnlyWhenAllAgree) {
    const std::string body =
        "<object class=\"Window\" id=\"win\" frame=\"0 0 300 200\"><object class=\"View\" id=\"content\">"
        "<object class=\"CheckedField\" id=\"f1\"/>"
        "<object class=\"View\" id=\"group\"><object class=\"CheckedField\" id=\"f2\"/></object>"
        "<object class=\"QV27T4W8_CLS_VHOKButton\" id=\"ok\"><action selector=\"act:\" target=\"owner\"/></object>"
        "</object></object>";
    load(body);
    auto f1 = object<CheckedField>("f1");
    auto f2 = object<CheckedField>("f2");
    auto ok = object<QV27T4W8_CLS_VHOKButton>("ok");
    ok->performClick();
    EXPECT_EQ(f1->asked, 1);
    EXPECT_EQ(f2->asked, 1);
    EXPECT_EQ(owner_->acted, 0);

    f1->accept = true;
    ok->performClick();
    EXPECT_EQ(owner_->acted, 0);
    f2->accept = true;
    ok->performClick();
    EXPECT_EQ(owner_->acted, 1);
    EXPECT_EQ(f1->asked, 3);
}

TEST_F(BoundControls, SearchButtonCommitsItsFieldFirst) {
    load("<object class=\"View\" id=\"root\"><object class=\"CheckedField\" id=\"field\"/>"
         "<object class=\"QV27T4W8_CLS_VHSearchButton\" id=\"search\"><outlet name=\"textField\" ref=\"field\"/>"
         "<action selector=\"act:\" target=\"owner\"/></object></object>");
    auto field = object<CheckedField>("field");
    owner_->onAct = [&] { EXPECT_EQ(field->asked, 1); };
    object<QV27T4W8_CLS_VHSearchButton>("search")->performClick();
    EXPECT_EQ(owner_->acted, 1);
}

TEST_F(BoundControls, RadioGroupFollowsItsDisplayOrder) {
    load(radio("b,a"));
    auto group = object<QV27T4W8_CLS_VHRadioGroup>("radio");
    EXPECT_EQ(group->cells()[0]->title(), "Long edge");
    EXPECT_EQ(group->cells()[0]->tag(), 1);
    EXPECT_EQ(group->cells()[1]->title(), "a");
    EXPECT_EQ(group->cells()[1]->tag(), 0);
    EXPECT_EQ(group->selectedCell(), group->cells()[1]);
    group->clickCellAtIndex(0);
    EXPECT_EQ(value("duplex"), "b");
}

TEST_F(BoundControls, RadioCellOfNoChoiceStoresNothing) {
    load(radio("z,a"));
    auto group = object<QV27T4W8_CLS_VHRadioGroup>("radio");
    EXPECT_EQ(group->cells()[0]->tag(), QV27T4W8_CLS_VHRadioGroup::kNoElementTag);
    set("duplex", "b");
    counter_->batches = 0;
    group->clickCellAtIndex(0);
    EXPECT_EQ(value("duplex"), "b");
    EXPECT_EQ(counter_->batches, 0);
}

TEST_F(BoundControls, RadioChoiceEnablingComesOneLoadLate) {
    load(radio("a,b"));
    auto group = object<QV27T4W8_CLS_VHRadioGroup>("radio");
    set("lockb", "on");
    set("lock", "on");
    EXPECT_FALSE(group->isEnabled());
    set("lock", "off");
    EXPECT_TRUE(group->isEnabled());
    EXPECT_TRUE(group->cells()[1]->isEnabled());
    set("other", "x");
    EXPECT_FALSE(group->cells()[1]->isEnabled());
    EXPECT_TRUE(group->cells()[0]->isEnabled());
}

TEST_F(BoundControls, LabelShowsNameAndValueAndGreysWithItsControl) {
    load("<object class=\"View\" id=\"root\">" + checkBox("box", "staple") +
         "<object class=\"QV27T4W8_CLS_VHLabel\" id=\"named\"><outlet name=\"view\" ref=\"box\"/>"
         "<attribute name=\"textColor\" type=\"color\">0.1 0.2 0.3 1</attribute></object>"
         "<object class=\"QV27T4W8_CLS_VHLabel\" id=\"value\"><attribute name=\"itemName\" type=\"string\">tray</attribute>"
         "<attribute name=\"showNameValue\" type=\"bool\">true</attribute></object>"
         "<object class=\"QV27T4W8_CLS_VHLabel\" id=\"lone\"><attribute name=\"itemName\" type=\"string\">no_item</attribute></object>"
         "</object>");
    auto named = object<QV27T4W8_CLS_VHLabel>("named");
    auto shown = object<QV27T4W8_CLS_VHLabel>("value");
    auto box = object<QV27T4W8_CLS_VHCheckBox>("box");
    EXPECT_EQ(named->itemName(), "staple");
    EXPECT_EQ(named->stringValue(), "Staple: left");
    EXPECT_EQ(shown->stringValue(), "Tray:  Tray A");
    EXPECT_EQ(object<QV27T4W8_CLS_VHLabel>("lone")->stringValue(), "no_item");
    EXPECT_EQ(box->accessibilityOverride(platform::kAccessibilityTitleUIElement).as<platform::View>(), named);
    EXPECT_EQ(named->accessibilityOverride(platform::kAccessibilityRole).toString(), platform::kAccessibilityStaticTextRole);

    const platform::Color ib{0.1, 0.2, 0.3, 1};
    EXPECT_EQ(named->ibTextColor(), ib);
    set("lock", "on");
    EXPECT_EQ(named->textColor(), platform::disabled_control_text_color());
    set("tray", "B");
    EXPECT_EQ(shown->stringValue(), "Tray:  Tray B");
    set("lock", "off");
    EXPECT_EQ(named->textColor(), ib);
}

TEST_F(BoundControls, RestoreDefaultsSkipsWhatAnUnnamedControlHolds) {
    load("<object class=\"QV27T4W8_CLS_VHRestorableView\" id=\"page\">" + checkBox("a", "staple") +
         "<object class=\"View\" id=\"plain\">" + radio("a,b") + "</object>"
         "<object class=\"QV27T4W8_CLS_VHBox\" id=\"unnamed\">" + checkBox("c", "other") + "</object>"
         "<object class=\"QV27T4W8_CLS_VHButton\" id=\"reset\"><action selector=\"restoreDefaults:\" target=\"page\"/></object>"
         "</object>");
    set("staple", "on");
    set("duplex", "b");
    set("other", "on");
    auto page = object<QV27T4W8_CLS_VHRestorableView>("page");
    EXPECT_EQ(QV27T4W8_CLS_VHRestorableView::VH_collectItemNamesRecursively(page->subviews()),
              (std::vector<std::string>{"staple", "duplex"}));
    object<QV27T4W8_CLS_VHButton>("reset")->performClick();
    EXPECT_EQ(value("staple"), "off");
    EXPECT_EQ(value("duplex"), "a");
    EXPECT_EQ(value("other"), "on");
    EXPECT_EQ(object<QV27T4W8_CLS_VHCheckBox>("a")->state(), platform::kStateOff);
}

} // namespace
