// JmfResponseMsg.cpp - the Response base.
#include "JmfResponseMsg.h"

#include "JmfNotification.h"

const JtAttrName JmfResponseMsg::RETURN_CODE("!JmfResponseMsg-RETURN_CODE", 0);
const JtAttrName JmfResponseMsg::REF_ID("@JmfResponseMsg-REF_ID", 0);
const JtAttrName JmfResponseMsg::SUBSCRIBED("^JmfResponseMsg-SUBSCRIBED", 0);
const JtAttrName JmfResponseMsg::NOTIFICATION("JmfResponseMsg-NOTIFICATION", 0);

JmfResponseMsg::JmfResponseMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfMessage(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfResponseMsg::~JmfResponseMsg() = default;

void JmfResponseMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseMsg");
    readChildList<JmfNotification>(
        XMLUtil::getElementsByTagName(getElement(), "Notification", false), NOTIFICATION);
}

bool JmfResponseMsg::set(JmfAttribute *attribute) {
    return JmfMessage::set(attribute);
}

XMLUtil::DOMElement *JmfResponseMsg::toXML() {
    return JmfMessage::toXML();
}
