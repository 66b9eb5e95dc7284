// A table whose rows come from a property list of the bundle; selecting a
// row writes the row's text key into the bound item.
#ifndef DIALOGEXT_VH_MENU_LIST_H
#define DIALOGEXT_VH_MENU_LIST_H

#include "controls/ImageTextCell.h"
#include "controls/VHViewIF.h"

#include <platform/property_list.h>
#include <platform/table.h>

#include <string>
#include <vector>

// The view, its data source and its delegate are one class, so the row count, the cells and the
// selection callback all work on this object's own state.
class DIALOGEXT_API QV27T4W8_CLS_VHMenuList : public platform::TableView,
                                              public VHViewIF,
                                              public platform::TableDataSource,
                                              public platform::TableDelegate {
  public:
    using CellRow = std::vector<std::shared_ptr<QV27T4W8_CLS_VHCustomCell>>;
    QV27T4W8_CLS_VHMenuList();
    void awakeFromNib() override;
    void VH_assertUserDefinedRuntimeAttributes() {}
    void VH_onPSDItemValueChanged(const PSDItemList &items);
    platform::PropertyList::ArrayType VH_loadPlist() const;
    // Works only on the rows passed in, so it needs no table instance.
    static std::vector<std::string> createTextList(const platform::PropertyList::ArrayType &rows);
    void VH_loadTableData();
    void VH_loadInitialMenu();
    void VH_loadCapsDB();
    // Columns without identifiers are named "0", "1", ... in order.
    static void VH_setColumnIndentifiers(platform::TableView &table);

    long numberOfRowsInTableView(platform::TableView &table) override;
    platform::Value tableViewObjectValue(platform::TableView &table, platform::TableColumn *column, long row) override;
    std::shared_ptr<platform::Cell> tableViewDataCell(platform::TableView &table, platform::TableColumn *column,
                                                      long row) override;
    void tableViewSelectionDidChange(const platform::Notification &notification) override;

    // Hands out the list itself, not a copy; a caller must not keep iterators or row references
    // over a change to the rows.
    const std::vector<CellRow> &rowList() const { return rowList_; }

  private:
    std::string initialItemName_;
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    // Cells are held by shared pointer, so one returned from tableViewDataCell can stay alive
    // after its row has left this list.
    std::vector<CellRow> rowList_;
};

#endif // DIALOGEXT_VH_MENU_LIST_H
