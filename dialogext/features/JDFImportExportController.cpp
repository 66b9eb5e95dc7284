/*
 * Runs the export and import buttons of the dialog: a file panel, the work of a
 * JDFImportExportModel, then a warning if something went wrong. Export warns only on failure.
 * Import reads the ticket, applies the settings and then the special pages, and gathers from each
 * step what could not be taken over into a single warning. A fresh model is made for each run, so
 * no data of an earlier import is carried along.
 */
#include "features/JDFImportExport.h"

#include "controls/MORVLocalizer.h"
#include "controls/StringDrawingSize.h"
#include "controls/VHLocalizer.h"
#include "controls/VHViewIF.h"
#include "model/Metadata.h"

#include <platform/application.h>

namespace {

const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_JDFImportExportController>("QV27T4W8_CLS_JDFImportExportController"),
     true);

// The warning widened to its text: the text's width in the system font plus 100.
void showWideWarning(const std::string &informative) {
    auto alert = std::make_shared<platform::Alert>();
    alert->setMessageText(lookupText("dialog_warning"));
    alert->addButton(lookupText("ok"));
    alert->setInformativeText(informative);
    alert->setIcon(platform::Image::named("NSCaution"));
    alert->setWidth(VH_lineSizeWithMultilineText(informative, platform::Font::system()).width + 100);
    alert->runModal();
}

} // namespace

QV27T4W8_CLS_JDFImportExportController::QV27T4W8_CLS_JDFImportExportController() {
    declareClass("QV27T4W8_CLS_JDFImportExportController");
    addAttribute("importButton", [this](const platform::Value &v) { importButton_ = v.toObject(); },
                 [this] { return platform::Value(importButton_.lock()); });
    addAttribute("exportButton", [this](const platform::Value &v) { exportButton_ = v.toObject(); },
                 [this] { return platform::Value(exportButton_.lock()); });
    addMethod("importJDF:", [this](const platform::Value &) {
        importJDF();
        return platform::Value();
    });
    addMethod("exportJDF:", [this](const platform::Value &) {
        exportJDF();
        return platform::Value();
    });
}

std::set<std::string> QV27T4W8_CLS_JDFImportExportController::localizedNameSetForPSDItems(
    const PSDItemList &items, const std::vector<std::string> &keys) {
    // A set, so an item reported by several steps appears once, and the names come out sorted. An
    // item without a long name goes by its short one.
    std::set<std::string> names;
    for (const auto &item : items) {
        if (!item) continue;
        auto longName = QV27T4W8_CLS_VHLocalizer::localizedLongNameForItem(item);
        names.insert(longName && !longName->empty() ? *longName
                                                    : QV27T4W8_CLS_MORVLocalizer::localizedShortNameForItem(item));
    }
    for (const auto &key : keys) names.insert(lookupText(key));
    return names;
}

void QV27T4W8_CLS_JDFImportExportController::showAlertForItems(const PSDItemList &items,
                                                               const std::vector<std::string> &keys) {
    std::string list;
    // Each name starts its own line; the extra line break after the heading leaves a blank line
    // before the list.
    for (const auto &name : localizedNameSetForPSDItems(items, keys)) list += "\n- " + name;
    showWideWarning(lookupText("import_conversion_error") + "\n" + list);
}

void QV27T4W8_CLS_JDFImportExportController::VH_showAlertForWordingID(const std::string &key) {
    showWideWarning(lookupText(key));
}

void QV27T4W8_CLS_JDFImportExportController::exportJDF() {
    auto panel = platform::FilePanel::savePanel();
    panel->allowedFileTypes = {"jdf"};
    if (panel->runModal() != platform::kModalResponseOK) return;
    QV27T4W8_CLS_JDFImportExportModel model;
    // A failed export says so instead of looking like success.
    if (!model.exportJDFTicket(panel->path())) VH_showAlertForWordingID("export_jdf_error");
}

void QV27T4W8_CLS_JDFImportExportController::importJDF() {
    auto panel = platform::FilePanel::openPanel();
    panel->canChooseFiles = true;
    panel->canChooseDirectories = false;
    panel->allowsMultipleSelection = false;
    panel->allowedFileTypes = {"jdf"};
    if (panel->runModal() != platform::kModalResponseOK) return;
    QV27T4W8_CLS_JDFImportExportModel model;
    int result = model.createImportData(panel->path());
    // Nothing has been changed yet at this point, so a ticket that cannot be read leaves the
    // settings as they were. With -1 the import goes on with what was converted.
    if (result == -2) {
        VH_showAlertForWordingID("import_jdf_syntax_error");
        return;
    }
    std::vector<std::string> unconverted;
    if (result == -1) unconverted = model.errorPsdItem();
    // A failure that names no item still warns, with a line of its own.
    const bool unnamed = result == -1 && unconverted.empty();
    // Settings go first: updateCapsDB puts items back to their defaults, and run later it could
    // overwrite the "psp_list" value that updateSPModel writes.
    PSDItemList items = model.updateCapsDB();
    // A special page that could not be read is named by the list it belongs to.
    if (!model.updateSPModel()) unconverted.push_back("psp_list");
    std::vector<std::string> keys;
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    // A name the database knows is shown by its item's localised name; any other is looked up as a
    // text key.
    for (const auto &name : unconverted) {
        if (auto item = db ? db->item(name) : nullptr)
            items.push_back(item);
        else
            keys.push_back(name);
    }
    if (unnamed) keys.push_back("import_partial_error");
    if (!items.empty() || !keys.empty()) showAlertForItems(items, keys);
}
