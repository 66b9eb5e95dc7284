// JmfQueryActiveSubscriptionsMsg.cpp - the Query message of type QUERY_ACTIVE_SUBSCRIPTIONS.
#include "JmfQueryActiveSubscriptionsMsg.h"

const JtAttrName
    JmfQueryActiveSubscriptionsMsg::CHANNEL_ID("@JmfQueryActiveSubscriptionsMsg-CHANNEL_ID", 0);
const JtAttrName JmfQueryActiveSubscriptionsMsg::SUBSCRIBED_DEV_ID(
    "@JmfQueryActiveSubscriptionsMsg-SUBSCRIBED_DEV_ID", 0);
const JtAttrName JmfQueryActiveSubscriptionsMsg::SUBSCRIBED_JOBID(
    "@JmfQueryActiveSubscriptionsMsg-SUBSCRIBED_JOBID", 0);
const JtAttrName JmfQueryActiveSubscriptionsMsg::URL("@JmfQueryActiveSubscriptionsMsg-URL", 4095);

JmfQueryActiveSubscriptionsMsg::JmfQueryActiveSubscriptionsMsg(XMLUtil::DOMElement *element,
                                                               bool ownsDocument)
    : JmfQueryMsg(element, ownsDocument) {
    messageType = EMsgType::QUERY_ACTIVE_SUBSCRIPTIONS;
    if (!ownsDocument) populateAttribute();
}

JmfQueryActiveSubscriptionsMsg::~JmfQueryActiveSubscriptionsMsg() = default;

void JmfQueryActiveSubscriptionsMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfQueryActiveSubscriptionsMsg");
}

XMLUtil::DOMElement *JmfQueryActiveSubscriptionsMsg::writeSpecialAttributes() {
    return getElement();
}
