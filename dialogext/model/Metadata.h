// The shared context of the dialog plug-in: every class reaches the
// settings database, the print dialog host, the bundle, the PPD and the
// special-pages model through the one context of the process.
#ifndef DIALOGEXT_METADATA_H
#define DIALOGEXT_METADATA_H

#include "model/dialogext_export.h"

#include <platform/bundle.h>
#include <platform/print_job.h>
#include <platform/property_list.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QV27T4W8_CLS_CapsDB;
class QV27T4W8_CLS_SPModel;
class PPD;

class DIALOGEXT_API QV27T4W8_CLS_Metadata {
  public:
    // PPD keyword to the custom preset data sets kept for the dialog.
    using UserSettingsStore = std::map<std::string, platform::PropertyList>;
    // Keeps long-lived observers alive; the change notifier holds them weakly.
    using Daemons = std::vector<std::shared_ptr<void>>;

    // The one context of the process, created on the first call (under a
    // lock) with the bundle that holds the plug-in's code; never freed.
    static std::shared_ptr<QV27T4W8_CLS_Metadata> sharedInstance();

    // Fills the five fields and starts userSettingsStore and anyDaemons empty.
    QV27T4W8_CLS_Metadata &initWithCapsDB(std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB,
                                          std::shared_ptr<platform::PrintDialogHost> callback,
                                          std::shared_ptr<platform::Bundle> bundle,
                                          std::shared_ptr<PPD> ppdObject,
                                          std::shared_ptr<QV27T4W8_CLS_SPModel> specialPagesModel);

    const std::shared_ptr<QV27T4W8_CLS_CapsDB> &capsDB() const { return capsDB_; }
    const std::shared_ptr<platform::PrintDialogHost> &callback() const { return callback_; }
    const std::shared_ptr<platform::Bundle> &bundle() const { return bundle_; }
    const std::shared_ptr<PPD> &ppdObject() const { return ppdObject_; }
    const std::shared_ptr<QV27T4W8_CLS_SPModel> &specialPagesModel() const { return specialPagesModel_; }
    UserSettingsStore &userSettingsStore() { return userSettingsStore_; }
    Daemons &anyDaemons() { return anyDaemons_; }

    // The bundle's localised text for key; the key itself without a bundle.
    static std::string localizedString(const std::string &key);

    QV27T4W8_CLS_Metadata(const QV27T4W8_CLS_Metadata &) = delete;
    QV27T4W8_CLS_Metadata &operator=(const QV27T4W8_CLS_Metadata &) = delete;

  private:
    QV27T4W8_CLS_Metadata() = default;

    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    std::shared_ptr<platform::PrintDialogHost> callback_;
    std::shared_ptr<platform::Bundle> bundle_;
    std::shared_ptr<PPD> ppdObject_;
    std::shared_ptr<QV27T4W8_CLS_SPModel> specialPagesModel_;
    UserSettingsStore userSettingsStore_;
    Daemons anyDaemons_;
};

#endif // DIALOGEXT_METADATA_H
