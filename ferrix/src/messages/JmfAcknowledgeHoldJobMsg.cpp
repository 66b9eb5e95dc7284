// JmfAcknowledgeHoldJobMsg.cpp - the Acknowledge message of type ACKNOWLEDGE_HOLD_JOB.
#include "JmfAcknowledgeHoldJobMsg.h"

JmfAcknowledgeHoldJobMsg::JmfAcknowledgeHoldJobMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfAcknowledgeQueueEntryHandlingMsg(element, ownsDocument) {
    messageType = EMsgType::ACKNOWLEDGE_HOLD_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfAcknowledgeHoldJobMsg::~JmfAcknowledgeHoldJobMsg() = default;

void JmfAcknowledgeHoldJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfAcknowledgeHoldJobMsg");
}

XMLUtil::DOMElement *JmfAcknowledgeHoldJobMsg::writeSpecialAttributes() {
    return JmfAcknowledgeQueueEntryHandlingMsg::writeSpecialAttributes();
}
