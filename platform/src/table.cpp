/*
 * Holds the state behind tables, outlines and sorted lists: columns, row count, selection and sort
 * order. TableView asks its data source for the row count when it reloads and checks later row
 * numbers against that stored count, so a change in the source needs a reload to take effect.
 * OutlineView flattens its expanded tree into a list of visible rows and then runs the table's
 * reload. ArrayController keeps content_ and a sorted copy, arranged_; its selection is a set of
 * indexes into the copy, so it must be repaired whenever the copy is rebuilt.
 */
#include "platform/table.h"

#include <algorithm>
#include <numeric>

namespace platform {

namespace {

// An empty key means the value itself is compared, which suits lists of plain strings or numbers.
// A value that is not an object has no keys and gives an empty Value.
Value key_value(const Value &v, const std::string &key) {
    if (key.empty()) return v;
    if (auto object = v.toObject()) return object->valueForKey(key);
    return Value();
}

} // namespace

int SortDescriptor::compare(const Value &a, const Value &b) const {
    const int c = compare_values(key_value(a, key_), key_value(b, key_));
    return ascending_ ? c : -c;
}

// Descriptors apply in order: the first that finds a difference decides, and later ones break
// ties. The sort is stable, so entries equal under all descriptors keep their order, and with no
// descriptors the list stays as it is.
void sort_using_descriptors(ValueList &values, const std::vector<SortDescriptor> &descriptors) {
    if (descriptors.empty()) return;
    std::stable_sort(values.begin(), values.end(), [&](const Value &a, const Value &b) {
        for (const SortDescriptor &d : descriptors) {
            const int c = d.compare(a, b);
            if (c != 0) return c < 0;
        }
        return false;
    });
}

TextCell::TextCell() {
    declareClass("TextCell");
    font_ = Font::system();
    addAttribute(
        "stringValue", [this](const Value &v) { text_ = v.toString(); }, [this] { return Value(text_); });
}

std::shared_ptr<TextCell> TextCell::make(const std::string &text) {
    auto cell = std::make_shared<TextCell>();
    cell->text_ = text;
    return cell;
}

// The margin is taken off both sides before measuring and added back to the width. With a margin
// of 2, a width of 100 would leave 96 for the text. A width of zero or less means no limit.
Size TextCell::cellSizeForBounds(Rect bounds) const {
    const double limit = bounds.width() > 2 * kTextCellMargin ? bounds.width() - 2 * kTextCellMargin : 0;
    const Size text = measure_text(text_, font_, bounds.width() > 0 ? limit : kUnlimitedWidth);
    return Size{text.width + 2 * kTextCellMargin, text.height};
}

TableColumn::TableColumn() {
    declareClass("TableColumn");
    // The title lives in the header cell, so the cell must exist before the "title" attribute is
    // used.
    header_ = TextCell::make("");
    addAttribute(
        "identifier", [this](const Value &v) { identifier_ = v.toString(); },
        [this] { return Value(identifier_); });
    addAttribute(
        "title", [this](const Value &v) { header_->setStringValue(v.toString()); },
        [this] { return Value(header_->stringValue()); });
    addAttribute(
        "width", [this](const Value &v) { width_ = v.toReal(); }, [this] { return Value(width_); });
    addAttribute(
        "hidden", [this](const Value &v) { hidden_ = v.toBool(); }, [this] { return Value(hidden_); });
    addAttribute(
        "sortKey",
        [this](const Value &v) {
            // An empty key removes the prototype, and clicks on the header then do nothing. Any
            // other key starts out ascending.
            if (v.toString().empty())
                prototype_.reset();
            else
                prototype_ = SortDescriptor(v.toString(), true);
        },
        [this] { return Value(prototype_ ? prototype_->key() : std::string()); });
}

std::shared_ptr<TableColumn> TableColumn::make(const std::string &identifier) {
    auto column = std::make_shared<TableColumn>();
    column->identifier_ = identifier;
    return column;
}

// Gives null when the column is in no table or the table is gone. The table owns its columns, so
// the way back is a weak reference, which avoids a cycle.
std::shared_ptr<TableView> TableColumn::tableView() const { return table_.lock(); }

TableView::TableView() {
    declareClass("TableView");
    addAttribute(
        "rowHeight", [this](const Value &v) { rowHeight_ = v.toReal(); }, [this] { return Value(rowHeight_); });
    addAttribute(
        "allowsEmptySelection", [this](const Value &v) { allowsEmpty_ = v.toBool(); },
        [this] { return Value(allowsEmpty_); });
    addAttribute(
        "dataSource", [this](const Value &v) { dataSource_ = v.as<TableDataSource>(); }, nullptr);
    addAttribute(
        "delegate", [this](const Value &v) { delegate_ = v.as<TableDelegate>(); }, nullptr);
    addMethod("selectedRow", [this](const Value &) { return Value(selectedRow()); });
}

// A column belongs to one table at a time, so it leaves its old one first. Adding it again to the
// same table moves it to the end.
void TableView::addTableColumn(const std::shared_ptr<TableColumn> &column) {
    if (!column) return;
    if (auto old = column->tableView()) old->removeTableColumn(column);
    // The back reference needs the table to be held by a std::shared_ptr; otherwise weak_from_this
    // is empty and the column gets no table.
    column->table_ = std::static_pointer_cast<TableView>(weak_from_this().lock());
    columns_.push_back(column);
    setNeedsDisplay();
}

// Columns are matched by identity, not by identifier. One that is not in this table is left alone.
void TableView::removeTableColumn(const std::shared_ptr<TableColumn> &column) {
    auto found = std::find(columns_.begin(), columns_.end(), column);
    if (found == columns_.end()) return;
    (*found)->table_.reset();
    columns_.erase(found);
    setNeedsDisplay();
}

// The first match counts if several columns share an identifier; -1 means none was found.
long TableView::columnWithIdentifier(const std::string &identifier) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i]->identifier() == identifier) return static_cast<long>(i);
    return -1;
}

std::shared_ptr<TableColumn> TableView::tableColumnWithIdentifier(const std::string &identifier) const {
    const long i = columnWithIdentifier(identifier);
    return i < 0 ? nullptr : columns_[static_cast<std::size_t>(i)];
}

// Without a source there are no rows, and a negative count from the source is raised to zero.
long TableView::countRows() {
    auto source = dataSource();
    return source ? std::max(0L, source->numberOfRowsInTableView(*this)) : 0;
}

// The new count must be stored first, because selectRowIndexes checks rows against it. With rows 1
// and 5 selected and three rows left, row 5 is dropped; a notification goes out just when the
// selection changed.
void TableView::reloadData() {
    rows_ = countRows();
    std::set<long> kept;
    for (long r : selection_)
        if (r < rows_) kept.insert(r);
    if (kept != selection_) selectRowIndexes(kept, false);
    setNeedsDisplay();
}

// A bad row gives an empty Value, but a bad column does not: the source is then asked with a null
// column.
Value TableView::objectValue(long column, long row) {
    auto source = dataSource();
    if (!source || row < 0 || row >= rows_) return Value();
    TableColumn *c = column >= 0 && column < static_cast<long>(columns_.size()) ? columns_[column].get() : nullptr;
    return source->tableViewObjectValue(*this, c, row);
}

// Gets the cell from the source, then fills in its value and highlight for this row. The steps are
// repeated at each call, so the source may hand out the same cell again for another row.
std::shared_ptr<Cell> TableView::preparedCell(long column, long row) {
    auto source = dataSource();
    if (!source || row < 0 || row >= rows_) return nullptr;
    TableColumn *c = column >= 0 && column < static_cast<long>(columns_.size()) ? columns_[column].get() : nullptr;
    auto cell = source->tableViewDataCell(*this, c, row);
    if (!cell) return nullptr;
    cell->setObjectValue(source->tableViewObjectValue(*this, c, row));
    cell->setHighlighted(selection_.count(row) > 0);
    return cell;
}

// Rows outside the current count are dropped, and extend adds to the present selection instead of
// replacing it. If the outcome equals the old selection, nothing is redrawn and nobody is told.
void TableView::selectRowIndexes(const std::set<long> &rows, bool extend) {
    std::set<long> next = extend ? selection_ : std::set<long>();
    for (long r : rows)
        if (r >= 0 && r < rows_) next.insert(r);
    if (next == selection_) return;
    // Stored before the delegate and the notification center are called, so observers that ask for
    // the selection see the new one.
    selection_ = next;
    setNeedsDisplay();
    // shared_from_this requires that the table is owned by a std::shared_ptr.
    const Notification n{kTableViewSelectionDidChange, shared_from_this(), Value()};
    if (auto d = delegate()) d->tableViewSelectionDidChange(n);
    NotificationCenter::defaultCenter().post(n);
}

// allowsEmpty_ is consulted here; selectRowIndexes itself does not look at it, which lets
// reloadData drop rows that no longer exist.
void TableView::deselectAll() {
    if (!allowsEmpty_) return;
    selectRowIndexes({}, false);
}

// The table does not sort rows itself. It stores the new order first and then tells the source,
// which also gets the old one.
void TableView::setSortDescriptors(const std::vector<SortDescriptor> &descriptors) {
    if (descriptors == sort_) return;
    const std::vector<SortDescriptor> old = sort_;
    sort_ = descriptors;
    if (auto source = dataSource()) source->tableViewSortDescriptorsDidChange(*this, old);
}

// Puts the clicked column's key first and keeps the other keys behind it as tie breakers. From
// name, size, a click on size gives size, name; a second click finds size already in front and
// reverses its direction.
void TableView::clickColumnHeader(long column) {
    if (column < 0 || column >= static_cast<long>(columns_.size())) return;
    const auto &prototype = columns_[column]->sortDescriptorPrototype();
    if (!prototype) return;
    SortDescriptor first = *prototype;
    if (!sort_.empty() && sort_.front().key() == prototype->key()) first = sort_.front().reversed();
    std::vector<SortDescriptor> next{first};
    for (const auto &d : sort_)
        if (d.key() != first.key()) next.push_back(d);
    setSortDescriptors(next);
}

// The action is sent even if the row was already selected, since selectRowIndexes then just
// returns.
void TableView::clickRow(long row) {
    if (!isEnabled() || row < 0 || row >= rows_) return;
    selectRowIndexes({row}, false);
    sendAction(action(), target());
}

// Takes a child if it is a column; false tells the caller that the child was not used.
bool TableView::addResourceChild(const ObjectRef &child) {
    auto column = std::dynamic_pointer_cast<TableColumn>(child);
    if (!column) return false;
    addTableColumn(column);
    return true;
}

OutlineView::OutlineView() { declareClass("OutlineView"); }

// Appends each child and, if it is expanded, its own children right behind it, so visible_ follows
// the order on screen from top to bottom. A null item asks for the top level.
void OutlineView::addRows(const ObjectRef &item, long level) {
    auto source = outlineSource_.lock();
    if (!source) return;
    const long n = source->outlineNumberOfChildren(*this, item);
    for (long i = 0; i < n; ++i) {
        ObjectRef child = source->outlineChild(*this, i, item);
        if (!child) continue;
        visible_.emplace_back(child, level);
        // A cycle in the tree cannot expand for ever.
        if (expanded_.count(child.get()) && level < 64) addRows(child, level + 1);
    }
}

// visible_ is rebuilt before the base class reloads, so a row count taken from it there is the new
// one.
void OutlineView::reloadData() {
    visible_.clear();
    addRows(nullptr, 0);
    TableView::reloadData();
}

// Does nothing for an item the source calls not expandable. Each nested call reloads as well, so
// the rows are current whenever one returns.
void OutlineView::expandItem(const ObjectRef &item, bool expandChildren) {
    auto source = outlineSource_.lock();
    if (!item || !source || !source->outlineIsItemExpandable(*this, item)) return;
    // Marked before the children are visited: a child that is already expanded is skipped below,
    // so a cycle in the tree ends the recursion.
    expanded_.insert(item.get());
    if (expandChildren) {
        const long n = source->outlineNumberOfChildren(*this, item);
        for (long i = 0; i < n; ++i) {
            ObjectRef child = source->outlineChild(*this, i, item);
            if (child && !expanded_.count(child.get())) expandItem(child, true);
        }
    }
    reloadData();
}

// Without collapseChildren the state of items further down is kept, so they reappear as they were
// when the item is opened again.
void OutlineView::collapseItem(const ObjectRef &item, bool collapseChildren) {
    auto source = outlineSource_.lock();
    if (!item) return;
    expanded_.erase(item.get());
    if (collapseChildren && source) {
        const long n = source->outlineNumberOfChildren(*this, item);
        for (long i = 0; i < n; ++i) {
            ObjectRef child = source->outlineChild(*this, i, item);
            // The item was removed from expanded_ before this walk, so following expanded children
            // ends even if the tree has a cycle.
            if (child && expanded_.count(child.get())) collapseItem(child, true);
        }
    }
    reloadData();
}

bool OutlineView::isItemExpanded(const ObjectRef &item) const { return item && expanded_.count(item.get()); }

ObjectRef OutlineView::itemAtRow(long row) const {
    if (row < 0 || row >= static_cast<long>(visible_.size())) return nullptr;
    return visible_[static_cast<std::size_t>(row)].first;
}

// Compares by identity and returns the first match. An item inside a collapsed parent has no row
// and gives -1.
long OutlineView::rowForItem(const ObjectRef &item) const {
    for (std::size_t i = 0; i < visible_.size(); ++i)
        if (visible_[i].first == item) return static_cast<long>(i);
    return -1;
}

// Top-level items have level 0, and -1 means the item is not visible.
long OutlineView::levelForItem(const ObjectRef &item) const {
    const long row = rowForItem(item);
    return row < 0 ? -1 : visible_[static_cast<std::size_t>(row)].second;
}

ArrayController::ArrayController() {
    declareClass("ArrayController");
    addAttribute(
        "avoidsEmptySelection", [this](const Value &v) { avoidsEmpty_ = v.toBool(); },
        [this] { return Value(avoidsEmpty_); });
    addAttribute(
        "selectsInsertedObjects", [this](const Value &v) { selectsInserted_ = v.toBool(); },
        [this] { return Value(selectsInserted_); });
    // Goes through setContent, so that arranged_ and the selection follow the new content.
    addAttribute(
        "content", [this](const Value &v) { setContent(v.toList()); }, [this] { return Value(content_); });
}

// Sorts a copy and leaves content_ in its own order. The indexes in selection_ may now name other
// entries, so each caller has to set them right afterwards.
void ArrayController::arrange() {
    arranged_ = content_;
    sort_using_descriptors(arranged_, sort_);
}

// Drops indexes past the end. If none is left, avoidsEmpty_ is set and there are entries, the
// lowest old index is brought into range: a selection of 7 with three entries becomes 2, and an
// empty one becomes 0.
void ArrayController::keepSelectionValid() {
    std::set<std::size_t> kept;
    for (std::size_t i : selection_)
        if (i < arranged_.size()) kept.insert(i);
    if (kept.empty() && avoidsEmpty_ && !arranged_.empty()) {
        std::size_t nearest = selection_.empty() ? 0 : *selection_.begin();
        kept.insert(std::min(nearest, arranged_.size() - 1));
    }
    selection_ = kept;
}

void ArrayController::setContent(const ValueList &content) {
    content_ = content;
    arrange();
    selection_.clear();
    keepSelectionValid();
}

void ArrayController::setSortDescriptors(const std::vector<SortDescriptor> &descriptors) {
    sort_ = descriptors;
    rearrangeObjects();
}

// Carries the selection over by value, since the indexes change with the order.
void ArrayController::rearrangeObjects() {
    // Must be read before arrange(), while the indexes still fit the old order.
    const ValueList selected = selectedObjects();
    arrange();
    selection_.clear();
    // An index already taken is passed over, so two equal values that were both selected find two
    // different places.
    for (const Value &v : selected)
        for (std::size_t i = 0; i < arranged_.size(); ++i)
            if (arranged_[i] == v && !selection_.count(i)) {
                selection_.insert(i);
                break;
            }
    keepSelectionValid();
}

bool ArrayController::setSelectionIndex(std::size_t index) {
    if (index == kNoSelection) return setSelectionIndexes({});
    return setSelectionIndexes({index});
}

// Takes the whole set or nothing: one index out of range, or an empty set where a selection is
// required, returns false and leaves the old selection in place.
bool ArrayController::setSelectionIndexes(const std::set<std::size_t> &indexes) {
    for (std::size_t i : indexes)
        if (i >= arranged_.size()) return false;
    if (indexes.empty() && avoidsEmpty_ && !arranged_.empty()) return false;
    selection_ = indexes;
    return true;
}

ValueList ArrayController::selectedObjects() const {
    ValueList out;
    for (std::size_t i : selection_)
        if (i < arranged_.size()) out.push_back(arranged_[i]);
    return out;
}

void ArrayController::addObject(const Value &object) { addObjects(ValueList{object}); }

// Appends the objects to the content and sorts again. Unless inserted objects are to be selected,
// the old indexes are kept as far as they are still in range.
void ArrayController::addObjects(const ValueList &objects) {
    if (objects.empty()) return;
    content_.insert(content_.end(), objects.begin(), objects.end());
    arrange();
    if (selectsInserted_) {
        selection_.clear();
        // Searches from the end because the new objects were appended last and the sort is stable,
        // so among equal values the new one comes after the old.
        for (const Value &v : objects)
            for (std::size_t i = arranged_.size(); i-- > 0;)
                if (arranged_[i] == v && !selection_.count(i)) {
                    selection_.insert(i);
                    break;
                }
    }
    keepSelectionValid();
}

// The index refers to the sorted order, so the entry is found in content_ by value and the first
// equal one is erased.
void ArrayController::removeObjectAtArrangedObjectIndex(std::size_t index) {
    if (index >= arranged_.size()) return;
    const Value gone = arranged_[index];
    auto found = std::find(content_.begin(), content_.end(), gone);
    if (found != content_.end()) content_.erase(found);
    std::set<std::size_t> shifted;
    // Indexes behind the gap move down by one and the removed one drops out: with 1 and 4
    // selected, removing 2 leaves 1 and 3.
    for (std::size_t i : selection_) {
        if (i < index) shifted.insert(i);
        if (i > index) shifted.insert(i - 1);
    }
    const bool lostSelection = selection_.count(index) && shifted.empty();
    arrange();
    selection_ = shifted;
    // The entry now at the removed place (or the last) takes the selection.
    if (lostSelection && avoidsEmpty_ && !arranged_.empty()) selection_.insert(std::min(index, arranged_.size() - 1));
    keepSelectionValid();
}

// Does nothing if the lists differ in length or are empty. While a sort is active, the insertion
// starts from the sorted order, and that order becomes the content.
void ArrayController::insertObjectsAtArrangedObjectIndexes(const ValueList &objects,
                                                           const std::vector<std::size_t> &indexes) {
    if (objects.size() != indexes.size() || objects.empty()) return;
    // Indexes name places in the array after the insertion, in ascending order.
    std::vector<std::size_t> order(indexes.size());
    // Sorts positions instead of the indexes themselves, so each object stays paired with its
    // index. Inserting x at 3 and y at 0 into a, b puts y in first, giving y, a, b, and then x,
    // giving y, a, b, x.
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return indexes[a] < indexes[b]; });
    ValueList next = sort_.empty() ? content_ : arranged_;
    for (std::size_t k : order) {
        // An index past the end gives up here, before content_ is assigned, so the controller
        // stays unchanged.
        if (indexes[k] > next.size()) return;
        next.insert(next.begin() + static_cast<long>(indexes[k]), objects[k]);
    }
    content_ = next;
    arrange();
    if (selectsInserted_) {
        selection_.clear();
        for (std::size_t k : order)
            if (indexes[k] < arranged_.size()) selection_.insert(indexes[k]);
    }
    keepSelectionValid();
}

// Counts from the highest selected index; with nothing selected there is no next entry.
bool ArrayController::canSelectNext() const {
    return !selection_.empty() && *selection_.rbegin() + 1 < arranged_.size();
}

// The selection shrinks to one entry behind the highest: 1 and 3 become 4.
void ArrayController::selectNext() {
    if (canSelectNext()) selection_ = {*selection_.rbegin() + 1};
}

bool ArrayController::canSelectPrevious() const { return !selection_.empty() && *selection_.begin() > 0; }

// Counts from the lowest selected index, so 1 and 3 become 0.
void ArrayController::selectPrevious() {
    if (canSelectPrevious()) selection_ = {*selection_.begin() - 1};
}

} // namespace platform
