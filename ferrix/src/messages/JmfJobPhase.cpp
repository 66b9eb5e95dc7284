// JmfJobPhase.cpp - the JobPhase element.
#include "JmfJobPhase.h"

#include "EJobStatus.h"
#include "MessageParts.h"

const JtAttrName JmfJobPhase::AMOUNT("%JmfJobPhase-AMOUNT", 0);
const JtAttrName JmfJobPhase::COPIES_AMOUNT("%JmfJobPhase-COPIES_AMOUNT", 0);
const JtAttrName JmfJobPhase::TOTAL_COPIES_AMOUNT("%JmfJobPhase-TOTAL_COPIES_AMOUNT", 0);
const JtAttrName JmfJobPhase::JOBID("@JmfJobPhase-JOBID", 0);
const JtAttrName JmfJobPhase::JOBID_APPLICATION("@JmfJobPhase-JOBID_APPLICATION", 0);
const JtAttrName JmfJobPhase::JOBNAME("@JmfJobPhase-JOB_NAME", 0);
const JtAttrName JmfJobPhase::JOB_PARTID_APPLICATION("@JmfJobPhase-JOB_PARTID_APPLICATION", 0);
const JtAttrName JmfJobPhase::PAGES_AMOUNT("%JmfJobPhase-PAGES_AMOUNT", 0);
const JtAttrName JmfJobPhase::TOTAL_PAGES_AMOUNT("%JmfJobPhase-TOTAL_PAGES_AMOUNT", 0);
const JtAttrName JmfJobPhase::PERCENT_COMPLETED("%JmfJobPhase-PERCENT_COMPLETED", 0);
const JtAttrName JmfJobPhase::STATUS("#JmfJobPhase-STATUS", 0);
const JtAttrName JmfJobPhase::STATUS_DETAILS("@JmfJobPhase-STATUS_DETAILS", 0);

JmfJobPhase::JmfJobPhase(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfJobPhase::JmfJobPhase(JmfJobPhase *source) : JmfObject(XMLUtil::newElement("JobPhase"), true) {
    if (!source) return;
    for (const JtAttrName *name :
         {&AMOUNT, &COPIES_AMOUNT, &TOTAL_COPIES_AMOUNT, &JOBID, &JOBNAME, &JOB_PARTID_APPLICATION,
          &JOBID_APPLICATION, &PAGES_AMOUNT, &TOTAL_PAGES_AMOUNT, &PERCENT_COMPLETED, &STATUS,
          &STATUS_DETAILS})
        message_parts::copyFirst(*this, *source, *name);
}

JmfJobPhase::~JmfJobPhase() = default;

void JmfJobPhase::populateAttribute() {
    populateNonObjectTypeAttributes("JmfJobPhase");
    if (const EJobStatus *known =
            EJobStatus::find(XMLUtil::getAttributeByPathName(getElement(), "@Status")))
        set(new JmfAttribute(STATUS, known));
}

XMLUtil::DOMElement *JmfJobPhase::writeSpecialAttributes() {
    return getElement();
}
