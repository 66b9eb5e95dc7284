// JmfResponseResourcesMsg.cpp - the Response message of type RESPONSE_RESOURCES.
#include "JmfResponseResourcesMsg.h"

const JtAttrName JmfResponseResourcesMsg::RESOURCE_INFOS("JmfResponseResourcesMsg-RESOURCE_INFOS",
                                                         0);

JmfResponseResourcesMsg::JmfResponseResourcesMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_RESOURCES;
    if (!ownsDocument) populateAttribute();
}

JmfResponseResourcesMsg::~JmfResponseResourcesMsg() = default;

void JmfResponseResourcesMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseResourcesMsg");
}

XMLUtil::DOMElement *JmfResponseResourcesMsg::writeSpecialAttributes() {
    return getElement();
}
