// JmfQueryResourcesMsg.cpp - the Query message of type QUERY_RESOURCES.
#include "JmfQueryResourcesMsg.h"

const JtAttrName JmfQueryResourcesMsg::RESOURCE_QUERY("JmfQueryResourcesMsg-RESOURCE_QUERY", 0);

JmfQueryResourcesMsg::JmfQueryResourcesMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfQueryMsg(element, ownsDocument) {
    messageType = EMsgType::QUERY_RESOURCES;
    if (!ownsDocument) populateAttribute();
}

JmfQueryResourcesMsg::~JmfQueryResourcesMsg() = default;

void JmfQueryResourcesMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfQueryResourcesMsg");
}

XMLUtil::DOMElement *JmfQueryResourcesMsg::writeSpecialAttributes() {
    return getElement();
}
