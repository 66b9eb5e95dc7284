// JmfQueryResourcesMsg.cpp - the Query message of type QUERY_RESOURCES.
#include "JmfQueryResourcesMsg.h"

#include "JmfResourceQuery.h"

// Carries a resource query whose search terms sit in a child object, read from ResourceQuParams
// after the message's own generic attributes.
const JtAttrName JmfQueryResourcesMsg::RESOURCE_QUERY("JmfQueryResourcesMsg-RESOURCE_QUERY", 0);

JmfQueryResourcesMsg::JmfQueryResourcesMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfQueryMsg(element, ownsDocument) {
    messageType = EMsgType::QUERY_RESOURCES;
    if (!ownsDocument) populateAttribute();
}

JmfQueryResourcesMsg::~JmfQueryResourcesMsg() = default;

void JmfQueryResourcesMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfQueryResourcesMsg");
    // At most one parameter element is taken, wrapped in a list of one. If it is absent,
    // RESOURCE_QUERY is left as it was.
    if (XMLUtil::DOMElement *query = XMLUtil::getElementByTagName(getElement(), "ResourceQuParams"))
        readChildList<JmfResourceQuery>({query}, RESOURCE_QUERY);
}

XMLUtil::DOMElement *JmfQueryResourcesMsg::writeSpecialAttributes() {
    return getElement();
}
