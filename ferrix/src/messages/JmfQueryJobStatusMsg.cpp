// JmfQueryJobStatusMsg.cpp - the Query message of type QUERY_JOB_STATUS.
#include "JmfQueryJobStatusMsg.h"

#include "JmfQueueEntryDef.h"
#include "MessageParts.h"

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
    readChildList<JmfQueueEntryDef>(
        message_parts::childrenOfFirst(getElement(), "QueueFilter", "QueueEntryDef"),
        QUEUE_ENTRY_DEFS);
}

XMLUtil::DOMElement *JmfQueryJobStatusMsg::writeSpecialAttributes() {
    // Back in place after the filter entries replaced QueueFilter; every
    // query asks for brief entries, so it always carries a QueueFilter.
    message_parts::writeQueueFilter(*this, DO_NOT_FILTER_NON_JMF_JOBS, PREVIEW_USAGES, MAX_ENTRIES);
    XMLUtil::setAttributeByPathName(getElement(), "QueueFilter/@QueueEntryDetails", "Brief", 0);
    return getElement();
}
