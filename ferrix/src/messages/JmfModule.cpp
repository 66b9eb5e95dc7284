// JmfModule.cpp - the Module element.
#include "JmfModule.h"

const JtAttrName JmfModule::MANUFACTURER("@JmfModule-MANUFACTURER", 0);
const JtAttrName JmfModule::MODEL_DESCRIPTION("@JmfModule-MODEL_DESCRIPTION", 0);
const JtAttrName JmfModule::MODEL_NAME("@JmfModule-MODEL_NAME", 0);
const JtAttrName JmfModule::MODULE_VERSION("@JmfModule-MODULE_VERSION", 0);

JmfModule::JmfModule(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfModule::~JmfModule() = default;

void JmfModule::populateAttribute() {
    populateNonObjectTypeAttributes("JmfModule");
}

XMLUtil::DOMElement *JmfModule::writeSpecialAttributes() {
    return getElement();
}
