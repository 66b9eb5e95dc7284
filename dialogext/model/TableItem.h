// Table items: a whole table of cells kept in one value, as the table
// string (stored string) and the display string (display text).
#ifndef DIALOGEXT_TABLE_ITEM_H
#define DIALOGEXT_TABLE_ITEM_H

#include "model/PSDItem.h"
#include "model/dialogext_export.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// One cell with its stored text and its display text, either of which may be absent. A decoded
// cell has no stored text when its row was too short, and no display text when the display string
// has none or an empty one there.
class DIALOGEXT_API QV27T4W8_CLS_TableItemCell {
  public:
    // Both arguments have defaults because TableRow's operator[] needs a cell it can construct
    // without any.
    QV27T4W8_CLS_TableItemCell(std::optional<std::string> stringValue = std::nullopt,
                               std::optional<std::string> localizedValue = std::nullopt)
        : stringValue_(std::move(stringValue)), localizedValue_(std::move(localizedValue)) {}
    static QV27T4W8_CLS_TableItemCell cellWithStringValue(std::optional<std::string> stringValue,
                                                          std::optional<std::string> localizedValue);
    const std::optional<std::string> &stringValue() const { return stringValue_; }
    const std::optional<std::string> &localizedValue() const { return localizedValue_; }
    // Display texts count here, unlike in QV27T4W8_CLS_Value::isEqual, which compares stored
    // strings.
    bool operator==(const QV27T4W8_CLS_TableItemCell &other) const {
        return stringValue_ == other.stringValue_ && localizedValue_ == other.localizedValue_;
    }

  private:
    std::optional<std::string> stringValue_;
    std::optional<std::string> localizedValue_;
};

// Column name to cell.
using TableRow = std::map<std::string, QV27T4W8_CLS_TableItemCell>;
// Column name to raw text.
using TableTextRow = std::map<std::string, std::string>;

// Cell escaping: "\" as "\\", ":" as "\c", ";" as "\s"; unescaping is its
// exact inverse (an unknown escape stays as it is).
DIALOGEXT_API std::string VH_escapedString(const std::string &text);
DIALOGEXT_API std::string VH_unescapedString(const std::string &text);

// An item whose value is a whole table. The column names serve both as keys of the decoded rows
// and, by their order, as cell positions in the text. Rows are not cached: reading decodes value()
// afresh, and changing a row writes the full table again.
class DIALOGEXT_API QV27T4W8_CLS_TableItem : public QV27T4W8_CLS_CommonItem {
  public:
    QV27T4W8_CLS_TableItem(std::string name, ValuePtr defaultValue, bool restorable, bool defaultHidden,
                           std::int32_t priority, std::vector<std::string> columnNameList);
    // Column names from "a:b:c", ";" at either end removed.
    QV27T4W8_CLS_TableItem(std::string name, ValuePtr defaultValue, bool restorable, bool defaultHidden,
                           std::int32_t priority, const std::string &columnsStrValue);
    static std::shared_ptr<QV27T4W8_CLS_TableItem> tableItemWithName(std::string name, ValuePtr defaultValue,
                                                                     bool restorable, bool defaultHidden,
                                                                     std::int32_t priority,
                                                                     std::vector<std::string> columnNameList);
    static std::shared_ptr<QV27T4W8_CLS_TableItem> tableItemWithName(std::string name, ValuePtr defaultValue,
                                                                     bool restorable, bool defaultHidden,
                                                                     std::int32_t priority,
                                                                     const std::string &columnsStrValue);
    // Splits "name:size" into "name" and "size"; the result always has at least one entry.
    static std::vector<std::string> columnNamesFromText(const std::string &columnsStrValue);

    const std::vector<std::string> &columnNameList() const { return columnNameList_; }
    // The rows are copies, so changing them does not touch the item until they are written back.
    std::vector<TableRow> rowList() const;
    // An empty row for an index outside the rows.
    TableRow rowAtIndex(std::size_t index) const;
    void appendRow(const TableRow &row);
    // New rows go behind the existing ones. Entries under names outside the column list are lost
    // when the table is written.
    void appendRows(const std::vector<TableRow> &rows);
    // Indexes outside the rows change nothing.
    void removeRowWithIndex(std::size_t index);
    // Both indexes must be within the rows, or nothing is swapped or stored.
    void swapWithIndex(std::size_t first, std::size_t second);
    void removeAll();

    // Takes the value separately from the item, which supplies just the column list, so a value
    // other than the item's current one can be decoded too.
    static std::vector<TableRow> VH_rowsByDeserializingValue(const ValuePtr &value, const QV27T4W8_CLS_TableItem &item);
    // Handles one of the two strings at a time and knows nothing of display texts; empty text
    // gives one row here, not none.
    static std::vector<TableTextRow> VH_rowsByDeserializingString(const std::string &text,
                                                                  const std::vector<std::string> &columnNames);
    // The counterpart of VH_rowsByDeserializingValue. Pass the names in the order used for
    // reading, or cells move to other columns.
    static ValuePtr valueBySerializingRows(const std::vector<TableRow> &rows,
                                           const std::vector<std::string> &columnNames);
    std::string VH_createEmptyLocalizedStringWithRowCount(std::size_t rowCount) const;

    std::shared_ptr<PSDItem> copy() const override;
    bool isEqual(const PSDItem &other) const override;

  protected:
    const char *className() const override { return "QV27T4W8_CLS_TableItem"; }

  private:
    // Replaces the whole value, so the rows passed must be the complete table.
    void storeRows(const std::vector<TableRow> &rows);
    // Set by the constructors; its order must match the order of cells in the value's text.
    std::vector<std::string> columnNameList_;
};

#endif // DIALOGEXT_TABLE_ITEM_H
