// JmfDeleteJobMsg.cpp - the Command message of type DELETE_JOB.
#include "JmfDeleteJobMsg.h"

#include "MessageParts.h"

const JtAttrName JmfDeleteJobMsg::JOBID("@JmfDeleteJobMsg-JOBID", 0);

JmfDeleteJobMsg::JmfDeleteJobMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfCommandMsg(element, ownsDocument) {
    messageType = EMsgType::DELETE_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfDeleteJobMsg::~JmfDeleteJobMsg() = default;

void JmfDeleteJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfDeleteJobMsg");
}

XMLUtil::DOMElement *JmfDeleteJobMsg::writeSpecialAttributes() {
    message_parts::writeQueueEntryDef(*this, JOBID);
    return getElement();
}
