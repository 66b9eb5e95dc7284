/*
 * Keeps a table as two strings of the same layout, one for stored cell texts and one for display
 * texts, with ":" between cells and ";" after each row. Reading splits both strings, unescapes the
 * cells and joins them by row index and column name into rows of cells; writing does the reverse.
 * Changes to single rows decode the whole table with rowList, alter that copy and hand it to
 * storeRows, which builds a new value for setValue. The column list gives the order of cells in
 * the text, so a value must be read with the same column order it was written with.
 */
#include "model/TableItem.h"
#include "model/TextSplit.h"

#include <utility>

namespace {

const char kCellSeparator = ':';
const char kRowTerminator = ';';

// Text already put in is not scanned again, because the search goes on behind the match in the
// source text. The searched text must not be empty: it would be found at the same place on each
// pass and the loop would not end.
std::string replaceAll(const std::string &text, const std::string &from, const std::string &to) {
    std::string out;
    size_t start = 0;
    while (true) {
        size_t at = text.find(from, start);
        if (at == std::string::npos) return out + text.substr(start);
        out += text.substr(start, at - start) + to;
        start = at + from.size();
    }
}

} // namespace

QV27T4W8_CLS_TableItemCell QV27T4W8_CLS_TableItemCell::cellWithStringValue(std::optional<std::string> stringValue,
                                                                           std::optional<std::string> localizedValue) {
    return QV27T4W8_CLS_TableItemCell(std::move(stringValue), std::move(localizedValue));
}

std::string VH_escapedString(const std::string &text) {
    return replaceAll(replaceAll(replaceAll(text, "\\", "\\\\"), ":", "\\c"), ";", "\\s");
}

// Reads once from left to right and takes a known pair as a whole, so an escaped backslash
// followed by "c" yields a backslash and "c", not ":". Three replacements in a row could not tell
// these apart. A single backslash at the end is kept.
std::string VH_unescapedString(const std::string &text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            char next = text[i + 1];
            if (next == '\\' || next == 'c' || next == 's') {
                out += next == '\\' ? '\\' : next == 'c' ? ':' : ';';
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

QV27T4W8_CLS_TableItem::QV27T4W8_CLS_TableItem(std::string name, ValuePtr defaultValue, bool restorable,
                                               bool defaultHidden, std::int32_t priority,
                                               std::vector<std::string> columnNameList)
    : QV27T4W8_CLS_CommonItem(std::move(name), std::move(defaultValue), restorable, defaultHidden, priority),
      columnNameList_(std::move(columnNameList)) {}

QV27T4W8_CLS_TableItem::QV27T4W8_CLS_TableItem(std::string name, ValuePtr defaultValue, bool restorable,
                                               bool defaultHidden, std::int32_t priority,
                                               const std::string &columnsStrValue)
    : QV27T4W8_CLS_TableItem(std::move(name), std::move(defaultValue), restorable, defaultHidden, priority,
                             columnNamesFromText(columnsStrValue)) {}

std::shared_ptr<QV27T4W8_CLS_TableItem> QV27T4W8_CLS_TableItem::tableItemWithName(
    std::string name, ValuePtr defaultValue, bool restorable, bool defaultHidden, std::int32_t priority,
    std::vector<std::string> columnNameList) {
    return std::make_shared<QV27T4W8_CLS_TableItem>(std::move(name), std::move(defaultValue), restorable,
                                                    defaultHidden, priority, std::move(columnNameList));
}

std::shared_ptr<QV27T4W8_CLS_TableItem> QV27T4W8_CLS_TableItem::tableItemWithName(
    std::string name, ValuePtr defaultValue, bool restorable, bool defaultHidden, std::int32_t priority,
    const std::string &columnsStrValue) {
    return std::make_shared<QV27T4W8_CLS_TableItem>(std::move(name), std::move(defaultValue), restorable,
                                                    defaultHidden, priority, columnsStrValue);
}

// ";a:b;" has begin 1 and end 3, so the three characters "a:b" are split into "a" and "b". Text
// that is empty or holds nothing but ";" gives one column with an empty name. A ";" between names
// stays in the name, and names are not unescaped.
std::vector<std::string> QV27T4W8_CLS_TableItem::columnNamesFromText(const std::string &columnsStrValue) {
    size_t begin = columnsStrValue.find_first_not_of(kRowTerminator);
    if (begin == std::string::npos) return {""};
    size_t end = columnsStrValue.find_last_not_of(kRowTerminator);
    return splitString(columnsStrValue.substr(begin, end - begin + 1), std::string(1, kCellSeparator));
}

std::vector<TableTextRow> QV27T4W8_CLS_TableItem::VH_rowsByDeserializingString(
    const std::string &text, const std::vector<std::string> &columnNames) {
    std::string body = text;
    // Drops a single terminator, since it ends the last row and does not start another. "a:b;;"
    // therefore still gives two rows, the second one blank.
    if (!body.empty() && body.back() == kRowTerminator) body.pop_back();
    std::vector<TableTextRow> rows;
    for (const auto &rowText : splitString(body, std::string(1, kRowTerminator))) {
        TableTextRow row;
        auto cells = splitString(rowText, std::string(1, kCellSeparator));
        // Cells are matched to columns by position. Cells beyond the last column are dropped, and
        // a short row simply lacks its last columns. Unescaping must wait until after both splits,
        // or a ":" or ";" within a cell would count as a separator.
        for (size_t k = 0; k < cells.size() && k < columnNames.size(); ++k)
            row[columnNames[k]] = VH_unescapedString(cells[k]);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Three columns and two rows give "::;::;". The check for an empty column list keeps size() - 1
// from wrapping round to a huge count.
std::string QV27T4W8_CLS_TableItem::VH_createEmptyLocalizedStringWithRowCount(std::size_t rowCount) const {
    std::string row(columnNameList_.empty() ? 0 : columnNameList_.size() - 1, kCellSeparator);
    row += kRowTerminator;
    std::string out;
    for (std::size_t i = 0; i < rowCount; ++i) out += row;
    return out;
}

std::vector<TableRow> QV27T4W8_CLS_TableItem::VH_rowsByDeserializingValue(const ValuePtr &value,
                                                                        const QV27T4W8_CLS_TableItem &item) {
    std::vector<TableRow> rows;
    // An empty stored string means no rows. It has to be caught here, because the string parser
    // would turn it into one row.
    if (!value || value->stringValue().empty()) return rows;
    const auto &columns = item.columnNameList_;
    auto raw = VH_rowsByDeserializingString(value->stringValue(), columns);
    // Without a display text, a blank one with as many rows as the stored table takes its place,
    // so the loop below treats both cases alike.
    std::string displaySource = value->localizedValue() ? *value->localizedValue()
                                                        : item.VH_createEmptyLocalizedStringWithRowCount(raw.size());
    auto display = VH_rowsByDeserializingString(displaySource, columns);
    for (size_t i = 0; i < raw.size(); ++i) {
        TableRow row;
        for (const auto &column : columns) {
            std::optional<std::string> stored, shown;
            auto cell = raw[i].find(column);
            if (cell != raw[i].end()) stored = cell->second;
            // The stored table sets the number of rows: surplus display rows are ignored and
            // missing ones leave the display text absent. An empty display cell also counts as
            // absent.
            if (i < display.size()) {
                auto d = display[i].find(column);
                if (d != display[i].end() && !d->second.empty()) shown = d->second;
            }
            // Each column gets a cell, even where neither string has text for it, so callers find
            // all column names in a decoded row.
            row[column] = QV27T4W8_CLS_TableItemCell(stored, shown);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Builds both strings in step, so a cell has the same place in each. With columns a and b, a row
// with just a = "x:y" is stored as "x\cy:;". Absent and empty texts are written alike, and row
// entries whose name is not in columnNames are left out.
ValuePtr QV27T4W8_CLS_TableItem::valueBySerializingRows(const std::vector<TableRow> &rows,
                                                        const std::vector<std::string> &columnNames) {
    std::string table, display;
    for (const auto &row : rows) {
        for (size_t k = 0; k < columnNames.size(); ++k) {
            // The separator goes in before the lookup, so a missing cell still takes up its place
            // and later cells keep their columns.
            if (k > 0) {
                table += kCellSeparator;
                display += kCellSeparator;
            }
            auto cell = row.find(columnNames[k]);
            if (cell == row.end()) continue;
            table += VH_escapedString(cell->second.stringValue().value_or(""));
            display += VH_escapedString(cell->second.localizedValue().value_or(""));
        }
        table += kRowTerminator;
        display += kRowTerminator;
    }
    return QV27T4W8_CLS_Value::valueWithString(table, display);
}

std::vector<TableRow> QV27T4W8_CLS_TableItem::rowList() const { return VH_rowsByDeserializingValue(value(), *this); }

// Decodes the whole table for one row; a loop over many rows should call rowList once instead.
TableRow QV27T4W8_CLS_TableItem::rowAtIndex(std::size_t index) const {
    auto rows = rowList();
    return index < rows.size() ? rows[index] : TableRow();
}

void QV27T4W8_CLS_TableItem::storeRows(const std::vector<TableRow> &rows) {
    setValue(valueBySerializingRows(rows, columnNameList_));
}

void QV27T4W8_CLS_TableItem::appendRow(const TableRow &row) { appendRows({row}); }

// Adds all rows with one setValue call, where repeated appendRow calls would decode and store the
// table each time.
void QV27T4W8_CLS_TableItem::appendRows(const std::vector<TableRow> &rows) {
    auto all = rowList();
    all.insert(all.end(), rows.begin(), rows.end());
    storeRows(all);
}

void QV27T4W8_CLS_TableItem::removeRowWithIndex(std::size_t index) {
    auto rows = rowList();
    // Returns before storeRows, so an index out of range causes no setValue call.
    if (index >= rows.size()) return;
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
    storeRows(rows);
}

void QV27T4W8_CLS_TableItem::swapWithIndex(std::size_t first, std::size_t second) {
    auto rows = rowList();
    if (first >= rows.size() || second >= rows.size()) return;
    std::swap(rows[first], rows[second]);
    storeRows(rows);
}

// Stores an empty string without display text, which rowList reads back as no rows.
void QV27T4W8_CLS_TableItem::removeAll() { setValue(QV27T4W8_CLS_Value::valueWithString("")); }

std::shared_ptr<PSDItem> QV27T4W8_CLS_TableItem::copy() const { return copyOf(*this); }

// The cast gives null for an item of another class, which makes the result false. Column order
// counts, since it decides which cell belongs to which name.
bool QV27T4W8_CLS_TableItem::isEqual(const PSDItem &other) const {
    auto item = dynamic_cast<const QV27T4W8_CLS_TableItem *>(&other);
    return item && compare(*item) && columnNameList_ == item->columnNameList_;
}
