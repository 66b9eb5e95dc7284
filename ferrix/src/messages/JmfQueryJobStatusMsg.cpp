// JmfQueryJobStatusMsg.cpp - the Query message of type QUERY_JOB_STATUS.
#include "JmfQueryJobStatusMsg.h"

const JtAttrName JmfQueryJobStatusMsg::DO_NOT_FILTER_NON_JMF_JOBS(
    "^JmfQueryJobStatusMsg-DO_NOT_FILTER_NON_JMF_JOBS", 0);
const JtAttrName JmfQueryJobStatusMsg::MAX_ENTRIES("!JmfQueryJobStatusMsg-MAX_ENTRIES", 0);
const JtAttrName JmfQueryJobStatusMsg::PREVIEW_USAGES("#JmfQueryJobStatusMsg-PREVIEW_USAGES", 0);
const JtAttrName JmfQueryJobStatusMsg::QUEUE_ENTRY_DEFS("JmfQueryJobStatusMsg-QUEUE_ENTRY_DEFS", 0);

JmfQueryJobStatusMsg::JmfQueryJobStatusMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfQueryMsg(element, ownsDocument) {
    messageType = EMsgType::QUERY_JOB_STATUS;
    if (!ownsDocument) populateAttribute();
}

JmfQueryJobStatusMsg::~JmfQueryJobStatusMsg() = default;

void JmfQueryJobStatusMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfQueryJobStatusMsg");
}

XMLUtil::DOMElement *JmfQueryJobStatusMsg::writeSpecialAttributes() {
    return getElement();
}
