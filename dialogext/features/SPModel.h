// The special-pages record model as the settings model uses it: records,
// snapshots, and the table value of the special-pages list.
#ifndef DIALOGEXT_SP_MODEL_H
#define DIALOGEXT_SP_MODEL_H

#include "model/CapsDB.h"
#include "model/TableItem.h"
#include "model/dialogext_export.h"

#include <memory>
#include <string>
#include <vector>

// One special page: its row of the special-pages list.
class DIALOGEXT_API QV27T4W8_CLS_SPRecord {
  public:
    QV27T4W8_CLS_SPRecord(TableRow row, bool isChapter) : row_(std::move(row)), isChapter_(isChapter) {}
    const TableRow &rowDictionary() const { return row_; }
    bool isChapter() const { return isChapter_; }
    std::shared_ptr<QV27T4W8_CLS_SPRecord> copy() const { return std::make_shared<QV27T4W8_CLS_SPRecord>(*this); }

  private:
    TableRow row_;
    bool isChapter_;
};
using SPRecordPtr = std::shared_ptr<QV27T4W8_CLS_SPRecord>;

class DIALOGEXT_API QV27T4W8_CLS_SPMSnapshot {
  public:
    explicit QV27T4W8_CLS_SPMSnapshot(std::vector<SPRecordPtr> records) : records_(std::move(records)) {}
    const std::vector<SPRecordPtr> &records() const { return records_; }

  private:
    std::vector<SPRecordPtr> records_;
};

class DIALOGEXT_API QV27T4W8_CLS_SPModel {
  public:
    static std::shared_ptr<QV27T4W8_CLS_SPModel> model();
    std::vector<SPRecordPtr> allRecords() const;
    void addRecord(const SPRecordPtr &record) { records_.push_back(record); }
    std::shared_ptr<QV27T4W8_CLS_SPMSnapshot> createSnapshot() const;
    bool restoreSnapshot(const QV27T4W8_CLS_SPMSnapshot &snapshot);
    // "#CUPS-COMMAND", "<prefix>.StoreSpecialPages", a new UUID and the
    // XML list of the records ("private": {}, "public": [rows]).
    std::string commandTextWithUUID(const std::string &uuid) const;
    // With records, sends the command to the host's printer titled with the
    // UUID and on success sets "psp_uuid"; false only when the send failed.
    bool publishCFFCommand() const;

  private:
    std::vector<SPRecordPtr> records_;
};

// Rebuilds the special-pages list when the finishing items change while
// finishing is not set per job.
class DIALOGEXT_API QV27T4W8_CLS_ChapterRefresh {
  public:
    // Registers a new refresher with the shared context's database; the
    // caller keeps it alive.
    static std::shared_ptr<QV27T4W8_CLS_ChapterRefresh> start();
    void onPSDItemValueChanged(const PSDItemList &items);
};

class DIALOGEXT_API QV27T4W8_CLS_RemoveRegisterController {
  public:
    // Applies the first data set of the bundle's preset list presetFile
    // (an array of item-name-to-text dictionaries) with one setValues;
    // refused items are reported on the log.
    static void updateCapsDBWithFirstDefaultDataSet(const std::string &presetFile);
};

class DIALOGEXT_API QV27T4W8_CLS_JDFImportExportController {
  public:
    // A warning naming each item once, then the extra keys, through the host.
    static void showAlertForItems(const PSDItemList &items, const std::vector<std::string> &keys);
};

class DIALOGEXT_API QV27T4W8_CLS_SPTableDataFactory {
  public:
    // A copy of the table item emptied and given one row per record, the
    // column "psp_chapnum" counting chapter records ("1 ", "2 ", ...).
    static ValuePtr createValueForRecords(const std::vector<SPRecordPtr> &records, const QV27T4W8_CLS_TableItem &tableItem);
};

#endif // DIALOGEXT_SP_MODEL_H
