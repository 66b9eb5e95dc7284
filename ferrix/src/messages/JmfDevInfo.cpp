// JmfDevInfo.cpp - the DeviceInfo element.
#include "JmfDevInfo.h"

#include "EDevStatus.h"
#include "JmfModule.h"
#include "MessageParts.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include <memory>

XERCES_CPP_NAMESPACE_USE

const JtAttrName JmfDevInfo::DEV_ID("@JmfDevInfo-DEV_ID", 0);
const JtAttrName JmfDevInfo::DEV_STATUS("#JmfDevInfo-DEV_STATUS", 0);
const JtAttrName JmfDevInfo::DEV_STATUS_DETAILS("#JmfDevInfo-DEV_STATUS_DETAILS", 0);
const JtAttrName JmfDevInfo::JMF_URL("@JmfDevInfo-JMF_URL", 4095);
const JtAttrName JmfDevInfo::MANUFACTURE("@JmfDevInfo-MANUFACTURE", 0);
const JtAttrName JmfDevInfo::MODEL_NUMBER("@JmfDevInfo-MODEL_NUMBER", 0);
const JtAttrName JmfDevInfo::MODULES("JmfDevInfo-MODULES", 0);
const JtAttrName JmfDevInfo::DEVICE_CAP("@JmfDevInfo-DEVICE_CAP", 0);

namespace {

const char *const DEVICE = "Device";
const char *const DEVICE_CAP_ELEMENT = "DeviceCap";

// Releases what XMLUtil::parse handed out, however the caller leaves.
struct ParsedText {
    XMLUtil::MemBufInputSource *source = nullptr;
    XMLUtil::XercesDOMParser *parser = nullptr;
    ~ParsedText() {
        delete parser;
        delete source;
    }
};

} // namespace

JmfDevInfo::JmfDevInfo(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfDevInfo::JmfDevInfo(JmfDevInfo *source) : JmfObject(XMLUtil::newElement("DeviceInfo"), true) {
    if (!source) return;
    for (const JtAttrName *name : {&DEV_ID, &JMF_URL, &DEVICE_CAP, &MANUFACTURE, &MODEL_NUMBER,
                                   &DEV_STATUS, &DEV_STATUS_DETAILS})
        message_parts::copyFirst(*this, *source, *name);
    message_parts::copyChildren<JmfModule>(*this, *source, MODULES);
}

JmfDevInfo::~JmfDevInfo() = default;

void JmfDevInfo::populateAttribute() {
    DOMElement *element = getElement();
    populateNonObjectTypeAttributes("JmfDevInfo");
    DOMElement *device = XMLUtil::getElementByTagName(element, DEVICE);
    if (DOMElement *cap = device ? XMLUtil::getElementByTagName(device, DEVICE_CAP_ELEMENT)
                                 : nullptr) {
        std::string text = XMLUtil::toString(cap, false, false);
        if (!text.empty()) set(new JmfAttribute(DEVICE_CAP, text.c_str()));
    }
    if (!get(DEV_ID) && device) {
        std::string id = XMLUtil::getAttributeByPathName(device, "@DeviceID");
        if (!id.empty()) set(new JmfAttribute(DEV_ID, id.c_str()));
    }
    if (const EDevStatus *status =
            EDevStatus::find(XMLUtil::getAttributeByPathName(element, "@DeviceStatus")))
        set(new JmfAttribute(DEV_STATUS, status));
    readChildList<JmfModule>(XMLUtil::getElementsByXPath(element, "Device/Module"), MODULES);
}

XMLUtil::DOMElement *JmfDevInfo::toXML() {
    message_parts::numberModules(*this, MODULES);
    return JmfObject::toXML();
}

XMLUtil::DOMElement *JmfDevInfo::writeSpecialAttributes() {
    DOMElement *element = getElement();
    auto *cap = static_cast<const char *>(message_parts::firstValue(*this, DEVICE_CAP));
    if (cap && *cap) {
        // The capability text is device input: the parser loads no DTD
        // and no external entity.
        ParsedText parsed;
        DOMElement *root = XMLUtil::parse(cap, &parsed.source, &parsed.parser);
        if (root) {
            DOMElement *device = XMLUtil::getElementByTagName(element, DEVICE);
            if (!device) device = XMLUtil::createElementByPathName(element, DEVICE);
            XMLUtil::removeElementsByTagName(device, DEVICE_CAP_ELEMENT);
            device->appendChild(element->getOwnerDocument()->importNode(root, true));
        }
    }
    message_parts::writeFirstText(*this, MANUFACTURE, "Device/@Manufacturer");
    message_parts::writeFirstText(*this, MODEL_NUMBER, "Device/@ModelNumber");
    message_parts::writeFirstText(*this, JMF_URL, "Device/@JMFURL");
    if (XMLUtil::getElementByTagName(element, DEVICE))
        message_parts::writeFirstText(*this, DEV_ID, "Device/@DeviceID");
    return element;
}
