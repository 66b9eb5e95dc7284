// JmfResponseResumeJobMsg.cpp - the Response message of type RESPONSE_RESUME_JOB.
#include "JmfResponseResumeJobMsg.h"

JmfResponseResumeJobMsg::JmfResponseResumeJobMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfResponseQueueEntryHandlingMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_RESUME_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfResponseResumeJobMsg::~JmfResponseResumeJobMsg() = default;

void JmfResponseResumeJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseResumeJobMsg");
}

XMLUtil::DOMElement *JmfResponseResumeJobMsg::writeSpecialAttributes() {
    return JmfResponseQueueEntryHandlingMsg::writeSpecialAttributes();
}
