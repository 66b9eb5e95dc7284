/*
 * Drives controls, tables, array controllers and outlines by direct calls, with performClick,
 * chooseItemAtIndex or clickRow standing in for the mouse. What comes back is caught by small
 * helpers, Target for actions and Rows for table data, sort and selection calls, and the tests
 * compare these logs with the state of the control. Within a test the steps share the same
 * objects, so expectations rest on the calls before them, and adding or moving a step changes the
 * counts that follow.
 */
#include <gtest/gtest.h>

#include "platform/table.h"

using namespace platform;

namespace {

// Receives actions in the tests. The method is registered at run time under the name given to
// setAction, and senders grows by one entry per call, so its size is the number of actions sent.
// The lambda holds a bare this and must not be called once the Target is gone.
class Target : public Object {
  public:
    Target() {
        addMethod("act:", [this](const Value &sender) {
            senders.push_back(sender.toObject());
            return Value();
        });
    }
    std::vector<ObjectRef> senders;
};

TEST(ObjectTest, ClassesMethodsAndAttributesByName) {
    auto button = create_object("Button");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->className(), "Button");
    EXPECT_TRUE(button->isKindOfClass("Control"));
    EXPECT_TRUE(button->isKindOfClass("View"));
    EXPECT_FALSE(button->isKindOfClass("TextField"));
    EXPECT_FALSE(create_object("NoSuchClass"));

    // Attributes answer as accessors, and setters by their name.
    EXPECT_TRUE(button->respondsTo("title"));
    EXPECT_TRUE(button->respondsTo("setTitle:"));
    EXPECT_FALSE(button->respondsTo("itemName"));
    button->perform("setTitle:", Value("Print"));
    EXPECT_EQ(button->perform("title").toString(), "Print");
    EXPECT_EQ(button->valueForKey("title").toString(), "Print");
    EXPECT_FALSE(button->setValue("noSuchKey", Value(1)));
    EXPECT_TRUE(button->perform("noSuchMethod").isNone());

    // Views held by plain containers keep their exact class.
    auto plain = create_object("View");
    EXPECT_EQ(plain->className(), "View");
    EXPECT_FALSE(plain->conformsTo("AnyProtocol"));

    // Expiry after the reset needs button to be the last strong reference, so this also shows that
    // the calls above left no hidden owner behind.
    WeakObject weak = button;
    button.reset();
    EXPECT_TRUE(weak.expired());
}

TEST(ControlsTest, CheckBoxStatesAndAction) {
    auto target = std::make_shared<Target>();
    auto box = std::make_shared<Button>();
    box->setButtonType(ButtonType::Switch);
    box->setTarget(target);
    box->setAction("act:");

    // Without the mixed state a click flips between off and on; with it the round is on, off,
    // mixed, on. Each case sets its own start state, so the rows do not depend on one another.
    struct Case {
        bool mixedAllowed;
        int from;
        int to;
    } cases[] = {
        {false, kStateOff, kStateOn}, {false, kStateOn, kStateOff}, {true, kStateOn, kStateOff},
        {true, kStateOff, kStateMixed}, {true, kStateMixed, kStateOn},
    };
    for (const Case &c : cases) {
        box->setAllowsMixedState(c.mixedAllowed);
        box->setState(c.from);
        box->performClick();
        EXPECT_EQ(box->state(), c.to) << c.from << (c.mixedAllowed ? " mixed allowed" : "");
    }
    // Five clicks gave five actions; the setState calls in the loop sent none, or the count would
    // be higher.
    EXPECT_EQ(target->senders.size(), 5u);

    // Set by code, the mixed state is kept without an action.
    box->setAllowsMixedState(false);
    box->setState(kStateMixed);
    EXPECT_EQ(box->state(), kStateMixed);
    box->setEnabled(false);
    box->performClick();
    EXPECT_EQ(box->state(), kStateMixed);
    EXPECT_EQ(target->senders.size(), 5u);

    box->setTitle("Collate");
    box->sizeToFit();
    EXPECT_GT(box->frame().width(), measure_text("Collate", box->font()).width);
}

TEST(ControlsTest, PopUpEntriesCarryRepresentedObjects) {
    auto target = std::make_shared<Target>();
    auto popup = std::make_shared<PopUpButton>();
    popup->setTarget(target);
    popup->setAction("act:");
    for (const char *t : {"A4", "A3", "Letter"}) popup->addItemWithTitle(t);
    popup->itemAtIndex(1)->setRepresentedObject(Value("a3-value"));
    popup->itemAtIndex(2)->setHidden(true);
    popup->itemWithTitle("A4")->setImage(Image::named(kImageCaution));

    EXPECT_EQ(popup->indexOfSelectedItem(), 0);
    popup->chooseItemAtIndex(1);
    EXPECT_EQ(popup->selectedItem()->representedObject(), Value("a3-value"));
    EXPECT_EQ(popup->titleOfSelectedItem(), "A3");
    popup->chooseItemAtIndex(2); // hidden entries cannot be chosen
    popup->chooseItemAtIndex(7);
    EXPECT_EQ(popup->indexOfSelectedItem(), 1);
    // Just the choice of index 1 sent an action. The refused ones, hidden at 2 and out of range at
    // 7, left both selection and count alone.
    EXPECT_EQ(target->senders.size(), 1u);
    EXPECT_EQ(popup->lastItem()->title(), "Letter");
    EXPECT_FALSE(popup->itemAtIndex(-1));
    EXPECT_FALSE(popup->itemWithTitle("B5"));
    EXPECT_TRUE(popup->itemAtIndex(0)->image()->isValid());
    popup->removeItemAtIndex(1);
    EXPECT_EQ(popup->indexOfSelectedItem(), 0);
}

TEST(ControlsTest, MatrixCellsByTag) {
    auto matrix = std::make_shared<Matrix>();
    // The tags run against the order of adding: tag 1 sits at index 0 and tag 0 at index 1. A
    // lookup that mixed up tag and index would fail the checks below.
    for (long tag : {1, 0}) {
        auto cell = std::make_shared<ButtonCell>();
        cell->setTag(tag);
        matrix->addCell(cell);
    }
    EXPECT_EQ(matrix->cellWithTag(0), matrix->cells()[1]);
    EXPECT_FALSE(matrix->cellWithTag(5));
    EXPECT_TRUE(matrix->selectCellWithTag(0));
    EXPECT_EQ(matrix->selectedCell()->tag(), 0);
    EXPECT_FALSE(matrix->selectCellWithTag(5));
    EXPECT_EQ(matrix->selectedCell()->tag(), 0);

    matrix->cells()[0]->setEnabled(false);
    matrix->clickCellAtIndex(0); // a disabled cell is not chosen
    EXPECT_EQ(matrix->selectedCell()->tag(), 0);
    matrix->setEnabled(true); // the matrix's flag sets every cell's
    EXPECT_TRUE(matrix->cells()[0]->isEnabled());
    matrix->clickCellAtIndex(0);
    EXPECT_EQ(matrix->selectedCell()->tag(), 1);
}

// A table of rows of dictionaries, recording the calls it gets.
class Rows : public Object, public TableDataSource, public TableDelegate {
  public:
    long numberOfRowsInTableView(TableView &) override { return static_cast<long>(rows.size()); }
    Value tableViewObjectValue(TableView &, TableColumn *column, long row) override {
        // The column's identifier doubles as the dictionary key. Nothing is checked here: column
        // must not be null, row must lie in 0 to size - 1, and the entries must be dictionaries.
        return rows[static_cast<std::size_t>(row)].as<Dictionary>()->get(column->identifier());
    }
    // Called when the table already holds the new descriptors. The rows are sorted in place, so
    // later objectValue calls read them in the new order.
    void tableViewSortDescriptorsDidChange(TableView &table, const std::vector<SortDescriptor> &old) override {
        oldDescriptors.push_back(old);
        sort_using_descriptors(rows, table.sortDescriptors());
    }
    void tableViewSelectionDidChange(const Notification &n) override { selectionNotices.push_back(n.name); }
    ValueList rows;
    std::vector<std::vector<SortDescriptor>> oldDescriptors;
    std::vector<std::string> selectionNotices;
};

std::shared_ptr<Dictionary> row(const char *name, int size) {
    return Dictionary::make({{"name", Value(name)}, {"size", Value(size)}});
}

TEST(TableTest, HeaderClicksSortByPrototype) {
    auto rows = std::make_shared<Rows>();
    rows->rows = {row("b", 2), row("c", 1), row("a", 3)};
    auto table = std::make_shared<TableView>();
    table->setDataSource(rows);
    for (const char *id : {"name", "size"}) {
        auto column = TableColumn::make(id);
        column->setSortDescriptorPrototype(SortDescriptor(id, true));
        table->addTableColumn(column);
    }
    table->addTableColumn(TableColumn::make("plain"));
    table->reloadData();
    EXPECT_EQ(table->columnWithIdentifier("size"), 1);
    EXPECT_EQ(table->columnWithIdentifier("none"), -1);

    auto names = [&] {
        std::string s;
        for (long r = 0; r < table->numberOfRows(); ++r) s += table->objectValue(0, r).toString();
        return s;
    };
    struct Case {
        long column;
        const char *order;
        size_t descriptors;
    } cases[] = {
        {0, "abc", 1}, // ascending by name
        {0, "cba", 1}, // the same header again turns the order
        {1, "cba", 2}, // by size first, then by name descending
        {2, "cba", 2}, // a column without prototype does not sort
    };
    // The cases form one sequence, as the sorting state carries over. Clicking size puts its
    // descriptor in front of name descending: sizes 1, 2, 3 belong to c, b, a, hence "cba" again,
    // now with two descriptors.
    for (const Case &c : cases) {
        table->clickColumnHeader(c.column);
        EXPECT_EQ(names(), c.order) << c.column;
        EXPECT_EQ(table->sortDescriptors().size(), c.descriptors);
    }
    // Four clicks, three changes: the plain column causes no call. The logged lists are empty,
    // name ascending, then name descending, each the state just before a click.
    ASSERT_EQ(rows->oldDescriptors.size(), 3u);
    EXPECT_TRUE(rows->oldDescriptors[0].empty());
    EXPECT_EQ(rows->oldDescriptors[2][0], SortDescriptor("name", false));

    auto header = TextCell::make("Paper name");
    EXPECT_NEAR(header->cellSizeForBounds(Rect(0, 0, 0, 0)).width,
                measure_text("Paper name", header->font()).width + 2 * kTextCellMargin, 1e-9);
}

TEST(TableTest, SelectionChangesNotifyDelegateAndCentre) {
    auto rows = std::make_shared<Rows>();
    rows->rows = {row("a", 1), row("b", 2), row("c", 3)};
    auto table = std::make_shared<TableView>();
    table->setDataSource(rows);
    table->setDelegate(rows);
    table->reloadData();

    auto listener = std::make_shared<Object>();
    int centre = 0;
    // The observer is bound to listener's lifetime and to this table. The callback writes the
    // local centre by reference, so it must not run after the test returns.
    NotificationCenter::defaultCenter().addObserver(listener, kTableViewSelectionDidChange, table,
                                                    [&](const Notification &) { ++centre; });
    table->clickRow(1);
    table->clickRow(1);                // unchanged: no notice
    table->selectRowIndexes({9}, true);  // past the end: nothing added
    table->selectRowIndexes({2}, true);
    EXPECT_EQ(table->selectedRow(), 2);
    EXPECT_EQ(table->selectedRowIndexes(), (std::set<long>{1, 2}));
    rows->rows.pop_back();
    table->reloadData(); // the row that went is deselected
    EXPECT_EQ(table->selectedRow(), 1);
    table->setAllowsEmptySelection(false);
    // With empty selection forbidden this does nothing: row 1 stays and no notice goes out.
    table->deselectAll();
    EXPECT_EQ(table->selectedRow(), 1);

    // The three changes are the click on row 1, the extension by row 2 and the loss of row 2 on
    // reload.
    EXPECT_EQ(rows->selectionNotices.size(), 3u);
    EXPECT_EQ(centre, 3);
    listener.reset();
    table->clickRow(0); // an observer that went hears nothing
    EXPECT_EQ(centre, 3);
}

TEST(ArrayControllerTest, MovesBetweenTwoLists) {
    auto on = std::make_shared<ArrayController>();
    auto off = std::make_shared<ArrayController>();
    on->setContent({Value("a"), Value("b"), Value("c")});
    off->setContent({});
    EXPECT_EQ(on->selectionIndex(), 0u); // avoids an empty selection
    EXPECT_EQ(off->selectionIndex(), ArrayController::kNoSelection);

    // Move the selected "b" from on to off.
    ASSERT_TRUE(on->setSelectionIndex(1));
    // The object is taken out before the removal, because afterwards the selection has passed to
    // "c".
    const Value moved = on->selectedObjects().front();
    on->removeObjectAtArrangedObjectIndex(on->selectionIndex());
    off->addObjects({moved});
    EXPECT_EQ(on->arrangedObjects(), (ValueList{Value("a"), Value("c")}));
    EXPECT_EQ(on->selectionIndex(), 1u); // "c" took the removed place
    EXPECT_EQ(off->selectedObjects(), ValueList{Value("b")});

    // Removing the last entry selects the one before it.
    on->removeObjectAtArrangedObjectIndex(1);
    EXPECT_EQ(on->selectionIndex(), 0u);
    on->removeObjectAtArrangedObjectIndex(5); // past the end: nothing
    EXPECT_EQ(on->content().size(), 1u);

    // Insert at places of the result, ascending.
    on->insertObjectsAtArrangedObjectIndexes({Value("x"), Value("y")}, {0, 2});
    EXPECT_EQ(on->arrangedObjects(), (ValueList{Value("x"), Value("a"), Value("y")}));
    EXPECT_EQ(on->selectionIndexes(), (std::set<std::size_t>{0, 2}));
    on->insertObjectsAtArrangedObjectIndexes({Value("z")}, {9});
    EXPECT_EQ(on->content().size(), 3u);

    ASSERT_TRUE(on->setSelectionIndex(1));
    EXPECT_TRUE(on->canSelectNext());
    on->selectNext();
    EXPECT_FALSE(on->canSelectNext());
    on->selectPrevious();
    EXPECT_EQ(on->selectionIndex(), 1u);
    EXPECT_FALSE(on->setSelectionIndex(3));

    // Sorting moves "a" from index 1 to 0; a selection kept as a bare index would now point at
    // "x".
    on->setSortDescriptors({SortDescriptor("", true)});
    EXPECT_EQ(on->arrangedObjects(), (ValueList{Value("a"), Value("x"), Value("y")}));
    EXPECT_EQ(on->selectedObjects(), ValueList{Value("a")}); // the selection follows its object
}

TEST(OutlineTest, ExpandAndCollapse) {
    struct Node : Object {
        std::vector<ObjectRef> children;
    };
    struct Tree : Object, OutlineDataSource {
        std::shared_ptr<Node> root = std::make_shared<Node>();
        // A null item stands for the invisible root. The cast is unchecked, so the outline must be
        // handed Nodes alone.
        Node &of(const ObjectRef &item) { return item ? static_cast<Node &>(*item) : *root; }
        long outlineNumberOfChildren(OutlineView &, const ObjectRef &item) override {
            return static_cast<long>(of(item).children.size());
        }
        ObjectRef outlineChild(OutlineView &, long i, const ObjectRef &item) override {
            return of(item).children[static_cast<std::size_t>(i)];
        }
        bool outlineIsItemExpandable(OutlineView &, const ObjectRef &item) override {
            return !of(item).children.empty();
        }
    };
    auto tree = std::make_shared<Tree>();
    // The tree: the root has chapter and a leaf, chapter has section and a leaf, section has one
    // leaf.
    auto chapter = std::make_shared<Node>(), section = std::make_shared<Node>();
    section->children = {std::make_shared<Node>()};
    chapter->children = {section, std::make_shared<Node>()};
    tree->root->children = {chapter, std::make_shared<Node>()};

    auto outline = std::make_shared<OutlineView>();
    outline->setOutlineDataSource(tree);
    outline->reloadData();
    EXPECT_EQ(outline->numberOfRows(), 2);
    outline->expandItem(chapter, false);
    EXPECT_EQ(outline->numberOfRows(), 4);
    // Chapter is open already, yet the recursive call still goes down and opens section, which
    // adds its one leaf: 4 rows become 5.
    outline->expandItem(chapter, true);
    EXPECT_EQ(outline->numberOfRows(), 5);
    EXPECT_EQ(outline->levelForItem(section->children[0]), 2);
    // Closing chapter alone hides the three rows below it but keeps section's own expanded state.
    outline->collapseItem(chapter, false);
    EXPECT_EQ(outline->numberOfRows(), 2);
    EXPECT_TRUE(outline->isItemExpanded(section));
    outline->expandItem(chapter, false);
    EXPECT_EQ(outline->numberOfRows(), 5); // the section stayed expanded
    // The recursive form clears the state below as well, even for rows that are about to vanish.
    outline->collapseItem(chapter, true);
    EXPECT_FALSE(outline->isItemExpanded(section));
}

} // namespace
