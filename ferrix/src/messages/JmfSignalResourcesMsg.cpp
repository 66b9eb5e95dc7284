// JmfSignalResourcesMsg.cpp - the Signal message of type SIGNAL_RESOURCES.
#include "JmfSignalResourcesMsg.h"

#include "JmfResourceInfo.h"
#include "JmfResourceQuery.h"
#include "MessageParts.h"

const JtAttrName JmfSignalResourcesMsg::RESOURCE_QUERY("JmfSignalResourcesMsg-RESOURCE_QUERY", 0);
const JtAttrName JmfSignalResourcesMsg::RESOURCE_INFOS("JmfSignalResourcesMsg-RESOURCE_INFOS", 0);

JmfSignalResourcesMsg::JmfSignalResourcesMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfSignalMsg(element, ownsDocument) {
    messageType = EMsgType::SIGNAL_RESOURCES;
    if (!ownsDocument) populateAttribute();
}

JmfSignalResourcesMsg::~JmfSignalResourcesMsg() = default;

void JmfSignalResourcesMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfSignalResourcesMsg");
    if (XMLUtil::DOMElement *query = XMLUtil::getElementByTagName(getElement(), "ResourceQuParams"))
        readChildList<JmfResourceQuery>({query}, RESOURCE_QUERY);
    readChildList<JmfResourceInfo>(XMLUtil::getElementsByTagName(getElement(), "ResourceInfo", false),
                                   RESOURCE_INFOS);
}

XMLUtil::DOMElement *JmfSignalResourcesMsg::writeSpecialAttributes() {
    // Calibration types keep the ids the job-ticket writer gave them.
    message_parts::renumber(*this, ID,
                            {{"ResourceInfo/ScreeningParams", "SCR_"},
                             {"ResourceInfo/Ink", "INK_"},
                             {"ResourceInfo/Media", "MEDIA_"}});
    return getElement();
}
