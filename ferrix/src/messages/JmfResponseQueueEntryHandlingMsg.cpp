// JmfResponseQueueEntryHandlingMsg.cpp - the base of the queue-entry Response messages.
#include "JmfResponseQueueEntryHandlingMsg.h"

#include "JmfQueue.h"
#include "MessageParts.h"

const JtAttrName JmfResponseQueueEntryHandlingMsg::QUEUE("JmfResponseQueueEntryHandlingMsg-QUEUE",
                                                         0);

JmfResponseQueueEntryHandlingMsg::JmfResponseQueueEntryHandlingMsg(XMLUtil::DOMElement *element,
                                                                   bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfResponseQueueEntryHandlingMsg::~JmfResponseQueueEntryHandlingMsg() = default;

void JmfResponseQueueEntryHandlingMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseQueueEntryHandlingMsg");
    readChildList<JmfQueue>(XMLUtil::getElementsByTagName(getElement(), "Queue", true), QUEUE);
}

bool JmfResponseQueueEntryHandlingMsg::set(JmfAttribute *attribute) {
    if (!attribute || !attribute->getName() || !*attribute->getName()) return false;
    if (!message_parts::isQueueName(attribute->getName())) return JmfResponseMsg::set(attribute);
    return message_parts::setOnQueue(*this, QUEUE, attribute);
}

JmfAttribute *JmfResponseQueueEntryHandlingMsg::get(const JtAttrName &name) {
    if (!message_parts::isQueueName(name.toString())) return JmfResponseMsg::get(name);
    return message_parts::getOnQueue(*this, QUEUE, name);
}

XMLUtil::DOMElement *JmfResponseQueueEntryHandlingMsg::writeSpecialAttributes() {
    if (message_parts::anyFailure(*this, RETURN_CODE))
        XMLUtil::removeElementsByTagName(getElement(), "Queue");
    return getElement();
}
