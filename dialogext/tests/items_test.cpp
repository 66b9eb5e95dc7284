/*
 * Checks how item values are read, stored, corrected and displayed. Small helpers build values,
 * items and constraints through the model's factories; the tests then set a value and look at what
 * the item kept. Refusal happens in setValue, while a pick-one item stores what it is given and
 * corrects it in applyConstraints, which finds the items named in conditions through a dictionary.
 * Several tables run row after row on one item, so a row's result can depend on the rows before
 * it. Display texts are checked against a temporary bundle with a strings table of its own.
 */
#include "model/PSDItem.h"

#include <platform/locale.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

using V = QV27T4W8_CLS_Value;

namespace {

ValuePtr val(const std::string &s) { return V::valueWithString(s); }
ValuePtr val(const std::string &s, const std::string &shown) { return V::valueWithString(s, shown); }

// The default is not checked against the bounds here: range(10, 20, 0) has the default "0".
std::shared_ptr<QV27T4W8_CLS_RangeItem> range(std::int64_t min, std::int64_t max, std::int64_t exponent,
                                              const std::string &def = "0") {
    return QV27T4W8_CLS_RangeItem::rangeItemWithName("r", val(def), true, false, 1000, min, max, 1, exponent);
}

// The bounds are lengths of the text, not numeric limits. The default "def" contains letters,
// which lets the tests show that a default passes even a numeric type.
std::shared_ptr<QV27T4W8_CLS_StringItem> text(const std::string &type, std::int64_t min, std::int64_t max,
                                              const std::string &def = "def") {
    return QV27T4W8_CLS_StringItem::stringItemWithName("s", val(def), true, false, 1000, min, max, type, false, false);
}

// Choices are added in the order given and duplicates are kept, which the list operations below
// rely on.
std::shared_ptr<QV27T4W8_CLS_PickOneItem> pickOne(const std::vector<std::string> &choices, const std::string &def) {
    auto item = QV27T4W8_CLS_PickOneItem::pickOneItemWithName("p", val(def), true, false, 1000);
    for (const auto &c : choices) item->addElement(QV27T4W8_CLS_Element::elementWithValue(val(c)));
    return item;
}

// Starts without conditions, so it can serve as an unconditional constraint or as the base to
// which whenEqual adds one.
ConstraintPtr always(ValuePtr fixed = nullptr, bool hidden = false) {
    return QV27T4W8_CLS_Constraint::constraintWithFixedValue(std::move(fixed), hidden);
}

ConstraintPtr whenEqual(const std::string &item, const std::string &value, ValuePtr fixed = nullptr) {
    auto c = always(std::move(fixed));
    c->addCondition(QV27T4W8_CLS_Equal::equalWithName(item, val(value)));
    return c;
}

// A bundle holding one Localizable.strings table.
class TestBundle {
  public:
    // Builds the smallest folder tree the bundle needs and opens it with English as its language,
    // so that lookups go to the table written here.
    explicit TestBundle(const std::string &strings) {
        // An array and not a pointer to a literal, because mkdtemp writes the chosen name over the
        // X characters.
        char pattern[] = "/tmp/items_bundleXXXXXX";
        root_ = mkdtemp(pattern);
        // Parents come before children, as mkdir creates one level at a time.
        for (auto dir : {"/Contents", "/Contents/Resources", "/Contents/Resources/en.lproj"})
            mkdir((root_ + dir).c_str(), 0755);
        // The temporary stream is closed at the end of this statement, so the table is complete on
        // disk before the bundle is opened.
        std::ofstream(root_ + "/Contents/Resources/en.lproj/Localizable.strings") << strings;
        bundle = platform::Bundle::open(root_);
        bundle->setLanguages({"en"});
    }
    ~TestBundle() { std::system(("rm -rf '" + root_ + "'").c_str()); }
    BundlePtr bundle;

  private:
    std::string root_;
};

} // namespace

TEST(Value, NumericReadingsEqualityAndArchive) {
    // Each row gives one text and what every numeric reading makes of it. Leading blanks and a
    // sign are accepted, reading stops at the first character that does not fit, and text without
    // a number reads 0.
    struct Case {
        const char *text;
        // Too large numbers stop at the limits of the type: "99999999999" reads 2147483647 here
        // but keeps its value in 64 bits. The lowest value is written as -2147483647 - 1 because
        // 2147483648 does not fit an int literal.
        std::int32_t i32;
        std::int64_t i64;
        // Unlike the integer readings this one takes fraction and exponent: "+3.75e2x" is 375 here
        // but 3 as an integer, and "1e999" overflows to infinity while the integer reading is 1.
        double real;
        // Of these texts only the lower-case "yes" is true; neither "YES" nor the number 42 is.
        bool boolean;
    } cases[] = {
        {"42", 42, 42, 42.0, false},
        {"  -17abc", -17, -17, -17.0, false},
        {"+3.75e2x", 3, 3, 375.0, false},
        {"abc", 0, 0, 0.0, false},
        {"", 0, 0, 0.0, false},
        {".5", 0, 0, 0.5, false},
        {"99999999999", 2147483647, 99999999999LL, 99999999999.0, false},
        {"-99999999999999999999", -2147483647 - 1, INT64_MIN, -1e20, false},
        {"yes", 0, 0, 0.0, true},
        {"YES", 0, 0, 0.0, false},
        {"no", 0, 0, 0.0, false},
        {"1e999", 1, 1, HUGE_VAL, false},
    };
    for (const auto &c : cases) {
        V v(c.text);
        EXPECT_EQ(v.intValue(), c.i32) << c.text;
        EXPECT_EQ(v.longLongValue(), c.i64) << c.text;
        EXPECT_EQ(v.integerValue(), c.i64) << c.text;
        EXPECT_EQ(v.doubleValue(), c.real) << c.text;
        // The expected double is narrowed in the same way, so the comparison can be exact in spite
        // of rounding.
        EXPECT_EQ(v.floatValue(), static_cast<float>(c.real)) << c.text;
        EXPECT_EQ(v.boolValue(), c.boolean) << c.text;
    }
    // Equality looks at the string alone; different display texts do not make two values
    // different.
    EXPECT_TRUE(val("on", "An")->isEqual(*val("on", "Ein")));
    EXPECT_FALSE(val("on")->isEqual(*val("off")));
    // A subclass with the same string is still unequal, so the kind of the object is part of the
    // comparison.
    struct Derived : V {
        using V::V;
    };
    EXPECT_FALSE(val("on")->isEqual(Derived("on")));
    EXPECT_LT(val("a")->compare(*val("b")), 0);
    EXPECT_EQ(V::valueWithInteger(-5)->stringValue(), "-5");
    EXPECT_EQ(V::valueWithLong(INT64_MAX, std::string("max"))->stringValue(), "9223372036854775807");
    EXPECT_EQ(val("x")->description(), "QV27T4W8_CLS_Value { \"x\" }");

    auto archive = val("s", "shown")->encodeWithCoder();
    EXPECT_EQ(archive.stringForKey("string"), "s");
    EXPECT_EQ(archive.stringForKey("localizedString"), "shown");
    auto back = V::initWithCoder(archive);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->localizedValue(), "shown");
    // An archive without the string entry gives no value instead of an empty one.
    EXPECT_FALSE(V::initWithCoder(platform::PropertyList::dictionary()));
    // A missing display text stays missing through the archive and does not come back as an empty
    // string.
    EXPECT_FALSE(V::initWithCoder(val("plain")->encodeWithCoder())->localizedValue());
}

TEST(RangeItem, BoundsRoundingAndDisplay) {
    auto item = range(0, 100, 0, "50");
    // The rows build on each other. "101" and "-1" are outside 0 to 100 and leave the "100" of the
    // first row in place. "abc" is stored as written; its integer reading is 0, which lies within
    // the bounds.
    struct Case {
        const char *text, *expected;
    } sets[] = {{"100", "100"}, {"101", "100"}, {"-1", "100"}, {"abc", "abc"}, {"12.5", "12.5"}, {"0", "0"}};
    for (const auto &c : sets) {
        item->setValue(val(c.text));
        EXPECT_EQ(item->value()->stringValue(), c.expected) << c.text;
    }
    auto tenths = range(-1000, 1000, 1);
    // The number is multiplied by ten and rounded with halves away from zero: 1.25 becomes 12.5
    // and then 13, and -1.25 becomes -13. Huge numbers stop at the 64-bit limits rather than at
    // the item's bounds of 1000, and NaN gives 0.
    struct Round {
        double x;
        const char *expected;
    } rounds[] = {{1.25, "13"}, {-1.25, "-13"}, {0.04, "0"}, {1e300, "9223372036854775807"},
                  {-1e300, "-9223372036854775808"}, {NAN, "0"}};
    for (const auto &c : rounds) EXPECT_EQ(tenths->valueWithDouble(c.x, nullptr)->stringValue(), c.expected) << c.x;
    // The display text is made from the rounded integer 13, not from the 1.25 passed in.
    EXPECT_EQ(tenths->valueWithDouble(1.25, nullptr)->localizedValue(), "1.3");
    tenths->setValue(val("125"));
    EXPECT_EQ(tenths->realValue(), 12.5);

    // validValue moves a number to the nearest bound, where setValue would refuse it and keep the
    // old value.
    auto bounded = range(10, 20, 0);
    auto five = val("5", "five");
    auto low = bounded->validValue(five);
    EXPECT_EQ(low->stringValue(), "10");
    // Only the string is corrected; the display text of the value passed in is carried over, so
    // "five" now stands beside 10.
    EXPECT_EQ(low->localizedValue(), "five");
    EXPECT_EQ(bounded->validValue(val("25"))->stringValue(), "20");
    auto inside = val("15");
    // A value already within the bounds comes back as the same object, not as a copy.
    EXPECT_EQ(bounded->validValue(inside), inside);

    for (const char *separator : {".", ","}) {
        // The override ends with each round, so the second separator does not meet the first. The
        // measuring system is left as it is.
        platform::ScopedLocaleOverride locale(std::nullopt, std::string(separator));
        EXPECT_EQ(tenths->localizeValue(val("125"), nullptr), std::string("12") + separator + "5");
        // The whole part of -0.5 is zero, which has no sign of its own, so the minus has to be
        // written separately.
        EXPECT_EQ(tenths->localizeValue(val("-5"), nullptr), std::string("-0") + separator + "5");
        // 100 with exponent 2 shows as 1.00: exactly two digits follow the separator, zeros
        // included.
        EXPECT_EQ(range(0, 1000, 2)->localizeValue(val("100"), nullptr), std::string("1") + separator + "00");
        EXPECT_EQ(range(0, 1000, 0)->localizeValue(val("7"), nullptr), "7");
    }
}

TEST(StringItem, LengthsAndCharacterTypes) {
    // Each row gives a type, the two length limits and a text, with stored telling whether
    // setValue accepts it. Hexadecimal codes after a semicolon add characters to the type: 2D and
    // 2E admit the minus and the point of "-12.5". A part that is no code, such as zz, is passed
    // over without spoiling the others.
    struct Case {
        const char *type;
        std::int64_t min, max;
        const char *text;
        bool stored;
    } cases[] = {
        {"numeric", 1, 4, "1234", true},
        {"numeric", 1, 4, "12345", false},
        {"numeric", 1, 4, "12a", false},
        {"numeric", 1, 4, "", false},
        {"numeric", 1, 4, "def", true}, // the default always passes
        {"numeric", 0, 0, "", true},
        {"numeric", 0, 0, "1", false},
        {"printableascii", 0, 10, "a b~", true},
        {"printableascii", 0, 10, "a\x7F", false},
        {"printableascii", 0, 10, "a\tb", false},
        {"validpjl", 0, 10, "\t !\xC3\xA9", true},
        {"validpjl", 0, 10, "a\"b", false},
        {"validpjl", 0, 10, "\xE6\x97\xA5", false},
        {"numeric;2D,2E", 0, 10, "-12.5", true},
        {" numeric ; 0x2D , 2e ;", 0, 10, "-12.5", true},
        {"numeric;2D,zz", 0, 10, "-1", true},
        {"numeric;2D,2E;x", 0, 10, "-1", false}, // three parts: the type's set only
        {"numeric", 0, 10, "\xFF", false},
        {"nocheck", 0, 10, "\x01\xFF", true},
        {"", 0, 3, "any!", false},          // empty type: every character, lengths still hold
        {"", 0, 4, "any!", true},
        {"unknown", 0, 10, "1", false},     // unknown type: only the default
        {"numeric", -1, 10, "1", false},    // bounds compared unsigned: min is huge
        {"numeric", 0, -1, "123456789", true},
    };
    for (const auto &c : cases) {
        auto item = text(c.type, c.min, c.max);
        // Moves the item off its default where the type and lengths allow it. Otherwise the "def"
        // row would pass merely because a new item already holds "def".
        item->setValue(val("0"));
        item->setValue(val(c.text));
        EXPECT_EQ(item->value()->stringValue() == c.text, c.stored) << "\"" << c.type << "\" " << c.text;
    }
    // Empty text is valid before the type is even considered, so an unknown type does not refuse
    // it.
    EXPECT_TRUE(QV27T4W8_CLS_StringItem::VH_isValidString("", "unknown"));
    EXPECT_FALSE(QV27T4W8_CLS_StringItem::VH_characterSetWithType(""));
    // Type names are matched with their case, so "Numeric" is no known type.
    EXPECT_FALSE(QV27T4W8_CLS_StringItem::VH_characterSetWithType("Numeric"));
    // A string item shows the string itself and ignores a display text attached to the value.
    EXPECT_EQ(text("numeric", 0, 5)->localizeValue(val("12", "shown"), nullptr), "12");
}

TEST(PickOneItem, CheckCorrectsTheCurrentChoice) {
    PSDItemDictionary items;
    auto item = pickOne({"a", "b", "c"}, "b");
    items["p"] = item;
    // The result tells whether the check changed the value; b is among the choices and free, so
    // nothing happens.
    EXPECT_FALSE(item->applyConstraints(items));

    item->setValue(val("zzz")); // no choice has it: stored, then corrected
    EXPECT_EQ(item->value()->stringValue(), "zzz");
    EXPECT_TRUE(item->applyConstraints(items));
    EXPECT_EQ(item->value()->stringValue(), "b");

    // The undefined marker is exempt: no choice has it either, yet the check leaves it and reports
    // no change.
    item->setValue(val(QV27T4W8_CLS_PickOneItem::kUndefinedValue));
    EXPECT_FALSE(item->applyConstraints(items));
    EXPECT_EQ(item->value()->stringValue(), QV27T4W8_CLS_PickOneItem::kUndefinedValue);

    // The current choice becomes constrained: the first free choice wins.
    auto gate = QV27T4W8_CLS_CommonItem::commonItemWithName("gate", val("off"), true, false, 1);
    // The conditions name their item by text, so the gate must be in the dictionary for them to be
    // evaluated.
    items["gate"] = gate;
    item->setValue(val("b"));
    item->elementList()[0]->addConstraint(whenEqual("gate", "on"));
    item->elementList()[1]->addConstraint(whenEqual("gate", "on"));
    // The constraints are in place, but the gate is off, so b stays.
    EXPECT_FALSE(item->applyConstraints(items));
    gate->setValue(val("on"));
    EXPECT_TRUE(item->applyConstraints(items));
    // The default b is constrained as well, so the correction goes to c, the first choice still
    // free, and not to the default.
    EXPECT_EQ(item->value()->stringValue(), "c");
    // The check also leaves its finding on the choice, where the controls can read it.
    EXPECT_TRUE(item->elementList()[1]->isConstrained());

    // Every choice constrained: the value stays.
    item->elementList()[2]->addConstraint(whenEqual("gate", "on"));
    item->setValue(val("a"));
    item->applyConstraints(items);
    EXPECT_EQ(item->value()->stringValue(), "a");

    // A default no choice has: the value becomes the default, reported.
    auto orphan = pickOne({"x"}, "none");
    // Neither y nor the default "none" is among the choices, so the correction ends on a value
    // outside the list.
    orphan->setValue(val("y"));
    EXPECT_TRUE(orphan->applyConstraints(items));
    EXPECT_EQ(orphan->value()->stringValue(), "none");
}

TEST(PickOneItem, ChoiceListOperations) {
    // The value a stands at positions 0 and 2 so that the removals below can show how many of the
    // duplicates they take.
    auto item = pickOne({"a", "b", "a"}, "a");
    item->addElement(QV27T4W8_CLS_Element::elementWithValue(val("t", "Title")));
    EXPECT_EQ(item->indexOfValue(val("b")), 1u);
    EXPECT_EQ(item->indexOfSelectedValue(), 0u);
    // A value that is not found gives an empty optional. Index 0 is a valid result, so it has to
    // be told apart from "not found".
    EXPECT_FALSE(item->indexOfValue(val("zz")));
    EXPECT_EQ(item->elementByStringValue("t")->value()->localizedValue(), "Title");
    // The lookup compares contents: the element passed in is a new object that was never in the
    // list.
    EXPECT_EQ(item->indexOfElement(QV27T4W8_CLS_Element(val("b"))), 1u);
    // An index past the end is ignored, and the four choices stay.
    item->removeElementAtIndex(99);
    EXPECT_EQ(item->elementList().size(), 4u);
    item->removeElementWithTitle("Title");
    EXPECT_EQ(item->elementList().size(), 3u);
    // Only the first a goes: the list shrinks from three to two and the second a remains.
    item->removeElementWithValue(val("a"));
    EXPECT_EQ(item->elementList().size(), 2u);
    item->removeElementWithValue(val("zz"));
    // Removes the remaining a by equality. The removal of "zz" before it changed nothing, so b is
    // left alone in the list.
    item->removeElement(QV27T4W8_CLS_Element(val("a")));
    ASSERT_EQ(item->elementList().size(), 1u);
    EXPECT_EQ(item->elementList()[0]->value()->stringValue(), "b");
    item->removeAllElements();
    EXPECT_TRUE(item->elementList().empty());
    // One matching name is enough: "p" is the item's name, and "x" matches nothing.
    EXPECT_TRUE(containsPSDItemNames({item}, {"x", "p"}));
    EXPECT_FALSE(containsPSDItemNames({item}, {"x"}));
}

TEST(Items, CopiesShareChoicesAndConstraintsAndEqualityIgnoresTheConstrainedFlag) {
    auto item = pickOne({"a", "b"}, "a");
    item->addConstraint(always());
    auto copy = std::static_pointer_cast<QV27T4W8_CLS_PickOneItem>(item->copy());
    EXPECT_NE(copy.get(), item.get());
    // The value is a new object, while the choices and constraints are shared. A change made
    // inside a shared choice is therefore seen by both items.
    EXPECT_NE(copy->value().get(), item->value().get());
    EXPECT_EQ(copy->elementList()[0].get(), item->elementList()[0].get());
    EXPECT_EQ(copy->constraints()[0].get(), item->constraints()[0].get());
    EXPECT_TRUE(copy->isEqual(*item));
    // The constrained flag is a result of the last check and does not count for equality; the
    // hidden flag does.
    copy->setIsConstrained(true);
    EXPECT_TRUE(copy->isEqual(*item));
    copy->setHidden(true);
    EXPECT_FALSE(copy->isEqual(*item));
    copy->addElement(QV27T4W8_CLS_Element::elementWithValue(val("c")));
    // Copy and original have separate lists of the same elements, so adding to one leaves the
    // other's length alone.
    EXPECT_EQ(item->elementList().size(), 2u);

    auto plain = QV27T4W8_CLS_CommonItem::commonItemWithName("p", val("a"), true, false, 1000);
    // A plain item compared with a pick-one item of the same fields: the
    // kind test is on the other object.
    auto samePlain = pickOne({}, "a");
    // The result depends on which side is asked. The plain item accepts the pick-one item, but the
    // pick-one item does not accept the plain one.
    EXPECT_TRUE(plain->isEqual(*samePlain));
    EXPECT_FALSE(samePlain->isEqual(*plain));
    EXPECT_FALSE(range(0, 5, 0)->isEqual(*range(0, 6, 0)));
    EXPECT_FALSE(text("numeric", 0, 5)->isEqual(*text("alphabet", 0, 5)));

    auto element = QV27T4W8_CLS_Element::elementWithValue(val("a"));
    auto elementCopy = element->copy();
    // An element's copy shares the value object, unlike the copy of an item.
    EXPECT_EQ(elementCopy->value().get(), element->value().get());
    EXPECT_TRUE(elementCopy->isEqual(*element));
    EXPECT_EQ(element->description(), "QV27T4W8_CLS_Element(QV27T4W8_CLS_Value { \"a\" })");
    EXPECT_EQ(plain->description(),
              "QV27T4W8_CLS_CommonItem {name:\"p\", value:\"QV27T4W8_CLS_Value { \"a\" }\", constraints:(\n)}");
}

TEST(Items, DefaultsRestoreAndIgnoreConstraint) {
    // A default of the form "@measure:A4, Letter" holds two alternatives: the first for metric
    // locales, the second for the others, with the blank after the comma dropped. With fewer than
    // two parts, or another prefix, the text is kept as it is.
    struct Case {
        bool metric;
        const char *defaultText, *expected;
    } cases[] = {
        {true, "@measure:A4, Letter", "A4"},
        {false, "@measure:A4, Letter", "Letter"},
        {true, "@refitem:other", "@refitem:other"},
        {true, "@measure:one", "@measure:one"},
        {true, "plain", "plain"},
    };
    for (const auto &c : cases) {
        // Must be in force before the item is made, and stays so until the end of the round.
        platform::ScopedLocaleOverride locale(c.metric, std::nullopt);
        auto item = QV27T4W8_CLS_CommonItem::commonItemWithName("i", val(c.defaultText), true, true, 5);
        EXPECT_EQ(item->defaultValue()->stringValue(), c.expected) << c.defaultText;
        // A new item uses one object for both the value and the default.
        EXPECT_EQ(item->value(), item->defaultValue());
        EXPECT_TRUE(item->hidden());
    }
    auto item = QV27T4W8_CLS_CommonItem::commonItemWithName("i", val("d"), true, false, 5);
    auto v = val("x");
    item->setValue(v);
    EXPECT_EQ(item->value(), v); // stored itself
    // A null value is ignored and the previous one stays.
    item->setValue(nullptr);
    EXPECT_EQ(item->value(), v);
    auto same = val("x", "other");
    item->setValueIgnoreConstraint(same);
    // An equal value is not stored, so the display text "other" is lost and the old object
    // remains.
    EXPECT_EQ(item->value(), v); // equal: unchanged
    item->setValueIgnoreConstraint(val("y"));
    EXPECT_EQ(item->value()->stringValue(), "y");
    item->restoreDefault();
    EXPECT_EQ(item->value()->stringValue(), "d");
    // Restoring puts in a separate object with the same string, unlike the shared one a new item
    // starts with.
    EXPECT_NE(item->value(), item->defaultValue());
}

TEST(Items, DisplayTexts) {
    // The table is laid out for the order of the lookup: first item name and value joined, as in
    // "p_a", then the bare value. The entry "p_c" translates to itself, which counts as no
    // translation, so c goes on to "Plain C".
    TestBundle b("\"p_a\" = \"Choice A\";\n\"b\" = \"Plain B\";\n\"p_c\" = \"p_c\";\n\"c\" = \"Plain C\";");
    auto item = pickOne({"a", "b"}, "a");
    struct Case {
        ValuePtr value;
        const char *expected;
    } cases[] = {
        {val("a"), "Choice A"}, {val("b"), "Plain B"}, {val("c"), "Plain C"},
        {val("a", "Own"), "Own"}, {val("zz"), "zz"},
    };
    for (const auto &c : cases) EXPECT_EQ(item->localizeValue(c.value, b.bundle), c.expected) << c.value->stringValue();
    // Without a bundle there is nothing to look up, and the bare string is shown.
    EXPECT_EQ(item->localizeValue(val("a"), nullptr), "a");

    // The entries of the combo box follow the same order. The last row differs: a display text
    // that is just the key "p_a" is not shown, and the bare value "a" takes its place.
    struct CBCase {
        ValuePtr value;
        const char *expected;
    } entries[] = {{val("a"), "Choice A"}, {val("b"), "Plain B"}, {val("a", "Own"), "Own"}, {val("a", "p_a"), "a"}};
    for (const auto &c : entries) {
        QV27T4W8_CLS_CBObjectValue entry(QV27T4W8_CLS_Element::elementWithValue(c.value), "p");
        EXPECT_EQ(entry.localizedValue(b.bundle), c.expected);
        EXPECT_EQ(entry.stringValue(), c.value->stringValue());
        EXPECT_FALSE(entry.isConstrained());
        EXPECT_EQ(entry.copy().itemName(), "p");
    }
}
