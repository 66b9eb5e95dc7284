// A headless print dialog: loads the plug-in from its bundle over a
// generated queue PPD, asks for the printer panels, changes a few settings
// as the panel's controls would, saves, and prints what reached the job.
// Every file it writes goes to its run folder; a step that fails says so
// and fails the road.
#include "PpdFixture.h"
#include "example_support.h"

#include "controls/Diagnostics.h"
#include "features/JDFImportExport.h"
#include "features/SPModel.h"
#include "model/CapsDB.h"
#include "model/Metadata.h"
#include "model/PDEPanels.h"

#include <platform/drawing.h>
#include <platform/driver_identity.h>
#include <platform/print_dialog.h>
#include <platform/view_resource.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <iostream>
#include <map>
#include <dirent.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The defaults lie beside the program, wherever it was built or copied:
// the bundle in its folder, the run folder beside that folder.
std::string defaultBundle(const char *argv0) {
    return example_support::programFolder(argv0) + "/Dialogext.bundle";
}

std::string usageText(const char *argv0) {
    return "usage: dialogext_dialog_host [bundle [run-folder]]\n"
           "Loads the print-dialog plug-in from its bundle over a generated queue PPD,\n"
           "changes a few settings as the panels' controls would, saves and prints what\n"
           "reached the print settings; draws the panels and the special-pages dialogs\n"
           "as PNG files, makes a stand-alone host application (DialogHost.app) and\n"
           "exports the settings to dialog-ticket.jdf and imports them back, all in\n"
           "the run folder. Exit status 1 when a step fails.\n"
           "  bundle      the plug-in's bundle (default:\n"
           "              " +
           defaultBundle(argv0) +
           ")\n"
           "  run-folder  where its files go, made with its missing parents (default:\n"
           "              " +
           example_support::runFolder(argv0) +
           ")\n"
           "  -h, --help  this text\n";
}

// A step that failed, with the file and the system's reason.
bool failed(const std::string &step, const std::string &path) {
    std::cerr << "dialog_host: " << step << " " << path << ": " << example_support::systemError() << "\n";
    return false;
}

// A picture of a view; false, with the reason, when it cannot be written.
bool drawn(const platform::View &view, const std::string &path) {
    errno = 0;
    if (!platform::write_view_png(view, path)) return failed("cannot draw", path);
    std::cout << "  drawn " << path << "\n";
    return true;
}

// The run folder, made with its missing parents: false when it is no folder.
bool makeRunFolder(const std::string &runDir) {
    errno = 0;
    if (!example_support::makeFolders(runDir, 0755)) return failed("cannot make the run folder", runDir);
    struct stat folder;
    if (stat(runDir.c_str(), &folder) != 0) return failed("cannot use the run folder", runDir);
    if (!S_ISDIR(folder.st_mode)) {
        errno = ENOTDIR;
        return failed("cannot use the run folder", runDir);
    }
    return true;
}

void set(const std::string &item, const std::string &value) {
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    bool taken = db && db->setValue(QV27T4W8_CLS_Value::valueWithString(value), item);
    std::cout << "  set " << item << " = " << value << (taken ? "" : " (refused)") << "\n";
}

std::map<std::string, std::string> settingsNow() {
    std::map<std::string, std::string> values;
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    if (db)
        for (const auto &item : db->itemList()) values[item->name()] = item->value() ? item->value()->stringValue() : "";
    return values;
}

std::string recordsNow() {
    std::string out;
    auto model = QV27T4W8_CLS_Metadata::sharedInstance()->specialPagesModel();
    if (model)
        for (const auto &record : model->allRecords()) {
            std::string range;
            if (auto chapter = std::dynamic_pointer_cast<QV27T4W8_CLS_ChapterRecord>(record))
                range = QV27T4W8_CLS_SPRecord::rangeStringWithRange(chapter->pageRange());
            if (auto exception = std::dynamic_pointer_cast<QV27T4W8_CLS_ExceptionRecord>(record))
                range = QV27T4W8_CLS_SPRecord::rangeStringWithRange(exception->pageRange());
            out += std::string(out.empty() ? "" : ", ") + (record->type() ? record->type() : "?") + " " + range;
        }
    return out;
}

// The special-pages list as a picture.
bool drawSpecialPagesList(const platform::Bundle &bundle, const std::string &runDir) {
    auto list = std::make_shared<platform::ViewController>();
    if (!list->loadView("SPSpecialPagesView", bundle) || !list->view()) return true;
    return drawn(*list->view(), runDir + "/dialog-special-pages.png");
}

// Two of the special-page dialogs as pictures. Drawn before the road adds its
// pages: an open exception dialog fills its mini list, which the import that
// follows does not refill while no dialog is open.
bool drawSpecialPageDialogs(const platform::Bundle &bundle, const std::string &runDir) {
    bool all = true;
    for (const char *name : {"SPChapterWindow", "SPExceptionWindow"}) {
        auto window = std::make_shared<platform::WindowController>();
        if (!window->loadWindow(name, bundle) || !window->window()) continue;
        all = drawn(*window->window()->contentView(), runDir + "/dialog-" + name + ".png") && all;
    }
    return all;
}

// Each printer panel's view, bound to the settings database, as a picture.
bool drawPanels(const std::vector<std::shared_ptr<platform::PrintDialogPanel>> &panels, const std::string &runDir) {
    static const std::map<std::string, std::string> kPictureNames = {
        {"LayoutPDEViewReplacement", "layout"}, {"ColorPDEViewReplacement", "colour"},
        {"PaperPDEViewReplacement", "paper"},   {"TrayPDEViewReplacement", "professional-settings"},
        {"CoverPDEViewReplacement", "version"}};
    bool all = true;
    for (const auto &panel : panels) {
        auto base = std::dynamic_pointer_cast<QV27T4W8_CLS_PDEPanelBase>(panel);
        auto simple = std::dynamic_pointer_cast<QV27T4W8_CLS_SimplePDEPanel>(panel);
        const std::string viewName = simple ? simple->panelViewName() : QV27T4W8_CLS_VarnholtPDEPanel::kViewName;
        auto name = kPictureNames.find(viewName);
        auto view = base ? base->panelView() : nullptr;
        if (!view || name == kPictureNames.end()) {
            std::cout << "  panel \"" << panel->panelName() << "\": no view " << viewName << "\n";
            continue;
        }
        all = drawn(*view, runDir + "/dialog-panel-" + name->second + ".png") && all;
    }
    return all;
}

// The road's special pages: two chapters and an exception page, stapled.
void addRoadPages() {
    auto model = QV27T4W8_CLS_Metadata::sharedInstance()->specialPagesModel();
    if (!model) return;
    set("staple", "topleft");
    model->addRecord(QV27T4W8_CLS_ChapterRecord::recordWithRange({1, 4}));
    model->addRecord(QV27T4W8_CLS_ChapterRecord::recordWithRange({5, 0}));
    model->addRecord(std::make_shared<QV27T4W8_CLS_ExceptionRecord>(SPPageRange{3, 2}));
    QV27T4W8_CLS_SPTableDataFactory::refreshTableItem("psp_list");
}

// Exports the settings with special pages to a JDF file, changes them,
// imports the file back and prints what differs from before the export.
// Only the ticket this run exported is imported: an earlier run's goes first.
bool jdfRoundTrip(const std::string &runDir) {
    auto model = QV27T4W8_CLS_Metadata::sharedInstance()->specialPagesModel();
    if (!model) return true;
    const auto before = settingsNow();
    const std::string pagesBefore = recordsNow();
    const std::string path = runDir + "/dialog-ticket.jdf";
    errno = 0;
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        std::cout << "  export: failed\n";
        return failed("cannot remove the earlier ticket", path);
    }
    errno = 0;
    if (!QV27T4W8_CLS_JDFImportExportModel().exportJDFTicket(path)) {
        std::cout << "  export: failed\n";
        return failed("cannot export the ticket", path);
    }
    std::cout << "  export: written " << path << "\n";
    std::cout << "  special pages exported: " << pagesBefore << "\n";
    set("staple", "off");
    model->removeAllRecords();
    QV27T4W8_CLS_JDFImportExportModel import;
    int result = import.createImportData(path);
    PSDItemList refused = import.updateCapsDB();
    import.updateSPModel();
    std::cout << "  import: result " << result << ", " << refused.size() << " items not as imported\n";
    std::cout << "  special pages imported: " << recordsNow() << "\n";
    int differing = 0;
    for (const auto &entry : settingsNow()) {
        auto old = before.find(entry.first);
        if (old == before.end() || old->second == entry.second) continue;
        if (++differing <= 8)
            std::cout << "    differs: " << entry.first << " was \"" << old->second << "\", now \"" << entry.second << "\"\n";
    }
    std::cout << "  " << differing << " settings differ after the round trip\n";
    if (result == -2) std::cerr << "dialog_host: cannot import the ticket " << path << "\n";
    return result != -2;
}

// A stand-alone host application's bundle: the plug-in's resources and a
// queue PPD of its own; empty when it cannot be made.
std::string makeHostBundle(const platform::Bundle &plugin, const std::string &runDir, const std::string &ppdText) {
    const std::string app = runDir + "/DialogHost.app";
    for (const std::string &dir : {app, app + "/Contents", app + "/Contents/Resources"})
        if (!makeRunFolder(dir)) return "";
    const std::string resources = plugin.resourcesPath();
    bool linked = true;
    if (DIR *dir = opendir(resources.c_str())) {
        while (struct dirent *entry = readdir(dir)) {
            std::string name = entry->d_name;
            if (name == "." || name == "..") continue;
            std::string link = app + "/Contents/Resources/" + name;
            unlink(link.c_str());
            errno = 0;
            if (symlink((resources + "/" + name).c_str(), link.c_str()) != 0) linked = failed("cannot link", link);
        }
        closedir(dir);
    }
    // Written afresh: the delegate must not start from an earlier run's PPD.
    const std::string ppd = app + "/Contents/Resources/host.ppd";
    errno = 0;
    std::ofstream out(ppd, std::ios::trunc);
    out << ppdText;
    out.close();
    if (!out) {
        failed("cannot write", ppd);
        return "";
    }
    return linked ? app : "";
}

// The road's steps that write files, all into runDir; false when one failed.
bool fileSteps(const platform::Bundle &bundle, std::vector<std::shared_ptr<platform::PrintDialogPanel>> &panels,
               const std::string &runDir) {
    if (!makeRunFolder(runDir)) return false;
    std::cout << "printer panels:\n";
    bool ok = drawPanels(panels, runDir);
    panels.clear();
    // From here on a stand-alone host application runs the dialog's pages:
    // its delegate builds the shared context from the PPD in its own bundle.
    std::string app = makeHostBundle(bundle, runDir, fixture::basePpd("", bundle.resourcesPath()));
    if (app.empty()) return false;
    auto delegate = QV27T4W8_CLS_AppDelegateImpl::initWithPPD(nullptr, platform::Bundle::open(app));
    bool started = delegate->applicationWillFinishLaunching();
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    std::cout << "stand-alone host " << app << ": " << (started ? "started" : "no PPD") << ", "
              << (db ? db->count() : 0) << " items\n";
    if (!started) std::cerr << "dialog_host: the stand-alone host did not start from " << app << "\n";
    ok = started && ok;
    std::cout << "special pages:\n";
    ok = drawSpecialPageDialogs(bundle, runDir) && ok;
    addRoadPages();
    ok = drawSpecialPagesList(bundle, runDir) && ok;
    std::cout << "JDF export and import:\n";
    return jdfRoundTrip(runDir) && ok;
}

} // namespace

int main(int argc, char **argv) {
    example_support::CommandLine line;
    const int usage = example_support::parseCommandLine(argc, argv, usageText(argv[0]).c_str(), {}, 2, line);
    if (usage >= 0) return usage;
    // As a desktop application starts: the dialog runs in the user's locale.
    std::setlocale(LC_ALL, "");
    example_support::useLocaleForNames();
    const std::string bundlePath = line.operand(0, defaultBundle(argv[0]));
    const std::string runDir = line.operand(1, example_support::runFolder(argv[0]));
    auto bundle = platform::Bundle::open(bundlePath);
    if (!bundle) {
        std::cerr << "dialog_host: no bundle at " << bundlePath << "\n";
        return 1;
    }
    platform::PropertyList map = platform::PropertyList::dictionary({{"staple", "Staple"}, {"punch", "PunchUnit"}});
    fixture::OpenedPpd ppd(fixture::basePpd(fixture::chunkLines("QXPsdPpdConversionMap", map), bundle->resourcesPath()));
    if (!ppd.handle()) {
        std::cerr << "dialog_host: " << ppd.error() << "\n";
        return 1;
    }
    auto printer = std::make_shared<platform::RecordingPrinter>("road-queue");
    platform::PpdPrintDialogHost host(ppd.document(), printer);
    std::string error;
    auto plugin = platform::loadPrintDialogPlugin(bundle, &error);
    if (!plugin) {
        std::cerr << "dialog_host: " << error << "\n";
        return 1;
    }
    auto panels = plugin->PDEPanelsForType(platform::kPrinterPanelType, &host);
    std::cout << "dialog road: " << bundle->identifier() << ", " << panels.size() << " panels\n";
    for (const auto &panel : panels)
        std::cout << "  panel \"" << panel->panelName() << "\" " << panel->panelKind() << (panel->shouldHide() ? " hidden" : "")
                  << "\n";
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    std::cout << "settings database: " << (db ? db->count() : 0) << " items\n";
    set("staple", "topleft");
    set("punch", "2holes");
    set("jobname", "Road job");
    set("margin_mm", "210");
    set("copies", "0");
    for (const auto &panel : panels) panel->saveValuesAndReturnError(nullptr);
    const auto &values = host.printSettings()->values();
    std::cout << "print settings: " << values.size() << " values, those of the changed items:\n";
    for (const char *name : {"staple", "punch", "jobname", "margin_mm", "copies"}) {
        auto found = values.find(std::string(platform::kDriverKeyPrefix) + name);
        if (found != values.end()) std::cout << "  " << found->first << " = " << found->second << "\n";
    }
    std::cout << "marked PPD choices:\n";
    for (const auto &option : platform::ppdOptionKeywords(host.ppdFile()))
        std::cout << "  " << option << " = " << platform::ppdMarkedChoice(host.ppdFile(), option).value_or("(none)") << "\n";
    std::cout << "summary of \"" << panels.at(0)->panelName() << "\":";
    auto summary = panels.at(0)->summaryInfo();
    if (summary.empty()) std::cout << " (no bound controls)";
    std::cout << "\n";
    for (const auto &entry : summary) std::cout << "  " << entry.first << ": " << entry.second << "\n";
    const bool ok = fileSteps(*bundle, panels, runDir);
    panels.clear();
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
    plugin.reset();
    return ok ? 0 : 1;
}
