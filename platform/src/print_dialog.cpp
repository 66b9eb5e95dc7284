/*
 * Loads a print dialog plug-in from a bundle: the module is loaded first, then its principal class
 * name plus a fixed suffix gives the factory symbol to call. Each failure returns null and, if the
 * caller passed an error string, a reason.
 */
#include "platform/print_dialog.h"

namespace platform {

PrintDialogPanel::~PrintDialogPanel() = default;
PrintDialogPlugin::~PrintDialogPlugin() = default;

std::unique_ptr<PrintDialogPlugin> loadPrintDialogPlugin(const std::shared_ptr<Bundle> &bundle,
                                                         std::string *error) {
    if (!bundle) {
        if (error) *error = "no bundle";
        return nullptr;
    }
    if (!bundle->load(error)) return nullptr;
    std::string principal = bundle->principalClassName();
    if (principal.empty()) {
        if (error) *error = "the bundle names no principal class";
        return nullptr;
    }
    void *symbol = bundle->symbol(principal + kPluginFactorySuffix);
    if (!symbol) {
        if (error) *error = "the module does not export " + principal;
        return nullptr;
    }
    auto factory = reinterpret_cast<PrintDialogPluginFactory>(symbol);
    // The caller owns the result; a null from the factory means refusal.
    std::unique_ptr<PrintDialogPlugin> plugin(factory(&bundle));
    if (!plugin && error) *error = principal + " refused the bundle";
    return plugin;
}

} // namespace platform
