// JmfResumeDevMsg.cpp - the Command message of type RESUME_DEV.
#include "JmfResumeDevMsg.h"

JmfResumeDevMsg::JmfResumeDevMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfMessage(element, ownsDocument) {
    messageType = EMsgType::RESUME_DEV;
    if (!ownsDocument) populateAttribute();
}

JmfResumeDevMsg::~JmfResumeDevMsg() = default;

void JmfResumeDevMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResumeDevMsg");
}

XMLUtil::DOMElement *JmfResumeDevMsg::writeSpecialAttributes() {
    return getElement();
}
