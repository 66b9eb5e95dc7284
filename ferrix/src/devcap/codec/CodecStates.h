// Small steps the codec families share when they look up or write State
// elements.
#ifndef FERRIX_CODEC_STATES_H
#define FERRIX_CODEC_STATES_H

#include "CapAttribute.h"
#include "CapStringType.h"
#include "CapXYPairType.h"
#include "DevCapUtil.h"
#include "DevCapWriter.h"
#include "DeviceCapFactory.h"
#include "EAttrType.h"
#include "JDFUtil.h"
#include "StateWriter.h"
#include "Util.h"
#include "XMLUtil.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace codec_states {

// The State element of the kind named after the attribute of the JDF path,
// found with the first match at every step; null when absent. An empty
// path or one without an attribute "@" is logged for the capability and
// gives null. A given DevCap path of the enclosing element stands for the
// JDF path's.
inline XMLUtil::DOMElement *stateAt(XMLUtil::DOMElement *root, const std::string &name,
                                    const std::string &kind, const std::string &jdfPath,
                                    bool relative, const std::string *enclosing = nullptr) {
    if (jdfPath.empty()) {
        DevCapUtil::OUT("Error: missing @XPath attribute for " + name);
        return nullptr;
    }
    const std::string::size_type at = JDFUtil::attributeMark(jdfPath);
    if (at == std::string::npos) {
        DevCapUtil::OUT("Error: missing attribute name in @XPath for " + name);
        return nullptr;
    }
    const std::string devCapPath =
        enclosing != nullptr ? *enclosing : JDFUtil::JDFPathToDevCapPath(jdfPath.substr(0, at), relative);
    const std::string state = kind + "[@Name=" + Util::trim(jdfPath.substr(at + 1)) + "]";
    return XMLUtil::getElementByPathName(root,
                                         devCapPath.empty() ? state : devCapPath + "/" + state);
}

// The DevCap path below the root of a row's JDF path; empty, logged for the
// capability, when the row has no path or the path gives none.
inline std::string rootDevCapPath(const std::string &name, const std::string &xpath) {
    if (xpath.empty()) {
        DevCapUtil::OUT("Error: missing @XPath attribute for " + name);
        return std::string();
    }
    const std::string path = JDFUtil::JDFPathToDevCapPath(xpath, false);
    if (path.empty()) DevCapUtil::OUT("Error: Invalid devcapXPath for " + name);
    return path;
}

// The pair a State reader builds, handed over as its hidden base.
inline std::unique_ptr<CapXYPairType> pairOf(CapAttribute *read) {
    return std::unique_ptr<CapXYPairType>((CapXYPairType *)read);
}

// The same check of a capability's type by its text as the State writer's.
inline bool hasType(const CapAttribute *capability, const EAttrType *type) {
    return capability != nullptr && capability->getType() != nullptr &&
           std::string(capability->getType()->toString()) == type->toString();
}

// Fills a Comment DevCap: the units as its StringState and a NameState
// naming the attribute they are the units of.
inline void writeUnitsComment(DevCapWriter &writer, XMLUtil::DOMElement *comment, CapAttribute *units,
                              const std::string &attributeName, bool relative) {
    writer.addStateElementToContainer(comment, units, "StringState[@Name=]");
    DeviceCapFactory factory;
    std::unique_ptr<CapStringType> attribute(factory.newCapStringType("Comment/Attribute"));
    if (!attribute) return;
    attribute->addValue(attributeName);
    StateWriter::createStateElementByJDFPath(comment, attribute.get(), "NameState", "/@Attribute",
                                             relative);
}

// The first value of each text, as getValueLoc finds it. A device may send
// thousands of values: looking each one up again would take quadratic time.
inline std::unordered_map<std::string, LocalizedString *> firstValues(const CapStringType &capability) {
    std::unordered_map<std::string, LocalizedString *> index;
    for (LocalizedString *entry : capability.getValueList()) index.emplace(entry->getName(), entry);
    return index;
}

inline LocalizedString *findValue(const std::unordered_map<std::string, LocalizedString *> &index,
                                  const std::string &value) {
    if (value.empty()) return nullptr;
    const auto found = index.find(value);
    return found == index.end() ? nullptr : found->second;
}

} // namespace codec_states

#endif // FERRIX_CODEC_STATES_H
