/*
 * Keeps the media table and the settings database in step in both directions. On awakening, the
 * controller reads the column-to-item mapping, replaces the rows of the table item with those of
 * the PPD's catalog and selects the row of the current medium. From then on a selection in the
 * table writes that row's cells into the mapped items, and a change of a mapped item sets the
 * selection again. Both directions depend on mapping_, so the configuration has to be loaded
 * before the first selection.
 */
#include "features/MCModel.h"

#include "controls/VHTableView.h"
#include "model/Metadata.h"

namespace {
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_MCTableController>("QV27T4W8_CLS_MCTableController"), true);
} // namespace

QV27T4W8_CLS_MCTableController::QV27T4W8_CLS_MCTableController() {
    declareClass("QV27T4W8_CLS_MCTableController");
    addAttribute("plistName", [this](const platform::Value &v) { plistName_ = v.toString(); },
                 [this] { return platform::Value(plistName_); });
    addAttribute("view", [this](const platform::Value &v) { view_ = v.as<QV27T4W8_CLS_VHTableView>(); },
                 [this] { return platform::Value(view_.lock()); });
    addAttribute("awakeFirst", [this](const platform::Value &v) { awakeFirst_ = v.toObject(); },
                 [this] { return platform::Value(awakeFirst_.lock()); });
}

QV27T4W8_CLS_MCTableController::~QV27T4W8_CLS_MCTableController() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void QV27T4W8_CLS_MCTableController::awakeFromNib() {
    if (isAwaked_) return;
    isAwaked_ = true;
    // The order matters: the object named by awakeFirst goes first, then the table, so that both
    // are awake before the table is filled and a row is selected.
    if (auto first = awakeFirst_.lock()) first->awakeFromNib();
    auto table = view_.lock();
    if (table) table->awakeFromNib();
    VH_loadConfig();
    if (table) {
        // The callback holds a weak pointer, so it does not keep the controller alive by itself,
        // and a notification that arrives after its end does nothing.
        std::weak_ptr<QV27T4W8_CLS_MCTableController> weak = self<QV27T4W8_CLS_MCTableController>();
        platform::NotificationCenter::defaultCenter().addObserver(
            shared_from_this(), platform::kTableViewSelectionDidChange, table,
            [weak](const platform::Notification &n) {
                if (auto me = weak.lock()) me->VH_onSelectionDidChange(n);
            });
    }
    VH_loadMCData();
    VH_initTableSelectedRow();
    // Registered last, so the writes of the initial fill above do not call VH_onUpdatedPSDItem.
    if (auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB())
        db->addItemObserver(self<QV27T4W8_CLS_MCTableController>(), &QV27T4W8_CLS_MCTableController::VH_onUpdatedPSDItem,
                            "VH_onUpdatedPSDItem:");
}

void QV27T4W8_CLS_MCTableController::VH_loadConfig() {
    // Cleared before the checks, so that a missing name, bundle or list leaves an empty mapping
    // rather than the entries of an earlier load.
    mapping_.clear();
    auto bundle = QV27T4W8_CLS_Metadata::sharedInstance()->bundle();
    if (plistName_.empty() || !bundle) return;
    auto list = bundle->propertyListResource(plistName_);
    if (!list || !list->isDictionary()) return;
    for (const auto &entry : list->entries())
        if (entry.second.isString()) mapping_[entry.first] = entry.second.string();
}

void QV27T4W8_CLS_MCTableController::VH_loadMCData() {
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    auto db = context->capsDB();
    auto table = view_.lock();
    if (!db || !table) return;
    auto stored = std::dynamic_pointer_cast<QV27T4W8_CLS_TableItem>(db->item(table->itemName()));
    if (!stored) return;
    auto model = QV27T4W8_CLS_MCModel::modelWithPPDObject(context->ppdObject(), context->bundle());
    // The rows are replaced in a copy, which leaves the stored item unchanged until setValue. The
    // static cast relies on copy() returning the same type that the dynamic cast above has
    // checked.
    auto item = std::static_pointer_cast<QV27T4W8_CLS_TableItem>(stored->copy());
    item->removeAll();
    item->appendRows(model->mediacatalogList());
    db->setValue(item->value(), item->name(), false);
    // The view reloads only after the new value is in the database, since that is where it takes
    // its rows from.
    table->VH_loadCapsDB();
}

void QV27T4W8_CLS_MCTableController::VH_initTableSelectedRow() {
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    auto table = view_.lock();
    auto nameItem = mapping_.find("pmc_name");
    if (!db || !table || nameItem == mapping_.end()) return;
    auto media = db->item(nameItem->second);
    std::string name = media && media->value() ? media->value()->stringValue() : "";
    // An unknown current medium leaves the selection as it is, whereas a name that no row carries
    // clears it at the end of the method.
    if (name.empty()) return;
    auto list = std::dynamic_pointer_cast<QV27T4W8_CLS_TableItem>(db->item(table->itemName()));
    if (!list) return;
    auto rows = list->rowList();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto cell = rows[i].find("pmc_name");
        // A cell without text never equals the name. With duplicates the first match wins: for
        // rows A, B, B and the name B, index 1 is selected.
        if (cell != rows[i].end() && cell->second.stringValue() == name) {
            table->selectRowDataIndex(static_cast<long>(i));
            return;
        }
    }
    table->deselectAll();
}

void QV27T4W8_CLS_MCTableController::VH_onUpdatedPSDItem(const PSDItemList &items) {
    for (const auto &item : items)
        for (const auto &entry : mapping_)
            if (item && item->name() == entry.second) {
                // One pass sets the selection for the whole batch, so the search ends at the first
                // mapped item.
                VH_initTableSelectedRow();
                return;
            }
}

void QV27T4W8_CLS_MCTableController::VH_onSelectionDidChange(const platform::Notification &notification) {
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    auto table = std::dynamic_pointer_cast<QV27T4W8_CLS_VHTableView>(notification.object);
    if (mapping_.empty() || !db || !table || table->selectedRow() < 0) return;
    // The selected row is a screen position, which need not be the row's place in the item's list,
    // so it is translated before the lookup.
    long data = table->dataIndexOfScreenRow(table->selectedRow());
    auto list = std::dynamic_pointer_cast<QV27T4W8_CLS_TableItem>(db->item(table->itemName()));
    if (!list || data < 0) return;
    TableRow row = list->rowAtIndex(static_cast<std::size_t>(data));
    std::vector<std::pair<std::string, ValuePtr>> values;
    for (const auto &entry : mapping_) {
        // An item unknown to the database, or a column the row lacks, is skipped, and that setting
        // keeps its value. A cell that exists without text is different: it writes an empty
        // string.
        if (!db->hasItem(entry.second)) continue;
        auto cell = row.find(entry.first);
        if (cell == row.end()) continue;
        values.emplace_back(entry.second, QV27T4W8_CLS_Value::valueWithString(cell->second.stringValue().value_or(""),
                                                                              cell->second.localizedValue()));
    }
    // The collected values go over in a single call instead of one write per item.
    db->setValues(values);
}
