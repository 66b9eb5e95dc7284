// JmfAcknowledgeDeleteJobMsg.cpp - the Acknowledge message of type ACKNOWLEDGE_DELETE_JOB.
#include "JmfAcknowledgeDeleteJobMsg.h"

JmfAcknowledgeDeleteJobMsg::JmfAcknowledgeDeleteJobMsg(XMLUtil::DOMElement *element,
                                                       bool ownsDocument)
    : JmfAcknowledgeQueueEntryHandlingMsg(element, ownsDocument) {
    messageType = EMsgType::ACKNOWLEDGE_DELETE_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfAcknowledgeDeleteJobMsg::~JmfAcknowledgeDeleteJobMsg() = default;

void JmfAcknowledgeDeleteJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfAcknowledgeDeleteJobMsg");
}

XMLUtil::DOMElement *JmfAcknowledgeDeleteJobMsg::writeSpecialAttributes() {
    return JmfAcknowledgeQueueEntryHandlingMsg::writeSpecialAttributes();
}
