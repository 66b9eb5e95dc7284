// JmfResponseAbortJobMsg.cpp - the Response message of type RESPONSE_ABORT_JOB.
#include "JmfResponseAbortJobMsg.h"

// Represents the answer to an abort request, adding its own type and acknowledged flag to the
// shared queue entry handling, which also does the special writing.
const JtAttrName JmfResponseAbortJobMsg::ACKNOWLEDGED("^JmfResponseAbortJobMsg-ACKNOWLEDGED", 0);

JmfResponseAbortJobMsg::JmfResponseAbortJobMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfResponseQueueEntryHandlingMsg(element, ownsDocument) {
    // Assigned after the base constructor has run, so this type replaces one set there.
    messageType = EMsgType::RESPONSE_ABORT_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfResponseAbortJobMsg::~JmfResponseAbortJobMsg() = default;

void JmfResponseAbortJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseAbortJobMsg");
}

// Forwards to the base so that its output step still runs for this type.
XMLUtil::DOMElement *JmfResponseAbortJobMsg::writeSpecialAttributes() {
    return JmfResponseQueueEntryHandlingMsg::writeSpecialAttributes();
}
