// JmfResponseSubmitColorMeasurementDataMsg.cpp - the Response message of type
// RESPONSE_SUBMIT_COLOR_MEASUREMENT_DATA.
#include "JmfResponseSubmitColorMeasurementDataMsg.h"

const JtAttrName JmfResponseSubmitColorMeasurementDataMsg::CALIBRATION_DATA(
    "@JmfResponseSubmitColorMeasurementDataMsg-CALIBRATION_DATA", 0);

JmfResponseSubmitColorMeasurementDataMsg::JmfResponseSubmitColorMeasurementDataMsg(
    XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_SUBMIT_COLOR_MEASUREMENT_DATA;
    if (!ownsDocument) populateAttribute();
}

JmfResponseSubmitColorMeasurementDataMsg::~JmfResponseSubmitColorMeasurementDataMsg() = default;

void JmfResponseSubmitColorMeasurementDataMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseSubmitColorMeasurementDataMsg");
}

XMLUtil::DOMElement *JmfResponseSubmitColorMeasurementDataMsg::writeSpecialAttributes() {
    return getElement();
}
