// JmfQuerySubmissionMethodsMsg.cpp - the Query message of type QUERY_SUBMISSION_METHODS.
#include "JmfQuerySubmissionMethodsMsg.h"

// Builds a query that has no attributes or child objects of its own: construction sets the type
// and, for a document it does not own, runs the generic read.
JmfQuerySubmissionMethodsMsg::JmfQuerySubmissionMethodsMsg(XMLUtil::DOMElement *element,
                                                           bool ownsDocument)
    : JmfQueryMsg(element, ownsDocument) {
    messageType = EMsgType::QUERY_SUBMISSION_METHODS;
    if (!ownsDocument) populateAttribute();
}

JmfQuerySubmissionMethodsMsg::~JmfQuerySubmissionMethodsMsg() = default;

void JmfQuerySubmissionMethodsMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfQuerySubmissionMethodsMsg");
}

// Nothing is added here, so the element is handed back as it stands.
XMLUtil::DOMElement *JmfQuerySubmissionMethodsMsg::writeSpecialAttributes() {
    return getElement();
}
