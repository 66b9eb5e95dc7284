/*
 * Builds number pairs and four-number boxes from text or from ready component capabilities, then
 * checks both the components and the texts written back from them. The reading tests walk tables
 * whose rows hold the input, the expected ranges of each component and the expected output texts.
 * Ranges of the components belong together by position, so a gap in one of them has to be filled
 * with padding when a group is written. The other tests cover padding, defaults and ownership: a
 * constructor that succeeds takes the components over, one that refuses leaves them with the
 * caller.
 */
#include "CapRectangleType.h"
#include "CapXYPairType.h"
#include "exception_code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The ranges of a component as "lower~upper" texts.
std::vector<std::string> ranges(const CapDoubleType *component) {
    // The texts keep the order of the range list and repeat duplicates, so comparing them checks
    // order and count as well. A range with equal bounds shows as one number, such as "0.0".
    std::vector<std::string> texts;
    for (const RangeDouble *r : component->getRangeList()) texts.push_back(r->toString());
    return texts;
}

// A missing default shows as "-", so it cannot be mistaken for a default of 0. std::to_string
// writes six decimals, which is why the table expects "7.000000" for 7.
std::string defaultOf(const CapDoubleType *component) {
    return component->hasDefault() ? std::to_string(component->getDefault()) : "-";
}

using Texts = std::vector<std::string>;

TEST(CapXYPairTypeTest, DecimalReadingAndWriting) {
    const struct {
        // In this reading the token "0" is padding, not a number. "0 5" leaves x without a range,
        // and the gap is written as "0" in the decimal list but as "1" in the integer one. "0.0 5"
        // gives x a real zero, which comes back as "0.0" and "0".
        const char *allowed, *defaults;
        Texts x, y;
        // A default text of two tokens is judged token by token: "A4 5" sets y alone. Three tokens
        // set nothing, yet the allowed values of that row are still read.
        const char *xDefault, *yDefault;
        // The three lists end with a blank after the last group, the two default texts do not. The
        // step list puts a 1 behind each pair, on both sides of a range: "100 100 ~ 320 450"
        // becomes "100 100 1 ~ 320 450 1 ".
        const char *list, *asLong, *step, *defaultXY, *defaultAsInt;
    } cases[] = {
        {"210 297", "", {"210.0"}, {"297.0"}, "-", "-", "210.0 297.0 ", "210 297 ", "210 297 1 ", "", ""},
        {"100 100 ~ 320 450", "", {"100.0 ~ 320.0"}, {"100.0 ~ 450.0"}, "-", "-",
         "100.0 100.0 ~ 320.0 450.0 ", "100 100 ~ 320 450 ", "100 100 1 ~ 320 450 1 ", "", ""},
        {"0 5", "", {}, {"5.0"}, "-", "-", "0 5.0 ", "1 5 ", "1 5 1 ", "", ""},
        {"0.0 5", "", {"0.0"}, {"5.0"}, "-", "-", "0.0 5.0 ", "0 5 ", "0 5 1 ", "", ""},
        {"1 2 3 4 5 6", "7 8", {"1.0", "3.0", "5.0"}, {"2.0", "4.0", "6.0"},
         "7.000000", "8.000000", "1.0 2.0 3.0 4.0 5.0 6.0 ", "1 2 3 4 5 6 ",
         "1 2 1 3 4 1 5 6 1 ", "7.0 8.0", "7 8"},
        {"1 2 3 0", "", {"1.0", "3.0"}, {"2.0"}, "-", "-", "1.0 2.0 3.0 0 ", "1 2 3 1 ",
         "1 2 1 3 1 1 ", "", ""},
        {"0 5 ~ 0 10", "", {}, {"5.0 ~ 10.0"}, "-", "-", "0 5.0 ~ 0 10.0 ", "1 5 ~ 1 10 ",
         "1 5 1 ~ 1 10 1 ", "", ""},
        {"  210 297  ", "0 5", {"210.0"}, {"297.0"}, "-", "5.000000", "210.0 297.0 ", "210 297 ",
         "210 297 1 ", "0 5.0", "0 5"},
        {"210 297", "2.5 0", {"210.0"}, {"297.0"}, "2.500000", "-", "210.0 297.0 ", "210 297 ",
         "210 297 1 ", "2.5 0", "2.5 0"},
        {"210 297", "1 2 3", {"210.0"}, {"297.0"}, "-", "-", "210.0 297.0 ", "210 297 ",
         "210 297 1 ", "", ""},
        {"210 297", "A4 5", {"210.0"}, {"297.0"}, "-", "5.000000", "210.0 297.0 ", "210 297 ",
         "210 297 1 ", "0 5.0", "0 5"},
        // Refused as a whole: a lone token, a refused range, a word; the default is ignored.
        {"1 2 3", "4 5", {}, {}, "-", "-", "", "", "", "", ""},
        {"5 1 ~ 0 3", "4 5", {}, {}, "-", "-", "", "", "", "", ""},
        {"A4 5", "4 5", {}, {}, "-", "-", "", "", "", "", ""},
        // Too short to be read, whatever the default.
        {"", "4 5", {}, {}, "-", "-", "", "", "", "", ""},
        {"7", "4 5", {}, {}, "-", "-", "", "", "", "", ""},
    };
    for (const auto &c : cases) {
        // Both names are passed along with the texts, and the checks expect them on the components
        // even in rows whose text is refused.
        const CapXYPairType pair("Dimension", c.allowed, c.defaults, "x-name", "y-name");
        const std::string what = std::string("'") + c.allowed + "' / '" + c.defaults + "'";
        EXPECT_EQ(pair.getXCapability()->getName(), "x-name") << what;
        EXPECT_EQ(pair.getYCapability()->getName(), "y-name") << what;
        EXPECT_EQ(ranges(pair.getXCapability()), c.x) << what;
        EXPECT_EQ(ranges(pair.getYCapability()), c.y) << what;
        EXPECT_EQ(defaultOf(pair.getXCapability()), c.xDefault) << what;
        EXPECT_EQ(defaultOf(pair.getYCapability()), c.yDefault) << what;
        EXPECT_EQ(pair.getAllowedValueList(), c.list) << what;
        EXPECT_EQ(pair.getAllowedValueListAsInt(), c.asLong) << what;
        EXPECT_EQ(pair.getAllowedValueListStep(), c.step) << what;
        EXPECT_EQ(pair.getDefaultXY(), c.defaultXY) << what;
        EXPECT_EQ(pair.getDefaultXYAsInt(), c.defaultAsInt) << what;
    }
}

TEST(CapXYPairTypeTest, IntegerReading) {
    // Equal bounds shrink to one value, so "0 0 ~ 0 0" is written back as "0 0 " without a "~". A
    // word or an odd number of tokens refuses the whole text, leaving both components without
    // ranges.
    const struct {
        const char *allowed;
        Texts x, y;
        const char *asLong;
    } cases[] = {
        {"0 2", {"0.0"}, {"2.0"}, "0 2 "},
        {"1 1 ~ 4 4", {"1.0 ~ 4.0"}, {"1.0 ~ 4.0"}, "1 1 ~ 4 4 "},
        {"2 3 4 1", {"2.0", "4.0"}, {"3.0", "1.0"}, "2 3 4 1 "},
        {"0 0 ~ 0 0", {"0.0"}, {"0.0"}, "0 0 "},
        {"2 x", {}, {}, ""},
        {"2 3 4", {}, {}, ""},
    };
    for (const auto &c : cases) {
        // With false as the last argument "0" is an ordinary number: "0 2" gives x the value 0.0,
        // whereas the decimal reading of "0 5" leaves x empty.
        const CapXYPairType pair("NumberUp", c.allowed, "", "x", "y", false);
        EXPECT_EQ(ranges(pair.getXCapability()), c.x) << c.allowed;
        EXPECT_EQ(ranges(pair.getYCapability()), c.y) << c.allowed;
        EXPECT_EQ(pair.getAllowedValueListAsInt(), c.asLong) << c.allowed;
    }
}

TEST(CapXYPairTypeTest, ComponentsAndBaseConversion) {
    // Both components must come from new, because the pair deletes them together with itself.
    auto *x = new CapDoubleType("x");
    x->addRange(1, 2);
    auto *y = new CapDoubleType("y");
    y->addValue(3);
    y->setDefault(3);
    auto *pair = new CapXYPairType("XYPairState", x, y);
    EXPECT_EQ(pair->getXCapability(), x);
    // The single y value 3 stands at both ends of the x range 1 ~ 2.
    EXPECT_EQ(pair->getAllowedValueListStep(), "1 3 1 ~ 2 3 1 ");
    // x has no default, so its place is filled with "0" to keep y in second position.
    EXPECT_EQ(pair->getDefaultXY(), "0 3.0");
    EXPECT_EQ(pair->getDefaultXYAsInt(), "0 3");

    // The generic State code sees the pair through an explicit conversion;
    // deleting through it frees the components (ASan).
    CapAttribute *base = (CapAttribute *)pair;
    EXPECT_EQ(base->getType(), EAttrType::XYPAIR_TYPE);
    EXPECT_EQ(base->getName(), "XYPairState");
    EXPECT_NE(pair->toString().find(" CapXYPairType[  attribute: XYPairState default: 0 3.0"),
              std::string::npos)
        << pair->toString();
    delete base;

    // Null texts mean no values rather than an error, and a component that is given no name is
    // called " ".
    const CapXYPairType empty("Dimension", nullptr, nullptr);
    EXPECT_EQ(empty.getXCapability()->getName(), " ");
    EXPECT_EQ(empty.getAllowedValueList(), "");
    EXPECT_EQ(empty.getAllowedValueListAsInt(), "");
    EXPECT_EQ(empty.getAllowedValueListStep(), "");

    // kept lives on the stack, so the constructor has to refuse the empty name before it takes the
    // component over; deleting kept would be undefined behaviour.
    CapDoubleType kept("kept");
    EXPECT_EQ(codeOf([&] { CapXYPairType("", &kept, nullptr); }), 1);
    EXPECT_EQ(codeOf([] { CapXYPairType("p", "1 2", "", "", "y"); }), 1);
    EXPECT_EQ(codeOf([] { CapXYPairType("p", "1 2", "", "x", ""); }), 1);

    EXPECT_EQ(CapXYPairType::PADDING, "0");
    // This filler appears in the integer and step lists. Default texts are padded with "0" in
    // integer notation too.
    EXPECT_EQ(CapXYPairType::PADDING_NrUp, "1");
    EXPECT_EQ(CapXYPairType::DELIMINATOR, " ");
    // A true answer from isNumeric does not promise a convertible number: "" and "+.-" pass, while
    // "-1.5e3" with its exponent does not.
    const struct {
        const char *text;
        bool padding, numeric;
    } tokens[] = {{"0", true, true},      {"0.0", false, true}, {"", false, true},
                  {"-1.5e3", false, false}, {"+.-", false, true}, {"1", false, true}};
    for (const auto &t : tokens) {
        EXPECT_EQ(CapXYPairType::isPadding(t.text), t.padding) << t.text;
        EXPECT_EQ(CapXYPairType::isNumeric(t.text), t.numeric) << t.text;
    }
    EXPECT_EQ(CapXYPairType::nonPaddingValue(0), "");
}

// One component is null in each pair, which is accepted and written as "0". Integer notation drops
// only an empty fraction: 2.0 becomes "2", but 2.75 stays "2.75".
TEST(CapXYPairTypeTest, LoneDefaultInStreamNotation) {
    auto *x = new CapDoubleType("x");
    x->setDefault(2.0);
    const CapXYPairType whole("p", x, nullptr);
    EXPECT_EQ(whole.getDefaultXYAsInt(), "2 0");
    auto *y = new CapDoubleType("y");
    y->setDefault(2.75);
    const CapXYPairType fraction("p", nullptr, y);
    EXPECT_EQ(fraction.getDefaultXYAsInt(), "0 2.75");
    EXPECT_EQ(fraction.getDefaultXY(), "0 2.75");
}

TEST(CapRectangleTypeTest, ReadingAndWriting) {
    const struct {
        const char *allowed, *defaults;
        // Tokens are read in groups of four, and a "~" joins the group before it with the one
        // after. In "1 2 3 4 ~ 5 6 7 8 9 1 1 1 ~ 9 1 1 1" x gets 1.0 ~ 5.0 and then the single
        // value 9.0, since the second range has equal bounds.
        Texts x, y, z, t;
        // A component with fewer ranges than the others is padded at the end: in the row with 2 0
        // 0 0 ~ 3 0 0 0 only x has a third range, so the third group reads "2.0 0 0 0  ~ 3.0 0 0 0
        // ". A range has two blanks before its "~", unlike the pair's list.
        const char *list, *defaultText;
    } cases[] = {
        {"0.0 0.0 297 420", "", {"0.0"}, {"0.0"}, {"297.0"}, {"420.0"}, "0.0 0.0 297.0 420.0 ", ""},
        {"10 10 100 100 ~ 20 20 200 200", "", {"10.0 ~ 20.0"}, {"10.0 ~ 20.0"}, {"100.0 ~ 200.0"},
         {"100.0 ~ 200.0"}, "10.0 10.0 100.0 100.0  ~ 20.0 20.0 200.0 200.0 ", ""},
        {"0 0 297 420", "", {}, {}, {"297.0"}, {"420.0"}, "0 0 297.0 420.0 ", ""},
        {"1 2 3 4 ~ 5 6 7 8 9 1 1 1 ~ 9 1 1 1", "", {"1.0 ~ 5.0", "9.0"}, {"2.0 ~ 6.0", "1.0"},
         {"3.0 ~ 7.0", "1.0"}, {"4.0 ~ 8.0", "1.0"},
         "1.0 2.0 3.0 4.0  ~ 5.0 6.0 7.0 8.0 9.0 1.0 1.0 1.0 ", ""},
        {"1 1 1 1 1 1 1 1 2 0 0 0 ~ 3 0 0 0", "", {"1.0", "1.0", "2.0 ~ 3.0"}, {"1.0", "1.0"},
         {"1.0", "1.0"}, {"1.0", "1.0"},
         "1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 2.0 0 0 0  ~ 3.0 0 0 0 ", ""},
        {"1 2 3 4", "0 0 5 5", {"1.0"}, {"2.0"}, {"3.0"}, {"4.0"}, "1.0 2.0 3.0 4.0 ",
         "0 0 5.0 5.0"},
        {"1 2 3 4", "1 2 3", {"1.0"}, {"2.0"}, {"3.0"}, {"4.0"}, "1.0 2.0 3.0 4.0 ", ""},
        {"1 2 3 4 5", "1 2 3 4", {}, {}, {}, {}, "", ""},
        {"1 2 3 x", "1 2 3 4", {}, {}, {}, {}, "", ""},
        {"5 1 1 1 ~ 4 1 1 1", "1 2 3 4", {}, {}, {}, {}, "", ""},
        {"", "1 2 3 4", {}, {}, {}, {}, "", ""},
    };
    for (const auto &c : cases) {
        const CapRectangleType box("RectangleState", c.allowed, c.defaults, "x", "y", "z", "t");
        const std::string what = std::string("'") + c.allowed + "' / '" + c.defaults + "'";
        EXPECT_EQ(ranges(box.getXCapability()), c.x) << what;
        EXPECT_EQ(ranges(box.getYCapability()), c.y) << what;
        EXPECT_EQ(ranges(box.getZCapability()), c.z) << what;
        EXPECT_EQ(ranges(box.getTCapability()), c.t) << what;
        EXPECT_EQ(box.getAllowedValueList(), c.list) << what;
        EXPECT_EQ(box.getDefaultXYZT(), c.defaultText) << what;
        EXPECT_EQ(box.getTCapability()->getName(), "t") << what;
    }
}

TEST(CapRectangleTypeTest, Components) {
    CapDoubleType *parts[] = {new CapDoubleType("x"), new CapDoubleType("y"),
                              new CapDoubleType("z"), new CapDoubleType("t")};
    const struct {
        int missing;
    } nulls[] = {{0}, {1}, {2}, {3}};
    for (const auto &n : nulls) {
        // given is a fresh copy of the pointers, so parts keeps all four components for the next
        // round and for the successful constructor at the end.
        CapDoubleType *given[4] = {parts[0], parts[1], parts[2], parts[3]};
        given[n.missing] = nullptr;
        EXPECT_EQ(codeOf([&] { CapRectangleType("r", given[0], given[1], given[2], given[3]); }), 1)
            << n.missing;
    }
    EXPECT_EQ(codeOf([&] { CapRectangleType("", parts[0], parts[1], parts[2], parts[3]); }), 1);
    // Nothing was taken over: the components are still ours to hand on.
    auto *box = new CapRectangleType("RectangleState", parts[0], parts[1], parts[2], parts[3]);
    EXPECT_EQ(box->getZCapability(), parts[2]);
    EXPECT_EQ(box->getAllowedValueList(), "");
    EXPECT_EQ(box->maxLen(1, 4, 2, 3), 4u);
    EXPECT_EQ(CapRectangleType::PADDING, "0");
    EXPECT_EQ(CapRectangleType::DELIMINATOR, " ");
    CapAttribute *base = (CapAttribute *)box;
    EXPECT_EQ(base->getType(), EAttrType::RECTANGLE_TYPE);
    // Position 0 means that the text has to begin with this, not merely contain it.
    EXPECT_EQ(box->toString().find(" CapRectangleType[  attribute: RectangleState default: "), 0u);
    // This frees the four parts as well, so none of them may be deleted here.
    delete base;
}

} // namespace
