// A table bound to a table item: localised cells, sorting by any column,
// filters from a property list of the bundle, columns shown and ordered by
// another item, row moves, and the selected row reported through items.
#ifndef DIALOGEXT_VH_TABLE_VIEW_H
#define DIALOGEXT_VH_TABLE_VIEW_H

#include "controls/ImageTextCellObject.h"
#include "controls/VHViewIF.h"
#include "model/TableItem.h"

#include <platform/property_list.h>
#include <platform/table.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

class QV27T4W8_CLS_VHPopUpButton;

class DIALOGEXT_API QV27T4W8_CLS_VHTableView : public platform::TableView,
                                               public VHViewIF,
                                               public platform::TableDataSource,
                                               public platform::TableDelegate {
  public:
    using Cells = std::map<std::string, std::shared_ptr<QV27T4W8_CLS_ImageTextCellObject>>;
    // A row on screen and its index in the item's row order.
    struct Row {
        std::size_t dataIndex;
        Cells cells;
    };

    QV27T4W8_CLS_VHTableView();
    void awakeFromNib() override;
    void VH_assertUserDefinedRuntimeAttributes() {}
    void VH_initView();
    void VH_onPSDItemValueChanged(const PSDItemList &items);
    void VH_loadCapsDB();
    void VH_saveCapsDB() {}
    void VH_updateColumnOrder();

    long numberOfRowsInTableView(platform::TableView &table) override;
    platform::Value tableViewObjectValue(platform::TableView &table, platform::TableColumn *column, long row) override;
    std::shared_ptr<platform::Cell> tableViewDataCell(platform::TableView &table, platform::TableColumn *column,
                                                      long row) override;
    void tableViewSortDescriptorsDidChange(platform::TableView &table,
                                           const std::vector<platform::SortDescriptor> &old) override;
    void tableViewSelectionDidChange(const platform::Notification &notification) override;

    void upSelected();
    void downSelected();
    void passSelected();
    void removeSelected();
    void removeAll();
    void filter() { filtering(true); }
    void restoreFiltering();
    void restoreThenFilter();
    // Selects the screen row showing the item's row index.
    void selectRowDataIndex(long index);
    // The item's row index behind a screen row; -1 for none.
    long dataIndexOfScreenRow(long row) const;

    void filtering(bool warnOnBlankKey);
    void backupUnFilteredData();
    static platform::PropertyList::ArrayType VH_loadFilterConfigWithPlist(const std::string &name);
    static std::vector<Row> VH_filteredTableData(const std::vector<Row> &rows, const std::string &columnName,
                                                 const std::string &searchKey, const std::string &op, bool reverse,
                                                 bool searchByPSD);
    static bool isMatched(const QV27T4W8_CLS_ImageTextCellObject &cell, const std::string &searchKey,
                          const std::string &op, bool searchByPSD);
    static bool isShowErrorMessage(const std::string &key, bool isCheck) { return isCheck && key.empty(); }
    static void showErrorMessage(const std::string &key);

    const std::vector<Row> &tableData() const { return tableData_; }
    const std::optional<std::vector<Row>> &tableDataBackup() const { return tableDataBackup_; }
    bool isSortable() const { return sortable_; }

  private:
    std::shared_ptr<QV27T4W8_CLS_TableItem> tableItemCopy() const;
    // The selected row's data index when it names a row of the item.
    std::optional<std::size_t> selectedDataRow(const QV27T4W8_CLS_TableItem &item) const;

    std::string destTableItem_;
    std::string columnOrderItem_;
    std::string filterConfig_;
    std::weak_ptr<QV27T4W8_CLS_VHPopUpButton> popUpButton_;
    bool sortable_ = true;
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    std::vector<Row> tableData_;
    std::optional<std::vector<Row>> tableDataBackup_;
    ValuePtr currentValue_;
    bool isCalledAwakeFromNib_ = false;
};

#endif // DIALOGEXT_VH_TABLE_VIEW_H
