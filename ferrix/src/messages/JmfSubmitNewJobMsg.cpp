// JmfSubmitNewJobMsg.cpp - the Command message of type SUBMIT_NEW_JOB.
#include "JmfSubmitNewJobMsg.h"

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
    return getElement();
}
