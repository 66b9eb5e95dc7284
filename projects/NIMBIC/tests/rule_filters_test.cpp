/*
 * Exercises filter rules that walk a tree of job objects and parameters and write items into a
 * result map that keeps insertion order. A filter receives one input node and selects nodes; a
 * filter joined behind it with * runs once per selected node, while alternatives joined with + get
 * the same input in turn. Both operators link the filter objects in place, so a rule built from
 * shared parts changes when a part is extended later. The fixture builds a fresh tree for each
 * test, and the tables compare selected nodes, written items or visit order as plain text. The
 * digits by which numbers are scaled come from a shared magnification map, which a test sets
 * before it checks scaled values.
 */
#include "ChainedFilterBase.h"
#include "ChainedFilterSetNimbicItem.h"
#include "JobObjectTree.h"
#include "MagnificationMap.h"
#include "SheafAttrValTypes.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace {

using namespace JobObjectTree;
using namespace JobObjectTree::ChainedFilter;
namespace V = SheafAttrValTypes;

// The template argument fixes the kind of the stored value, and the filters compare kinds as well
// as values: an int 7 and a string "7" are different parameters. The returned pointer is for
// lookup only; the tests never delete it.
template <class T> TreeNodeBase *param(ObjectNode *parent, const char *name, const T &value) {
    return new ParamNode(name, new V::SheafValueContainer<T>(value), parent);
}

V::String str(const char *text) {
    return V::String(text, 0, V::String::ABS_MAX_STR_LEN);
}

// "/" { copies=2 ratio=0.5 name="a\nb" order=[1 2] twin-a="7" twin-b=7 twin-c="7"
//       banner{type=3} banner{type=1} empty-text="" }
class RuleTree : public testing::Test {
  protected:
    // GoogleTest creates a new fixture object for every test, so a test may add parameters to this
    // tree without affecting the next one.
    void SetUp() override {
        ObjectNode *r = root_.get();
        copies_ = param(r, "copies", V::NumericVal<int>(2));
        param(r, "ratio", V::NumericVal<double>(0.5));
        name_ = param(r, "name", str("a\nb"));
        const int order[] = {1, 2};
        param(r, "order", V::IntegerList(order, 2));
        param(r, "twin-a", str("7"));
        param(r, "twin-b", V::NumericVal<int>(7));
        param(r, "twin-c", str("7"));
        // Has the kind of twin-a but another value, which gives NotParamEqual a pair it accepts;
        // twin-b differs from twin-a in kind and is selected by neither comparison.
        param(r, "twin-d", str("8"));
        param(r, "empty-text", str(""));
        param(r, "pages", V::Range(0, -1));
        // Two objects share one name on purpose. A lookup of "banner" yields both in this order,
        // and only their type tells them apart, so Equalto on type 3 narrows the pair to the
        // first.
        first_ = new ObjectNode("banner", r);
        param(first_, "type", V::NumericVal<int>(3));
        second_ = new ObjectNode("banner", r);
        param(second_, "type", V::NumericVal<int>(1));
    }

    // The result map as "item=value;" in its order.
    std::string run(const FilterPtr &rule, TreeNodeBase *start = nullptr) {
        ResultMap result;
        rule->activate(start != nullptr ? start : root_.get(), &result);
        return text(result);
    }
    // Narrows the wide text character by character, so expected items and values have to stay
    // within ASCII.
    static std::string text(const ResultMap &result) {
        std::string out;
        for (const auto &entry : result)
            out += std::string(entry.first.begin(), entry.first.end()) + "=" +
                   std::string(entry.second.begin(), entry.second.end()) + ";";
        return out;
    }
    // What a filter selects from a start node, as names.
    static std::string selected(const FilterPtr &filter, TreeNodeBase *start) {
        // Only satisfies the parameter of execute; whatever the filter writes here is dropped,
        // because these cases look at the selected nodes alone.
        ResultMap result;
        std::string out;
        for (TreeNodeBase *node : filter->execute(start, &result))
            out += std::string(node != nullptr ? node->getAttrName() : "<null>") +
                   (node != nullptr && node->isObject() ? "/" : "") + " ";
        return out;
    }
    // The name must exist in the root object, since front() needs a list that is not empty. With
    // duplicates such as "banner" it gives the first.
    TreeNodeBase *child(const char *name) {
        return wkptr2rawptr(root_->getNodeList(name).front());
    }

    boost::shared_ptr<ObjectNode> root_ = boost::make_shared<ObjectNode>("/", nullptr);
    TreeNodeBase *copies_ = nullptr;
    TreeNodeBase *name_ = nullptr;
    ObjectNode *first_ = nullptr;
    ObjectNode *second_ = nullptr;
};

// Records its label at every run and selects its input, or nothing.
class Recorder : public ChainedFilterBase {
  public:
    // Keeps a pointer to the caller's log, so the string has to outlive every activation of the
    // rule.
    Recorder(std::string *log, char label, bool selects) : log_(log), label_(label), selects_(selects) {}
    // The label is written before the selection is decided, so a filter that selects nothing still
    // shows in the log. That is how a case can tell "ran and stopped the chain" from "was not
    // reached".
    std::vector<TreeNodeBase *> execute(TreeNodeBase *input, ResultMap *) override {
        *log_ += label_;
        return selects_ ? std::vector<TreeNodeBase *>{input} : std::vector<TreeNodeBase *>{};
    }

  private:
    std::string *log_;
    char label_;
    bool selects_;
};

// The log shows where * attaches its right side. In (X + Y) * Z neither alternative has a
// successor, so Z follows both: XZYZ. In (X * Y + W) * Z the first alternative already has Y, so Z
// goes behind Y and W stays without it: XYZW would then come from running X, Y, Z and W in turn.
TEST_F(RuleTree, AlgebraVisitOrder) {
    struct Case {
        const char *expression;
        // Takes a factory rather than finished filters, because the operators modify their
        // operands. Each case thus links new recorders, which all write to that case's own log.
        std::function<FilterPtr(const std::function<FilterPtr(char)> &)> build;
        const char *order;
    } const cases[] = {
        {"X", [](auto f) { return f('X'); }, "X"},
        {"X * Y * Z", [](auto f) { return f('X') * f('Y') * f('Z'); }, "XYZ"},
        {"X + Y", [](auto f) { return f('X') + f('Y'); }, "XY"},
        {"(X + Y) * Z", [](auto f) { return (f('X') + f('Y')) * f('Z'); }, "XZYZ"},
        {"(X * Y + W) * Z", [](auto f) { return (f('X') * f('Y') + f('W')) * f('Z'); }, "XYZW"},
        {"X * (Y + W)", [](auto f) { return f('X') * (f('Y') + f('W')); }, "XYW"},
        {"n * Z + Y", [](auto f) { return f('n') * f('Z') + f('Y'); }, "nY"},   // n selects none
        {"(n + Y) * Z", [](auto f) { return (f('n') + f('Y')) * f('Z'); }, "nYZ"},
        {"X + Y twice", [](auto f) {
             const FilterPtr y = f('Y');
             // Adding the same filter object twice keeps both entries, so it runs twice: X, Y, Y.
             return f('X') + y + y;
         }, "XYY"},
        {"P = A * B + D; P * C", [](auto f) {
             const FilterPtr p = f('A') * f('B') + f('D');
             // The returned value is not needed: the operator extends p itself. C lands behind B
             // in the first alternative and D gets no successor, so the p returned below runs A,
             // B, C, D.
             p *f('C');
             return p;
         }, "ABCD"},
        {"Z shared by two chains", [](auto f) {
             const FilterPtr z = f('Z');
             const FilterPtr rule = f('X') * z + f('Y') * z;
             // The rule already exists at this point, but both of its chains hold the same z
             // object. T added behind z therefore runs in both: X Z T, then Y Z T.
             z *f('T');
             return rule;
         }, "XZTYZT"},
    };
    for (const Case &c : cases) {
        std::string log;
        // The label n marks the recorder that selects nothing, which ends its own chain but does
        // not keep the alternatives from running.
        const FilterPtr rule = c.build([&log](char label) -> FilterPtr {
            return boost::make_shared<Recorder>(&log, label, label != 'n');
        });
        ResultMap result;
        rule->activate(root_.get(), &result);
        EXPECT_EQ(log, c.order) << c.expression;
    }
}

// A filter that could reach itself would make activation run without end, so the operators throw
// logic_error when a link would close a loop, whether directly, through a successor or through an
// alternative.
TEST_F(RuleTree, CyclesAreRefused) {
    std::string log;
    const auto f = [&log](char label) -> FilterPtr { return boost::make_shared<Recorder>(&log, label, true); };
    const FilterPtr x = f('X'), y = f('Y'), w = f('W');
    EXPECT_THROW(x * x, std::logic_error);
    EXPECT_THROW(x + x, std::logic_error);
    // Links y behind x in place; the refusals below depend on this connection.
    x *y;
    EXPECT_THROW(y * x, std::logic_error);
    // The check has to come before any change to the operands, so a refused link leaves y without
    // a successor.
    EXPECT_FALSE(y->next) << "nothing changed";
    // Makes w reachable from x by way of y and its alternative, so linking x behind w, or beside
    // it, would close a loop.
    y + w;
    EXPECT_THROW(w * x, std::logic_error) << "through an alternative";
    EXPECT_THROW(w + x, std::logic_error);
    ResultMap result;
    x->activate(root_.get(), &result);
    // None of the refused links left a trace: X runs, then Y, then the alternative W, once each.
    EXPECT_EQ(log, "XYW");
}

// A path is taken from an object: when the start is a parameter, its owning object stands in, so
// "banner" from copies finds both banners. A leading "/" restarts at the root, and ".." at the
// root stays there. Objects are printed with a trailing slash, which is why the root, itself named
// "/", appears as "//".
TEST_F(RuleTree, MoveSteps) {
    struct Case {
        const char *path;
        TreeNodeBase *start;
        const char *selects;
    };
    const Case cases[] = {
        {"", copies_, "// "},
        {"/", first_, "// "},
        {"..", root_.get(), "// "},
        {"..", copies_, "// "},
        {"banner", copies_, "banner/ banner/ "},
        {"/banner", first_, "banner/ banner/ "},
        {"banner", first_, ""},
        {"copies", root_.get(), ""}, // parameters are no step
        {"/banner/..", root_.get(), "// // "},
        {"/nothing", root_.get(), ""},
    };
    for (const Case &c : cases) {
        std::string out;
        // Records the nodes reached at the end of the path.
        struct Name : ChainedFilterBase {
            std::string *out;
            explicit Name(std::string *o) : out(o) {}
            std::vector<TreeNodeBase *> execute(TreeNodeBase *input, ResultMap *) override {
                *out += std::string(input->getAttrName()) + (input->isObject() ? "/ " : " ");
                // Selecting nothing ends the chain here. The recorder runs once per node reached,
                // with no merging of duplicates: "/banner/.." climbs from two banners and so
                // reports the root twice.
                return {};
            }
        };
        ResultMap result;
        (Move(c.path) * FilterPtr(boost::make_shared<Name>(&out)))->activate(c.start, &result);
        EXPECT_EQ(out, c.selects) << c.path;
    }
}

// Filters that take a name search the object, or the owning object if the input is a parameter,
// and select what they found; Substr and ExtrnBool test the input itself. The negated forms are
// not plain complements: a parameter of another kind fails both, so NotEqualto with a string
// selects nothing on the int twin-b.
TEST_F(RuleTree, SelectingFilters) {
    TreeNodeBase *emptyText = child("empty-text");
    struct Case {
        const char *filter;
        FilterPtr rule;
        TreeNodeBase *start;
        const char *selects;
    };
    // ParamEqual and NotParamEqual select both parameters when they accept. They select nothing
    // when a parameter is missing, when the kinds differ, or, as the twin-a pair with itself shows
    // for ParamEqual, when both names are the same.
    const Case cases[] = {
        {"Exist object", Exist("banner"), root_.get(), "banner/ banner/ "},
        {"Exist param", Exist("copies"), name_, "copies "},
        {"Exist none", Exist("nothing"), root_.get(), ""},
        {"Exist path", Exist("/banner"), root_.get(), ""},
        {"NotExist", NotExist("nothing"), name_, "// "}, // the object, not the input
        {"NotExist present", NotExist("copies"), root_.get(), ""},
        {"Equalto int", Equalto("copies", V::NumericVal<int>(2)), root_.get(), "copies "},
        {"Equalto int other", Equalto("copies", V::NumericVal<int>(3)), root_.get(), ""},
        {"Equalto int on double", Equalto("ratio", V::NumericVal<int>(0)), root_.get(), ""},
        {"Equalto double", Equalto("ratio", V::NumericVal<double>(0.5)), root_.get(), "ratio "},
        {"Equalto string", Equalto("twin-a", str("7")), root_.get(), "twin-a "},
        {"Equalto range", Equalto("pages", V::Range(0, -1)), root_.get(), "pages "},
        {"NotEqualto string", NotEqualto("twin-a", str("8")), root_.get(), "twin-a "},
        {"NotEqualto string on int", NotEqualto("twin-b", str("8")), root_.get(), ""},
        {"InIntList", InIntList("order", 2), root_.get(), "order "},
        {"InIntList absent", InIntList("order", 3), root_.get(), ""},
        {"NotInIntList", NotInIntList("order", 3), root_.get(), "order "},
        {"NotInIntList on int", NotInIntList("copies", 3), root_.get(), ""},
        {"Substr", Substr("a"), name_, "name "},
        {"Substr empty", Substr(""), emptyText, "empty-text "},
        {"Substr on int", Substr(""), copies_, ""},
        {"NoSubstr", NoSubstr("z"), name_, "name "},
        {"NoSubstr empty", NoSubstr(""), name_, ""},
        {"ExtrnBool true", ExtrnBool(true), copies_, "copies "},
        {"ExtrnBool false", ExtrnBool(false), copies_, ""},
        {"ParamEqual", ParamEqual("twin-a", "twin-c"), root_.get(), "twin-a twin-c "},
        {"ParamEqual kinds", ParamEqual("twin-a", "twin-b"), root_.get(), ""},
        {"NotParamEqual kinds", NotParamEqual("twin-a", "twin-b"), root_.get(), ""},
        {"NotParamEqual", NotParamEqual("twin-a", "twin-d"), root_.get(), "twin-a twin-d "},
        {"ParamEqual same name", ParamEqual("twin-a", "twin-a"), root_.get(), ""},
        {"ParamEqual missing", ParamEqual("twin-a", "nothing"), root_.get(), ""},
        {"SetNIMBIC", SetNIMBIC(L"i", L"v"), copies_, "copies "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(selected(c.rule, c.start), c.selects) << c.filter;
}

TEST_F(RuleTree, WritingFiltersAndConverters) {
    // Installs the digits for the SetNumeric cases. The row for rotation is listed under the name
    // "rotated", and an item without a row, such as unscaled_item, is not shifted.
    nimbic_engine::MagnificationMap::getInstance(L"copies:2;rotated:1;");
    struct Case {
        const char *rule;
        FilterPtr filter;
        const char *result;
    };
    // SetNumeric multiplies, adds, shifts by the item's digits and then rounds. For rotation, 0.5
    // * 2 + 1 = 2 and one digit gives 20; shifting before adding would give 11. Ties round to
    // even, so 0.5 becomes 0 and 1.5 becomes 2, and -0.25 keeps its sign as -0. In the result map
    // a repeated item keeps its place but takes the new value, so a=1, b=2, a=3 reads a=3, b=2.
    const Case cases[] = {
        {"SetNIMBIC", Move("banner") * Equalto("type", V::NumericVal<int>(3)) *
                          SetNIMBIC(L"bannerpageprint", L"off"),
         "bannerpageprint=off;"},
        {"Conv2Nimbic int", Exist("copies") * Conv2Nimbic(L"c"), "c=2;"},
        {"Conv2Nimbic double", Exist("ratio") * Conv2Nimbic(L"c"), "c=0.5000;"},
        {"Conv2Nimbic list", Exist("order") * Conv2Nimbic(L"c"), "c=1 2;"},
        {"Conv2Nimbic range", Exist("pages") * Conv2Nimbic(L"c"), "c=0 -1;"},
        {"Conv2Nimbic object", Exist("banner") * Conv2Nimbic(L"c"), ""},
        {"SetAddedStr", Exist("copies") * SetAddedStr(L"c", L"<", L">"), "c=<2>;"},
        {"SetColorProf empty", Exist("empty-text") * SetColorProf(L"p"), "p=passthrough;"},
        {"SetColorProf", Exist("twin-a") * SetColorProf(L"p"), "p=7;"},
        {"PickupLine 1", Exist("name") * PickupLine(L"l", 1), "l=b;"},
        {"PickupLine 0", Exist("name") * PickupLine(L"l", 0), "l=a;"},
        {"PickupLine 2", Exist("name") * PickupLine(L"l", 2), "l=;"},
        {"SetNumeric int exp 2", Exist("copies") * SetNumeric(L"copies", 1, 0), "copies=200;"},
        {"SetNumeric half to even", Exist("ratio") * SetNumeric(L"unscaled_item", 1, 0), "unscaled_item=0;"},
        {"SetNumeric 1.5", Exist("ratio") * SetNumeric(L"unscaled_item", 3, 0), "unscaled_item=2;"},
        {"SetNumeric order", Exist("ratio") * SetNumeric(L"rotation", 2, 1), "rotation=20;"},
        {"SetNumeric negative zero", Exist("ratio") * SetNumeric(L"unscaled_item", -0.5, 0),
         "unscaled_item=-0;"},
        {"later write wins, first place kept",
         Exist("copies") * SetNIMBIC(L"a", L"1") + Exist("copies") * SetNIMBIC(L"b", L"2") +
             Exist("ratio") * SetNIMBIC(L"a", L"3"),
         "a=3;b=2;"},
        {"write passes its input on",
         Exist("copies") * SetNIMBIC(L"a", L"1") * Conv2Nimbic(L"b"), "a=1;b=2;"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(run(c.filter), c.result) << c.rule;

    // The exact case of the converter: (10.5 * 2 + 1) * 10.
    param(root_.get(), "length", V::NumericVal<double>(10.5));
    // 10.5 * 2 + 1 = 22, shifted by one digit to 220. Cutting the length to 10 before the
    // calculation would give 210.
    EXPECT_EQ(run(Exist("length") * SetNumeric(L"rotation", 2, 1)), "rotation=220;");

    // The magnification is the one in force when the rule fires.
    const FilterPtr built = Exist("copies") * SetNumeric(L"copies", 1, 0);
    // Replaces the digits after the rule was built. The value 2 now becomes 20; digits captured at
    // construction would still give 200.
    nimbic_engine::MagnificationMap::getInstance(L"copies:1;");
    EXPECT_EQ(run(built), "copies=20;");
}

// Results are written as the chain advances and are not rolled back. SetNumeric throws on the
// string twin-a, so "before" stays in the map and "after" is never written.
TEST_F(RuleTree, FailuresLeaveEarlierWrites) {
    ResultMap result;
    const FilterPtr rule = SetNIMBIC(L"before", L"1") * Exist("twin-a") * SetNumeric(L"n", 1, 0) *
                           SetNIMBIC(L"after", L"2");
    EXPECT_THROW(rule->activate(root_.get(), &result), std::domain_error);
    EXPECT_EQ(text(result), "before=1;");
    // A line can only be picked from a string, so the integer copies raises bad_cast. This is a
    // different exception type from the one SetNumeric throws.
    EXPECT_THROW((Exist("copies") * PickupLine(L"l", 0))->activate(root_.get(), &result), std::bad_cast);
    std::string longLine(1023, 'x');
    param(root_.get(), "long", str((longLine + "\nshort").c_str()));
    param(root_.get(), "fits", str((std::string(1022, 'y') + "\nshort").c_str()));
    EXPECT_EQ(run(Exist("long") * PickupLine(L"l", 1)), "l=;");
    EXPECT_EQ(run(Exist("fits") * PickupLine(L"l", 1)), "l=short;");
}

// Extract writes into the caller's vector, so the vector must outlive the rule. Building the
// filter empties it; activating only appends. Both alternatives share texts, yet only the string
// twin-a is stored, once per activation, which makes two entries.
TEST_F(RuleTree, ExtractCollectsAtEveryActivation) {
    std::vector<V::String> texts{str("stale")};
    const FilterPtr rule = Exist("twin-a") * Extract(texts) + Exist("copies") * Extract(texts);
    EXPECT_TRUE(texts.empty()) << "emptied when built";
    ResultMap result;
    rule->activate(root_.get(), &result);
    rule->activate(root_.get(), &result);
    EXPECT_EQ(texts.size(), 2u) << "twice the string; the integer is no string";
    std::vector<V::String> mine;
    const FilterPtr twice = Exist("twin-a") * Extract(mine);
    twice->activate(root_.get(), &result);
    twice->activate(root_.get(), &result);
    EXPECT_EQ(mine.size(), 2u);
    // The element type of the vector decides what is collected: the integer copies is skipped, not
    // converted to a double.
    std::vector<V::NumericVal<double>> numbers;
    (Exist("ratio") * Extract(numbers) + Exist("copies") * Extract(numbers))->activate(root_.get(), &result);
    ASSERT_EQ(numbers.size(), 1u) << "an integer is no double";
    EXPECT_EQ(numbers[0].get(), 0.5);
    // A null target is refused at construction, before any activation could write through it.
    EXPECT_THROW(FilterExtract<V::String>(nullptr), std::domain_error);
}

// Assigning to an existing key replaces the value but does not move the entry, so b stays in front
// of a and ends up with 3. The rule results above rely on this order.
TEST(InsertOrderMap, FirstPositionLastValue) {
    insertorder_map<std::wstring, std::wstring> map;
    map[L"b"] = L"1";
    map[L"a"] = L"2";
    map[L"b"] = L"3";
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.begin()->first, L"b");
    EXPECT_EQ(map.begin()->second, L"3");
    EXPECT_EQ(map.find(L"z"), map.end());
    map.clear();
    EXPECT_TRUE(map.empty());
}

} // namespace
