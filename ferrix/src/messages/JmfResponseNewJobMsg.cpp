// JmfResponseNewJobMsg.cpp - the Response message of type RESPONSE_NEW_JOB.
#include "JmfResponseNewJobMsg.h"

#include "JmfJobEntry.h"
#include "JmfQueue.h"
#include "MessageParts.h"

#include <memory>

const JtAttrName JmfResponseNewJobMsg::JOB_ENTRY("JmfResponseNewJobMsg-JOB_ENTRY", 0);

JmfResponseNewJobMsg::JmfResponseNewJobMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfResponseQueueEntryHandlingMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_NEW_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfResponseNewJobMsg::~JmfResponseNewJobMsg() = default;

void JmfResponseNewJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseNewJobMsg");
    // The job's entries stand beside the Queue; entries nested in it are
    // dropped. Without a Queue there is nothing to hold them.
    XMLUtil::DOMElement *queueElement = XMLUtil::getElementByTagName(getElement(), "Queue");
    if (!queueElement) return;
    XMLUtil::removeElementsByTagName(queueElement, "QueueEntry");
    std::unique_ptr<JmfObject> queue(new JmfQueue(queueElement, false));
    set(new JmfAttribute(QUEUE, queue.get()));
    queue.release();
    readChildList<JmfJobEntry>(XMLUtil::getElementsByTagName(getElement(), "QueueEntry", false),
                               JmfQueue::JOB_ENTRIES);
}

XMLUtil::DOMElement *JmfResponseNewJobMsg::toXML() {
    // JOB_ENTRY is rebuilt from the queue's current entries every time, so
    // entries that are gone are never written again.
    remove(JOB_ENTRY);
    XMLUtil::removeElementsByTagName(getElement(), "QueueEntry");
    if (JmfObject *queue = message_parts::heldQueue(*this, QUEUE))
        message_parts::copyChildren<JmfJobEntry>(*this, *queue, JmfQueue::JOB_ENTRIES, &JOB_ENTRY);
    return JmfResponseQueueEntryHandlingMsg::toXML();
}

XMLUtil::DOMElement *JmfResponseNewJobMsg::writeSpecialAttributes() {
    JmfResponseQueueEntryHandlingMsg::writeSpecialAttributes();
    if (XMLUtil::DOMElement *queue = XMLUtil::getElementByTagName(getElement(), "Queue")) {
        XMLUtil::setAttributeByPathName(queue, "@Status", "Running", 0);
        XMLUtil::removeElementsByTagName(queue, "QueueEntry");
    }
    auto *first = static_cast<int *>(message_parts::firstValue(*this, RETURN_CODE));
    if (first && *first != 0) XMLUtil::removeElementsByTagName(getElement(), "QueueEntry");
    return getElement();
}
