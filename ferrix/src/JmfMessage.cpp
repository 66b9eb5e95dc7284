// JmfMessage.cpp - the message base.
#include "JmfMessage.h"

const JtAttrName JmfMessage::ID("@JmfMessage-ID", 0);

JmfMessage::JmfMessage(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    // A message that owns its document reads nothing here; otherwise its attributes are filled
    // through the table's JmfMessage rows.
    if (!ownsDocument) populateNonObjectTypeAttributes("JmfMessage");
}

JmfMessage::~JmfMessage() = default;

const EMsgType *JmfMessage::getMessageType() const {
    return messageType;
}
