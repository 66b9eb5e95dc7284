/*
 * Picks one of six dialogs by the kind of the record behind the selected list row, and opens it.
 * The record travels to the dialog through shared state set just before the window opens. A
 * chapter goes into the model's editing record, while an insertion, index or exception becomes the
 * pending record of the mini table. For the two covers nothing is handed over.
 */
#include "features/SPDialogs.h"

#include "controls/VHTableView.h"
#include "controls/WindowHelpControllers.h"
#include "model/Metadata.h"

namespace {
// The comma expression lets a constant's initialiser make the registration call, so the class is
// known by name without any code calling into this file.
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_SPEditButtonController>("QV27T4W8_CLS_SPEditButtonController"), true);
} // namespace

QV27T4W8_CLS_SPEditButtonController::QV27T4W8_CLS_SPEditButtonController() {
    declareClass("QV27T4W8_CLS_SPEditButtonController");
    addAttribute("specialPagesList",
                 [this](const platform::Value &v) { specialPagesList_ = v.as<QV27T4W8_CLS_VHTableView>(); },
                 [this] { return platform::Value(specialPagesList_.lock()); });
    // The accessors refer to the member behind the parameter, not to the parameter itself, so they
    // still work after the constructor has returned.
    auto outlet = [this](const char *key, std::weak_ptr<QV27T4W8_CLS_VHWindowController> &field) {
        addAttribute(key, [&field](const platform::Value &v) { field = v.as<QV27T4W8_CLS_VHWindowController>(); },
                     [&field] { return platform::Value(field.lock()); });
    };
    outlet("chapterWC", chapterWC_);
    outlet("frontcoverWC", frontcoverWC_);
    outlet("backcoverWC", backcoverWC_);
    outlet("insertionWC", insertionWC_);
    outlet("indexWC", indexWC_);
    outlet("exceptionWC", exceptionWC_);
    addMethod("showModalWindow:", [this](const platform::Value &) {
        showModalWindow();
        return platform::Value();
    });
}

void QV27T4W8_CLS_SPEditButtonController::showModalWindow() {
    auto model = QV27T4W8_CLS_Metadata::sharedInstance()->specialPagesModel();
    SPRecordPtr record = selectedModelRecord(specialPagesList_.lock());
    if (!model || !record) return;
    auto open = [](const std::weak_ptr<QV27T4W8_CLS_VHWindowController> &wc) {
        if (auto controller = wc.lock()) controller->showModalWindow();
    };
    using Kind = QV27T4W8_CLS_SPRecord::Kind;
    switch (record->kind()) {
    case Kind::Chapter:
        // Has to be set before the window opens. Clearing it afterwards keeps a later opening of
        // the chapter dialog from finding this record.
        model->setEditingRecord(record);
        open(chapterWC_);
        model->setEditingRecord(nullptr);
        break;
    case Kind::Frontcover:
        open(frontcoverWC_);
        break;
    case Kind::Backcover:
        open(backcoverWC_);
        break;
    case Kind::Insertion:
        // Has to come before the opening: the mini table takes the pending record while it awakes,
        // and then selects and loads it.
        QV27T4W8_CLS_SPMiniTableController::setNextInitialRecord(record);
        open(insertionWC_);
        break;
    case Kind::Index:
        QV27T4W8_CLS_SPMiniTableController::setNextInitialRecord(record);
        open(indexWC_);
        break;
    case Kind::Exception:
        QV27T4W8_CLS_SPMiniTableController::setNextInitialRecord(record);
        open(exceptionWC_);
        break;
    default:
        break;
    }
}
