/*
 * Opens a modal window and the printer's help from objects placed in a view. The classes register
 * themselves by name and publish attributes and actions, so a view file can create, fill and
 * trigger them. For a window, showModalWindow loads the resource from the shared context's bundle,
 * becomes the window's delegate and blocks until windowWillClose stops the run. For help, showHelp
 * first registers the book the PPD points to, which also sets bookName, then picks an anchor from
 * a setting's value, the selected tab or the fixed anchor.
 */
#include "controls/WindowHelpControllers.h"

#include "model/CapsDB.h"
#include "model/Metadata.h"
#include "model/PPD.h"

#include <platform/ppd.h>

#include <cstdlib>

#include <platform/application.h>
#include <platform/help.h>
#include <platform/view_resource.h>

namespace {
// The comma expression runs the registrations while the constant is initialised, before any view
// names these classes.
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_VHWindowController>("QV27T4W8_CLS_VHWindowController"),
     platform::register_class<QV27T4W8_CLS_VHHelpController>("QV27T4W8_CLS_VHHelpController"),
     platform::register_class<QV27T4W8_CLS_InBundleWindowController>("QV27T4W8_CLS_InBundleWindowController"), true);
}

QV27T4W8_CLS_InBundleWindowController::QV27T4W8_CLS_InBundleWindowController() {
    declareClass("QV27T4W8_CLS_InBundleWindowController");
}

// The tests run left to right and stop at the first failure, so the bundle is not dereferenced
// when there is none. True also means that window() is set, which showModalWindow relies on.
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
    // Kept in a member so that the controller and its window outlive this call. It is replaced
    // only after a successful load, so a failed one leaves the previous controller in place.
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

QV27T4W8_CLS_VHHelpController::QV27T4W8_CLS_VHHelpController() {
    declareClass("QV27T4W8_CLS_VHHelpController");
    // Binds one text member to an attribute. The accessors capture a reference to the member
    // itself, so they stay valid as long as this object does.
    auto text = [this](const char *key, std::string &field) {
        addAttribute(key, [&field](const platform::Value &v) { field = v.toString(); },
                     [&field] { return platform::Value(field); });
    };
    text("bookName", bookName);
    text("anchor", anchor);
    text("anchor2", anchor2);
    text("anchor3", anchor3);
    text("anchor4", anchor4);
    text("itemName", itemName);
    addAttribute("relatedTabView", [this](const platform::Value &v) { relatedTabView = v.as<platform::TabView>(); },
                 [this] { return platform::Value(relatedTabView.lock()); });
    addMethod("showHelp:", [this](const platform::Value &) {
        showHelp();
        return platform::Value();
    });
}

bool QV27T4W8_CLS_VHHelpController::registerHelpBook() {
    auto ppd = QV27T4W8_CLS_Metadata::sharedInstance()->ppdObject();
    auto path = ppd && ppd->ppdFile() ? platform::ppdAttributeValue(ppd->ppdFile(), "APPrinterUtilityPath") : std::nullopt;
    if (!path) return false;
    auto bundle = platform::Bundle::open(*path);
    if (!bundle) return false;
    bool registered = platform::HelpManager::shared().registerBooks(*bundle);
    // Replaces whatever bookName held, even when registering failed; openHelpAnchor uses this
    // name, so registration has to come first.
    bookName = bundle->infoString(platform::kHelpBookNameKey).value_or("");
    return registered;
}

void QV27T4W8_CLS_VHHelpController::showHelp() {
    if (!registerHelpBook()) return;
    // The most specific source wins: a setting's name, then a tab view that still exists, then the
    // plain anchor. With none of them nothing opens.
    if (!itemName.empty())
        showHelpWithPSDItem();
    else if (!relatedTabView.expired())
        showHelpForCurrentTab();
    else if (!anchor.empty())
        openHelpAnchor(anchor);
}

void QV27T4W8_CLS_VHHelpController::showHelpWithPSDItem() {
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    auto helps = context->bundle() ? context->bundle()->propertyListResource("helps") : std::nullopt;
    auto item = context->capsDB() ? context->capsDB()->item(itemName) : nullptr;
    std::string found;
    // Two lookups lead to the anchor: "helps" by item name, then that entry by the item's current
    // value. A miss at either step leaves the anchor empty, and the book is still asked to open.
    if (helps && item && item->value())
        if (const auto *values = helps->find(itemName))
            found = values->stringForKey(item->value()->stringValue()).value_or("");
    openHelpAnchor(found);
}

void QV27T4W8_CLS_VHHelpController::showHelpForCurrentTab() {
    auto tabs = relatedTabView.lock();
    auto selected = tabs ? tabs->selectedTabViewItem() : nullptr;
    // Identifier "3" gives anchor3. No selected tab, a text without a leading number or any number
    // other than 2 to 4 gives anchor.
    long id = selected ? std::strtol(selected->identifier().c_str(), nullptr, 10) : 0;
    openHelpAnchor(id == 4 ? anchor4 : id == 3 ? anchor3 : id == 2 ? anchor2 : anchor);
}

void QV27T4W8_CLS_VHHelpController::openHelpAnchor(const std::string &name) {
    platform::HelpManager::shared().openHelpAnchor(name, bookName);
}
