// JmfResponseHoldJobMsg.cpp - the Response message of type RESPONSE_HOLD_JOB.
#include "JmfResponseHoldJobMsg.h"

// Represents the answer to a hold request, adding a type and an acknowledged flag to the shared
// queue entry handling.
const JtAttrName JmfResponseHoldJobMsg::ACKNOWLEDGED("^JmfResponseHoldJobMsg-ACKNOWLEDGED", 0);

JmfResponseHoldJobMsg::JmfResponseHoldJobMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfResponseQueueEntryHandlingMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_HOLD_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfResponseHoldJobMsg::~JmfResponseHoldJobMsg() = default;

void JmfResponseHoldJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseHoldJobMsg");
}

// The override adds nothing itself; dropping the call would lose the output of the base class.
XMLUtil::DOMElement *JmfResponseHoldJobMsg::writeSpecialAttributes() {
    return JmfResponseQueueEntryHandlingMsg::writeSpecialAttributes();
}
