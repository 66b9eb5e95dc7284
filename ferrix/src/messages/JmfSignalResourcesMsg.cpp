// JmfSignalResourcesMsg.cpp - the Signal message of type SIGNAL_RESOURCES.
#include "JmfSignalResourcesMsg.h"

const JtAttrName JmfSignalResourcesMsg::RESOURCE_QUERY("JmfSignalResourcesMsg-RESOURCE_QUERY", 0);
const JtAttrName JmfSignalResourcesMsg::RESOURCE_INFOS("JmfSignalResourcesMsg-RESOURCE_INFOS", 0);

JmfSignalResourcesMsg::JmfSignalResourcesMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfSignalMsg(element, ownsDocument) {
    messageType = EMsgType::SIGNAL_RESOURCES;
    if (!ownsDocument) populateAttribute();
}

JmfSignalResourcesMsg::~JmfSignalResourcesMsg() = default;

void JmfSignalResourcesMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfSignalResourcesMsg");
}

XMLUtil::DOMElement *JmfSignalResourcesMsg::writeSpecialAttributes() {
    return getElement();
}
