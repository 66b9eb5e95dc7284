// JmfDevFilter.cpp - the Device element.
#include "JmfDevFilter.h"

const JtAttrName JmfDevFilter::DEV_ID("@JmfDevFilter-DEV_ID", 0);

JmfDevFilter::JmfDevFilter(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfDevFilter::~JmfDevFilter() = default;

void JmfDevFilter::populateAttribute() {
    populateNonObjectTypeAttributes("JmfDevFilter");
}

XMLUtil::DOMElement *JmfDevFilter::writeSpecialAttributes() {
    return getElement();
}
