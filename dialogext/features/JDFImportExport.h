// JDF export and import from the dialog: the controller behind the two
// buttons (file panels and warnings) and the model that hands the settings
// database and the special pages to libnimbic and takes them back.
#ifndef DIALOGEXT_JDF_IMPORT_EXPORT_H
#define DIALOGEXT_JDF_IMPORT_EXPORT_H

#include "features/SPModel.h"
#include "features/SPRecord.h"
#include "model/CapsDB.h"
#include "model/dialogext_export.h"

#include <platform/object.h>
#include <platform/property_list.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace nimbic_engine {
class JobTicketImportSetting;
}

class DIALOGEXT_API QV27T4W8_CLS_JDFImportExportController : public platform::Object {
  public:
    QV27T4W8_CLS_JDFImportExportController();
    void importJDF();
    void exportJDF();
    static std::set<std::string> localizedNameSetForPSDItems(const PSDItemList &items,
                                                             const std::vector<std::string> &keys);
    // The conversion warning listing each item and key once.
    static void showAlertForItems(const PSDItemList &items, const std::vector<std::string> &keys);
    static void VH_showAlertForWordingID(const std::string &key);

  private:
    platform::WeakObject importButton_, exportButton_;
};

class DIALOGEXT_API QV27T4W8_CLS_JDFImportExportModel {
  public:
    QV27T4W8_CLS_JDFImportExportModel();

    bool exportJDFTicket(const std::string &path);
    // 0 all converted, -1 some items not converted, -2 the import failed.
    int createImportData(const std::string &path);
    PSDItemList updateCapsDB();
    // True when every imported page became a record; false when one was skipped.
    bool updateSPModel();

    std::wstring createMagnificationList() const;
    std::wstring createOptionDeviceList() const;
    std::wstring createMediaCatalogNameList() const;
    std::string VH_getCustomPaperSize() const;
    void VH_setMediaCatalogSetting(nimbic_engine::JobTicketImportSetting &store) const;
    void VH_setSpecialPageSetting(nimbic_engine::JobTicketImportSetting &store) const;
    // The record's type code (-1 for no known kind) and its dictionary; the
    // kind's counter grows by one.
    static int VH_getSpecialPageInfo(const QV27T4W8_CLS_SPRecord &record, unsigned int counters[6],
                                     std::map<std::string, std::string> &settings);
    static void VH_convertPsdfontToJdffont(const std::wstring &item, std::wstring &value);
    std::string VH_getDriverName() const;
    std::optional<std::string> VH_getDriverVersion() const;
    void VH_createImportDataOfCapsDB(nimbic_engine::JobTicketImportSetting &store);
    void VH_createImportDataOfSpecialPage(nimbic_engine::JobTicketImportSetting &store);
    void VH_createErrorPsdItem(nimbic_engine::JobTicketImportSetting &store);
    static std::optional<std::map<std::string, std::string>> VH_getSpecialPageJson(nimbic_engine::JobTicketImportSetting &store,
                                                                                   int type, int index);
    // A special page's JSON text as a dictionary of texts; none for an
    // empty text or one that is no JSON object.
    static std::optional<std::map<std::string, std::string>> specialPageFromJson(const std::string &text);
    // The unconverted item names of a JSON array text.
    static std::vector<std::string> itemNamesFromJson(const std::string &text);
    static SPRecordPtr VH_createEmptyRecordWithType(const std::string &type,
                                                    const std::map<std::string, std::string> &values);
    SPRecordPtr VH_setSpecificValuesToRecord(const SPRecordPtr &record,
                                             const std::map<std::string, std::string> &values) const;

    static const std::vector<std::string> &fontPsdNames();
    std::vector<std::string> VH_ignoredKeys() const;
    static std::vector<std::string> VH_ignoredKeysForMeasurementUnit();
    static const std::vector<std::string> &VH_ignoredKeysForSpecialPages();

    const std::map<std::string, std::string> &importCapsDBData() const { return importCapsDBData_; }
    const std::vector<std::map<std::string, std::string>> &importSpecialPageData() const { return importSpecialPageData_; }
    const std::vector<std::string> &errorPsdItem() const { return errorPsdItem_; }
    std::vector<std::map<std::string, std::string>> &mutableImportSpecialPageData() { return importSpecialPageData_; }
    std::map<std::string, std::string> &mutableImportCapsDBData() { return importCapsDBData_; }
    // The JSON object of one catalog entry as the export hands it over.
    static std::string mediaCatalogEntryJson(platform::PropertyList entry);

  private:
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    std::shared_ptr<QV27T4W8_CLS_SPModel> spModel_;
    std::map<std::string, std::string> importCapsDBData_;
    std::vector<std::map<std::string, std::string>> importSpecialPageData_;
    std::vector<std::string> errorPsdItem_;
};

// Version numbers of a text: the first "Version: a.b.c"; none without one.
DIALOGEXT_API std::optional<std::string> versionInLicenseText(const std::string &text);

#endif // DIALOGEXT_JDF_IMPORT_EXPORT_H
