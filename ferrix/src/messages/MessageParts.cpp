// MessageParts.cpp - steps several message and element classes share.
#include "MessageParts.h"

#include "EAttribute.h"

namespace message_parts {

std::vector<XMLUtil::DOMElement *> childrenOfFirst(const XMLUtil::DOMElement *element,
                                                   const std::string &container,
                                                   const std::string &child) {
    XMLUtil::DOMElement *first = XMLUtil::getElementByTagName(element, container);
    if (!first) return {};
    return XMLUtil::getElementsByTagName(first, child, false);
}

void *firstValue(JmfObject &object, const JtAttrName &name) {
    JmfAttribute *attribute = object.get(name);
    if (!attribute) return nullptr;
    void *value = attribute->next();
    attribute->resetIterator();
    return value;
}

void copyFirst(JmfObject &target, JmfObject &source, const JtAttrName &name) {
    JmfAttribute *attribute = source.get(name);
    void *value = attribute ? attribute->next() : nullptr;
    if (attribute) attribute->resetIterator();
    if (!value) return;
    switch (attribute->getTypeOfAttribute()) {
    case JmfAttribute::STRING:
        target.set(new JmfAttribute(name, static_cast<const char *>(value)));
        break;
    case JmfAttribute::ENUMERATION:
        target.set(new JmfAttribute(name, static_cast<const EAttribute *>(value)));
        break;
    default:
        break;
    }
}

bool anyFailure(JmfObject &object, const JtAttrName &returnCode) {
    JmfAttribute *attribute = object.get(returnCode);
    if (!attribute) return false;
    bool failed = false;
    for (void *value : attribute->getValues())
        failed = failed || (value && *static_cast<int *>(value) != 0);
    return failed;
}

void writeFirstEnumeration(JmfObject &object, const JtAttrName &name, const std::string &path) {
    auto *value = static_cast<const EAttribute *>(firstValue(object, name));
    if (!value || !value->toNormalizedString()) return;
    XMLUtil::setAttributeByPathName(object.getElement(), path, value->toNormalizedString(), 0);
}

} // namespace message_parts
