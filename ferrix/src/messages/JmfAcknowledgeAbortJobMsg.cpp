// JmfAcknowledgeAbortJobMsg.cpp - the Acknowledge message of type ACKNOWLEDGE_ABORT_JOB.
#include "JmfAcknowledgeAbortJobMsg.h"

JmfAcknowledgeAbortJobMsg::JmfAcknowledgeAbortJobMsg(XMLUtil::DOMElement *element,
                                                     bool ownsDocument)
    : JmfAcknowledgeQueueEntryHandlingMsg(element, ownsDocument) {
    messageType = EMsgType::ACKNOWLEDGE_ABORT_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfAcknowledgeAbortJobMsg::~JmfAcknowledgeAbortJobMsg() = default;

void JmfAcknowledgeAbortJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfAcknowledgeAbortJobMsg");
}

XMLUtil::DOMElement *JmfAcknowledgeAbortJobMsg::writeSpecialAttributes() {
    return JmfAcknowledgeQueueEntryHandlingMsg::writeSpecialAttributes();
}
