#include "features/SPModel.h"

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
    SPRecordList list = VH_validateRecords(records_, record);
    VH_sortRecords(list);
    records_ = std::move(list);
}

void QV27T4W8_CLS_SPModel::removeRecord(const QV27T4W8_CLS_SPRecord &record) {
    records_.erase(std::remove_if(records_.begin(), records_.end(),
                                  [&](const SPRecordPtr &stored) { return record.isEqual(*stored); }),
                   records_.end());
}

std::shared_ptr<QV27T4W8_CLS_SPMSnapshot> QV27T4W8_CLS_SPModel::createSnapshot() const {
    return std::make_shared<QV27T4W8_CLS_SPMSnapshot>(copies(records_));
}

bool QV27T4W8_CLS_SPModel::restoreSnapshot(const QV27T4W8_CLS_SPMSnapshot &snapshot) {
    records_ = copies(snapshot.records());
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

std::string QV27T4W8_CLS_SPModel::VH_serializeDictionary(const platform::PropertyList &dictionary) {
    return platform::writePropertyList(dictionary).value_or("");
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

bool QV27T4W8_CLS_SPModel::publishCFFCommand() const {
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    auto db = context->capsDB();
    auto forget = [&] {
        auto item = db ? db->item(kSpecialPagesUuid) : nullptr;
        if (item && item->value() && !item->value()->stringValue().empty())
            db->setValue(QV27T4W8_CLS_Value::valueWithString(""), kSpecialPagesUuid);
    };
    std::string uuid = platform::newUuidString();
    auto text = CFFCommandWithUUID(uuid);
    if (!text) {
        forget();
        return true;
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
    SPRecordList out;
    if (!model) return out;
    for (const auto &record : model->allRecords())
        if (record->type() && std::string(record->type()) == QV27T4W8_CLS_ChapterRecord::typeText()) {
            model->removeRecord(*record);
            out.push_back(record);
        }
    return out;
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
    for (const auto &step : steps) {
        if (!*step.first) continue;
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

