// The print-dialog side of a dialog plug-in: the protocol a plug-in's
// principal class answers and the loading of a plug-in bundle.
#ifndef PLATFORM_PRINT_DIALOG_H
#define PLATFORM_PRINT_DIALOG_H

#include "platform/bundle.h"
#include "platform/print_job.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// The panel type under which the dialog asks for its printer panels.
constexpr char kPrinterPanelType[] = "BDB091F4-E57F-11D3-B5CC-0050E4603277";

// What the dialog asks of each panel a plug-in hands it.
class PrintDialogPanel {
  public:
    virtual ~PrintDialogPanel();
    virtual std::string panelName() = 0;
    virtual std::string panelKind() = 0;
    virtual bool shouldHide() = 0;
    virtual void willShow() = 0;
    virtual std::vector<std::pair<std::string, std::string>> summaryInfo() = 0;
    virtual std::vector<std::string> supportedPPDOptionKeys() = 0;
    virtual void PPDOptionKeyValueDidChange(const std::string &option, const std::string &choice) = 0;
    virtual bool restoreValuesAndReturnError(std::string *error) = 0;
    virtual bool saveValuesAndReturnError(std::string *error) = 0;
    virtual bool shouldPrint() = 0;
    virtual bool shouldShowHelp() = 0;
};

// The principal class of a dialog plug-in.
class PrintDialogPlugin {
  public:
    virtual ~PrintDialogPlugin();
    virtual std::vector<std::shared_ptr<PrintDialogPanel>> PDEPanelsForType(const std::string &type,
                                                                           PrintDialogHost *host) = 0;
};

// A module exports, under its principal class's name followed by this
// suffix, a C function that makes the class for the bundle:
//   extern "C" PrintDialogPlugin *<PrincipalClass>_initWithBundle(
//       const std::shared_ptr<Bundle> *bundle);
constexpr char kPluginFactorySuffix[] = "_initWithBundle";
using PrintDialogPluginFactory = PrintDialogPlugin *(*)(const std::shared_ptr<Bundle> *bundle);

// Loads the bundle's module and makes its principal class; none, with a
// message, when the module or its factory is missing. The plug-in must be
// released before the bundle.
std::unique_ptr<PrintDialogPlugin> loadPrintDialogPlugin(const std::shared_ptr<Bundle> &bundle,
                                                         std::string *error = nullptr);

} // namespace platform

#endif // PLATFORM_PRINT_DIALOG_H
