// JmfSubmitNewJobMsg.cpp - the Command message of type SUBMIT_NEW_JOB.
#include "JmfSubmitNewJobMsg.h"

#include "MessageParts.h"

const JtAttrName JmfSubmitNewJobMsg::JDF_URL("@JmfSubmitNewJobMsg-JDF_URL", 4095);
const JtAttrName JmfSubmitNewJobMsg::MIN_DURATION("~JmfSubmitNewJobMsg-MIN_DURATION", 0);
const JtAttrName JmfSubmitNewJobMsg::RETURN_JMF("@JmfSubmitNewJobMsg-RETURN_JMF", 4095);
const JtAttrName JmfSubmitNewJobMsg::RETURN_URL("@JmfSubmitNewJobMsg-RETURN_URL", 4095);

JmfSubmitNewJobMsg::JmfSubmitNewJobMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfMessage(element, ownsDocument) {
    messageType = EMsgType::SUBMIT_NEW_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfSubmitNewJobMsg::~JmfSubmitNewJobMsg() = default;

void JmfSubmitNewJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfSubmitNewJobMsg");
}

XMLUtil::DOMElement *JmfSubmitNewJobMsg::writeSpecialAttributes() {
    // A job kept for a minimum time is deleted afterwards; every submission
    // carries a URL, empty when none is set.
    if (get(MIN_DURATION))
        XMLUtil::setAttributeByPathName(
            getElement(), "QueueSubmissionParams/Disposition/@DispositionAction", "Delete", 0);
    message_parts::writeEmptyWhenMissing(*this, JDF_URL, "QueueSubmissionParams/@URL");
    return getElement();
}
