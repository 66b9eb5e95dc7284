// JmfNotificationFilter.cpp - the NotificationFilter element.
#include "JmfNotificationFilter.h"

const JtAttrName
    JmfNotificationFilter::NOTIFICATION_CLASSES("#JmfNotificationFilter-NOTIFICATION_CLASSES", 0);

JmfNotificationFilter::JmfNotificationFilter(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfNotificationFilter::~JmfNotificationFilter() = default;

void JmfNotificationFilter::populateAttribute() {
    populateNonObjectTypeAttributes("JmfNotificationFilter");
}

XMLUtil::DOMElement *JmfNotificationFilter::writeSpecialAttributes() {
    return getElement();
}
