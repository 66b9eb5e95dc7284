// JmfQueryDevStatusMsg.cpp - the Query message of type QUERY_DEV_STATUS.
#include "JmfQueryDevStatusMsg.h"

const JtAttrName JmfQueryDevStatusMsg::DEV_FILTERS("JmfQueryDevStatusMsg-DEV_FILTERS", 0);
const JtAttrName JmfQueryDevStatusMsg::DEV_DETAILS("#JmfQueryDevStatusMsg-DEV_DETAILS", 0);

JmfQueryDevStatusMsg::JmfQueryDevStatusMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfQueryMsg(element, ownsDocument) {
    messageType = EMsgType::QUERY_DEV_STATUS;
    if (!ownsDocument) populateAttribute();
}

JmfQueryDevStatusMsg::~JmfQueryDevStatusMsg() = default;

void JmfQueryDevStatusMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfQueryDevStatusMsg");
}

XMLUtil::DOMElement *JmfQueryDevStatusMsg::writeSpecialAttributes() {
    return getElement();
}
