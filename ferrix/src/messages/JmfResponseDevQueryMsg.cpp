// JmfResponseDevQueryMsg.cpp - the Response message of type RESPONSE_DEV_QUERY.
#include "JmfResponseDevQueryMsg.h"

const JtAttrName JmfResponseDevQueryMsg::DEV_INFOS("JmfResponseDevQueryMsg-DEV_INFOS", 0);

JmfResponseDevQueryMsg::JmfResponseDevQueryMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_DEV_QUERY;
    if (!ownsDocument) populateAttribute();
}

JmfResponseDevQueryMsg::~JmfResponseDevQueryMsg() = default;

void JmfResponseDevQueryMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseDevQueryMsg");
}

XMLUtil::DOMElement *JmfResponseDevQueryMsg::writeSpecialAttributes() {
    return getElement();
}
