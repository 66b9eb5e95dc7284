// JmfModifyResourcesMsg.cpp - the Command message of type MODIFY_RESOURCES.
#include "JmfModifyResourcesMsg.h"

const JtAttrName JmfModifyResourcesMsg::EXACT("^JmfModifyResourcesMsg-EXACT", 0);
const JtAttrName JmfModifyResourcesMsg::PRODUCT_ID("@JmfModifyResourcesMsg-PRODUCT_ID", 0);
const JtAttrName
    JmfModifyResourcesMsg::PRODUCT_ID_TO_COPY("@JmfModifyResourcesMsg-PRODUCT_ID_TO_COPY", 0);
const JtAttrName JmfModifyResourcesMsg::RESOURCE_NAME("#JmfModifyResourcesMsg-RESOURCE_NAME", 0);
const JtAttrName JmfModifyResourcesMsg::UPDATE_METHOD("#JmfModifyResourcesMsg-UPDATE_METHOD", 0);
const JtAttrName JmfModifyResourcesMsg::SHEAF_OBJECTS("&JmfModifyResourcesMsg-SHEAF_OBJECTS", 0);

JmfModifyResourcesMsg::JmfModifyResourcesMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfCommandMsg(element, ownsDocument) {
    messageType = EMsgType::MODIFY_RESOURCES;
    if (!ownsDocument) populateAttribute();
}

JmfModifyResourcesMsg::~JmfModifyResourcesMsg() = default;

void JmfModifyResourcesMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfModifyResourcesMsg");
}

XMLUtil::DOMElement *JmfModifyResourcesMsg::writeSpecialAttributes() {
    return getElement();
}
