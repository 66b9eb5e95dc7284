// JmfSuspendJobMsg.cpp - the Command message of type SUSPEND_JOB.
#include "JmfSuspendJobMsg.h"

#include "MessageParts.h"

const JtAttrName JmfSuspendJobMsg::JOBID("@JmfSuspendJobMsg-JOBID", 0);

JmfSuspendJobMsg::JmfSuspendJobMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfCommandMsg(element, ownsDocument) {
    messageType = EMsgType::SUSPEND_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfSuspendJobMsg::~JmfSuspendJobMsg() = default;

void JmfSuspendJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfSuspendJobMsg");
}

XMLUtil::DOMElement *JmfSuspendJobMsg::writeSpecialAttributes() {
    // This step acts only when no JOBID is held: it then writes an empty
    // QueueEntryDef/@QueueEntryID so that the command still has the element. A JOBID that is
    // present is left alone here.
    message_parts::writeQueueEntryDef(*this, JOBID);
    return getElement();
}
