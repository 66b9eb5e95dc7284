// JmfAcknowledgeMsg.cpp - the Acknowledge base.
#include "JmfAcknowledgeMsg.h"

#include "JmfNotification.h"

// Adds the acknowledge attributes and the Notification children to the common message, reading
// them from the element when the document is not its own.
const JtAttrName JmfAcknowledgeMsg::RETURN_CODE("!JmfAcknowledgeMsg-RETURN_CODE", 0);
const JtAttrName JmfAcknowledgeMsg::REF_ID("@JmfAcknowledgeMsg-REF_ID", 0);
const JtAttrName JmfAcknowledgeMsg::ACKNOWLEDGE_TYPE("#JmfAcknowledgeMsg-ACKNOWLEDGE_TYPE", 0);
const JtAttrName JmfAcknowledgeMsg::NOTIFICATION("JmfAcknowledgeMsg-NOTIFICATION", 0);

JmfAcknowledgeMsg::JmfAcknowledgeMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfMessage(element, ownsDocument) {
    // A message that owns its document is a new one, which the factory fills after construction,
    // so there is nothing to read yet.
    if (!ownsDocument) populateAttribute();
}

JmfAcknowledgeMsg::~JmfAcknowledgeMsg() = default;

void JmfAcknowledgeMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfAcknowledgeMsg");
    readChildList<JmfNotification>(
        XMLUtil::getElementsByTagName(getElement(), "Notification", false), NOTIFICATION);
}

bool JmfAcknowledgeMsg::set(JmfAttribute *attribute) {
    return JmfMessage::set(attribute);
}
