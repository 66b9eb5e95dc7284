// JmfModule.cpp - the Module element.
#include "JmfModule.h"

#include "MessageParts.h"

#include <string>

const JtAttrName JmfModule::MANUFACTURER("@JmfModule-MANUFACTURER", 0);
const JtAttrName JmfModule::MODEL_DESCRIPTION("@JmfModule-MODEL_DESCRIPTION", 0);
const JtAttrName JmfModule::MODEL_NAME("@JmfModule-MODEL_NAME", 0);
const JtAttrName JmfModule::MODULE_VERSION("@JmfModule-MODULE_VERSION", 0);

JmfModule::JmfModule(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfModule::JmfModule(JmfModule *source) : JmfObject(XMLUtil::newElement("Module"), true) {
    if (!source) return;
    for (const JtAttrName *name : {&MANUFACTURER, &MODEL_DESCRIPTION, &MODEL_NAME, &MODULE_VERSION})
        message_parts::copyFirst(*this, *source, *name);
    moduleIndex = source->moduleIndex;
}

JmfModule::~JmfModule() = default;

// A received ModuleIndex or ModuleType is not read: the index is the
// module's place in its device, given on output.
void JmfModule::populateAttribute() {
    populateNonObjectTypeAttributes("JmfModule");
}

XMLUtil::DOMElement *JmfModule::writeSpecialAttributes() {
    XMLUtil::setAttributeByPathName(getElement(), "@ModuleType", "RIP", 0);
    XMLUtil::setAttributeByPathName(getElement(), "@ModuleIndex", std::to_string(moduleIndex), 0);
    return getElement();
}
