// FactoryParts.h - what the factory's message and element builders share:
// new objects over new elements, and setting typed values on them.
#ifndef FERRIX_FACTORY_PARTS_H
#define FERRIX_FACTORY_PARTS_H

#include "JmfAttribute.h"
#include "JmfObject.h"
#include "Util.h"
#include "XMLUtil.h"

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>

#include <memory>
#include <string>

namespace factory_parts {

// made - a new Object over a new element alone in a document the object
// owns; the document goes again when the object cannot be made.
template <typename Object> std::unique_ptr<Object> made(const std::string &elementName) {
    XMLUtil::DOMElement *element = XMLUtil::newElement(elementName);
    try {
        return std::unique_ptr<Object>(new Object(element, true));
    } catch (...) {
        if (element) element->getOwnerDocument()->release();
        throw;
    }
}

// put - sets a typed value (texts, numbers, flags, constants, objects).
template <typename Value> void put(JmfObject &object, const JtAttrName &name, Value value) {
    object.set(new JmfAttribute(name, value));
}

inline void putText(JmfObject &object, const JtAttrName &name, const std::string &value) {
    object.set(new JmfAttribute(name, value.c_str()));
}

// putTextOrRaw - a text that may be empty or blank: a typed attribute when
// it has content, else written as given straight into the element at
// xmlName, since a typed text cannot be blank.
inline void putTextOrRaw(JmfObject &object, const JtAttrName &name, const std::string &value,
                         const char *xmlName) {
    if (Util::trim(value).empty())
        XMLUtil::setAttributeByPathName(object.getElement(), xmlName, value, 0);
    else
        putText(object, name, value);
}

// adopt - hands a child object to an attribute of its parent; the child is
// the parent's from then on.
template <typename Child>
void adopt(JmfObject &parent, const JtAttrName &name, std::unique_ptr<Child> child) {
    std::unique_ptr<JmfAttribute> attribute(
        new JmfAttribute(name, static_cast<JmfObject *>(child.get())));
    child.release();
    parent.set(attribute.release());
}

} // namespace factory_parts

#endif // FERRIX_FACTORY_PARTS_H
