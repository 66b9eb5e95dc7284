// JmfResponsePauseOrShutdownDevMsg.cpp - the Response message of type
// RESPONSE_PAUSE_OR_SHUTDOWN_DEV.
#include "JmfResponsePauseOrShutdownDevMsg.h"

const JtAttrName
    JmfResponsePauseOrShutdownDevMsg::QUEUE_STATUS("#JmfResponsePauseOrShutdownDevMsg-QUEUE_STATUS",
                                                   0);
const JtAttrName
    JmfResponsePauseOrShutdownDevMsg::DEV_INFO("JmfResponsePauseOrShutdownDevMsg-DEV_INFO", 0);

JmfResponsePauseOrShutdownDevMsg::JmfResponsePauseOrShutdownDevMsg(XMLUtil::DOMElement *element,
                                                                   bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_PAUSE_OR_SHUTDOWN_DEV;
    if (!ownsDocument) populateAttribute();
}

JmfResponsePauseOrShutdownDevMsg::~JmfResponsePauseOrShutdownDevMsg() = default;

void JmfResponsePauseOrShutdownDevMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponsePauseOrShutdownDevMsg");
}

XMLUtil::DOMElement *JmfResponsePauseOrShutdownDevMsg::writeSpecialAttributes() {
    return getElement();
}
