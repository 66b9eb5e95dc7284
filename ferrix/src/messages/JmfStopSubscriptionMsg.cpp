// JmfStopSubscriptionMsg.cpp - the Command message of type STOP_SUBSCRIPTION.
#include "JmfStopSubscriptionMsg.h"

// All names here share the class name as prefix, the same text that populateAttribute hands to the
// generic read.
const JtAttrName JmfStopSubscriptionMsg::CHANNEL_ID("@JmfStopSubscriptionMsg-CHANNEL_ID", 0);
const JtAttrName
    JmfStopSubscriptionMsg::SUBSCRIBED_DEV_ID("@JmfStopSubscriptionMsg-SUBSCRIBED_DEV_ID", 0);
const JtAttrName
    JmfStopSubscriptionMsg::SUBSCRIBED_JOBID("@JmfStopSubscriptionMsg-SUBSCRIBED_JOBID", 0);
const JtAttrName JmfStopSubscriptionMsg::URL("@JmfStopSubscriptionMsg-URL", 4095);
const JtAttrName JmfStopSubscriptionMsg::MESSAGE_TYPE("#JmfStopSubscriptionMsg-MESSAGE_TYPE", 0);

JmfStopSubscriptionMsg::JmfStopSubscriptionMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfQueryMsg(element, ownsDocument) {
    messageType = EMsgType::STOP_SUBSCRIPTION;
    // With ownsDocument set, nothing is read from the element here. The call runs during
    // construction, so this class's own populateAttribute is used even when the object is of a
    // derived class.
    if (!ownsDocument) populateAttribute();
}

JmfStopSubscriptionMsg::~JmfStopSubscriptionMsg() = default;

void JmfStopSubscriptionMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfStopSubscriptionMsg");
}

XMLUtil::DOMElement *JmfStopSubscriptionMsg::writeSpecialAttributes() {
    return getElement();
}
