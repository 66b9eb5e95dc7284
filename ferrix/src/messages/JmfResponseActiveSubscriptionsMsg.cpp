// JmfResponseActiveSubscriptionsMsg.cpp - the Response message of type
// RESPONSE_ACTIVE_SUBSCRIPTIONS.
#include "JmfResponseActiveSubscriptionsMsg.h"

#include "JmfActiveSubscriptionEntry.h"
#include "MessageParts.h"

// Carries the list of active subscriptions a device reports. The SubscriptionInfo elements become
// child objects after the generic read. On output a failure takes them out of the XML only, so the
// same object can still be asked for its entries.
const JtAttrName JmfResponseActiveSubscriptionsMsg::SUBSCRIPTION_ENTRIES(
    "JmfResponseActiveSubscriptionsMsg-SUBSCRIPTION_ENTRIES", 0);

JmfResponseActiveSubscriptionsMsg::JmfResponseActiveSubscriptionsMsg(XMLUtil::DOMElement *element,
                                                                     bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_ACTIVE_SUBSCRIPTIONS;
    // Owned documents skip this, so their subscription list is not filled from the element here.
    if (!ownsDocument) populateAttribute();
}

JmfResponseActiveSubscriptionsMsg::~JmfResponseActiveSubscriptionsMsg() = default;

void JmfResponseActiveSubscriptionsMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseActiveSubscriptionsMsg");
    readChildList<JmfActiveSubscriptionEntry>(
        XMLUtil::getElementsByTagName(getElement(), "SubscriptionInfo", false), SUBSCRIPTION_ENTRIES);
}

// The element is tested before the return codes are looked at, so a message without one returns
// null and removes nothing.
XMLUtil::DOMElement *JmfResponseActiveSubscriptionsMsg::writeSpecialAttributes() {
    // A failed response lists no subscriptions; the object keeps its own.
    if (getElement() && message_parts::anyFailure(*this, RETURN_CODE))
        XMLUtil::removeElementsByTagName(getElement(), "SubscriptionInfo");
    return getElement();
}
