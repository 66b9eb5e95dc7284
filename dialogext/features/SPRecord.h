// Special-page records: chapters, covers, tab-stock and inserted sheets and
// exception page ranges, with their ordering, the way a new record alters
// or replaces existing ones, and their rows in the special-pages table.
#ifndef DIALOGEXT_SP_RECORD_H
#define DIALOGEXT_SP_RECORD_H

#include "model/OrderedDictionary.h"
#include "model/TableItem.h"
#include "model/Value.h"
#include "model/dialogext_export.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QV27T4W8_CLS_CapsDB;
namespace platform {
class Bundle;
}

// (start, count); count 0 runs to the end of the document.
struct DIALOGEXT_API SPPageRange {
    // Holds kSPPageNone when the range covers no page, so test for that value before doing
    // arithmetic on it.
    std::uint64_t location = 0;
    // A count, not an end page: {5, 4} covers pages 5 to 8, and lastPage() gives 5 + 4 - 1 = 8.
    // With count 0 the same sum gives the page before the start, so {5, 0} yields 4, and {0, 0}
    // wraps round to the largest 64-bit value. Check for 0 first where an open range has to count
    // as reaching the end.
    std::uint64_t length = 0;
    // Compares the stored numbers, not the pages covered. In a ten-page document {5, 0} and {5, 6}
    // cover the same pages but are unequal.
    bool operator==(const SPPageRange &o) const { return location == o.location && length == o.length; }
    bool operator!=(const SPPageRange &o) const { return !(*this == o); }
    // start + count - 1, also for open ranges, as the rules use it.
    std::uint64_t lastPage() const { return location + length - 1; }
};
// The start of a range that holds no page (a front cover left blank).
constexpr std::uint64_t kSPPageNone = 0x7fffffffffffffffULL;

// One entry of a kind's display settings.
struct DIALOGEXT_API SPDisplaySetting {
    // An item key to look up in the composition, not the text to show.
    std::string value;                                          // item whose value is shown
    std::optional<std::string> name;                            // item whose name labels it
    // A vector rather than a map, so the pairs keep the order in which they are written.
    std::vector<std::pair<std::string, std::string>> condition; // item -> required value
    bool display = false;                                       // shown also at its default
};

// Declared ahead of the class so that the pointer and list aliases can be used in its own member
// signatures.
class QV27T4W8_CLS_SPRecord;
using SPRecordPtr = std::shared_ptr<QV27T4W8_CLS_SPRecord>;
using SPRecordList = std::vector<SPRecordPtr>;
using SPStringDictionary = QV27T4W8_CLS_OrderedDictionary<std::string>;

// Base of all record kinds. It holds the composition and gives neutral answers (Unknown, no type
// text, no row, no dictionary) that the concrete kinds replace. Page positions are not kept here;
// a kind that needs one adds its own field or derives it from the composition.
class DIALOGEXT_API QV27T4W8_CLS_SPRecord {
  public:
    // Tab-stock sheets are Index here, although their type text is "tabstock", so don't derive one
    // name from the other.
    enum class Kind { Unknown, Chapter, Frontcover, Backcover, Index, Exception, Insertion };

    QV27T4W8_CLS_SPRecord() = default;
    virtual ~QV27T4W8_CLS_SPRecord();

    // The dictionary operations act on the composition.
    std::size_t count() const { return compositionDict_.count(); }
    ValuePtr objectForKey(const std::string &key) const;
    // Changes the composition only; psdOnlyValues_ has to be changed through its own accessor.
    void setObject(ValuePtr value, const std::string &key) { compositionDict_.setObject(std::move(value), key); }
    void removeObjectForKey(const std::string &key) { compositionDict_.removeObjectForKey(key); }
    // A reference, not a copy of the keys. Copy the vector before adding or removing entries in a
    // loop over it.
    const std::vector<std::string> &keyEnumerator() const { return compositionDict_.keyEnumerator(); }
    // Read-only access to the whole dictionary; changes go through setObject and
    // removeObjectForKey.
    const QV27T4W8_CLS_OrderedDictionary<ValuePtr> &compositionDict() const { return compositionDict_; }
    // Hands out the map itself for editing. Entries put here are not seen by count(),
    // objectForKey() or keyEnumerator(), which look only at the composition.
    std::map<std::string, ValuePtr> &psdOnlyValues() { return psdOnlyValues_; }
    const std::map<std::string, ValuePtr> &psdOnlyValues() const { return psdOnlyValues_; }
    // The string of a composition value; empty without one.
    std::string stringForKey(const std::string &key) const;

    virtual Kind kind() const { return Kind::Unknown; }
    // The kind's type text; none for the base.
    virtual const char *type() const { return nullptr; }
    virtual const std::vector<SPDisplaySetting> &displayItemSettings() const;
    virtual bool isSettingNameDisplayed(const std::string &itemName) const;
    // -1, 0 or 1; a record goes first when it answers -1.
    virtual int compare(const QV27T4W8_CLS_SPRecord &other) const;
    // No value means that the kind has no dictionary form, which differs from an empty dictionary,
    // so callers must test the optional before using it.
    virtual std::optional<SPStringDictionary> serializableDictionary() const { return std::nullopt; }
    virtual std::optional<TableRow> rowForSPTable() const { return std::nullopt; }
    // Sent to a new record with an existing one: the records that take the
    // existing one's place, or none when the two do not interfere.
    virtual std::optional<SPRecordList> overwriteRecord(const QV27T4W8_CLS_SPRecord &existing) const;
    // Virtual so that a copy made through a base pointer keeps its kind and the fields of the
    // derived class. A new kind has to override it, or those fields are lost.
    virtual SPRecordPtr copy() const;
    // Overridden by the concrete kinds, because the base's comparison of compositions cannot see
    // fields that a derived class adds.
    virtual bool isEqual(const QV27T4W8_CLS_SPRecord &other) const;

    static std::string rangeStringWithBegin(std::uint64_t begin, std::uint64_t end);
    static std::string rangeStringWithRange(SPPageRange range);

    // Item texts of the table row.
    bool isDisplaySetting(const SPDisplaySetting &entry) const;
    // Takes an optional so that the name of an SPDisplaySetting can be passed straight in, even
    // when the entry has no label.
    static std::optional<std::string> localizedNameForItemName(const std::optional<std::string> &itemName,
                                                               const platform::Bundle *bundle);
    std::optional<std::string> localizedValueForItemName(const std::string &itemName, const std::string &defaultValue,
                                                         const platform::Bundle *bundle,
                                                         bool isDisplayDefaultValue) const;
    std::optional<std::string> editItemWithSetting(const SPDisplaySetting &entry, const QV27T4W8_CLS_CapsDB *capsDB,
                                                   const platform::Bundle *bundle) const;
    // The item texts of the display settings joined with ", ".
    std::string itemsText() const;

  protected:
    // Composition entries, then psp_type.
    SPStringDictionary baseSerializableDictionary() const;
    // psp_type and psp_items cells with the page cell given.
    TableRow itemsRow(const std::string &typeKey, const QV27T4W8_CLS_TableItemCell &page) const;
    // The base's comparison of compositions.
    bool equalCompositions(const QV27T4W8_CLS_SPRecord &other) const;

  private:
    QV27T4W8_CLS_OrderedDictionary<ValuePtr> compositionDict_;
    std::map<std::string, ValuePtr> psdOnlyValues_;
};

class DIALOGEXT_API QV27T4W8_CLS_ChapterRecord : public QV27T4W8_CLS_SPRecord {
  public:
    // The default {0, 0} is an open range starting at 0, not the "no page" marker that an
    // exception record starts with. Explicit, so that a bare range doesn't turn into a record by
    // accident.
    explicit QV27T4W8_CLS_ChapterRecord(SPPageRange range = {}) : pageRange_(range) {}
    static std::shared_ptr<QV27T4W8_CLS_ChapterRecord> recordWithRange(SPPageRange range);
    // Static, so that the text can be had without a record; type() returns the same text through
    // the virtual call.
    static const char *typeText() { return "chapter"; }
    Kind kind() const override { return Kind::Chapter; }
    const char *type() const override { return typeText(); }
    SPPageRange pageRange() const { return pageRange_; }
    // Stores the range as given, with no check and no change to the composition.
    void setPageRange(SPPageRange range) { pageRange_ = range; }
    void setFinishingValuesWithJobSettings(const QV27T4W8_CLS_CapsDB &capsDB);
    std::string localizedPageRange() const;
    // The argument may be a record of another kind, so its kind() has to be settled before any
    // range is read from it.
    int compare(const QV27T4W8_CLS_SPRecord &other) const override;
    std::optional<SPStringDictionary> serializableDictionary() const override;
    std::optional<TableRow> rowForSPTable() const override;
    // The receiver is the new record and the argument the one already there. No value leaves the
    // existing record alone, while a list takes its place, so test has_value() before looking at
    // the size.
    std::optional<SPRecordList> overwriteRecord(const QV27T4W8_CLS_SPRecord &existing) const override;
    SPRecordPtr copy() const override { return std::make_shared<QV27T4W8_CLS_ChapterRecord>(*this); }
    bool isEqual(const QV27T4W8_CLS_SPRecord &other) const override;

  private:
    // Kept outside the composition, so count() and objectForKey() don't show it. Equality and the
    // dictionary form must deal with it separately.
    SPPageRange pageRange_;
};

// Adds no field of its own: its page range is worked out from a composition entry, so editing that
// entry also changes what pageRange() returns.
class DIALOGEXT_API QV27T4W8_CLS_FrontcoverRecord : public QV27T4W8_CLS_SPRecord {
  public:
    static const char *typeText() { return "frontcover"; }
    Kind kind() const override { return Kind::Frontcover; }
    const char *type() const override { return typeText(); }
    const std::vector<SPDisplaySetting> &displayItemSettings() const override;
    bool isSettingNameDisplayed(const std::string &itemName) const override;
    // From sp_frontcover_printmode.
    SPPageRange pageRange() const;
    // With no range field to fill, the result has to be kept in the data inherited from the base.
    // A start of kSPPageNone stands for a cover left blank.
    void setPageRange(SPPageRange range);
    static std::string VH_localizedPageRange(SPPageRange range);
    int compare(const QV27T4W8_CLS_SPRecord &other) const override;
    // The base dictionary is enough because this class has no further fields to write.
    std::optional<SPStringDictionary> serializableDictionary() const override { return baseSerializableDictionary(); }
    std::optional<TableRow> rowForSPTable() const override;
    std::optional<SPRecordList> overwriteRecord(const QV27T4W8_CLS_SPRecord &existing) const override;
    SPRecordPtr copy() const override { return std::make_shared<QV27T4W8_CLS_FrontcoverRecord>(*this); }
    bool isEqual(const QV27T4W8_CLS_SPRecord &other) const override;
};

// Has neither a page field nor a pageRange(), since its place does not depend on a page number.
class DIALOGEXT_API QV27T4W8_CLS_BackcoverRecord : public QV27T4W8_CLS_SPRecord {
  public:
    static const char *typeText() { return "backcover"; }
    Kind kind() const override { return Kind::Backcover; }
    const char *type() const override { return typeText(); }
    const std::vector<SPDisplaySetting> &displayItemSettings() const override;
    bool isSettingNameDisplayed(const std::string &itemName) const override;
    // Answers 1 whatever the other record is, so a back cover does not ask to go first. Two back
    // covers each answer 1 to the other, so don't expect 0 for equal records or opposite signs
    // when the operands are swapped.
    int compare(const QV27T4W8_CLS_SPRecord &) const override { return 1; }
    std::optional<SPStringDictionary> serializableDictionary() const override { return baseSerializableDictionary(); }
    std::optional<TableRow> rowForSPTable() const override;
    std::optional<SPRecordList> overwriteRecord(const QV27T4W8_CLS_SPRecord &existing) const override;
    SPRecordPtr copy() const override { return std::make_shared<QV27T4W8_CLS_BackcoverRecord>(*this); }
    bool isEqual(const QV27T4W8_CLS_SPRecord &other) const override;
};

class DIALOGEXT_API QV27T4W8_CLS_ExceptionRecord : public QV27T4W8_CLS_SPRecord {
  public:
    // Starts out with no page: the default start is kSPPageNone and the count 0. Here the count 0
    // does not mean "to the end of the document".
    explicit QV27T4W8_CLS_ExceptionRecord(SPPageRange range = {kSPPageNone, 0});
    static const char *typeText() { return "exception"; }
    Kind kind() const override { return Kind::Exception; }
    const char *type() const override { return typeText(); }
    const std::vector<SPDisplaySetting> &displayItemSettings() const override;
    bool isSettingNameDisplayed(const std::string &itemName) const override;
    // psp_exception_pagerange_start and _end.
    const std::map<std::string, std::string> &pageRangeDictionary() const { return pageRangeDict_; }
    SPPageRange pageRange() const;
    // The range is held as text in pageRangeDict_, so the start and end entries must be replaced
    // together to stay a matching pair.
    void setPageRange(SPPageRange range);
    // Takes a start and a count, unlike the next method, which takes two page numbers. Pages 5 to
    // 8 are {5, 4} here.
    static std::map<std::string, std::string> VH_pageRangeDictWithRange(SPPageRange range);
    static std::map<std::string, std::string> VH_pageRangeDictWithBegin(std::uint64_t begin, std::uint64_t end);
    int compare(const QV27T4W8_CLS_SPRecord &other) const override;
    std::optional<SPStringDictionary> serializableDictionary() const override;
    std::optional<TableRow> rowForSPTable() const override;
    std::optional<SPRecordList> overwriteRecord(const QV27T4W8_CLS_SPRecord &existing) const override;
    SPRecordPtr copy() const override { return std::make_shared<QV27T4W8_CLS_ExceptionRecord>(*this); }
    bool isEqual(const QV27T4W8_CLS_SPRecord &other) const override;

  private:
    // The only place in this class where the range is held. It lies outside the composition, so
    // the dictionary form and equality have to include it on their own.
    std::map<std::string, std::string> pageRangeDict_;
};

// What inserted and tab-stock sheets share: a page and a side of it.
class DIALOGEXT_API QV27T4W8_CLS_SPSheetRecord : public QV27T4W8_CLS_SPRecord {
  public:
    // Both arguments are required here; the derived classes supply the defaults of page 0 and the
    // side before it.
    QV27T4W8_CLS_SPSheetRecord(std::int64_t page, bool beforePage);
    // Signed, whereas SPPageRange is unsigned. Convert one side explicitly when comparing a
    // sheet's page with a range.
    std::int64_t page() const { return page_; }
    // There is a setter for the page but none for the side, so moving a sheet to the other side of
    // a page means building a new record.
    bool beforePage() const { return beforePage_; }
    void setPage(std::int64_t page);
    // [receiver] when page and side match, else none.
    std::optional<SPRecordList> isEqualPageAndPosition(std::int64_t page, bool beforePage) const;
    int compare(const QV27T4W8_CLS_SPRecord &other) const override;
    std::optional<TableRow> rowForSPTable() const override;
    // Insertion and tab-stock records both inherit this without overriding it, so a change here
    // affects both kinds.
    std::optional<SPRecordList> overwriteRecord(const QV27T4W8_CLS_SPRecord &existing) const override;

  protected:
    // Pure virtual, so this class can't be created by itself. Each sheet kind supplies the key
    // that names its type in the table row.
    virtual const char *typeKey() const = 0;
    // Sheet against sheet: the same page orders by side.
    int compareWithSheet(const QV27T4W8_CLS_SPSheetRecord &other) const;

  private:
    std::int64_t page_;
    bool beforePage_;
};

class DIALOGEXT_API QV27T4W8_CLS_InsertionRecord : public QV27T4W8_CLS_SPSheetRecord {
  public:
    // Also serves as the default constructor, giving a sheet before page 0; set the real page
    // before using such a record.
    QV27T4W8_CLS_InsertionRecord(std::int64_t page = 0, bool beforePage = true) : QV27T4W8_CLS_SPSheetRecord(page, beforePage) {}
    static std::shared_ptr<QV27T4W8_CLS_InsertionRecord> recordWithPage(std::int64_t page, bool beforePage);
    // The list holds base pointers, so callers need kind() or a cast to reach the page and side.
    static SPRecordList recordsWithChapterPageRanges(const std::vector<SPPageRange> &ranges, bool insertBefore);
    static const char *typeText() { return "insertion"; }
    Kind kind() const override { return Kind::Insertion; }
    const char *type() const override { return typeText(); }
    const std::vector<SPDisplaySetting> &displayItemSettings() const override;
    bool isSettingNameDisplayed(const std::string &itemName) const override;
    // Built by the base, which has no access to page_ and beforePage_, so those two fields are not
    // written from here.
    std::optional<SPStringDictionary> serializableDictionary() const override { return baseSerializableDictionary(); }
    SPRecordPtr copy() const override { return std::make_shared<QV27T4W8_CLS_InsertionRecord>(*this); }
    bool isEqual(const QV27T4W8_CLS_SPRecord &other) const override;

  protected:
    const char *typeKey() const override { return "psp_type_insertion"; }
};

// A tab-stock sheet.
class DIALOGEXT_API QV27T4W8_CLS_IndexRecord : public QV27T4W8_CLS_SPSheetRecord {
  public:
    QV27T4W8_CLS_IndexRecord(std::int64_t page = 0, bool beforePage = true) : QV27T4W8_CLS_SPSheetRecord(page, beforePage) {}
    static std::shared_ptr<QV27T4W8_CLS_IndexRecord> recordWithPage(std::int64_t page, bool beforePage);
    static SPRecordList recordsWithChapterPageRanges(const std::vector<SPPageRange> &ranges, bool insertBefore);
    static const char *typeText() { return "tabstock"; }
    Kind kind() const override { return Kind::Index; }
    const char *type() const override { return typeText(); }
    const std::vector<SPDisplaySetting> &displayItemSettings() const override;
    bool isSettingNameDisplayed(const std::string &itemName) const override;
    // Replaces the shared sheet comparison, which insertion records keep. Changes to the order of
    // sheets have to be checked in both places.
    int compare(const QV27T4W8_CLS_SPRecord &other) const override;
    std::optional<SPStringDictionary> serializableDictionary() const override;
    SPRecordPtr copy() const override { return std::make_shared<QV27T4W8_CLS_IndexRecord>(*this); }
    bool isEqual(const QV27T4W8_CLS_SPRecord &other) const override;

  protected:
    const char *typeKey() const override { return "psp_type_tabstock"; }
};

// The items of each kind in the job-ticket exchange, range keys left out.
DIALOGEXT_API const std::vector<std::string> &spExchangeItems(QV27T4W8_CLS_SPRecord::Kind kind);

// The chapter records of a list, in order.
DIALOGEXT_API SPRecordList chapterRecords(const SPRecordList &records);

// A page range as start and end page (end 0: open).
class DIALOGEXT_API QV27T4W8_CLS_VHPageRange {
  public:
    // Keys used by dictionary(); the strings are defined outside the class, and their definitions
    // must be initialised before dictionary() is called.
    static const char *const startPageKey;
    static const char *const endPageKey;
    // A separate check: the constructor below accepts any pair, so code that builds a range
    // directly should ask here first.
    static bool isValidStartPage(std::int64_t start, std::int64_t end);
    static std::shared_ptr<QV27T4W8_CLS_VHPageRange> pageRangeWithStartPage(std::int64_t start, std::int64_t end);
    static std::shared_ptr<QV27T4W8_CLS_VHPageRange> pageRangeWithRange(SPPageRange range);
    std::int64_t startPage() const { return start_; }
    std::int64_t endPage() const { return end_; }
    std::int64_t location() const { return start_; }
    // Both ends count, so 5 to 8 gives 8 - 5 + 1 = 4. An open end gives 0, which SPPageRange also
    // reads as open. The end must not lie before the start: 5 to 4 would also give 0 and look
    // open, and 8 to 5 would give -2.
    std::int64_t length() const { return end_ == 0 ? 0 : end_ - start_ + 1; }
    SPPageRange rangeValue() const {
        // The casts are needed because brace initialisation refuses to narrow signed to unsigned.
        // They rely on both numbers being non-negative; a negative length would become a huge
        // count.
        return {static_cast<std::uint64_t>(location()), static_cast<std::uint64_t>(length())};
    }
    // Reports the start after the constructor's adjustment: a range built from 0 and 8 gives 1 and
    // 8. An open end stays 0.
    std::map<std::string, std::int64_t> dictionary() const { return {{startPageKey, start_}, {endPageKey, end_}}; }
    std::string stringValue() const;
    std::string description() const { return stringValue(); }
    static std::string pageRangesSeparatorCharacterSet() { return ","; }
    static std::string pageNumbersSeparatorCharacterSet() { return "-"; }
    // The digits plus both separators above. It is a plain list of characters, not a pattern, so
    // the hyphen stands for itself. Keep it in step if a separator changes.
    static std::string pageRangesCharacterSet() { return "0123456789-,"; }
    // Leaves out the comma, unlike the set for page ranges.
    static std::string chapterStartPagesCharacterSet() { return "0123456789-"; }

    // A start of 0 becomes 1, while an end of 0 is kept because it means open. So (0, 0) becomes
    // the range {1, 0}, and (0, 5) has length 5, where an unadjusted start would give 6. Other
    // values, negative ones included, are stored as they are.
    QV27T4W8_CLS_VHPageRange(std::int64_t start, std::int64_t end) : start_(start == 0 ? 1 : start), end_(end) {}

  private:
    // Not 0 once constructed, and there is no setter that could bring 0 back.
    std::int64_t start_;
    std::int64_t end_;
};

#endif // DIALOGEXT_SP_RECORD_H
