// JmfDiscardCalibrationMsg.cpp - the Command message of type DISCARD_CALIBRATION.
#include "JmfDiscardCalibrationMsg.h"

const JtAttrName
    JmfDiscardCalibrationMsg::MEDIA_CATALOG_ID("@JmfDiscardCalibrationMsg-MEDIA_CATALOG_ID", 0);

JmfDiscardCalibrationMsg::JmfDiscardCalibrationMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfCommandMsg(element, ownsDocument) {
    messageType = EMsgType::DISCARD_CALIBRATION;
    if (!ownsDocument) populateAttribute();
}

JmfDiscardCalibrationMsg::~JmfDiscardCalibrationMsg() = default;

void JmfDiscardCalibrationMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfDiscardCalibrationMsg");
}

XMLUtil::DOMElement *JmfDiscardCalibrationMsg::writeSpecialAttributes() {
    return getElement();
}
