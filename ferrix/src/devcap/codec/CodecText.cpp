/*
 * Walks the direct element children of DOM nodes and reads or writes their attributes as UTF-8
 * text. The searches for a child by element name, Name or AllowedValueList run on one child walk
 * and one attribute reader, which answer a null element with an empty result. Returned elements
 * stay owned by their document, so callers must not delete them.
 */
#include "CodecText.h"

#include "DomText.h"

#include <sheaf_dom.h>

#include <xercesc/dom/DOM.hpp>

#include <memory>

XERCES_CPP_NAMESPACE_USE

namespace codec_text {

// Collects the children before returning, so a caller may add or remove siblings while looping
// over the result.
std::vector<DOMElement *> childElements(const DOMElement *parent) {
    std::vector<DOMElement *> children;
    if (parent == nullptr) return children;
    for (DOMNode *node = parent->getFirstChild(); node != nullptr; node = node->getNextSibling()) {
        if (node->getNodeType() == DOMNode::ELEMENT_NODE) children.push_back(static_cast<DOMElement *>(node));
    }
    return children;
}

// The document element has the document node as its parent, so the climb ends there with null.
DOMElement *parentElement(const DOMElement *element) {
    if (element == nullptr) return nullptr;
    DOMNode *parent = element->getParentNode();
    return parent != nullptr && parent->getNodeType() == DOMNode::ELEMENT_NODE ? static_cast<DOMElement *>(parent)
                                                                               : nullptr;
}

DOMElement *mediaDevCap(DOMElement *root) {
    DOMElement *devCaps = XMLUtil::getElementByXPath(root, "DevCaps[@Name=Media]");
    if (devCaps == nullptr || !devCaps->hasChildNodes()) return nullptr;
    static const XMLCh devNS[] = {'D', 'e', 'v', 'N', 'S', 0};
    for (DOMElement *devCap : XMLUtil::getElementsByTagName(devCaps, "DevCap", false)) {
        // getAttribute gives an empty string for an absent attribute, so a missing DevNS and an
        // empty one both count as unqualified. The flag is taken before the transcoded copy is
        // released.
        char *ns = UTF8Transcoder::transcode(devCap->getAttribute(devNS));
        const bool unqualified = ns != nullptr && ns[0] == '\0';
        UTF8Transcoder::release(&ns);
        if (unqualified) return devCap;
    }
    return nullptr;
}

DOMElement *directChild(const DOMElement *parent, const std::string &element, const char *name) {
    for (DOMElement *child : childElements(parent)) {
        if (XMLUtil::getNodeName(child) != element) continue;
        // The null test must come first: comparing a std::string with a null pointer is undefined.
        if (name == nullptr || attributeOf(child, "Name") == name) return child;
    }
    return nullptr;
}

bool hasChildListing(const DOMElement *parent, const std::string &element, const std::string &name,
                     const std::string &allowedValueList) {
    for (const DOMElement *child : childElements(parent)) {
        if (XMLUtil::getNodeName(child) == element && attributeOf(child, "Name") == name &&
            attributeOf(child, "AllowedValueList") == allowedValueList) {
            return true;
        }
    }
    return false;
}

std::string attributeOf(const DOMElement *element, const std::string &attribute) {
    if (element == nullptr) return std::string();
    XMLCh *key = UTF8Transcoder::transcode(attribute.c_str(), 0);
    // The value belongs to the DOM, unlike the key, so it outlives the key's release and must not
    // be released itself.
    const XMLCh *value = element->getAttribute(key);
    UTF8Transcoder::release(&key);
    return value != nullptr ? XMLUtil::xmlchToString(value) : std::string();
}

void setAttributeOf(DOMElement *element, const std::string &attribute, const char *value) {
    if (element == nullptr) return;
    if (value != nullptr) {
        dom_text::setAttribute(element, attribute, value);
        return;
    }
    XMLCh *key = UTF8Transcoder::transcode(attribute.c_str(), 0);
    element->removeAttribute(key);
    UTF8Transcoder::release(&key);
}

} // namespace codec_text
