/*
 * Composes a long name from a JSON resource whose "translate" object maps an item's name to an
 * array of names. Each string in the array becomes one bracketed part, and input that is missing
 * or has the wrong shape ends in nullopt.
 */
#include "controls/VHLocalizer.h"

#include "controls/MORVLocalizer.h"
#include "controls/VHViewIF.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

std::optional<std::string> QV27T4W8_CLS_VHLocalizer::localizedLongNameForItem(const PSDItemPtr &item) {
    auto bundle = sharedBundle();
    if (!item || !bundle) return std::nullopt;
    auto path = bundle->pathForResource("custom_wording", "json");
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed text gives a discarded value, tested next, instead of
    // a throw.
    auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    auto translate = json.find("translate");
    if (translate == json.end() || !translate->is_object()) return std::nullopt;
    auto entry = translate->find(item->name());
    if (entry == translate->end() || !entry->is_array()) return std::nullopt;

    auto db = sharedCapsDB();
    std::string composed;
    for (const auto &name : *entry) {
        if (!name.is_string()) continue;
        const std::string key = name.get<std::string>();
        std::string part;
        if (db && db->hasItem(key)) part = QV27T4W8_CLS_MORVLocalizer::localizedShortNameForItem(db->item(key));
        // Serves both keys that are no items and items whose short name is empty.
        if (part.empty()) part = lookupText(key, bundle);
        composed += "[" + trimColons(part) + "] - ";
    }
    if (composed.empty()) return std::nullopt;
    // Cuts the last " - ", three characters: "[A] - [B] - " becomes "[A] - [B]".
    return composed.substr(0, composed.size() - 3);
}
