// JmfResponseSubmissionMethodsMsg.cpp - the Response message of type RESPONSE_SUBMISSION_METHODS.
#include "JmfResponseSubmissionMethodsMsg.h"

#include "JmfSubmissionMethods.h"

const JtAttrName JmfResponseSubmissionMethodsMsg::SUBMISSION_METHODS(
    "JmfResponseSubmissionMethodsMsg-SUBMISSION_METHODS", 0);

JmfResponseSubmissionMethodsMsg::JmfResponseSubmissionMethodsMsg(XMLUtil::DOMElement *element,
                                                                 bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_SUBMISSION_METHODS;
    if (!ownsDocument) populateAttribute();
}

JmfResponseSubmissionMethodsMsg::~JmfResponseSubmissionMethodsMsg() = default;

void JmfResponseSubmissionMethodsMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseSubmissionMethodsMsg");
    readChildList<JmfSubmissionMethods>(
        XMLUtil::getElementsByTagName(getElement(), "SubmissionMethods", false),
        SUBMISSION_METHODS);
}

XMLUtil::DOMElement *JmfResponseSubmissionMethodsMsg::writeSpecialAttributes() {
    if (!get(SUBMISSION_METHODS))
        XMLUtil::setAttributeByPathName(getElement(), "SubmissionMethods/@Packaging", "None", 0);
    return getElement();
}
