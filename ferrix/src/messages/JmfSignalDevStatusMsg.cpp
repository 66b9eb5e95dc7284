// JmfSignalDevStatusMsg.cpp - the Signal message of type SIGNAL_DEV_STATUS.
#include "JmfSignalDevStatusMsg.h"

#include "JmfDevFilter.h"
#include "JmfDevInfo.h"
#include "MessageParts.h"

const JtAttrName JmfSignalDevStatusMsg::DEV_FILTERS("JmfSignalDevStatusMsg-DEV_FILTERS", 0);
const JtAttrName JmfSignalDevStatusMsg::DEV_DETAILS("#JmfSignalDevStatusMsg-DEV_DETAILS", 0);
const JtAttrName JmfSignalDevStatusMsg::DEV_INFOS("JmfSignalDevStatusMsg-DEV_INFOS", 0);

JmfSignalDevStatusMsg::JmfSignalDevStatusMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfSignalMsg(element, ownsDocument) {
    messageType = EMsgType::SIGNAL_DEV_STATUS;
    if (!ownsDocument) populateAttribute();
}

JmfSignalDevStatusMsg::~JmfSignalDevStatusMsg() = default;

void JmfSignalDevStatusMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfSignalDevStatusMsg");
    readChildList<JmfDevInfo>(
        message_parts::childrenOfFirst(getElement(), "DeviceList", "DeviceInfo"), DEV_INFOS);
    readChildList<JmfDevFilter>(
        message_parts::childrenOfFirst(getElement(), "DeviceFilter", "Device"), DEV_FILTERS);
}

XMLUtil::DOMElement *JmfSignalDevStatusMsg::writeSpecialAttributes() {
    message_parts::writeFirstEnumeration(*this, DEV_DETAILS, "DeviceFilter/@DeviceDetails");
    return getElement();
}
