/*
 * Prepares the settings database for a print job and answers the dialog's request for panels.
 * PDEPanelsForType first runs the metadata start-up, which builds the database once per plug-in
 * object and keeps it in the shared context, then syncs it with the print tickets, and only then
 * makes the panels. initWithBundle has to come before that, since the stored bundle supplies the
 * item lists, the converters, the value chains and the panel titles.
 */
#include "model/PDEPlugin.h"

#include "features/CustomPaperSizeLoader.h"
#include "features/RemoveRegisterController.h"
#include "features/SPModel.h"
#include "model/MeasurementUnitConverter.h"
#include "model/PDEPanels.h"
#include "model/PPDStores.h"
#include "model/PrintSettingsSync.h"
#include "model/ValueChain.h"

#include <platform/locale.h>

namespace {

const char kExceptions[] = "printsettings_exceptions";
const char kPermanentItems[] = "permanent_psditems";
const char kUnitPrefixes[] = "measurement_unit_prefixes";
const char kMetricItem[] = "use_metric_system";
const char *const kPresetFiles[] = {"watermark_presets", "color_presets", "specialtoner_presets"};

// One simple panel: the text key of its title, the kind it reports to the dialog and the view it
// loads. The kinds are the system's own, which is how these panels take the place of the built-in
// ones.
struct SimplePanel {
    const char *nameKey, *kind, *view;
};
const SimplePanel kLayout = {"pdeview_layout", "com.apple.print.pde.LayoutUserOptionKind", "LayoutPDEViewReplacement"};
// The title key need not resemble the kind: this row shows the "pdeview_paper" text for the colour
// matching kind.
const SimplePanel kColour = {"pdeview_paper", "com.apple.print.pde.ColorMatchingKind", "ColorPDEViewReplacement"};
const SimplePanel kPaper = {"pdeview_etc", "com.apple.print.pde.PaperHandlingKind", "PaperPDEViewReplacement"};
const SimplePanel kCover = {"pdeview_version", "com.apple.print.pde.CoverPageKind", "CoverPDEViewReplacement"};

// The host belongs to the print dialog; the context only points at it.
std::shared_ptr<platform::PrintDialogHost> unowned(platform::PrintDialogHost *host) {
    // The empty deleter means that dropping the last reference does not delete the host, so the
    // host must outlive every use made through this pointer.
    return std::shared_ptr<platform::PrintDialogHost>(host, [](platform::PrintDialogHost *) {});
}

} // namespace

bool QV27T4W8_CLS_VarnholtPDEPlugin::initWithBundle(std::shared_ptr<platform::Bundle> bundle) {
    bundle_ = std::move(bundle);
    return bundle_ != nullptr;
}

std::shared_ptr<QV27T4W8_CLS_CapsDB> QV27T4W8_CLS_VarnholtPDEPlugin::VH_createCapsDBWithBundle(
    const std::shared_ptr<platform::Bundle> &bundle, platform::PrintDialogHost *host) {
    // A null host gives a null handle, and missing keywords fall back to empty text, so the
    // database is still requested.
    platform::PpdHandle handle = host ? host->ppdFile() : nullptr;
    auto ppd = PPD::ppdWithPPDStruct(handle);
    auto db = QV27T4W8_CLS_CapsDB::capsDBWithDirectory(ppd->ppdValueForKey("QXPsdDirectory").value_or(""), handle,
                                                       ppd->ppdValueForKey("QXPsdModelName").value_or(""));
    // The loaders fill the database just made. The halftone loader extends an item that must
    // already exist and does nothing without it.
    QV27T4W8_CLS_CustomPaperSizeLoader(ppd).updateCapsDB(*db);
    QV27T4W8_CLS_HalftoneLoader(ppd).updateCapsDB(*db);
    QV27T4W8_CLS_VHSpecialTonerNameLoader(ppd).updateCapsDB(*db);
    if (bundle)
        if (auto path = bundle->pathForResource(kPermanentItems, "plist"))
            QV27T4W8_CLS_PSDValuePPDStore(ppd, *path).loadValuesToCapsDB(*db);
    // Set after the stored values, so the current system setting wins even if the permanent list
    // names this item too.
    db->setValue(QV27T4W8_CLS_Value::valueWithString(platform::uses_metric_system() ? "yes" : "no"), kMetricItem);
    return db;
}

void QV27T4W8_CLS_VarnholtPDEPlugin::VH_initMetadataWithCallback(platform::PrintDialogHost *host) {
    // Read before metadata_ is assigned below, because the end of the method still has to know
    // whether this was the first call.
    bool first = !metadata_;
    if (first) {
        auto db = VH_createCapsDBWithBundle(bundle_, host);
        auto ppd = PPD::ppdWithPPDStruct(host ? host->ppdFile() : nullptr);
        metadata_ = QV27T4W8_CLS_Metadata::sharedInstance();
        metadata_->initWithCapsDB(db, unowned(host), bundle_, ppd, QV27T4W8_CLS_SPModel::model());
    }
    // Runs on each call, not only the first, and only after the context has its database.
    for (const char *preset : kPresetFiles) QV27T4W8_CLS_RemoveRegisterController::updateCapsDBWithFirstDefaultDataSet(preset);
    // One chapter refresher per core: later requests keep it.
    if (!refresher_) {
        refresher_ = QV27T4W8_CLS_ChapterRefresh::start();
        metadata_->anyDaemons().push_back(refresher_);
    }
    // Converters and value chains are started on the first call only; a second pass would append
    // them to the daemon list again. Both read their tables from the bundle.
    if (!first || !bundle_) return;
    auto db = metadata_->capsDB();
    for (auto &converter : QV27T4W8_CLS_MeasurementUnitConverter::registerConvertersWithPlistName(kUnitPrefixes, db, *bundle_))
        metadata_->anyDaemons().push_back(converter);
    for (auto &daemon : QV27T4W8_CLS_ValueChainDaemon::activateDaemonsWithBundle(*bundle_, db))
        metadata_->anyDaemons().push_back(daemon);
}

std::vector<std::shared_ptr<platform::PrintDialogPanel>> QV27T4W8_CLS_VarnholtPDEPlugin::PDEPanelsForType(
    const std::string &type, platform::PrintDialogHost *host) {
    std::vector<std::shared_ptr<platform::PrintDialogPanel>> panels;
    VH_initMetadataWithCallback(host);
    QV27T4W8_CLS_VHSyncValuesDelegate sync(metadata_->capsDB(), host, itemNamesOfBundleList(bundle_.get(), kExceptions));
    // The tickets are read before they are written: in the reverse order the database would
    // overwrite the job's settings before having taken them in.
    sync.syncValuesFromPrintTickets();
    sync.syncValuesToPrintTickets();
    // Other panel types still get the start-up and the sync above, but an empty list.
    if (type != platform::kPrinterPanelType) return panels;
    auto simple = [&](const SimplePanel &p) {
        // Without a bundle the key itself becomes the title, for example "pdeview_layout".
        std::string name = bundle_ ? bundle_->localizedString(p.nameKey) : p.nameKey;
        return std::make_shared<QV27T4W8_CLS_SimplePDEPanel>(host, bundle_, name, p.kind, p.view);
    };
    panels.push_back(simple(kLayout));
    panels.push_back(simple(kColour));
    panels.push_back(simple(kPaper));
    panels.push_back(QV27T4W8_CLS_VarnholtPDEPanel::initWithCallback(host, bundle_));
    panels.push_back(simple(kCover));
    return panels;
}
