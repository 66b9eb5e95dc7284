// JmfSetJobPositionMsg.cpp - the Command message of type SET_JOB_POSITION.
#include "JmfSetJobPositionMsg.h"

#include "MessageParts.h"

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
    message_parts::writeEmptyWhenMissing(*this, JOBID, "QueueEntryPosParams/@QueueEntryID");
    if (!get(NEXT_JOBID) && !get(PREVIOUS_JOBID) && !get(POSITION))
        XMLUtil::setAttributeByPathName(getElement(), "QueueEntryPosParams/@NextQueueEntryID", "",
                                        0);
    return getElement();
}
