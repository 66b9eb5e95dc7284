// Data the queue's PPD carries for the dialog: permanent item values,
// custom papers, halftone screens and the special-toner name.
#ifndef DIALOGEXT_PPD_STORES_H
#define DIALOGEXT_PPD_STORES_H

#include "model/CapsDB.h"
#include "model/PPD.h"
#include "model/dialogext_export.h"

#include <platform/property_list.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DIALOGEXT_API QV27T4W8_CLS_PSDValuePPDStore {
  public:
    // plistPath: a property list holding the array of item names.
    QV27T4W8_CLS_PSDValuePPDStore(std::shared_ptr<PPD> ppd, const std::string &plistPath);
    void loadValuesToCapsDB(QV27T4W8_CLS_CapsDB &capsDB) const;
    // What the send answered: false without a printer or when it failed.
    bool storeValuesFromCapsDB(const QV27T4W8_CLS_CapsDB &capsDB) const;
    // The first item of the list whose value the PPD's property list
    // cannot carry (nothing of the list is stored then); none when all can.
    std::optional<std::string> unstorableItemName(const QV27T4W8_CLS_CapsDB &capsDB) const;
    std::optional<platform::PropertyList> VH_loadPSDKeyValue() const;
    bool VH_writePPDwithPSDKeyValue(const platform::PropertyList &values) const;

    const std::shared_ptr<PPD> &ppd() const { return ppd_; }
    void setPpd(std::shared_ptr<PPD> ppd) { ppd_ = std::move(ppd); }
    const std::vector<std::string> &psdNameList() const { return psdNameList_; }
    void setPsdNameList(std::vector<std::string> names) { psdNameList_ = std::move(names); }

  private:
    std::shared_ptr<PPD> ppd_;
    std::vector<std::string> psdNameList_;
};

class DIALOGEXT_API CustomPaperPPDStore {
  public:
    static const int kPaperCount = 10;
    explicit CustomPaperPPDStore(std::shared_ptr<PPD> ppd) : ppd_(std::move(ppd)) {}
    static std::shared_ptr<CustomPaperPPDStore> storeWithPPD(std::shared_ptr<PPD> ppd);
    // The PPD's table, else the factory default of the current locale.
    platform::PropertyList loadCustomPapers() const;
    static platform::PropertyList VH_dictFactoryDefaultTableData();
    const std::shared_ptr<PPD> &ppd() const { return ppd_; }

  private:
    std::shared_ptr<PPD> ppd_;
};

class DIALOGEXT_API QV27T4W8_CLS_HalftoneLoader {
  public:
    explicit QV27T4W8_CLS_HalftoneLoader(std::shared_ptr<PPD> ppd) : ppd_(std::move(ppd)) {}
    // Appends the device's halftones to "phlftn_set".
    void updateCapsDB(QV27T4W8_CLS_CapsDB &capsDB) const;
    static std::optional<platform::PropertyList> VH_loadHalftoneNameFromPPD(const std::shared_ptr<PPD> &ppd);
    // PPD halftone name to its localisation key.
    static const std::map<std::string, std::string> &VH_dictPPDtoPSD();
    const std::shared_ptr<PPD> &ppd() const { return ppd_; }

  private:
    std::shared_ptr<PPD> ppd_;
};

class DIALOGEXT_API QV27T4W8_CLS_VHSpecialTonerNameLoader {
  public:
    explicit QV27T4W8_CLS_VHSpecialTonerNameLoader(std::shared_ptr<PPD> ppd) : ppd_(std::move(ppd)) {}
    void updateCapsDB(QV27T4W8_CLS_CapsDB &capsDB) const;
    static std::optional<platform::PropertyList> VH_loadSpecialTonerNameFromPPD(const std::shared_ptr<PPD> &ppd);
    const std::shared_ptr<PPD> &ppd() const { return ppd_; }

  private:
    std::shared_ptr<PPD> ppd_;
};

#endif // DIALOGEXT_PPD_STORES_H
