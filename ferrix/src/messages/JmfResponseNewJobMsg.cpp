// JmfResponseNewJobMsg.cpp - the Response message of type RESPONSE_NEW_JOB.
#include "JmfResponseNewJobMsg.h"

const JtAttrName JmfResponseNewJobMsg::JOB_ENTRY("JmfResponseNewJobMsg-JOB_ENTRY", 0);

JmfResponseNewJobMsg::JmfResponseNewJobMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfResponseQueueEntryHandlingMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_NEW_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfResponseNewJobMsg::~JmfResponseNewJobMsg() = default;

void JmfResponseNewJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseNewJobMsg");
}

XMLUtil::DOMElement *JmfResponseNewJobMsg::writeSpecialAttributes() {
    return getElement();
}
