// JmfResponseSupportedMessagesMsg.cpp - the Response message of type RESPONSE_SUPPORTED_MESSAGES.
#include "JmfResponseSupportedMessagesMsg.h"

#include "JmfMessageServiceEntry.h"

const JtAttrName JmfResponseSupportedMessagesMsg::MESSAGE_ENTRIES(
    "JmfResponseSupportedMessagesMsg-MESSAGE_ENTRIES", 0);

JmfResponseSupportedMessagesMsg::JmfResponseSupportedMessagesMsg(XMLUtil::DOMElement *element,
                                                                 bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_SUPPORTED_MESSAGES;
    if (!ownsDocument) populateAttribute();
}

JmfResponseSupportedMessagesMsg::~JmfResponseSupportedMessagesMsg() = default;

void JmfResponseSupportedMessagesMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseSupportedMessagesMsg");
    readChildList<JmfMessageServiceEntry>(XMLUtil::getElementsByTagName(getElement(), "MessageService", false), MESSAGE_ENTRIES);
}

XMLUtil::DOMElement *JmfResponseSupportedMessagesMsg::writeSpecialAttributes() {
    return getElement();
}
