// The customisation window's two lists, "on" and "off", over two table
// items of the settings database; saving also stores the permanent items
// in the PPD.
#ifndef DIALOGEXT_UI_SETTINGS_CONTROLLER_H
#define DIALOGEXT_UI_SETTINGS_CONTROLLER_H

#include "model/CapsDB.h"
#include "model/dialogext_export.h"

#include <platform/table.h>
#include <platform/view.h>

#include <memory>
#include <string>

class DIALOGEXT_API QV27T4W8_CLS_UISettingsController : public platform::Object {
  public:
    QV27T4W8_CLS_UISettingsController();
    void awakeFromNib() override;
    // Entries {"rawName", "displayName"} from the rows' "noname" cells.
    void setItemListToArrayContoroller(const std::shared_ptr<platform::ArrayController> &controller,
                                       const std::string &tableName);
    void upSelected();
    void downSelected();
    void moveToOffList();
    void moveToOnList();
    void clickTable();
    void saveAndCloseWindow();
    void saveSettingsToPSDWithItemName(const std::string &itemName,
                                       const std::shared_ptr<platform::ArrayController> &controller);
    // False when nothing was written (no PPD or no printer).
    bool saveSettingsToPPD();

    std::shared_ptr<platform::ArrayController> onListController() const { return onListController_.lock(); }
    std::shared_ptr<platform::ArrayController> offListController() const { return offListController_.lock(); }

  private:
    std::weak_ptr<platform::Window> window_;
    std::string onListName_;
    std::string offListName_;
    std::weak_ptr<platform::ArrayController> onListController_;
    std::weak_ptr<platform::ArrayController> offListController_;
    std::weak_ptr<platform::TableView> onListTable_;
    std::weak_ptr<platform::TableView> offListTable_;
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
};

#endif // DIALOGEXT_UI_SETTINGS_CONTROLLER_H
