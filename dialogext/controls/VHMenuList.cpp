/*
 * Fills a table from a property list and ties its selection to the value of one item. VH_loadPlist
 * delivers the rows; VH_loadTableData makes display cells of them, while createTextList collects
 * their raw texts as the values to compare and store. VH_loadCapsDB selects the row that matches
 * the item, and tableViewSelectionDidChange writes the selected row's text back. The object is its
 * own delegate and data source, and a notification from the CapsDB rebuilds the cells and the
 * selection.
 */
#include "controls/VHMenuList.h"

#include "controls/DebugToolTip.h"

#include <platform/bundle.h>
#include <platform/view_resource.h>

#include <algorithm>

namespace {
const bool kRegistered = (platform::register_class<QV27T4W8_CLS_VHMenuList>("QV27T4W8_CLS_VHMenuList"), true);
}

QV27T4W8_CLS_VHMenuList::QV27T4W8_CLS_VHMenuList() : capsDB_(sharedCapsDB()) {
    declareClass("QV27T4W8_CLS_VHMenuList");
    for (auto &a : boundAttributes()) addAttribute(a.key, a.set, a.get);
    addAttribute("initialItemName", [this](const platform::Value &v) { initialItemName_ = v.toString(); },
                 [this] { return platform::Value(initialItemName_); });
}

void QV27T4W8_CLS_VHMenuList::awakeFromNib() {
    VH_assertUserDefinedRuntimeAttributes();
    // The rows are built before the data source is set, so the table finds them when it first
    // asks.
    VH_loadTableData();
    auto me = self<QV27T4W8_CLS_VHMenuList>();
    setDelegate(me);
    setDataSource(me);
    // Has to precede VH_loadCapsDB, which then selects the value copied here. The observer is
    // added later still, so this write is not reported back to the list.
    VH_loadInitialMenu();
    VH_loadCapsDB();
    if (capsDB_)
        capsDB_->addItemObserver(me, &QV27T4W8_CLS_VHMenuList::VH_onPSDItemValueChanged, "VH_onPSDItemValueChanged:");
    QV27T4W8_CLS_DebugToolTip::addDebugToolTipToView(*this);
}

void QV27T4W8_CLS_VHMenuList::VH_onPSDItemValueChanged(const PSDItemList &) { VH_loadCapsDB(); }

platform::PropertyList::ArrayType QV27T4W8_CLS_VHMenuList::VH_loadPlist() const {
    auto bundle = sharedBundle();
    // Without a bundle, a list name, the resource or its "rows" entry, the result is an empty
    // array, which callers treat as no rows.
    auto list = bundle && !plistName_.empty() ? bundle->propertyListResource(plistName_) : std::nullopt;
    const platform::PropertyList *rows = list ? list->find("rows") : nullptr;
    return rows ? rows->arrayValue() : platform::PropertyList::ArrayType();
}

std::vector<std::string> QV27T4W8_CLS_VHMenuList::createTextList(const platform::PropertyList::ArrayType &rows) {
    std::vector<std::string> texts;
    // A cell without text still adds an empty string, so later positions do not shift. The
    // positions serve as row numbers, which relies on one cell in each row.
    for (const auto &row : rows)
        for (const auto &cell : row.arrayValue()) texts.push_back(cell.stringForKey("text").value_or(""));
    return texts;
}

void QV27T4W8_CLS_VHMenuList::VH_loadTableData() {
    auto bundle = sharedBundle();
    std::vector<CellRow> rows;
    for (const auto &row : VH_loadPlist()) {
        CellRow cells;
        for (const auto &cell : row.arrayValue()) {
            // The cell shows the localized text, whereas createTextList keeps the raw one, so the
            // stored value does not depend on the language.
            std::string text = lookupText(cell.stringForKey("text").value_or(""), bundle);
            // The value is appended with no separator: text "Tray: " and value "A4" show as "Tray:
            // A4".
            if (auto item = cell.stringForKey("item"))
                text += displayTextOfValue(capsDB_ ? capsDB_->item(*item) : nullptr);
            std::vector<std::shared_ptr<platform::Image>> images;
            if (const auto *names = cell.find("images"))
                for (const auto &name : names->arrayValue()) {
                    const std::string path = bundle ? platform::find_image_resource(*bundle, name.string()) : "";
                    // Names that are not found or cannot be loaded are skipped, so a cell may hold
                    // fewer images than the list names.
                    if (auto image = path.empty() ? nullptr : platform::Image::fromFile(path)) images.push_back(image);
                }
            cells.push_back(std::make_shared<QV27T4W8_CLS_VHCustomCell>(text, images));
        }
        rows.push_back(std::move(cells));
    }
    rowList_ = std::move(rows);
}

void QV27T4W8_CLS_VHMenuList::VH_loadInitialMenu() {
    PSDItemPtr initial = capsDB_ ? capsDB_->item(initialItemName_) : nullptr;
    // Copies the value of the initial item into the list's own item, and does so only when both
    // exist and there is a value. A non-null initial item already implies a CapsDB.
    if (initial && initial->value() && capsDB_->item(itemName_)) capsDB_->setValue(initial->value(), itemName_);
}

void QV27T4W8_CLS_VHMenuList::VH_loadCapsDB() {
    // The cells are built anew because their texts may contain item values; reloadData must follow
    // so that the table shows them.
    VH_loadTableData();
    reloadData();
    const auto texts = createTextList(VH_loadPlist());
    // Without rows there is no row 0: nothing is selected or written.
    if (texts.empty()) return;
    PSDItemPtr item = capsDB_ ? capsDB_->item(itemName_) : nullptr;
    // A missing item or value compares as an empty string, which can match a row without text.
    const std::string current = item && item->value() ? item->value()->stringValue() : std::string();
    auto it = std::find(texts.begin(), texts.end(), current);
    // With texts A, B and C, the value "B" gives 1, while an unknown "X" falls back to 0.
    const long index = it == texts.end() ? 0 : static_cast<long>(it - texts.begin());
    if (index >= numberOfRows()) return;
    // Has to be read before the selection is set, as afterwards the two would be equal.
    const bool changed = selectedRow() != index;
    selectRowIndexes({index}, false);
    // Row 0 already selected hears no change, yet its key must replace an
    // unmatched value.
    if (!changed && it == texts.end()) tableViewSelectionDidChange(platform::Notification());
}

void QV27T4W8_CLS_VHMenuList::VH_setColumnIndentifiers(platform::TableView &table) {
    const auto &columns = table.tableColumns();
    // Columns are numbered only if the first has no identifier, so names given in the view
    // resource survive.
    if (columns.empty() || !columns[0]->identifier().empty()) return;
    // Three columns become "0", "1" and "2". With equal empty identifiers, columnWithIdentifier
    // could not tell them apart.
    for (std::size_t i = 0; i < columns.size(); ++i) columns[i]->setIdentifier(std::to_string(i));
}

long QV27T4W8_CLS_VHMenuList::numberOfRowsInTableView(platform::TableView &table) {
    // Done here so that the identifiers are in place before the table asks for cells, which are
    // found through them.
    VH_setColumnIndentifiers(table);
    return static_cast<long>(rowList_.size());
}

platform::Value QV27T4W8_CLS_VHMenuList::tableViewObjectValue(platform::TableView &table, platform::TableColumn *column,
                                                             long row) {
    if (!column || row < 0 || row >= static_cast<long>(rowList_.size())) return platform::Value();
    // The column's position in the table is the index into the row; a row with fewer cells gives
    // an empty value.
    const long index = table.columnWithIdentifier(column->identifier());
    if (index < 0 || index >= static_cast<long>(rowList_[row].size())) return platform::Value();
    return platform::Value(rowList_[row][index]);
}

// A copy: the table sets the cell's value and highlight, which must reach
// neither the row's own cell nor make it hold itself.
std::shared_ptr<platform::Cell> QV27T4W8_CLS_VHMenuList::tableViewDataCell(platform::TableView &table,
                                                                          platform::TableColumn *column, long row) {
    if (!column || row < 0 || row >= static_cast<long>(rowList_.size())) return nullptr;
    const long index = table.columnWithIdentifier(column->identifier());
    if (index < 0 || index >= static_cast<long>(rowList_[row].size()) || !rowList_[row][index]) return nullptr;
    return rowList_[row][index]->copy();
}

void QV27T4W8_CLS_VHMenuList::tableViewSelectionDidChange(const platform::Notification &) {
    const auto texts = createTextList(VH_loadPlist());
    const long r = selectedRow();
    // A negative row means no selection, and then the item keeps its value. The upper bound guards
    // the index into the freshly read list.
    if (!capsDB_ || r < 0 || r >= static_cast<long>(texts.size())) return;
    capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(texts[r]), itemName_);
}
