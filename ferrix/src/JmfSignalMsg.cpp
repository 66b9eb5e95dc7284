// JmfSignalMsg.cpp - the Signal base.
#include "JmfSignalMsg.h"

#include "JmfNotification.h"

const JtAttrName JmfSignalMsg::REF_ID("@JmfSignalMsg-REF_ID", 0);
const JtAttrName JmfSignalMsg::CHANNEL_MODE("#JmfSignalMsg-CHANNEL_MODE", 0);
const JtAttrName JmfSignalMsg::LAST_REPEAT("^JmfSignalMsg-LAST_REPEAT", 0);
const JtAttrName JmfSignalMsg::NOTIFICATION("JmfSignalMsg-NOTIFICATION", 0);

JmfSignalMsg::JmfSignalMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfMessage(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfSignalMsg::~JmfSignalMsg() = default;

void JmfSignalMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfSignalMsg");
    readChildList<JmfNotification>(
        XMLUtil::getElementsByTagName(getElement(), "Notification", false), NOTIFICATION);
}

bool JmfSignalMsg::set(JmfAttribute *attribute) {
    return JmfMessage::set(attribute);
}

XMLUtil::DOMElement *JmfSignalMsg::toXML() {
    return JmfMessage::toXML();
}
