// JmfComment.cpp - the Comment element.
#include "JmfComment.h"

const JtAttrName JmfComment::LANGUAGE("@JmfComment-LANGUAGE", 0);
const JtAttrName JmfComment::TEXT("@JmfComment-TEXT", 0);

JmfComment::JmfComment(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfComment::~JmfComment() = default;

void JmfComment::populateAttribute() {
    populateNonObjectTypeAttributes("JmfComment");
}

XMLUtil::DOMElement *JmfComment::writeSpecialAttributes() {
    return getElement();
}
