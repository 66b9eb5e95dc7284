#include "CodecText.h"

#include "DomText.h"

#include <sheaf_dom.h>

#include <xercesc/dom/DOM.hpp>

#include <memory>

XERCES_CPP_NAMESPACE_USE

namespace codec_text {

DOMElement *directChild(const DOMElement *parent, const std::string &element, const char *name) {
    if (parent == nullptr) return nullptr;
    for (DOMNode *node = parent->getFirstChild(); node != nullptr; node = node->getNextSibling()) {
        if (node->getNodeType() != DOMNode::ELEMENT_NODE) continue;
        auto *child = static_cast<DOMElement *>(node);
        if (XMLUtil::getNodeName(child) != element) continue;
        if (name == nullptr || attributeOf(child, "Name") == name) return child;
    }
    return nullptr;
}

std::string attributeOf(const DOMElement *element, const std::string &attribute) {
    if (element == nullptr) return std::string();
    XMLCh *key = UTF8Transcoder::transcode(attribute.c_str(), 0);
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
