// JmfSubscription.cpp - the Subscription element.
#include "JmfSubscription.h"

#include "JtTimePeriod.h"
#include "MessageParts.h"

#include <memory>

const JtAttrName JmfSubscription::RETRY_POLICY("#JmfSubscription-RETRY_POLICY", 0);
const JtAttrName JmfSubscription::REPEAT_TIME("%JmfSubscription-REPEAT_TIME", 0);
const JtAttrName JmfSubscription::URL("@JmfSubscription-URL", 4095);
const JtAttrName JmfSubscription::CHANNEL_MODES("#JmfSubscription-CHANNEL_MODES", 0);
const JtAttrName JmfSubscription::MIN_DELAY_TIME("~JmfSubscription-MIN_DELAY_TIME", 0);

JmfSubscription::JmfSubscription(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfSubscription::JmfSubscription(JmfSubscription *source)
    : JmfObject(XMLUtil::newElement("Subscription"), true) {
    // A null source gives a bare Subscription element without any values.
    if (!source) return;
    message_parts::copyFirst(*this, *source, CHANNEL_MODES);
    message_parts::copyFirst(*this, *source, REPEAT_TIME);
    message_parts::copyFirst(*this, *source, RETRY_POLICY);
    message_parts::copyFirst(*this, *source, URL);
    // copyFirst handles only texts, enumerations, numbers and booleans, so the delay period is
    // copied by hand: a new JtTimePeriod is built from the text form of the first value.
    if (auto *period =
            static_cast<JtTimePeriod *>(message_parts::firstValue(*source, MIN_DELAY_TIME))) {
        // The guard frees the new period if building the attribute throws.
        std::unique_ptr<JtTimePeriod> copy(new JtTimePeriod(period->toString()));
        set(new JmfAttribute(MIN_DELAY_TIME, copy.get()));
        // From here the attribute points at the period, so the guard must let go or the period
        // would be freed on leaving this block.
        copy.release();
    }
}

JmfSubscription::~JmfSubscription() = default;

void JmfSubscription::populateAttribute() {
    populateNonObjectTypeAttributes("JmfSubscription");
}

XMLUtil::DOMElement *JmfSubscription::writeSpecialAttributes() {
    return getElement();
}
