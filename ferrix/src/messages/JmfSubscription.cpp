// JmfSubscription.cpp - the Subscription element.
#include "JmfSubscription.h"

const JtAttrName JmfSubscription::RETRY_POLICY("#JmfSubscription-RETRY_POLICY", 0);
const JtAttrName JmfSubscription::REPEAT_TIME("%JmfSubscription-REPEAT_TIME", 0);
const JtAttrName JmfSubscription::URL("@JmfSubscription-URL", 4095);
const JtAttrName JmfSubscription::CHANNEL_MODES("#JmfSubscription-CHANNEL_MODES", 0);
const JtAttrName JmfSubscription::MIN_DELAY_TIME("~JmfSubscription-MIN_DELAY_TIME", 0);

JmfSubscription::JmfSubscription(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfSubscription::~JmfSubscription() = default;

void JmfSubscription::populateAttribute() {
    populateNonObjectTypeAttributes("JmfSubscription");
}

XMLUtil::DOMElement *JmfSubscription::writeSpecialAttributes() {
    return getElement();
}
