// JmfQueue.cpp - the Queue element.
#include "JmfQueue.h"

#include "EQueueStatus.h"
#include "JmfJobEntry.h"
#include "MessageParts.h"

// Turns a Queue element into an object with a device, a status and job entries, or builds a
// detached copy of another queue. The reading constructor pulls everything from the element, while
// the copying one starts from a new Queue.
const JtAttrName JmfQueue::DEV_ID("@JmfQueue-DEV_ID", 0);
const JtAttrName JmfQueue::STATUS("#JmfQueue-STATUS", 0);
const JtAttrName JmfQueue::JOB_ENTRIES("JmfQueue-JOB_ENTRIES", 0);

JmfQueue::JmfQueue(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

// The new element is owned, so nothing is read from it. A null source gives an empty Queue.
JmfQueue::JmfQueue(JmfQueue *source) : JmfObject(XMLUtil::newElement("Queue"), true) {
    if (!source) return;
    message_parts::copyFirst(*this, *source, DEV_ID);
    message_parts::copyFirst(*this, *source, STATUS);
    message_parts::copyChildren<JmfJobEntry>(*this, *source, JOB_ENTRIES);
}

JmfQueue::~JmfQueue() = default;

void JmfQueue::populateAttribute() {
    populateNonObjectTypeAttributes("JmfQueue");
    readChildList<JmfJobEntry>(XMLUtil::getElementsByTagName(getElement(), "QueueEntry", false),
                               JOB_ENTRIES);
    // Runs after the generic read, so a recognised status wins; an unknown or missing one changes
    // nothing.
    if (const EQueueStatus *known =
            EQueueStatus::find(XMLUtil::getAttributeByPathName(getElement(), "@Status")))
        set(new JmfAttribute(STATUS, known));
}

XMLUtil::DOMElement *JmfQueue::writeSpecialAttributes() {
    return getElement();
}
