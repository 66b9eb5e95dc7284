// JmfAcknowledgeQueueEntryHandlingMsg.cpp - the base of the queue-entry Acknowledge messages.
#include "JmfAcknowledgeQueueEntryHandlingMsg.h"

const JtAttrName
    JmfAcknowledgeQueueEntryHandlingMsg::QUEUE("JmfAcknowledgeQueueEntryHandlingMsg-QUEUE", 0);

JmfAcknowledgeQueueEntryHandlingMsg::JmfAcknowledgeQueueEntryHandlingMsg(
    XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfAcknowledgeMsg(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfAcknowledgeQueueEntryHandlingMsg::~JmfAcknowledgeQueueEntryHandlingMsg() = default;

void JmfAcknowledgeQueueEntryHandlingMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfAcknowledgeQueueEntryHandlingMsg");
}

XMLUtil::DOMElement *JmfAcknowledgeQueueEntryHandlingMsg::writeSpecialAttributes() {
    return getElement();
}
