// JmfHoldJobMsg.cpp - the Command message of type HOLD_JOB.
#include "JmfHoldJobMsg.h"

const JtAttrName JmfHoldJobMsg::JOBID("@JmfHoldJobMsg-JOBID", 0);

JmfHoldJobMsg::JmfHoldJobMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfCommandMsg(element, ownsDocument) {
    messageType = EMsgType::HOLD_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfHoldJobMsg::~JmfHoldJobMsg() = default;

void JmfHoldJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfHoldJobMsg");
}

XMLUtil::DOMElement *JmfHoldJobMsg::writeSpecialAttributes() {
    return getElement();
}
