// JmfNotificationDef.cpp - the NotificationDef element.
#include "JmfNotificationDef.h"

const JtAttrName JmfNotificationDef::SIGNAL_TYPE("#JmfNotificationDef-SIGNAL_TYPE", 0);

JmfNotificationDef::JmfNotificationDef(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfNotificationDef::~JmfNotificationDef() = default;

void JmfNotificationDef::populateAttribute() {
    populateNonObjectTypeAttributes("JmfNotificationDef");
}

XMLUtil::DOMElement *JmfNotificationDef::writeSpecialAttributes() {
    return getElement();
}
