// JmfJobEntry.cpp - the QueueEntry element.
#include "JmfJobEntry.h"

#include "EAttribute.h"
#include "EQueueEntryStatus.h"
#include "MessageParts.h"
#include "Util.h"

const JtAttrName JmfJobEntry::JOBID("@JmfJobEntry-JOBID", 0);
const JtAttrName JmfJobEntry::JOBID_APPLICATION("@JmfJobEntry-JOBID_APPLICATION", 0);
const JtAttrName JmfJobEntry::JOBNAME("@JmfJobEntry-JOB_NAME", 0);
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

JmfJobEntry::JmfJobEntry(JmfJobEntry *source)
    : JmfObject(XMLUtil::newElement("QueueEntry"), true) {
    if (!source) return;
    for (const JtAttrName *name :
         {&JOBID, &JOBNAME, &JOB_PARTID_APPLICATION, &JOBID_APPLICATION, &STATUS_DETAILS, &PRIORITY,
          &STATUS, &AMOUNT, &COPIES_AMOUNT, &PAGES_AMOUNT, &TOTAL_COPIES_AMOUNT,
          &TOTAL_PAGES_AMOUNT, &PERCENT_COMPLETED})
        message_parts::copyFirst(*this, *source, *name);
}

JmfJobEntry::~JmfJobEntry() = default;

void JmfJobEntry::populateAttribute() {
    populateNonObjectTypeAttributes("JmfJobEntry");
    if (const EQueueEntryStatus *known =
            EQueueEntryStatus::find(XMLUtil::getAttributeByPathName(getElement(), "@Status")))
        set(new JmfAttribute(STATUS, known));
}

XMLUtil::DOMElement *JmfJobEntry::writeSpecialAttributes() {
    XMLUtil::DOMElement *element = getElement();
    // The enumeration is the status a caller sets: it stands over the text
    // that was received, which is written only without it.
    auto *status = static_cast<const EAttribute *>(message_parts::firstValue(*this, STATUS));
    if (status) message_parts::writeFirstEnumeration(*this, STATUS, "@Status");
    auto *details = static_cast<const char *>(message_parts::firstValue(*this, STATUS_DETAILS));
    if (details) {
        std::string phase = Util::getJobPhaseStatusByStatusDetails(details);
        if (!phase.empty()) XMLUtil::setAttributeByPathName(element, "JobPhase/@Status", phase, 0);
        std::string entry = status ? std::string() : Util::getStatusByStatusDetails(details);
        if (!entry.empty()) XMLUtil::setAttributeByPathName(element, "@Status", entry, 0);
        return element;
    }
    bool amounts = false;
    for (const JtAttrName *name : {&AMOUNT, &COPIES_AMOUNT, &PAGES_AMOUNT, &TOTAL_COPIES_AMOUNT,
                                   &TOTAL_PAGES_AMOUNT, &PERCENT_COMPLETED})
        amounts = amounts || get(*name);
    if (amounts && status && status->toNormalizedString()) {
        std::string phase = Util::getJobPhaseStatusByQueueEntryStatus(status->toNormalizedString());
        if (!phase.empty()) XMLUtil::setAttributeByPathName(element, "JobPhase/@Status", phase, 0);
    }
    return getElement();
}
