// JmfResponseActiveSubscriptionsMsg.cpp - the Response message of type
// RESPONSE_ACTIVE_SUBSCRIPTIONS.
#include "JmfResponseActiveSubscriptionsMsg.h"

const JtAttrName JmfResponseActiveSubscriptionsMsg::SUBSCRIPTION_ENTRIES(
    "JmfResponseActiveSubscriptionsMsg-SUBSCRIPTION_ENTRIES", 0);

JmfResponseActiveSubscriptionsMsg::JmfResponseActiveSubscriptionsMsg(XMLUtil::DOMElement *element,
                                                                     bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_ACTIVE_SUBSCRIPTIONS;
    if (!ownsDocument) populateAttribute();
}

JmfResponseActiveSubscriptionsMsg::~JmfResponseActiveSubscriptionsMsg() = default;

void JmfResponseActiveSubscriptionsMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseActiveSubscriptionsMsg");
}

XMLUtil::DOMElement *JmfResponseActiveSubscriptionsMsg::writeSpecialAttributes() {
    return getElement();
}
