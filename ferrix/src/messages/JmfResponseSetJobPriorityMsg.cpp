// JmfResponseSetJobPriorityMsg.cpp - the Response message of type RESPONSE_SET_JOB_PRIORITY.
#include "JmfResponseSetJobPriorityMsg.h"

JmfResponseSetJobPriorityMsg::JmfResponseSetJobPriorityMsg(XMLUtil::DOMElement *element,
                                                           bool ownsDocument)
    : JmfResponseQueueEntryHandlingMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_SET_JOB_PRIORITY;
    if (!ownsDocument) populateAttribute();
}

JmfResponseSetJobPriorityMsg::~JmfResponseSetJobPriorityMsg() = default;

void JmfResponseSetJobPriorityMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseSetJobPriorityMsg");
}

XMLUtil::DOMElement *JmfResponseSetJobPriorityMsg::writeSpecialAttributes() {
    return JmfResponseQueueEntryHandlingMsg::writeSpecialAttributes();
}
