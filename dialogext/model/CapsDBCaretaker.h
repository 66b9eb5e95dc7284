// Takes a snapshot of the shared context's database and special-pages
// model when created and restores it on Cancel.
#ifndef DIALOGEXT_CAPS_DB_CARETAKER_H
#define DIALOGEXT_CAPS_DB_CARETAKER_H

#include "model/CapsDB.h"
#include "model/dialogext_export.h"

#include <functional>
#include <memory>

class QV27T4W8_CLS_SPMSnapshot;

class DIALOGEXT_API QV27T4W8_CLS_CapsDBCaretaker {
  public:
    struct Snapshot {
        std::shared_ptr<QV27T4W8_CLS_CDBSnapshot> capsDB;         // "QV27T4W8_CLS_CapsDB"
        std::shared_ptr<QV27T4W8_CLS_SPMSnapshot> spModel;    // "QV27T4W8_CLS_SPModel"
    };

    QV27T4W8_CLS_CapsDBCaretaker();
    static Snapshot snapshot();
    static void restoreWithSnapshot(const Snapshot &snapshot);
    void restoreSnapshot() const { restoreWithSnapshot(backupData_); }
    void restoreSnapshotWithClosingWindow() const;

    // The window to close after a restore (not owned): a close action.
    void setWindow(std::function<void()> closeWindow) { window_ = std::move(closeWindow); }
    const Snapshot &backupData() const { return backupData_; }
    void setBackupData(Snapshot snapshot) { backupData_ = std::move(snapshot); }

  private:
    Snapshot backupData_;
    std::function<void()> window_;
};

#endif // DIALOGEXT_CAPS_DB_CARETAKER_H
