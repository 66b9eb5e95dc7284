// JmfNotificationDef.cpp - the NotificationDef element.
#include "JmfNotificationDef.h"

#include "Constants.h"
#include "ESignalType.h"
#include "MessageParts.h"

const JtAttrName JmfNotificationDef::SIGNAL_TYPE("#JmfNotificationDef-SIGNAL_TYPE", 0);

JmfNotificationDef::JmfNotificationDef(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfNotificationDef::JmfNotificationDef(JmfNotificationDef *source)
    : JmfObject(XMLUtil::newElement("NotificationDef"), true) {
    if (!source) return;
    message_parts::copyEnumerations(*this, *source, SIGNAL_TYPE);
}

JmfNotificationDef::~JmfNotificationDef() = default;

void JmfNotificationDef::populateAttribute() {
    populateNonObjectTypeAttributes("JmfNotificationDef");
    // The whole text names one type; a found one replaces the row's values.
    const std::string text =
        XMLUtil::getAttributeByPathName(getElement(), "@" + Constants::SIGNAL_TYPE);
    if (!text.empty())
        if (const ESignalType *type = ESignalType::find(text))
            set(new JmfAttribute(SIGNAL_TYPE, type));
}

XMLUtil::DOMElement *JmfNotificationDef::writeSpecialAttributes() {
    return getElement();
}
