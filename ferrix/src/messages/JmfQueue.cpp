// JmfQueue.cpp - the Queue element.
#include "JmfQueue.h"

const JtAttrName JmfQueue::DEV_ID("@JmfQueue-DEV_ID", 0);
const JtAttrName JmfQueue::STATUS("#JmfQueue-STATUS", 0);
const JtAttrName JmfQueue::JOB_ENTRIES("JmfQueue-JOB_ENTRIES", 0);

JmfQueue::JmfQueue(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfQueue::~JmfQueue() = default;

void JmfQueue::populateAttribute() {
    populateNonObjectTypeAttributes("JmfQueue");
}

XMLUtil::DOMElement *JmfQueue::writeSpecialAttributes() {
    return getElement();
}
