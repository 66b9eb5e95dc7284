// Secure fields, combo boxes and the name and user-name checks.
#include "controls/AuthenticationInputCheck.h"
#include "controls/InputCheckTextField.h"
#include "controls/VHComboBox.h"
#include "controls/VHSecureTextField.h"
#include "support/BoundControlsFixture.h"

#include <platform/application.h>

using namespace controls_fixture;

namespace {

std::shared_ptr<QV27T4W8_CLS_StringItem> stringItem(const std::string &name,
                                                    const std::string &value) {
    return QV27T4W8_CLS_StringItem::stringItemWithName(name, text(value), true, false, 1000, 0, 40,
                                                       "", false, false);
}

// The stored value and the shown text are given separately, because the combo box lists the shown
// text while the list item stores the value.
ElementPtr choice(const std::string &value, const std::string &shown) {
    return QV27T4W8_CLS_Element::elementWithValue(
        QV27T4W8_CLS_Value::valueWithString(value, shown));
}

class ChoiceFields : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        db_->addItem(stringItem("secret", "A"));
        db_->addItem(stringItem("title", "typed before"));
        db_->addItem(stringItem("user", ""));
        // The list starts on "+custom1", which the combo box does not show. Three choices carry a
        // "__" prefix on their stored value and count as custom ones, enough to fill the default
        // limit of 3. "c" is an ordinary choice whose shown text differs from its value.
        auto list = pickOne("titles", {"+custom1", "a"}, "+custom1");
        for (const char *v : {"x", "y", "z"})
            list->addElement(choice(std::string("__") + v, v));
        list->addElement(choice("c", "Letter C"));
        db_->addItem(list);
        db_->validate();
        // Reset only after the items are added and validated, so that a test counts just the
        // batches it causes itself.
        counter_->batches = 0;
        platform::Alert::setResponder(nullptr);
    }
    // Each call loads a new box bound to both items: "title" holds the text and "titles" the list.
    // The limit goes in as an attribute, so it is fixed at load time.
    std::shared_ptr<QV27T4W8_CLS_VHComboBox> combo(int maxCustom = 3) {
        load("<object class=\"QV27T4W8_CLS_VHComboBox\" id=\"c\"><attribute name=\"itemName\" "
             "type=\"string\">title</attribute><attribute name=\"pickoneItemName\" "
             "type=\"string\">titles</attribute>"
             "<attribute name=\"maxCustomElements\" type=\"integer\">" +
             std::to_string(maxCustom) + "</attribute></object>");
        return object<QV27T4W8_CLS_VHComboBox>("c");
    }
    std::vector<std::string> listed(const std::shared_ptr<QV27T4W8_CLS_VHComboBox> &box) {
        std::vector<std::string> texts;
        for (long i = 0; i < box->numberOfItems(); ++i)
            texts.push_back(box->itemObjectValueAtIndex(i).toString());
        return texts;
    }
};

} // namespace

TEST_F(ChoiceFields, SecureFieldStoresSilentlyAndAnnouncesOnlyAChange) {
    load("<object class=\"QV27T4W8_CLS_VHSecureTextField\" id=\"s\"><attribute name=\"itemName\" "
         "type=\"string\">secret</attribute></object>");
    auto field = object<QV27T4W8_CLS_VHSecureTextField>("s");
    field->typeText("B");
    // The typed text reaches the item while editing is still going on, yet the batch count below
    // stays at 0.
    EXPECT_EQ(value("secret"), "B");
    EXPECT_EQ(QV27T4W8_CLS_VHSecureTextField::fieldBeingEdited(), field);
    // Going back to the starting value "A" before editing ends leaves nothing to announce,
    // although "B" was stored in between.
    field->typeText("A");
    field->endEditing();
    EXPECT_EQ(counter_->batches, 0);
    EXPECT_FALSE(QV27T4W8_CLS_VHSecureTextField::fieldBeingEdited());
    field->typeText("C");
    field->endEditing();
    EXPECT_EQ(counter_->batches, 1);
    EXPECT_EQ(value("secret"), "C");
}

TEST_F(ChoiceFields, ComboKeepsAtMostTheCustomLimitOldestFirstOut) {
    auto box = combo();
    EXPECT_EQ(box->stringValue(), "typed before");
    EXPECT_EQ(listed(box), (std::vector<std::string>{"a", "x", "y", "z", "Letter C"}));
    box->typeText("y");
    box->endEditing();
    // "y" is already listed as the shown text of "__y", so no entry is added and the order stays.
    EXPECT_EQ(listed(box), (std::vector<std::string>{"a", "x", "y", "z", "Letter C"}));
    box->typeText("w");
    box->endEditing();
    // "x", "y" and "z" fill the limit of 3, so "w" pushes out "x", the oldest, and goes to the
    // end. "a" and "Letter C" do not count towards the limit.
    EXPECT_EQ(listed(box), (std::vector<std::string>{"a", "y", "z", "Letter C", "w"}));
    EXPECT_EQ(value("titles"), "+custom1");
    EXPECT_EQ(value("title"), "w");
    EXPECT_EQ(counter_->batches, 2);

    // Both limits end with the same list: "x" is dropped and the text just typed stays, even with
    // a limit of 0.
    for (int limit : {0, 1}) {
        auto list = pickOne("titles", {"+custom1", "a"}, "a");
        list->addElement(choice("__x", "x"));
        db_->updateItem(list);
        auto one = combo(limit);
        one->typeText("v");
        one->endEditing();
        EXPECT_EQ(listed(one), (std::vector<std::string>{"a", "v"})) << limit;
    }
}

TEST_F(ChoiceFields, ChoosingFromTheComboWritesBothItemsInOneBatch) {
    auto box = combo();
    // Index 1 is "x" in the shown order a, x, y, z, Letter C. A custom choice leaves the list item
    // on "+custom1" and puts its text in "title".
    box->selectItemAtIndex(1);
    EXPECT_EQ(value("titles"), "+custom1");
    EXPECT_EQ(value("title"), "x");
    EXPECT_EQ(counter_->batches, 1);
    // Index 4 is the ordinary choice, so the list item takes its stored value "c" and "title"
    // takes the shown text.
    box->selectItemAtIndex(4);
    EXPECT_EQ(value("titles"), "c");
    EXPECT_EQ(value("title"), "Letter C");
    EXPECT_EQ(counter_->batches, 2);
}

TEST_F(ChoiceFields, NameCheckRefusesEmptyAndListedNamesWithAWarning) {
    load("<object class=\"QV27T4W8_CLS_InputCheckTextField\" id=\"n\"><attribute name=\"itemName\" "
         "type=\"string\">user</attribute><attribute name=\"popUpName\" "
         "type=\"string\">titles</attribute>"
         "<attribute name=\"wrnMessage\" type=\"string\">name_taken</attribute></object>");
    auto field = object<QV27T4W8_CLS_InputCheckTextField>("n");
    // "__x" is refused by its stored value and "Letter C" by its shown text, so a name must differ
    // from both.
    for (const char *taken : {"", "a", "__x", "Letter C"}) {
        // The alert history keeps growing from one round to the next, so the check compares it
        // with the size taken just before.
        const auto alerts = platform::Alert::history().size();
        field->setStringValue(taken);
        EXPECT_FALSE(field->shouldCloseSuperView()) << taken;
        ASSERT_EQ(platform::Alert::history().size(), alerts + 1) << taken;
        const auto &alert = platform::Alert::history().back();
        EXPECT_EQ(alert.informativeText, "name_taken");
        EXPECT_EQ(alert.buttons, std::vector<std::string>{"ok"});
    }
    field->setStringValue("fresh");
    EXPECT_TRUE(field->shouldCloseSuperView());
    EXPECT_EQ(value("user"), "fresh");
}

TEST_F(ChoiceFields, UserNameCheckWarnsOnlyWhileTheNameIsEmpty) {
    load("<object class=\"TextField\" id=\"u\"/><object "
         "class=\"QV27T4W8_CLS_AuthenticationInputCheck\" id=\"a\">"
         "<outlet name=\"userName\" ref=\"u\"/><attribute name=\"wrnNameErrMsg\" "
         "type=\"string\">need_user</attribute>"
         "</object>");
    auto check = object<QV27T4W8_CLS_AuthenticationInputCheck>("a");
    auto user = object<platform::TextField>("u");
    EXPECT_TRUE(check->isHidden());
    // The message comes back with a line break added, and the alert shows it in that form.
    EXPECT_EQ(check->inputCheck(), "need_user\n");
    EXPECT_FALSE(check->shouldCloseSuperView());
    EXPECT_EQ(platform::Alert::history().back().informativeText, "need_user\n");
    // The name is still empty here; a disabled field is left out of the check, so closing is
    // allowed.
    user->setEnabled(false);
    EXPECT_TRUE(check->shouldCloseSuperView());
    user->setEnabled(true);
    user->setStringValue("me");
    EXPECT_TRUE(check->shouldCloseSuperView());
}
