// JmfDevInfo.cpp - the DeviceInfo element.
#include "JmfDevInfo.h"

const JtAttrName JmfDevInfo::DEV_ID("@JmfDevInfo-DEV_ID", 0);
const JtAttrName JmfDevInfo::DEV_STATUS("#JmfDevInfo-DEV_STATUS", 0);
const JtAttrName JmfDevInfo::DEV_STATUS_DETAILS("#JmfDevInfo-DEV_STATUS_DETAILS", 0);
const JtAttrName JmfDevInfo::JMF_URL("@JmfDevInfo-JMF_URL", 4095);
const JtAttrName JmfDevInfo::MANUFACTURE("@JmfDevInfo-MANUFACTURE", 0);
const JtAttrName JmfDevInfo::MODEL_NUMBER("@JmfDevInfo-MODEL_NUMBER", 0);
const JtAttrName JmfDevInfo::MODULES("JmfDevInfo-MODULES", 0);
const JtAttrName JmfDevInfo::DEVICE_CAP("@JmfDevInfo-DEVICE_CAP", 0);

JmfDevInfo::JmfDevInfo(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfDevInfo::~JmfDevInfo() = default;

void JmfDevInfo::populateAttribute() {
    populateNonObjectTypeAttributes("JmfDevInfo");
}

XMLUtil::DOMElement *JmfDevInfo::writeSpecialAttributes() {
    return getElement();
}
