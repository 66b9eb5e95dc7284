#include "features/SPModel.h"

namespace {

const char kChapterNumberColumn[] = "psp_chapnum";

std::vector<SPRecordPtr> copies(const std::vector<SPRecordPtr> &records) {
    std::vector<SPRecordPtr> out;
    for (const auto &record : records)
        if (record) out.push_back(record->copy());
    return out;
}

} // namespace

std::shared_ptr<QV27T4W8_CLS_SPModel> QV27T4W8_CLS_SPModel::model() { return std::make_shared<QV27T4W8_CLS_SPModel>(); }

std::vector<SPRecordPtr> QV27T4W8_CLS_SPModel::allRecords() const { return copies(records_); }

std::shared_ptr<QV27T4W8_CLS_SPModelSnapshot> QV27T4W8_CLS_SPModel::createSnapshot() const {
    return std::make_shared<QV27T4W8_CLS_SPModelSnapshot>(copies(records_));
}

bool QV27T4W8_CLS_SPModel::restoreSnapshot(const QV27T4W8_CLS_SPModelSnapshot &snapshot) {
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
        row[kChapterNumberColumn] =
            QV27T4W8_CLS_TableItemCell(record->isChapter() ? std::to_string(++chapter) + " " : std::string());
        rows.push_back(std::move(row));
    }
    copy->appendRows(rows);
    return copy->value();
}
