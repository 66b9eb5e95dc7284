// JmfCommentDescription.cpp - the Comment element of a Notification.
#include "JmfCommentDescription.h"

JmfCommentDescription::JmfCommentDescription(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfComment(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfCommentDescription::JmfCommentDescription(JmfComment *source) : JmfComment(source) {}

JmfCommentDescription::~JmfCommentDescription() = default;

// The comment's own reading ran in JmfComment; the class has no rows.
void JmfCommentDescription::populateAttribute() {
    populateNonObjectTypeAttributes("JmfCommentDescription");
}

XMLUtil::DOMElement *JmfCommentDescription::writeSpecialAttributes() {
    return JmfComment::writeSpecialAttributes();
}
