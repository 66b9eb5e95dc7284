// The special-page dialogs: the register behind each dialog, the small
// table of one kind's records, and the delete and edit buttons of the
// special-pages list.
#ifndef DIALOGEXT_SP_DIALOGS_H
#define DIALOGEXT_SP_DIALOGS_H

#include "features/SPModel.h"
#include "features/SPRecord.h"
#include "model/CapsDB.h"
#include "model/dialogext_export.h"

#include <platform/controls.h>
#include <platform/notifications.h>
#include <platform/object.h>
#include <platform/view.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QV27T4W8_CLS_VHTableView;
class QV27T4W8_CLS_VHWindowController;

// Turns a dialog's settings items into records of the special-pages model.
class DIALOGEXT_API QV27T4W8_CLS_SPRegister : public platform::Object {
  public:
    QV27T4W8_CLS_SPRegister();
    void awakeFromNib() override;

    const std::shared_ptr<QV27T4W8_CLS_CapsDB> &capsDB() const { return capsDB_; }
    const std::vector<std::string> &itemNameList() const { return itemNameList_; }
    const std::vector<std::string> &displayNameList() const { return displayNameList_; }
    bool isAwaked() const { return isAwaked_; }
    std::shared_ptr<platform::Window> window() const { return window_.lock(); }

    // YES: done, the dialog may close; NO: refused (a warning was shown) or
    // nothing changed.
    bool registerChapter();
    bool modifyChapter();
    bool registerException();
    bool registerInsertion();
    bool registerIndex();
    bool registerFrontcover();
    bool registerBackcover();
    bool modifyRecord(const SPRecordPtr &record);
    bool registerInsertionForChapterWithUserInput(const std::string &text);
    bool registerInsertionForPageWithUserInput(const std::string &text);
    bool registerIndexForChapterWithUserInput(const std::string &text);
    bool registerIndexForPageWithUserInput(const std::string &text);
    void refreshSpecialPagesTable();
    // Closes the window unless a switched-on cover has no record.
    void closeCoverWindow();

    void VH_setDefaultValue();
    void VH_setValuesWithRecord(const SPRecordPtr &record);
    SPRecordList VH_removeRecordsByClass(QV27T4W8_CLS_SPRecord::Kind kind);
    void VH_registerRecord(const SPRecordPtr &record, bool refleshUI);
    void VH_registerRecords(const SPRecordList &records);
    SPRecordList VH_chapterRecordsWithUserInputPages(const std::vector<SPPageRange> &ranges,
                                                     const SPRecordList &oldChapters) const;
    static void VH_showErrorMsg(const std::string &text);
    bool VH_showInsertionErrorForRange(const std::string &text);
    // Warns and answers true when a tab line the dialog lists holds a line
    // break (each tab line is one line).
    bool VH_showTabLineBreakError();
    bool VH_exceptionErrorForNoLastPage(const std::string &text);
    static std::string VH_excludeLastPageRangeFromRangeString(const std::string &text, const QV27T4W8_CLS_CapsDB &db);

  private:
    bool registerSheets(bool tabStock);
    bool registerSheetsForPages(const std::string &text, bool tabStock);
    bool registerSheetsForChapters(const std::string &text, bool tabStock);
    bool registerCover(bool back);
    void closeWhen(bool done);
    std::string valueString(const std::string &name) const;

    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    std::string sptableItemName_, itemNames_, displayNames_, forChainItemNames_, toChainItemNames_;
    bool initDefault_ = true, loadFrontCover_ = false, loadBackCover_ = false;
    std::string wrnPageBlankLast_, wrnPageFull_, wrnInsertPositionLast_;
    std::weak_ptr<platform::Window> window_;
    std::vector<std::string> itemNameList_, displayNameList_;
    bool isAwaked_ = false;
};

// The small table of an insertion, tab-stock or exception dialog.
class DIALOGEXT_API QV27T4W8_CLS_SPMiniTableController : public platform::Object {
  public:
    QV27T4W8_CLS_SPMiniTableController();
    void awakeFromNib() override;
    void VH_assertUserDefinedRuntimeAttributes() {}

    // The record the next mini table to start selects and loads.
    static void setNextInitialRecord(const SPRecordPtr &record);
    static const SPRecordPtr &nextInitialRecord();
    // Loads a record into the dialog, the unit choices excepted.
    static void VH_setValuesWithRecord(const SPRecordPtr &record);

    void addRecord();
    void modifySelected();
    void deleteSelected();
    void updateDeleteBtnEnabledWithTableView(const std::shared_ptr<QV27T4W8_CLS_VHTableView> &table);
    void VH_onUpdatedPSDItem(const PSDItemList &items);
    void VH_onSelectionDidChange(const platform::Notification &notification);
    void VH_refreshSPMiniTable();
    SPRecordPtr VH_selectedRecord() const;
    void VH_selectRecord(const SPRecordPtr &record);

    const std::string &recordClass() const { return recordClass_; }
    bool isAwaked() const { return isAwaked_; }

  private:
    SPRecordList recordsOfClass() const;
    std::shared_ptr<QV27T4W8_CLS_VHTableView> table() const { return spMiniTable_.lock(); }

    std::string recordClass_;
    std::weak_ptr<QV27T4W8_CLS_VHTableView> spMiniTable_;
    std::weak_ptr<QV27T4W8_CLS_SPRegister> spRegister_;
    std::weak_ptr<platform::Control> deleteBtn_, modifyBtn_;
    bool isAwaked_ = false;
};

// Delete-selected and delete-all of the special-pages list.
class DIALOGEXT_API QV27T4W8_CLS_SPRemover : public platform::Object {
  public:
    QV27T4W8_CLS_SPRemover();
    void deleteSelected();
    void deleteAll();
    void VH_refreshSpecialPagesTable();
    void VH_deleteChapter(const SPRecordPtr &chapter);
    bool VH_confirmMessage(const std::string &key) const;
    void VH_showErrorMessage() const;

  private:
    std::weak_ptr<QV27T4W8_CLS_VHTableView> specialPagesList_;
    std::string confirmToDeleteSelectedMessage_, confirmToDeleteAllMessage_, wrnDeleteFirstChaperMessage_;
};

// Opens the dialog that edits the record selected in the special-pages list.
class DIALOGEXT_API QV27T4W8_CLS_SPEditButtonController : public platform::Object {
  public:
    QV27T4W8_CLS_SPEditButtonController();
    void awakeFromNib() override { VH_assertUserDefinedRuntimeAttribute(); }
    void VH_assertUserDefinedRuntimeAttribute() {}
    void showModalWindow();

  private:
    std::weak_ptr<QV27T4W8_CLS_VHTableView> specialPagesList_;
    std::weak_ptr<QV27T4W8_CLS_VHWindowController> chapterWC_, frontcoverWC_, backcoverWC_, insertionWC_, indexWC_,
        exceptionWC_;
};

// The record behind the selected screen row of a list built from the whole
// model (the row's data index, so a sorted list names the right record);
// none without a selection.
DIALOGEXT_API SPRecordPtr selectedModelRecord(const std::shared_ptr<QV27T4W8_CLS_VHTableView> &list);

#endif // DIALOGEXT_SP_DIALOGS_H
