// JmfAcknowledgeSuspendJobMsg.cpp - the Acknowledge message of type ACKNOWLEDGE_SUSPEND_JOB.
#include "JmfAcknowledgeSuspendJobMsg.h"

JmfAcknowledgeSuspendJobMsg::JmfAcknowledgeSuspendJobMsg(XMLUtil::DOMElement *element,
                                                         bool ownsDocument)
    : JmfAcknowledgeQueueEntryHandlingMsg(element, ownsDocument) {
    messageType = EMsgType::ACKNOWLEDGE_SUSPEND_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfAcknowledgeSuspendJobMsg::~JmfAcknowledgeSuspendJobMsg() = default;

void JmfAcknowledgeSuspendJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfAcknowledgeSuspendJobMsg");
}

XMLUtil::DOMElement *JmfAcknowledgeSuspendJobMsg::writeSpecialAttributes() {
    return JmfAcknowledgeQueueEntryHandlingMsg::writeSpecialAttributes();
}
