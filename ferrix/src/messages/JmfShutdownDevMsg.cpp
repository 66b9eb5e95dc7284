// JmfShutdownDevMsg.cpp - the Command message of type SHUTDOWN_DEV.
#include "JmfShutdownDevMsg.h"

JmfShutdownDevMsg::JmfShutdownDevMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfMessage(element, ownsDocument) {
    messageType = EMsgType::SHUTDOWN_DEV;
    if (!ownsDocument) populateAttribute();
}

JmfShutdownDevMsg::~JmfShutdownDevMsg() = default;

void JmfShutdownDevMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfShutdownDevMsg");
}

XMLUtil::DOMElement *JmfShutdownDevMsg::writeSpecialAttributes() {
    return getElement();
}
