// JmfSetJobPriorityMsg.cpp - the Command message of type SET_JOB_PRIORITY.
#include "JmfSetJobPriorityMsg.h"

#include "MessageParts.h"

const JtAttrName JmfSetJobPriorityMsg::JOBID("@JmfSetJobPriorityMsg-JOBID", 0);
const JtAttrName JmfSetJobPriorityMsg::PRIORITY("!JmfSetJobPriorityMsg-PRIORITY", 0);

JmfSetJobPriorityMsg::JmfSetJobPriorityMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfMessage(element, ownsDocument) {
    messageType = EMsgType::SET_JOB_PRIORITY;
    if (!ownsDocument) populateAttribute();
}

JmfSetJobPriorityMsg::~JmfSetJobPriorityMsg() = default;

void JmfSetJobPriorityMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfSetJobPriorityMsg");
}

XMLUtil::DOMElement *JmfSetJobPriorityMsg::writeSpecialAttributes() {
    message_parts::writeEmptyWhenMissing(*this, JOBID, "QueueEntryPriParams/@QueueEntryID");
    message_parts::writeEmptyWhenMissing(*this, PRIORITY, "QueueEntryPriParams/@Priority");
    return getElement();
}
