// Item names with limits, short and long names, view localising, text
// measuring, and the constraint explanations with their button and window.
#include "BoundControlsFixture.h"

#include "controls/MORVLocalizer.h"
#include "controls/StringDrawingSize.h"
#include "controls/VHCheckBox.h"
#include "controls/VHConstraintHelpButton.h"
#include "controls/VHConstraintWindowController.h"
#include "controls/VHLocalizer.h"
#include "controls/WidgetLocalizer.h"

#include <platform/application.h>
#include <platform/controls.h>

using namespace controls_fixture;
using Explain = QV27T4W8_CLS_VHConstraintWindowController;

namespace {

// The default is the text of min, so the item starts on its own lower bound. Only the name, the
// bounds and the exponent differ between the tests.
std::shared_ptr<QV27T4W8_CLS_RangeItem> range(const std::string &name, std::int64_t min, std::int64_t max,
                                              std::int64_t exponent) {
    return QV27T4W8_CLS_RangeItem::rangeItemWithName(name, text(std::to_string(min)), true, false, 1000, min, max, 1,
                                                     exponent);
}

class ItemTexts : public ControlsTest {
  protected:
    // Three plain partners come first, then the two items whose constraints name them. With these
    // start values (tray A, staple off, lock off) the choices b and c of duplex are constrained at
    // once, while punch is not.
    void SetUp() override {
        ControlsTest::SetUp();
        db_->addItem(pickOne("tray", {"A", "B"}, "A"));
        db_->addItem(plain("staple", "off"));
        db_->addItem(plain("lock", "off"));
        // The order of the choices matters below: elementList()[1] is b and elementList()[2] is c.
        // Choice a gets no constraint.
        auto duplex = pickOne("duplex", {"a", "b", "c"}, "a");
        // Two conditions on one constraint: tray = A and staple != on.
        auto both = QV27T4W8_CLS_Constraint::constraintWithFixedValue(nullptr, false);
        both->addCondition(QV27T4W8_CLS_Equal::equalWithName("tray", text("A")));
        both->addCondition(QV27T4W8_CLS_NotEqual::notEqualWithName("staple", text("on")));
        // This one sits on the item itself, not on a choice. Lock stays off in these tests, so the
        // explanation of duplex is about its choices.
        duplex->addConstraint(whenEqual("lock", "on"));
        duplex->elementList()[1]->addConstraint(both);
        duplex->elementList()[2]->addConstraint(whenEqual("lock", "off"));
        duplex->elementList()[2]->addConstraint(QV27T4W8_CLS_Constraint::constraintWithFixedValue(nullptr, false));
        db_->addItem(duplex);
        auto punch = plain("punch", "off");
        auto forced = QV27T4W8_CLS_Constraint::constraintWithFixedValue(nullptr, false);
        // The compared value carries its own display text "Cee" beside the string "c". That lets
        // the explanation tests tell the value's own text from the text looked up for "c".
        forced->addCondition(
            QV27T4W8_CLS_Equal::equalWithName("staple", QV27T4W8_CLS_Value::valueWithString("c", std::string("Cee"))));
        punch->addConstraint(forced);
        db_->addItem(punch);
        db_->validate();
    }
};

TEST_F(ItemTexts, LimitsShowWithExactlyExponentDigits) {
    // The bounds are stored as integers and shifted by the exponent: 10 with exponent 1 reads 1.0,
    // and 3000 reads 300.0. The zero after the point is kept.
    EXPECT_EQ(QV27T4W8_CLS_MORVLocalizer::localizedNameForItem(range("range_item", 10, 3000, 1)), "Margin (1.0 - 300.0)");
    EXPECT_EQ(QV27T4W8_CLS_MORVLocalizer::localizedNameForItem(range("range_item", 10, 3000, 0)), "Margin (10 - 3000)");
    // A plain item has no bounds to fill in, so the placeholders stay in the text as they are.
    EXPECT_EQ(QV27T4W8_CLS_MORVLocalizer::localizedNameForItem(plain("range_item", "1")), "Margin ($min - $max)");
    // The formatter only shifts the decimal point. 2540 lies far outside the item's range of 0 to
    // 1 and is still written as 254.0.
    EXPECT_EQ(QV27T4W8_CLS_MORVLocalizer::formatterWithRangeItem(*range("r", 0, 1, 1)).format(2540), "254.0");
    // The wording uses its first argument twice, so a placeholder may occur more than once.
    EXPECT_EQ(QV27T4W8_CLS_MORVLocalizer::localizedMessage("limit_message", "1", "9"), "Enter 1 to 9 (1)");
}

TEST_F(ItemTexts, ShortNamesAreCutAndTrimmed) {
    // An item without any wording falls back to its own name, as "unknown" shows.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"short_plain", "Word"}, {"short_wide", "Word"}, {"short_spaces", "Word"}, {"tray", "Tray"}, {"unknown", "unknown"}};
    for (const auto &c : cases)
        EXPECT_EQ(QV27T4W8_CLS_MORVLocalizer::localizedShortNameForItem(plain(c.first, "x")), c.second) << c.first;
}

TEST_F(ItemTexts, LongNamesComeFromTheCustomWording) {
    // Items without custom wording give no value at all, which a caller can tell apart from an
    // empty name.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"staple", "[Tray] - [Plain words]"},
        {"duplex", "[\xE7\x94\xA8\xE7\xB4\x99\xE3\x83\x88\xE3\x83\xAC\xE3\x82\xA4] - [Tray]"},
        {"punch", std::nullopt},
        {"lock", std::nullopt}};
    for (const auto &c : cases) EXPECT_EQ(QV27T4W8_CLS_VHLocalizer::localizedLongNameForItem(db_->item(c.first)), c.second) << c.first;
}

TEST_F(ItemTexts, WidgetLocalizerUsesTitleThenLabelThenStringValue) {
    // The outlets used are 1, 7 and 15, with the slots between them left unset, so gaps must not
    // stop the localizing. Each widget kind holds its key in a different attribute.
    load("<object class=\"Button\" id=\"b\"><attribute name=\"title\" type=\"string\">kw_plain</attribute></object>"
         "<object class=\"TextField\" id=\"f\"><attribute name=\"stringValue\" type=\"string\">tray</attribute></object>"
         "<object class=\"TabViewItem\" id=\"t\"><attribute name=\"label\" type=\"string\">kw_help</attribute></object>"
         "<object class=\"QV27T4W8_CLS_WidgetLocalizer\" id=\"l\"><outlet name=\"localizeObject1\" ref=\"b\"/>"
         "<outlet name=\"localizeObject7\" ref=\"f\"/><outlet name=\"localizeObject15\" ref=\"t\"/></object>");
    EXPECT_EQ(object<platform::Button>("b")->title(), "Plain words");
    EXPECT_EQ(object<platform::TextField>("f")->stringValue(), "Tray:");
    EXPECT_EQ(object<platform::TabViewItem>("t")->label(), "Keyword text");
}

TEST_F(ItemTexts, EmptyTextMeasuresOneLine) {
    const auto font = platform::Font::system();
    const auto empty = drawingSizeForFont("", font);
    // Empty text takes no width but still the height of a line, so a layout built on the result
    // does not collapse.
    EXPECT_EQ(empty.width, 0);
    EXPECT_GT(empty.height, 0);
    EXPECT_NEAR(empty.height, drawingSizeForFont("a", font).height, 1.0);
    EXPECT_GT(drawingSizeForFont("a\nb", font).height, empty.height);
}

TEST_F(ItemTexts, ExplanationOfChoicesGivesOneParagraphEach) {
    // Choice a is free and gets no paragraph. The two conditions of b share one bullet because
    // they belong to one constraint, and the constraint of c without conditions adds no bullet.
    auto controller = Explain::initWithItemName("duplex");
    // b: one constraint with two conditions; c: one with a condition and one without any.
    EXPECT_EQ(controller->explanationText(),
              "Long edge (100%) is not available because:\n- Tray is Tray A Staple: left is not on\n\n"
              "Bare C (100%) is not available because:\n- lock is off\n\n");
}

TEST_F(ItemTexts, ExplanationOfAConstrainedItem) {
    // This meets the condition on punch. Values compare by their string, so the missing display
    // text "Cee" on the value set here makes no difference.
    ASSERT_TRUE(set("staple", "c"));
    // The value's own text, or with the forced rule the lookup of the bare value.
    EXPECT_EQ(Explain::initWithItemName("punch")->explanationText(),
              "punch (100%) is not available because:\n- Staple: left is Cee");
    // The third argument turns the same explanation from the value's own text "Cee" to the wording
    // found for the string "c".
    EXPECT_EQ(Explain::initWithItemName("punch", std::nullopt, true)->explanationText(),
              "punch (100%) is not available because:\n- Staple: left is Bare C");
    // A key given as second argument supplies the whole text, although staple has no constraint to
    // explain.
    EXPECT_EQ(Explain::initWithItemName("staple", std::string("kw_help"))->explanationText(), "Keyword text");
    EXPECT_EQ(Explain::initWithItemName("lock")->explanationText(), "");
    EXPECT_EQ(Explain::VH_localizeValue(text("b"), "duplex", bundle_), "Long edge");
}

TEST_F(ItemTexts, HelpButtonShowsWhileConstrainedAndOpensTheWindow) {
    // Three buttons cover three ways to a target: help takes its item from the check box it is
    // connected to, stray names an item the database lacks, and bound leaves its visibility to a
    // binding.
    load("<object class=\"View\" id=\"root\"><object class=\"QV27T4W8_CLS_VHCheckBox\" id=\"box\">"
         "<attribute name=\"itemName\" type=\"string\">punch</attribute></object>"
         "<object class=\"QV27T4W8_CLS_VHConstraintHelpButton\" id=\"help\"><outlet name=\"view\" ref=\"box\"/></object>"
         "<object class=\"QV27T4W8_CLS_VHConstraintHelpButton\" id=\"stray\">"
         "<attribute name=\"targetItem\" type=\"string\">no_item</attribute></object>"
         "<object class=\"QV27T4W8_CLS_VHConstraintHelpButton\" id=\"bound\">"
         "<attribute name=\"useBinding\" type=\"integer\">1</attribute>"
         "<attribute name=\"targetItem\" type=\"string\">no_item</attribute></object></object>");
    // With bindings the view decides the visibility; only the role is set.
    auto bound = object<QV27T4W8_CLS_VHConstraintHelpButton>("bound");
    EXPECT_FALSE(bound->isHidden());
    EXPECT_EQ(bound->accessibilityOverride(platform::kAccessibilityRoleDescription).toString(), "Explain");
    auto help = object<QV27T4W8_CLS_VHConstraintHelpButton>("help");
    // The button has no targetItem attribute of its own; the name comes from the itemName of the
    // connected check box.
    EXPECT_EQ(help->targetItem(), "punch");
    EXPECT_TRUE(help->isHidden());
    EXPECT_TRUE(object<QV27T4W8_CLS_VHConstraintHelpButton>("stray")->isHidden());
    EXPECT_EQ(help->accessibilityOverride(platform::kAccessibilityRoleDescription).toString(), "Explain");
    EXPECT_EQ(help->accessibilityOverride(platform::kAccessibilityTitle).toString(), "punch");
    set("staple", "c");
    // Nothing was called on the button in between: the change of staple alone made it appear.
    EXPECT_FALSE(help->isHidden());

    std::string shown;
    auto &app = platform::Application::shared();
    // The driver runs while the window is modal, which is the only time its text can be read here.
    // It has to close the window so that performClick can return.
    app.setModalDriver([&](platform::Window &window) {
        // Without a controller or text view the string stays empty, and the comparison after the
        // click fails instead of the test crashing.
        if (auto controller = help->windowController(); controller && controller->textView())
            shown = controller->textView()->string();
        window.close();
    });
    help->performClick();
    // The driver holds references to locals of this test, so it is taken out before they go out of
    // scope.
    app.setModalDriver(nullptr);
    EXPECT_EQ(shown, "punch (100%) is not available because:\n- Staple: left is Cee");
    EXPECT_EQ(app.modalDepth(), 0);
    set("staple", "off");
    EXPECT_TRUE(help->isHidden());
}

} // namespace
