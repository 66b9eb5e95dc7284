// JmfAbortJobMsg.cpp - the Command message of type ABORT_JOB.
#include "JmfAbortJobMsg.h"

#include "MessageParts.h"

const JtAttrName JmfAbortJobMsg::JOBID("@JmfAbortJobMsg-JOBID", 0);

JmfAbortJobMsg::JmfAbortJobMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfCommandMsg(element, ownsDocument) {
    messageType = EMsgType::ABORT_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfAbortJobMsg::~JmfAbortJobMsg() = default;

void JmfAbortJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfAbortJobMsg");
}

XMLUtil::DOMElement *JmfAbortJobMsg::writeSpecialAttributes() {
    message_parts::writeQueueEntryDef(*this, JOBID);
    return getElement();
}
