// JmfResponseDiscardCalibrationMsg.cpp - the Response message of type RESPONSE_DISCARD_CALIBRATION.
#include "JmfResponseDiscardCalibrationMsg.h"

// Builds the answer to a request to discard a calibration; like a plain response, it carries only
// its type and the generic attributes.
JmfResponseDiscardCalibrationMsg::JmfResponseDiscardCalibrationMsg(XMLUtil::DOMElement *element,
                                                                   bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_DISCARD_CALIBRATION;
    // Skipped for an owned document, whose attributes are not read here.
    if (!ownsDocument) populateAttribute();
}

JmfResponseDiscardCalibrationMsg::~JmfResponseDiscardCalibrationMsg() = default;

void JmfResponseDiscardCalibrationMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseDiscardCalibrationMsg");
}
