// JmfResponseUnknownMsg.cpp - any message the library does not handle, and
// the answer to an unsupported request.
#include "JmfResponseUnknownMsg.h"

#include "Constants.h"
#include "EJmfErrorCode.h"
#include "MessageParts.h"

#include <string>

const JtAttrName JmfResponseUnknownMsg::TYPE("@JmfResponseUnknownMsg-TYPE", 0);

namespace {

const char *const UNKNOWN_COMMAND_TYPE = "Notification";

std::string xsiType() { return "@" + Constants::XSI_NS_PREFIX + Constants::TYPE; }

} // namespace

JmfResponseUnknownMsg::JmfResponseUnknownMsg(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfResponseMsg(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfResponseUnknownMsg::~JmfResponseUnknownMsg() = default;

void JmfResponseUnknownMsg::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResponseUnknownMsg");
}

XMLUtil::DOMElement *JmfResponseUnknownMsg::writeSpecialAttributes() {
    XMLUtil::DOMElement *element = getElement();
    if (auto *type = static_cast<const char *>(message_parts::firstValue(*this, TYPE))) {
        XMLUtil::setAttributeByPathName(element, xsiType(), Constants::RESPONSE + type, 0);
        return element;
    }
    XMLUtil::setAttributeByPathName(element, "@Type", UNKNOWN_COMMAND_TYPE, 0);
    XMLUtil::setAttributeByPathName(element, xsiType(), Constants::RESPONSE + UNKNOWN_COMMAND_TYPE, 0);
    XMLUtil::setAttributeByPathName(element, "@ReturnCode",
                                    std::to_string(EJmfErrorCode::INSUFFICIENT_PARAMETERS), 0);
    return element;
}
