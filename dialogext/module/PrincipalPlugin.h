// The principal class of the dialog plug-in bundle: it forwards to the
// plug-in core.
#ifndef DIALOGEXT_PRINCIPAL_PLUGIN_H
#define DIALOGEXT_PRINCIPAL_PLUGIN_H

#include "model/PDEPlugin.h"

#include <platform/bundle.h>
#include <platform/print_dialog.h>

#include <memory>
#include <string>
#include <vector>

class QV27T4W8_CLS_QV27M4X8PDEPlugin : public platform::PrintDialogPlugin {
  public:
    explicit QV27T4W8_CLS_QV27M4X8PDEPlugin(std::shared_ptr<platform::Bundle> bundle);
    std::vector<std::shared_ptr<platform::PrintDialogPanel>> PDEPanelsForType(const std::string &type,
                                                                             platform::PrintDialogHost *host) override;
    const std::shared_ptr<QV27T4W8_CLS_VarnholtPDEPlugin> &plugin() const { return plugin_; }

  private:
    std::shared_ptr<QV27T4W8_CLS_VarnholtPDEPlugin> plugin_;
};

#endif // DIALOGEXT_PRINCIPAL_PLUGIN_H
