// JmfSignalJobStatusMsg.cpp - the Signal message of type SIGNAL_JOB_STATUS.
#include "JmfSignalJobStatusMsg.h"

#include "JmfQueueEntry.h"
#include "JmfQueueEntryDef.h"
#include "MessageParts.h"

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
    readChildList<JmfQueueEntry>(message_parts::childrenOfFirst(getElement(), "Queue", "QueueEntry"),
                                 QUEUE_ENTRIES);
    message_parts::readQueueHead(*this, DEV_ID, QUEUE_STATUS);
    readChildList<JmfQueueEntryDef>(
        message_parts::childrenOfFirst(getElement(), "QueueFilter", "QueueEntryDef"),
        QUEUE_ENTRY_DEFS);
}

XMLUtil::DOMElement *JmfSignalJobStatusMsg::writeSpecialAttributes() {
    // A signal has no return code: its queue is always written.
    XMLUtil::setAttributeByPathName(getElement(), "QueueFilter/@QueueEntryDetails", "Brief", 0);
    message_parts::writeQueueHead(*this, DEV_ID, QUEUE_STATUS);
    message_parts::writeQueueFilter(*this, DO_NOT_FILTER_NON_JMF_JOBS, PREVIEW_USAGES, MAX_ENTRIES);
    return getElement();
}
