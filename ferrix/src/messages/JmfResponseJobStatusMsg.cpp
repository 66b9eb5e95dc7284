// JmfResponseJobStatusMsg.cpp - the Response message of type RESPONSE_JOB_STATUS.
#include "JmfResponseJobStatusMsg.h"

#include "JmfQueueEntry.h"
#include "MessageParts.h"

// Reports a queue's device, status and entries in answer to a job status query. Reading takes the
// entries from the Queue and then its head values. Writing puts the head back first and only then
// checks for failure.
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
    readChildList<JmfQueueEntry>(message_parts::childrenOfFirst(getElement(), "Queue", "QueueEntry"),
                                 QUEUE_ENTRIES);
    // The head values are kept on this message itself, not on a separate queue object.
    message_parts::readQueueHead(*this, DEV_ID, QUEUE_STATUS);
}

// The order matters: the failure check comes after the head is written, so a Queue touched by that
// write is removed as well.
XMLUtil::DOMElement *JmfResponseJobStatusMsg::writeSpecialAttributes() {
    message_parts::writeQueueHead(*this, DEV_ID, QUEUE_STATUS);
    // A failed response carries no queue; the object keeps its entries.
    if (message_parts::anyFailure(*this, RETURN_CODE))
        XMLUtil::removeElementsByTagName(getElement(), "Queue");
    return getElement();
}
