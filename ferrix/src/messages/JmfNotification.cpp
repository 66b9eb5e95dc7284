// JmfNotification.cpp - the Notification element.
#include "JmfNotification.h"

const JtAttrName JmfNotification::CLASS("#JmfNotification-CLASS", 0);
const JtAttrName JmfNotification::DESCRIPTIONS("JmfNotification-DESCRIPTIONS", 0);
const JtAttrName JmfNotification::ERROR_ID("@JmfNotification-ERROR_ID", 0);
const JtAttrName JmfNotification::JOBID("@JmfNotification-JOBID", 0);
const JtAttrName JmfNotification::JOBID_APPLICATION("@JmfNotification-JOBID_APPLICATION", 0);
const JtAttrName JmfNotification::JOB_PARTID_APPLICATION("@JmfNotification-JOB_PARTID_APPLICATION",
                                                         0);
const JtAttrName JmfNotification::TIMESTAMP("@JmfNotification-TIMESTAMP", 0);

JmfNotification::JmfNotification(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfNotification::~JmfNotification() = default;

void JmfNotification::populateAttribute() {
    populateNonObjectTypeAttributes("JmfNotification");
}

XMLUtil::DOMElement *JmfNotification::writeSpecialAttributes() {
    return getElement();
}
