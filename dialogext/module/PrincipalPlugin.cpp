// The loadable module of the plug-in bundle: its principal class, which
// the print dialog finds through the bundle's metadata.
#include "module/PrincipalPlugin.h"

QV27T4W8_CLS_QV27M4X8PDEPlugin::QV27T4W8_CLS_QV27M4X8PDEPlugin(std::shared_ptr<platform::Bundle> bundle)
    : plugin_(std::make_shared<QV27T4W8_CLS_VarnholtPDEPlugin>()) {
    plugin_->initWithBundle(std::move(bundle));
}

std::vector<std::shared_ptr<platform::PrintDialogPanel>>
QV27T4W8_CLS_QV27M4X8PDEPlugin::PDEPanelsForType(const std::string &type, platform::PrintDialogHost *host) {
    return plugin_->PDEPanelsForType(type, host);
}

extern "C" __attribute__((visibility("default"))) platform::PrintDialogPlugin *
QV27T4W8_CLS_QV27M4X8PDEPlugin_initWithBundle(const std::shared_ptr<platform::Bundle> *bundle) {
    // A missing bundle still gives the principal object; its core refuses it.
    return new QV27T4W8_CLS_QV27M4X8PDEPlugin(bundle ? *bundle : nullptr);
}
