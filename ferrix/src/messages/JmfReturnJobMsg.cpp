// JmfReturnJobMsg.cpp - the Command message of type RETURN_JOB.
#include "JmfReturnJobMsg.h"

#include "JmfReturnJobParams.h"

const JtAttrName JmfReturnJobMsg::RETURN_JOB_PARAMS("JmfReturnJobMsg-RETURN_JOB_PARAMS", 0);

JmfReturnJobMsg::JmfReturnJobMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfCommandMsg(element, ownsDocument) {
    messageType = EMsgType::RETURN_JOB;
    if (!ownsDocument) populateAttribute();
}

JmfReturnJobMsg::~JmfReturnJobMsg() = default;

void JmfReturnJobMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfReturnJobMsg");
    readChildList<JmfReturnJobParams>(
        XMLUtil::getElementsByTagName(getElement(), "ReturnQueueEntryParams", false),
        RETURN_JOB_PARAMS);
}
