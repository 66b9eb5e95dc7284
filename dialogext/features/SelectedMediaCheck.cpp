/*
 * Decides whether a dialog may close with its present media name, and repairs stored settings
 * whose media is unknown. Both paths ask the same catalog model, built from a PPD object and a
 * bundle. The closing check works on the shared context and warns the user, while the repair works
 * on the database it is given and reports what it touched. The view itself is hidden once loaded
 * and serves only to answer the closing question.
 */
#include "features/SelectedMediaCheck.h"

#include "controls/InputCheckTextField.h"
#include "features/MCModel.h"
#include "model/DynamicPPD.h"
#include "model/Metadata.h"

#include <algorithm>

namespace {

const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_SelectedMediaCheck>("QV27T4W8_CLS_SelectedMediaCheck"), true);

const char kMediaKeyword[] = "QXMedia";
const char kMediaIdKey[] = "media-id";
const char kNotSet[] = "notset";
const char kMediaCatalog[] = "mediacatalog";

} // namespace

QV27T4W8_CLS_SelectedMediaCheck::QV27T4W8_CLS_SelectedMediaCheck() {
    declareClass("QV27T4W8_CLS_SelectedMediaCheck");
    for (auto &a : boundAttributes()) addAttribute(a.key, a.set, a.get);
    addAttribute("inputType", [this](const platform::Value &v) { inputType_ = v.toObject(); },
                 [this] { return platform::Value(inputType_.lock()); });
}

void QV27T4W8_CLS_SelectedMediaCheck::awakeFromNib() { setHidden(true); }

// The media name matters only when the paper is chosen from the catalog, so a "manual" or
// constrained selection type lets the dialog close at once. Without a database, item or value the
// name counts as unknown: the warning appears and the dialog stays open.
bool QV27T4W8_CLS_SelectedMediaCheck::shouldCloseSuperView() {
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    if (auto bound = std::dynamic_pointer_cast<VHViewIF>(inputType_.lock())) {
        auto type = db ? db->item(bound->itemName()) : nullptr;
        if (type && ((type->value() && type->value()->stringValue() == "manual") || type->isConstrained())) return true;
    }
    auto media = db ? db->item(itemName_) : nullptr;
    if (media && media->value() && isValidMediaName(media->value()->stringValue())) return true;
    showWarning();
    return false;
}

bool QV27T4W8_CLS_SelectedMediaCheck::isValidMediaName(const std::string &name) {
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    return QV27T4W8_CLS_MCModel::modelWithPPDObject(context->ppdObject(), context->bundle())->isValidMediaName(name);
}

void QV27T4W8_CLS_SelectedMediaCheck::showWarning() { showWarningAlert(lookupText("wrn_media_select")); }

const std::vector<std::pair<std::string, std::string>> &QV27T4W8_CLS_SelectedMediaCheck::mediaNameAndInputTypeMap() {
    static const std::vector<std::pair<std::string, std::string>> pairs = {
        {"standardpages_mediacatalog_name", "standardpages_paperselectiontype"},
        {"psp_slipsheet_mediacatalog_name", "psp_slipsheet_paperselectiontype"},
        {"bookletcover_mediacatalog_name", "bookletcover_paperselectiontype"},
        {"insertjobseparationsheet_mediacatalog_name", "insertjobseparationsheet_paperselectiontype"},
        {"insertseparationsheet_mediacatalog_name", "insertseparationsheet_paperselectiontype"},
        {"perfectbinding_coversheet_mediacatalog_name", "perfectbinding_coversheet_paperselectiontype"},
    };
    return pairs;
}

std::vector<std::string> QV27T4W8_CLS_SelectedMediaCheck::validMediaNames(const std::shared_ptr<PPD> &ppd) {
    std::vector<std::string> names;
    auto media = QV27T4W8_CLS_DynamicPPDReader(ppd).arrayForPPDKey(kMediaKeyword);
    if (!media) return names;
    // Entries without an id still get a place, so the result has as many names as the array has
    // entries.
    for (const auto &entry : media->arrayValue()) names.push_back(entry.stringForKey(kMediaIdKey).value_or(kNotSet));
    return names;
}

PSDItemList QV27T4W8_CLS_SelectedMediaCheck::validateMediaCatalogSettingsWithCapsDB(
    QV27T4W8_CLS_CapsDB &capsDB, const std::shared_ptr<PPD> &ppdObject, const std::shared_ptr<platform::Bundle> &bundle) {
    auto model = QV27T4W8_CLS_MCModel::modelWithPPDObject(ppdObject, bundle);
    PSDItemList result;
    std::vector<std::pair<std::string, ValuePtr>> defaults;
    for (const auto &pair : mediaNameAndInputTypeMap()) {
        auto name = capsDB.item(pair.first);
        auto type = capsDB.item(pair.second);
        // Pairs with a missing item, or whose paper does not come from the catalog, are left
        // alone, whatever media name they hold.
        if (!name || !type || !type->value() || type->value()->stringValue() != kMediaCatalog) continue;
        std::string media = name->value() ? name->value()->stringValue() : "";
        if (model->isValidMediaName(media)) continue;
        // The copy is taken before setValues runs below. Only the selection type is queued for its
        // default; the unknown media name is not.
        result.push_back(type->copy());
        defaults.emplace_back(type->name(), type->defaultValue());
    }
    if (defaults.empty()) return result;
    // Applied after the loop, so each pair is judged against the settings as they were on entry.
    for (auto &item : capsDB.setValues(defaults)) result.push_back(item);
    return result;
}
