// JmfResponseSubmitColorMeasurementDataMsg.cpp - the Response message of type
// RESPONSE_SUBMIT_COLOR_MEASUREMENT_DATA.
#include "JmfResponseSubmitColorMeasurementDataMsg.h"

#include "Constants.h"
#include "MessageParts.h"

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
    // A failed response carries no calibration data; the object keeps it.
    if (getElement() && message_parts::anyFailure(*this, RETURN_CODE))
        XMLUtil::removeElementsByTagName(getElement(), Constants::COLOR_MEASUREMENT_RESULT);
    return getElement();
}
