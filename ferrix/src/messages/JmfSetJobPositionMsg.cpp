// JmfSetJobPositionMsg.cpp - the Command message of type SET_JOB_POSITION.
#include "JmfSetJobPositionMsg.h"

const JtAttrName JmfSetJobPositionMsg::JOBID("@JmfSetJobPositionMsg-JOBID", 0);
const JtAttrName JmfSetJobPositionMsg::NEXT_JOBID("@JmfSetJobPositionMsg-NEXT_JOBID", 0);
const JtAttrName JmfSetJobPositionMsg::PREVIOUS_JOBID("@JmfSetJobPositionMsg-PREVIOUS_JOBID", 0);
const JtAttrName JmfSetJobPositionMsg::POSITION("!JmfSetJobPositionMsg-POSITION", 0);

JmfSetJobPositionMsg::JmfSetJobPositionMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfMessage(element, ownsDocument) {
    messageType = EMsgType::SET_JOB_POSITION;
    if (!ownsDocument) populateAttribute();
}

JmfSetJobPositionMsg::~JmfSetJobPositionMsg() = default;

void JmfSetJobPositionMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfSetJobPositionMsg");
}

XMLUtil::DOMElement *JmfSetJobPositionMsg::writeSpecialAttributes() {
    return getElement();
}
