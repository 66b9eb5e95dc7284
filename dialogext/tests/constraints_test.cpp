/*
 * Checks conditions, constraints and fixed-value macros on a small dictionary of items, without a
 * database. A condition compares one named item with a value, and a constraint is active when its
 * conditions hold for the dictionary. An item given constraints takes its value and hidden flag
 * from the first active one, with the fixed value passing through the macro step on the way. The
 * parser behind that step is also tested by itself. Results of the measure macro depend on the
 * metric setting, so a scoped locale override must be in place before the call.
 */
#include "model/Constraint.h"
#include "model/PSDItem.h"

#include <platform/locale.h>

#include <gtest/gtest.h>

using V = QV27T4W8_CLS_Value;
using Parser = QV27T4W8_CLS_PSDMacroParser;

namespace {

ValuePtr val(const std::string &s, std::optional<std::string> shown = std::nullopt) {
    return V::valueWithString(s, std::move(shown));
}

// "a" is switched to "on" while "b" and "target" stay "off", so at the start a condition on "on"
// holds for "a" and fails for "b".
struct Fixture {
    Fixture() {
        for (const char *name : {"a", "b", "target"})
            items[name] = QV27T4W8_CLS_CommonItem::commonItemWithName(name, val("off"), true, false, 1000);
        // The shown text "An" differs from the stored "on", so the conditions below match only
        // because the shown text is not compared.
        items["a"]->setValue(val("on", std::string("An")));
    }
    PSDItemDictionary items;
};

} // namespace

TEST(Conditions, EqualAndNotEqualWithMissingItems) {
    Fixture f;
    // A missing item counts as not equal: the equal condition is then inactive and the not-equal
    // condition active.
    struct Case {
        bool equal;
        const char *name, *value;
        bool active;
    } cases[] = {
        {true, "a", "on", true},       {true, "a", "off", false},     {true, "missing", "on", false},
        {false, "a", "on", false},     {false, "a", "off", true},     {false, "missing", "on", true},
    };
    for (const auto &c : cases) {
        ConditionPtr condition = c.equal ? ConditionPtr(QV27T4W8_CLS_Equal::equalWithName(c.name, val(c.value)))
                                         : ConditionPtr(QV27T4W8_CLS_NotEqual::notEqualWithName(c.name, val(c.value)));
        EXPECT_EQ(condition->isActiveForItems(f.items), c.active) << c.equal << c.name << c.value;
    }
    auto eq = QV27T4W8_CLS_Equal::equalWithName("a", val("on"));
    EXPECT_EQ(eq->description(), "QV27T4W8_CLS_Equal {name:\"a\", value:\"QV27T4W8_CLS_Value { \"on\" }\"}");
    EXPECT_TRUE(eq->isEqual(*QV27T4W8_CLS_Equal::equalWithName("a", val("on", std::string("x")))));
    // Name and value agree here; the kind of condition alone makes the two unequal.
    EXPECT_FALSE(eq->isEqual(*QV27T4W8_CLS_NotEqual::notEqualWithName("a", val("on"))));
    EXPECT_FALSE(eq->isEqual(*QV27T4W8_CLS_Equal::equalWithName("b", val("on"))));
}

TEST(Constraints, ActivityEqualityAndText) {
    Fixture f;
    // With no conditions there is nothing to fail, so the constraint is active.
    auto none = QV27T4W8_CLS_Constraint::constraintWithFixedValue(nullptr, false);
    EXPECT_TRUE(none->isActiveForItems(f.items));
    auto two = QV27T4W8_CLS_Constraint::constraintWithFixedValue(val("x"), false);
    two->addCondition(QV27T4W8_CLS_Equal::equalWithName("a", val("on")));
    two->addCondition(QV27T4W8_CLS_Equal::equalWithName("b", val("on")));
    // "b" is still "off", and one failing condition is enough to make the constraint inactive.
    EXPECT_FALSE(two->isActiveForItems(f.items));
    f.items["b"]->setValue(val("on"));
    EXPECT_TRUE(two->isActiveForItems(f.items));
    EXPECT_EQ(two->conditions().size(), 2u);

    auto withoutFixed = QV27T4W8_CLS_Constraint::constraintWithFixedValue(nullptr, false);
    withoutFixed->setConditionList(two->conditions());
    // The condition lists are the same, so the difference comes from the absent fixed value.
    EXPECT_FALSE(withoutFixed->isEqual(*two));
    auto same = QV27T4W8_CLS_Constraint::constraintWithFixedValue(val("x", std::string("X")), false);
    same->setConditionList(two->conditions());
    EXPECT_TRUE(same->isEqual(*two));
    // The second argument, the hidden flag, takes part in equality too.
    EXPECT_FALSE(QV27T4W8_CLS_Constraint::constraintWithFixedValue(nullptr, true)->isEqual(*none));
    // An absent fixed value prints as "(null)", and an empty condition list still has its line
    // break.
    EXPECT_EQ(none->description(), "QV27T4W8_CLS_Constraint {fixedValue:\"(null)\", conditions:(\n)}");
    auto one = QV27T4W8_CLS_Constraint::constraintWithFixedValue(val("x"), false);
    one->addCondition(QV27T4W8_CLS_NotEqual::notEqualWithName("a", val("on")));
    EXPECT_EQ(one->description(),
              "QV27T4W8_CLS_Constraint {fixedValue:\"QV27T4W8_CLS_Value { \"x\" }\", conditions:(\n"
              "    QV27T4W8_CLS_NotEqual {name:\"a\", value:\"QV27T4W8_CLS_Value { \"on\" }\"}\n)}");
}

TEST(Constraints, PassTakesTheFirstActiveConstraint) {
    Fixture f;
    auto target = std::static_pointer_cast<QV27T4W8_CLS_CommonItem>(f.items["target"]);
    auto first = QV27T4W8_CLS_Constraint::constraintWithFixedValue(val("first"), true);
    first->addCondition(QV27T4W8_CLS_Equal::equalWithName("a", val("on")));
    target->addConstraint(first);
    // This constraint has no conditions and is active from the start, so only its place behind the
    // first one keeps it from being used.
    target->addConstraint(QV27T4W8_CLS_Constraint::constraintWithFixedValue(val("second"), false));
    EXPECT_TRUE(target->applyConstraints(f.items));
    EXPECT_EQ(target->value()->stringValue(), "first");
    EXPECT_TRUE(target->isConstrained());
    EXPECT_TRUE(target->hidden());
    EXPECT_FALSE(target->applyConstraints(f.items)); // nothing changes twice

    f.items["a"]->setValue(val("off"));
    EXPECT_TRUE(target->applyConstraints(f.items));
    EXPECT_EQ(target->value()->stringValue(), "second");
    EXPECT_FALSE(target->hidden());

    // No active constraint: unconstrained and not hidden.
    target->setConstraintList({});
    // The hidden flag was already false before this pass, so the reported change does not come
    // from it.
    EXPECT_TRUE(target->applyConstraints(f.items));
    EXPECT_FALSE(target->isConstrained());
    EXPECT_FALSE(target->hidden());
}

TEST(Constraints, FixedValueMacros) {
    struct Case {
        bool metric;
        const char *fixed;
        const char *expected; // the target's value after the pass
        bool changed;
    } cases[] = {
        {true, "@refitem: a\t", "on", true},
        {true, "@measure:10, 20", "10", true},
        {false, "@measure:10, 20", "20", true},
        {true, "@refitem:missing", "off", true},  // active, value unchanged; the flag changes
        {true, "@other", "off", true},
        {true, "off", "off", true},
    };
    // The target starts each round as "off" and unconstrained. Becoming constrained is a change in
    // itself, so the pass returns true even where the value stays "off", as with the unknown macro
    // "@other".
    for (const auto &c : cases) {
        platform::ScopedLocaleOverride locale(c.metric, std::nullopt);
        Fixture f;
        auto target = std::static_pointer_cast<QV27T4W8_CLS_CommonItem>(f.items["target"]);
        target->addConstraint(QV27T4W8_CLS_Constraint::constraintWithFixedValue(val(c.fixed), false));
        EXPECT_EQ(target->applyConstraints(f.items), c.changed) << c.fixed;
        EXPECT_EQ(target->value()->stringValue(), c.expected) << c.fixed;
        EXPECT_TRUE(target->isConstrained());
    }
    Fixture f;
    auto ref = QV27T4W8_CLS_CommonItem::VH_applyMacroFromValue(val("@refitem:a"), f.items);
    EXPECT_EQ(ref, f.items["a"]->value()); // the other item's value object itself
    auto plain = val("x");
    // A value that is not a macro comes back as the same object, not as a copy.
    EXPECT_EQ(QV27T4W8_CLS_CommonItem::VH_applyMacroFromValue(plain, f.items), plain);
}

TEST(MacroParser, Forms) {
    EXPECT_TRUE(Parser::isMacroString("@x"));
    EXPECT_FALSE(Parser::isMacroString(""));
    EXPECT_FALSE(Parser::isMacroString("x@"));
    // A measure needs exactly two parts split by a comma, the first for metric and the second for
    // other locales. Spaces and tabs around a part are dropped, and text before the "@" is
    // allowed. A lone comma gives two empty parts, so the result is an empty string and not a
    // missing one.
    struct Case {
        bool metric;
        const char *text;
        std::optional<std::string> expected;
    } measures[] = {
        {true, "@measure: 210 \t, 8.5 ", std::string("210")},
        {false, "@measure: 210 \t, 8.5 ", std::string("8.5")},
        {true, "@measure:one", std::nullopt},
        {false, "@measure:a,b,c", std::nullopt},
        {true, "@measure:a,b,c", std::nullopt},
        {true, "prefix @measure:a,b", std::string("a")},
        {true, "@measure:,", std::string("")},
        {true, "measure:a,b", std::nullopt},
    };
    for (const auto &c : measures) {
        platform::ScopedLocaleOverride locale(c.metric, std::nullopt);
        EXPECT_EQ(Parser::parseMeasureMacroString(c.text), c.expected) << c.text << " " << c.metric;
    }
    // An empty name is still a parsed macro, unlike the last case, where the keyword does not
    // match and nothing is returned.
    EXPECT_EQ(Parser::parseRefitemMacroString("@refitem:"), "");
    EXPECT_EQ(Parser::parseRefitemMacroString("@refitem: \tname \t"), "name");
    EXPECT_FALSE(Parser::parseRefitemMacroString("@ref:name"));
}
