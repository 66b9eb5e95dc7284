// JmfResubmitJobMsg.cpp - the Command message of type RESUBMIT_JOB.
#include "JmfResubmitJobMsg.h"

const JtAttrName JmfResubmitJobMsg::JDF_URL("@JmfResubmitJobMsg-JDF_URL", 4095);
const JtAttrName JmfResubmitJobMsg::JOBID("@JmfResubmitJobMsg-JOBID", 0);

JmfResubmitJobMsg::JmfResubmitJobMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfMessage(element, ownsDocument) {
    messageType = EMsgType::RESUBMIT_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfResubmitJobMsg::~JmfResubmitJobMsg() = default;

void JmfResubmitJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResubmitJobMsg");
}
