// The settings summary outline, text resources, the diagnostic report, the
// delegate of a stand-alone application that hosts the panels, and the
// shared logger object.
#ifndef DIALOGEXT_DIAGNOSTICS_H
#define DIALOGEXT_DIAGNOSTICS_H

#include "model/CapsDB.h"
#include "model/PPD.h"
#include "model/dialogext_export.h"

#include <platform/bundle.h>
#include <platform/controls.h>
#include <platform/object.h>
#include <platform/ppd.h>
#include <platform/print_job.h>
#include <platform/property_list.h>
#include <platform/table.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class DIALOGEXT_API QV27T4W8_CLS_ConfigTreeItem : public platform::Object {
  public:
    using List = std::vector<std::shared_ptr<QV27T4W8_CLS_ConfigTreeItem>>;
    QV27T4W8_CLS_ConfigTreeItem(std::string stringValue = "", List children = {});
    static std::shared_ptr<QV27T4W8_CLS_ConfigTreeItem> configTreeItemWithStringValue(std::string text, List children = {});
    const std::string &stringValue() const { return stringValue_; }
    const List &childList() const { return childList_; }

    static List itemsWithJsonName(const std::string &name, const QV27T4W8_CLS_CapsDB &db, const BundlePtr &bundle);
    // The nodes of a JSON entry list; none for a missing or empty one.
    static std::optional<List> VH_parseJsonList(const std::string &jsonArray, const QV27T4W8_CLS_CapsDB &db,
                                                const BundlePtr &bundle);
    static std::string VH_colonWithString(const std::string &text);
    static std::string VH_localizedItemNameWithPSDItem(const PSDItemPtr &item, const BundlePtr &bundle);
    std::string description() const override { return stringValue_; }

  private:
    std::string stringValue_;
    List childList_;
};

class DIALOGEXT_API QV27T4W8_CLS_ConfigTreeDataSource : public platform::Object, public platform::OutlineDataSource {
  public:
    QV27T4W8_CLS_ConfigTreeDataSource();
    void prepareRootList();
    const QV27T4W8_CLS_ConfigTreeItem::List &rootList() { return prepareRootList(), *rootList_; }
    long outlineNumberOfChildren(platform::OutlineView &outline, const platform::ObjectRef &item) override;
    platform::ObjectRef outlineChild(platform::OutlineView &outline, long index, const platform::ObjectRef &item) override;
    bool outlineIsItemExpandable(platform::OutlineView &outline, const platform::ObjectRef &item) override;
    std::string objectValueForItem(const platform::ObjectRef &item) const;

  private:
    std::optional<QV27T4W8_CLS_ConfigTreeItem::List> rootList_;
};

class DIALOGEXT_API QV27T4W8_CLS_TextResourceController : public platform::Object {
  public:
    QV27T4W8_CLS_TextResourceController();
    void awakeFromNib() override;

  private:
    std::weak_ptr<platform::TextView> textView_;
    std::string resourceName_;
};

class DIALOGEXT_API QV27T4W8_CLS_VHSaveDriverSettingsController : public platform::Object {
  public:
    QV27T4W8_CLS_VHSaveDriverSettingsController();
    // The save panel, then the report written atomically to the chosen file.
    void saveDriverSettings();
    // The 15 entries in order; a text XML cannot carry is made readable
    // (xmlReadableText), so the report is always written whole.
    platform::PropertyList report();
    bool writeReport(const std::string &path);

    // The print-settings keys of the built-in secret items and of the items
    // named by the bundle list plistName.
    const std::vector<std::string> &forbiddenKeys();
    platform::PrintSettings filteredPrintSettingsCopy();
    // The driver folder: "Printers/TARVO" of the local library folder.
    static std::string driversRootURL();
    static void setDriversRootForTesting(const std::string &path);
    static platform::PropertyList driverFiles(const std::string &root);
    static std::optional<platform::PropertyList> bundleInfoWithURL(const std::string &path);
    static std::optional<platform::PropertyList> dylibInfoWithURL(const std::string &path);
    // "a.b.c" of a library's real file name (lib<base>.so.a.b.c); "0.0.0" without numbers.
    static std::string libraryVersionOfFileName(const std::string &name);

    std::string filterArgument5();
    platform::PropertyList specialPageSettings() const;
    platform::PropertyList serializedPrintSettings();
    platform::PropertyList serializedPageFormat() const;
    // The queue's PPD file as UTF-8 (ppdFileTextAsUtf8).
    std::string ppdContent() const;
    std::string queueName() const;
    platform::PropertyList queueState() const;
    std::string deviceURI() const;

  private:
    // The settings vocabulary's secret items: the build's copy of the bundle's list.
    static const std::vector<std::string> &secretItemNames();

    std::string plistName_;
    std::optional<std::vector<std::string>> forbiddenKeys_;
};

// The delegate of an application that hosts the panels outside the print
// dialog: it builds the shared context from a PPD of its own bundle and
// answers the host callbacks itself.
class DIALOGEXT_API QV27T4W8_CLS_AppDelegateImpl : public platform::PrintDialogHost,
                                                   public std::enable_shared_from_this<QV27T4W8_CLS_AppDelegateImpl> {
  public:
    explicit QV27T4W8_CLS_AppDelegateImpl(std::shared_ptr<PPD> ppd = nullptr, BundlePtr mainBundle = nullptr);
    ~QV27T4W8_CLS_AppDelegateImpl() override;
    static std::shared_ptr<QV27T4W8_CLS_AppDelegateImpl> initWithPPD(std::shared_ptr<PPD> ppd, BundlePtr mainBundle);
    // Start steps 1 to 7; false when no PPD could be opened.
    bool applicationWillFinishLaunching();
    void applicationDidFinishLaunching() {}
    std::shared_ptr<QV27T4W8_CLS_CapsDB> VH_createCapsDBWithModelName(const std::string &modelName);
    void VH_updatePPDOption(const PSDItemList &) {}

    platform::PpdHandle ppdFile() const override { return ppdFile_; }
    platform::PrintSession *printSession() override { return nullptr; }
    platform::PrintSettings *printSettings() override { return nullptr; }
    platform::PageFormat *pageFormat() override { return nullptr; }
    platform::Printer *printer() override { return nullptr; }
    bool willChangePPDOptionKeyValue(const std::string &keyword, const std::string &choice) override;
    void panelViewDidResize() {}

    const std::shared_ptr<PPD> &ppd() const { return ppd_; }

  private:
    std::shared_ptr<PPD> ppd_;
    BundlePtr mainBundle_;
    std::shared_ptr<platform::PpdDocument> document_;
    platform::PpdHandle ppdFile_ = nullptr;
};

// A shared object with no behaviour of its own.
class DIALOGEXT_API QV27T4W8_CLS_PSDKeyLogger {
  public:
    static const std::shared_ptr<QV27T4W8_CLS_PSDKeyLogger> &sharedInstance();
};

#endif // DIALOGEXT_DIAGNOSTICS_H
