#include "controls/Diagnostics.h"

#include "controls/MORVLocalizer.h"
#include "controls/VHViewIF.h"
#include "model/Metadata.h"
#include "model/ValueChain.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_ConfigTreeDataSource>("QV27T4W8_CLS_ConfigTreeDataSource"), true);

using Item = QV27T4W8_CLS_ConfigTreeItem;

std::optional<Item::List> parseList(const nlohmann::json &list, const QV27T4W8_CLS_CapsDB &db, const BundlePtr &bundle);

std::string valueText(const PSDItemPtr &item, const BundlePtr &bundle) {
    return item->value() ? item->localizeValue(item->value(), bundle) : std::string();
}

std::shared_ptr<Item> parseDict(const nlohmann::json &entry, const QV27T4W8_CLS_CapsDB &db, const BundlePtr &bundle) {
    auto conditions = entry.find("conditions");
    if (conditions != entry.end() && conditions->is_array()) {
        std::vector<std::string> expressions;
        for (const auto &c : *conditions)
            if (c.is_string()) expressions.push_back(c.get<std::string>());
        if (!QV27T4W8_CLS_ConditionCheck::isSatisfyConditions(expressions, db)) return nullptr;
    }
    auto name = entry.find("item");
    if (name == entry.end() || !name->is_string()) return nullptr;
    auto item = db.item(name->get<std::string>());
    if (!item || item->name() == "screen_driveroptions") return nullptr;
    std::string value = valueText(item, bundle);
    if (bundle)
        if (auto listed = bundle->propertyListResource("configlist_localizestringitem"))
            for (const auto &n : listed->arrayValue())
                if (n.string() == item->name()) value = lookupText(value, bundle);
    Item::List children{Item::configTreeItemWithStringValue(value)};
    auto nested = entry.find("children");
    if (nested != entry.end())
        if (auto more = parseList(*nested, db, bundle)) children.insert(children.end(), more->begin(), more->end());
    return Item::configTreeItemWithStringValue(Item::VH_localizedItemNameWithPSDItem(item, bundle), children);
}

std::optional<Item::List> parseList(const nlohmann::json &list, const QV27T4W8_CLS_CapsDB &db, const BundlePtr &bundle) {
    if (!list.is_array() || list.empty()) return std::nullopt;
    Item::List out;
    for (const auto &entry : list) {
        if (entry.is_string()) {
            auto item = db.item(entry.get<std::string>());
            if (!item) continue;
            out.push_back(Item::configTreeItemWithStringValue(
                Item::VH_colonWithString(QV27T4W8_CLS_MORVLocalizer::localizedNameForItem(item)),
                {Item::configTreeItemWithStringValue(valueText(item, bundle))}));
        } else if (entry.is_object()) {
            if (auto node = parseDict(entry, db, bundle)) out.push_back(node);
        }
    }
    return out;
}

} // namespace

QV27T4W8_CLS_ConfigTreeItem::QV27T4W8_CLS_ConfigTreeItem(std::string stringValue, List children)
    : stringValue_(std::move(stringValue)), childList_(std::move(children)) {
    declareClass("QV27T4W8_CLS_ConfigTreeItem");
}

std::shared_ptr<QV27T4W8_CLS_ConfigTreeItem> QV27T4W8_CLS_ConfigTreeItem::configTreeItemWithStringValue(std::string text,
                                                                                                      List children) {
    return std::make_shared<QV27T4W8_CLS_ConfigTreeItem>(std::move(text), std::move(children));
}

std::string QV27T4W8_CLS_ConfigTreeItem::VH_colonWithString(const std::string &text) {
    return cutBeforeFirst(text, {":", "\xEF\xBC\x9A"}) + ":";
}

std::string QV27T4W8_CLS_ConfigTreeItem::VH_localizedItemNameWithPSDItem(const PSDItemPtr &item, const BundlePtr &bundle) {
    const std::string key = item->name() + "_detail";
    if (bundle) {
        std::string detail = bundle->localizedString(key, "");
        if (!detail.empty() && detail != key) return detail;
    }
    return VH_colonWithString(QV27T4W8_CLS_MORVLocalizer::localizedNameForItem(item));
}

std::optional<QV27T4W8_CLS_ConfigTreeItem::List>
QV27T4W8_CLS_ConfigTreeItem::VH_parseJsonList(const std::string &jsonArray, const QV27T4W8_CLS_CapsDB &db,
                                             const BundlePtr &bundle) {
    auto json = nlohmann::json::parse(jsonArray, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return parseList(json, db, bundle);
}

QV27T4W8_CLS_ConfigTreeItem::List QV27T4W8_CLS_ConfigTreeItem::itemsWithJsonName(const std::string &name,
                                                                                const QV27T4W8_CLS_CapsDB &db,
                                                                                const BundlePtr &bundle) {
    auto path = bundle ? bundle->pathForResource(name, "json") : std::nullopt;
    if (!path) return {};
    std::ifstream file(*path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return VH_parseJsonList(text.str(), db, bundle).value_or(List());
}

QV27T4W8_CLS_ConfigTreeDataSource::QV27T4W8_CLS_ConfigTreeDataSource() {
    declareClass("QV27T4W8_CLS_ConfigTreeDataSource");
}

void QV27T4W8_CLS_ConfigTreeDataSource::prepareRootList() {
    if (rootList_) return;
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    rootList_ = context->capsDB() ? QV27T4W8_CLS_ConfigTreeItem::itemsWithJsonName("configlist", *context->capsDB(),
                                                                                   context->bundle())
                                  : QV27T4W8_CLS_ConfigTreeItem::List();
}

long QV27T4W8_CLS_ConfigTreeDataSource::outlineNumberOfChildren(platform::OutlineView &, const platform::ObjectRef &item) {
    auto node = std::dynamic_pointer_cast<QV27T4W8_CLS_ConfigTreeItem>(item);
    return static_cast<long>(node ? node->childList().size() : rootList().size());
}

platform::ObjectRef QV27T4W8_CLS_ConfigTreeDataSource::outlineChild(platform::OutlineView &, long index,
                                                                    const platform::ObjectRef &item) {
    auto node = std::dynamic_pointer_cast<QV27T4W8_CLS_ConfigTreeItem>(item);
    const auto &list = node ? node->childList() : rootList();
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : nullptr;
}

bool QV27T4W8_CLS_ConfigTreeDataSource::outlineIsItemExpandable(platform::OutlineView &, const platform::ObjectRef &item) {
    auto node = std::dynamic_pointer_cast<QV27T4W8_CLS_ConfigTreeItem>(item);
    return !node || !node->childList().empty();
}

std::string QV27T4W8_CLS_ConfigTreeDataSource::objectValueForItem(const platform::ObjectRef &item) const {
    auto node = std::dynamic_pointer_cast<QV27T4W8_CLS_ConfigTreeItem>(item);
    return node ? node->stringValue() : std::string();
}
