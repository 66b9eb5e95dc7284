// JmfDevAndJobs.cpp - the DeviceInfo element.
#include "JmfDevAndJobs.h"

const JtAttrName JmfDevAndJobs::DEV_ID("@JmfDevAndJobs-DEV_ID", 0);
const JtAttrName JmfDevAndJobs::DEV_STATUS("#JmfDevAndJobs-DEV_STATUS", 0);
const JtAttrName JmfDevAndJobs::DEV_STATUS_DETAILS("#JmfDevAndJobs-DEV_STATUS_DETAILS", 0);
const JtAttrName JmfDevAndJobs::JMF_URL("@JmfDevAndJobs-JMF_URL", 4095);
const JtAttrName JmfDevAndJobs::MANUFACTURER("@JmfDevAndJobs-MANUFACTURER", 0);
const JtAttrName JmfDevAndJobs::MODEL("@JmfDevAndJobs-MODEL", 0);
const JtAttrName JmfDevAndJobs::JOB_PHASE("JmfDevAndJobs-JOB_PHASE", 0);
const JtAttrName JmfDevAndJobs::MODULES("JmfDevAndJobs-MODULES", 0);

JmfDevAndJobs::JmfDevAndJobs(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfDevAndJobs::~JmfDevAndJobs() = default;

void JmfDevAndJobs::populateAttribute() {
    populateNonObjectTypeAttributes("JmfDevAndJobs");
}

XMLUtil::DOMElement *JmfDevAndJobs::writeSpecialAttributes() {
    return getElement();
}
