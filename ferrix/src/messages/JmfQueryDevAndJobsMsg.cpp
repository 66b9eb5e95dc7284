// JmfQueryDevAndJobsMsg.cpp - the Query message of type QUERY_DEV_AND_JOB_STATUS.
#include "JmfQueryDevAndJobsMsg.h"

#include "JmfStatusQuery.h"

const JtAttrName JmfQueryDevAndJobsMsg::STATUS_QUERY("JmfQueryDevAndJobsMsg-STATUS_QUERY", 0);

JmfQueryDevAndJobsMsg::JmfQueryDevAndJobsMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfQueryMsg(element, ownsDocument) {
    messageType = EMsgType::QUERY_DEV_AND_JOB_STATUS;
    if (!ownsDocument) populateAttribute();
}

JmfQueryDevAndJobsMsg::~JmfQueryDevAndJobsMsg() = default;

void JmfQueryDevAndJobsMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfQueryDevAndJobsMsg");
    readChildList<JmfStatusQuery>(
        XMLUtil::getElementsByTagName(getElement(), "StatusQuParams", true), STATUS_QUERY);
}

XMLUtil::DOMElement *JmfQueryDevAndJobsMsg::writeSpecialAttributes() {
    return getElement();
}
