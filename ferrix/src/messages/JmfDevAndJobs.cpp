// JmfDevAndJobs.cpp - the DeviceInfo element.
#include "JmfDevAndJobs.h"

#include "EDevStatus.h"
#include "JmfJobPhase.h"
#include "JmfModule.h"
#include "MessageParts.h"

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

JmfDevAndJobs::JmfDevAndJobs(JmfDevAndJobs *source)
    : JmfObject(XMLUtil::newElement("DeviceInfo"), true) {
    if (!source) return;
    for (const JtAttrName *name :
         {&DEV_ID, &DEV_STATUS, &DEV_STATUS_DETAILS, &JMF_URL, &MANUFACTURER, &MODEL})
        message_parts::copyFirst(*this, *source, *name);
    message_parts::copyChildren<JmfJobPhase>(*this, *source, JOB_PHASE);
    message_parts::copyChildren<JmfModule>(*this, *source, MODULES);
}

JmfDevAndJobs::~JmfDevAndJobs() = default;

void JmfDevAndJobs::populateAttribute() {
    XMLUtil::DOMElement *element = getElement();
    populateNonObjectTypeAttributes("JmfDevAndJobs");
    readChildList<JmfJobPhase>(XMLUtil::getElementsByTagName(element, "JobPhase", false),
                               JOB_PHASE);
    if (const EDevStatus *status =
            EDevStatus::find(XMLUtil::getAttributeByPathName(element, "@DeviceStatus")))
        set(new JmfAttribute(DEV_STATUS, status));
    readChildList<JmfModule>(XMLUtil::getElementsByXPath(element, "Device/Module"), MODULES);
}

XMLUtil::DOMElement *JmfDevAndJobs::toXML() {
    message_parts::numberModules(*this, MODULES);
    return JmfObject::toXML();
}

XMLUtil::DOMElement *JmfDevAndJobs::writeSpecialAttributes() {
    XMLUtil::DOMElement *element = getElement();
    if (XMLUtil::getElementByTagName(element, "Device"))
        message_parts::writeFirstText(*this, DEV_ID, "Device/@DeviceID");
    message_parts::writeFirstText(*this, MANUFACTURER, "Device/@Manufacturer");
    message_parts::writeFirstText(*this, MODEL, "Device/@ModelNumber");
    message_parts::writeFirstText(*this, JMF_URL, "Device/@JMFURL");
    return getElement();
}
