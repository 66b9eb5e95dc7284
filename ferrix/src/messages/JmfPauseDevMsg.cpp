// JmfPauseDevMsg.cpp - the Command message of type PAUSE_DEV.
#include "JmfPauseDevMsg.h"

JmfPauseDevMsg::JmfPauseDevMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfMessage(element, ownsDocument) {
    messageType = EMsgType::PAUSE_DEV;
    if (!ownsDocument) populateAttribute();
}

JmfPauseDevMsg::~JmfPauseDevMsg() = default;

void JmfPauseDevMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfPauseDevMsg");
}

XMLUtil::DOMElement *JmfPauseDevMsg::writeSpecialAttributes() {
    return getElement();
}
