// JmfActiveSubscriptionEntry.cpp - the SubscriptionInfo element.
#include "JmfActiveSubscriptionEntry.h"

const JtAttrName JmfActiveSubscriptionEntry::CHANNEL_ID("@JmfActiveSubscriptionEntry-CHANNEL_ID",
                                                        0);
const JtAttrName JmfActiveSubscriptionEntry::SENDER_ID("@JmfActiveSubscriptionEntry-SENDER_ID", 0);
const JtAttrName
    JmfActiveSubscriptionEntry::MESSAGE_TYPE("#JmfActiveSubscriptionEntry-MESSAGE_TYPE", 0);
const JtAttrName JmfActiveSubscriptionEntry::JOBID("@JmfActiveSubscriptionEntry-JOBID", 0);
const JtAttrName JmfActiveSubscriptionEntry::SUBSCRIPTION("JmfActiveSubscriptionEntry-SUBSCRIPTION",
                                                          0);

JmfActiveSubscriptionEntry::JmfActiveSubscriptionEntry(XMLUtil::DOMElement *element,
                                                       bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfActiveSubscriptionEntry::~JmfActiveSubscriptionEntry() = default;

void JmfActiveSubscriptionEntry::populateAttribute() {
    populateNonObjectTypeAttributes("JmfActiveSubscriptionEntry");
}

XMLUtil::DOMElement *JmfActiveSubscriptionEntry::writeSpecialAttributes() {
    return getElement();
}
