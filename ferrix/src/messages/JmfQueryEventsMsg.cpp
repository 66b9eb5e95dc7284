// JmfQueryEventsMsg.cpp - the Query message of type QUERY_EVENTS.
#include "JmfQueryEventsMsg.h"

#include "JmfNotificationFilter.h"

// Carries an events query together with its one optional notification filter, which is read as a
// child object after the generic attributes and needs no special step on output.
const JtAttrName JmfQueryEventsMsg::NOTIFICATION_FILTER("JmfQueryEventsMsg-NOTIFICATION_FILTER", 0);

JmfQueryEventsMsg::JmfQueryEventsMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfQueryMsg(element, ownsDocument) {
    messageType = EMsgType::QUERY_EVENTS;
    if (!ownsDocument) populateAttribute();
}

JmfQueryEventsMsg::~JmfQueryEventsMsg() = default;

void JmfQueryEventsMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfQueryEventsMsg");
    // The lookup yields at most one element, so the list passed on has one entry. Without a
    // NotificationFilter the attribute is left untouched.
    if (XMLUtil::DOMElement *filter = XMLUtil::getElementByTagName(getElement(), "NotificationFilter"))
        readChildList<JmfNotificationFilter>({filter}, NOTIFICATION_FILTER);
}

XMLUtil::DOMElement *JmfQueryEventsMsg::writeSpecialAttributes() {
    return getElement();
}
