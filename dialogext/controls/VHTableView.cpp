/*
 * Shows the rows of one table item and writes changes back through the database. Columns are built
 * first from the item's column names; a load then turns the item's rows into tableData_, the list
 * that the data source calls, sorting, filtering and selection work on. Rows carry their index in
 * the item, so a row on screen still leads to the right row there after a sort or filter.
 * tableDataBackup_ keeps the rows from before the first sort or filter until a restore or new load
 * drops it. Row actions edit a copy and set its value.
 */
#include "controls/VHTableView.h"

#include "controls/DebugToolTip.h"
#include "controls/ImageTextCell.h"
#include "controls/VHPopUpButton.h"
#include "model/TableItem.h"
#include "model/ValueChain.h"

#include <platform/application.h>
#include <platform/bundle.h>

#include <algorithm>
#include <cstdlib>

namespace {
const bool kRegistered = (platform::register_class<QV27T4W8_CLS_VHTableView>("QV27T4W8_CLS_VHTableView"), true);
const double kMinimumColumnWidth = 80;
const char kTypeItem[] = "psp_type";
const char kRowIndexItem[] = "psp_row_index";
const char kTypePrefix[] = "psp_type_";
const char kAlwaysShown[] = "always_display_column";
const char kBlankKeyWarning[] = "wrn_media_search_blank";

std::string entryString(const platform::PropertyList &entry, const char *key) {
    return entry.stringForKey(key).value_or("");
}
bool entryFlag(const platform::PropertyList &entry, const char *key) {
    const auto *v = entry.find(key);
    return v && v->booleanValue();
}

// Foundation's containment: an empty key is found nowhere.
bool contains(const std::string &text, const std::string &key) {
    return !key.empty() && text.find(key) != std::string::npos;
}

// Compares column names, raw strings and display texts but not the row index, so two rows of the
// item with equal cells count as the same. Maps of different size are never equal.
bool sameCells(const QV27T4W8_CLS_VHTableView::Cells &a, const QV27T4W8_CLS_VHTableView::Cells &b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &x, const auto &y) {
        return x.first == y.first && x.second->stringValue() == y.second->stringValue() &&
               x.second->localizedValue() == y.second->localizedValue();
    });
}

// Empty parts are dropped but blanks are kept: "a;;b," gives "a" and "b", while "a, b" gives "a"
// and " b", which does not match a column named "b".
std::vector<std::string> splitAtMarks(const std::string &text) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == ':' || c == ';' || c == ',') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}
} // namespace

QV27T4W8_CLS_VHTableView::QV27T4W8_CLS_VHTableView() : capsDB_(sharedCapsDB()) {
    declareClass("QV27T4W8_CLS_VHTableView");
    for (auto &a : boundAttributes()) addAttribute(a.key, a.set, a.get);
    const std::pair<const char *, std::string *> texts[] = {
        {"destTableItem", &destTableItem_}, {"columnOrderItem", &columnOrderItem_}, {"filterConfig", &filterConfig_}};
    for (const auto &t : texts) {
        // The lambdas copy this pointer instead of referring to the loop variable, which is gone
        // when they run. It points into the object, so it is valid only while the object lives.
        std::string *slot = t.second;
        addAttribute(t.first, [slot](const platform::Value &v) { *slot = v.toString(); },
                     [slot] { return platform::Value(*slot); });
    }
    addAttribute("sortable", [this](const platform::Value &v) { sortable_ = flagOf(v); },
                 [this] { return platform::Value(sortable_); });
    addAttribute("popUpButton", [this](const platform::Value &v) { popUpButton_ = v.as<QV27T4W8_CLS_VHPopUpButton>(); },
                 [this] { return platform::Value(popUpButton_.lock()); });
    const std::pair<const char *, void (QV27T4W8_CLS_VHTableView::*)()> actions[] = {
        {"upSelected:", &QV27T4W8_CLS_VHTableView::upSelected},
        {"downSelected:", &QV27T4W8_CLS_VHTableView::downSelected},
        {"passSelected:", &QV27T4W8_CLS_VHTableView::passSelected},
        {"removeSelected:", &QV27T4W8_CLS_VHTableView::removeSelected},
        {"removeAll:", &QV27T4W8_CLS_VHTableView::removeAll},
        {"filter:", &QV27T4W8_CLS_VHTableView::filter},
        {"restoreFiltering:", &QV27T4W8_CLS_VHTableView::restoreFiltering},
        {"restoreThenFilter:", &QV27T4W8_CLS_VHTableView::restoreThenFilter},
    };
    for (const auto &a : actions) {
        auto method = a.second;
        addMethod(a.first, [this, method](const platform::Value &) {
            (this->*method)();
            return platform::Value();
        });
    }
}

void QV27T4W8_CLS_VHTableView::awakeFromNib() {
    if (isCalledAwakeFromNib_) return;
    isCalledAwakeFromNib_ = true;
    VH_assertUserDefinedRuntimeAttributes();
    auto me = self<QV27T4W8_CLS_VHTableView>();
    if (!dataSource()) setDataSource(me);
    if (!delegate()) setDelegate(me);
    setColumnAutoresizingStyle(platform::ColumnAutoresizing::None);
    // The columns have to exist before the load below, since VH_updateColumnOrder only rearranges
    // and hides columns the table already has.
    VH_initView();
    if (capsDB_)
        capsDB_->addItemObserver(me, &QV27T4W8_CLS_VHTableView::VH_onPSDItemValueChanged, "VH_onPSDItemValueChanged:");
    VH_loadCapsDB();
    QV27T4W8_CLS_DebugToolTip::addDebugToolTipToView(*this);
}

void QV27T4W8_CLS_VHTableView::VH_initView() {
    for (const auto &column : std::vector<std::shared_ptr<platform::TableColumn>>(tableColumns()))
        removeTableColumn(column);
    auto item = std::dynamic_pointer_cast<QV27T4W8_CLS_TableItem>(capsDB_ ? capsDB_->item(itemName_) : nullptr);
    if (!item) return;
    auto bundle = sharedBundle();
    for (const auto &name : item->columnNameList()) {
        auto column = platform::TableColumn::make(name);
        auto header = platform::TextCell::make(bundle ? bundle->localizedString(name, "") : name);
        column->setHeaderCell(header);
        // The very wide bounds let the header be measured at its full length. A header measuring
        // 45 gets the minimum of 80, one measuring 120 keeps 120.
        const double width = header->cellSizeForBounds(platform::Rect(0, 0, 1e6, rowHeight())).width;
        column->setWidth(std::max(width, kMinimumColumnWidth));
        if (sortable_) column->setSortDescriptorPrototype(platform::SortDescriptor(name, true));
        addTableColumn(column);
    }
}

void QV27T4W8_CLS_VHTableView::VH_onPSDItemValueChanged(const PSDItemList &items) {
    for (const auto &item : items)
        if (item && item->name() == itemName_) VH_loadCapsDB();
}

void QV27T4W8_CLS_VHTableView::VH_loadCapsDB() {
    auto item = std::dynamic_pointer_cast<QV27T4W8_CLS_TableItem>(capsDB_ ? capsDB_->item(itemName_) : nullptr);
    if (!item) return;
    // The enabled state is updated before the value check, because a constraint can change while
    // the value stays the same.
    const bool enabled = !item->isConstrained();
    if (enabled != isEnabled()) setEnabled(enabled);
    const ValuePtr value = item->value();
    // With an equal value the rows stay, along with any sort, filter and backup made on them. At
    // the first load currentValue_ is null, so the rows are built.
    if (currentValue_ && value && currentValue_->stringValue() == value->stringValue()) return;
    std::vector<Row> rows;
    const auto list = item->rowList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The index is fixed here in item order and travels with the row through sorting and
        // filtering.
        Row row{i, {}};
        for (const auto &name : item->columnNameList()) {
            auto cell = list[i].find(name);
            const std::string raw =
                cell != list[i].end() && cell->second.stringValue() ? *cell->second.stringValue() : std::string();
            std::string display;
            // The cell's own localised text wins. Otherwise column name and raw value are looked
            // up together, for example "psp_type_plain" for "plain" in column "psp_type". Getting
            // the key itself back counts as not found, and the raw value is then looked up alone.
            if (cell != list[i].end() && cell->second.localizedValue()) {
                display = *cell->second.localizedValue();
            } else {
                const std::string key = name + "_" + raw;
                display = lookupText(key);
                if (display == key) display = lookupText(raw);
            }
            row.cells[name] = std::make_shared<QV27T4W8_CLS_ImageTextCellObject>(raw, display);
        }
        rows.push_back(std::move(row));
    }
    tableData_ = std::move(rows);
    // The old backup holds rows and indexes of the previous value; restoring it later would bring
    // back rows the item may no longer have.
    tableDataBackup_.reset();
    currentValue_ = value;
    VH_updateColumnOrder();
    if (!filterConfig_.empty()) filtering(false);
    reloadData();
}

// Puts the columns named in the bundle's list first, then those named by the order item, and hides
// the rest behind them. With columns a, b, c, no bundle list and "c,a" in the item, the order
// becomes c, a, b with b hidden. Without an order item name the columns stay as built.
void QV27T4W8_CLS_VHTableView::VH_updateColumnOrder() {
    if (columnOrderItem_.empty()) return;
    std::vector<std::string> shown;
    auto bundle = sharedBundle();
    if (bundle)
        if (auto list = bundle->propertyListResource(kAlwaysShown))
            for (const auto &name : list->arrayValue()) shown.push_back(name.string());
    PSDItemPtr orderItem = capsDB_ ? capsDB_->item(columnOrderItem_) : nullptr;
    if (orderItem && orderItem->value())
        for (const auto &name : splitAtMarks(orderItem->value()->stringValue())) shown.push_back(name);
    auto previous = tableColumns();
    // The copy in previous keeps the column objects alive while the table holds none of them, so
    // the same objects can be added again.
    for (const auto &column : previous) removeTableColumn(column);
    std::vector<std::shared_ptr<platform::TableColumn>> placed;
    for (const auto &name : shown) {
        auto it = std::find_if(previous.begin(), previous.end(), [&](const auto &c) { return c->identifier() == name; });
        if (it == previous.end() || std::find(placed.begin(), placed.end(), *it) != placed.end()) continue;
        addTableColumn(*it);
        placed.push_back(*it);
    }
    // Columns not named are put back too and hidden below, so a later order can still find them in
    // the table.
    for (const auto &column : previous)
        if (std::find(placed.begin(), placed.end(), column) == placed.end()) addTableColumn(column);
    for (const auto &column : tableColumns())
        column->setHidden(std::find(shown.begin(), shown.end(), column->identifier()) == shown.end());
}

long QV27T4W8_CLS_VHTableView::numberOfRowsInTableView(platform::TableView &) {
    return static_cast<long>(tableData_.size());
}

platform::Value QV27T4W8_CLS_VHTableView::tableViewObjectValue(platform::TableView &, platform::TableColumn *column,
                                                              long row) {
    if (!column || row < 0 || row >= static_cast<long>(tableData_.size())) return platform::Value();
    auto it = tableData_[row].cells.find(column->identifier());
    return it == tableData_[row].cells.end() ? platform::Value() : platform::Value(it->second);
}

// Every real column draws through a fresh cell; the full-width one keeps
// the plain text.
std::shared_ptr<platform::Cell> QV27T4W8_CLS_VHTableView::tableViewDataCell(platform::TableView &,
                                                                           platform::TableColumn *column, long) {
    if (!column) return nullptr;
    return std::make_shared<QV27T4W8_CLS_ImageTextCell>();
}

// Sorts the rows on screen by the raw strings of the cells, not the display texts; the item's own
// order is not touched. Strings compare by character, so "10" comes before "9".
void QV27T4W8_CLS_VHTableView::tableViewSortDescriptorsDidChange(platform::TableView &,
                                                                 const std::vector<platform::SortDescriptor> &) {
    if (!tableDataBackup_) tableDataBackup_ = tableData_;
    const auto descriptors = sortDescriptors();
    // Equal strings pass on to the next descriptor. A tie in all of them returns false, and the
    // stable sort then keeps the two rows in their present order.
    std::stable_sort(tableData_.begin(), tableData_.end(), [&](const Row &a, const Row &b) {
        for (const auto &d : descriptors) {
            auto x = a.cells.find(d.key()), y = b.cells.find(d.key());
            const std::string sx = x != a.cells.end() ? x->second->stringValue() : std::string();
            const std::string sy = y != b.cells.end() ? y->second->stringValue() : std::string();
            if (sx == sy) continue;
            return d.ascending() ? sx < sy : sy < sx;
        }
        return false;
    });
    reloadData();
}

// Translates through the current sort and filter: with rows 0, 1, 2 sorted to 2, 0, 1, screen row
// 0 gives 2.
long QV27T4W8_CLS_VHTableView::dataIndexOfScreenRow(long row) const {
    if (row < 0 || row >= static_cast<long>(tableData_.size())) return -1;
    return static_cast<long>(tableData_[row].dataIndex);
}

// A row that a filter has taken out has no screen row, so the selection is cleared instead.
void QV27T4W8_CLS_VHTableView::selectRowDataIndex(long index) {
    long screen = -1;
    for (std::size_t r = 0; r < tableData_.size(); ++r)
        if (static_cast<long>(tableData_[r].dataIndex) == index) screen = static_cast<long>(r);
    if (screen < 0) {
        deselectAll();
        return;
    }
    selectRowIndexes({screen}, false);
    scrollRowToVisible(screen);
}

void QV27T4W8_CLS_VHTableView::tableViewSelectionDidChange(const platform::Notification &) {
    if (!capsDB_) return;
    const long r = dataIndexOfScreenRow(selectedRow());
    if (r < 0) {
        capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(""), kTypeItem);
        return;
    }
    auto item = std::dynamic_pointer_cast<QV27T4W8_CLS_TableItem>(capsDB_->item(itemName_));
    if (item) {
        const TableRow row = item->rowAtIndex(static_cast<std::size_t>(r));
        auto cell = row.find(kTypeItem);
        if (cell != row.end()) {
            // The prefix is cut, so "psp_type_plain" is stored as "plain"; a value without it is
            // stored as it is.
            const std::string raw = replaceAll(cell->second.stringValue().value_or(""), kTypePrefix, "");
            capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(raw, cell->second.localizedValue()), kTypeItem);
            capsDB_->setValue(QV27T4W8_CLS_Value::valueWithInteger(static_cast<std::int32_t>(r)), kRowIndexItem);
        }
    }
    if (auto popUp = popUpButton_.lock()) popUp->selectItemAtIndex(r);
}

// The row actions work on a copy and hand its value to the database. The result is null without a
// database, without the item or when it is not a table item.
std::shared_ptr<QV27T4W8_CLS_TableItem> QV27T4W8_CLS_VHTableView::tableItemCopy() const {
    auto item = capsDB_ ? capsDB_->item(itemName_) : nullptr;
    return item ? std::dynamic_pointer_cast<QV27T4W8_CLS_TableItem>(item->copy()) : nullptr;
}

std::optional<std::size_t> QV27T4W8_CLS_VHTableView::selectedDataRow(const QV27T4W8_CLS_TableItem &item) const {
    const long r = dataIndexOfScreenRow(selectedRow());
    if (r < 0 || static_cast<std::size_t>(r) >= item.rowList().size()) return std::nullopt;
    return static_cast<std::size_t>(r);
}

void QV27T4W8_CLS_VHTableView::upSelected() {
    auto item = tableItemCopy();
    // Zero stands for three cases alike: no item, no valid selection and a row already at the top.
    // Otherwise row 2, for example, trades places with row 1, and index 1 is selected.
    const std::size_t r = item ? selectedDataRow(*item).value_or(0) : 0;
    if (r == 0) return;
    item->swapWithIndex(r, r - 1);
    capsDB_->setValue(item->value(), itemName_);
    selectRowDataIndex(static_cast<long>(r - 1));
}

void QV27T4W8_CLS_VHTableView::downSelected() {
    auto item = tableItemCopy();
    const auto selected = item ? selectedDataRow(*item) : std::nullopt;
    if (!selected) return;
    const std::size_t r = *selected;
    if (r + 1 >= item->rowList().size()) return;
    item->swapWithIndex(r, r + 1);
    capsDB_->setValue(item->value(), itemName_);
    selectRowDataIndex(static_cast<long>(r + 1));
}

void QV27T4W8_CLS_VHTableView::passSelected() {
    auto item = tableItemCopy();
    const auto selected = item ? selectedDataRow(*item) : std::nullopt;
    auto dest = capsDB_ ? capsDB_->item(destTableItem_) : nullptr;
    auto destCopy = dest ? std::dynamic_pointer_cast<QV27T4W8_CLS_TableItem>(dest->copy()) : nullptr;
    if (!selected || !destCopy) return;
    const std::size_t r = selected.value_or(0);
    const std::size_t rows = item->rowList().size();
    destCopy->appendRow(item->rowAtIndex(r));
    item->removeRowWithIndex(r);
    std::vector<std::pair<std::string, ValuePtr>> values;
    values.emplace_back(destTableItem_, destCopy->value());
    values.emplace_back(itemName_, item->value());
    capsDB_->setValues(values);
    // Passing the last row leaves no row at its index, so the new last one is selected: of 5 rows,
    // passing index 4 selects 3. A single row leaves nothing to select.
    if (r + 1 == rows && rows >= 2) selectRowDataIndex(static_cast<long>(rows - 2));
}

void QV27T4W8_CLS_VHTableView::removeSelected() {
    auto item = tableItemCopy();
    const auto selected = item ? selectedDataRow(*item) : std::nullopt;
    if (!selected) return;
    item->removeRowWithIndex(selected.value_or(0));
    capsDB_->setValue(item->value(), itemName_);
}

void QV27T4W8_CLS_VHTableView::removeAll() {
    auto item = tableItemCopy();
    if (!item || !selectedDataRow(*item)) return;
    item->removeAll();
    capsDB_->setValue(item->value(), itemName_);
}

platform::PropertyList::ArrayType QV27T4W8_CLS_VHTableView::VH_loadFilterConfigWithPlist(const std::string &name) {
    auto bundle = sharedBundle();
    auto list = bundle && !name.empty() ? bundle->propertyListResource(name) : std::nullopt;
    return list && list->isArray() ? list->arrayValue() : platform::PropertyList::ArrayType();
}

// Keeps the first backup: a second filter must not overwrite the full rows with rows already
// filtered.
void QV27T4W8_CLS_VHTableView::backupUnFilteredData() {
    if (!tableDataBackup_) tableDataBackup_ = tableData_;
}

// Applies the entries in order, each to the rows left by the ones before it, so a row has to get
// past every entry that runs.
void QV27T4W8_CLS_VHTableView::filtering(bool warnOnBlankKey) {
    for (const auto &entry : VH_loadFilterConfigWithPlist(filterConfig_)) {
        const std::string condition = entryString(entry, "condition");
        if (!condition.empty() && !(capsDB_ && QV27T4W8_CLS_ConditionCheck::isSatisfyConditions({condition}, *capsDB_)))
            continue;
        const std::string op = entryString(entry, "operator");
        std::string key;
        // A fixed searchKey takes precedence and is not checked for being blank; only a key read
        // from an item can raise the warning.
        if (auto given = entry.stringForKey("searchKey")) {
            key = *given;
        } else {
            PSDItemPtr keyItem = capsDB_ ? capsDB_->item(entryString(entry, "searchKeyItem")) : nullptr;
            key = keyItem && keyItem->value() ? keyItem->value()->stringValue() : std::string();
            if (isShowErrorMessage(key, warnOnBlankKey)) {
                showErrorMessage(kBlankKeyWarning);
                return;
            }
        }
        // A blank key is still of use with "==", where it finds cells whose raw string is empty;
        // other operators skip the entry.
        if (key.empty() && op != "==") continue;
        backupUnFilteredData();
        tableData_ = VH_filteredTableData(tableData_, entryString(entry, "column"), key, op, entryFlag(entry, "reverse"),
                                          entryFlag(entry, "searchByPSD"));
    }
    reloadData();
}

// Matching rows are dropped, unless reverse is set, which keeps them and drops the others. With
// "==" and key "A4" a row whose cell is "A4" goes; with reverse it stays. A row without the named
// column counts as not matched.
std::vector<QV27T4W8_CLS_VHTableView::Row>
QV27T4W8_CLS_VHTableView::VH_filteredTableData(const std::vector<Row> &rows, const std::string &columnName,
                                               const std::string &searchKey, const std::string &op, bool reverse,
                                               bool searchByPSD) {
    std::vector<const Row *> removed;
    for (const auto &row : rows) {
        auto cell = row.cells.find(columnName);
        const bool matched = cell != row.cells.end() && isMatched(*cell->second, searchKey, op, searchByPSD);
        if (matched != reverse) removed.push_back(&row);
    }
    std::vector<Row> kept;
    for (const auto &row : rows)
        if (std::none_of(removed.begin(), removed.end(), [&](const Row *r) { return sameCells(r->cells, row.cells); }))
            kept.push_back(row);
    return kept;
}

// For "==" it is enough that the key equals the raw string or is contained in the chosen text, so
// "A4" also finds "A4 Plus". "!=" is the exact opposite.
bool QV27T4W8_CLS_VHTableView::isMatched(const QV27T4W8_CLS_ImageTextCellObject &cell, const std::string &searchKey,
                                         const std::string &op, bool searchByPSD) {
    const std::string &text = searchByPSD ? cell.stringValue() : cell.localizedValue();
    if (op == "==") return cell.stringValue() == searchKey || contains(text, searchKey);
    if (op == "!=") return cell.stringValue() != searchKey && !contains(text, searchKey);
    // The numeric comparisons use the localised text whatever searchByPSD says. strtod reads the
    // leading number, so "120 g" counts as 120 and a text without one as 0.
    const double number = std::strtod(cell.localizedValue().c_str(), nullptr);
    const double key = std::strtod(searchKey.c_str(), nullptr);
    if (op == ">") return number > key;
    if (op == "<") return number < key;
    // An unknown operator matches nothing: the entry drops no rows, or all of them with reverse.
    return false;
}

void QV27T4W8_CLS_VHTableView::showErrorMessage(const std::string &key) {
    auto alert = std::make_shared<platform::Alert>();
    alert->setMessageText(lookupText("dialog_warning"));
    alert->setInformativeText(lookupText(key));
    alert->addButton(lookupText("ok"));
    alert->runModal();
}

void QV27T4W8_CLS_VHTableView::restoreFiltering() {
    for (const auto &entry : VH_loadFilterConfigWithPlist(filterConfig_)) {
        const std::string keyItem = entryString(entry, "searchKeyItem");
        if (!keyItem.empty() && capsDB_) capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(""), keyItem);
    }
    if (tableDataBackup_) {
        tableData_ = std::move(*tableDataBackup_);
        // A moved-from optional still counts as set. Without the reset the next sort or filter
        // would not make a new backup.
        tableDataBackup_.reset();
        reloadData();
    }
}

// Starts again from the full rows, so rows dropped under an old key can come back under a new one.
// The key items are kept, and filtering redraws the table at its end.
void QV27T4W8_CLS_VHTableView::restoreThenFilter() {
    if (tableDataBackup_) {
        tableData_ = std::move(*tableDataBackup_);
        tableDataBackup_.reset();
    }
    filtering(false);
}
