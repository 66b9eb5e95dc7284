// JmfMessageServiceEntry.cpp - the MessageService element.
#include "JmfMessageServiceEntry.h"

const JtAttrName JmfMessageServiceEntry::CHANNEL_MODE("#JmfMessageServiceEntry-CHANNEL_MODE", 0);
const JtAttrName JmfMessageServiceEntry::COMMAND("^JmfMessageServiceEntry-COMMAND", 0);
const JtAttrName JmfMessageServiceEntry::PERSISTENT("^JmfMessageServiceEntry-PERSISTENT", 0);
const JtAttrName JmfMessageServiceEntry::QUERY("^JmfMessageServiceEntry-QUERY", 0);
const JtAttrName JmfMessageServiceEntry::SIGNAL("^JmfMessageServiceEntry-SIGNAL", 0);
const JtAttrName JmfMessageServiceEntry::REGISTRATION("^JmfMessageServiceEntry-REGISTRATION", 0);
const JtAttrName JmfMessageServiceEntry::ACKNOWLEDGE("^JmfMessageServiceEntry-ACKNOWLEDGE", 0);
const JtAttrName JmfMessageServiceEntry::MESSAGE_TYPE("#JmfMessageServiceEntry-MESSAGE_TYPE", 0);

JmfMessageServiceEntry::JmfMessageServiceEntry(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfMessageServiceEntry::~JmfMessageServiceEntry() = default;

void JmfMessageServiceEntry::populateAttribute() {
    populateNonObjectTypeAttributes("JmfMessageServiceEntry");
}

XMLUtil::DOMElement *JmfMessageServiceEntry::writeSpecialAttributes() {
    return getElement();
}
