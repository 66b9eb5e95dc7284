// JmfResponseUnknownMsg.cpp - the any message the library does not handle.
#include "JmfResponseUnknownMsg.h"

const JtAttrName JmfResponseUnknownMsg::TYPE("@JmfResponseUnknownMsg-TYPE", 0);

JmfResponseUnknownMsg::JmfResponseUnknownMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfResponseUnknownMsg::~JmfResponseUnknownMsg() = default;

void JmfResponseUnknownMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseUnknownMsg");
}

XMLUtil::DOMElement *JmfResponseUnknownMsg::writeSpecialAttributes() {
    return getElement();
}
