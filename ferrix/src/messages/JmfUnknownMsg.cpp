// JmfUnknownMsg.cpp - the any message the library does not handle.
#include "JmfUnknownMsg.h"

const JtAttrName JmfUnknownMsg::TYPE("@JmfUnknownMsg-TYPE", 0);

JmfUnknownMsg::JmfUnknownMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfMessage(element, ownsDocument) {
    // Unlike the other message constructors, this one assigns no messageType, so the value is
    // whatever the base class leaves. The element is read only when ownsDocument is false.
    if (!ownsDocument) populateAttribute();
}

JmfUnknownMsg::~JmfUnknownMsg() = default;

void JmfUnknownMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfUnknownMsg");
}

XMLUtil::DOMElement *JmfUnknownMsg::writeSpecialAttributes() {
    return getElement();
}
