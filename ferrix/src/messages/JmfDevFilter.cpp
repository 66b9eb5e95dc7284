// JmfDevFilter.cpp - the Device element of a DeviceFilter.
#include "JmfDevFilter.h"

#include "MessageParts.h"

const JtAttrName JmfDevFilter::DEV_ID("@JmfDevFilter-DEV_ID", 0);

JmfDevFilter::JmfDevFilter(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfDevFilter::JmfDevFilter(JmfDevFilter *source)
    : JmfObject(XMLUtil::newElement("Device"), true) {
    if (source) message_parts::copyFirst(*this, *source, DEV_ID);
}

JmfDevFilter::~JmfDevFilter() = default;

void JmfDevFilter::populateAttribute() {
    populateNonObjectTypeAttributes("JmfDevFilter");
}

XMLUtil::DOMElement *JmfDevFilter::writeSpecialAttributes() {
    return getElement();
}
