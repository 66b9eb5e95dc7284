/*
 * Deletes special-page records from the model of the shared metadata context, each action starting
 * with a modal confirmation. Message keys and the list view arrive through attributes, and the two
 * actions are registered by name in the constructor. A record that is not a chapter is simply
 * removed, while removing a chapter also stretches the one before it over the freed pages. The
 * list is refreshed after the model work.
 */
#include "features/SPDialogs.h"

#include "controls/InputCheckTextField.h"
#include "controls/VHTableView.h"
#include "model/Metadata.h"

#include <platform/application.h>

namespace {
const bool kRegistered = (platform::register_class<QV27T4W8_CLS_SPRemover>("QV27T4W8_CLS_SPRemover"), true);
} // namespace

QV27T4W8_CLS_SPRemover::QV27T4W8_CLS_SPRemover() {
    declareClass("QV27T4W8_CLS_SPRemover");
    // The inner lambdas capture the member that the parameter refers to, so they stay usable after
    // this helper returns, as long as the object itself lives.
    auto text = [this](const char *key, std::string &field) {
        addAttribute(key, [&field](const platform::Value &v) { field = v.toString(); },
                     [&field] { return platform::Value(field); });
    };
    text("confirmToDeleteSelectedMessage", confirmToDeleteSelectedMessage_);
    text("confirmToDeleteAllMessage", confirmToDeleteAllMessage_);
    text("wrnDeleteFirstChaperMessage", wrnDeleteFirstChaperMessage_);
    addAttribute("specialPagesList",
                 [this](const platform::Value &v) { specialPagesList_ = v.as<QV27T4W8_CLS_VHTableView>(); },
                 [this] { return platform::Value(specialPagesList_.lock()); });
    addMethod("deleteSelected:", [this](const platform::Value &) {
        deleteSelected();
        return platform::Value();
    });
    addMethod("deleteAll:", [this](const platform::Value &) {
        deleteAll();
        return platform::Value();
    });
}

bool QV27T4W8_CLS_SPRemover::VH_confirmMessage(const std::string &key) const {
    auto alert = platform::Alert::withMessage(lookupText("dialog_warning"), lookupText("ok"), lookupText("cancel"), "",
                                              lookupText(key));
    alert->setIcon(platform::Image::named("NSCaution"));
    return alert->runModal() == platform::kAlertFirstButtonReturn;
}

void QV27T4W8_CLS_SPRemover::VH_showErrorMessage() const { showWarningAlert(lookupText(wrnDeleteFirstChaperMessage_)); }

void QV27T4W8_CLS_SPRemover::VH_refreshSpecialPagesTable() {
    if (auto list = specialPagesList_.lock()) QV27T4W8_CLS_SPTableDataFactory::refreshTableItem(list->itemName());
}

// The selection is read after the confirmation, so with nothing selected the user is still asked
// and nothing happens.
void QV27T4W8_CLS_SPRemover::deleteSelected() {
    if (!VH_confirmMessage(confirmToDeleteSelectedMessage_)) return;
    auto model = QV27T4W8_CLS_Metadata::sharedInstance()->specialPagesModel();
    SPRecordPtr record = selectedModelRecord(specialPagesList_.lock());
    if (!model || !record) return;
    if (record->kind() != QV27T4W8_CLS_SPRecord::Kind::Chapter) {
        model->removeRecord(*record);
    } else {
        // The first chapter has no predecessor to take over its pages, so it is refused. The flag
        // also stays true when the record is not among the chapters, which ends in the same
        // message.
        bool first = true;
        for (const auto &chapter : model->allRecordsWithClass<QV27T4W8_CLS_ChapterRecord>()) {
            if (chapter == record) break;
            first = false;
        }
        if (first) {
            VH_showErrorMessage();
            return;
        }
        VH_deleteChapter(record);
    }
    VH_refreshSpecialPagesTable();
}

void QV27T4W8_CLS_SPRemover::VH_deleteChapter(const SPRecordPtr &chapter) {
    auto model = QV27T4W8_CLS_Metadata::sharedInstance()->specialPagesModel();
    auto deleted = std::dynamic_pointer_cast<QV27T4W8_CLS_ChapterRecord>(chapter);
    if (!model || !deleted) return;
    SPRecordList chapters = model->allRecordsWithClass<QV27T4W8_CLS_ChapterRecord>();
    std::shared_ptr<QV27T4W8_CLS_ChapterRecord> previous, next;
    for (std::size_t i = 0; i < chapters.size(); ++i)
        if (chapters[i]->isEqual(*deleted)) {
            if (i > 0) previous = std::static_pointer_cast<QV27T4W8_CLS_ChapterRecord>(chapters[i - 1]);
            // Length 0 means the range is open to the end, so no following chapter is looked up
            // and the previous one becomes open in turn.
            if (i + 1 < chapters.size() && deleted->pageRange().length != 0)
                next = std::static_pointer_cast<QV27T4W8_CLS_ChapterRecord>(chapters[i + 1]);
            break;
        }
    if (!previous) return;
    model->removeRecord(*deleted);
    // The previous chapter is taken out before its range changes and added again afterwards; the
    // shared pointer keeps it alive in between.
    model->removeRecord(*previous);
    SPPageRange range = previous->pageRange();
    // The new length reaches up to the next chapter: with chapters at 1, 5 and 10, deleting the
    // one at 5 gives 10 - 1 = 9, pages 1 to 9. The comparison keeps the unsigned subtraction from
    // wrapping; without a later start the range becomes open.
    range.length = next && next->pageRange().location > range.location ? next->pageRange().location - range.location : 0;
    previous->setPageRange(range);
    model->addRecord(previous);
}

void QV27T4W8_CLS_SPRemover::deleteAll() {
    if (!VH_confirmMessage(confirmToDeleteAllMessage_)) return;
    if (auto model = QV27T4W8_CLS_Metadata::sharedInstance()->specialPagesModel()) model->removeAllRecords();
    VH_refreshSpecialPagesTable();
}
