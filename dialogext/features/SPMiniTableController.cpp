/*
 * Keeps a dialog's small table in step with the records of one kind in the special-pages model,
 * and passes add, modify and delete on to the register or the model. Model changes arrive as
 * updates of the item psp_list, upon which the rows are rebuilt. A selected row is turned back
 * into its record by position, and that record's values are written to the caps database. A record
 * to start with can be left in a shared slot, which the next controller to awake empties.
 */
#include "features/SPDialogs.h"

#include "controls/VHTableView.h"
#include "model/Metadata.h"

#include <set>

namespace {

using Kind = QV27T4W8_CLS_SPRecord::Kind;

const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_SPMiniTableController>("QV27T4W8_CLS_SPMiniTableController"), true);

// One slot shared by all mini tables, created on first use. It owns its record until an awaking
// controller resets it or another record replaces it.
SPRecordPtr &pendingRecord() {
    static SPRecordPtr record;
    return record;
}

// The record kinds the mini table's class names stand for.
Kind kindOfRecordClass(const std::string &name) {
    if (name == "QV27T4W8_CLS_InsertionRecord") return Kind::Insertion;
    if (name == "QV27T4W8_CLS_IndexRecord") return Kind::Index;
    if (name == "QV27T4W8_CLS_ExceptionRecord") return Kind::Exception;
    if (name == "QV27T4W8_CLS_ChapterRecord") return Kind::Chapter;
    if (name == "QV27T4W8_CLS_FrontcoverRecord") return Kind::Frontcover;
    if (name == "QV27T4W8_CLS_BackcoverRecord") return Kind::Backcover;
    // An unrecognised name gives an empty table, and adding then registers nothing.
    return Kind::Unknown;
}

} // namespace

SPRecordPtr selectedModelRecord(const std::shared_ptr<QV27T4W8_CLS_VHTableView> &list) {
    auto model = QV27T4W8_CLS_Metadata::sharedInstance()->specialPagesModel();
    if (!list || !model || list->selectedRow() < 0) return nullptr;
    // Sorting moves screen rows but not data indexes, so the data index is what matches the
    // position in the model. This relies on the list having one row for each model record, in
    // model order.
    long index = list->dataIndexOfScreenRow(list->selectedRow());
    const SPRecordList &records = model->recordList();
    // The list may show rows the model no longer has: with three records, index 3 answers none.
    if (index < 0 || static_cast<std::size_t>(index) >= records.size()) return nullptr;
    return records[static_cast<std::size_t>(index)];
}

QV27T4W8_CLS_SPMiniTableController::QV27T4W8_CLS_SPMiniTableController() {
    declareClass("QV27T4W8_CLS_SPMiniTableController");
    addAttribute("recordClass", [this](const platform::Value &v) { recordClass_ = v.toString(); },
                 [this] { return platform::Value(recordClass_); });
    addAttribute("spMiniTable", [this](const platform::Value &v) { spMiniTable_ = v.as<QV27T4W8_CLS_VHTableView>(); },
                 [this] { return platform::Value(spMiniTable_.lock()); });
    addAttribute("spRegister", [this](const platform::Value &v) { spRegister_ = v.as<QV27T4W8_CLS_SPRegister>(); },
                 [this] { return platform::Value(spRegister_.lock()); });
    addAttribute("deleteBtn", [this](const platform::Value &v) { deleteBtn_ = v.as<platform::Control>(); },
                 [this] { return platform::Value(deleteBtn_.lock()); });
    addAttribute("modifyBtn", [this](const platform::Value &v) { modifyBtn_ = v.as<platform::Control>(); },
                 [this] { return platform::Value(modifyBtn_.lock()); });
    // Wraps a member function without arguments as an action method: the sender is dropped and an
    // empty value returned.
    auto action = [this](const char *selector, void (QV27T4W8_CLS_SPMiniTableController::*operation)()) {
        addMethod(selector, [this, operation](const platform::Value &) {
            (this->*operation)();
            return platform::Value();
        });
    };
    action("addRecord:", &QV27T4W8_CLS_SPMiniTableController::addRecord);
    action("modifySelected:", &QV27T4W8_CLS_SPMiniTableController::modifySelected);
    action("deleteSelected:", &QV27T4W8_CLS_SPMiniTableController::deleteSelected);
}

void QV27T4W8_CLS_SPMiniTableController::setNextInitialRecord(const SPRecordPtr &record) { pendingRecord() = record; }

const SPRecordPtr &QV27T4W8_CLS_SPMiniTableController::nextInitialRecord() { return pendingRecord(); }

void QV27T4W8_CLS_SPMiniTableController::awakeFromNib() {
    // A second call would add the observers again.
    if (isAwaked_) return;
    isAwaked_ = true;
    VH_assertUserDefinedRuntimeAttributes();
    auto list = table();
    // The dialog's defaults are set before a record is loaded into it.
    if (list) list->awakeFromNib();
    if (auto reg = spRegister_.lock()) reg->awakeFromNib();
    updateDeleteBtnEnabledWithTableView(list);
    if (auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB())
        db->addItemObserver(self<QV27T4W8_CLS_SPMiniTableController>(),
                            &QV27T4W8_CLS_SPMiniTableController::VH_onUpdatedPSDItem, "VH_onUpdatedPSDItem:");
    if (list) {
        // The notification centre keeps this callback, so it holds the controller weakly and does
        // nothing once the controller is gone.
        std::weak_ptr<QV27T4W8_CLS_SPMiniTableController> weak = self<QV27T4W8_CLS_SPMiniTableController>();
        platform::NotificationCenter::defaultCenter().addObserver(
            shared_from_this(), platform::kTableViewSelectionDidChange, list,
            [weak](const platform::Notification &n) {
                if (auto me = weak.lock()) me->VH_onSelectionDidChange(n);
            });
    }
    // The rows have to be there before the pending record can be selected among them.
    VH_refreshSPMiniTable();
    if (SPRecordPtr record = pendingRecord()) {
        VH_selectRecord(record);
        // Loaded explicitly, because selecting does nothing when no row matches the record; the
        // dialog still shows its values then.
        VH_setValuesWithRecord(record);
        pendingRecord().reset();
    }
}

// Keeps the order of the model. Filling the table, reading the selection and selecting a record
// all count positions in this list, so a change of order or filter has to hold for all three.
SPRecordList QV27T4W8_CLS_SPMiniTableController::recordsOfClass() const {
    SPRecordList out;
    auto model = QV27T4W8_CLS_Metadata::sharedInstance()->specialPagesModel();
    Kind kind = kindOfRecordClass(recordClass_);
    if (!model || kind == Kind::Unknown) return out;
    for (const auto &record : model->recordList())
        if (record->kind() == kind) out.push_back(record);
    return out;
}

void QV27T4W8_CLS_SPMiniTableController::VH_refreshSPMiniTable() {
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    auto list = table();
    if (!db || !list) return;
    auto stored = std::dynamic_pointer_cast<QV27T4W8_CLS_TableItem>(db->item(list->itemName()));
    if (!stored || list->tableColumns().empty()) return;
    // The rows are built in a copy, and the stored item changes only through the setValue call at
    // the end.
    auto item = std::static_pointer_cast<QV27T4W8_CLS_TableItem>(stored->copy());
    item->removeAll();
    // The page text is filed under the identifier of the table's first column, whatever that is
    // called, since the mini table need not use the column name psp_page.
    const std::string key = list->tableColumns().front()->identifier();
    std::vector<TableRow> rows;
    for (const auto &record : recordsOfClass()) {
        std::optional<TableRow> row = record->rowForSPTable();
        TableRow out;
        if (row) {
            auto page = row->find("psp_page");
            if (page != row->end()) out.emplace(key, page->second);
        }
        // A record without page text still gets an empty row. If the second of three records has
        // none, row 2 still stands for the third record; leaving the row out would shift every
        // later one.
        rows.push_back(out);
    }
    item->appendRows(rows);
    db->setValue(item->value(), item->name());
}

void QV27T4W8_CLS_SPMiniTableController::VH_onUpdatedPSDItem(const PSDItemList &items) {
    // One rebuild covers the whole batch, so the search stops at the first match.
    for (const auto &item : items)
        if (item && item->name() == "psp_list") {
            VH_refreshSPMiniTable();
            return;
        }
}

SPRecordPtr QV27T4W8_CLS_SPMiniTableController::VH_selectedRecord() const {
    auto list = table();
    if (!list || list->selectedRow() < 0) return nullptr;
    // The index counts records of this kind only. In a model of chapter, insertion, chapter,
    // insertion, index 1 of an insertion table is the model's fourth record.
    long index = list->dataIndexOfScreenRow(list->selectedRow());
    SPRecordList records = recordsOfClass();
    if (index < 0 || static_cast<std::size_t>(index) >= records.size()) return nullptr;
    return records[static_cast<std::size_t>(index)];
}

// Compares by content rather than by pointer, as the model may hold a copy of the record given.
// The first equal record wins, and without one the selection stays as it was.
void QV27T4W8_CLS_SPMiniTableController::VH_selectRecord(const SPRecordPtr &record) {
    auto list = table();
    if (!list || !record) return;
    SPRecordList records = recordsOfClass();
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i]->kind() == record->kind() && records[i]->isEqual(*record)) {
            list->selectRowDataIndex(static_cast<long>(i));
            return;
        }
}

void QV27T4W8_CLS_SPMiniTableController::VH_onSelectionDidChange(const platform::Notification &notification) {
    updateDeleteBtnEnabledWithTableView(std::dynamic_pointer_cast<QV27T4W8_CLS_VHTableView>(notification.object));
    // When the selection is cleared there is no record, and the dialog keeps the values it shows.
    if (SPRecordPtr record = VH_selectedRecord()) VH_setValuesWithRecord(record);
}

void QV27T4W8_CLS_SPMiniTableController::VH_setValuesWithRecord(const SPRecordPtr &record) {
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    auto db = context->capsDB();
    if (!db || !record) return;
    std::set<std::string> skip;
    // The keys of this dictionary name the items to leave alone; without the resource nothing is
    // skipped.
    if (context->bundle())
        if (auto units = context->bundle()->propertyListResource("measurement_unit_prefixes"))
            if (units->isDictionary())
                for (const auto &entry : units->entries()) skip.insert(entry.first);
    std::vector<std::pair<std::string, ValuePtr>> values;
    std::map<std::string, std::size_t> at;
    // A repeated key replaces the earlier value but keeps its place: a=1, b=2, then a=3 gives a=3,
    // b=2. Null values are dropped and so never override one already collected.
    auto put = [&](const std::string &key, const ValuePtr &value) {
        if (skip.count(key) || !value) return;
        auto found = at.find(key);
        if (found != at.end()) {
            values[found->second].second = value;
            return;
        }
        at[key] = values.size();
        values.emplace_back(key, value);
    };
    for (const auto &key : record->keyEnumerator()) put(key, record->objectForKey(key));
    // Comes second so that these values win over the record's own under the same key.
    for (const auto &entry : record->psdOnlyValues()) put(entry.first, entry.second);
    db->setValues(values);
}

void QV27T4W8_CLS_SPMiniTableController::updateDeleteBtnEnabledWithTableView(
    const std::shared_ptr<QV27T4W8_CLS_VHTableView> &list) {
    // A missing list counts as no selection.
    bool selected = list && list->selectedRow() >= 0;
    if (auto button = deleteBtn_.lock()) button->setEnabled(selected);
    // The item psp_page mirrors the selection as on or off, next to the state of the delete
    // button.
    if (auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB())
        db->setValue(QV27T4W8_CLS_Value::valueWithString(selected ? "on" : "off"), "psp_page");
}

void QV27T4W8_CLS_SPMiniTableController::addRecord() {
    auto reg = spRegister_.lock();
    if (reg) {
        switch (kindOfRecordClass(recordClass_)) {
        case Kind::Insertion:
            reg->registerInsertion();
            break;
        case Kind::Index:
            reg->registerIndex();
            break;
        case Kind::Exception:
            reg->registerException();
            break;
        default:
            break;
        }
    }
    // The selection is dropped whether or not the register accepted the record.
    if (auto list = table()) list->deselectAll();
    // Done here too, so that the button goes off even without a list.
    if (auto button = deleteBtn_.lock()) button->setEnabled(false);
}

void QV27T4W8_CLS_SPMiniTableController::modifySelected() {
    // Read before the selection is cleared below, since the record is found through the selected
    // row.
    SPRecordPtr record = VH_selectedRecord();
    auto reg = spRegister_.lock();
    if (record && reg) reg->modifyRecord(record);
    if (auto list = table()) list->deselectAll();
}

void QV27T4W8_CLS_SPMiniTableController::deleteSelected() {
    SPRecordPtr record = VH_selectedRecord();
    auto model = QV27T4W8_CLS_Metadata::sharedInstance()->specialPagesModel();
    if (!record || !model) return;
    // The model removes every record equal to this one. The local pointer keeps the record alive
    // while the model compares against it and drops its own.
    model->removeRecord(*record);
    // The mini table is not rebuilt here; it follows when psp_list is reported as updated.
    if (auto reg = spRegister_.lock()) reg->refreshSpecialPagesTable();
}
