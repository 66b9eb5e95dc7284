// JmfResponseDevAndJobsMsg.cpp - the Response message of type RESPONSE_DEV_AND_JOB_STATUS.
#include "JmfResponseDevAndJobsMsg.h"

const JtAttrName JmfResponseDevAndJobsMsg::DEVS_AND_JOBS("JmfResponseDevAndJobsMsg-DEVS_AND_JOBS",
                                                         0);

JmfResponseDevAndJobsMsg::JmfResponseDevAndJobsMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_DEV_AND_JOB_STATUS;
    if (!ownsDocument) populateAttribute();
}

JmfResponseDevAndJobsMsg::~JmfResponseDevAndJobsMsg() = default;

void JmfResponseDevAndJobsMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseDevAndJobsMsg");
}

XMLUtil::DOMElement *JmfResponseDevAndJobsMsg::writeSpecialAttributes() {
    return getElement();
}
