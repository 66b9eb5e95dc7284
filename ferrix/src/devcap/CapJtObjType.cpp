/*
 * Keeps libsheaf media handles in three lists, each guarded by a rule about which media attributes
 * have a value. The rule is applied when a handle is added and again when its list is read,
 * because a handle can be changed through libsheaf in between. Handles that were accepted belong
 * to this object, and one that no longer meets its rule is dropped and destroyed on the next read.
 */
#include "CapJtObjType.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

const char kMediaCapability[] = "job-media";

// libsheaf's answer for the name (asked of the object and its parents) has a
// value; a value equal to the not-set default counts as none.
bool hasValue(sheaf_int_object_s *object, const char *name) {
    sheaf_int_attr_s *attr = get(object, name);
    // Evaluated before the attribute is destroyed, since hasNextValue reads it.
    const bool present = attr != nullptr && hasNextValue(attr) != 0;
    destroyAttribute(attr);
    return present;
}

bool isCatalogMedium(sheaf_int_object_s *media) { return hasValue(media, "media-id"); }

bool isLoadedMedium(sheaf_int_object_s *media) {
    return !hasValue(media, "media-id") && hasValue(media, "media-input-tray-name");
}

// One of the two dimensions is enough, but the units are required. An id or an input tray name
// rules the medium out, which keeps the three rules mutually exclusive.
bool isStandardMedium(sheaf_int_object_s *media) {
    return !hasValue(media, "media-id") && !hasValue(media, "media-input-tray-name") &&
           hasValue(media, "media-units") &&
           (hasValue(media, "media-x-dimension-in-units") ||
            hasValue(media, "media-y-dimension-in-units"));
}

bool add(const std::string &capability, std::vector<sheaf_int_object_s *> &list,
         bool (*rule)(sheaf_int_object_s *), sheaf_int_object_s *media) {
    // A null handle or a capability of another name is turned down without touching the handle, so
    // it stays with the caller. A handle that fails the rule below is destroyed instead.
    if (media == nullptr || capability != kMediaCapability) return false;
    if (!rule(media)) {
        destroy(media);
        return false;
    }
    list.push_back(media);
    return true;
}

std::vector<sheaf_int_object_s *> purged(std::vector<sheaf_int_object_s *> &list,
                                         bool (*rule)(sheaf_int_object_s *)) {
    std::vector<sheaf_int_object_s *> broken;
    for (sheaf_int_object_s *media : list) {
        // Failing handles are gathered once each before one is destroyed, because the rule reads
        // the handle and a list may hold it twice. With A, B, A and A failing, broken holds one A,
        // both entries go and A is destroyed once.
        if (!rule(media) && std::find(broken.begin(), broken.end(), media) == broken.end()) {
            broken.push_back(media);
        }
    }
    for (sheaf_int_object_s *media : broken) {
        list.erase(std::remove(list.begin(), list.end(), media), list.end());
        destroy(media);
    }
    // The vector is a copy, but its handles are still owned by this object.
    return list;
}

} // namespace

CapJtObjType::CapJtObjType(std::string name) : CapAttribute(EAttrType::JTOBJ_TYPE, std::move(name)) {}

CapJtObjType::~CapJtObjType() {
    // A handle added twice is freed once.
    std::set<sheaf_int_object_s *> owned;
    for (auto *list : {&catalog, &loaded, &standard}) owned.insert(list->begin(), list->end());
    for (sheaf_int_object_s *media : owned) destroy(media);
}

bool CapJtObjType::addCatalog(sheaf_int_object_s *media) {
    return add(getName(), catalog, isCatalogMedium, media);
}

bool CapJtObjType::addLoaded(sheaf_int_object_s *media) {
    return add(getName(), loaded, isLoadedMedium, media);
}

bool CapJtObjType::addStandard(sheaf_int_object_s *media) {
    return add(getName(), standard, isStandardMedium, media);
}

std::vector<sheaf_int_object_s *> CapJtObjType::getCatalogList() {
    return purged(catalog, isCatalogMedium);
}

std::vector<sheaf_int_object_s *> CapJtObjType::getLoadedList() {
    return purged(loaded, isLoadedMedium);
}

std::vector<sheaf_int_object_s *> CapJtObjType::getStandardList() {
    return purged(standard, isStandardMedium);
}
