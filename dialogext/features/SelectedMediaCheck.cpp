#include "features/SelectedMediaCheck.h"

#include "model/DynamicPPD.h"

#include <algorithm>

namespace {

const char kMediaKeyword[] = "QXMedia";
const char kMediaIdKey[] = "media-id";
const char kNotSet[] = "notset";
const char kMediaCatalog[] = "mediacatalog";

} // namespace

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
    for (const auto &entry : media->arrayValue()) names.push_back(entry.stringForKey(kMediaIdKey).value_or(kNotSet));
    return names;
}

PSDItemList QV27T4W8_CLS_SelectedMediaCheck::validateMediaCatalogSettingsWithCapsDB(
    QV27T4W8_CLS_CapsDB &capsDB, const std::shared_ptr<PPD> &ppdObject, const std::shared_ptr<platform::Bundle> &) {
    auto valid = validMediaNames(ppdObject);
    PSDItemList result;
    std::vector<std::pair<std::string, ValuePtr>> defaults;
    for (const auto &pair : mediaNameAndInputTypeMap()) {
        auto name = capsDB.item(pair.first);
        auto type = capsDB.item(pair.second);
        if (!name || !type || !type->value() || type->value()->stringValue() != kMediaCatalog) continue;
        std::string media = name->value() ? name->value()->stringValue() : "";
        if (std::find(valid.begin(), valid.end(), media) != valid.end()) continue;
        result.push_back(type);
        defaults.emplace_back(type->name(), type->defaultValue());
    }
    if (defaults.empty()) return result;
    for (auto &item : capsDB.setValues(defaults)) result.push_back(item);
    return result;
}
