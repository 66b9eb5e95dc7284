/*
 * Looks up both models in the shared context on each call, so a restore writes to the models
 * current at that moment, whichever ones the snapshot came from. The database goes back first,
 * then the special-pages model.
 */
#include "model/CapsDBCaretaker.h"

#include "features/SPModel.h"
#include "model/Metadata.h"

namespace {

const char kSpecialPagesList[] = "psp_list";

} // namespace

QV27T4W8_CLS_CapsDBCaretaker::QV27T4W8_CLS_CapsDBCaretaker() : backupData_(snapshot()) {}

QV27T4W8_CLS_CapsDBCaretaker::Snapshot QV27T4W8_CLS_CapsDBCaretaker::snapshot() {
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    Snapshot out;
    // A model that is absent leaves its half null, and the restore then skips that half.
    if (context->capsDB()) out.capsDB = context->capsDB()->createSnapshot();
    if (context->specialPagesModel()) out.spModel = context->specialPagesModel()->createSnapshot();
    return out;
}

void QV27T4W8_CLS_CapsDBCaretaker::restoreWithSnapshot(const Snapshot &snapshot) {
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    auto db = context->capsDB();
    if (snapshot.capsDB && db) db->restoreSnapshot(*snapshot.capsDB);
    auto model = context->specialPagesModel();
    if (snapshot.spModel && model) {
        model->restoreSnapshot(*snapshot.spModel);
        // The list item is rebuilt from the records just restored, so this must follow the model's
        // restore; without a table item of that name nothing is set.
        auto list = db ? std::dynamic_pointer_cast<QV27T4W8_CLS_TableItem>(db->item(kSpecialPagesList)) : nullptr;
        if (list)
            db->setValue(QV27T4W8_CLS_SPTableDataFactory::createValueForRecords(model->allRecords(), *list),
                         kSpecialPagesList);
    }
}

void QV27T4W8_CLS_CapsDBCaretaker::restoreSnapshotWithClosingWindow() const {
    restoreSnapshot();
    if (window_) window_();
}
