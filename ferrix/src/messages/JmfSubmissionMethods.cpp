// JmfSubmissionMethods.cpp - the SubmissionMethods element.
#include "JmfSubmissionMethods.h"

const JtAttrName JmfSubmissionMethods::PACKAGING_METHODS("#JmfSubmissionMethods-PACKAGING_METHODS",
                                                         0);
const JtAttrName JmfSubmissionMethods::URL_SCHEMES("#JmfSubmissionMethods-URL_SCHEMES", 0);

JmfSubmissionMethods::JmfSubmissionMethods(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfSubmissionMethods::~JmfSubmissionMethods() = default;

void JmfSubmissionMethods::populateAttribute() {
    populateNonObjectTypeAttributes("JmfSubmissionMethods");
}

XMLUtil::DOMElement *JmfSubmissionMethods::writeSpecialAttributes() {
    return getElement();
}
