// JmfResponseEventsMsg.cpp - the Response message of type RESPONSE_EVENTS.
#include "JmfResponseEventsMsg.h"

#include "JmfNotificationDef.h"

// Carries the notification definitions offered in answer to an events query, each read from its
// own NotificationDef element after the generic attributes.
const JtAttrName JmfResponseEventsMsg::NOTIFICATION_DEFS("JmfResponseEventsMsg-NOTIFICATION_DEFS",
                                                         0);

JmfResponseEventsMsg::JmfResponseEventsMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_EVENTS;
    if (!ownsDocument) populateAttribute();
}

JmfResponseEventsMsg::~JmfResponseEventsMsg() = default;

void JmfResponseEventsMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseEventsMsg");
    readChildList<JmfNotificationDef>(XMLUtil::getElementsByTagName(getElement(), "NotificationDef", false), NOTIFICATION_DEFS);
}

// No return code is looked at here, so this step leaves the definitions in the output even when
// the response reports a failure.
XMLUtil::DOMElement *JmfResponseEventsMsg::writeSpecialAttributes() {
    return getElement();
}
