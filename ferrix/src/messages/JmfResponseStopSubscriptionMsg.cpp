// JmfResponseStopSubscriptionMsg.cpp - the Response message of type RESPONSE_STOP_SUBSCRIPTION.
#include "JmfResponseStopSubscriptionMsg.h"

JmfResponseStopSubscriptionMsg::JmfResponseStopSubscriptionMsg(XMLUtil::DOMElement *element,
                                                               bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_STOP_SUBSCRIPTION;
    if (!ownsDocument) populateAttribute();
}

JmfResponseStopSubscriptionMsg::~JmfResponseStopSubscriptionMsg() = default;

void JmfResponseStopSubscriptionMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseStopSubscriptionMsg");
}

XMLUtil::DOMElement *JmfResponseStopSubscriptionMsg::writeSpecialAttributes() {
    return getElement();
}
