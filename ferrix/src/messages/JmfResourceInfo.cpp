// JmfResourceInfo.cpp - the ResourceInfo element.
#include "JmfResourceInfo.h"

#include "Constants.h"
#include "EAttribute.h"
#include "MessageParts.h"
#include "ResourceTicket.h"

#include <vector>

using resource_ticket::Kind;

// Describes one resource and the ticket objects that belong to it. Reading keeps the objects of a
// single kind, and writing clears the old resource elements before putting the held objects back.
// The first held object decides which kind is written. The resource name separately decides which
// fixed attributes are added, and copyInfo duplicates the description for a new object.
const JtAttrName JmfResourceInfo::AVAILABLE_AMOUNT("%JmfResourceInfo-AVAILABLE_AMOUNT", 0);
const JtAttrName JmfResourceInfo::LEVEL("#JmfResourceInfo-LEVEL", 0);
const JtAttrName JmfResourceInfo::LOCATION("@JmfResourceInfo-LOCATION", 0);
const JtAttrName JmfResourceInfo::RESOURCE_NAME("#JmfResourceInfo-RESOURCE_NAME", 0);
const JtAttrName JmfResourceInfo::PRODUCT_ID("@JmfResourceInfo-PRODUCT_ID", 0);
const JtAttrName JmfResourceInfo::COMMAND_RESULT("#JmfResourceInfo-COMMAND_RESULT", 0);
const JtAttrName JmfResourceInfo::SHEAF_OBJECT("&JmfResourceInfo-SHEAF_OBJECT", 0);

JmfResourceInfo::JmfResourceInfo(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

// A null source leaves an empty ResourceInfo.
JmfResourceInfo::JmfResourceInfo(JmfResourceInfo *source)
    : JmfObject(XMLUtil::newElement("ResourceInfo"), true) {
    if (source) resource_ticket::copyInfo(*this, *source);
}

// Works on plain JmfObject references but uses this class's attribute names on both sides. Only
// what is listed here reaches the target.
void resource_ticket::copyInfo(JmfObject &target, JmfObject &source) {
    message_parts::copyFirst(target, source, JmfResourceInfo::AVAILABLE_AMOUNT);
    message_parts::copyFirst(target, source, JmfResourceInfo::LEVEL);
    message_parts::copyFirst(target, source, JmfResourceInfo::LOCATION);
    message_parts::copyFirst(target, source, JmfResourceInfo::RESOURCE_NAME);
    std::vector<sheaf_int_object_s *> clones;
    for (sheaf_int_object_s *object : held(source, JmfResourceInfo::SHEAF_OBJECT))
        if (sheaf_int_object_s *clone = cloneObj(object)) clones.push_back(clone);
    hold(target, JmfResourceInfo::SHEAF_OBJECT, clones);
}

JmfResourceInfo::~JmfResourceInfo() = default;

void JmfResourceInfo::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResourceInfo");
    // One kind is kept: each kind read replaces the one before.
    for (Kind kind : {Kind::MEDIA, Kind::SCREENING, Kind::CALIBRATION_TYPE})
        if (XMLUtil::DOMElement *resource =
                XMLUtil::getElementByTagName(getElement(), resource_ticket::elementName(kind)))
            resource_ticket::hold(*this, SHEAF_OBJECT, resource_ticket::read(resource, kind));
}

// Rebuilds the resource elements from the held objects. With a media object first, only that
// object is written; with screening, media, screening, the two screenings are written and the
// media object is skipped.
XMLUtil::DOMElement *JmfResourceInfo::toXML() {
    XMLUtil::DOMElement *element = JmfObject::toXML();
    if (!element) return element;
    // Cleared before the empty check below, so an object that holds nothing also leaves no old
    // resource elements behind.
    resource_ticket::removeResources(element);
    const std::vector<sheaf_int_object_s *> objects = resource_ticket::held(*this, SHEAF_OBJECT);
    Kind kind;
    // The empty test comes first because front() on an empty vector is undefined. A first object
    // of no known kind falls back to screening.
    if (objects.empty() || !resource_ticket::kindOf(objects.front(), kind)) {
        if (objects.empty()) return element;
        kind = Kind::SCREENING;
    }
    if (kind != Kind::SCREENING) {
        resource_ticket::write(element, kind, {objects.front()});
        return element;
    }
    // Several screenings can be written together, so the whole list is searched and objects of
    // other or unknown kinds are passed over.
    std::vector<sheaf_int_object_s *> screenings;
    for (sheaf_int_object_s *object : objects) {
        Kind each;
        if (resource_ticket::kindOf(object, each) && each == Kind::SCREENING)
            screenings.push_back(object);
    }
    resource_ticket::write(element, Kind::SCREENING, screenings);
    return element;
}

XMLUtil::DOMElement *JmfResourceInfo::writeSpecialAttributes() {
    auto *name = static_cast<const EAttribute *>(message_parts::firstValue(*this, RESOURCE_NAME));
    // A missing name becomes empty text, because building a string from a null pointer is
    // undefined.
    const std::string text = name && name->toNormalizedString() ? name->toNormalizedString() : "";
    // Ink, for example, gets the unit here and its class and status below, while ScreeningParams
    // gets none of them.
    if (!text.empty() && text != "ScreeningParams" && text != "velacrest:CalibrationTypeParams")
        XMLUtil::setAttributeByPathName(getElement(), "@Unit", Constants::COUNT, 0);
    if (text == "Ink") {
        XMLUtil::setAttributeByPathName(getElement(), "Ink/@Class", "Consumable", 0);
        XMLUtil::setAttributeByPathName(getElement(), "Ink/@Status", "Available", 0);
    }
    return getElement();
}
