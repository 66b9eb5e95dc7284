/*
 * Keeps a tree of capabilities and a lookup table of what is configured for each capability name.
 * A node owns its localised name and its children; lookups hand out borrowed pointers, while the
 * remove methods pass ownership back to the caller. Access by name goes through findCapability()
 * or findCapabilities(), which turn a name into positions for the methods that work by index. The
 * table is a static object that reads DEVCAP_XML once, when it is constructed, and answers from
 * its own strings afterwards.
 */
#include "CapAttribute.h"

#include "DevCapTable.h"
#include "JDFUtil.h"
#include "JtRuntimeException.h"
#include "XMLFile.h"
#include "XMLUtil.h"

#include <xercesc/dom/DOM.hpp>

#include <utility>

namespace {

const char kNoTable[] = "Could not load the * DevCapAPIconfig file!";

} // namespace

// --- CapInfo ---

std::string CapAttribute::CapInfo::getCapName() const { return capName; }
void CapAttribute::CapInfo::setCapName(std::string value) { capName = std::move(value); }
std::string CapAttribute::CapInfo::getCapType() const { return capType; }
void CapAttribute::CapInfo::setCapType(std::string value) { capType = std::move(value); }
std::string CapAttribute::CapInfo::getXPath() const { return xPath; }
void CapAttribute::CapInfo::setXPath(std::string value) { xPath = std::move(value); }
std::string CapAttribute::CapInfo::getParent() const { return parent; }
void CapAttribute::CapInfo::setParent(std::string value) { parent = std::move(value); }
std::string CapAttribute::CapInfo::getRequired() const { return required; }
void CapAttribute::CapInfo::setRequired(std::string value) { required = std::move(value); }

// --- CapConfig ---

CapAttribute::CapConfig::CapConfig() {
    XMLFile file{std::string(DEVCAP_XML)};
    const XMLUtil::DOMElement *root = file.getRoot();
    // Without a root there is no table to answer from, so construction fails instead of leaving an
    // empty one.
    if (root == nullptr) throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST, kNoTable);

    for (const xercesc::DOMNode *node = root->getFirstChild(); node != nullptr;
         node = node->getNextSibling()) {
        // Blanks and comments between the rows are nodes too; the cast below is valid only for
        // elements.
        if (node->getNodeType() != xercesc::DOMNode::ELEMENT_NODE) continue;
        const auto *row = static_cast<const XMLUtil::DOMElement *>(node);
        const std::string name = XMLUtil::getNodeName(row);
        // The element name is the key, and the first row of a name wins; later duplicates are
        // skipped before their attributes are read.
        if (rows.count(name) != 0) continue;
        CapInfo info;
        info.setCapName(name);
        // The stored type is derived from @Type and @JtType together, not copied from either one
        // here.
        info.setCapType(JDFUtil::getAttributeJtType(XMLUtil::getAttributeByPathName(row, "@Type"),
                                                    XMLUtil::getAttributeByPathName(row, "@JtType")));
        info.setXPath(XMLUtil::getAttributeByPathName(row, "@XPath"));
        info.setParent(XMLUtil::getAttributeByPathName(row, "@Parent"));
        info.setRequired(XMLUtil::getAttributeByPathName(row, "@Required"));
        rows.emplace(name, std::move(info));
    }
}

CapAttribute::CapConfig::~CapConfig() = default;

// Returns a pointer into the table, not a copy, or null for an unknown name. It stays valid as
// long as the row is in the table.
const CapAttribute::CapInfo *CapAttribute::CapConfig::find(const std::string &name) const {
    const auto found = rows.find(name);
    return found == rows.end() ? nullptr : &found->second;
}

std::string CapAttribute::CapConfig::getCapType(std::string name) const {
    const CapInfo *info = find(name);
    return info ? info->getCapType() : std::string();
}

// The empty string stands both for a name that is not in the table and for a row without @XPath;
// getParent() and getRequired() behave the same way for their attributes.
std::string CapAttribute::CapConfig::getXPath(std::string name) const {
    const CapInfo *info = find(name);
    return info ? info->getXPath() : std::string();
}

std::string CapAttribute::CapConfig::getParent(std::string name) const {
    const CapInfo *info = find(name);
    return info ? info->getParent() : std::string();
}

std::string CapAttribute::CapConfig::getRequired(std::string name) const {
    const CapInfo *info = find(name);
    return info ? info->getRequired() : std::string();
}

CapAttribute::CapConfig CapAttribute::capConfig;

// --- CapAttribute ---

CapAttribute::CapAttribute(EAttrType *type, LocalizedString *name) : type(type) {
    if (type == nullptr || name == nullptr) {
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST,
                                 "A capability needs a type and a name");
    }
    this->name.reset(name);
}

CapAttribute::CapAttribute(EAttrType *type, std::string name)
    : type(type), name(new LocalizedString(std::move(name))) {}

// The name goes first, then the children from last to first, each taking its own subtree with it.
CapAttribute::~CapAttribute() {
    name.reset();
    while (!children.empty()) children.pop_back();
}

EAttrType *CapAttribute::getType() const { return type; }

Loc *CapAttribute::getLoc(std::string lang) const { return name->getLoc(std::move(lang)); }

void CapAttribute::addLoc(std::string lang, std::string helpText, std::string value) {
    name->addLoc(std::move(lang), std::move(helpText), std::move(value));
}

std::string CapAttribute::getName() const { return name->getName(); }

LocalizedString *CapAttribute::getAttributeLoc() const { return name.get(); }

// The node takes ownership, so a child must be allocated with new and must not be added twice or
// to two parents, or it would be deleted twice. Null is ignored.
void CapAttribute::addChildCapability(CapAttribute *child) {
    if (child != nullptr) children.emplace_back(child);
}

// Takes over the entries but not the array, which stays with the caller. Null entries are skipped,
// and a count of zero or less adds nothing.
void CapAttribute::addChildCapabilities(CapAttribute **list, int count) {
    if (list == nullptr) return;
    for (int i = 0; i < count; ++i) addChildCapability(list[i]);
}

void CapAttribute::addChildCapabilities(std::vector<CapAttribute *> list) {
    for (CapAttribute *child : list) addChildCapability(child);
}

int CapAttribute::getChildCapabilitiesCount() const { return static_cast<int>(children.size()); }

// An index out of range gives null. The lookup by name relies on this: findCapability() reports -1
// for an unknown name, which ends up here.
CapAttribute *CapAttribute::getChildCapability(int index) const {
    if (index < 0 || index >= getChildCapabilitiesCount()) return nullptr;
    return children[static_cast<std::size_t>(index)].get();
}

// Gives the position of the first child with this name; names may repeat, and findCapabilities()
// reports all of them.
int CapAttribute::findCapability(std::string childName) const {
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->getName() == childName) return static_cast<int>(i);
    }
    return -1;
}

CapAttribute *CapAttribute::getChildCapability(std::string childName) const {
    return getChildCapability(findCapability(std::move(childName)));
}

std::vector<int> CapAttribute::findCapabilities(std::string childName) const {
    std::vector<int> found;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->getName() == childName) found.push_back(static_cast<int>(i));
    }
    return found;
}

// The pointers are borrowed: the children stay in the node and are deleted with it.
std::vector<CapAttribute *> CapAttribute::getChildCapabilities(std::string childName) const {
    std::vector<CapAttribute *> found;
    for (int index : findCapabilities(std::move(childName))) found.push_back(getChildCapability(index));
    return found;
}

// The caller becomes the owner of the returned child. Children behind it move down by one, so
// positions found earlier no longer fit.
CapAttribute *CapAttribute::removeChildCapability(int index) {
    if (index < 0 || index >= getChildCapabilitiesCount()) return nullptr;
    const auto at = children.begin() + index;
    // The pointer must be released before the erase, which would otherwise delete the child being
    // returned.
    CapAttribute *child = at->release();
    children.erase(at);
    return child;
}

CapAttribute *CapAttribute::removeChildCapability(std::string childName) {
    return removeChildCapability(findCapability(std::move(childName)));
}

std::vector<CapAttribute *> CapAttribute::removeChildCapabilities(std::string childName) {
    const std::vector<int> found = findCapabilities(std::move(childName));
    std::vector<CapAttribute *> removed;
    // Goes from the back so that the remaining positions stay right. With matches at 1 and 3,
    // removing 1 first would move the other to 2. The result therefore lists the children in
    // reverse order, and the caller owns them.
    for (auto index = found.rbegin(); index != found.rend(); ++index) {
        removed.push_back(removeChildCapability(*index));
    }
    return removed;
}

std::vector<CapAttribute *> CapAttribute::removeAllChildCapabilities() {
    std::vector<CapAttribute *> removed;
    // Each pointer is released first, so clear() drops only empty holders. The caller owns the
    // children, listed here in their original order.
    for (auto &child : children) removed.push_back(child.release());
    children.clear();
    return removed;
}
