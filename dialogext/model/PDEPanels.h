// The five panels the plug-in hands the print dialog: four simple panels
// in place of the system's and the main panel, which bridges the settings
// database and the PPD options.
#ifndef DIALOGEXT_PDE_PANELS_H
#define DIALOGEXT_PDE_PANELS_H

#include "model/CapsDB.h"
#include "model/PrintSettingsSync.h"
#include "model/dialogext_export.h"

#include <platform/print_dialog.h>
#include <platform/view.h>
#include <platform/view_resource.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QV27T4W8_CLS_VHWindowController;
class QV27T4W8_CLS_VHHelpController;

// What both panels share: host, bundle, context, synchroniser, view.
class DIALOGEXT_API QV27T4W8_CLS_PDEPanelBase : public platform::PrintDialogPanel {
  public:
    QV27T4W8_CLS_PDEPanelBase(platform::PrintDialogHost *callback, std::shared_ptr<platform::Bundle> bundle);
    bool shouldHide() override { return true; }
    void willShow() override {}
    platform::PrintDialogHost *callback() const { return callback_; }
    const std::shared_ptr<platform::Bundle> &bundle() const { return bundle_; }
    const std::shared_ptr<QV27T4W8_CLS_VHSyncValuesDelegate> &delegate() const { return delegate_; }
    std::shared_ptr<platform::View> view() const { return view_; }
    void setView(std::shared_ptr<platform::View> view) { view_ = std::move(view); }
    // Loaded on first use from the bundle's view file; none when missing.
    std::shared_ptr<platform::View> panelView();
    void setHelpController(std::shared_ptr<QV27T4W8_CLS_VHHelpController> help) { helpController_ = std::move(help); }
    const std::shared_ptr<QV27T4W8_CLS_VHHelpController> &helpController() const { return helpController_; }
    bool shouldShowHelp() override;

  protected:
    virtual std::string viewName() const = 0;
    platform::PrintDialogHost *callback_;
    std::shared_ptr<platform::Bundle> bundle_;
    std::shared_ptr<QV27T4W8_CLS_VHSyncValuesDelegate> delegate_;
    std::shared_ptr<platform::ViewController> loader_;
    std::shared_ptr<platform::View> view_;
    std::shared_ptr<QV27T4W8_CLS_VHHelpController> helpController_;
    bool loaded_ = false;
};

class DIALOGEXT_API QV27T4W8_CLS_SimplePDEPanel : public QV27T4W8_CLS_PDEPanelBase {
  public:
    // The platform's plain container view, the only kind shouldPrint descends into.
    static const char kPlainContainerClass[];

    QV27T4W8_CLS_SimplePDEPanel(platform::PrintDialogHost *callback, std::shared_ptr<platform::Bundle> bundle,
                                std::string panelLocalizedName, std::string panelKind, std::string panelViewName);
    std::string panelName() override { return panelLocalizedName_; }
    std::string panelKind() override { return panelKind_; }
    std::vector<std::pair<std::string, std::string>> summaryInfo() override;
    std::vector<std::string> supportedPPDOptionKeys() override { return {}; }
    void PPDOptionKeyValueDidChange(const std::string &, const std::string &) override {}
    bool restoreValuesAndReturnError(std::string *) override { return true; }
    bool saveValuesAndReturnError(std::string *) override;
    bool shouldPrint() override;
    void notifyShouldPrint(const std::vector<std::shared_ptr<platform::View>> &views);
    std::map<std::string, std::string> VH_summaryInfoForView(const std::shared_ptr<platform::View> &view) const;
    const std::string &panelLocalizedName() const { return panelLocalizedName_; }
    const std::string &panelViewName() const { return panelViewName_; }

  protected:
    std::string viewName() const override { return panelViewName_; }

  private:
    std::string panelLocalizedName_, panelKind_, panelViewName_;
};

class DIALOGEXT_API QV27T4W8_CLS_VarnholtPDEPanel : public QV27T4W8_CLS_PDEPanelBase,
                                                    public std::enable_shared_from_this<QV27T4W8_CLS_VarnholtPDEPanel> {
  public:
    static const char kPanelKind[];
    static const char kViewName[];
    // Creates the panel, registers it with the database and pushes every item once.
    static std::shared_ptr<QV27T4W8_CLS_VarnholtPDEPanel> initWithCallback(platform::PrintDialogHost *callback,
                                                                           std::shared_ptr<platform::Bundle> bundle);
    QV27T4W8_CLS_VarnholtPDEPanel(platform::PrintDialogHost *callback, std::shared_ptr<platform::Bundle> bundle);

    std::string panelName() override;
    std::string panelKind() override { return kPanelKind; }
    std::vector<std::pair<std::string, std::string>> summaryInfo() override { return {}; }
    std::vector<std::string> supportedPPDOptionKeys() override;
    void PPDOptionKeyValueDidChange(const std::string &option, const std::string &choice) override;
    bool restoreValuesAndReturnError(std::string *) override;
    bool saveValuesAndReturnError(std::string *) override;
    bool shouldPrint() override;
    void showsPDEWindow();
    // The database observer: pushes PPD-backed items to the host; a
    // refused choice brings the item back to the marked one (or its
    // default), each item at most once per delivery.
    void VH_updatePPDOption(const PSDItemList &items);

    void setModalController(std::shared_ptr<QV27T4W8_CLS_VHWindowController> controller) { modal_ = std::move(controller); }
    const std::shared_ptr<QV27T4W8_CLS_PSDKeyConversion> &psdPpdConversion() const { return psdPpdConversion_; }

  protected:
    std::string viewName() const override { return kViewName; }

  private:
    std::shared_ptr<QV27T4W8_CLS_PSDKeyConversion> psdPpdConversion_;
    std::shared_ptr<QV27T4W8_CLS_VHWindowController> modal_;
    std::uint64_t delivery_ = 0;
    std::set<std::string> corrected_;
};

#endif // DIALOGEXT_PDE_PANELS_H
