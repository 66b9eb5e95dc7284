// Small steps the codec families share when they look up State elements.
#ifndef FERRIX_CODEC_STATES_H
#define FERRIX_CODEC_STATES_H

#include "CapAttribute.h"
#include "DevCapUtil.h"
#include "EAttrType.h"
#include "JDFUtil.h"
#include "Util.h"
#include "XMLUtil.h"

#include <string>

namespace codec_states {

// The State element of the kind named after the attribute of the JDF path,
// found with the first match at every step; null when absent. An empty
// path or one without "@" is logged for the capability and gives null.
inline XMLUtil::DOMElement *stateAt(XMLUtil::DOMElement *root, const std::string &name,
                                    const std::string &kind, const std::string &jdfPath,
                                    bool relative) {
    if (jdfPath.empty()) {
        DevCapUtil::OUT("Error: missing @XPath attribute for " + name);
        return nullptr;
    }
    const std::string::size_type at = jdfPath.rfind('@');
    if (at == std::string::npos) {
        DevCapUtil::OUT("Error: missing attribute name in @XPath for " + name);
        return nullptr;
    }
    const std::string devCapPath = JDFUtil::JDFPathToDevCapPath(jdfPath.substr(0, at), relative);
    const std::string state = kind + "[@Name=" + Util::trim(jdfPath.substr(at + 1)) + "]";
    return XMLUtil::getElementByPathName(root,
                                         devCapPath.empty() ? state : devCapPath + "/" + state);
}

// The same check of a capability's type by its text as the State writer's.
inline bool hasType(const CapAttribute *capability, const EAttrType *type) {
    return capability != nullptr && capability->getType() != nullptr &&
           std::string(capability->getType()->toString()) == type->toString();
}

} // namespace codec_states

#endif // FERRIX_CODEC_STATES_H
