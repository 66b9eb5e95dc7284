/*
 * Drives a table view bound to a table item and checks what the user sees against what the item
 * holds. The fixture fills the database, loads the view from a short object description and
 * collects alert texts; tests then filter, sort, click or perform actions and read the view or the
 * database. The recurring point is that screen rows and data rows differ once the table is
 * filtered or sorted, so selections and edits must be mapped back to the item. The last test draws
 * the table and samples pixels to see how focus changes the selected row.
 */
#include "controls/ImageTextCell.h"
#include "controls/VHTableView.h"
#include "model/TableItem.h"
#include "support/BoundControlsFixture.h"

#include <platform/application.h>
#include <platform/drawing.h>

#include <filesystem>

using namespace controls_fixture;

namespace {

std::shared_ptr<QV27T4W8_CLS_TableItem> table(const std::string &name, const std::string &columns,
                                              const std::string &value) {
    return QV27T4W8_CLS_TableItem::tableItemWithName(name, text(value), true, false, 1, columns);
}

class TableViewTest : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // The names are out of alphabetical order so that sorting changes something, and Banana's
        // type lacks the "psp_type_" prefix that the others have.
        db_->addItem(table("list", "name:psp_type", "Cherry:psp_type_chapter;Apple:psp_type_insert;Banana:x;"));
        db_->addItem(table("dest", "name:psp_type", ""));
        for (const char *name : {"psp_type", "psp_row_index", "search", "hide_banana", "order"})
            db_->addItem(plain(name, ""));
        // Answers each alert at once with the first button and records its text. The lambda
        // captures this fixture, so TearDown() has to remove it before the object goes away.
        platform::Alert::setResponder([this](const platform::Alert &alert) {
            warnings.push_back(alert.informativeText());
            return platform::kAlertFirstButtonReturn;
        });
    }
    void TearDown() override {
        platform::Alert::setResponder(nullptr);
        ControlsTest::TearDown();
    }
    // The extra attributes go inside the object element. Tests that need an item value at load
    // time set it before calling this.
    void loadTable(const std::string &extra = "") {
        load(R"(<object class="QV27T4W8_CLS_VHTableView" id="t">
                  <attribute name="itemName" type="string">list</attribute>
                  <attribute name="destTableItem" type="string">dest</attribute>)" +
             extra + "</object>");
        t = object<QV27T4W8_CLS_VHTableView>("t");
    }
    // Reads the rows the view currently shows, after filtering and sorting, not those of the item.
    std::string screen() const {
        std::string out;
        for (const auto &row : t->tableData()) out += row.cells.at("name")->stringValue() + ",";
        return out;
    }
    void sortByName() { t->clickColumnHeader(t->columnWithIdentifier("name")); }
    std::shared_ptr<QV27T4W8_CLS_VHTableView> t;
    std::vector<std::string> warnings;
};

TEST_F(TableViewTest, ColumnsFollowTheOrderItemAfterTheAlwaysShownOnes) {
    set("order", "psp_type;");
    loadTable(R"(<attribute name="columnOrderItem" type="string">order</attribute>)");
    // The order item names psp_type alone. The other column is not dropped but moved behind it and
    // hidden, and it keeps its width and its sort prototype.
    ASSERT_EQ(t->tableColumns().size(), 2u);
    EXPECT_EQ(t->tableColumns()[0]->identifier(), "psp_type");
    EXPECT_FALSE(t->tableColumns()[0]->isHidden());
    EXPECT_EQ(t->tableColumns()[1]->identifier(), "name");
    EXPECT_TRUE(t->tableColumns()[1]->isHidden());
    EXPECT_GE(t->tableColumns()[1]->width(), 80);
    EXPECT_TRUE(t->tableColumns()[1]->sortDescriptorPrototype().has_value());
}

TEST_F(TableViewTest, ReverseFilterKeepsTheMatchingRowsAndWarnsOnABlankKey) {
    set("search", "err");
    // Of the three names "err" occurs in Cherry alone.
    loadTable(R"(<attribute name="filterConfig" type="string">name_filter</attribute>)");
    EXPECT_EQ(screen(), "Cherry,");
    set("hide_banana", "on");
    set("search", "");
    // An explicit filter with a blank key warns and leaves the rows as they were.
    t->filter();
    EXPECT_EQ(warnings, std::vector<std::string>{"wrn_media_search_blank"});
    EXPECT_EQ(screen(), "Cherry,");
    // A reload applies the empty key: only rows with an empty raw name stay.
    set("list", "Cherry:a;:b;Banana:c;");
    // One of the three new rows has an empty name, so the output is a lone comma.
    EXPECT_EQ(screen(), ",");
    // The reload has not added a second warning.
    EXPECT_EQ(warnings.size(), 1u);
    // Brings back the three rows of the new list, not the ones loaded first, and drops the backup.
    t->restoreFiltering();
    EXPECT_EQ(screen(), "Cherry,,Banana,");
    EXPECT_FALSE(t->tableDataBackup());
}

TEST_F(TableViewTest, RestoringBringsBackTheItemOrderAndClearsTheKeyItem) {
    loadTable(R"(<attribute name="filterConfig" type="string">name_filter</attribute>)");
    set("search", "an");
    t->restoreThenFilter();
    EXPECT_EQ(screen(), "Banana,");
    t->restoreFiltering();
    // Restoring also empties the item that holds the search key.
    EXPECT_EQ(value("search"), "");
    EXPECT_EQ(screen(), "Cherry,Apple,Banana,");
    // With the item order back, data index and screen row are the same again.
    t->selectRowDataIndex(2);
    EXPECT_EQ(t->selectedRow(), 2);
}

TEST_F(TableViewTest, SortedTableMapsDataRowsToScreenRows) {
    loadTable();
    sortByName();
    EXPECT_EQ(screen(), "Apple,Banana,Cherry,");
    // Sorting keeps a copy in the item's order, as filtering does.
    ASSERT_TRUE(t->tableDataBackup());
    struct Case {
        long dataIndex, screenRow;
    } cases[] = {{0, 2}, {1, 0}, {2, 1}};
    // Sorted, Cherry (data row 0) is on screen row 2, Apple (1) on row 0 and Banana (2) on row 1;
    // both directions of the mapping are checked.
    for (const auto &c : cases) {
        t->selectRowDataIndex(c.dataIndex);
        EXPECT_EQ(t->selectedRow(), c.screenRow) << c.dataIndex;
        EXPECT_EQ(t->dataIndexOfScreenRow(c.screenRow), c.dataIndex);
    }
}

TEST_F(TableViewTest, SelectionWritesTheTypeAndTheDataRow) {
    loadTable();
    sortByName();
    t->clickRow(2); // Cherry, the item's row 0
    // The stored type is written without its prefix: "psp_type_chapter" becomes "chapter".
    EXPECT_EQ(value("psp_type"), "chapter");
    EXPECT_EQ(value("psp_row_index"), "0");
    t->clickRow(0);
    EXPECT_EQ(value("psp_type"), "insert");
    // Apple is on screen row 0, but the index written is its place in the item.
    EXPECT_EQ(value("psp_row_index"), "1");
    t->deselectAll();
    EXPECT_EQ(value("psp_type"), "");
    // Deselecting clears the type and leaves the last index standing, so the index alone does not
    // tell whether a row is selected.
    EXPECT_EQ(value("psp_row_index"), "1");
}

TEST_F(TableViewTest, RowActionsEditTheRowBehindTheSelection) {
    struct Case {
        const char *action;
        bool sorted;
        // -1 means no selection here, and in selectedAfter that the selection is not checked.
        long screenRow;
        const char *list, *dest;
        long selectedAfter;
    } cases[] = {
        {"upSelected:", false, 0, "Cherry,Apple,Banana,", "", 0},
        {"downSelected:", false, 2, "Cherry,Apple,Banana,", "", 2},
        {"upSelected:", false, 2, "Cherry,Banana,Apple,", "", 1},
        {"downSelected:", false, 0, "Apple,Cherry,Banana,", "", 1},
        {"passSelected:", false, 2, "Cherry,Apple,", "Banana,", 1},
        {"removeSelected:", true, 2, "Apple,Banana,", "", -1}, // the sorted table's Cherry
        {"removeAll:", false, -1, "Cherry,Apple,Banana,", "", -1}, // needs a selection
        {"removeAll:", false, 1, "", "", -1},
    };
    // Reads the rows from the database item, so an edit that changed just the view would not pass.
    auto names = [this](const char *item) {
        std::string out;
        auto rows = std::dynamic_pointer_cast<QV27T4W8_CLS_TableItem>(db_->item(item))->rowList();
        for (const auto &row : rows) out += row.at("name").stringValue().value_or("") + ",";
        return out;
    };
    loadTable();
    // Moves at either end change nothing and keep the selection; elsewhere it follows the moved
    // row. Passing a row takes it out of "list" and puts it into "dest".
    for (const auto &c : cases) {
        set("list", "Cherry:psp_type_chapter;Apple:psp_type_insert;Banana:x;");
        set("dest", "");
        if (c.sorted) sortByName();
        if (c.screenRow >= 0) t->clickRow(c.screenRow);
        else t->deselectAll();
        t->perform(c.action, platform::Value());
        EXPECT_EQ(names("list"), c.list) << c.action << c.screenRow;
        EXPECT_EQ(names("dest"), c.dest) << c.action << c.screenRow;
        if (c.selectedAfter >= 0) {
            EXPECT_EQ(t->selectedRow(), c.selectedAfter) << c.action << c.screenRow;
        }
        // Clears the sort so that the next case starts in the item's order.
        t->setSortDescriptors({});
    }
}

// Tones between the two limits count as neither, so the soft edges of letters do not decide a
// check.
bool isWhitePixel(platform::Color c) { return c.red > 0.95 && c.green > 0.95 && c.blue > 0.95; }
bool isDarkPixel(platform::Color c) { return c.red < 0.3 && c.green < 0.3 && c.blue < 0.3; }

TEST_F(TableViewTest, RowsDrawThroughTextCellsHighlightedOnlyWhileTheTableHasTheFocus) {
    loadTable();
    const long name = t->columnWithIdentifier("name");
    ASSERT_GE(name, 0);
    t->selectRowIndexes({0}, false);
    auto cell = std::dynamic_pointer_cast<QV27T4W8_CLS_ImageTextCell>(t->preparedCell(name, 0));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->isHighlighted());
    EXPECT_EQ(cell->objectValue().as<QV27T4W8_CLS_ImageTextCellObject>()->stringValue(),
              t->tableData()[0].cells.at("name")->stringValue());
    // Wider than the two insets together, so the text itself has been measured.
    EXPECT_GT(cell->cellSize().width, 2 * QV27T4W8_CLS_ImageTextCell::kInset);
    EXPECT_FALSE(t->preparedCell(name, 1)->isHighlighted());
    EXPECT_EQ(t->tableViewDataCell(*t, nullptr, 0), nullptr);

    // The first shown column: its interior, away from the separators.
    double x0 = 0;
    // The search stops at the first visible column, which starts at x0 = 0 because the columns
    // before it are hidden.
    std::shared_ptr<platform::TableColumn> shown;
    for (const auto &c : t->tableColumns()) {
        if (!c->isHidden()) {
            shown = c;
            break;
        }
    }
    ASSERT_TRUE(shown);
    const double rowHeight = t->rowHeight();
    // Four row heights: the header and the three rows.
    const int width = 320, height = static_cast<int>(rowHeight * 4);
    t->setFrame(platform::Rect(0, 0, width, height));
    auto window = platform::Window::make(platform::Rect(0, 0, width, height));
    window->makeKeyAndOrderFront();
    std::filesystem::create_directories(DIALOGEXT_PICTURES_DIR);
    for (bool focused : {false, true}) {
        // Passing null takes the focus away from the table; the selection stays in both passes.
        ASSERT_TRUE(window->makeFirstResponder(focused ? platform::ObjectRef(t) : nullptr));
        platform::Bitmap bitmap(width, height);
        {
            platform::Canvas canvas(bitmap);
            t->draw(canvas);
        }
        const std::string file = focused ? "/table_rows_focused.png" : "/table_rows.png";
        ASSERT_TRUE(bitmap.writePNG(std::string(DIALOGEXT_PICTURES_DIR) + file));
        // Rows sit under the header, top down; row 0 is selected.
        const auto band = [&](int row, bool (*test)(platform::Color)) {
            // Row 0 starts one row height down, below the header. The margins keep the scan off
            // the row borders and column separators.
            for (int y = static_cast<int>((row + 1) * rowHeight) + 1; y < (row + 2) * rowHeight - 1; ++y)
                for (int x = static_cast<int>(x0) + 4; x < x0 + shown->width() - 4; ++x)
                    if (test(bitmap.pixel(x, y))) return true;
            return false;
        };
        // The selected row has white text with focus and dark text without it; row 1, not
        // selected, is dark both times.
        EXPECT_EQ(band(0, isWhitePixel), focused) << file;
        EXPECT_EQ(band(0, isDarkPixel), !focused) << file;
        EXPECT_TRUE(band(1, isDarkPixel)) << file;
    }
}

} // namespace
