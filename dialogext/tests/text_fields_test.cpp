// Text fields bound to string and range items, typed into as a user would.
#include "controls/DecimalSeparator.h"
#include "controls/VHTextField.h"
#include "support/BoundControlsFixture.h"

#include <platform/application.h>
#include <platform/locale.h>

using namespace controls_fixture;

namespace {

// max bounds the length of the text in bytes, and acceptable narrows its characters: "numeric"
// refuses the letter in "12a", while the empty string used for name and code sets no such rule.
std::shared_ptr<QV27T4W8_CLS_StringItem> stringItem(const std::string &name, std::int64_t max,
                                                    const std::string &acceptable) {
    return QV27T4W8_CLS_StringItem::stringItemWithName(name, text(""), true, false, 1000, 0, max,
                                                       acceptable, false, false);
}

// The limits count in stored units, and exponent is the number of decimals shown. With exponent 1
// a stored 125 appears as 12.5, so length's limit of 2000 reads as 200.0 in its field.
std::shared_ptr<QV27T4W8_CLS_RangeItem> rangeItem(const std::string &name, std::int64_t max,
                                                  std::int64_t exponent) {
    return QV27T4W8_CLS_RangeItem::rangeItemWithName(name, QV27T4W8_CLS_Value::valueWithLong(0),
                                                     true, false, 1000, 0, max, 1, exponent);
}

// extra goes inside the object element, after itemName, so a caller can add further attributes or
// an outlet. Tests with one field can share the default frame; two fields in one window need
// frames that do not overlap.
std::string field(const std::string &id, const std::string &item, const std::string &extra = "",
                  const std::string &frame = "0 0 100 20") {
    return "<object class=\"QV27T4W8_CLS_VHTextField\" id=\"" + id + "\" frame=\"" + frame +
           "\"><attribute name=\"itemName\" type=\"string\">" + item + "</attribute>" + extra +
           "</object>";
}

class TextFields : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        db_->addItem(stringItem("name", 10, ""));
        db_->addItem(stringItem("digits", 10, "numeric"));
        db_->addItem(stringItem("code", 10, ""));
        db_->addItem(rangeItem("count", 9999, 0));
        db_->addItem(rangeItem("length", 2000, 1));
        db_->validate();
        // Zeroed as the last step, so a test counts just the batches its own changes cause and
        // none from building the database.
        counter_->batches = 0;
    }
    // Types the texts one after another into a field of item, answers what
    // it shows.
    std::string type(const std::string &item, const std::vector<std::string> &texts,
                     const std::string &extra = "") {
        load(field("f", item, extra));
        auto f = object<QV27T4W8_CLS_VHTextField>("f");
        // Each text is the whole content after a keystroke, not an addition to the one before:
        // "999", "9999", "99999" ends at "9999" because the last step alone is undone.
        for (const auto &t : texts)
            f->typeText(t);
        return f->stringValue();
    }
};

} // namespace

// Nothing is committed here. The expected text is what the field shows while it is still being
// edited, after a refused step has fallen back to the previous content.
TEST_F(TextFields, KeystrokesBreakingALimitAreUndone) {
    struct Case {
        std::string item;
        std::vector<std::string> typed;
        std::string shown;
        std::string extra;
    };
    // The limit of 10 counts UTF-8 bytes: nine letters plus a two-byte \xC3\xA9 make 11 and are
    // refused. A regex that does not compile, "([", refuses even a single "A". For length, "250"
    // stays although it would store 2500, above 2000, and a lone "-" stays as the start of a
    // number; both are settled at the commit.
    const std::vector<Case> cases{
        {"name", {"abcdefghij", "abcdefghijk"}, "abcdefghij", ""},
        {"name", {"abcdefghi", "abcdefghi\xC3\xA9"}, "abcdefghi", ""},
        {"digits", {"12", "12a"}, "12", ""},
        {"code",
         {"AB", "AB1"},
         "AB",
         "<attribute name=\"regex\" type=\"string\">^[A-Z]*$</attribute>"},
        {"code", {"A"}, "", "<attribute name=\"regex\" type=\"string\">([</attribute>"},
        {"count", {"999", "9999", "99999"}, "9999", ""},
        {"count", {"12", "12a"}, "12", ""},
        {"length", {"25.5", "25.55"}, "25.5", ""},
        {"length", {"250"}, "250", ""},
        {"length", {"-"}, "-", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(type(c.item, c.typed, c.extra), c.shown) << c.item << " " << c.typed.back();
}

TEST_F(TextFields, CommitStoresTheClampedValueAndShowsItFormatted) {
    // Each row holds the item, the typed text, the stored value and the text shown afterwards.
    // "250" in length means 2500, is clamped to 2000 and comes back as "200.0"; a lone "-" counts
    // as 0 and becomes "0.0".
    const std::vector<std::tuple<std::string, std::string, std::string, std::string>> cases{
        {"length", "250", "2000", "200.0"},
        {"length", "-", "0", "0.0"},
        {"length", "12.5", "125", "12.5"},
        {"count", "77", "77", "77"}};
    for (const auto &c : cases) {
        load(field("f", std::get<0>(c)));
        auto f = object<QV27T4W8_CLS_VHTextField>("f");
        f->typeText(std::get<1>(c));
        f->endEditing();
        EXPECT_EQ(value(std::get<0>(c)), std::get<2>(c)) << std::get<1>(c);
        EXPECT_EQ(f->stringValue(), std::get<3>(c)) << std::get<1>(c);
    }
    load(field("f", "name"));
    auto f = object<QV27T4W8_CLS_VHTextField>("f");
    f->typeText("kept");
    // Asking whether printing may go on commits the open edit as well: endEditing is not called
    // here, yet the item holds the typed text.
    EXPECT_TRUE(f->shouldPrint());
    EXPECT_EQ(value("name"), "kept");
}

TEST_F(TextFields, CommaLocaleAcceptsOnlyItsSeparator) {
    // The override lasts until the end of the test body, so both the fields and the plain
    // conversion functions below work with the comma.
    platform::ScopedLocaleOverride locale(std::nullopt, std::string(","));
    EXPECT_EQ(type("length", {"12,5"}), "12,5");
    // The period is not taken for a decimal separator here, so the step to "12.5" is undone and
    // "12" remains.
    EXPECT_EQ(type("length", {"12", "12.5"}), "12");
    EXPECT_EQ(VH_replaceDecimalSeparatorWithPeriod("1,5"), "1.5");
    EXPECT_EQ(VH_replacePeriodWithDecimalSeparator("1.5"), "1,5");
    EXPECT_EQ(VH_numberValue("2,25"), 2.25);
    EXPECT_EQ(VH_stringValueForDoubleValue(3, 2), "3,00");
}

TEST_F(TextFields, StepperMovesByStepAndStopsAtTheLimits) {
    load("<object class=\"Stepper\" id=\"s\"/>" +
         field("f", "length", "<outlet name=\"stepper\" ref=\"s\"/>"));
    auto f = object<QV27T4W8_CLS_VHTextField>("f");
    auto s = object<platform::Stepper>("s");
    // One step of 1 in stored units, with one decimal, is 0.1 on the stepper. Its own maximum is
    // the largest double, so it is the item that stops a click at 2000.
    EXPECT_EQ(s->increment(), 0.1);
    EXPECT_EQ(s->maxValue(), 1.7976931348623157e308);
    s->clickUp();
    EXPECT_EQ(value("length"), "1");
    EXPECT_EQ(f->stringValue(), "0.1");
    // The stepper is back at 0 after the click: the running value lives in the item, not in the
    // control.
    EXPECT_EQ(s->doubleValue(), 0);
    set("length", "2000");
    s->clickUp();
    EXPECT_EQ(value("length"), "2000");
    s->clickDown();
    EXPECT_EQ(value("length"), "1999");

    // Past the 32-bit range the next value is kept whole, never wrapped.
    db_->addItem(QV27T4W8_CLS_RangeItem::rangeItemWithName(
        "wide", QV27T4W8_CLS_Value::valueWithLong(2147483647), true, false, 1000, -5000000000,
        5000000000, 1, 0));
    load("<object class=\"Stepper\" id=\"s\"/>" +
         field("f", "wide", "<outlet name=\"stepper\" ref=\"s\"/>"));
    object<platform::Stepper>("s")->clickUp();
    EXPECT_EQ(value("wide"), "2147483648");
}

TEST_F(TextFields, ClickOutsideTheEditedFieldCommitsFirst) {
    load("<object class=\"Window\" id=\"win\" frame=\"0 0 300 200\"><object class=\"View\" "
         "id=\"content\" "
         "frame=\"0 0 300 200\">" +
         field("a", "name", "", "10 10 100 20") + field("b", "code", "", "10 50 100 20") +
         "</object></object>");
    auto a = object<QV27T4W8_CLS_VHTextField>("a");
    auto b = object<QV27T4W8_CLS_VHTextField>("b");
    a->typeText("first");
    EXPECT_EQ(QV27T4W8_CLS_VHTextField::fieldBeingEdited(), a);
    // A click into the field's own editor belongs to the edit, so it must neither write the item
    // nor end the editing.
    platform::Application::shared().click(a->currentEditor());
    EXPECT_EQ(counter_->batches, 0);
    EXPECT_EQ(QV27T4W8_CLS_VHTextField::fieldBeingEdited(), a);
    platform::Application::shared().click(b);
    EXPECT_EQ(value("name"), "first");
    // The click on b ends the edit of a but does not yet make b the edited field.
    EXPECT_FALSE(QV27T4W8_CLS_VHTextField::fieldBeingEdited());
}
