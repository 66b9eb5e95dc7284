// JmfResponseJobStatusMsg.cpp - the Response message of type RESPONSE_JOB_STATUS.
#include "JmfResponseJobStatusMsg.h"

const JtAttrName JmfResponseJobStatusMsg::DEV_ID("@JmfResponseJobStatusMsg-DEV_ID", 0);
const JtAttrName JmfResponseJobStatusMsg::QUEUE_ENTRIES("JmfResponseJobStatusMsg-QUEUE_ENTRIES", 0);
const JtAttrName JmfResponseJobStatusMsg::QUEUE_STATUS("#JmfResponseJobStatusMsg-QUEUE_STATUS", 0);

JmfResponseJobStatusMsg::JmfResponseJobStatusMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_JOB_STATUS;
    if (!ownsDocument) populateAttribute();
}

JmfResponseJobStatusMsg::~JmfResponseJobStatusMsg() = default;

void JmfResponseJobStatusMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseJobStatusMsg");
}

XMLUtil::DOMElement *JmfResponseJobStatusMsg::writeSpecialAttributes() {
    return getElement();
}
