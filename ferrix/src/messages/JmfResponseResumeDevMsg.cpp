// JmfResponseResumeDevMsg.cpp - the Response message of type RESPONSE_RESUME_DEV.
#include "JmfResponseResumeDevMsg.h"

#include "JmfDevInfo.h"
#include "MessageParts.h"

const JtAttrName JmfResponseResumeDevMsg::DEV_INFO("JmfResponseResumeDevMsg-DEV_INFO", 0);

JmfResponseResumeDevMsg::JmfResponseResumeDevMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_RESUME_DEV;
    if (!ownsDocument) populateAttribute();
}

JmfResponseResumeDevMsg::~JmfResponseResumeDevMsg() = default;

void JmfResponseResumeDevMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseResumeDevMsg");
    readChildList<JmfDevInfo>(
        XMLUtil::getElementsByTagName(getElement(), "DeviceInfo", true), DEV_INFO);
}

XMLUtil::DOMElement *JmfResponseResumeDevMsg::writeSpecialAttributes() {
    if (message_parts::anyFailure(*this, RETURN_CODE))
        XMLUtil::removeElementsByTagName(getElement(), "DeviceInfo");
    return getElement();
}
