// JmfApplyCalibrationMsg.cpp - the Command message of type APPLY_CALIBRATION.
#include "JmfApplyCalibrationMsg.h"

const JtAttrName
    JmfApplyCalibrationMsg::MEDIA_CATALOG_ID("@JmfApplyCalibrationMsg-MEDIA_CATALOG_ID", 0);
const JtAttrName
    JmfApplyCalibrationMsg::CALIBRATION_TYPE_NAME("@JmfApplyCalibrationMsg-CALIBRATION_TYPE_NAME",
                                                  0);

JmfApplyCalibrationMsg::JmfApplyCalibrationMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfCommandMsg(element, ownsDocument) {
    messageType = EMsgType::APPLY_CALIBRATION;
    if (!ownsDocument) populateAttribute();
}

JmfApplyCalibrationMsg::~JmfApplyCalibrationMsg() = default;

void JmfApplyCalibrationMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfApplyCalibrationMsg");
}

XMLUtil::DOMElement *JmfApplyCalibrationMsg::writeSpecialAttributes() {
    return getElement();
}
