/*
 * Checks how a directory of PSD files becomes one list of items for a given model. PsdDir writes
 * small XML files to a temporary directory and hands that directory to the parser, with or without
 * an open PPD; the helpers after it boil the items down to short texts that can be compared in one
 * go. The merge tests cover which files and items join, in what order and whose attributes win.
 * The factory tests cover how attributes, constraints and condition expressions are read. Files
 * have to be written before the parse that should see them.
 */
#include "model/PSDParser.h"
#include "model/TableItem.h"

#include "PpdFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace {

// A PSD directory of the project's own test files.
class PsdDir {
  public:
    // mkdtemp writes the final name over the X's, so the pattern has to be a writable array and
    // not a string literal.
    PsdDir() {
        char pattern[] = "/tmp/psd_testXXXXXX";
        path = mkdtemp(pattern);
    }
    ~PsdDir() { std::system(("rm -rf '" + path + "'").c_str()); }
    // Adds the XML header and the psd root, so a body may hold several elements side by side. The
    // stream is a temporary that closes at the end of the statement, so the file is complete when
    // write returns.
    void write(const std::string &name, const std::string &body) {
        std::ofstream(path + "/" + name) << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<psd version=\"1\">" << body
                                         << "</psd>\n";
    }
    std::vector<PSDItemPtr> parse(const std::string &model, platform::PpdHandle ppd = nullptr) {
        return QV27T4W8_CLS_PSDParser::parser()->psdItemListForDirectory(path, ppd, model);
    }
    std::string path;
};

// Gives the first item of that name, or null, which the tests use to show that an item was left
// out.
PSDItemPtr find(const std::vector<PSDItemPtr> &items, const std::string &name) {
    for (const auto &item : items)
        if (item->name() == name) return item;
    return nullptr;
}

// Joins the names in list order, so a single comparison catches a missing, extra, repeated or
// misplaced item.
std::string names(const std::vector<PSDItemPtr> &items) {
    std::string out;
    for (const auto &item : items) out += (out.empty() ? "" : " ") + item->name();
    return out;
}

// Writes each choice as its value, a slash and its number of constraints: "on/1" is the choice
// "on" with one constraint.
std::string choices(const PSDItemPtr &item) {
    auto pick = std::dynamic_pointer_cast<QV27T4W8_CLS_PickOneItem>(item);
    if (!pick) return "not pick-one";
    std::string out;
    for (const auto &e : pick->elementList())
        out += (out.empty() ? "" : " ") + e->value()->stringValue() + "/" + std::to_string(e->constraints().size());
    return out;
}

} // namespace

TEST(PSDMerge, NormalRulesAcrossFiles) {
    PsdDir d;
    // The base file: "staple" has one constraint of its own and one on its choice "on". The counts
    // further down build on these.
    d.write("mac_original.psd",
            "<!-- base --><model id=\"base\">"
            "<item name=\"staple\" type=\"pickone\" default=\"off\">"
            "<pickone name=\"off\"/><pickone name=\"on\"><constraint><condition expression=\"a==b\"/></constraint></pickone>"
            "<constraint fixvalue=\"off\"><condition expression=\"punch == on\"/></constraint></item>"
            "<item name=\"punch\" type=\"pickone\" default=\"off\"><pickone name=\"off\"/></item>"
            "</model>");
    // Meets "staple" again with another default, a new attribute, a known and a new choice, and
    // one more constraint. The "other" model in the same file must stay out when "m1" is asked
    // for.
    d.write("a_model.psd",
            "<model id=\"m1\">"
            "<item name=\"staple\" default=\"on\" hidden=\"yes\">"
            "<pickone name=\"on\"/><pickone name=\"twice\"/>"
            "<constraint><condition expression=\"copies != 1\"/></constraint></item>"
            "<item name=\"model_only\" type=\"range\"><range min=\"1\" max=\"9\" magnification=\"1\"/>"
            "<range min=\"5\" max=\"6\"/></item>"
            "</model><model id=\"other\"><item name=\"foreign\"/></model>");
    d.write("a_other.psd", "<model id=\"m2\"><item name=\"wrong_model\"/></model>");
    // A model without an id and a clonemodel both join whichever model is asked for. The items
    // with an empty or absent name leave nothing in the list.
    d.write("missing.psd", "<model><item name=\"no_id\"/></model><clonemodel id=\"c\"><item name=\"cloned\"/></clonemodel>"
                           "<item name=\"\"/><item type=\"none\"/>");
    // Also declares "m1", but sorts after a_model.psd because "_" comes before "c", so it is not
    // taken as the model's own file.
    d.write("actiondata.psd", "<model id=\"m1\"><item name=\"late\"/></model>");
    // The model's own file is the first that declares it, in name order.
    EXPECT_EQ(QV27T4W8_CLS_PSDXMLMerge::VH_findModelPSDInPSDFiles(
                  QV27T4W8_CLS_PSDXMLMerge::VH_findPSDFilePathsInDirectory(d.path), "m1"),
              d.path + "/a_model.psd");
    // Added only after the search for the model file. The parse below still gives the full list
    // with this unreadable file in the directory.
    d.write("win_hardcoding.psd", "not xml at all");
    auto items = d.parse("m1");
    // The order shows the merge order: the base file, missing.psd, the model's own file, then
    // actiondata.psd. Plain name order would have put "late" before "no_id".
    EXPECT_EQ(names(items), "staple punch no_id cloned model_only late");
    auto staple = find(items, "staple");
    ASSERT_TRUE(staple);
    // The earlier file's attributes win; the later file's new ones join.
    EXPECT_EQ(staple->defaultValue()->stringValue(), "off");
    EXPECT_TRUE(staple->defaultHidden());
    // "on" keeps the constraint from the base file although the model file repeats it without one,
    // and "twice" is added at the end.
    EXPECT_EQ(choices(staple), "off/0 on/1 twice/0");
    // Constraints on the item add up across files: one from the base file and one from the model
    // file.
    EXPECT_EQ(staple->constraints().size(), 2u);
    auto range = std::dynamic_pointer_cast<QV27T4W8_CLS_RangeItem>(find(items, "model_only"));
    ASSERT_TRUE(range);
    // Only the first range element counts; the second, 5 to 6, changes nothing.
    EXPECT_EQ(range->min(), 1);
    EXPECT_EQ(range->max(), 9);
    EXPECT_EQ(range->exponent(), 1);
    EXPECT_FALSE(find(items, "foreign"));
    EXPECT_FALSE(find(items, "wrong_model"));

    // Without a model file the others still merge.
    EXPECT_EQ(names(d.parse("absent")), "staple punch no_id cloned");
    PsdDir empty;
    EXPECT_TRUE(empty.parse("m1").empty());
    EXPECT_TRUE(QV27T4W8_CLS_PSDParser::parser()->psdItemListForDirectory("/nonexistent/dir", nullptr, "m1").empty());
}

TEST(PSDMerge, InnerRules) {
    PsdDir d;
    d.write("mac_original.psd", "<model id=\"base\"><item name=\"known\" type=\"pickone\" default=\"a\">"
                                "<pickone name=\"a\"/></item><item name=\"whole\" type=\"pickone\">"
                                "<pickone name=\"a\"/></item></model>");
    // In this file the mere presence of inneritem decides, even when it is empty. With it an item
    // is merged or added whole. Without it a known item takes only new attributes, and an unknown
    // item is dropped.
    d.write("innerdata.psd", "<model id=\"m\">"
                             "<item name=\"known\" priority=\"5\"><pickone name=\"b\"/><constraint/></item>"
                             "<item name=\"whole\" inneritem=\"1\"><pickone name=\"c\"/></item>"
                             "<item name=\"dropped\"/><item name=\"added\" inneritem=\"\"/></model>");
    auto items = d.parse("m");
    EXPECT_EQ(names(items), "known whole added");
    EXPECT_EQ(find(items, "known")->priority(), 5);
    // The choice "b" and the constraint are ignored, though the priority of the same element was
    // taken over.
    EXPECT_EQ(choices(find(items, "known")), "a/0");
    EXPECT_TRUE(find(items, "known")->constraints().empty());
    EXPECT_EQ(choices(find(items, "whole")), "a/0 c/0");
}

TEST(PSDFactories, AttributesKindsAndConstraints) {
    PsdDir d;
    d.write("mac_original.psd",
            "<model id=\"m\">"
            "<item name=\"plain\"/>"
            "<item name=\"wrongcase\" type=\"PickOne\"/>"
            "<item name=\"hid\" hidden=\"YES\" priority=\"  -12abc\"/>"
            "<item name=\"big\" priority=\"99999999999\"/>"
            "<item name=\"norange\" type=\"range\" default=\"3\"/>"
            "<item name=\"str\" type=\"string\"><string min=\"1\" max=\"99999999999\" chartype=\"numeric\" required=\" 0y\"/></item>"
            "<item name=\"req1\" type=\"string\"><string required=\"1\"/></item>"
            "<item name=\"reqno\" type=\"string\"><string required=\"no\"/></item>"
            "<item name=\"tab\" type=\"table\"><table columns=\";a:b:c;\"/></item>"
            "<item name=\"pick\" type=\"pickone\"><constraint/>"
            "<pickone name=\"x\"><constraint/></pickone><pickone/><pickone name=\"z\"><constraint/></pickone></item>"
            "<item name=\"cond\"><constraint fixvalue=\"f\"><condition expression=\" a != b \"/>"
            "<condition expression=\"c==d\"/></constraint>"
            "<constraint><condition expression=\"single=equals\"/></constraint>"
            "<constraint><condition/></constraint></item>"
            "</model>");
    auto items = d.parse("m");
    // "wrongcase" is missing because type names are matched with their case: "PickOne" is not
    // "pickone".
    EXPECT_EQ(names(items), "plain hid big norange str req1 reqno tab pick cond");
    // Compares the exact class, since a cast would also accept a class derived from it.
    EXPECT_EQ(typeid(*find(items, "plain")), typeid(QV27T4W8_CLS_CommonItem));
    EXPECT_EQ(find(items, "plain")->priority(), 1000);
    EXPECT_TRUE(find(items, "plain")->restorable());
    // The value is matched with its case: "yes" hides an item, as in the first merge test, and
    // "YES" does not.
    EXPECT_FALSE(find(items, "hid")->defaultHidden());
    // Leading blanks are skipped and reading stops at the first character that is not a digit, so
    // "  -12abc" gives -12.
    EXPECT_EQ(find(items, "hid")->priority(), -12);
    // A number too large for 32 bits is held at the largest value and does not wrap round.
    EXPECT_EQ(find(items, "big")->priority(), INT32_MAX);
    auto range = std::dynamic_pointer_cast<QV27T4W8_CLS_RangeItem>(find(items, "norange"));
    // A range item without a range element is still made, with limits 0 and 0 and a step of 1.
    EXPECT_EQ(range->min(), 0);
    EXPECT_EQ(range->max(), 0);
    EXPECT_EQ(range->step(), 1);
    auto str = std::dynamic_pointer_cast<QV27T4W8_CLS_StringItem>(find(items, "str"));
    // String limits are kept in a wider type, so the number that was capped as a priority comes
    // through whole here.
    EXPECT_EQ(str->max(), 99999999999LL);
    EXPECT_EQ(str->acceptable(), "numeric");
    EXPECT_FALSE(str->masked());
    // This flag is read more loosely than hidden: " 0y" and "1" both count as true, while "no" is
    // false.
    EXPECT_TRUE(str->required());
    EXPECT_TRUE(std::dynamic_pointer_cast<QV27T4W8_CLS_StringItem>(find(items, "req1"))->required());
    EXPECT_FALSE(std::dynamic_pointer_cast<QV27T4W8_CLS_StringItem>(find(items, "reqno"))->required());
    // The semicolons at both ends add no empty columns.
    EXPECT_EQ(std::dynamic_pointer_cast<QV27T4W8_CLS_TableItem>(find(items, "tab"))->columnNameList(),
              (std::vector<std::string>{"a", "b", "c"}));
    // A choice without a name is kept with an empty value, and each constraint stays with the
    // choice it was written in.
    EXPECT_EQ(choices(find(items, "pick")), "x/1 /0 z/1");
    EXPECT_EQ(find(items, "pick")->constraints().size(), 1u);
    // One constraint survives: the others hold a condition that reads as none.
    auto constraints = find(items, "cond")->constraints();
    // A constraint is dropped for a condition that cannot be read, such as "single=equals" or one
    // without an expression. One with no condition at all is kept, as the counts for "pick" show.
    ASSERT_EQ(constraints.size(), 1u);
    EXPECT_EQ(constraints[0]->fixedValue()->stringValue(), "f");
    ASSERT_EQ(constraints[0]->conditions().size(), 2u);
    // The blanks around " a != b " are gone from both the name and the value.
    EXPECT_EQ(constraints[0]->conditions()[0]->description(),
              "QV27T4W8_CLS_NotEqual {name:\"a\", value:\"QV27T4W8_CLS_Value { \"b\" }\"}");
}

TEST(PSDFactories, ConditionExpressions) {
    struct Case {
        const char *expression;
        const char *expected; // "kind name value" or "none"
    } cases[] = {
        {"a==b", "== a b"},      {" a \t== b\t", "== a b"}, {"a != b", "!= a b"}, {"a=b", "none"},
        {"a==b==c", "none"},     {"a==b!=c", "!= a==b c"},  {"a!=b==c", "!= a b==c"},  {"==", "== "},
        {"a\n==b", "== a\n b"},  {"", "none"},
    };
    // The table shows that "!=" is looked for before "==", so "a==b!=c" splits into "a==b" and
    // "c". The same operator twice gives no condition. Blanks and tabs are trimmed from both
    // sides, a newline is not.
    for (const auto &c : cases) {
        auto condition = QV27T4W8_CLS_ConditionElement::parseExpression(c.expression);
        std::string got = "none";
        if (condition)
            got = std::string(dynamic_cast<QV27T4W8_CLS_NotEqual *>(condition.get()) ? "!=" : "==") + " " +
                  condition->name() + " " + condition->value()->stringValue();
        // The expression "==" has an empty name and value, which makes "==" and two blanks.
        // Cutting that to three characters gives the "== " of the table.
        if (std::string(c.expected) == "== ") got = got.substr(0, 3);
        EXPECT_EQ(got, c.expected) << c.expression;
    }
    // An operator other than the two known ones gives no condition.
    EXPECT_FALSE(QV27T4W8_CLS_ConditionElement::conditionWithItemName("a", QV27T4W8_CLS_Value::valueWithString("b"), "<"));
    EXPECT_EQ(QV27T4W8_CLS_PSDItemFactory::psdItemFactoryWithItemType("range"),
              QV27T4W8_CLS_RangeItemFactory::sharedInstance());
    EXPECT_FALSE(QV27T4W8_CLS_PSDItemFactory::psdItemFactoryWithItemType("Range"));
}

TEST(PSDFactories, PpdDefaultsWinForMappedQXOptions) {
    // Maps item names to PPD options. Of the three, only "finisher" leads to an option that both
    // starts with "QX" and is defined by the text added below.
    platform::PropertyList map =
        platform::PropertyList::dictionary({{"finisher", "QXFinisher"}, {"staple", "Staple"}, {"absent", "QXAbsent"}});
    fixture::OpenedPpd ppd(fixture::basePpd(fixture::chunkLines("QXPsdPpdConversionMap", map) +
                                            "*OpenUI *QXFinisher/Finisher: PickOne\n*DefaultQXFinisher: Booklet\n"
                                            "*QXFinisher None/None: \"\"\n*QXFinisher Booklet/Booklet: \"\"\n"
                                            "*CloseUI: *QXFinisher\n"));
    ASSERT_TRUE(ppd.handle()) << ppd.error();
    PsdDir d;
    d.write("mac_original.psd", "<model id=\"m\"><item name=\"finisher\" type=\"pickone\" default=\"None\">"
                                "<pickone name=\"None\"/><pickone name=\"Booklet\"/></item>"
                                "<item name=\"staple\" default=\"Off\"/></model>");
    // The PPD's default, Booklet, replaces the None written in the PSD file.
    auto withPpd = d.parse("m", ppd.handle());
    EXPECT_EQ(find(withPpd, "finisher")->defaultValue()->stringValue(), "Booklet");
    EXPECT_EQ(find(withPpd, "staple")->defaultValue()->stringValue(), "Off"); // "Staple" is no "QX" option
    // The same directory without a PPD gives the file's own default again, so nothing is carried
    // over from the parse before.
    auto without = d.parse("m");
    EXPECT_EQ(find(without, "finisher")->defaultValue()->stringValue(), "None");
    QV27T4W8_CLS_PPDDefaultValue defaults(ppd.handle());
    // The whole map is compared, to show that "staple" and "absent" leave no entry, not even an
    // empty one.
    EXPECT_EQ(defaults.defaultValues(), (QV27T4W8_CLS_PPDDefaultValue::Map{{"finisher", "Booklet"}}));
    EXPECT_TRUE(QV27T4W8_CLS_PPDDefaultValue(nullptr).defaultValues().empty());
}
