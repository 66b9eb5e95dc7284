// The page-range inputs of the special-page dialogs: a checked page-range
// field, the chapter start-page field and the chapter pop-up.
#ifndef DIALOGEXT_PAGE_RANGE_INPUTS_H
#define DIALOGEXT_PAGE_RANGE_INPUTS_H

#include "controls/VHTextField.h"
#include "features/SPModel.h"
#include "features/SPRecord.h"
#include "model/dialogext_export.h"

#include <platform/controls.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Checks its page list when its window closes and stores it cleaned:
// de-duplicated and sorted unless registerFromLeft, merged when merge.
class DIALOGEXT_API QV27T4W8_CLS_RangeOfPagesTextField : public QV27T4W8_CLS_VHTextField {
  public:
    QV27T4W8_CLS_RangeOfPagesTextField();
    bool shouldCloseSuperView() override;
    // One warning naming each kind of error once; true when it was shown.
    static bool VH_showErrorMessageForPageRange(const std::string &text, const std::string &wrnEmpty,
                                                const std::string &wrnReversed, const std::string &wrnInvalidInput,
                                                const std::string &wrnOutOfRange);
    std::string VH_cleanPageRange(const std::string &text) const;
    static std::vector<SPPageRange> VH_mergePageRanges(const std::vector<SPPageRange> &ranges);
    static std::string VH_rangeStringFromRanges(const std::vector<SPPageRange> &ranges);

    bool merge() const { return merge_; }
    bool registerFromLeft() const { return registerFromLeft_; }

  protected:
    bool merge_ = false;
    bool registerFromLeft_ = false;
    std::string wrnEmpty_, wrnReversed_, wrnInvalidImput_, wrnOutOfRange_;
};

// Chapter start pages: fixed warnings, checked also while disabled, and
// stored beginning with page 1.
class DIALOGEXT_API QV27T4W8_CLS_ChapterPageRangeTextField : public QV27T4W8_CLS_RangeOfPagesTextField {
  public:
    QV27T4W8_CLS_ChapterPageRangeTextField();
    bool shouldCloseSuperView() override;
    static std::string VH_addPage1ToRange(const std::string &text);
};

// The items a pop-up entry sets, in order.
class DIALOGEXT_API QV27T4W8_CLS_SPPageRangeChoice : public platform::Object {
  public:
    QV27T4W8_CLS_SPPageRangeChoice();
    std::vector<std::pair<std::string, ValuePtr>> values;
    ValuePtr valueFor(const std::string &name) const;
};

// "input page number", "all chapters" and one entry per chapter; choosing
// one sets the position item and the page-number item.
class DIALOGEXT_API QV27T4W8_CLS_VHSPPageRangePopUpButton : public platform::PopUpButton {
  public:
    QV27T4W8_CLS_VHSPPageRangePopUpButton();
    void awakeFromNib() override;
    void VH_menuItemAction(const std::shared_ptr<platform::MenuItem> &entry);
    std::shared_ptr<platform::Menu> VH_menuWithSPRecords(const SPRecordList &records) const;
    std::shared_ptr<platform::MenuItem> VH_menuItemForInputPageNumber() const;
    std::shared_ptr<platform::MenuItem> VH_menuItemForAllChaptersWithRecords(const SPRecordList &chapters) const;
    std::shared_ptr<platform::MenuItem> VH_menuItemWithChapterRecord(const SPRecordPtr &chapter) const;
    static std::string VH_pageRangeStringWithRecords(const SPRecordList &chapters);
    std::string VH_localizedSring(const std::string &value) const;

    const std::string &itemName() const { return itemName_; }
    bool useCopy() const { return useCopy_; }

  private:
    std::string pageNumberItemName() const;
    std::shared_ptr<platform::MenuItem> entry(const std::string &title,
                                              std::vector<std::pair<std::string, ValuePtr>> values) const;

    std::string itemName_;
    bool useCopy_ = false;
    std::weak_ptr<QV27T4W8_CLS_VHTextField> pageNumbers_;
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    std::shared_ptr<QV27T4W8_CLS_SPModel> spModel_;
};

#endif // DIALOGEXT_PAGE_RANGE_INPUTS_H
