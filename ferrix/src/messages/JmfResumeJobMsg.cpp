// JmfResumeJobMsg.cpp - the Command message of type RESUME_JOB.
#include "JmfResumeJobMsg.h"

#include "MessageParts.h"

const JtAttrName JmfResumeJobMsg::JOBID("@JmfResumeJobMsg-JOBID", 0);

JmfResumeJobMsg::JmfResumeJobMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfMessage(element, ownsDocument) {
    messageType = EMsgType::RESUME_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfResumeJobMsg::~JmfResumeJobMsg() = default;

void JmfResumeJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResumeJobMsg");
}

XMLUtil::DOMElement *JmfResumeJobMsg::writeSpecialAttributes() {
    message_parts::writeQueueEntryDef(*this, JOBID);
    return getElement();
}
