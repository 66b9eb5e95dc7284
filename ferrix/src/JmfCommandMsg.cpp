// JmfCommandMsg.cpp - the Command base.
#include "JmfCommandMsg.h"

#include <memory>

// Adds the acknowledge URL and type to the common message and reads them from the element when the
// document belongs to someone else.
const JtAttrName JmfCommandMsg::ACKNOWLEDGE_URL("@JmfCommandMsg-ACKNOWLEDGE_URL", 4095);
const JtAttrName JmfCommandMsg::ACKNOWLEDGE_TYPE("#JmfCommandMsg-ACKNOWLEDGE_TYPE", 0);

JmfCommandMsg::JmfCommandMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfMessage(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfCommandMsg::~JmfCommandMsg() = default;

void JmfCommandMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfCommandMsg");
}
