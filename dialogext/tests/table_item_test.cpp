/*
 * Checks the text form in which a table item keeps its rows, and the row operations built on it.
 * Cells are joined by ':' and each row ends in ';', with these characters escaped inside a cell; a
 * second string of the same layout holds the localized texts. The row operations are checked
 * through the stored string as well as through the parsed rows, because the string is the item's
 * value. Helpers build items and rows and print parsed rows in a compact form for comparison.
 */
#include "model/TableItem.h"

#include <gtest/gtest.h>

using Table = QV27T4W8_CLS_TableItem;
using Cell = QV27T4W8_CLS_TableItemCell;

namespace {

// The default is empty and the value is set afterwards, so the rows come from parsing a stored
// string.
std::shared_ptr<Table> table(std::vector<std::string> columns, const std::string &value = "") {
    auto item = Table::tableItemWithName("t", QV27T4W8_CLS_Value::valueWithString(""), true, false, 1000,
                                         std::move(columns));
    item->setValue(QV27T4W8_CLS_Value::valueWithString(value));
    return item;
}

// The cells carry raw text and no localized text.
TableRow row(std::initializer_list<std::pair<const char *, const char *>> cells) {
    TableRow r;
    for (const auto &c : cells) r[c.first] = Cell(std::string(c.second), std::nullopt);
    return r;
}

// "a=x|b=" for the raw cells of each row, rows joined by " / ".
std::string text(const std::vector<TableRow> &rows, const std::vector<std::string> &columns) {
    std::string out;
    for (const auto &r : rows) {
        if (!out.empty()) out += " / ";
        for (const auto &c : columns) {
            auto it = r.find(c);
            out += c + "=" + (it == r.end() ? "?" : it->second.stringValue().value_or("<none>"));
            out += it != r.end() && it->second.localizedValue() ? "(" + *it->second.localizedValue() + ")" : "";
            out += c == columns.back() ? "" : "|";
        }
    }
    return out;
}

} // namespace

TEST(TableString, EscapingRoundTrip) {
    struct Case {
        const char *raw, *escaped;
    } cases[] = {
        {"p:q;r\\s", "p\\cq\\sr\\\\s"}, {"", ""}, {"\\c", "\\\\c"}, {":;\\", "\\c\\s\\\\"}, {"plain", "plain"},
    };
    // The case "\c" shows why unescaping has to go from left to right: it is stored as "\\c",
    // where the doubled backslash must be consumed first, or the rest would be taken for an
    // escaped ':'.
    for (const auto &c : cases) {
        EXPECT_EQ(VH_escapedString(c.raw), c.escaped) << c.raw;
        EXPECT_EQ(VH_unescapedString(c.escaped), c.raw) << c.escaped;
    }
    EXPECT_EQ(VH_unescapedString("a\\xb\\"), "a\\xb\\"); // unknown escapes stay
    // Three of the seven characters (':', ';' and '\') become two each: 7 + 3 = 10.
    EXPECT_EQ(VH_escapedString("p:q;r\\s").size(), 10u);
    EXPECT_EQ(VH_unescapedString(VH_escapedString("p:q;r\\s")).size(), 7u);
}

TEST(TableString, RowsBothWays) {
    std::vector<std::string> two = {"n", "v"};
    struct Case {
        const char *stored;
        const char *rows;
    } cases[] = {
        {"1:x;2:;", "n=1|v=x / n=2|v="},
        {"1:x;2:", "n=1|v=x / n=2|v="},
        {"", ""},
        {"1:a:extra;", "n=1|v=a"},
        {"1;", "n=1|v=<none>"},
        {"p\\cq:\\s;", "n=p:q|v=;"},
    };
    // The cases fix the edges of the format: the last ';' may be missing, cells beyond the columns
    // are dropped, and an empty cell ("2:") differs from one that was never written ("1;"), which
    // has no raw text.
    for (const auto &c : cases) EXPECT_EQ(text(table(two, c.stored)->rowList(), two), c.rows) << c.stored;
    // The second row has no "v" and is written with an empty cell, so the columns stay aligned.
    auto serialized = Table::valueBySerializingRows({row({{"n", "1"}, {"v", "x"}}), row({{"n", "2"}})}, two);
    EXPECT_EQ(serialized->stringValue(), "1:x;2:;");
    // No cell has localized text, yet the separators are still written, one set per row.
    EXPECT_EQ(serialized->localizedValue(), ":;:;");
    auto none = Table::valueBySerializingRows({}, two);
    EXPECT_EQ(none->stringValue(), "");
    // The bare splitter turns an empty string into one row with one empty cell, whereas rowList()
    // gives no rows for an empty value.
    auto split = Table::VH_rowsByDeserializingString("", two);
    ASSERT_EQ(split.size(), 1u);
    EXPECT_EQ(split[0].size(), 1u);
    EXPECT_EQ(split[0].at("n"), "");
}

TEST(TableString, DisplayStrings) {
    std::vector<std::string> three = {"a", "b", "c"};
    auto item = table(three);
    item->setValue(QV27T4W8_CLS_Value::valueWithString("1:2:3;4:5:6;"));
    // Three columns need two ':' per row, and a single column, as in the last check, none.
    EXPECT_EQ(item->VH_createEmptyLocalizedStringWithRowCount(2), "::;::;");
    EXPECT_EQ(text(item->rowList(), three), "a=1|b=2|c=3 / a=4|b=5|c=6");
    // Localized texts are matched by position. The empty middle cell and the absent second row
    // give no localized text, and "T\cree" is unescaped to "T:ree".
    item->setValue(QV27T4W8_CLS_Value::valueWithString("1:2:3;4:5:6;", std::string("One::T\\cree;")));
    EXPECT_EQ(text(item->rowList(), three), "a=1(One)|b=2|c=3(T:ree) / a=4|b=5|c=6");
    EXPECT_EQ(table({"only"})->VH_createEmptyLocalizedStringWithRowCount(2), ";;");
}

TEST(TableItem, RowOperations) {
    std::vector<std::string> two = {"n", "v"};
    auto item = table(two);
    item->appendRow(row({{"n", "1"}, {"v", "a:b"}}));
    EXPECT_EQ(item->value()->stringValue(), "1:a\\cb;");
    // The one ';' is the row's end; the ':' inside the cell was escaped and adds no column.
    EXPECT_EQ(std::count(item->value()->stringValue().begin(), item->value()->stringValue().end(), ';'), 1);
    item->appendRows({row({{"n", "2"}}), row({{"n", "3"}, {"v", "c"}})});
    EXPECT_EQ(text(item->rowList(), two), "n=1|v=a:b / n=2|v= / n=3|v=c");
    item->swapWithIndex(0, 2);
    EXPECT_EQ(item->value()->stringValue(), "3:c;2:;1:a\\cb;");
    // With three rows, 3 is the first index out of range. One bad index of the pair is enough to
    // leave the value untouched.
    for (auto bad : {std::pair<size_t, size_t>{0, 3}, {7, 1}}) {
        item->swapWithIndex(bad.first, bad.second);
        EXPECT_EQ(item->value()->stringValue(), "3:c;2:;1:a\\cb;");
    }
    // Removing past the end does nothing, and reading there returns an empty row.
    item->removeRowWithIndex(3);
    EXPECT_EQ(item->rowList().size(), 3u);
    EXPECT_TRUE(item->rowAtIndex(3).empty());
    EXPECT_EQ(item->rowAtIndex(1).at("n").stringValue(), "2");
    item->removeRowWithIndex(1);
    EXPECT_EQ(item->value()->stringValue(), "3:c;1:a\\cb;");
    item->removeAll();
    EXPECT_EQ(item->value()->stringValue(), "");
    // The localized text is absent after removeAll(), not merely empty.
    EXPECT_FALSE(item->value()->localizedValue());
    item->appendRow(row({{"n", "only"}}));
    // Taking away the last row must leave an empty string, which reads back as no rows.
    item->removeRowWithIndex(0);
    EXPECT_EQ(item->value()->stringValue(), "");
    EXPECT_TRUE(item->rowList().empty());
}

TEST(TableItem, ColumnsCopiesAndEquality) {
    struct Case {
        const char *text;
        std::vector<std::string> columns;
    } cases[] = {
        {";a:b:c;", {"a", "b", "c"}}, {"a:b", {"a", "b"}}, {";;x;;", {"x"}}, {"one", {"one"}},
    };
    // Separators at either end, even doubled, produce no empty column names, and ':' and ';' both
    // separate.
    for (const auto &c : cases) {
        auto item = Table::tableItemWithName("t", QV27T4W8_CLS_Value::valueWithString(""), true, false, 1, c.text);
        EXPECT_EQ(item->columnNameList(), c.columns) << c.text;
    }
    auto item = table({"a", "b"}, "1:2;");
    auto copy = std::static_pointer_cast<Table>(item->copy());
    EXPECT_TRUE(copy->isEqual(*item));
    // Changes the copy alone; the original must keep its single row.
    copy->appendRow(row({{"a", "3"}}));
    EXPECT_EQ(item->value()->stringValue(), "1:2;");
    EXPECT_FALSE(copy->isEqual(*item));
    // The same stored string under other columns is a different table.
    EXPECT_FALSE(table({"a"}, "1:2;")->isEqual(*item));
}
