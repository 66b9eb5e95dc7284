// JmfAcknowledgeQueueEntryHandlingMsg.cpp - the base of the queue-entry Acknowledge messages.
#include "JmfAcknowledgeQueueEntryHandlingMsg.h"

#include "JmfQueue.h"
#include "MessageParts.h"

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
    readChildList<JmfQueue>(XMLUtil::getElementsByTagName(getElement(), "Queue", true), QUEUE);
}

bool JmfAcknowledgeQueueEntryHandlingMsg::set(JmfAttribute *attribute) {
    if (!attribute || !attribute->getName() || !*attribute->getName()) return false;
    if (!message_parts::isQueueName(attribute->getName())) return JmfAcknowledgeMsg::set(attribute);
    return message_parts::setOnQueue(*this, QUEUE, attribute);
}

JmfAttribute *JmfAcknowledgeQueueEntryHandlingMsg::get(const JtAttrName &name) {
    if (!message_parts::isQueueName(name.toString())) return JmfAcknowledgeMsg::get(name);
    return message_parts::getOnQueue(*this, QUEUE, name);
}

XMLUtil::DOMElement *JmfAcknowledgeQueueEntryHandlingMsg::writeSpecialAttributes() {
    if (message_parts::anyFailure(*this, RETURN_CODE))
        XMLUtil::removeElementsByTagName(getElement(), "Queue");
    return getElement();
}
