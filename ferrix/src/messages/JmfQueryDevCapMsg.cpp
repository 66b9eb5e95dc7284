// JmfQueryDevCapMsg.cpp - the Query message of type QUERY_DEV_CAP.
#include "JmfQueryDevCapMsg.h"

#include "EDevDetails.h"

const JtAttrName JmfQueryDevCapMsg::DEV_ID("@JmfQueryDevCapMsg-DEV_ID", 0);

JmfQueryDevCapMsg::JmfQueryDevCapMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfQueryMsg(element, ownsDocument) {
    messageType = EMsgType::QUERY_DEV_CAP;
    if (!ownsDocument) populateAttribute();
}

JmfQueryDevCapMsg::~JmfQueryDevCapMsg() = default;

void JmfQueryDevCapMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfQueryDevCapMsg");
}

XMLUtil::DOMElement *JmfQueryDevCapMsg::writeSpecialAttributes() {
    // The capability query says so on every output, whatever it was read with.
    XMLUtil::setAttributeByPathName(getElement(), "DeviceFilter/@DeviceDetails",
                                    EDevDetails::CAPABILITY->toNormalizedString(), 0);
    return getElement();
}
