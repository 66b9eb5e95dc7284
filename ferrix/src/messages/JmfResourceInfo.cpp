// JmfResourceInfo.cpp - the ResourceInfo element.
#include "JmfResourceInfo.h"

const JtAttrName JmfResourceInfo::AVAILABLE_AMOUNT("%JmfResourceInfo-AVAILABLE_AMOUNT", 0);
const JtAttrName JmfResourceInfo::LEVEL("#JmfResourceInfo-LEVEL", 0);
const JtAttrName JmfResourceInfo::LOCATION("@JmfResourceInfo-LOCATION", 0);
const JtAttrName JmfResourceInfo::RESOURCE_NAME("#JmfResourceInfo-RESOURCE_NAME", 0);
const JtAttrName JmfResourceInfo::PRODUCT_ID("@JmfResourceInfo-PRODUCT_ID", 0);
const JtAttrName JmfResourceInfo::COMMAND_RESULT("#JmfResourceInfo-COMMAND_RESULT", 0);
const JtAttrName JmfResourceInfo::SHEAF_OBJECT("&JmfResourceInfo-SHEAF_OBJECT", 0);

JmfResourceInfo::JmfResourceInfo(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfResourceInfo::~JmfResourceInfo() = default;

void JmfResourceInfo::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResourceInfo");
}

XMLUtil::DOMElement *JmfResourceInfo::writeSpecialAttributes() {
    return getElement();
}
