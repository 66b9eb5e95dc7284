// JmfResponseDeleteJobMsg.cpp - the Response message of type RESPONSE_DELETE_JOB.
#include "JmfResponseDeleteJobMsg.h"

// Represents the answer to a delete request, with an acknowledged flag of its own on top of the
// shared queue entry handling that does the special writing.
const JtAttrName JmfResponseDeleteJobMsg::ACKNOWLEDGED("^JmfResponseDeleteJobMsg-ACKNOWLEDGED", 0);

JmfResponseDeleteJobMsg::JmfResponseDeleteJobMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfResponseQueueEntryHandlingMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_DELETE_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfResponseDeleteJobMsg::~JmfResponseDeleteJobMsg() = default;

// Covers this class's own attributes; it makes no call to the base class's version.
void JmfResponseDeleteJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseDeleteJobMsg");
}

XMLUtil::DOMElement *JmfResponseDeleteJobMsg::writeSpecialAttributes() {
    return JmfResponseQueueEntryHandlingMsg::writeSpecialAttributes();
}
