// JmfQueueEntry.cpp - the QueueEntry element.
#include "JmfQueueEntry.h"

const JtAttrName JmfQueueEntry::JOBID("@JmfQueueEntry-JOBID", 0);
const JtAttrName JmfQueueEntry::JOBID_APPLICATION("@JmfQueueEntry-JOBID_APPLICATION", 0);
const JtAttrName JmfQueueEntry::JOB_NAME("@JmfQueueEntry-JOB_NAME", 0);
const JtAttrName JmfQueueEntry::JOB_PARTID_APPLICATION("@JmfQueueEntry-JOB_PARTID_APPLICATION", 0);
const JtAttrName JmfQueueEntry::USER_NAME("@JmfQueueEntry-USER_NAME", 0);
const JtAttrName JmfQueueEntry::SUBMISSION_TIME("@JmfQueueEntry-SUBMISSION_TIME", 0);
const JtAttrName JmfQueueEntry::SUBMITTING_AGENT_NAME("@JmfQueueEntry-SUBMITTING_AGENT_NAME", 0);
const JtAttrName JmfQueueEntry::SUBMITTING_IP("@JmfQueueEntry-SUBMITTING_IP", 0);
const JtAttrName JmfQueueEntry::PREVIEW_URL("@JmfQueueEntry-PREVIEW_URL", 4095);
const JtAttrName JmfQueueEntry::PRIORITY("!JmfQueueEntry-PRIORITY", 0);
const JtAttrName JmfQueueEntry::STATUS("#JmfQueueEntry-STATUS", 0);
const JtAttrName JmfQueueEntry::SUBMITTING_PROTOCOL("@JmfQueueEntry-SUBMITTING_PROTOCOL", 0);

JmfQueueEntry::JmfQueueEntry(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfQueueEntry::~JmfQueueEntry() = default;

void JmfQueueEntry::populateAttribute() {
    populateNonObjectTypeAttributes("JmfQueueEntry");
}

XMLUtil::DOMElement *JmfQueueEntry::writeSpecialAttributes() {
    return getElement();
}
