// JmfResponseResourcesMsg.cpp - the Response message of type RESPONSE_RESOURCES.
#include "JmfResponseResourcesMsg.h"

#include "JmfResourceInfo.h"
#include "MessageParts.h"

const JtAttrName JmfResponseResourcesMsg::RESOURCE_INFOS("JmfResponseResourcesMsg-RESOURCE_INFOS",
                                                         0);

JmfResponseResourcesMsg::JmfResponseResourcesMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_RESOURCES;
    if (!ownsDocument) populateAttribute();
}

JmfResponseResourcesMsg::~JmfResponseResourcesMsg() = default;

void JmfResponseResourcesMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseResourcesMsg");
    readChildList<JmfResourceInfo>(XMLUtil::getElementsByTagName(getElement(), "ResourceInfo", false),
                                   RESOURCE_INFOS);
}

XMLUtil::DOMElement *JmfResponseResourcesMsg::writeSpecialAttributes() {
    message_parts::renumber(*this, ID,
                            {{"ResourceInfo/ScreeningParams", "SCR_"},
                             {"ResourceInfo/Ink", "INK_"},
                             {"ResourceInfo/Media", "MEDIA_"},
                             {"ResourceInfo/velacrest:CalibrationTypeParams", "CTP_"}});
    // A failed response reports no resources; the object keeps its own.
    if (getElement() && message_parts::anyFailure(*this, RETURN_CODE))
        XMLUtil::removeElementsByTagName(getElement(), "ResourceInfo");
    return getElement();
}
