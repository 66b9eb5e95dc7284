// JmfResponseDevQueryMsg.cpp - the Response message of type RESPONSE_DEV_QUERY.
#include "JmfResponseDevQueryMsg.h"

#include "JmfDevInfo.h"
#include "MessageParts.h"

// Answers a device query with a list of known devices. The entries are read from inside a
// DeviceList, and a failure removes that whole list from the output.
const JtAttrName JmfResponseDevQueryMsg::DEV_INFOS("JmfResponseDevQueryMsg-DEV_INFOS", 0);

JmfResponseDevQueryMsg::JmfResponseDevQueryMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_DEV_QUERY;
    if (!ownsDocument) populateAttribute();
}

JmfResponseDevQueryMsg::~JmfResponseDevQueryMsg() = default;

void JmfResponseDevQueryMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseDevQueryMsg");
    readChildList<JmfDevInfo>(
        message_parts::childrenOfFirst(getElement(), "DeviceList", "DeviceInfo"), DEV_INFOS);
}

XMLUtil::DOMElement *JmfResponseDevQueryMsg::writeSpecialAttributes() {
    // A failed response carries no device list; the object keeps its own.
    if (message_parts::anyFailure(*this, RETURN_CODE))
        XMLUtil::removeElementsByTagName(getElement(), "DeviceList");
    return getElement();
}
