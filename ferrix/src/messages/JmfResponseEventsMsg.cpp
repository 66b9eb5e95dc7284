// JmfResponseEventsMsg.cpp - the Response message of type RESPONSE_EVENTS.
#include "JmfResponseEventsMsg.h"

const JtAttrName JmfResponseEventsMsg::NOTIFICATION_DEFS("JmfResponseEventsMsg-NOTIFICATION_DEFS",
                                                         0);

JmfResponseEventsMsg::JmfResponseEventsMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_EVENTS;
    if (!ownsDocument) populateAttribute();
}

JmfResponseEventsMsg::~JmfResponseEventsMsg() = default;

void JmfResponseEventsMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseEventsMsg");
}

XMLUtil::DOMElement *JmfResponseEventsMsg::writeSpecialAttributes() {
    return getElement();
}
