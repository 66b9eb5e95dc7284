// JmfQuerySupportedMessagesMsg.cpp - the Query message of type QUERY_SUPPORTED_MESSAGES.
#include "JmfQuerySupportedMessagesMsg.h"

// Holds a query made up of plain attributes alone. With no child objects to build, reading is a
// single generic call and the special write step adds nothing. An attribute that needs handling
// beyond the generic read would have to be treated in populateAttribute, after that call.
const JtAttrName
    JmfQuerySupportedMessagesMsg::LIST_COMMANDS("^JmfQuerySupportedMessagesMsg-LIST_COMMANDS", 0);
const JtAttrName
    JmfQuerySupportedMessagesMsg::LIST_QUERIES("^JmfQuerySupportedMessagesMsg-LIST_QUERIES", 0);
const JtAttrName JmfQuerySupportedMessagesMsg::LIST_REGISTRATIONS(
    "^JmfQuerySupportedMessagesMsg-LIST_REGISTRATIONS", 0);
const JtAttrName
    JmfQuerySupportedMessagesMsg::LIST_SIGNALS("^JmfQuerySupportedMessagesMsg-LIST_SIGNALS", 0);
const JtAttrName
    JmfQuerySupportedMessagesMsg::PERSISTENT("^JmfQuerySupportedMessagesMsg-PERSISTENT", 0);
const JtAttrName
    JmfQuerySupportedMessagesMsg::CHANNEL_MODE("#JmfQuerySupportedMessagesMsg-CHANNEL_MODE", 0);

JmfQuerySupportedMessagesMsg::JmfQuerySupportedMessagesMsg(XMLUtil::DOMElement *element,
                                                           bool ownsDocument)
    : JmfQueryMsg(element, ownsDocument) {
    messageType = EMsgType::QUERY_SUPPORTED_MESSAGES;
    // During construction this call reaches the version in this class, even when a derived object
    // is being built.
    if (!ownsDocument) populateAttribute();
}

JmfQuerySupportedMessagesMsg::~JmfQuerySupportedMessagesMsg() = default;

void JmfQuerySupportedMessagesMsg::populateAttribute() {
    // The string is the class part that stands before the dash in the names above.
    populateNonObjectTypeAttributes("JmfQuerySupportedMessagesMsg");
}

XMLUtil::DOMElement *JmfQuerySupportedMessagesMsg::writeSpecialAttributes() {
    return getElement();
}
