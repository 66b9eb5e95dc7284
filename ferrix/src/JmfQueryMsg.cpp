// JmfQueryMsg.cpp - the Query base.
#include "JmfQueryMsg.h"

#include "JmfSubscription.h"

const JtAttrName JmfQueryMsg::SUBSCRIPTION("JmfQueryMsg-SUBSCRIPTION", 0);

JmfQueryMsg::JmfQueryMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfMessage(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfQueryMsg::~JmfQueryMsg() = default;

void JmfQueryMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfQueryMsg");
    XMLUtil::DOMElement *first = XMLUtil::getElementByPathName(getElement(), "Subscription");
    if (first) readChildList<JmfSubscription>({first}, SUBSCRIPTION);
}

XMLUtil::DOMElement *JmfQueryMsg::writeSpecialAttributes() {
    return getElement();
}
