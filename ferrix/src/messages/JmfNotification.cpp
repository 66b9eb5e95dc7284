// JmfNotification.cpp - the Notification element.
#include "JmfNotification.h"

#include "JmfCommentDescription.h"
#include "MessageParts.h"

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

JmfNotification::JmfNotification(JmfNotification *source)
    : JmfObject(XMLUtil::newElement("Notification"), true) {
    if (!source) return;
    message_parts::copyFirst(*this, *source, CLASS);
    message_parts::copyFirst(*this, *source, ERROR_ID);
    message_parts::copyFirst(*this, *source, JOBID);
    message_parts::copyFirst(*this, *source, JOBID_APPLICATION);
    message_parts::copyFirst(*this, *source, JOB_PARTID_APPLICATION);
    message_parts::copyFirst(*this, *source, TIMESTAMP);
    message_parts::copyChildren<JmfCommentDescription>(*this, *source, DESCRIPTIONS);
}

JmfNotification::~JmfNotification() = default;

void JmfNotification::populateAttribute() {
    populateNonObjectTypeAttributes("JmfNotification");
    readChildList<JmfCommentDescription>(XMLUtil::getElementsByTagName(getElement(), "Comment", false),
                                         DESCRIPTIONS);
}

XMLUtil::DOMElement *JmfNotification::writeSpecialAttributes() {
    return getElement();
}
