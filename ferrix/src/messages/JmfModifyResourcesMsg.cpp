// JmfModifyResourcesMsg.cpp - the Command message of type MODIFY_RESOURCES.
#include "JmfModifyResourcesMsg.h"

#include "MessageParts.h"
#include "ResourceTicket.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

using resource_ticket::Kind;

const JtAttrName JmfModifyResourcesMsg::EXACT("^JmfModifyResourcesMsg-EXACT", 0);
const JtAttrName JmfModifyResourcesMsg::PRODUCT_ID("@JmfModifyResourcesMsg-PRODUCT_ID", 0);
const JtAttrName
    JmfModifyResourcesMsg::PRODUCT_ID_TO_COPY("@JmfModifyResourcesMsg-PRODUCT_ID_TO_COPY", 0);
const JtAttrName JmfModifyResourcesMsg::RESOURCE_NAME("#JmfModifyResourcesMsg-RESOURCE_NAME", 0);
const JtAttrName JmfModifyResourcesMsg::UPDATE_METHOD("#JmfModifyResourcesMsg-UPDATE_METHOD", 0);
const JtAttrName JmfModifyResourcesMsg::SHEAF_OBJECTS("&JmfModifyResourcesMsg-SHEAF_OBJECTS", 0);

JmfModifyResourcesMsg::JmfModifyResourcesMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfCommandMsg(element, ownsDocument) {
    messageType = EMsgType::MODIFY_RESOURCES;
    if (!ownsDocument) populateAttribute();
}

JmfModifyResourcesMsg::~JmfModifyResourcesMsg() = default;

void JmfModifyResourcesMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfModifyResourcesMsg");
    XMLUtil::DOMElement *params = XMLUtil::getElementByTagName(getElement(), "ResourceCmdParams");
    if (!params) return;
    std::vector<sheaf_int_object_s *> objects;
    for (Kind kind : {Kind::MEDIA, Kind::CALIBRATION_TYPE, Kind::SCREENING})
        for (XMLUtil::DOMElement *resource :
             XMLUtil::getElementsByTagName(params, resource_ticket::elementName(kind), false))
            for (sheaf_int_object_s *object : resource_ticket::read(resource, kind))
                objects.push_back(object);
    resource_ticket::hold(*this, SHEAF_OBJECTS, objects);
}

XMLUtil::DOMElement *JmfModifyResourcesMsg::toXML() {
    XMLUtil::DOMElement *element = JmfCommandMsg::toXML();
    XMLUtil::DOMElement *params =
        element ? XMLUtil::getElementByTagName(element, "ResourceCmdParams") : nullptr;
    if (!params) return element;
    resource_ticket::removeResources(params);
    // Media and calibration types one element each, in order; then one
    // ScreeningParams per screening family, families in byte order.
    std::map<std::string, std::vector<sheaf_int_object_s *>> families;
    for (sheaf_int_object_s *object : resource_ticket::held(*this, SHEAF_OBJECTS)) {
        Kind kind;
        if (!resource_ticket::kindOf(object, kind)) continue;
        if (kind != Kind::SCREENING) {
            resource_ticket::write(params, kind, {object});
            continue;
        }
        sheaf_int_attr_s *family = ::get(object, "screening-family");
        auto *text = family ? static_cast<const char *>(nextValue(family)) : nullptr;
        if (text) families[text].push_back(object);
        destroyAttribute(family);
    }
    for (const auto &group : families) resource_ticket::write(params, Kind::SCREENING, group.second);
    return element;
}

XMLUtil::DOMElement *JmfModifyResourcesMsg::writeSpecialAttributes() {
    message_parts::renumber(*this, ID,
                            {{"ResourceCmdParams/Media", "MEDIA_"},
                             {"ResourceCmdParams/ScreeningParams", "SCR_"},
                             {"ResourceCmdParams/velacrest:CalibrationTypeParams", "CT_"}});
    return getElement();
}
