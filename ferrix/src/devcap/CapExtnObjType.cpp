/*
 * Describes an extension object by a name, a namespace key and a namespace URI, with lists of
 * nested extension objects and of attributes. Both lists hold plain pointers that are not deleted
 * here, unlike the child capabilities of the base class, so the caller must keep the entries alive
 * while they are listed. Lookup and removal by name share two templates that act on the first
 * match.
 */
#include "CapExtnObjType.h"

#include "Constants.h"
#include "JtRuntimeException.h"

#include <algorithm>

namespace {

const char kDefaultName[] = "job-private-extension";

// Hands the text back so that the check fits inside a constructor's initialiser list.
const char *required(const char *text) {
    if (text == nullptr) {
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST,
                                 "An extension object needs a name, a key and a URI");
    }
    return text;
}

// Checks the namespace texts before the base takes over a name.
EAttrType *checkedType(const char *key, const char *uri) {
    required(key);
    required(uri);
    return EAttrType::EXTNOBJ_TYPE;
}

template <typename T> T *firstNamed(const std::vector<T *> &list, const char *name) {
    // Comparing a string with a null pointer is undefined, so a null name is answered as not
    // found.
    if (name == nullptr) return nullptr;
    for (T *entry : list) {
        if (entry->getName() == name) return entry;
    }
    return nullptr;
}

template <typename T> bool removeFirstNamed(std::vector<T *> &list, const char *name) {
    T *found = firstNamed(list, name);
    if (found == nullptr) return false;
    // The entry was just found in this list, so the search cannot miss. Only the pointer is
    // erased; the object itself lives on.
    list.erase(std::find(list.begin(), list.end(), found));
    return true;
}

} // namespace

CapExtnObjType::CapExtnObjType()
    : CapAttribute(EAttrType::EXTNOBJ_TYPE, kDefaultName), namespaceKey(Constants::ROOT_NS),
      namespaceURI(Constants::ROOT_URI) {}

CapExtnObjType::CapExtnObjType(const char *name, const char *key, const char *uri)
    : CapAttribute(checkedType(key, uri), std::string(required(name))), namespaceKey(key),
      namespaceURI(uri) {}

// The base is initialised before the members, so a null key or URI is caught before a string is
// built from it. checkedType() throws before the base has taken name, which then still belongs to
// the caller.
CapExtnObjType::CapExtnObjType(LocalizedString *name, const char *key, const char *uri)
    : CapAttribute(checkedType(key, uri), name), namespaceKey(key), namespaceURI(uri) {}

CapExtnObjType::~CapExtnObjType() = default;

void CapExtnObjType::addChildExtnObj(CapExtnObjType *child) {
    if (child != nullptr) childExtnObjs.push_back(child);
}

CapExtnObjType *CapExtnObjType::getChildExtnObj(const char *name) const {
    return firstNamed(childExtnObjs, name);
}

bool CapExtnObjType::removeChildExtnObj(const char *name) {
    return removeFirstNamed(childExtnObjs, name);
}

// Returns a copy of the list, so changing it does not affect this object, though the entries are
// the same objects.
std::vector<CapExtnObjType *> CapExtnObjType::getChildExtnObjList() const { return childExtnObjs; }

void CapExtnObjType::addExtnAttribute(CapAttribute *attribute) {
    if (attribute != nullptr) extnAttributes.push_back(attribute);
}

CapAttribute *CapExtnObjType::getExtnAttribute(const char *name) const {
    return firstNamed(extnAttributes, name);
}

bool CapExtnObjType::removeExtnAttribute(const char *name) {
    return removeFirstNamed(extnAttributes, name);
}

std::vector<CapAttribute *> CapExtnObjType::getExtnAttributeList() const { return extnAttributes; }

// The pointer refers to this object's own string and must not outlive it.
const char *CapExtnObjType::getNamespaceKey() const { return namespaceKey.c_str(); }

const char *CapExtnObjType::getNamespaceURI() const { return namespaceURI.c_str(); }

// Gives a fixed type text, the same for every object, not its contents.
std::string CapExtnObjType::toString() const { return Constants::CAP_EXTN_OBJ_TYPE; }
