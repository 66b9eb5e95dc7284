/*
 * Exercises CapAttribute and its integer, double and string subclasses: kinds, names, child lists,
 * ranges, defaults and Required texts. Children and localised values go in as raw pointers that
 * the capability takes over, while a removed child belongs to the caller again. codeOf runs an
 * action that may be refused; 1 is the code expected here for a refusal and 0 for an accepted
 * call. Names matter, because some setters refuse a default for job-hold, which the capability
 * table marks as required.
 */
#include "CapAttribute.h"
#include "CapDoubleType.h"
#include "CapIntegerType.h"
#include "CapStringType.h"
#include "EAttrType.h"
#include "JmfFactory.h"
#include "JtRuntimeException.h"
#include "exception_code.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A capability that reports its deletion, to follow the order of deletion.
class Traced : public CapAttribute {
  public:
    // The log is held by reference, so it has to outlive each Traced object; the test declares it
    // before the parent.
    Traced(std::string name, std::vector<std::string> &log)
        : CapAttribute(EAttrType::UNKNOWN_TYPE, name), log(log) {}
    // This body runs before the base destructor deletes the children, so a parent is logged ahead
    // of them, and getName still works because the base part is intact.
    ~Traced() override { log.push_back(getName()); }

  private:
    std::vector<std::string> &log;
};

TEST(CapAttributeTest, KindTexts) {
    // The text is not always the constant's name: DOUBLE_TYPE gives NUMBER_TYPE and
    // INSERTSHEET_TYPE gives INSERT_SHEET_TYPE. The factory looks a kind up by this text and must
    // return the very same object, which lets code compare kinds by pointer.
    const std::pair<EAttrType *, const char *> cases[] = {
        {EAttrType::STRING_TYPE, "STRING_TYPE"},       {EAttrType::INTEGER_TYPE, "INTEGER_TYPE"},
        {EAttrType::DOUBLE_TYPE, "NUMBER_TYPE"},       {EAttrType::JTOBJ_TYPE, "JTOBJ_TYPE"},
        {EAttrType::EXTNOBJ_TYPE, "EXTNOBJ_TYPE"},     {EAttrType::XYPAIR_TYPE, "XYPAIR_TYPE"},
        {EAttrType::RECTANGLE_TYPE, "RECTANGLE_TYPE"}, {EAttrType::MATRIX_TYPE, "MATRIX_TYPE"},
        {EAttrType::TIMEPERIOD_TYPE, "TIMEPERIOD_TYPE"}, {EAttrType::UNKNOWN_TYPE, "UNKNOWN_TYPE"},
        {EAttrType::TRIM_TYPE, "TRIM_TYPE"},           {EAttrType::INSERTSHEET_TYPE, "INSERT_SHEET_TYPE"},
    };
    for (const auto &c : cases) {
        ASSERT_NE(c.first, nullptr);
        EXPECT_STREQ(c.first->toString(), c.second);
        EXPECT_EQ(c.first->getEnumName(), "EAttrType");
        EXPECT_EQ(JmfFactory::getEnum(c.second, "EAttrType"), c.first) << "registered";
    }
    EXPECT_EQ(CapDoubleType("x").getType(), EAttrType::DOUBLE_TYPE);
    EXPECT_EQ(CapIntegerType("x").getType(), EAttrType::INTEGER_TYPE);
    EXPECT_EQ(CapStringType("x").getType(), EAttrType::STRING_TYPE);
}

TEST(CapAttributeTest, NamesAndRefusals) {
    EXPECT_EQ(CapIntegerType().getName(), " ");
    EXPECT_EQ(CapDoubleType().getName(), " ");
    EXPECT_EQ(CapStringType().getName(), " ");
    EXPECT_EQ(codeOf([] { CapIntegerType(""); }), 1);
    EXPECT_EQ(codeOf([] { CapAttribute(EAttrType::STRING_TYPE, std::string()); }), 1);

    // A refused localised name stays the caller's.
    std::unique_ptr<LocalizedString> name(new LocalizedString("job-copies"));
    // get() leaves ownership with the unique_ptr, so a constructor that deleted the name before
    // throwing would cause a second deletion. The accepted call below uses release() because that
    // capability takes the name over.
    EXPECT_EQ(codeOf([&] { CapAttribute(nullptr, name.get()); }), 1);
    EXPECT_EQ(codeOf([] { CapAttribute(EAttrType::STRING_TYPE, static_cast<LocalizedString *>(nullptr)); }), 1);
    CapAttribute owner(EAttrType::INTEGER_TYPE, name.release());
    EXPECT_EQ(owner.getName(), "job-copies");

    owner.addLoc("", "Help", "Copies");
    // The entry with an empty second argument is not stored, so de gives null, while the empty
    // language and en-us lead to the same entry.
    owner.addLoc("de", "", "Kopien");
    ASSERT_NE(owner.getLoc(""), nullptr);
    EXPECT_EQ(owner.getLoc("en-us")->getLocValue(), "Copies");
    EXPECT_EQ(owner.getLoc("de"), nullptr);
    EXPECT_EQ(owner.getAttributeLoc()->getLoc("en-us"), owner.getLoc(""));
}

TEST(CapAttributeTest, ChildrenNamedABA) {
    std::vector<std::string> log;
    auto parent = std::make_unique<Traced>("parent", log);
    parent->addChildCapability(new Traced("A", log));
    parent->addChildCapability(nullptr);
    CapAttribute *more[] = {new Traced("B", log), nullptr, new Traced("A", log)};
    // Nulls are skipped, both inside the array and as the array itself, so the children are A, B,
    // A at indices 0 to 2.
    parent->addChildCapabilities(more, 3);
    parent->addChildCapabilities(nullptr, 3);
    ASSERT_EQ(parent->getChildCapabilitiesCount(), 3);
    CapAttribute *firstA = parent->getChildCapability(0);
    CapAttribute *secondA = parent->getChildCapability(2);

    EXPECT_EQ(parent->findCapability("A"), 0);
    EXPECT_EQ(parent->findCapability("B"), 1);
    EXPECT_EQ(parent->findCapability("a"), -1);
    EXPECT_EQ(parent->findCapabilities("A"), (std::vector<int>{0, 2}));
    EXPECT_EQ(parent->getChildCapabilities("A"), (std::vector<CapAttribute *>{firstA, secondA}));
    EXPECT_EQ(parent->getChildCapability("A"), firstA);
    EXPECT_EQ(parent->getChildCapability("C"), nullptr);
    for (int index : {-1, 3}) {
        EXPECT_EQ(parent->getChildCapability(index), nullptr);
        EXPECT_EQ(parent->removeChildCapability(index), nullptr);
    }
    EXPECT_EQ(parent->getChildCapabilitiesCount(), 3);
    EXPECT_EQ(parent->removeChildCapability("C"), nullptr);

    const std::vector<CapAttribute *> removed = parent->removeChildCapabilities("A");
    // Removal by name hands back the later match first, index 2 before index 0, the reverse of
    // getChildCapabilities. The caller must delete them.
    EXPECT_EQ(removed, (std::vector<CapAttribute *>{secondA, firstA}));
    ASSERT_EQ(parent->getChildCapabilitiesCount(), 1);
    EXPECT_EQ(parent->getChildCapability(0)->getName(), "B");
    for (CapAttribute *child : removed) delete child;
    EXPECT_EQ(log, (std::vector<std::string>{"A", "A"}));

    // Detached children are not deleted with the parent; the rest go last first.
    log.clear();
    parent->addChildCapabilities(std::vector<CapAttribute *>{new Traced("C", log), nullptr,
                                                             new Traced("D", log)});
    std::unique_ptr<CapAttribute> detached(parent->removeChildCapability("C"));
    parent->addChildCapability(new Traced("E", log));
    // The list went from B, C, D to B, D and then B, D, E, so after the parent's own entry come E,
    // D and B. C is logged when its own unique_ptr is reset.
    parent.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "E", "D", "B"}));
    detached.reset();
    EXPECT_EQ(log.back(), "C");

    CapAttribute holder(EAttrType::JTOBJ_TYPE, "holder");
    holder.addChildCapability(new CapIntegerType("x"));
    holder.addChildCapability(new CapIntegerType("y"));
    // Unlike removal by name, this returns the children in the order they were added, and the
    // emptied holder no longer deletes them.
    std::vector<CapAttribute *> all = holder.removeAllChildCapabilities();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->getName(), "x");
    EXPECT_EQ(holder.getChildCapabilitiesCount(), 0);
    for (CapAttribute *child : all) delete child;
}

TEST(NumericCapabilityTest, FirstRangeLendsTheDefault) {
    CapIntegerType copies("job-copies");
    EXPECT_FALSE(copies.isValid(0)) << "no ranges, no valid value";
    // A single value is kept as a range from 7 to 7. The refused range 4 to 2 adds nothing, so two
    // ranges remain, in order of adding.
    EXPECT_TRUE(copies.addValue(7));
    EXPECT_TRUE(copies.addRange(1, 3));
    EXPECT_FALSE(copies.addRange(4, 2));
    const std::vector<RangeLong *> ranges = copies.getRangeList();
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0]->toString(), "7");
    EXPECT_EQ(ranges[1]->toString(), "1 ~ 3");
    // Without a set default the lower end of the first range is lent out, 7 here although 1 is
    // smaller, and hasDefault stays false.
    EXPECT_EQ(copies.getDefault(), 7);
    EXPECT_FALSE(copies.hasDefault());
    EXPECT_TRUE(copies.setDefault(2));
    EXPECT_EQ(copies.getDefault(), 2);
    EXPECT_TRUE(copies.hasDefault());

    const struct {
        long value;
        bool valid;
    } cases[] = {{7, true}, {1, true}, {3, true}, {2, true}, {4, false}, {6, false}, {0, false}};
    for (const auto &c : cases) EXPECT_EQ(copies.isValid(c.value), c.valid) << c.value;

    CapIntegerType defaulted("job-copies");
    defaulted.setDefault(20);
    defaulted.addRange(1, 9);
    EXPECT_EQ(defaulted.getDefault(), 20) << "a set default stays";

    CapIntegerType open("job-copies");
    // An upper end of -1 means no upper limit, so it is accepted although it is below 5, unlike 4
    // to 2 above.
    EXPECT_TRUE(open.addRange(5, -1));
    EXPECT_TRUE(open.isValid(1000000));
    EXPECT_FALSE(open.isValid(4));
}

TEST(NumericCapabilityTest, RequiredNamesRefuseIntegerDefaults) {
    CapIntegerType hold("job-hold");
    hold.addValue(1);
    // The integer setter throws for this required name and the lent value 1 remains. Required on
    // an integer capability is separate text that starts empty. The same call on job-copies
    // passes, and the double class accepts a default even for job-hold.
    EXPECT_EQ(codeOf([&] { hold.setDefault(1); }), 1);
    EXPECT_FALSE(hold.hasDefault());
    EXPECT_EQ(hold.getDefault(), 1);
    EXPECT_EQ(hold.getRequired(), "") << "its own Required text, not the table's";
    hold.setRequired("true");
    EXPECT_EQ(hold.getRequired(), "true");

    CapIntegerType copies("job-copies");
    EXPECT_EQ(codeOf([&] { copies.setDefault(1); }), 0);

    CapDoubleType holdDouble("job-hold");
    EXPECT_TRUE(holdDouble.setDefault(1.5));
    EXPECT_EQ(holdDouble.getDefault(), 1.5);
}

TEST(NumericCapabilityTest, DoubleCopyLeavesOutLocalisationsAndChildren) {
    CapDoubleType weight("media-weight");
    weight.addRange(60.0, 300.0);
    weight.addValue(80.0);
    weight.setDefault(90.0);
    weight.addLoc("", "Help", "Weight");
    weight.addChildCapability(new CapDoubleType("child"));

    const CapDoubleType copy(weight);
    EXPECT_EQ(copy.getName(), "media-weight");
    EXPECT_EQ(copy.getLoc(""), nullptr);
    EXPECT_EQ(copy.getChildCapabilitiesCount(), 0);
    EXPECT_TRUE(copy.hasDefault());
    EXPECT_EQ(copy.getDefault(), 90.0);
    const std::vector<RangeDouble *> ranges = copy.getRangeList();
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0]->toString(), "60.0 ~ 300.0");
    EXPECT_EQ(ranges[1]->toString(), "80.0");
    EXPECT_NE(ranges[0], weight.getRangeList()[0]) << "the copy owns ranges of its own";

    CapDoubleType unset("media-weight");
    unset.addRange(2.5, 3.0);
    // Copying keeps the difference between a set default and a lent one: 2.5 comes from the copied
    // first range and hasDefault remains false.
    const CapDoubleType unsetCopy(unset);
    EXPECT_FALSE(unsetCopy.hasDefault());
    EXPECT_EQ(unsetCopy.getDefault(), 2.5);

    const struct {
        double value;
        bool valid;
    } cases[] = {{60.0, true}, {80.0000005, true}, {300.0, true}, {59.0, false}, {1e12, false}};
    for (const auto &c : cases) EXPECT_EQ(copy.isValid(c.value), c.valid) << c.value;
}

TEST(StringCapabilityTest, NewCapability) {
    const CapStringType fresh("job-collate");
    EXPECT_EQ(fresh.getState(), CapStringType::ENUMERATION_STATE);
    EXPECT_TRUE(fresh.getValueList().empty());
    EXPECT_FALSE(fresh.hasDefault());
    EXPECT_EQ(fresh.getDefault(), "");
    EXPECT_EQ(fresh.getRegularExpression(), "");
    EXPECT_EQ(CapStringType::BOOLEAN_STATE, 0);
    EXPECT_EQ(CapStringType::NAME_STATE, 1);
    EXPECT_EQ(CapStringType::ENUMERATION_STATE, 2);
    EXPECT_EQ(CapStringType::STRING_STATE, 3);
}

TEST(StringCapabilityTest, Values) {
    CapStringType collate("job-collate");
    EXPECT_FALSE(collate.addValue(std::string()));
    EXPECT_FALSE(collate.addValue(static_cast<LocalizedString *>(nullptr)));
    EXPECT_TRUE(collate.addValue("Sheet"));
    // Duplicates are kept: two Sheet entries with None and Job make four, and a lookup finds the
    // earlier Sheet.
    EXPECT_TRUE(collate.addValue("Sheet"));
    EXPECT_TRUE(collate.addValue("None", true));
    auto *localised = new LocalizedString("Job");
    localised->addLoc("de", "Hilfe", "Auftrag");
    // The capability keeps this very object rather than a copy, as the lookup of Job below shows,
    // so the test does not delete it.
    EXPECT_TRUE(collate.addValue(localised));

    const std::vector<LocalizedString *> values = collate.getValueList();
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0]->getName(), "Sheet");
    EXPECT_EQ(values[1]->getName(), "Sheet");
    EXPECT_EQ(collate.getValueLoc("Sheet"), values[0]);
    EXPECT_EQ(collate.getValueLoc("Job"), localised);
    EXPECT_TRUE(collate.hasDefault());
    EXPECT_EQ(collate.getDefault(), "None");

    const struct {
        const char *value;
        bool valid;
    } cases[] = {{"Sheet", true}, {"None", true}, {"Job", true}, {"sheet", false},
                 {"Sheet ", false}, {"", false}};
    for (const auto &c : cases) {
        EXPECT_EQ(collate.isValid(c.value), c.valid) << c.value;
        EXPECT_EQ(collate.getValueLoc(c.value) != nullptr, c.valid) << c.value;
    }

    // A refused value still reaches setDefault, and the default is not checked.
    CapStringType free("job-name");
    EXPECT_TRUE(free.addValue("", true));
    // hasDefault, not the text, tells an empty default from none: a new capability also gives an
    // empty text, but with hasDefault false.
    EXPECT_TRUE(free.hasDefault());
    EXPECT_EQ(free.getDefault(), "");
    EXPECT_TRUE(free.getValueList().empty());
    EXPECT_TRUE(free.setDefault("Unlisted"));
    EXPECT_TRUE(free.addValue("Listed", false));
    EXPECT_EQ(free.getDefault(), "Unlisted");
}

TEST(StringCapabilityTest, RequiredAndPattern) {
    CapStringType hold("job-hold");
    // The value is added before the default is set, so the throw leaves Held in the list and no
    // default behind.
    EXPECT_EQ(codeOf([&] { hold.addValue("Held", true); }), 1);
    ASSERT_EQ(hold.getValueList().size(), 1u) << "the value stays in the list";
    EXPECT_FALSE(hold.hasDefault());
    // Unlike the integer class, a string capability with no Required text of its own falls back on
    // the table, and its own text wins once set.
    EXPECT_EQ(hold.getRequired(), "true") << "the table's Required";
    hold.setRequired("own");
    EXPECT_EQ(hold.getRequired(), "own");
    EXPECT_EQ(CapStringType("job-copies").getRequired(), "");

    CapStringType name("job-name");
    // An empty pattern is refused and cannot clear one set earlier, so [A-Z]+ survives the second
    // attempt.
    EXPECT_FALSE(name.setRegularExpression(""));
    EXPECT_TRUE(name.setRegularExpression("[A-Z]+"));
    EXPECT_FALSE(name.setRegularExpression(""));
    EXPECT_EQ(name.getRegularExpression(), "[A-Z]+");
    EXPECT_TRUE(name.addValue("lower case")) << "the pattern is only stored";
    name.setState(CapStringType::STRING_STATE);
    EXPECT_EQ(name.getState(), CapStringType::STRING_STATE);
}

} // namespace
