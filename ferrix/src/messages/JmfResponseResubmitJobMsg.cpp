// JmfResponseResubmitJobMsg.cpp - the Response message of type RESPONSE_RESUBMIT_JOB.
#include "JmfResponseResubmitJobMsg.h"

JmfResponseResubmitJobMsg::JmfResponseResubmitJobMsg(XMLUtil::DOMElement *element,
                                                     bool ownsDocument)
    : JmfResponseQueueEntryHandlingMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_RESUBMIT_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfResponseResubmitJobMsg::~JmfResponseResubmitJobMsg() = default;

void JmfResponseResubmitJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseResubmitJobMsg");
}

XMLUtil::DOMElement *JmfResponseResubmitJobMsg::writeSpecialAttributes() {
    return JmfResponseQueueEntryHandlingMsg::writeSpecialAttributes();
}
