// The special-pages record model as the settings model uses it: records,
// snapshots, and the table value of the special-pages list.
#ifndef DIALOGEXT_SP_MODEL_H
#define DIALOGEXT_SP_MODEL_H

#include "features/SPRecord.h"
#include "model/CapsDB.h"
#include "model/TableItem.h"
#include "model/dialogext_export.h"

#include <platform/object.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <platform/property_list.h>
#include <string>
#include <vector>

class DIALOGEXT_API QV27T4W8_CLS_SPMSnapshot {
  public:
    // built: the records are a model's own, each added through the
    // overwrite rules, so that no two of them touch (a list from elsewhere
    // is not taken to be).
    explicit QV27T4W8_CLS_SPMSnapshot(SPRecordList records, bool built = false)
        : records_(std::move(records)), built_(built) {}
    static std::shared_ptr<QV27T4W8_CLS_SPMSnapshot> initWithSPRecordList(SPRecordList records);
    const SPRecordList &records() const { return records_; }
    bool built() const { return built_; }

  private:
    SPRecordList records_;
    bool built_;
};

// The ordered special pages of the job.
class DIALOGEXT_API QV27T4W8_CLS_SPModel {
  public:
    static std::shared_ptr<QV27T4W8_CLS_SPModel> model();
    static std::int64_t capacity() { return 1000; }
    std::int64_t vacancy() const { return capacity() - static_cast<std::int64_t>(records_.size()); }
    // Copies, in order.
    SPRecordList allRecords() const;
    // Applies the overwrite rules, then sorts.
    void addRecord(const SPRecordPtr &record);
    // Removes every stored record equal to record.
    void removeRecord(const QV27T4W8_CLS_SPRecord &record);
    void removeAllRecords();
    // The stored records of a class (not copies). The model keeps its
    // order by their positions: take a record out before moving it.
    template <typename T> SPRecordList allRecordsWithClass() const {
        SPRecordList out;
        for (const auto &record : records_)
            if (std::dynamic_pointer_cast<T>(record)) out.push_back(record);
        return out;
    }
    template <typename T> SPRecordList popAllRecordsWithClass() {
        SPRecordList out = allRecordsWithClass<T>();
        records_.erase(std::remove_if(records_.begin(), records_.end(),
                                      [](const SPRecordPtr &r) { return std::dynamic_pointer_cast<T>(r) != nullptr; }),
                       records_.end());
        settle();
        return out;
    }
    const SPRecordList &recordList() const { return records_; }
    const SPRecordPtr &editingRecord() const { return editingRecord_; }
    void setEditingRecord(SPRecordPtr record) { editingRecord_ = std::move(record); }

    std::shared_ptr<QV27T4W8_CLS_SPMSnapshot> createSnapshot() const;
    bool restoreSnapshot(const QV27T4W8_CLS_SPMSnapshot &snapshot);

    // "#CUPS-COMMAND", "<prefix>.StoreSpecialPages", the identifier and the
    // property list of the records; none without records or when a text of
    // them cannot be written.
    std::optional<std::string> CFFCommandWithUUID(const std::string &uuid) const;
    // Sends the command job to the host's printer titled with a new UUID and
    // on success sets "psp_uuid" to it; false when the send failed or when a
    // text of a record cannot be written (then nothing is sent and a warning
    // names the page). Otherwise an identifier left in "psp_uuid" is
    // emptied, so the job never names an earlier command job's pages.
    bool publishCFFCommand() const;

    // Sets value under key on a copy of every chapter, in its place, and
    // answers true where that is what taking the chapters out and adding
    // them back would give; otherwise changes nothing and answers false.
    bool setValueOnEveryChapter(const ValuePtr &value, const std::string &key);

    static SPRecordList VH_validateRecords(const SPRecordList &records, const SPRecordPtr &newRecord);
    // Insertion sort: stays well defined for a comparison that is not a
    // strict weak order.
    static void VH_sortRecords(SPRecordList &records);
    // None for no records or when a text of them cannot be written.
    static std::optional<std::string> VH_createPlistStringWithRecords(const SPRecordList &records);
    static std::optional<std::string>
    VH_serializeDictionary(const platform::PropertyList &dictionary);
    // The first record with a key or text the property list cannot carry.
    static SPRecordPtr VH_firstUnsendableRecord(const SPRecordList &records);
    // Kind and pages as the special-pages list shows them ("Chapter 1-4").
    static std::string VH_pageName(const QV27T4W8_CLS_SPRecord &record);

  private:
    static constexpr std::size_t kNoBlank = static_cast<std::size_t>(-1);
    // The stretches of records_ that stand in the order of places: all of
    // it, or the parts before and after the blank front cover.
    std::vector<std::pair<std::size_t, std::size_t>> stretches() const;
    // The first record the rules let record touch in the list made of
    // records_ and tail (in that order); its replacement list in replacement.
    SPRecordPtr firstTouched(const QV27T4W8_CLS_SPRecord &record, const SPRecordList &tail,
                             std::optional<SPRecordList> &replacement) const;
    // VH_validateRecords on records_ followed by tail: touched records leave
    // records_ or tail, the records that stay are appended to tail.
    void validate(const SPRecordPtr &record, SPRecordList &tail);
    void insertPlaced(const SPRecordPtr &record);
    void notePlaced(const QV27T4W8_CLS_SPRecord &record);
    bool blankStays() const;
    // Works out placed_, blank_ and the longest ranges from the list.
    void settle();

    SPRecordList records_;
    SPRecordPtr editingRecord_;
    // Every record was added through the overwrite rules (or is a copy of
    // such a list): none touches one added before it, and between records
    // with a place by page that holds both ways.
    bool built_ = true;
    // Besides: every record but a blank front cover has a place by page, and
    // the records before and after that cover each stand in the order of
    // places, where the sort leaves them. An addition then meets only the
    // records near its place and goes where the sort would put it. The
    // comparison puts a blank cover after every chapter and before every
    // other record, so sheets and exceptions added later stay after it. An
    // exception without a start page or a record of no known kind leaves the
    // list to the whole-list rules until it is gone.
    bool placed_ = true;
    std::size_t blank_ = kNoBlank;
    // The longest closed chapter and exception placed, which bound how far
    // before a record's pages one of them can reach.
    std::uint64_t longestChapter_ = 0, longestException_ = 0;
};

// Rebuilds the special-pages list when the finishing items change while
// finishing is not set per job.
class DIALOGEXT_API QV27T4W8_CLS_ChapterRefresh {
  public:
    // Registers a new refresher with the shared context's database; the
    // caller keeps it alive.
    static std::shared_ptr<QV27T4W8_CLS_ChapterRefresh> start();
    void onPSDItemValueChanged(const PSDItemList &items);
    // Staple, punch and fold values for a value of "applyfinishingper".
    static std::vector<ValuePtr> VH_finishingValuesWithApplyFinishingperValue(const ValuePtr &value);
    // Each value given rewrites its key on every chapter.
    static void VH_updateChapterRecordsWithStapleValue(const ValuePtr &staple, const ValuePtr &punch,
                                                       const ValuePtr &fold);
    static SPRecordList VH_popAllChapterRecords();
    static void VH_pushAllChapterRecords(const SPRecordList &records);
    static void VH_refreshSpecialPagesTable();
};

// Fills a table item of a view resource from the model.
class DIALOGEXT_API QV27T4W8_CLS_SPTableRefresh : public platform::Object {
  public:
    QV27T4W8_CLS_SPTableRefresh();
    const std::string &sptableItemName() const { return sptableItemName_; }
    void setSptableItemName(std::string name) { sptableItemName_ = std::move(name); }
    void refresh();
    void awakeFromNib() override {}

  private:
    std::string sptableItemName_;
};

class DIALOGEXT_API QV27T4W8_CLS_SPTableDataFactory {
  public:
    // A copy of the table item emptied and given one row per record, the
    // column "psp_chapnum" counting chapter records ("1 ", "2 ", ...).
    static ValuePtr createValueForRecords(const SPRecordList &records, const QV27T4W8_CLS_TableItem &tableItem);
    // Writes the model's table value into the named table item of the
    // shared database; nothing without that item or a model.
    static void refreshTableItem(const std::string &name);
};

#endif // DIALOGEXT_SP_MODEL_H
