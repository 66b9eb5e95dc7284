#include "controls/WindowHelpControllers.h"

#include "model/Metadata.h"

#include <platform/application.h>
#include <platform/help.h>
#include <platform/view_resource.h>

namespace {
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_VHWindowController>("QV27T4W8_CLS_VHWindowController"),
     platform::register_class<QV27T4W8_CLS_InBundleWindowController>("QV27T4W8_CLS_InBundleWindowController"), true);
}

QV27T4W8_CLS_InBundleWindowController::QV27T4W8_CLS_InBundleWindowController() {
    declareClass("QV27T4W8_CLS_InBundleWindowController");
}

bool QV27T4W8_CLS_InBundleWindowController::initWithWindowNibName(const std::string &name) {
    auto bundle = QV27T4W8_CLS_Metadata::sharedInstance()->bundle();
    return bundle && !name.empty() && loadWindow(name, *bundle) && window();
}

QV27T4W8_CLS_VHWindowController::QV27T4W8_CLS_VHWindowController(std::string xibName) : xibName_(std::move(xibName)) {
    declareClass("QV27T4W8_CLS_VHWindowController");
    addAttribute("xibName", [this](const platform::Value &v) { xibName_ = v.toString(); },
                 [this] { return platform::Value(xibName_); });
    addMethod("showModalWindow:", [this](const platform::Value &) {
        showModalWindow();
        return platform::Value();
    });
}

void QV27T4W8_CLS_VHWindowController::awakeFromNib() { VH_assertUserDefinedRuntimeAttributes(); }

void QV27T4W8_CLS_VHWindowController::showModalWindow() {
    auto controller = std::make_shared<QV27T4W8_CLS_InBundleWindowController>();
    if (!controller->initWithWindowNibName(xibName_)) return;
    windowController_ = controller;
    // A controller not held by a shared owner cannot be a delegate; the
    // window's close still ends the run.
    if (auto me = std::dynamic_pointer_cast<QV27T4W8_CLS_VHWindowController>(weak_from_this().lock()))
        controller->window()->setDelegate(me);
    platform::Application::shared().runModalForWindow(controller->window());
}

void QV27T4W8_CLS_VHWindowController::windowWillClose(platform::Window &) {
    platform::Application::shared().stopModalWithCode(0);
}

void QV27T4W8_CLS_VHHelpController::showHelp() {
    auto bundle = QV27T4W8_CLS_Metadata::sharedInstance()->bundle();
    if (!bundle || !platform::HelpManager::shared().registerBooks(*bundle)) return;
    std::string book = bundle->infoString(platform::kHelpBookNameKey).value_or("");
    platform::HelpManager::shared().openHelpAnchor(
        !itemName.empty() ? itemName : !selectedTabAnchor.empty() ? selectedTabAnchor : anchor, book);
}
