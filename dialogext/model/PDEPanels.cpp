#include "model/PDEPanels.h"

#include "controls/SwitchViewController.h"
#include "controls/WindowHelpControllers.h"
#include "features/SPModel.h"
#include "model/Metadata.h"

namespace {

const char kExceptions[] = "printsettings_exceptions";
const char kMainPanelNameKey[] = "pdeview_professional_settings";
const char kBoundProtocol[] = "VHViewIF";
const char kItemNameKey[] = "itemName";
const char kShouldPrint[] = "shouldPrint";

std::string boundItemName(const std::shared_ptr<platform::View> &view) {
    if (auto bound = std::dynamic_pointer_cast<VHViewIF>(view)) return bound->itemName();
    if (view && view->conformsTo(kBoundProtocol) && view->hasAttribute(kItemNameKey))
        return view->valueForKey(kItemNameKey).toString();
    return "";
}

} // namespace

QV27T4W8_CLS_PDEPanelBase::QV27T4W8_CLS_PDEPanelBase(platform::PrintDialogHost *callback,
                                                     std::shared_ptr<platform::Bundle> bundle)
    : callback_(callback), bundle_(std::move(bundle)) {
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    delegate_ = std::make_shared<QV27T4W8_CLS_VHSyncValuesDelegate>(context->capsDB(), callback_,
                                                                    itemNamesOfBundleList(bundle_.get(), kExceptions));
}

std::shared_ptr<platform::View> QV27T4W8_CLS_PDEPanelBase::panelView() {
    if (!loaded_ && bundle_) {
        loaded_ = true;
        loader_ = std::make_shared<platform::ViewController>();
        if (loader_->loadView(viewName(), *bundle_)) view_ = loader_->view();
    }
    return view_;
}

bool QV27T4W8_CLS_PDEPanelBase::shouldShowHelp() {
    if (!helpController_) return true;
    helpController_->showHelp();
    return false;
}

// --- Simple panel ----------------------------------------------------------

const char QV27T4W8_CLS_SimplePDEPanel::kPlainContainerClass[] = "View";

QV27T4W8_CLS_SimplePDEPanel::QV27T4W8_CLS_SimplePDEPanel(platform::PrintDialogHost *callback,
                                                         std::shared_ptr<platform::Bundle> bundle,
                                                         std::string panelLocalizedName, std::string panelKind,
                                                         std::string panelViewName)
    : QV27T4W8_CLS_PDEPanelBase(callback, std::move(bundle)), panelLocalizedName_(std::move(panelLocalizedName)),
      panelKind_(std::move(panelKind)), panelViewName_(std::move(panelViewName)) {}

std::map<std::string, std::string> QV27T4W8_CLS_SimplePDEPanel::VH_summaryInfoForView(
    const std::shared_ptr<platform::View> &view) const {
    std::map<std::string, std::string> summary;
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    if (!view) return summary;
    for (const auto &subview : view->subviews()) {
        std::string name = boundItemName(subview);
        auto item = db && !name.empty() ? db->item(name) : nullptr;
        if (item)
            summary[bundle_ ? bundle_->localizedString(name) : name] = item->localizeValue(item->value(), bundle_);
        for (auto &entry : VH_summaryInfoForView(subview)) summary[entry.first] = entry.second;
    }
    return summary;
}

std::vector<std::pair<std::string, std::string>> QV27T4W8_CLS_SimplePDEPanel::summaryInfo() {
    auto summary = VH_summaryInfoForView(panelView());
    return {summary.begin(), summary.end()};
}

void QV27T4W8_CLS_SimplePDEPanel::notifyShouldPrint(const std::vector<std::shared_ptr<platform::View>> &views) {
    for (const auto &view : views) {
        if (!view) continue;
        if (view->className() == kPlainContainerClass) notifyShouldPrint(view->subviews());
        if (auto bound = std::dynamic_pointer_cast<VHViewIF>(view)) bound->shouldPrint();
        else if (view->respondsTo(kShouldPrint)) view->perform(kShouldPrint);
    }
}

bool QV27T4W8_CLS_SimplePDEPanel::saveValuesAndReturnError(std::string *) {
    delegate_->syncValuesToPrintTickets();
    return true;
}

bool QV27T4W8_CLS_SimplePDEPanel::shouldPrint() {
    if (auto view = panelView()) notifyShouldPrint(view->subviews());
    delegate_->syncValuesToPrintTickets();
    return true;
}

// --- Main panel ------------------------------------------------------------

const char QV27T4W8_CLS_VarnholtPDEPanel::kPanelKind[] = "com.apple.print.pde.PaperFeedKind";
const char QV27T4W8_CLS_VarnholtPDEPanel::kViewName[] = "TrayPDEViewReplacement";

QV27T4W8_CLS_VarnholtPDEPanel::QV27T4W8_CLS_VarnholtPDEPanel(platform::PrintDialogHost *callback,
                                                             std::shared_ptr<platform::Bundle> bundle)
    : QV27T4W8_CLS_PDEPanelBase(callback, std::move(bundle)),
      psdPpdConversion_(QV27T4W8_CLS_PSDKeyConversion::initWithPPDStruct(callback ? callback->ppdFile() : nullptr)) {}

std::shared_ptr<QV27T4W8_CLS_VarnholtPDEPanel> QV27T4W8_CLS_VarnholtPDEPanel::initWithCallback(
    platform::PrintDialogHost *callback, std::shared_ptr<platform::Bundle> bundle) {
    auto panel = std::make_shared<QV27T4W8_CLS_VarnholtPDEPanel>(callback, std::move(bundle));
    if (auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB()) {
        db->addItemObserver(panel, &QV27T4W8_CLS_VarnholtPDEPanel::VH_updatePPDOption, "VH_updatePPDOption:");
        panel->VH_updatePPDOption(db->itemList());
    }
    return panel;
}

std::string QV27T4W8_CLS_VarnholtPDEPanel::panelName() {
    return bundle_ ? bundle_->localizedString(kMainPanelNameKey) : kMainPanelNameKey;
}

std::vector<std::string> QV27T4W8_CLS_VarnholtPDEPanel::supportedPPDOptionKeys() {
    return platform::ppdOptionKeywords(callback_ ? callback_->ppdFile() : nullptr);
}

void QV27T4W8_CLS_VarnholtPDEPanel::VH_updatePPDOption(const PSDItemList &items) {
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    if (!db || !callback_) return;
    platform::PpdHandle ppd = callback_->ppdFile();
    std::uint64_t delivery = db->notifier()->deliveryNumber();
    if (delivery != delivery_) {
        delivery_ = delivery;
        corrected_.clear();
    }
    for (const auto &item : items) {
        auto keyword = item ? psdPpdConversion_->ppdKeyForPsdKey(item->name()) : std::nullopt;
        if (!keyword || !platform::ppdFindOption(ppd, *keyword)) continue;
        auto marked = platform::ppdMarkedChoice(ppd, *keyword);
        if (marked && valuesEqual(QV27T4W8_CLS_Value::valueWithString(*marked), item->value())) continue;
        std::string text = item->value() ? item->value()->stringValue() : "";
        if (callback_->willChangePPDOptionKeyValue(*keyword, text)) continue;
        marked = platform::ppdMarkedChoice(ppd, *keyword);
        ValuePtr target = marked ? QV27T4W8_CLS_Value::valueWithString(*marked) : item->defaultValue();
        // An item that cannot hold the target (its own constraints move it
        // off again) is corrected once; the next sync settles the rest.
        if (valuesEqual(target, item->value()) || !corrected_.insert(item->name()).second) continue;
        db->setValue(target, item->name());
    }
}

void QV27T4W8_CLS_VarnholtPDEPanel::PPDOptionKeyValueDidChange(const std::string &option, const std::string &choice) {
    auto name = psdPpdConversion_->psdKeyForPpdKey(option);
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    if (!name || !db) return;
    auto item = db->item(*name);
    if (item && (!item->value() || item->value()->stringValue() != choice))
        db->setValue(QV27T4W8_CLS_Value::valueWithString(choice), *name);
}

bool QV27T4W8_CLS_VarnholtPDEPanel::restoreValuesAndReturnError(std::string *) {
    delegate_->syncValuesFromPrintTickets();
    delegate_->syncValuesToPrintTickets();
    return true;
}

bool QV27T4W8_CLS_VarnholtPDEPanel::saveValuesAndReturnError(std::string *) {
    delegate_->syncValuesToPrintTickets();
    return true;
}

bool QV27T4W8_CLS_VarnholtPDEPanel::shouldPrint() {
    delegate_->syncValuesFromPrintTickets();
    if (auto model = QV27T4W8_CLS_Metadata::sharedInstance()->specialPagesModel()) model->publishCFFCommand();
    delegate_->syncValuesToPrintTickets();
    return true;
}

void QV27T4W8_CLS_VarnholtPDEPanel::showsPDEWindow() {
    delegate_->syncValuesFromPrintTickets();
    if (modal_) modal_->showModalWindow();
    delegate_->syncValuesToPrintTickets();
}
