// Presets: named data sets of one feature's settings (watermark, colour,
// special toner), shipped as defaults or registered by the user and kept
// in the PPD; and the save and manage windows of a feature.
#ifndef DIALOGEXT_REMOVE_REGISTER_CONTROLLER_H
#define DIALOGEXT_REMOVE_REGISTER_CONTROLLER_H

#include "features/SPModel.h"
#include "model/CapsDB.h"
#include "model/CapsDBCaretaker.h"
#include "model/dialogext_export.h"

#include <platform/object.h>
#include <platform/ppd.h>
#include <platform/property_list.h>
#include <platform/table.h>
#include <platform/view.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QV27T4W8_CLS_VHPopUpButton;
class QV27T4W8_CLS_VHTextField;

// Item name to value string.
using DataSet = std::map<std::string, std::string>;
using DataSetList = std::vector<DataSet>;

// Expected order of use: construct, assign the attributes, then awakeFromNib, which reads them.
// Two kinds of index appear in the interface: positions in allDataSets, defaults first, and
// positions among the custom sets alone. Mixing them up addresses the wrong set.
class DIALOGEXT_API QV27T4W8_CLS_RemoveRegisterController : public platform::Object {
  public:
    QV27T4W8_CLS_RemoveRegisterController();
    // Applies the first data set of the bundle's list presetFile to the
    // shared database, the name-list item included.
    static void updateCapsDBWithFirstDefaultDataSet(const std::string &presetFile);

    void awakeFromNib() override;
    void VH_assertProps() {}
    // Loads both lists anew, rebuilds the name list and reselects the matching name. Custom sets
    // come from the store when it has an entry, so changes made to customDataSets() without
    // VH_saveDataSets are lost if an older entry exists.
    void reloadData();
    bool removeSelectedDataSet();
    bool registerSelectedDataSet();
    // Does not check the title itself. Callers other than registerSelectedDataSet should ask
    // VH_isRegistableTitle first, or a default's name could be registered a second time.
    bool registerDataSetWithTitle(const std::string &title);
    // Takes a position in allDataSets and does not ask for confirmation; removeSelectedDataSet
    // does that beforehand.
    bool removeObjectAtIndex(std::size_t index);
    // Takes positions within customDataSets(), so the first custom set is 0 however many defaults
    // there are.
    void swapWithIndex(std::size_t first, std::size_t second);
    // Takes a position in allDataSets. Returns false for a default or out-of-range index, and for
    // a title that is refused, in which case a message is shown.
    bool replaceDataSetTitle(const std::string &title, std::size_t index);
    void saveCustomDataSets();
    // Observer callback, registered with the database in awakeFromNib.
    void psdItemDidChanged(const PSDItemList &items);

    static std::optional<DataSet> dictionaryByKey(const std::string &key, const std::string &value,
                                                  const DataSetList &sets);
    // Gives the first set whose entry equals the value. A set without the key never matches, not
    // even for an empty value.
    static std::optional<std::size_t> indexByKey(const std::string &key, const std::string &value,
                                                 const DataSetList &sets);
    static std::vector<std::string> valuesByKey(const std::string &key, const DataSetList &sets);
    static std::vector<std::string> getLocalizedValueByPsdItemName(const std::string &itemName,
                                                                   const std::vector<std::string> &values);
    // Adds to the given set and overwrites equal keys; other entries already in it remain.
    void getPSDItemsIntoDictionary(DataSet &set) const;

    void showMessage(const std::string &key) const;
    bool confirmMessage(const std::string &key) const;
    void showInvalidDataSetTitleMessage() const { showMessage(invalidNameMessage_); }
    void showNotRemovableMessage() const { showMessage(notRemovableMessage_); }
    bool confirmToRemoveDataSet() const { return confirmMessage(confirmToRemoveMessage_); }
    bool confirmToOverwriteDataSet() const { return confirmMessage(confirmToOverwriteMessage_); }
    static void showErrorMessage(const PSDItemList &refused);

    // For the loaders that return an optional, nullopt means no usable source, while an empty list
    // means a source without usable sets. VH_loadCustomDataSetsFromPPD relies on this to choose
    // between store and PPD.
    static std::optional<DataSetList> VH_loadDefaultDataSetsFromFile(const std::string &name);
    static DataSetList VH_loadCustomDataSetsFromPPD(platform::PpdHandle ppd, const std::string &key);
    static std::optional<DataSetList> VH_loadDataSetsFromMetadataForPPDKey(const std::string &key);
    static std::optional<DataSetList> VH_loadDataSetsFromPPD(platform::PpdHandle ppd, const std::string &key);
    // Each dictionary of strings of a stored list; other elements are left out.
    static DataSetList dataSetsFromPropertyList(const platform::PropertyList &list);
    static platform::PropertyList propertyListFromDataSets(const DataSetList &sets);
    // Rebuilds the given item and also updates the shared database, but does not reload the
    // pop-up.
    static void VH_updateNameList(QV27T4W8_CLS_PickOneItem &item, const DataSetList &defaults,
                                  const DataSetList &customs);
    static void VH_addStringValue(const std::optional<std::string> &value, const std::optional<std::string> &shown,
                                  QV27T4W8_CLS_PickOneItem &item);
    static void VH_updateCapsDBWithDataset(const DataSet &set, const std::string &exclude, QV27T4W8_CLS_CapsDB &db);
    DataSet VH_newDataSetWithTitle(const std::string &title) const;
    void VH_correctNamelistForCurrentDataSet();
    std::optional<std::string> VH_nameOfDataSet(const DataSet &set) const;
    void VH_addNonregisteredElement();
    void VH_removeNonregisteredElement();
    void VH_saveDataSets();
    bool VH_isRegistableTitle(const std::string &title);
    // The reference points into the cached member and is valid as long as this object lives.
    const std::set<std::string> &VH_invalidTitleSet();

    std::string nameListItemName() const;
    std::shared_ptr<QV27T4W8_CLS_VHPopUpButton> nameListPopUp() const { return nameListPopUp_.lock(); }
    const std::vector<std::string> &targetPSDItemNames() const { return targetPSDItemNames_; }
    const DataSetList &defaultDataSets() const { return defaultDataSets_; }
    // Gives direct access to the stored list. A caller that changes it must also bring the name
    // list and the settings store up to date, as swapWithIndex does.
    DataSetList &customDataSets() { return customDataSets_; }
    DataSetList allDataSets() const;
    DataSet currentDataSet() const;
    const std::string &ppdKeyword() const { return ppdKeyword_; }

  private:
    std::shared_ptr<QV27T4W8_CLS_PickOneItem> nameListCopy() const;
    void reloadPopUp() const;

    // Weak, so this controller does not keep the control alive; each use locks it and copes with
    // null.
    std::weak_ptr<QV27T4W8_CLS_VHPopUpButton> nameListPopUp_;
    // The title item holds the name typed for a new set, and the keyword is the key of the custom
    // sets in both the store and the PPD.
    std::string titleItemName_, settingItems_, ppdKeyword_, defaultDataSetFile_;
    std::string confirmToRemoveMessage_, confirmToOverwriteMessage_, notRemovableMessage_, invalidNameMessage_;
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    platform::PpdHandle ppd_ = nullptr;
    // Split from settingItems_ in awakeFromNib and empty before that. These names decide which
    // settings a new set records and which ones are compared.
    std::vector<std::string> targetPSDItemNames_;
    // Read from the bundle and not changed by editing; its size is the offset between joined and
    // custom indexes.
    DataSetList defaultDataSets_;
    DataSetList customDataSets_;
    // Empty until VH_invalidTitleSet is first called.
    std::optional<std::set<std::string>> invalidTitleSet_;
    // Last name-list value seen, used by psdItemDidChanged to tell a new choice from a repeated
    // notification. Null stands for no value.
    ValuePtr namelistValue_;
};

// The save window (register the current settings under a title) and the
// manage window (rename, reorder, remove custom sets) of one feature.
class DIALOGEXT_API QV27T4W8_CLS_PADCDescriptionController : public platform::Object {
  public:
    QV27T4W8_CLS_PADCDescriptionController();
    void awakeFromNib() override;
    void showManageWindow();
    void showSaveWindow();
    void okManageWindow();
    void okSaveWindow();
    void cancelManageWindow();
    void cancelSaveWindow();
    void upSelected();
    void downSelected();
    void removeSelected();
    bool updateDataSetTitle();
    static void closeModalWindow(const std::shared_ptr<platform::Window> &window);

    const std::vector<std::string> &separatedColumnNames() const { return separatedColumnNames_; }
    const std::vector<std::string> &separatedDatasetKeys() const { return separatedDatasetKeys_; }
    const std::string &columnNames() const { return columnNames_; }

  private:
    // Null once the preset controller is gone, so the result needs a check before use.
    std::shared_ptr<QV27T4W8_CLS_RemoveRegisterController> feature() const { return controller_.lock(); }
    // The manage window's rows: the custom sets.
    void refreshRows();
    long selectedRow() const;

    std::weak_ptr<platform::ArrayController> arrayController_;
    std::weak_ptr<QV27T4W8_CLS_RemoveRegisterController> controller_;
    std::weak_ptr<QV27T4W8_CLS_VHTextField> textField_;
    std::weak_ptr<platform::Window> manageWindow_, saveWindow_;
    std::string columnNames_, datasetKeys_;
    std::vector<std::string> separatedColumnNames_, separatedDatasetKeys_;
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    std::shared_ptr<QV27T4W8_CLS_CapsDBCaretaker> capsDBCaretaker_;
    QV27T4W8_CLS_CapsDBCaretaker::Snapshot snapshot_;
    // Held by value, so edits made through the preset controller's customDataSets() do not reach
    // this list.
    DataSetList backupDataSets_;
};

#endif // DIALOGEXT_REMOVE_REGISTER_CONTROLLER_H
