// JmfNotificationFilter.cpp - the NotificationFilter element.
#include "JmfNotificationFilter.h"

#include "Constants.h"
#include "MessageParts.h"

const JtAttrName
    JmfNotificationFilter::NOTIFICATION_CLASSES("#JmfNotificationFilter-NOTIFICATION_CLASSES", 0);

JmfNotificationFilter::JmfNotificationFilter(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfNotificationFilter::JmfNotificationFilter(JmfNotificationFilter *source)
    : JmfObject(XMLUtil::newElement("NotificationFilter"), true) {
    if (!source) return;
    message_parts::copyEnumerations(*this, *source, NOTIFICATION_CLASSES);
}

JmfNotificationFilter::~JmfNotificationFilter() = default;

void JmfNotificationFilter::populateAttribute() {
    populateNonObjectTypeAttributes("JmfNotificationFilter");
}

XMLUtil::DOMElement *JmfNotificationFilter::writeSpecialAttributes() {
    XMLUtil::setAttributeByPathName(getElement(), "@" + Constants::SIGNAL_TYPES, Constants::ALL, 0);
    return getElement();
}
