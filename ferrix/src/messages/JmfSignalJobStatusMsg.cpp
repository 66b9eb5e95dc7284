// JmfSignalJobStatusMsg.cpp - the Signal message of type SIGNAL_JOB_STATUS.
#include "JmfSignalJobStatusMsg.h"

const JtAttrName JmfSignalJobStatusMsg::DO_NOT_FILTER_NON_JMF_JOBS(
    "^JmfSignalJobStatusMsg-DO_NOT_FILTER_NON_JMF_JOBS", 0);
const JtAttrName JmfSignalJobStatusMsg::PREVIEW_USAGES("#JmfSignalJobStatusMsg-PREVIEW_USAGES", 0);
const JtAttrName JmfSignalJobStatusMsg::DEV_ID("@JmfSignalJobStatusMsg-DEV_ID", 0);
const JtAttrName JmfSignalJobStatusMsg::QUEUE_ENTRIES("JmfSignalJobStatusMsg-QUEUE_ENTRIES", 0);
const JtAttrName JmfSignalJobStatusMsg::QUEUE_STATUS("#JmfSignalJobStatusMsg-QUEUE_STATUS", 0);
const JtAttrName JmfSignalJobStatusMsg::MAX_ENTRIES("!JmfSignalJobStatusMsg-MAX_ENTRIES", 0);
const JtAttrName JmfSignalJobStatusMsg::QUEUE_ENTRY_DEFS("JmfSignalJobStatusMsg-QUEUE_ENTRY_DEFS",
                                                         0);

JmfSignalJobStatusMsg::JmfSignalJobStatusMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfSignalMsg(element, ownsDocument) {
    messageType = EMsgType::SIGNAL_JOB_STATUS;
    if (!ownsDocument) populateAttribute();
}

JmfSignalJobStatusMsg::~JmfSignalJobStatusMsg() = default;

void JmfSignalJobStatusMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfSignalJobStatusMsg");
}

XMLUtil::DOMElement *JmfSignalJobStatusMsg::writeSpecialAttributes() {
    return getElement();
}
