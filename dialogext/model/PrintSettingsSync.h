// The settings reach the print job as PPD choices (through the host) or as
// print-settings values under the driver's key prefix; a few items mirror
// the job's own fields.
#ifndef DIALOGEXT_PRINT_SETTINGS_SYNC_H
#define DIALOGEXT_PRINT_SETTINGS_SYNC_H

#include "model/CapsDB.h"
#include "model/PSDKeyConversion.h"
#include "model/dialogext_export.h"

#include <platform/print_job.h>

#include <memory>
#include <string>
#include <vector>

// The job's special fields for one sync run.
class DIALOGEXT_API QV27T4W8_CLS_VHPrintTickets {
  public:
    // The host is borrowed and must outlive the object. Null is accepted.
    QV27T4W8_CLS_VHPrintTickets(std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB, platform::PrintDialogHost *callbackObject);
    static std::shared_ptr<QV27T4W8_CLS_VHPrintTickets> printTicketsWithCapsDB(std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB,
                                                                               platform::PrintDialogHost *callbackObject);
    ValuePtr copies() const;
    ValuePtr collate() const;
    void setCollate(const ValuePtr &value);
    ValuePtr orientation() const;
    void setOrientation(const ValuePtr &value);
    ValuePtr inputTray() const;
    void setInputTray(const ValuePtr &value);
    ValuePtr documentSize() const;
    void setDocumentSize(const ValuePtr &value);
    // Converts the item name to its print-settings key first; valueForPMKey() takes the key
    // exactly as stored, as inputTray() does with "InputSlot".
    ValuePtr valueForPsdKey(const std::string &psdKey) const;
    ValuePtr valueForPMKey(const std::string &key) const;

    const std::shared_ptr<QV27T4W8_CLS_CapsDB> &capsDB() const { return capsDB_; }
    const std::shared_ptr<QV27T4W8_CLS_PSDKeyConversion> &psdPpdConversion() const { return psdPpdConversion_; }
    platform::PrintDialogHost *callback() const { return callback_; }

  private:
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    std::shared_ptr<QV27T4W8_CLS_PSDKeyConversion> psdPpdConversion_;
    platform::PrintDialogHost *callback_;
    // These four are fetched once, in the constructor, whereas the PPD file is asked of the host
    // at each use. If the host switches to other job objects, a new tickets object is needed.
    platform::PrintSession *printSession_ = nullptr;
    platform::PrintSettings *printSettings_ = nullptr;
    platform::PageFormat *pageFormat_ = nullptr;
    platform::Printer *printer_ = nullptr;
};

// Keeps only what outlasts a run: the database, the host, the key converter and the exclusive
// names. The converter is made from the host's PPD file at construction.
class DIALOGEXT_API QV27T4W8_CLS_VHSyncValuesDelegate {
  public:
    QV27T4W8_CLS_VHSyncValuesDelegate(std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB, platform::PrintDialogHost *callback,
                                      std::vector<std::string> exclusiveItems);
    void syncValuesToPrintTickets();
    void syncValuesFromPrintTickets();
    // Does not contain the fixed names that syncValuesFromPrintTickets() appends; a caller
    // building its own import must add them.
    std::vector<std::string> ignoreItemNames() const;
    // Needs a database, which it does not check. Pairs follow the order of the item list, and a
    // value is null when no source, not even the default, has one.
    std::vector<std::pair<std::string, ValuePtr>> valuesFromRestoredPrintTickets(
        const QV27T4W8_CLS_VHPrintTickets &tickets, const std::vector<std::string> &ignoreItems) const;
    ValuePtr valueFromPPDWithPSDKey(const std::string &psdKey) const;
    static ValuePtr valueForItem(const PSDItemPtr &item, const QV27T4W8_CLS_VHPrintTickets &tickets);
    // Counterpart of valueForItem(): an item mirrored in both directions needs a branch in each.
    // "copies" has one only there, so the export sends it by the general route alone.
    static void setItem(const PSDItemPtr &item, QV27T4W8_CLS_VHPrintTickets &tickets);
    // Applied twice in an import, when values are collected and again to the items looked up for
    // the report.
    static bool shouldImportItem(const PSDItemPtr &item, const std::vector<std::string> &ignoreList);

    const std::shared_ptr<QV27T4W8_CLS_CapsDB> &capsDB() const { return capsDB_; }
    platform::PrintDialogHost *callback() const { return callback_; }
    const std::shared_ptr<QV27T4W8_CLS_PSDKeyConversion> &psdPpdConversion() const { return psdPpdConversion_; }
    const std::vector<std::string> &exclusiveItems() const { return exclusiveItems_; }

  private:
    // Reads the PPD object of the shared metadata, not the PPD file of callback_.
    std::vector<std::string> installedOptionItems() const;
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    // Not owned; the host must live as long as the delegate.
    platform::PrintDialogHost *callback_;
    std::shared_ptr<QV27T4W8_CLS_PSDKeyConversion> psdPpdConversion_;
    // Skipped entirely on import; on export only their print-settings value is withheld.
    std::vector<std::string> exclusiveItems_;
};

// A nib object that triggers a sync to the job.
class DIALOGEXT_API QV27T4W8_CLS_VHSyncValuesController {
  public:
    void awakeFromNib();
    void syncValuesToPrintTickets();
    const std::shared_ptr<QV27T4W8_CLS_VHSyncValuesDelegate> &syncValueDelegate() const { return delegate_; }
    // Replaces the delegate made by awakeFromNib(); passing null turns the sync off.
    void setSyncValueDelegate(std::shared_ptr<QV27T4W8_CLS_VHSyncValuesDelegate> d) { delegate_ = std::move(d); }
    const std::string &exclusiveItemsPlist() const { return exclusiveItemsPlist_; }
    // A later call changes only the stored name; an existing delegate keeps the list it was built
    // with.
    void setExclusiveItemsPlist(std::string name) { exclusiveItemsPlist_ = std::move(name); }

  private:
    std::string exclusiveItemsPlist_;
    std::shared_ptr<QV27T4W8_CLS_VHSyncValuesDelegate> delegate_;
};

// The item names of a bundle property list holding an array of names.
DIALOGEXT_API std::vector<std::string> itemNamesOfBundleList(const platform::Bundle *bundle, const std::string &name);

#endif // DIALOGEXT_PRINT_SETTINGS_SYNC_H
