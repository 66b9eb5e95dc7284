// The loadable module of the plug-in bundle: its principal class, which
// the print dialog finds through the bundle's metadata.
#include "module/PrincipalPlugin.h"

#include <platform/print_dialog.h>

QV27T4W8_CLS_QV27M4X8PDEPlugin::QV27T4W8_CLS_QV27M4X8PDEPlugin(std::shared_ptr<platform::Bundle> bundle)
    : bundle_(std::move(bundle)) {}

std::vector<std::shared_ptr<platform::PrintDialogPanel>>
QV27T4W8_CLS_QV27M4X8PDEPlugin::PDEPanelsForType(const std::string &, platform::PrintDialogHost *) {
    return {};
}

extern "C" __attribute__((visibility("default"))) platform::PrintDialogPlugin *
QV27T4W8_CLS_QV27M4X8PDEPlugin_initWithBundle(const std::shared_ptr<platform::Bundle> *bundle) {
    if (!bundle || !*bundle) return nullptr;
    return new QV27T4W8_CLS_QV27M4X8PDEPlugin(*bundle);
}
