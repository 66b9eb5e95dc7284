// JmfSignalDevStatusMsg.cpp - the Signal message of type SIGNAL_DEV_STATUS.
#include "JmfSignalDevStatusMsg.h"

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
}

XMLUtil::DOMElement *JmfSignalDevStatusMsg::writeSpecialAttributes() {
    return getElement();
}
