/*
 * Fills two list controllers from two table items of the settings database, lets the user reorder
 * the on list and move entries between the lists, and writes the result back. awakeFromNib loads
 * both lists, so the list names and controllers must be set by then. The move actions change just
 * the controllers' contents; the database sees them when saveAndCloseWindow runs. That method
 * writes both lists to the database first and then has saveSettingsToPPD store values from it in
 * the PPD.
 */
#include "controls/UISettingsController.h"

#include "controls/InputCheckTextField.h"
#include "model/Metadata.h"
#include "model/PPDStores.h"
#include "model/TableItem.h"

#include <platform/bundle.h>

namespace {
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_UISettingsController>("QV27T4W8_CLS_UISettingsController"), true);
const char kColumn[] = "noname";
const char kRawName[] = "rawName";
const char kDisplayName[] = "displayName";

// The returned function keeps a reference to slot, so slot must live as long as the attribute
// does; here the slots are members of the object that declares the attributes.
template <class T> platform::Object::Setter weakSetter(std::weak_ptr<T> &slot) {
    return [&slot](const platform::Value &v) { slot = v.as<T>(); };
}
template <class T> platform::Object::Getter weakGetter(const std::weak_ptr<T> &slot) {
    return [&slot] { return platform::Value(slot.lock()); };
}

// Moves the entry at index within one list.
void moveEntry(platform::ArrayController &list, std::size_t from, std::size_t to) {
    // Copied out first, because the removal takes it from the list. The index to counts positions
    // after that removal: in A, B, C, moving from 2 to 1 leaves A, B and then gives A, C, B.
    const platform::Value entry = list.arrangedObjects()[from];
    list.removeObjectAtArrangedObjectIndex(from);
    platform::ValueList moved;
    moved.push_back(entry);
    list.insertObjectsAtArrangedObjectIndexes(moved, std::vector<std::size_t>(1, to));
}

// Moves the selected entry to the end of the other list; an index that
// names no entry moves nothing.
void moveSelected(platform::ArrayController &from, platform::ArrayController &to) {
    const std::size_t i = from.selectionIndex();
    if (i >= from.arrangedObjects().size()) return;
    const platform::Value entry = from.arrangedObjects()[i];
    to.addObject(entry);
    from.removeObjectAtArrangedObjectIndex(i);
}
} // namespace

QV27T4W8_CLS_UISettingsController::QV27T4W8_CLS_UISettingsController()
    : capsDB_(QV27T4W8_CLS_Metadata::sharedInstance()->capsDB()) {
    declareClass("QV27T4W8_CLS_UISettingsController");
    addAttribute("window", weakSetter(window_), weakGetter(window_));
    addAttribute("onListName", [this](const platform::Value &v) { onListName_ = v.toString(); },
                 [this] { return platform::Value(onListName_); });
    addAttribute("offListName", [this](const platform::Value &v) { offListName_ = v.toString(); },
                 [this] { return platform::Value(offListName_); });
    addAttribute("onListController", weakSetter(onListController_), weakGetter(onListController_));
    addAttribute("offListController", weakSetter(offListController_), weakGetter(offListController_));
    addAttribute("onListTable", weakSetter(onListTable_), weakGetter(onListTable_));
    addAttribute("offListTable", weakSetter(offListTable_), weakGetter(offListTable_));
    const std::pair<const char *, void (QV27T4W8_CLS_UISettingsController::*)()> actions[] = {
        {"upSelected:", &QV27T4W8_CLS_UISettingsController::upSelected},
        {"downSelected:", &QV27T4W8_CLS_UISettingsController::downSelected},
        {"moveToOffList:", &QV27T4W8_CLS_UISettingsController::moveToOffList},
        {"moveToOnList:", &QV27T4W8_CLS_UISettingsController::moveToOnList},
        {"clickTable:", &QV27T4W8_CLS_UISettingsController::clickTable},
        {"saveAndCloseWindow:", &QV27T4W8_CLS_UISettingsController::saveAndCloseWindow},
    };
    for (const auto &a : actions) {
        // Copied into a local so that the lambda captures the member pointer itself and not the
        // loop's reference a, which ends with the loop.
        auto method = a.second;
        addMethod(a.first, [this, method](const platform::Value &) {
            (this->*method)();
            return platform::Value();
        });
    }
    addMethod("saveSettingsToPPD:", [this](const platform::Value &) { return platform::Value(saveSettingsToPPD()); });
}

void QV27T4W8_CLS_UISettingsController::awakeFromNib() {
    setItemListToArrayContoroller(offListController_.lock(), offListName_);
    setItemListToArrayContoroller(onListController_.lock(), onListName_);
}

void QV27T4W8_CLS_UISettingsController::setItemListToArrayContoroller(
    const std::shared_ptr<platform::ArrayController> &controller, const std::string &tableName) {
    if (!controller) return;
    // A missing database or an item that is no table leaves table null; the controller then gets
    // an empty list instead of keeping its old content.
    auto table = std::dynamic_pointer_cast<QV27T4W8_CLS_TableItem>(capsDB_ ? capsDB_->item(tableName) : nullptr);
    auto bundle = QV27T4W8_CLS_Metadata::sharedInstance()->bundle();
    platform::ValueList entries;
    entries.reserve(table ? table->rowList().size() : 0);
    if (table) {
        for (const auto &row : table->rowList()) {
            auto cell = row.find(kColumn);
            // A row without the cell, or whose cell has no string, still makes an entry, with an
            // empty raw name, so entries and rows match one to one.
            const std::string raw =
                cell != row.end() && cell->second.stringValue() ? *cell->second.stringValue() : std::string();
            // Without a bundle the raw name doubles as the display name.
            const std::string display = bundle ? bundle->localizedString(raw, "") : raw;
            auto entry = platform::Dictionary::make();
            entry->set(kRawName, platform::Value(raw));
            entry->set(kDisplayName, platform::Value(display));
            entries.emplace_back(platform::ObjectRef(std::move(entry)));
        }
    }
    controller->setContent(entries);
    controller->setAvoidsEmptySelection(true);
}

void QV27T4W8_CLS_UISettingsController::upSelected() {
    auto list = onListController_.lock();
    if (!list) return;
    const std::size_t i = list->selectionIndex();
    // The test i >= 1 keeps i - 1 from wrapping below zero, as the index is unsigned; the first
    // entry stays where it is.
    if (i >= 1 && i < list->arrangedObjects().size()) moveEntry(*list, i, i - 1);
}

void QV27T4W8_CLS_UISettingsController::downSelected() {
    auto list = onListController_.lock();
    if (!list) return;
    const std::size_t i = list->selectionIndex();
    // kNoSelection is ruled out first, because i + 1 would wrap to 0 if it were the largest
    // std::size_t. With 3 entries, i = 1 moves to 2, while i = 2 fails 3 < 3 and stays.
    if (i != platform::ArrayController::kNoSelection && i + 1 < list->arrangedObjects().size())
        moveEntry(*list, i, i + 1);
}

void QV27T4W8_CLS_UISettingsController::moveToOffList() {
    auto on = onListController_.lock();
    auto off = offListController_.lock();
    if (on && off) moveSelected(*on, *off);
}

void QV27T4W8_CLS_UISettingsController::moveToOnList() {
    auto on = onListController_.lock();
    auto off = offListController_.lock();
    if (on && off) moveSelected(*off, *on);
}

void QV27T4W8_CLS_UISettingsController::clickTable() {
    if (auto t = onListTable_.lock()) t->setAllowsEmptySelection(false);
    if (auto t = offListTable_.lock()) t->setAllowsEmptySelection(false);
}

void QV27T4W8_CLS_UISettingsController::saveAndCloseWindow() {
    // Both lists go into the database before saveSettingsToPPD, which takes its values from there;
    // the other order would hand it the lists from before this edit. The window closes whatever
    // that call returns.
    saveSettingsToPSDWithItemName(onListName_, onListController_.lock());
    saveSettingsToPSDWithItemName(offListName_, offListController_.lock());
    saveSettingsToPPD();
    if (auto w = window_.lock()) w->close();
}

void QV27T4W8_CLS_UISettingsController::saveSettingsToPSDWithItemName(
    const std::string &itemName, const std::shared_ptr<platform::ArrayController> &controller) {
    if (!capsDB_ || !controller) return;
    std::vector<TableRow> rows;
    for (const auto &entry : controller->arrangedObjects()) {
        auto dict = entry.as<platform::Dictionary>();
        TableRow row;
        // rawName alone is kept, in the order of the arranged list; displayName is looked up again
        // at the next load. An entry that is no dictionary becomes a row with an empty name.
        row[kRawName] = QV27T4W8_CLS_TableItemCell(dict ? dict->get(kRawName).toString() : std::string());
        rows.push_back(row);
    }
    capsDB_->setValue(QV27T4W8_CLS_TableItem::valueBySerializingRows(rows, {kRawName}), itemName);
}

bool QV27T4W8_CLS_UISettingsController::saveSettingsToPPD() {
    auto &context = *QV27T4W8_CLS_Metadata::sharedInstance();
    if (!context.bundle() || !capsDB_) return false;
    auto path = context.bundle()->pathForResource("permanent_psditems", "plist");
    if (!path) return false;
    QV27T4W8_CLS_PSDValuePPDStore store(context.ppdObject(), *path);
    // The values go to the queue as one property list: a text it cannot
    // carry keeps them all from being stored, so say which and send none.
    if (auto name = store.unstorableItemName(*capsDB_)) {
        showItemWarningAlert("wrn_values_unsavable", *name, capsDB_->item(*name));
        return false;
    }
    return store.storeValuesFromCapsDB(*capsDB_);
}
