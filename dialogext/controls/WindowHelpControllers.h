// The controllers that open a modal window and the help of the dialog.
#ifndef DIALOGEXT_WINDOW_HELP_CONTROLLERS_H
#define DIALOGEXT_WINDOW_HELP_CONTROLLERS_H

#include "model/dialogext_export.h"

#include <platform/controls.h>
#include <platform/view.h>
#include <platform/view_resource.h>

#include <memory>
#include <string>

// A window controller whose window resource is looked up in the plug-in's
// bundle.
class DIALOGEXT_API QV27T4W8_CLS_InBundleWindowController : public platform::WindowController {
  public:
    QV27T4W8_CLS_InBundleWindowController();
    // Loads the named window resource of the shared context's bundle.
    bool initWithWindowNibName(const std::string &name);
};

class DIALOGEXT_API QV27T4W8_CLS_VHWindowController : public platform::Object, public platform::WindowDelegate {
  public:
    explicit QV27T4W8_CLS_VHWindowController(std::string xibName = "");
    void awakeFromNib() override;
    void VH_assertUserDefinedRuntimeAttributes() {}
    // Loads the window of the bundle's view file xibName and runs it
    // modally, as its delegate; returns once the run ends.
    void showModalWindow();
    // Ends the modal run with code 0.
    void windowWillClose(platform::Window &window) override;
    const std::string &xibName() const { return xibName_; }
    void setXibName(std::string name) { xibName_ = std::move(name); }
    const std::shared_ptr<QV27T4W8_CLS_InBundleWindowController> &windowController() const { return windowController_; }

  private:
    std::string xibName_;
    std::shared_ptr<QV27T4W8_CLS_InBundleWindowController> windowController_;
};

// Opens the printer's help book (from the bundle the PPD's
// "APPrinterUtilityPath" names) at the anchor of a setting's value, of the
// selected tab, or a fixed one.
class DIALOGEXT_API QV27T4W8_CLS_VHHelpController : public platform::Object {
  public:
    QV27T4W8_CLS_VHHelpController();
    void showHelp();
    bool registerHelpBook();
    void showHelpWithPSDItem();
    void showHelpForCurrentTab();
    void openHelpAnchor(const std::string &anchor);
    std::string bookName, anchor, anchor2, anchor3, anchor4, itemName;
    std::weak_ptr<platform::TabView> relatedTabView;
};

#endif // DIALOGEXT_WINDOW_HELP_CONTROLLERS_H
