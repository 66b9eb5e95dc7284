// JmfSignalActiveSubscriptionsMsg.cpp - the Signal message of type SIGNAL_ACTIVE_SUBSCRIPTIONS.
#include "JmfSignalActiveSubscriptionsMsg.h"

#include "JmfActiveSubscriptionEntry.h"
#include "MessageParts.h"

const JtAttrName
    JmfSignalActiveSubscriptionsMsg::CHANNEL_ID("@JmfSignalActiveSubscriptionsMsg-CHANNEL_ID", 0);
const JtAttrName JmfSignalActiveSubscriptionsMsg::SUBSCRIBED_DEV_ID(
    "@JmfSignalActiveSubscriptionsMsg-SUBSCRIBED_DEV_ID", 0);
const JtAttrName JmfSignalActiveSubscriptionsMsg::SUBSCRIBED_JOBID(
    "@JmfSignalActiveSubscriptionsMsg-SUBSCRIBED_JOBID", 0);
const JtAttrName JmfSignalActiveSubscriptionsMsg::URL("@JmfSignalActiveSubscriptionsMsg-URL", 4095);
const JtAttrName JmfSignalActiveSubscriptionsMsg::SUBSCRIPTION_ENTRIES(
    "JmfSignalActiveSubscriptionsMsg-SUBSCRIPTION_ENTRIES", 0);

JmfSignalActiveSubscriptionsMsg::JmfSignalActiveSubscriptionsMsg(XMLUtil::DOMElement *element,
                                                                 bool ownsDocument)
    : JmfSignalMsg(element, ownsDocument) {
    messageType = EMsgType::SIGNAL_ACTIVE_SUBSCRIPTIONS;
    if (!ownsDocument) populateAttribute();
}

JmfSignalActiveSubscriptionsMsg::~JmfSignalActiveSubscriptionsMsg() = default;

void JmfSignalActiveSubscriptionsMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfSignalActiveSubscriptionsMsg");
    readChildList<JmfActiveSubscriptionEntry>(
        XMLUtil::getElementsByTagName(getElement(), "SubscriptionInfo", false), SUBSCRIPTION_ENTRIES);
}

XMLUtil::DOMElement *JmfSignalActiveSubscriptionsMsg::writeSpecialAttributes() {
    return getElement();
}
