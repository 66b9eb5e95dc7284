// JmfSubmitColorMeasurementDataMsg.cpp - the Command message of type SUBMIT_COLOR_MEASUREMENT_DATA.
#include "JmfSubmitColorMeasurementDataMsg.h"

const JtAttrName JmfSubmitColorMeasurementDataMsg::MEASURED_DATA(
    "@JmfSubmitColorMeasurementDataMsg-MEASURED_DATA", 0);
const JtAttrName JmfSubmitColorMeasurementDataMsg::MEDIA_CATALOG_ID(
    "@JmfSubmitColorMeasurementDataMsg-MEDIA_CATALOG_ID", 0);

JmfSubmitColorMeasurementDataMsg::JmfSubmitColorMeasurementDataMsg(XMLUtil::DOMElement *element,
                                                                   bool ownsDocument)
    : JmfCommandMsg(element, ownsDocument) {
    messageType = EMsgType::SUBMIT_COLOR_MEASUREMENT_DATA;
    // The message type is fixed before this point, so it holds whether or not the element is read.
    // With ownsDocument set the read is left out.
    if (!ownsDocument) populateAttribute();
}

JmfSubmitColorMeasurementDataMsg::~JmfSubmitColorMeasurementDataMsg() = default;

void JmfSubmitColorMeasurementDataMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfSubmitColorMeasurementDataMsg");
}

XMLUtil::DOMElement *JmfSubmitColorMeasurementDataMsg::writeSpecialAttributes() {
    // No attribute of this message needs a writing step of its own, so the element goes back as it
    // stands.
    return getElement();
}
