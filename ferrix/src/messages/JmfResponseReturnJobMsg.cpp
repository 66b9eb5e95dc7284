// JmfResponseReturnJobMsg.cpp - the Response message of type RESPONSE_RETURN_JOB.
#include "JmfResponseReturnJobMsg.h"

const JtAttrName JmfResponseReturnJobMsg::ACKNOWLEDGED("^JmfResponseReturnJobMsg-ACKNOWLEDGED", 0);

JmfResponseReturnJobMsg::JmfResponseReturnJobMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_RETURN_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfResponseReturnJobMsg::~JmfResponseReturnJobMsg() = default;

void JmfResponseReturnJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseReturnJobMsg");
}

XMLUtil::DOMElement *JmfResponseReturnJobMsg::writeSpecialAttributes() {
    return getElement();
}
