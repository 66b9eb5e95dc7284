#include "controls/VHMenuList.h"
#include "support/BoundControlsFixture.h"

using namespace controls_fixture;

namespace {

class MenuListTest : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        db_->addItem(pickOne("tray", {"A", "B"}, "A"));
        db_->addItem(plain("menu", "t_wide"));
        db_->addItem(plain("start", ""));
    }
    std::shared_ptr<QV27T4W8_CLS_VHMenuList> loadList(const std::string &plist, const std::string &initial = "start") {
        load(R"(<object class="QV27T4W8_CLS_VHMenuList" id="m">
                  <attribute name="itemName" type="string">menu</attribute>
                  <attribute name="plistName" type="string">)" +
             plist + R"(</attribute>
                  <attribute name="initialItemName" type="string">)" +
             initial + R"(</attribute>
                  <object class="TableColumn" id="c0"/>
                </object>)");
        return object<QV27T4W8_CLS_VHMenuList>("m");
    }
};

TEST_F(MenuListTest, RowsFromThePropertyListAndTheSelectionWritesTheRawKey) {
    auto m = loadList("menu_rows", "none");
    ASSERT_EQ(m->rowList().size(), 3u);
    EXPECT_EQ(m->tableColumns()[0]->identifier(), "0");
    EXPECT_EQ(m->rowList()[1][0]->title(), "Staple: leftTray A");
    EXPECT_EQ(m->rowList()[2][0]->images().size(), 1u); // the missing image is skipped
    EXPECT_EQ(m->selectedRow(), 2);
    EXPECT_EQ(value("menu"), "t_wide");
    m->clickRow(1);
    EXPECT_EQ(value("menu"), "t_colon");
    // A value without a row is replaced by row 0's key.
    set("menu", "nothing");
    EXPECT_EQ(m->selectedRow(), 0);
    EXPECT_EQ(value("menu"), "t_plain");
    set("menu", "nothing");
    EXPECT_EQ(value("menu"), "t_plain");
    EXPECT_EQ(m->tableViewObjectValue(*m, m->tableColumns()[0].get(), 1).as<QV27T4W8_CLS_VHCustomCell>()->title(),
              "Staple: leftTray A");
}

TEST_F(MenuListTest, StartsFromTheInitialItemAndWithoutRowsWritesNothing) {
    set("start", "t_colon");
    auto m = loadList("menu_rows");
    EXPECT_EQ(value("menu"), "t_colon");
    EXPECT_EQ(m->selectedRow(), 1);

    m.reset();
    auto empty = loadList("no_rows", "none");
    set("menu", "kept");
    EXPECT_TRUE(empty->rowList().empty());
    EXPECT_EQ(empty->selectedRow(), -1);
    EXPECT_EQ(value("menu"), "kept");
}

TEST_F(MenuListTest, EachRowDrawsThroughACopyOfItsCell) {
    auto m = loadList("menu_rows", "none");
    ASSERT_EQ(m->selectedRow(), 2);
    auto cell = std::dynamic_pointer_cast<QV27T4W8_CLS_VHCustomCell>(m->preparedCell(0, 2));
    ASSERT_TRUE(cell);
    EXPECT_NE(cell, m->rowList()[2][0]);
    EXPECT_EQ(cell->title(), m->rowList()[2][0]->title());
    EXPECT_TRUE(cell->isHighlighted());
    EXPECT_FALSE(m->rowList()[2][0]->isHighlighted());
    EXPECT_FALSE(m->preparedCell(0, 1)->isHighlighted());
    EXPECT_GE(cell->cellSize().height, m->rowList()[2][0]->images()[0]->size().height);
    EXPECT_EQ(m->preparedCell(1, 0), nullptr);
    EXPECT_EQ(m->preparedCell(0, 3), nullptr);
}

} // namespace
