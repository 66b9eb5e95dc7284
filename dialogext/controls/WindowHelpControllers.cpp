#include "controls/WindowHelpControllers.h"

#include "model/Metadata.h"

#include <platform/application.h>
#include <platform/help.h>
#include <platform/view_resource.h>

void QV27T4W8_CLS_VHWindowController::showModalWindow() {
    auto bundle = QV27T4W8_CLS_Metadata::sharedInstance()->bundle();
    if (!bundle || xibName_.empty()) return;
    auto controller = std::make_shared<platform::WindowController>();
    if (!controller->loadWindow(xibName_, *bundle) || !controller->window()) return;
    platform::Application::shared().runModalForWindow(controller->window());
}

void QV27T4W8_CLS_VHHelpController::showHelp() {
    auto bundle = QV27T4W8_CLS_Metadata::sharedInstance()->bundle();
    if (!bundle || !platform::HelpManager::shared().registerBooks(*bundle)) return;
    std::string book = bundle->infoString(platform::kHelpBookNameKey).value_or("");
    platform::HelpManager::shared().openHelpAnchor(
        !itemName.empty() ? itemName : !selectedTabAnchor.empty() ? selectedTabAnchor : anchor, book);
}
