// JmfResponsePauseOrShutdownDevMsg.cpp - the Response message of type
// RESPONSE_PAUSE_OR_SHUTDOWN_DEV.
#include "JmfResponsePauseOrShutdownDevMsg.h"

#include "EDevStatus.h"
#include "JmfDevInfo.h"
#include "MessageParts.h"

// Answers a pause or shutdown request with the state of the device. The DeviceInfo elements are
// read into child objects. On writing, the first of them supplies the queue's device ID and is
// given a status if it has none. A non-zero return code then strips both the queue and the device
// details from the XML.
const JtAttrName
    JmfResponsePauseOrShutdownDevMsg::QUEUE_STATUS("#JmfResponsePauseOrShutdownDevMsg-QUEUE_STATUS",
                                                   0);
const JtAttrName
    JmfResponsePauseOrShutdownDevMsg::DEV_INFO("JmfResponsePauseOrShutdownDevMsg-DEV_INFO", 0);

JmfResponsePauseOrShutdownDevMsg::JmfResponsePauseOrShutdownDevMsg(XMLUtil::DOMElement *element,
                                                                   bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    messageType = EMsgType::RESPONSE_PAUSE_OR_SHUTDOWN_DEV;
    if (!ownsDocument) populateAttribute();
}

JmfResponsePauseOrShutdownDevMsg::~JmfResponsePauseOrShutdownDevMsg() = default;

void JmfResponsePauseOrShutdownDevMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponsePauseOrShutdownDevMsg");
    readChildList<JmfDevInfo>(
        XMLUtil::getElementsByTagName(getElement(), "DeviceInfo", true), DEV_INFO);
}

XMLUtil::DOMElement *JmfResponsePauseOrShutdownDevMsg::writeSpecialAttributes() {
    XMLUtil::DOMElement *element = getElement();
    // Only the first device entry is used; with none held, the ID and status steps are skipped.
    if (auto *info = static_cast<JmfDevInfo *>(message_parts::firstValue(*this, DEV_INFO))) {
        // An entry without an ID leaves the Queue's device attribute alone.
        if (auto *id = static_cast<const char *>(message_parts::firstValue(*info, JmfDevInfo::DEV_ID)))
            XMLUtil::setAttributeByPathName(element, "Queue/@DeviceID", id, 0);
        // The object is changed as well as the XML, so a later write finds a status and skips this
        // branch.
        if (!info->get(JmfDevInfo::DEV_STATUS)) {
            // The device is reported, so its status is said, if only as unknown.
            info->set(new JmfAttribute(JmfDevInfo::DEV_STATUS, EDevStatus::UNKNOWN));
            if (XMLUtil::DOMElement *written = XMLUtil::getElementByTagName(element, "DeviceInfo"))
                XMLUtil::setAttributeByPathName(written, "@DeviceStatus",
                                                EDevStatus::UNKNOWN->toNormalizedString(), 0);
        }
    }
    // Only the first return code is looked at here.
    auto *code = static_cast<int *>(message_parts::firstValue(*this, RETURN_CODE));
    // Runs last so that the ID and status written above go too. A code of 0 or no code at all
    // keeps both elements, while 5 removes them.
    if (code && *code != 0) {
        XMLUtil::removeElementsByTagName(element, "Queue");
        XMLUtil::removeElementsByTagName(element, "DeviceInfo");
    }
    return element;
}
