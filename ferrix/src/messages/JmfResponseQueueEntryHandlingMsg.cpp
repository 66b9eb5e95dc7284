// JmfResponseQueueEntryHandlingMsg.cpp - the base of the queue-entry Response messages.
#include "JmfResponseQueueEntryHandlingMsg.h"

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
}

XMLUtil::DOMElement *JmfResponseQueueEntryHandlingMsg::writeSpecialAttributes() {
    return getElement();
}
