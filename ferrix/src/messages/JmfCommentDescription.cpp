// JmfCommentDescription.cpp - the Comment element.
#include "JmfCommentDescription.h"

JmfCommentDescription::JmfCommentDescription(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfComment(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfCommentDescription::~JmfCommentDescription() = default;

void JmfCommentDescription::populateAttribute() {
    populateNonObjectTypeAttributes("JmfCommentDescription");
}

XMLUtil::DOMElement *JmfCommentDescription::writeSpecialAttributes() {
    return getElement();
}
