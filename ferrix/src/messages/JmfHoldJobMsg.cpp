// JmfHoldJobMsg.cpp - the Command message of type HOLD_JOB.
#include "JmfHoldJobMsg.h"

#include "MessageParts.h"

const JtAttrName JmfHoldJobMsg::JOBID("@JmfHoldJobMsg-JOBID", 0);

JmfHoldJobMsg::JmfHoldJobMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfCommandMsg(element, ownsDocument) {
    messageType = EMsgType::HOLD_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfHoldJobMsg::~JmfHoldJobMsg() = default;

void JmfHoldJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfHoldJobMsg");
}

XMLUtil::DOMElement *JmfHoldJobMsg::writeSpecialAttributes() {
    message_parts::writeQueueEntryDef(*this, JOBID);
    return getElement();
}
