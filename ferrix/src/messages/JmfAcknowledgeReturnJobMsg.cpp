// JmfAcknowledgeReturnJobMsg.cpp - the Acknowledge message of type ACKNOWLEDGE_RETURN_JOB.
#include "JmfAcknowledgeReturnJobMsg.h"

JmfAcknowledgeReturnJobMsg::JmfAcknowledgeReturnJobMsg(XMLUtil::DOMElement *element,
                                                       bool ownsDocument)
    : JmfAcknowledgeMsg(element, ownsDocument) {
    messageType = EMsgType::ACKNOWLEDGE_RETURN_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfAcknowledgeReturnJobMsg::~JmfAcknowledgeReturnJobMsg() = default;

void JmfAcknowledgeReturnJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfAcknowledgeReturnJobMsg");
}

XMLUtil::DOMElement *JmfAcknowledgeReturnJobMsg::writeSpecialAttributes() {
    return getElement();
}
