#include "features/SPModel.h"

#include "model/Metadata.h"

#include <platform/application.h>
#include <platform/driver_identity.h>
#include <platform/log.h>
#include <platform/uuid.h>

#include <set>

namespace {

const char kChapterNumberColumn[] = "psp_chapnum";
const char kSpecialPagesList[] = "psp_list";
const char kSpecialPagesUuid[] = "psp_uuid";
const char kCommandLine[] = "#CUPS-COMMAND";
const char kStoreSpecialPages[] = ".StoreSpecialPages";
const char *const kFinishingItems[] = {"applyfinishingper", "staple", "punch", "fold"};
const char kFinishingPerJob[] = "job";

std::vector<SPRecordPtr> copies(const std::vector<SPRecordPtr> &records) {
    std::vector<SPRecordPtr> out;
    for (const auto &record : records)
        if (record) out.push_back(record->copy());
    return out;
}

} // namespace

std::shared_ptr<QV27T4W8_CLS_SPModel> QV27T4W8_CLS_SPModel::model() { return std::make_shared<QV27T4W8_CLS_SPModel>(); }

std::vector<SPRecordPtr> QV27T4W8_CLS_SPModel::allRecords() const { return copies(records_); }

std::shared_ptr<QV27T4W8_CLS_SPMSnapshot> QV27T4W8_CLS_SPModel::createSnapshot() const {
    return std::make_shared<QV27T4W8_CLS_SPMSnapshot>(copies(records_));
}

bool QV27T4W8_CLS_SPModel::restoreSnapshot(const QV27T4W8_CLS_SPMSnapshot &snapshot) {
    records_ = copies(snapshot.records());
    return true;
}

ValuePtr QV27T4W8_CLS_SPTableDataFactory::createValueForRecords(const std::vector<SPRecordPtr> &records,
                                                                const QV27T4W8_CLS_TableItem &tableItem) {
    auto copy = std::static_pointer_cast<QV27T4W8_CLS_TableItem>(tableItem.copy());
    copy->removeAll();
    std::vector<TableRow> rows;
    int chapter = 0;
    for (const auto &record : records) {
        if (!record) continue;
        TableRow row = record->rowDictionary();
        std::string number = record->isChapter() ? std::to_string(++chapter) + " " : std::string();
        row[kChapterNumberColumn] = QV27T4W8_CLS_TableItemCell(number, number);
        rows.push_back(std::move(row));
    }
    copy->appendRows(rows);
    return copy->value();
}

std::string QV27T4W8_CLS_SPModel::commandTextWithUUID(const std::string &uuid) const {
    platform::PropertyList rows = platform::PropertyList::array();
    for (const auto &record : records_) {
        platform::PropertyList row = platform::PropertyList::dictionary();
        for (const auto &cell : record->rowDictionary())
            row.set(cell.first, platform::PropertyList(cell.second.stringValue().value_or("")));
        rows.append(row);
    }
    platform::PropertyList root = platform::PropertyList::dictionary(
        {{"private", platform::PropertyList::dictionary()}, {"public", rows}});
    return std::string(kCommandLine) + "\n" + platform::kDriverDomainPrefix + kStoreSpecialPages + "\n" + uuid + "\n" +
           platform::writePropertyList(root).value_or("");
}

bool QV27T4W8_CLS_SPModel::publishCFFCommand() const {
    if (records_.empty()) return true;
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    platform::Printer *printer = context->callback() ? context->callback()->printer() : nullptr;
    std::string uuid = platform::newUuidString();
    if (!printer || printer->sendCommand(commandTextWithUUID(uuid), uuid) != platform::kPrintOk) return false;
    if (context->capsDB()) context->capsDB()->setValue(QV27T4W8_CLS_Value::valueWithString(uuid), kSpecialPagesUuid);
    return true;
}

std::shared_ptr<QV27T4W8_CLS_ChapterRefresh> QV27T4W8_CLS_ChapterRefresh::start() {
    auto refresher = std::make_shared<QV27T4W8_CLS_ChapterRefresh>();
    if (auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB())
        db->addItemObserver(refresher, &QV27T4W8_CLS_ChapterRefresh::onPSDItemValueChanged, "onPSDItemValueChanged:");
    return refresher;
}

void QV27T4W8_CLS_ChapterRefresh::onPSDItemValueChanged(const PSDItemList &items) {
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    auto db = context->capsDB();
    auto model = context->specialPagesModel();
    if (!db || !model) return;
    auto per = db->item(kFinishingItems[0]);
    if (per && per->value() && per->value()->stringValue() == kFinishingPerJob) return;
    bool finishing = false;
    for (const auto &item : items)
        for (const char *name : kFinishingItems)
            if (item && item->name() == name) finishing = true;
    auto list = std::dynamic_pointer_cast<QV27T4W8_CLS_TableItem>(db->item(kSpecialPagesList));
    if (!finishing || !list) return;
    db->setValue(QV27T4W8_CLS_SPTableDataFactory::createValueForRecords(model->allRecords(), *list), kSpecialPagesList);
}

void QV27T4W8_CLS_RemoveRegisterController::updateCapsDBWithFirstDefaultDataSet(const std::string &presetFile) {
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    auto db = context->capsDB();
    auto bundle = context->bundle();
    if (!db || !bundle) return;
    auto sets = bundle->propertyListResource(presetFile);
    if (!sets || sets->arrayValue().empty()) return;
    std::vector<std::pair<std::string, ValuePtr>> values;
    for (const auto &entry : sets->arrayValue()[0].entries())
        if (entry.second.isString()) values.emplace_back(entry.first, QV27T4W8_CLS_Value::valueWithString(entry.second.string()));
    auto refused = db->setValues(values);
    if (refused.empty()) return;
    std::string names;
    for (const auto &item : refused) names += (names.empty() ? "" : ", ") + item->name();
    platform::logMessage(presetFile + ": items refused their preset value: " + names);
}

void QV27T4W8_CLS_JDFImportExportController::showAlertForItems(const PSDItemList &items,
                                                               const std::vector<std::string> &keys) {
    auto text = [](const std::string &key) { return QV27T4W8_CLS_Metadata::localizedString(key); };
    std::string message = text("import_conversion_error");
    std::set<std::string> seen;
    for (const auto &item : items)
        if (item && seen.insert(item->name()).second) message += "\n" + text(item->name());
    for (const auto &key : keys) message += "\n" + text(key);
    auto alert = std::make_shared<platform::Alert>();
    alert->setMessageText(text("dialog_warning"));
    alert->setInformativeText(message);
    alert->addButton(text("ok"));
    alert->runModal();
}
