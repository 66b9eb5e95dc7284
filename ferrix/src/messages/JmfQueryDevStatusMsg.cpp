// JmfQueryDevStatusMsg.cpp - the Query message of type QUERY_DEV_STATUS.
#include "JmfQueryDevStatusMsg.h"

#include "JmfDevFilter.h"
#include "MessageParts.h"

// Carries a device status query between its XML and typed attributes. Construction over an element
// whose document is not owned reads it at once, first the generic attributes and then the Device
// entries of the DeviceFilter. When the message is written, the detail level goes back onto that
// same DeviceFilter.
const JtAttrName JmfQueryDevStatusMsg::DEV_FILTERS("JmfQueryDevStatusMsg-DEV_FILTERS", 0);
const JtAttrName JmfQueryDevStatusMsg::DEV_DETAILS("#JmfQueryDevStatusMsg-DEV_DETAILS", 0);

JmfQueryDevStatusMsg::JmfQueryDevStatusMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfQueryMsg(element, ownsDocument) {
    messageType = EMsgType::QUERY_DEV_STATUS;
    // An owned document is not read here, so such a message takes nothing from its element at this
    // point.
    if (!ownsDocument) populateAttribute();
}

JmfQueryDevStatusMsg::~JmfQueryDevStatusMsg() = default;

void JmfQueryDevStatusMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfQueryDevStatusMsg");
    readChildList<JmfDevFilter>(
        message_parts::childrenOfFirst(getElement(), "DeviceFilter", "Device"), DEV_FILTERS);
}

XMLUtil::DOMElement *JmfQueryDevStatusMsg::writeSpecialAttributes() {
    // One value, and back in place after the filters replaced DeviceFilter.
    message_parts::writeFirstEnumeration(*this, DEV_DETAILS, "DeviceFilter/@DeviceDetails");
    return getElement();
}
