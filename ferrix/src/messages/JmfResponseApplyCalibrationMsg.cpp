// JmfResponseApplyCalibrationMsg.cpp - the Response message of type RESPONSE_APPLY_CALIBRATION.
#include "JmfResponseApplyCalibrationMsg.h"

// Builds the answer to a calibration request, which has nothing of its own beyond its type and the
// generic attributes.
JmfResponseApplyCalibrationMsg::JmfResponseApplyCalibrationMsg(XMLUtil::DOMElement *element,
                                                               bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    // Set before the read below, so the type is already in place while attributes are filled.
    messageType = EMsgType::RESPONSE_APPLY_CALIBRATION;
    if (!ownsDocument) populateAttribute();
}

JmfResponseApplyCalibrationMsg::~JmfResponseApplyCalibrationMsg() = default;

void JmfResponseApplyCalibrationMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseApplyCalibrationMsg");
}
