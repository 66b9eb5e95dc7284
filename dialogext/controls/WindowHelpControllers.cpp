#include "controls/WindowHelpControllers.h"

#include "model/Metadata.h"

namespace {

const char kDefaultHelpFolder[] = "Help";

} // namespace

void QV27T4W8_CLS_VHWindowController::showModalWindow() {
    auto host = QV27T4W8_CLS_Metadata::sharedInstance()->callback();
    if (host && !xibName_.empty()) host->runModalWindow(xibName_);
}

void QV27T4W8_CLS_VHHelpController::showHelp() {
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    auto host = context->callback();
    auto bundle = context->bundle();
    if (!host || !bundle) return;
    std::string folder = bundle->infoString(platform::kBundleHelpBookKey).value_or(kDefaultHelpFolder);
    if (folder.find("..") != std::string::npos || !host->registerHelpBook(bundle->resourcesPath() + "/" + folder))
        return;
    host->openHelpAnchor(!itemName.empty() ? itemName : !selectedTabAnchor.empty() ? selectedTabAnchor : anchor);
}
