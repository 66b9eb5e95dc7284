/*
 * Keeps the translations of one name in a map from language to an owned Loc, at most one for each
 * language.
 */
#include "LocalizedString.h"

#include "JtRuntimeException.h"

#include <memory>
#include <utility>

LocalizedString::LocalizedString(std::string name) : name(std::move(name)) {
    if (this->name.empty()) {
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST,
                                 "A localised name cannot be empty");
    }
}

LocalizedString::~LocalizedString() {
    for (auto &entry : locs) delete entry.second;
}

void LocalizedString::addLoc(std::string lang, std::string helpText, std::string value) {
    // Incomplete entries are dropped silently, so the exception Loc throws for an empty value is
    // not reached from here.
    if (helpText.empty() || value.empty()) return;
    std::unique_ptr<Loc> loc(new Loc(std::move(lang), std::move(helpText), std::move(value)));
    // The key comes from the Loc, which has already replaced an empty language; a later text
    // replaces the earlier one.
    Loc *&slot = locs[loc->getLang()];
    delete slot;
    slot = loc.release();
}

Loc *LocalizedString::getLoc(std::string lang) const {
    const auto found = locs.find(lang.empty() ? std::string(Loc::DEFAULT_LANG) : lang);
    return found == locs.end() ? nullptr : found->second;
}

std::string LocalizedString::getName() const { return name; }

std::map<std::string, Loc *> LocalizedString::getLocMap() const { return locs; }
