// JmfResponseSetJobPositionMsg.cpp - the Response message of type RESPONSE_SET_JOB_POSITION.
#include "JmfResponseSetJobPositionMsg.h"

JmfResponseSetJobPositionMsg::JmfResponseSetJobPositionMsg(XMLUtil::DOMElement *element,
                                                           bool ownsDocument)
    : JmfResponseQueueEntryHandlingMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_SET_JOB_POSITION;
    if (!ownsDocument) populateAttribute();
}

JmfResponseSetJobPositionMsg::~JmfResponseSetJobPositionMsg() = default;

void JmfResponseSetJobPositionMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseSetJobPositionMsg");
}

XMLUtil::DOMElement *JmfResponseSetJobPositionMsg::writeSpecialAttributes() {
    return JmfResponseQueueEntryHandlingMsg::writeSpecialAttributes();
}
