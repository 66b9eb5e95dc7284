// JmfJobEntry.cpp - the QueueEntry element.
#include "JmfJobEntry.h"

const JtAttrName JmfJobEntry::JOBID("@JmfJobEntry-JOBID", 0);
const JtAttrName JmfJobEntry::JOBID_APPLICATION("@JmfJobEntry-JOBID_APPLICATION", 0);
const JtAttrName JmfJobEntry::JOB_NAME("@JmfJobEntry-JOB_NAME", 0);
const JtAttrName JmfJobEntry::JOB_PARTID_APPLICATION("@JmfJobEntry-JOB_PARTID_APPLICATION", 0);
const JtAttrName JmfJobEntry::STATUS_DETAILS("@JmfJobEntry-STATUS_DETAILS", 0);
const JtAttrName JmfJobEntry::PRIORITY("!JmfJobEntry-PRIORITY", 0);
const JtAttrName JmfJobEntry::STATUS("#JmfJobEntry-STATUS", 0);
const JtAttrName JmfJobEntry::AMOUNT("%JmfJobEntry-AMOUNT", 0);
const JtAttrName JmfJobEntry::COPIES_AMOUNT("%JmfJobEntry-COPIES_AMOUNT", 0);
const JtAttrName JmfJobEntry::TOTAL_COPIES_AMOUNT("%JmfJobEntry-TOTAL_COPIES_AMOUNT", 0);
const JtAttrName JmfJobEntry::PAGES_AMOUNT("%JmfJobEntry-PAGES_AMOUNT", 0);
const JtAttrName JmfJobEntry::TOTAL_PAGES_AMOUNT("%JmfJobEntry-TOTAL_PAGES_AMOUNT", 0);
const JtAttrName JmfJobEntry::PERCENT_COMPLETED("%JmfJobEntry-PERCENT_COMPLETED", 0);

JmfJobEntry::JmfJobEntry(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfJobEntry::~JmfJobEntry() = default;

void JmfJobEntry::populateAttribute() {
    populateNonObjectTypeAttributes("JmfJobEntry");
}

XMLUtil::DOMElement *JmfJobEntry::writeSpecialAttributes() {
    return getElement();
}
