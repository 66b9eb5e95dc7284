#include "features/SPModel.h"

#include "controls/InputCheckTextField.h"
#include "model/Metadata.h"

#include <platform/application.h>
#include <platform/driver_identity.h>
#include <platform/log.h>
#include <platform/uuid.h>

#include <map>
#include <set>

namespace {

const char kChapterNumberColumn[] = "psp_chapnum";
const char kSpecialPagesList[] = "psp_list";
const char kSpecialPagesUuid[] = "psp_uuid";
const char kCommandLine[] = "#CUPS-COMMAND";
const char kStoreSpecialPages[] = ".StoreSpecialPages";
const char *const kFinishingItems[] = {"applyfinishingper", "staple", "punch", "fold"};
const char kFinishingPerJob[] = "job";
const char kUnsendablePage[] = "wrn_special_page_unsendable";

SPRecordList copies(const SPRecordList &records) {
    SPRecordList out;
    for (const auto &record : records)
        if (record) out.push_back(record->copy());
    return out;
}

const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_SPTableRefresh>("QV27T4W8_CLS_SPTableRefresh"), true);

ValuePtr onOff(const std::string &text) { return QV27T4W8_CLS_Value::valueWithString(text == "off" ? "off" : "on"); }

std::shared_ptr<QV27T4W8_CLS_TableItem> tableItem(const QV27T4W8_CLS_CapsDB &db, const std::string &name) {
    return std::dynamic_pointer_cast<QV27T4W8_CLS_TableItem>(db.item(name));
}

using Kind = QV27T4W8_CLS_SPRecord::Kind;

// A record's place by page. For two records of different places compare:
// answers -1 exactly for the one of the smaller place; within a page the
// chapter starting there comes first, then the sheets before it, the front
// cover (page 1), the exception starting there and the sheets after it.
// Sheets of negative pages come before page 0, the back cover after all.
struct Place {
    int tier;
    std::uint64_t page;
    int rank;
    bool operator<(const Place &o) const {
        return tier != o.tier ? tier < o.tier : page != o.page ? page < o.page : rank < o.rank;
    }
};
enum Rank { kChapterRank, kSheetBeforeRank, kFrontcoverRank, kExceptionRank, kSheetAfterRank };
Place onPage(std::uint64_t page, int rank) {
    return {1, page, rank};
}
const Place kFrontcoverPlace = onPage(1, kFrontcoverRank);

// None for records the comparison does not order by page: a blank front
// cover, an exception without a start page, a record of no known kind.
std::optional<Place> placeOf(const QV27T4W8_CLS_SPRecord &record) {
    switch (record.kind()) {
    case Kind::Chapter:
        return onPage(static_cast<const QV27T4W8_CLS_ChapterRecord &>(record).pageRange().location,
                      kChapterRank);
    case Kind::Frontcover:
        if (static_cast<const QV27T4W8_CLS_FrontcoverRecord &>(record).pageRange().location != 1)
            return std::nullopt;
        return kFrontcoverPlace;
    case Kind::Backcover:
        return Place{2, 0, 0};
    case Kind::Exception: {
        std::uint64_t start =
            static_cast<const QV27T4W8_CLS_ExceptionRecord &>(record).pageRange().location;
        if (start == 0) return std::nullopt;
        return onPage(start, kExceptionRank);
    }
    case Kind::Insertion:
    case Kind::Index: {
        const auto &sheet = static_cast<const QV27T4W8_CLS_SPSheetRecord &>(record);
        int rank = sheet.beforePage() ? kSheetBeforeRank : kSheetAfterRank;
        if (sheet.page() >= 0) return onPage(static_cast<std::uint64_t>(sheet.page()), rank);
        // Keeps the order of negative pages.
        return Place{0, static_cast<std::uint64_t>(sheet.page()) ^ (std::uint64_t{1} << 63), rank};
    }
    case Kind::Unknown:
        break;
    }
    return std::nullopt;
}

// The positions, within the stretch [from, to) of a list in the order of
// places, of the records placed from first to last.
std::pair<std::size_t, std::size_t> placedBetween(const SPRecordList &records, std::size_t from,
                                                  std::size_t to, const Place &first,
                                                  const Place &last) {
    // Records registered in page order land at the end; a front cover
    // looked for in a book without one is missed at the start.
    if (from == to || *placeOf(*records[to - 1]) < first) return {to, to};
    if (last < *placeOf(*records[from])) return {from, from};
    auto begin = records.begin() + static_cast<std::ptrdiff_t>(from);
    auto end = records.begin() + static_cast<std::ptrdiff_t>(to);
    auto lower = std::lower_bound(begin, end, first, [](const SPRecordPtr &r, const Place &p) {
        return *placeOf(*r) < p;
    });
    auto upper = std::upper_bound(lower, end, last, [](const Place &p, const SPRecordPtr &r) {
        return p < *placeOf(*r);
    });
    return {static_cast<std::size_t>(lower - records.begin()),
            static_cast<std::size_t>(upper - records.begin())};
}

bool closedRange(SPPageRange r) {
    return r.length > 0 && r.location != kSPPageNone;
}
std::uint64_t pagesBefore(std::uint64_t page, std::uint64_t reach) {
    return page >= reach ? page - reach + 1 : 0;
}

} // namespace

void QV27T4W8_CLS_SPTableDataFactory::refreshTableItem(const std::string &name) {
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    auto db = context->capsDB();
    auto model = context->specialPagesModel();
    auto list = db ? tableItem(*db, name) : nullptr;
    if (!list || !model) return;
    db->setValue(QV27T4W8_CLS_SPTableDataFactory::createValueForRecords(model->allRecords(), *list), name);
}

namespace {
void fillTable(const std::string &name) { QV27T4W8_CLS_SPTableDataFactory::refreshTableItem(name); }
} // namespace

std::shared_ptr<QV27T4W8_CLS_SPMSnapshot> QV27T4W8_CLS_SPMSnapshot::initWithSPRecordList(SPRecordList records) {
    return std::make_shared<QV27T4W8_CLS_SPMSnapshot>(std::move(records));
}

std::shared_ptr<QV27T4W8_CLS_SPModel> QV27T4W8_CLS_SPModel::model() { return std::make_shared<QV27T4W8_CLS_SPModel>(); }

SPRecordList QV27T4W8_CLS_SPModel::allRecords() const { return copies(records_); }

SPRecordList QV27T4W8_CLS_SPModel::VH_validateRecords(const SPRecordList &records, const SPRecordPtr &newRecord) {
    if (!newRecord) return records;
    for (const auto &existing : records) {
        auto replacement = newRecord->overwriteRecord(*existing);
        if (!replacement) continue;
        SPRecordList working;
        for (const auto &record : records)
            if (!existing->isEqual(*record)) working.push_back(record);
        for (const auto &record : *replacement) working = VH_validateRecords(working, record);
        return working;
    }
    SPRecordList out = records;
    out.push_back(newRecord);
    return out;
}

void QV27T4W8_CLS_SPModel::VH_sortRecords(SPRecordList &records) {
    for (std::size_t i = 1; i < records.size(); ++i)
        for (std::size_t j = i; j > 0 && records[j]->compare(*records[j - 1]) == -1; --j)
            std::swap(records[j], records[j - 1]);
}

void QV27T4W8_CLS_SPModel::addRecord(const SPRecordPtr &record) {
    // A front cover replaces a blank one, which leaves the records around it
    // to the whole sort.
    bool placedAddition = placed_ && record && placeOf(*record) &&
                          !(blank_ != kNoBlank && record->kind() == Kind::Frontcover);
    if (!placedAddition) {
        if (placed_ && !record) return; // the sort would leave the list as it is
        SPRecordList list = VH_validateRecords(records_, record);
        VH_sortRecords(list);
        records_ = std::move(list);
        settle();
        return;
    }
    SPRecordList tail;
    validate(record, tail);
    if (blankStays() && std::all_of(tail.begin(), tail.end(), [](const SPRecordPtr &r) {
            return placeOf(*r).has_value();
        })) {
        for (const auto &r : tail)
            insertPlaced(r);
        return;
    }
    records_.insert(records_.end(), tail.begin(), tail.end());
    VH_sortRecords(records_);
    settle();
}

std::vector<std::pair<std::size_t, std::size_t>> QV27T4W8_CLS_SPModel::stretches() const {
    if (blank_ == kNoBlank) return {{0, records_.size()}};
    return {{0, blank_}, {blank_ + 1, records_.size()}};
}

// Which existing records the rules can touch, for a placed record and a
// placed list of records that touch nothing among themselves:
// - a sheet: the front cover (R5) and the sheets of its own place (R8);
// - a chapter: the front cover (R1) and, when closed, the closed exceptions
//   it overlaps (R2): those starting on its pages, and the one before it
//   reaching into them, no longer than the longest exception;
// - an exception: the front cover (R7) and, when closed, the closed chapters
//   and exceptions it overlaps (R2, R9), found the same way;
// - a front cover: chapters (R1), the cover (R3), sheets (R4) and exceptions
//   (R6), all placed on pages 1 and 2;
// - a back cover: the back cover (R3).
// A blank front cover touches front covers only. All of these lie within the
// places listed for each; the first of them in list order that the rules
// answer for is the one the whole list would give.
SPRecordPtr QV27T4W8_CLS_SPModel::firstTouched(const QV27T4W8_CLS_SPRecord &record,
                                               const SPRecordList &tail,
                                               std::optional<SPRecordList> &replacement) const {
    auto touches = [&](const SPRecordPtr &existing) {
        replacement = record.overwriteRecord(*existing);
        return replacement.has_value();
    };
    std::optional<Place> place = placed_ ? placeOf(record) : std::nullopt;
    if (!place) {
        for (const auto &existing : records_)
            if (touches(existing)) return existing;
    } else {
        std::vector<std::pair<Place, Place>> spans;
        auto coverage = [&](SPPageRange r, std::uint64_t reach) {
            if (closedRange(r) && reach > 0)
                spans.push_back({onPage(pagesBefore(r.location, reach), kChapterRank),
                                 onPage(r.lastPage(), kExceptionRank)});
        };
        switch (record.kind()) {
        case Kind::Chapter:
            spans.push_back({kFrontcoverPlace, kFrontcoverPlace});
            coverage(static_cast<const QV27T4W8_CLS_ChapterRecord &>(record).pageRange(),
                     longestException_);
            break;
        case Kind::Exception:
            spans.push_back({kFrontcoverPlace, kFrontcoverPlace});
            coverage(static_cast<const QV27T4W8_CLS_ExceptionRecord &>(record).pageRange(),
                     std::max(longestChapter_, longestException_));
            break;
        case Kind::Frontcover:
            spans.push_back({onPage(1, kChapterRank), onPage(2, kExceptionRank)});
            break;
        case Kind::Insertion:
        case Kind::Index:
            spans.push_back({kFrontcoverPlace, kFrontcoverPlace});
            spans.push_back({*place, *place});
            break;
        default:
            spans.push_back({*place, *place});
            break;
        }
        std::vector<std::size_t> candidates;
        for (const auto &stretch : stretches())
            for (const auto &span : spans)
                for (auto [i, end] = placedBetween(records_, stretch.first, stretch.second,
                                                   span.first, span.second);
                     i < end; ++i)
                    candidates.push_back(i);
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        for (std::size_t i : candidates)
            if (touches(records_[i])) return records_[i];
    }
    for (const auto &existing : tail)
        if (touches(existing)) return existing;
    return nullptr;
}

void QV27T4W8_CLS_SPModel::validate(const SPRecordPtr &record, SPRecordList &tail) {
    std::optional<SPRecordList> replacement;
    SPRecordPtr touched = firstTouched(*record, tail, replacement);
    if (!touched) {
        tail.push_back(record);
        return;
    }
    auto equal = [&](const SPRecordPtr &r) { return touched->isEqual(*r); };
    if (std::optional<Place> place = placeOf(*touched)) {
        // Records equal to a placed one share its place.
        auto all = stretches();
        for (auto stretch = all.rbegin(); stretch != all.rend(); ++stretch) {
            auto [from, to] =
                placedBetween(records_, stretch->first, stretch->second, *place, *place);
            auto first = records_.begin() + static_cast<std::ptrdiff_t>(from);
            auto last = records_.begin() + static_cast<std::ptrdiff_t>(to);
            auto kept = std::remove_if(first, last, equal);
            if (blank_ != kNoBlank && to <= blank_) blank_ -= static_cast<std::size_t>(last - kept);
            records_.erase(kept, last);
        }
    } else {
        const QV27T4W8_CLS_SPRecord *blank = blank_ != kNoBlank ? records_[blank_].get() : nullptr;
        records_.erase(std::remove_if(records_.begin(), records_.end(), equal), records_.end());
        auto at = std::find_if(records_.begin(), records_.end(),
                               [&](const SPRecordPtr &r) { return r.get() == blank; });
        blank_ = blank && at != records_.end() ? static_cast<std::size_t>(at - records_.begin())
                                               : kNoBlank;
    }
    tail.erase(std::remove_if(tail.begin(), tail.end(), equal), tail.end());
    for (const auto &r : *replacement)
        validate(r, tail);
}

// Where the insertion sort would leave it: past every record of a later
// place, then past the records of its own place that it goes before. A blank
// front cover stops all but chapters.
void QV27T4W8_CLS_SPModel::insertPlaced(const SPRecordPtr &record) {
    Place place = *placeOf(*record);
    auto scan = [&](std::size_t from, std::size_t to) {
        auto [first, at] = placedBetween(records_, from, to, place, place);
        while (at != first && record->compare(*records_[at - 1]) == -1)
            --at;
        return at;
    };
    std::size_t at;
    if (blank_ == kNoBlank) {
        at = scan(0, records_.size());
    } else {
        at = scan(blank_ + 1, records_.size());
        if (at == blank_ + 1 && record->kind() == Kind::Chapter) at = scan(0, blank_);
        if (at <= blank_) ++blank_;
    }
    records_.insert(records_.begin() + static_cast<std::ptrdiff_t>(at), record);
    notePlaced(*record);
}

void QV27T4W8_CLS_SPModel::notePlaced(const QV27T4W8_CLS_SPRecord &record) {
    if (record.kind() == Kind::Chapter) {
        SPPageRange r = static_cast<const QV27T4W8_CLS_ChapterRecord &>(record).pageRange();
        if (closedRange(r)) longestChapter_ = std::max(longestChapter_, r.length);
    } else if (record.kind() == Kind::Exception) {
        SPPageRange r = static_cast<const QV27T4W8_CLS_ExceptionRecord &>(record).pageRange();
        if (closedRange(r)) longestException_ = std::max(longestException_, r.length);
    }
}

// The sort leaves a blank front cover where it is when a chapter (or
// nothing) stands before it and no chapter right after it.
bool QV27T4W8_CLS_SPModel::blankStays() const {
    if (blank_ == kNoBlank) return true;
    return (blank_ == 0 || records_[blank_ - 1]->kind() == Kind::Chapter) &&
           (blank_ + 1 == records_.size() || records_[blank_ + 1]->kind() != Kind::Chapter);
}

void QV27T4W8_CLS_SPModel::settle() {
    placed_ = false;
    blank_ = kNoBlank;
    longestChapter_ = longestException_ = 0;
    if (!built_) return;
    std::optional<Place> previous;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        std::optional<Place> place = placeOf(*records_[i]);
        if (!place) {
            // Only a blank front cover may stand outside the order.
            if (records_[i]->kind() != Kind::Frontcover || blank_ != kNoBlank) return;
            blank_ = i;
            previous.reset();
            continue;
        }
        if (previous && *place < *previous) return;
        previous = place;
        notePlaced(*records_[i]);
    }
    placed_ = blankStays();
}

bool QV27T4W8_CLS_SPModel::setValueOnEveryChapter(const ValuePtr &value, const std::string &key) {
    // Chapters touch no other record of a placed list, so each one added
    // back would return to its place. A blank front cover stays where it is
    // when only chapters stand before it, and those come back before it when
    // they come before everything after it.
    if (!placed_) return false;
    if (blank_ != kNoBlank) {
        for (std::size_t i = 0; i < blank_; ++i)
            if (records_[i]->kind() != Kind::Chapter) return false;
        if (blank_ > 0 && blank_ + 1 < records_.size() &&
            !(*placeOf(*records_[blank_ - 1]) < *placeOf(*records_[blank_ + 1])))
            return false;
    }
    for (auto &record : records_)
        if (record->kind() == Kind::Chapter) {
            record = record->copy();
            record->setObject(value, key);
        }
    return true;
}

void QV27T4W8_CLS_SPModel::removeRecord(const QV27T4W8_CLS_SPRecord &record) {
    records_.erase(std::remove_if(records_.begin(), records_.end(),
                                  [&](const SPRecordPtr &stored) { return record.isEqual(*stored); }),
                   records_.end());
    settle();
}

void QV27T4W8_CLS_SPModel::removeAllRecords() {
    records_.clear();
    built_ = true;
    settle();
}

std::shared_ptr<QV27T4W8_CLS_SPMSnapshot> QV27T4W8_CLS_SPModel::createSnapshot() const {
    return std::make_shared<QV27T4W8_CLS_SPMSnapshot>(copies(records_), built_);
}

bool QV27T4W8_CLS_SPModel::restoreSnapshot(const QV27T4W8_CLS_SPMSnapshot &snapshot) {
    records_ = copies(snapshot.records());
    built_ = snapshot.built();
    settle();
    return true;
}

ValuePtr QV27T4W8_CLS_SPTableDataFactory::createValueForRecords(const SPRecordList &records,
                                                                const QV27T4W8_CLS_TableItem &tableItem) {
    auto copy = std::static_pointer_cast<QV27T4W8_CLS_TableItem>(tableItem.copy());
    copy->removeAll();
    std::vector<TableRow> rows;
    int chapter = 0;
    for (const auto &record : records) {
        if (!record) continue;
        TableRow row = record->rowForSPTable().value_or(TableRow{});
        std::string number = record->kind() == QV27T4W8_CLS_SPRecord::Kind::Chapter ? std::to_string(++chapter) + " "
                                                                                    : std::string();
        row[kChapterNumberColumn] = QV27T4W8_CLS_TableItemCell(number, number);
        rows.push_back(std::move(row));
    }
    copy->appendRows(rows);
    return copy->value();
}

std::optional<std::string>
QV27T4W8_CLS_SPModel::VH_serializeDictionary(const platform::PropertyList &dictionary) {
    std::string error;
    auto text = platform::writePropertyList(dictionary, &error);
    if (!text) platform::logMessage("Cannot serialise the special pages: " + error);
    return text;
}

std::optional<std::string> QV27T4W8_CLS_SPModel::VH_createPlistStringWithRecords(const SPRecordList &records) {
    if (records.empty()) return std::nullopt;
    platform::PropertyList rows = platform::PropertyList::array();
    for (const auto &record : records) {
        platform::PropertyList row = platform::PropertyList::dictionary();
        if (auto dict = record->serializableDictionary())
            for (const auto &key : dict->keyEnumerator()) row.set(key, platform::PropertyList(*dict->objectForKey(key)));
        rows.append(row);
    }
    platform::PropertyList root =
        platform::PropertyList::dictionary({{"private", platform::PropertyList::dictionary()}, {"public", rows}});
    return VH_serializeDictionary(root);
}

std::optional<std::string> QV27T4W8_CLS_SPModel::CFFCommandWithUUID(const std::string &uuid) const {
    auto plist = VH_createPlistStringWithRecords(records_);
    if (!plist) return std::nullopt;
    return std::string(kCommandLine) + "\n" + platform::kDriverDomainPrefix + kStoreSpecialPages + "\n" + uuid + "\n" +
           *plist;
}

SPRecordPtr QV27T4W8_CLS_SPModel::VH_firstUnsendableRecord(const SPRecordList &records) {
    for (const auto &record : records) {
        auto dict = record ? record->serializableDictionary() : std::nullopt;
        if (!dict) continue;
        for (const auto &key : dict->keyEnumerator())
            if (!platform::isXmlText(key) || !platform::isXmlText(*dict->objectForKey(key)))
                return record;
    }
    return nullptr;
}

std::string QV27T4W8_CLS_SPModel::VH_pageName(const QV27T4W8_CLS_SPRecord &record) {
    auto row = record.rowForSPTable();
    if (!row) return "";
    auto shown = [&row](const char *column) {
        auto cell = row->find(column);
        if (cell == row->end()) return std::string();
        const auto &text = cell->second.localizedValue() ? cell->second.localizedValue()
                                                         : cell->second.stringValue();
        return text ? trimMarks(*text, {" "}) : std::string();
    };
    std::string kind = shown("psp_type"), pages = shown("psp_page");
    return pages.empty() ? kind : kind + " " + pages;
}

bool QV27T4W8_CLS_SPModel::publishCFFCommand() const {
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    auto db = context->capsDB();
    auto forget = [&] {
        auto item = db ? db->item(kSpecialPagesUuid) : nullptr;
        if (item && item->value() && !item->value()->stringValue().empty())
            db->setValue(QV27T4W8_CLS_Value::valueWithString(""), kSpecialPagesUuid);
    };
    std::string uuid = platform::newUuidString();
    if (records_.empty()) {
        forget();
        return true;
    }
    auto text = CFFCommandWithUUID(uuid);
    if (!text) {
        // A text the property list cannot carry: the job would name pages
        // that were never stored, so nothing is sent and the page named.
        forget();
        if (auto page = VH_firstUnsendableRecord(records_))
            showWarningAlert(replaceAll(lookupText(kUnsendablePage), "$page", VH_pageName(*page)));
        return false;
    }
    platform::Printer *printer = context->callback() ? context->callback()->printer() : nullptr;
    if (!printer || printer->sendCommand(*text, uuid) != platform::kPrintOk) {
        forget();
        return false;
    }
    if (db) db->setValue(QV27T4W8_CLS_Value::valueWithString(uuid), kSpecialPagesUuid);
    return true;
}

QV27T4W8_CLS_SPTableRefresh::QV27T4W8_CLS_SPTableRefresh() {
    declareClass("QV27T4W8_CLS_SPTableRefresh");
    addAttribute(
        "sptableItemName", [this](const platform::Value &v) { sptableItemName_ = v.toString(); },
        [this] { return platform::Value(sptableItemName_); });
    addMethod("refresh:", [this](const platform::Value &) {
        refresh();
        return platform::Value();
    });
}

void QV27T4W8_CLS_SPTableRefresh::refresh() { fillTable(sptableItemName_); }

std::shared_ptr<QV27T4W8_CLS_ChapterRefresh> QV27T4W8_CLS_ChapterRefresh::start() {
    auto refresher = std::make_shared<QV27T4W8_CLS_ChapterRefresh>();
    if (auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB())
        db->addItemObserver(refresher, &QV27T4W8_CLS_ChapterRefresh::onPSDItemValueChanged, "onPSDItemValueChanged:");
    return refresher;
}

std::vector<ValuePtr> QV27T4W8_CLS_ChapterRefresh::VH_finishingValuesWithApplyFinishingperValue(const ValuePtr &value) {
    if (value && value->stringValue() == kFinishingPerJob) return {onOff("off"), onOff("off"), onOff("off")};
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    std::vector<ValuePtr> out;
    for (std::size_t i = 1; i < 4; ++i) {
        auto item = db ? db->item(kFinishingItems[i]) : nullptr;
        out.push_back(onOff(item && item->value() ? item->value()->stringValue() : ""));
    }
    return out;
}

SPRecordList QV27T4W8_CLS_ChapterRefresh::VH_popAllChapterRecords() {
    auto model = QV27T4W8_CLS_Metadata::sharedInstance()->specialPagesModel();
    // Records equal to a chapter are chapters: taking them all out at once
    // removes what removing each chapter's equals would.
    return model ? copies(model->popAllRecordsWithClass<QV27T4W8_CLS_ChapterRecord>())
                 : SPRecordList();
}

void QV27T4W8_CLS_ChapterRefresh::VH_pushAllChapterRecords(const SPRecordList &records) {
    auto model = QV27T4W8_CLS_Metadata::sharedInstance()->specialPagesModel();
    if (model)
        for (const auto &record : records) model->addRecord(record);
}

void QV27T4W8_CLS_ChapterRefresh::VH_updateChapterRecordsWithStapleValue(const ValuePtr &staple, const ValuePtr &punch,
                                                                         const ValuePtr &fold) {
    const std::pair<const ValuePtr *, const char *> steps[] = {
        {&staple, "psp_chapter_staple"}, {&punch, "psp_chapter_punch"}, {&fold, "psp_chapter_fold"}};
    auto model = QV27T4W8_CLS_Metadata::sharedInstance()->specialPagesModel();
    for (const auto &step : steps) {
        if (!*step.first) continue;
        if (model &&
            model->setValueOnEveryChapter(onOff((*step.first)->stringValue()), step.second))
            continue;
        SPRecordList chapters = VH_popAllChapterRecords();
        for (const auto &chapter : chapters) chapter->setObject(onOff((*step.first)->stringValue()), step.second);
        VH_pushAllChapterRecords(chapters);
    }
}

void QV27T4W8_CLS_ChapterRefresh::VH_refreshSpecialPagesTable() { fillTable(kSpecialPagesList); }

void QV27T4W8_CLS_ChapterRefresh::onPSDItemValueChanged(const PSDItemList &items) {
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    if (!db) return;
    std::map<std::string, ValuePtr> changed;
    for (const auto &item : items)
        for (const char *name : kFinishingItems)
            if (item && item->name() == name) changed[name] = item->value();
    auto per = changed.find(kFinishingItems[0]);
    if (per != changed.end()) {
        auto values = VH_finishingValuesWithApplyFinishingperValue(per->second);
        VH_updateChapterRecordsWithStapleValue(values[0], values[1], values[2]);
        VH_refreshSpecialPagesTable();
        return;
    }
    auto current = db->item(kFinishingItems[0]);
    if (current && current->value() && current->value()->stringValue() == kFinishingPerJob) return;
    VH_updateChapterRecordsWithStapleValue(changed["staple"], changed["punch"], changed["fold"]);
    VH_refreshSpecialPagesTable();
}

