// The plug-in core behind the bundle's principal class: the start-up that
// builds the settings database, fills the shared context, starts the
// long-lived observers, syncs with the job and makes the five panels.
#ifndef DIALOGEXT_PDE_PLUGIN_H
#define DIALOGEXT_PDE_PLUGIN_H

#include "model/CapsDB.h"
#include "model/Metadata.h"
#include "model/dialogext_export.h"

#include <platform/print_dialog.h>

#include <memory>
#include <string>
#include <vector>

class QV27T4W8_CLS_ChapterRefresh;

class DIALOGEXT_API QV27T4W8_CLS_VarnholtPDEPlugin {
  public:
    // False without a bundle.
    bool initWithBundle(std::shared_ptr<platform::Bundle> bundle);
    std::vector<std::shared_ptr<platform::PrintDialogPanel>> PDEPanelsForType(const std::string &type,
                                                                             platform::PrintDialogHost *host);
    void VH_initMetadataWithCallback(platform::PrintDialogHost *host);
    std::shared_ptr<QV27T4W8_CLS_CapsDB> VH_createCapsDBWithBundle(const std::shared_ptr<platform::Bundle> &bundle,
                                                                   platform::PrintDialogHost *host);
    const std::shared_ptr<platform::Bundle> &bundle() const { return bundle_; }
    const std::shared_ptr<QV27T4W8_CLS_Metadata> &metadata() const { return metadata_; }

  private:
    std::shared_ptr<platform::Bundle> bundle_;
    std::shared_ptr<QV27T4W8_CLS_Metadata> metadata_;
    std::shared_ptr<QV27T4W8_CLS_ChapterRefresh> refresher_;
};

#endif // DIALOGEXT_PDE_PLUGIN_H
