// JmfSignalDevAndJobsMsg.cpp - the Signal message of type SIGNAL_DEV_AND_JOB_STATUS.
#include "JmfSignalDevAndJobsMsg.h"

#include "JmfDevAndJobs.h"
#include "JmfStatusQuery.h"

const JtAttrName JmfSignalDevAndJobsMsg::STATUS_QUERY("JmfSignalDevAndJobsMsg-STATUS_QUERY", 0);
const JtAttrName JmfSignalDevAndJobsMsg::DEVS_AND_JOBS("JmfSignalDevAndJobsMsg-DEVS_AND_JOBS", 0);

JmfSignalDevAndJobsMsg::JmfSignalDevAndJobsMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfSignalMsg(element, ownsDocument) {
    messageType = EMsgType::SIGNAL_DEV_AND_JOB_STATUS;
    if (!ownsDocument) populateAttribute();
}

JmfSignalDevAndJobsMsg::~JmfSignalDevAndJobsMsg() = default;

void JmfSignalDevAndJobsMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfSignalDevAndJobsMsg");
    readChildList<JmfDevAndJobs>(XMLUtil::getElementsByTagName(getElement(), "DeviceInfo", false),
                                 DEVS_AND_JOBS);
    readChildList<JmfStatusQuery>(
        XMLUtil::getElementsByTagName(getElement(), "StatusQuParams", true), STATUS_QUERY);
}

XMLUtil::DOMElement *JmfSignalDevAndJobsMsg::writeSpecialAttributes() {
    return getElement();
}
