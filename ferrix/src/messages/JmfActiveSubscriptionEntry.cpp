// JmfActiveSubscriptionEntry.cpp - the SubscriptionInfo element.
#include "JmfActiveSubscriptionEntry.h"

#include "Constants.h"
#include "JmfSubscription.h"
#include "MessageParts.h"

#include <memory>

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

JmfActiveSubscriptionEntry::JmfActiveSubscriptionEntry(JmfActiveSubscriptionEntry *source)
    : JmfObject(XMLUtil::newElement("SubscriptionInfo"), true) {
    if (!source) return;
    message_parts::copyFirst(*this, *source, CHANNEL_ID);
    message_parts::copyFirst(*this, *source, SENDER_ID);
    message_parts::copyFirst(*this, *source, MESSAGE_TYPE);
    message_parts::copyFirst(*this, *source, JOBID);
    if (auto *subscription =
            static_cast<JmfSubscription *>(message_parts::firstValue(*source, SUBSCRIPTION))) {
        std::unique_ptr<JmfObject> copy(new JmfSubscription(subscription));
        set(new JmfAttribute(SUBSCRIPTION, copy.get()));
        copy.release();
    }
}

JmfActiveSubscriptionEntry::~JmfActiveSubscriptionEntry() = default;

void JmfActiveSubscriptionEntry::populateAttribute() {
    populateNonObjectTypeAttributes("JmfActiveSubscriptionEntry");
    if (XMLUtil::DOMElement *subscription =
            XMLUtil::getElementByTagName(getElement(), "Subscription"))
        readChildList<JmfSubscription>({subscription}, SUBSCRIPTION);
}

XMLUtil::DOMElement *JmfActiveSubscriptionEntry::writeSpecialAttributes() {
    XMLUtil::setAttributeByPathName(getElement(), "@" + Constants::FAMILY, Constants::SIGNAL, 0);
    return getElement();
}
