// JmfResponseDevAndJobsMsg.cpp - the Response message of type RESPONSE_DEV_AND_JOB_STATUS.
#include "JmfResponseDevAndJobsMsg.h"

#include "JmfDevAndJobs.h"
#include "MessageParts.h"

// Reports devices together with their jobs, one child object for each DeviceInfo found. Reading
// fills the list after the generic attributes, and the special write step decides whether the
// device elements may stay in the output.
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
    // The entries are built from elements directly, with no enclosing list element to look up
    // first.
    readChildList<JmfDevAndJobs>(XMLUtil::getElementsByTagName(getElement(), "DeviceInfo", false),
                                 DEVS_AND_JOBS);
}

// Removal touches the XML alone, so clearing the failure later does not need the entries to be
// read again.
XMLUtil::DOMElement *JmfResponseDevAndJobsMsg::writeSpecialAttributes() {
    // A failed response carries no device states; the object keeps its own.
    if (message_parts::anyFailure(*this, RETURN_CODE))
        XMLUtil::removeElementsByTagName(getElement(), "DeviceInfo");
    return getElement();
}
