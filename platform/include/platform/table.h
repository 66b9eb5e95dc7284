// Tables, outlines, their columns and sort descriptors, and array
// controllers.
#ifndef PLATFORM_TABLE_H
#define PLATFORM_TABLE_H

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/notifications.h"

namespace platform {

// Orders objects by the value of one key (valueForKey), or plain values by
// themselves when the key is empty.
class SortDescriptor {
  public:
    SortDescriptor() = default;
    SortDescriptor(std::string key, bool ascending) : key_(std::move(key)), ascending_(ascending) {}
    const std::string &key() const { return key_; }
    bool ascending() const { return ascending_; }
    SortDescriptor reversed() const { return SortDescriptor(key_, !ascending_); }
    int compare(const Value &a, const Value &b) const;
    bool operator==(const SortDescriptor &o) const { return key_ == o.key_ && ascending_ == o.ascending_; }

  private:
    std::string key_;
    bool ascending_ = true;
};
// Sorts stably by the first descriptor, ties by the next.
void sort_using_descriptors(ValueList &values, const std::vector<SortDescriptor> &descriptors);

// A text cell: a table's header cells.
class TextCell : public Object {
  public:
    TextCell();
    static std::shared_ptr<TextCell> make(const std::string &text);
    const std::string &stringValue() const { return text_; }
    void setStringValue(const std::string &text) { text_ = text; }
    const Font &font() const { return font_; }
    void setFont(const Font &font) { font_ = font; }
    // The size the text needs within the bounds' width: the measured text
    // and a margin of kTextCellMargin on each side.
    Size cellSizeForBounds(Rect bounds) const;

  private:
    std::string text_;
    Font font_;
};
constexpr double kTextCellMargin = 3;

class TableView;
class View;

// Draws one row of a column in place of the table's plain text; the table
// gives it the row's object value and whether the row is selected.
class Cell : public Object {
  public:
    const Value &objectValue() const { return value_; }
    void setObjectValue(const Value &value) { value_ = value; }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool flag) { highlighted_ = flag; }
    // The frame is in flipped coordinates; controlView is the view drawn.
    virtual void drawInteriorWithFrame(Canvas &canvas, Rect frame, const View &controlView) const = 0;
    virtual Size cellSize() const = 0;

  private:
    Value value_;
    bool highlighted_ = false;
};

class TableColumn : public Object {
  public:
    TableColumn();
    static std::shared_ptr<TableColumn> make(const std::string &identifier);
    const std::string &identifier() const { return identifier_; }
    void setIdentifier(const std::string &id) { identifier_ = id; }
    std::shared_ptr<TextCell> headerCell() const { return header_; }
    void setHeaderCell(const std::shared_ptr<TextCell> &cell) { header_ = cell; }
    double width() const { return width_; }
    void setWidth(double w) { width_ = w; }
    bool isHidden() const { return hidden_; }
    void setHidden(bool flag) { hidden_ = flag; }
    const std::optional<SortDescriptor> &sortDescriptorPrototype() const { return prototype_; }
    void setSortDescriptorPrototype(const std::optional<SortDescriptor> &p) { prototype_ = p; }
    std::shared_ptr<TableView> tableView() const;

  private:
    friend class TableView;
    std::string identifier_;
    std::shared_ptr<TextCell> header_;
    double width_ = 100;
    bool hidden_ = false;
    std::optional<SortDescriptor> prototype_;
    std::weak_ptr<TableView> table_;
};

class TableDataSource {
  public:
    virtual ~TableDataSource() = default;
    virtual long numberOfRowsInTableView(TableView &table) = 0;
    virtual Value tableViewObjectValue(TableView &table, TableColumn *column, long row) = 0;
    // The cell that draws and measures a row of a column (null column: the
    // full-width column); none keeps the plain text.
    virtual std::shared_ptr<Cell> tableViewDataCell(TableView &, TableColumn *, long) { return nullptr; }
    virtual void tableViewSortDescriptorsDidChange(TableView &, const std::vector<SortDescriptor> &) {}
};
class TableDelegate {
  public:
    virtual ~TableDelegate() = default;
    virtual void tableViewSelectionDidChange(const Notification &) {}
};

enum class ColumnAutoresizing { None, Uniform, Sequential, Reverse, LastColumnOnly, FirstColumnOnly };

class TableView : public Control {
  public:
    TableView();

    const std::vector<std::shared_ptr<TableColumn>> &tableColumns() const { return columns_; }
    void addTableColumn(const std::shared_ptr<TableColumn> &column);
    void removeTableColumn(const std::shared_ptr<TableColumn> &column);
    // The index of the column, or -1.
    long columnWithIdentifier(const std::string &identifier) const;
    std::shared_ptr<TableColumn> tableColumnWithIdentifier(const std::string &identifier) const;

    void setDataSource(const std::shared_ptr<TableDataSource> &source) { dataSource_ = source; }
    std::shared_ptr<TableDataSource> dataSource() const { return dataSource_.lock(); }
    void setDelegate(const std::shared_ptr<TableDelegate> &delegate) { delegate_ = delegate; }
    std::shared_ptr<TableDelegate> delegate() const { return delegate_.lock(); }

    // Asks the data source again; a selection past the new end is dropped.
    virtual void reloadData();
    long numberOfRows() const { return rows_; }
    Value objectValue(long column, long row);
    // The data source's cell for a row, holding the row's value and
    // highlighted while the row is selected; null when it has none.
    std::shared_ptr<Cell> preparedCell(long column, long row);

    // The selection; -1 when none. Changing it tells the delegate and posts
    // kTableViewSelectionDidChange.
    long selectedRow() const { return selection_.empty() ? -1 : *selection_.rbegin(); }
    const std::set<long> &selectedRowIndexes() const { return selection_; }
    void selectRowIndexes(const std::set<long> &rows, bool extend);
    void deselectAll();
    bool allowsEmptySelection() const { return allowsEmpty_; }
    void setAllowsEmptySelection(bool flag) { allowsEmpty_ = flag; }
    void scrollRowToVisible(long row) { scrolledTo_ = row; }
    long lastScrolledRow() const { return scrolledTo_; }
    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height) { rowHeight_ = height; }
    ColumnAutoresizing columnAutoresizingStyle() const { return autoresizing_; }
    void setColumnAutoresizingStyle(ColumnAutoresizing style) { autoresizing_ = style; }

    const std::vector<SortDescriptor> &sortDescriptors() const { return sort_; }
    // Replaces the descriptors; the data source hears of the old ones.
    void setSortDescriptors(const std::vector<SortDescriptor> &descriptors);
    // The user clicks a column's header: a sortable column sorts by its
    // prototype, or the other way round when it already sorts first.
    void clickColumnHeader(long column);
    // The user clicks a row: it alone is selected.
    void clickRow(long row);

    // A table takes the keyboard focus.
    bool acceptsFirstResponder() const override { return true; }
    bool addResourceChild(const ObjectRef &child) override;
    void draw(Canvas &canvas) const override;

  protected:
    // The number of rows the source has now.
    virtual long countRows();

  private:
    std::vector<std::shared_ptr<TableColumn>> columns_;
    std::weak_ptr<TableDataSource> dataSource_;
    std::weak_ptr<TableDelegate> delegate_;
    long rows_ = 0;
    std::set<long> selection_;
    bool allowsEmpty_ = true;
    long scrolledTo_ = -1;
    double rowHeight_ = 17;
    ColumnAutoresizing autoresizing_ = ColumnAutoresizing::Uniform;
    std::vector<SortDescriptor> sort_;
};

class OutlineView;
class OutlineDataSource {
  public:
    virtual ~OutlineDataSource() = default;
    // The children of an item; null stands for the root.
    virtual long outlineNumberOfChildren(OutlineView &outline, const ObjectRef &item) = 0;
    virtual ObjectRef outlineChild(OutlineView &outline, long index, const ObjectRef &item) = 0;
    virtual bool outlineIsItemExpandable(OutlineView &outline, const ObjectRef &item) = 0;
};

// A table whose rows are the visible items of a tree.
class OutlineView : public TableView {
  public:
    OutlineView();
    void setOutlineDataSource(const std::shared_ptr<OutlineDataSource> &source) { outlineSource_ = source; }
    void reloadData() override;
    void expandItem(const ObjectRef &item, bool expandChildren);
    void collapseItem(const ObjectRef &item, bool collapseChildren);
    bool isItemExpanded(const ObjectRef &item) const;
    long countRows() override { return static_cast<long>(visible_.size()); }
    ObjectRef itemAtRow(long row) const;
    long rowForItem(const ObjectRef &item) const;
    long levelForItem(const ObjectRef &item) const;

  private:
    void addRows(const ObjectRef &item, long level);
    std::weak_ptr<OutlineDataSource> outlineSource_;
    std::vector<std::pair<ObjectRef, long>> visible_;
    std::set<const Object *> expanded_;
};

// Holds an array of objects with a selection of them.
class ArrayController : public Object {
  public:
    static constexpr std::size_t kNoSelection = static_cast<std::size_t>(-1);
    ArrayController();

    const ValueList &content() const { return content_; }
    void setContent(const ValueList &content);
    // The content in the order of the sort descriptors.
    const ValueList &arrangedObjects() const { return arranged_; }
    void setSortDescriptors(const std::vector<SortDescriptor> &descriptors);
    void rearrangeObjects();

    std::size_t selectionIndex() const { return selection_.empty() ? kNoSelection : *selection_.begin(); }
    const std::set<std::size_t> &selectionIndexes() const { return selection_; }
    bool setSelectionIndex(std::size_t index);
    bool setSelectionIndexes(const std::set<std::size_t> &indexes);
    ValueList selectedObjects() const;
    bool avoidsEmptySelection() const { return avoidsEmpty_; }
    void setAvoidsEmptySelection(bool flag) { avoidsEmpty_ = flag; }
    bool selectsInsertedObjects() const { return selectsInserted_; }
    void setSelectsInsertedObjects(bool flag) { selectsInserted_ = flag; }

    // Changes by arranged index; indexes past the end change nothing.
    void addObject(const Value &object);
    void addObjects(const ValueList &objects);
    void removeObjectAtArrangedObjectIndex(std::size_t index);
    void insertObjectsAtArrangedObjectIndexes(const ValueList &objects, const std::vector<std::size_t> &indexes);

    bool canSelectNext() const;
    void selectNext();
    bool canSelectPrevious() const;
    void selectPrevious();

  private:
    void arrange();
    void keepSelectionValid();
    ValueList content_;
    ValueList arranged_;
    std::vector<SortDescriptor> sort_;
    std::set<std::size_t> selection_;
    bool avoidsEmpty_ = true;
    bool selectsInserted_ = true;
};

} // namespace platform

#endif // PLATFORM_TABLE_H
