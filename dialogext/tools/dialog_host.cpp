// A headless print dialog: loads the plug-in from its bundle over a
// generated queue PPD, asks for the printer panels, changes a few settings
// as the panel's controls would, saves, and prints what reached the job.
#include "PpdFixture.h"

#include "model/CapsDB.h"
#include "model/Metadata.h"

#include <platform/print_dialog.h>

#include <iostream>

namespace {

void set(const std::string &item, const std::string &value) {
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    bool taken = db && db->setValue(QV27T4W8_CLS_Value::valueWithString(value), item);
    std::cout << "  set " << item << " = " << value << (taken ? "" : " (refused)") << "\n";
}

} // namespace

int main(int argc, char **argv) {
    std::string bundlePath = argc > 1 ? argv[1] : DIALOGEXT_BUNDLE_DIR;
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
    std::cout << "print settings:\n";
    for (const auto &entry : host.printSettings()->values())
        std::cout << "  " << entry.first << " = " << entry.second << "\n";
    std::cout << "marked PPD choices:\n";
    for (const auto &option : platform::ppdOptionKeywords(host.ppdFile()))
        std::cout << "  " << option << " = " << platform::ppdMarkedChoice(host.ppdFile(), option).value_or("(none)") << "\n";
    std::cout << "summary of \"" << panels.at(0)->panelName() << "\":";
    auto summary = panels.at(0)->summaryInfo();
    if (summary.empty()) std::cout << " (no bound controls)";
    std::cout << "\n";
    for (const auto &entry : summary) std::cout << "  " << entry.first << ": " << entry.second << "\n";
    panels.clear();
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
    plugin.reset();
    return 0;
}
