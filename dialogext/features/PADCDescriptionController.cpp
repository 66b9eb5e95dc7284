/*
 * Runs two modal windows, one to save the current settings as a custom data set and one to rename,
 * reorder and remove such sets. Opening either window takes a snapshot of the settings, which
 * cancelling restores; confirming saves the sets and closes the window. The sets belong to the
 * feature object, while the array controller holds only display rows that refreshRows rebuilds
 * after each change. Row numbers count custom sets from 0, but renaming and removing count the
 * default sets first, so their indexes need an offset.
 */
#include "features/RemoveRegisterController.h"

#include "controls/VHPopUpButton.h"
#include "controls/VHTextField.h"
#include "model/Metadata.h"
#include "model/TextSplit.h"

#include <platform/application.h>

namespace {

const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_PADCDescriptionController>("QV27T4W8_CLS_PADCDescriptionController"), true);


} // namespace

QV27T4W8_CLS_PADCDescriptionController::QV27T4W8_CLS_PADCDescriptionController()
    : capsDB_(QV27T4W8_CLS_Metadata::sharedInstance()->capsDB()),
      capsDBCaretaker_(std::make_shared<QV27T4W8_CLS_CapsDBCaretaker>()) {
    declareClass("QV27T4W8_CLS_PADCDescriptionController");
    addAttribute("arrayController",
                 [this](const platform::Value &v) { arrayController_ = v.as<platform::ArrayController>(); },
                 [this] { return platform::Value(arrayController_.lock()); });
    addAttribute("removeRegisterController",
                 [this](const platform::Value &v) { controller_ = v.as<QV27T4W8_CLS_RemoveRegisterController>(); },
                 [this] { return platform::Value(controller_.lock()); });
    addAttribute("textField", [this](const platform::Value &v) { textField_ = v.as<QV27T4W8_CLS_VHTextField>(); },
                 [this] { return platform::Value(textField_.lock()); });
    addAttribute("manageWindow", [this](const platform::Value &v) { manageWindow_ = v.as<platform::Window>(); },
                 [this] { return platform::Value(manageWindow_.lock()); });
    addAttribute("saveWindow", [this](const platform::Value &v) { saveWindow_ = v.as<platform::Window>(); },
                 [this] { return platform::Value(saveWindow_.lock()); });
    addAttribute("columnNames", [this](const platform::Value &v) { columnNames_ = v.toString(); },
                 [this] { return platform::Value(columnNames_); });
    addAttribute("datasetKeys", [this](const platform::Value &v) { datasetKeys_ = v.toString(); },
                 [this] { return platform::Value(datasetKeys_); });
    // Wraps a member function without arguments as a named method that ignores the value passed in
    // and returns an empty one. The member pointer is captured by value, so the registered methods
    // stay usable after this local helper is gone.
    auto action = [this](const char *selector, void (QV27T4W8_CLS_PADCDescriptionController::*operation)()) {
        addMethod(selector, [this, operation](const platform::Value &) {
            (this->*operation)();
            return platform::Value();
        });
    };
    action("showManageWindow:", &QV27T4W8_CLS_PADCDescriptionController::showManageWindow);
    action("showSaveWindow:", &QV27T4W8_CLS_PADCDescriptionController::showSaveWindow);
    action("okManageWindow:", &QV27T4W8_CLS_PADCDescriptionController::okManageWindow);
    action("okSaveWindow:", &QV27T4W8_CLS_PADCDescriptionController::okSaveWindow);
    action("cancelManageWindow:", &QV27T4W8_CLS_PADCDescriptionController::cancelManageWindow);
    action("cancelSaveWindow:", &QV27T4W8_CLS_PADCDescriptionController::cancelSaveWindow);
    action("upSelected:", &QV27T4W8_CLS_PADCDescriptionController::upSelected);
    action("downSelected:", &QV27T4W8_CLS_PADCDescriptionController::downSelected);
    action("removeSelected:", &QV27T4W8_CLS_PADCDescriptionController::removeSelected);
}

// The lists are split before columnNames_ is replaced by its looked-up text. In the other order
// the separated names would be pieces of the display text instead of the configured keys.
void QV27T4W8_CLS_PADCDescriptionController::awakeFromNib() {
    separatedColumnNames_ = splitAtAnyOf(columnNames_, ";:,");
    separatedDatasetKeys_ = splitAtAnyOf(datasetKeys_, ";:,");
    columnNames_ = lookupText(columnNames_);
}

// Modal running is stopped even when the window is already gone; otherwise the application would
// stay modal with nothing left to close.
void QV27T4W8_CLS_PADCDescriptionController::closeModalWindow(const std::shared_ptr<platform::Window> &window) {
    platform::Application::shared().stopModal();
    if (window) window->close();
}

void QV27T4W8_CLS_PADCDescriptionController::refreshRows() {
    auto controller = arrayController_.lock();
    auto feature = this->feature();
    if (!controller || !feature) return;
    // Read before setContent, because replacing the rows may disturb the selection. It is put back
    // only if it still fits: with index 2 selected and two rows left, 2 < 2 fails, and the caller
    // has to choose a new row.
    std::size_t selected = controller->selectionIndex();
    platform::ValueList rows;
    rows.reserve(feature->customDataSets().size());
    for (const auto &set : feature->customDataSets()) {
        // Each row is a copy of a set's entries, so later changes to the set show up only after
        // another refresh.
        std::vector<std::pair<std::string, platform::Value>> entries(set.begin(), set.end());
        rows.emplace_back(platform::Dictionary::make(std::move(entries)));
    }
    controller->setContent(rows);
    if (selected != platform::ArrayController::kNoSelection && selected < rows.size())
        controller->setSelectionIndex(selected);
}

// Turns "no selection" into -1, so callers can test the row with signed comparisons. The special
// value is filtered out before the cast and never reaches index arithmetic.
long QV27T4W8_CLS_PADCDescriptionController::selectedRow() const {
    auto controller = arrayController_.lock();
    if (!controller || controller->selectionIndex() == platform::ArrayController::kNoSelection) return -1;
    return static_cast<long>(controller->selectionIndex());
}

// ---- save window

void QV27T4W8_CLS_PADCDescriptionController::showSaveWindow() {
    // Taken before the window runs, so that cancelling returns to the settings as they were before
    // any input in it.
    snapshot_ = QV27T4W8_CLS_CapsDBCaretaker::snapshot();
    if (auto window = saveWindow_.lock()) platform::Application::shared().runModalForWindow(window);
}

void QV27T4W8_CLS_PADCDescriptionController::okSaveWindow() {
    auto window = saveWindow_.lock();
    // Views that ask for it are told of the closing before the data set is registered. Some fields
    // store their checked text only at that point, as the page-range field does, and the new set
    // should contain it. Only direct subviews of the content view are visited.
    if (window && window->contentView())
        for (const auto &view : window->contentView()->subviews())
            if (auto bound = std::dynamic_pointer_cast<VHViewIF>(view))
                if (bound->respondsToShouldCloseSuperView()) bound->shouldCloseSuperView();
    auto feature = this->feature();
    // When registration fails, nothing is saved and the window stays open with modal running, so
    // the user can correct the input or cancel.
    if (!feature || !feature->registerSelectedDataSet()) return;
    feature->saveCustomDataSets();
    closeModalWindow(window);
}

void QV27T4W8_CLS_PADCDescriptionController::cancelSaveWindow() {
    QV27T4W8_CLS_CapsDBCaretaker::restoreWithSnapshot(snapshot_);
    closeModalWindow(saveWindow_.lock());
}

// ---- manage window

void QV27T4W8_CLS_PADCDescriptionController::showManageWindow() {
    auto feature = this->feature();
    if (!feature) return;
    // Cancelling needs both backups: the snapshot covers the settings, and the copied list covers
    // the custom sets, which the buttons change directly in the feature.
    snapshot_ = QV27T4W8_CLS_CapsDBCaretaker::snapshot();
    backupDataSets_ = feature->customDataSets();
    // Dropped first, so that refreshRows finds no selection from an earlier showing to restore.
    if (auto controller = arrayController_.lock()) controller->setSelectionIndexes({});
    refreshRows();
    if (auto field = textField_.lock()) {
        const std::string list = feature->nameListItemName();
        std::string title;
        // The title starts as the name stored in the first custom set, and stays empty when there
        // are no sets or the first one has no such entry.
        if (!feature->customDataSets().empty()) {
            auto found = feature->customDataSets().front().find(list);
            if (found != feature->customDataSets().front().end()) title = found->second;
        }
        // The title reaches the field through its settings item rather than by a direct call on
        // the field.
        if (capsDB_) capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(title, title), field->itemName());
    }
    if (auto window = manageWindow_.lock()) platform::Application::shared().runModalForWindow(window);
}

// The result tells okManageWindow whether it may close. Without a feature or custom sets there is
// nothing to rename, which counts as success; with sets but no selected row the answer is false
// and the window stays open.
bool QV27T4W8_CLS_PADCDescriptionController::updateDataSetTitle() {
    auto feature = this->feature();
    if (!feature || feature->customDataSets().empty()) return true;
    long row = selectedRow();
    if (row < 0) return false;
    auto field = textField_.lock();
    std::string title = field ? field->stringValue() : std::string();
    // Default sets come first in this numbering: with two default sets, custom row 1 has index 1 +
    // 2 = 3.
    bool done = feature->replaceDataSetTitle(title, static_cast<std::size_t>(row) + feature->defaultDataSets().size());
    if (done) {
        if (auto popUp = feature->nameListPopUp()) popUp->reloadData();
        refreshRows();
    }
    return done;
}

void QV27T4W8_CLS_PADCDescriptionController::okManageWindow() {
    auto feature = this->feature();
    // A title that is refused ends the method here, before anything is saved.
    if (!feature || !updateDataSetTitle()) return;
    feature->saveCustomDataSets();
    closeModalWindow(manageWindow_.lock());
}

void QV27T4W8_CLS_PADCDescriptionController::cancelManageWindow() {
    QV27T4W8_CLS_CapsDBCaretaker::restoreWithSnapshot(snapshot_);
    if (auto feature = this->feature()) {
        // The assignment goes through the returned reference into the feature's own list. It has
        // to come before saving and reloading, so that both work on the restored sets and not on
        // the edited ones.
        feature->customDataSets() = backupDataSets_;
        feature->VH_saveDataSets();
        feature->reloadData();
    }
    closeModalWindow(manageWindow_.lock());
}

void QV27T4W8_CLS_PADCDescriptionController::upSelected() {
    auto feature = this->feature();
    long row = selectedRow();
    // Testing for less than 1 covers both no selection (-1) and the first row, which cannot move
    // up.
    if (!feature || row < 1 || static_cast<std::size_t>(row) >= feature->customDataSets().size()) return;
    // Both positions count custom sets only, without the default-set offset that removeSelected
    // adds.
    feature->swapWithIndex(static_cast<std::size_t>(row), static_cast<std::size_t>(row - 1));
    if (auto popUp = feature->nameListPopUp()) popUp->reloadData();
    // The selection follows the moved set: row 2 becomes row 1. It is set before refreshRows,
    // which carries the current index over to the new rows.
    if (auto controller = arrayController_.lock()) controller->setSelectionIndex(static_cast<std::size_t>(row - 1));
    refreshRows();
}

void QV27T4W8_CLS_PADCDescriptionController::downSelected() {
    auto feature = this->feature();
    long row = selectedRow();
    // Adding 1 to the row, rather than subtracting 1 from the size, keeps the test right for an
    // empty list, where an unsigned size minus 1 would wrap around. With three sets, row 2 gives 3
    // >= 3 and stays put.
    if (!feature || row < 0 || static_cast<std::size_t>(row) + 1 >= feature->customDataSets().size()) return;
    feature->swapWithIndex(static_cast<std::size_t>(row), static_cast<std::size_t>(row + 1));
    if (auto popUp = feature->nameListPopUp()) popUp->reloadData();
    if (auto controller = arrayController_.lock()) controller->setSelectionIndex(static_cast<std::size_t>(row + 1));
    refreshRows();
}

void QV27T4W8_CLS_PADCDescriptionController::removeSelected() {
    auto feature = this->feature();
    auto controller = arrayController_.lock();
    long row = selectedRow();
    if (!feature || !controller || row < 0 || static_cast<std::size_t>(row) >= feature->customDataSets().size()) return;
    auto popUp = feature->nameListPopUp();
    // Remembered before the removal, because the position has to be compared with the old
    // numbering afterwards. Without a pop-up it is -1 and is not used.
    long shown = popUp ? popUp->indexOfSelectedItem() : -1;
    // Nothing has been changed up to here, so declining leaves sets, pop-up and selection alone.
    if (!feature->confirmToRemoveDataSet()) return;
    const std::size_t count = feature->customDataSets().size();
    // The selection moves to the next row, or the previous one at the end.
    std::size_t next = static_cast<std::size_t>(row) + 1 < count ? static_cast<std::size_t>(row)
                                                                 : static_cast<std::size_t>(row) - (row > 0 ? 1 : 0);
    // The pop-up's positions also count the default sets first, so this index serves both the
    // removal and the comparison with the shown entry.
    const long index = row + static_cast<long>(feature->defaultDataSets().size());
    feature->removeObjectAtIndex(static_cast<std::size_t>(index));
    // If the shown set itself was removed, the first entry is chosen. If an earlier one was
    // removed, the shown set has moved up by one: shown 4 and removed 3 gives 3. A removal behind
    // the shown entry needs no change.
    if (popUp) {
        if (index == shown)
            popUp->selectItemAtIndex(0);
        else if (index < shown)
            popUp->selectItemAtIndex(shown - 1);
    }
    refreshRows();
    // The empty list is handled separately because size() - 1 would wrap around. Otherwise the
    // index is set after the refresh, when the rows already match the shortened list: of three
    // sets, removing row 1 selects row 1 again, and removing row 2 also selects row 1.
    if (feature->customDataSets().empty())
        controller->setSelectionIndexes({});
    else
        controller->setSelectionIndex(std::min(next, feature->customDataSets().size() - 1));
}
