// JmfResponseSuspendJobMsg.cpp - the Response message of type RESPONSE_SUSPEND_JOB.
#include "JmfResponseSuspendJobMsg.h"

const JtAttrName JmfResponseSuspendJobMsg::ACKNOWLEDGED("^JmfResponseSuspendJobMsg-ACKNOWLEDGED",
                                                        0);

JmfResponseSuspendJobMsg::JmfResponseSuspendJobMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfResponseQueueEntryHandlingMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_SUSPEND_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfResponseSuspendJobMsg::~JmfResponseSuspendJobMsg() = default;

void JmfResponseSuspendJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseSuspendJobMsg");
}

XMLUtil::DOMElement *JmfResponseSuspendJobMsg::writeSpecialAttributes() {
    return JmfResponseQueueEntryHandlingMsg::writeSpecialAttributes();
}
