// JmfComment.cpp - the Comment element.
#include "JmfComment.h"

#include "MessageParts.h"

const JtAttrName JmfComment::LANGUAGE("@JmfComment-LANGUAGE", 0);
const JtAttrName JmfComment::TEXT("@JmfComment-TEXT", 0);

JmfComment::JmfComment(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfComment::JmfComment(JmfComment *source) : JmfObject(XMLUtil::newElement("Comment"), true) {
    if (!source) return;
    message_parts::copyFirst(*this, *source, TEXT);
    message_parts::copyFirst(*this, *source, LANGUAGE);
}

JmfComment::~JmfComment() = default;

void JmfComment::populateAttribute() {
    populateNonObjectTypeAttributes("JmfComment");
    const std::string text = XMLUtil::getTextContent(getElement());
    if (!text.empty()) set(new JmfAttribute(TEXT, text.c_str()));
}

XMLUtil::DOMElement *JmfComment::writeSpecialAttributes() {
    auto *text = static_cast<const char *>(message_parts::firstValue(*this, TEXT));
    if (!text) return getElement();
    XMLUtil::setTextContent(getElement(), text);
    XMLUtil::setAttributeByPathName(getElement(), "@Name", "Description", 0);
    return getElement();
}
