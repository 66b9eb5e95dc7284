// Jmf.cpp - the JMF root, its reading and the message dispatch.
#include "Jmf.h"

#include "Constants.h"
#include "EDevDetails.h"
#include "EMsgType.h"
#include "JmfFactory.h"
#include "JtRuntimeException.h"
#include "MessageTable.h"
#include "Util.h"
#include "XMLText.h"
#include "ferrix.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

// Reads a JMF document into typed message objects and stamps the fixed declarations on a root that
// is written out. Parsed text is read in the constructor; an element handed in is read just when
// the object does not own its document. Reading collects the root's namespace declarations, takes
// the API version from its Comment, reads the plain attributes, then passes each child that has a
// Type to the dispatch, which picks a class from the message table. The messages end up as the
// values of one attribute, set last, so a root without a message fails before anything is stored
// under that name.
XERCES_CPP_NAMESPACE_USE

namespace {

// The CIP4 JDF schema namespace.
const char *const JDF_NAMESPACE = "http://www.CIP4.org/JDFSchema_1_1";
const char *const API_VERSION_COMMENT = "Comment[@Name=velacrest:ApiVersion]";


// The one message class of a cell whose two candidates a further
// attribute decides.
const EMsgType *decide(DOMElement *element, const EMsgType *first, const EMsgType *second) {
    // The order of the two candidates does not matter: one QUERY_DEV_CAP on either side marks the
    // device query pair, and any other pair is settled as shutdown against pause.
    if (first == EMsgType::QUERY_DEV_CAP || second == EMsgType::QUERY_DEV_CAP) {
        bool capability = XMLUtil::getAttributeByPathName(element, "DeviceFilter/@DeviceDetails") ==
                          EDevDetails::CAPABILITY->toString();
        // Any text other than the CAPABILITY one gives the status query, so that is the default of
        // this pair, as PAUSE_DEV is below.
        return capability ? EMsgType::QUERY_DEV_CAP : EMsgType::QUERY_DEV_STATUS;
    }
    bool full = XMLUtil::getAttributeByPathName(element, "ShutDownCmdParams/@ShutDownType") ==
                Constants::FULL;
    return full ? EMsgType::SHUTDOWN_DEV : EMsgType::PAUSE_DEV;
}

// Declares a namespace on element; a name that is no well-formed
// declaration (the text only contains "xmlns:") goes on as a plain
// attribute, as the root carried it.
void declare(DOMElement *element, const XMLCh *name, const XMLCh *value) {
    try {
        element->setAttributeNS(XMLUni::fgXMLNSURIName, name, value);
    } catch (const DOMException &) {
        element->setAttribute(name, value);
    }
}

void setText(DOMElement *element, const std::string &name, const std::string &value) {
    XMLUtil::setAttributeByPathName(element, "@" + name, value, 0);
}

} // namespace

// The first character of each name tells the kind of value JmfAttribute accepts under it: @ is
// text, # an enumeration constant, and a plain letter, as in Jmf-MESSAGE, a child object.
const JtAttrName Jmf::SENDER_ID("@Jmf-SENDER_ID", 0);
const JtAttrName Jmf::DEV_ID("@Jmf-DEV_ID", 0);
const JtAttrName Jmf::VERSION("#Jmf-VERSION", 0);
const JtAttrName Jmf::TIMESTAMP("@Jmf-TIMESTAMP", 0);
const JtAttrName Jmf::AGENT_NAME("@Jmf-AGENT_NAME", 0);
const JtAttrName Jmf::AGENT_VERSION("@Jmf-AGENT_VERSION", 0);
const JtAttrName Jmf::MESSAGES("Jmf-MESSAGE", 0);
const JtAttrName Jmf::JMF_API_VERSION_FROM_OBJECT("@Jmf-JMF_API_VERSION", 0);

// The root name is compared without regard to case, so "jmf" passes, and it is checked before any
// child is read.
Jmf::Jmf(const char *text) : JmfObject(text) {
    if (!Util::equalsIgnoreCase(XMLUtil::getNodeName(getElement()), "JMF"))
        throw JtRuntimeException(JtRuntimeException::JDF_SYNTAX_ERROR, "root is not JMF");
    populateAttribute();
}

// An owned element is a new root with no children yet, which populateAttribute would refuse as
// empty, so only a borrowed one is read.
Jmf::Jmf(XMLUtil::DOMElement *element, bool ownsDocument) : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
    holdApiVersion(JmfFactory::apiVersion);
}

Jmf::~Jmf() = default;

// Goes straight to JmfObject::set because Jmf::set refuses this very name. A blank version changes
// nothing.
void Jmf::holdApiVersion(const std::string &version) {
    if (Util::trim(version).empty()) return;
    JmfObject::set(new JmfAttribute(JMF_API_VERSION_FROM_OBJECT, version.c_str()));
}

// The name is compared by its text, so a different JtAttrName object with the same text is refused
// too. A null attribute is left to the base class.
bool Jmf::set(JmfAttribute *attribute) {
    if (attribute && attribute->getName() &&
        std::strcmp(attribute->getName(), JMF_API_VERSION_FROM_OBJECT.toString()) == 0)
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST,
                                 "the API version is the library's");
    return JmfObject::set(attribute);
}

JmfMessage *Jmf::createMessage(DOMElement *element) {
    // A ReturnCode of 5 wins over element name and Type, so such a message is never looked up in
    // the table.
    if (XMLUtil::getAttributeByPathName(element, "@ReturnCode") == "5")
        return new JmfResponseUnknownMsg(element, false);
    std::string name = XMLUtil::getNodeName(element);
    std::string type = XMLUtil::getAttributeByPathName(element, "@Type");
    const EMsgType *candidates[2] = {nullptr, nullptr};
    bool known = false;
    for (size_t i = 0; i < MESSAGE_CLASS_COUNT; ++i) {
        const MessageClass &row = MESSAGE_CLASSES[i];
        if (type != row.type->toNormalizedString()) continue;
        known = true;
        if (name != row.element) continue;
        // The first matching row fills slot 0 and a later one slot 1; the choice between them is
        // left to decide, since Type and element name are equal for both.
        candidates[candidates[0] ? 1 : 0] = row.type;
    }
    const EMsgType *chosen =
        candidates[1] ? decide(element, candidates[0], candidates[1]) : candidates[0];
    if (const MessageClass *row = messageClass(chosen)) return row->create(element, false);
    // Here no row fitted. A Response whose Type is in no row becomes the unknown response; a Type
    // that is known, but for another element name, falls through to JmfUnknownMsg.
    if (!known && name == Constants::RESPONSE) return new JmfResponseUnknownMsg(element, false);
    return new JmfUnknownMsg(element, false);
}

void Jmf::populateAttribute() {
    DOMElement *root = getElement();
    // Namespace declarations the message elements inherit.
    std::vector<std::pair<std::string, std::string>> namespaces;
    DOMNamedNodeMap *attributes = root->getAttributes();
    for (XMLSize_t i = 0; attributes && i < attributes->getLength(); ++i) {
        DOMNode *a = attributes->item(i);
        std::string name = XMLUtil::xmlchToString(a->getNodeName());
        // For example xmlns:abc is kept, while xmlns:xsi is skipped and a plain xmlns does not
        // contain the searched text.
        if (name.find("xmlns:") == std::string::npos ||
            name.find("velacrest") != std::string::npos || name.find("xsi") != std::string::npos)
            continue;
        namespaces.emplace_back(name, XMLUtil::getNodeValue(a));
    }
    DOMElement *comment = XMLUtil::getElementByPathName(root, API_VERSION_COMMENT);
    if (comment) holdApiVersion(XMLUtil::getTextContent(comment));
    populateNonObjectTypeAttributes("Jmf");
    // Catches a root without any child node; one that holds only blanks or Comments gets past this
    // and fails after the loop.
    if (!root->hasChildNodes())
        throw JtRuntimeException(JtRuntimeException::JDF_SYNTAX_ERROR, "empty JMF");

    std::unique_ptr<JmfAttribute> messages;
    for (DOMNode *node = root->getFirstChild(); node; node = node->getNextSibling()) {
        if (node->getNodeType() != DOMNode::ELEMENT_NODE) continue;
        auto *element = static_cast<DOMElement *>(node);
        if (XMLUtil::getNodeName(element) == "Comment") continue;
        if (XMLUtil::getAttributeByPathName(element, "@Type").empty()) continue;
        // Reading edits the DOM: the declarations are copied onto the
        // message, and the message classes import resources into a ticket.
        std::unique_ptr<JmfObject> message(xml_text::guarded([&] {
            for (const auto &declaration : namespaces) {
                const xml_text::Utf16 name(declaration.first);
                const xml_text::Utf16 value(declaration.second);
                // A declaration the message already carries under the same name is given the
                // root's value instead of being added twice.
                if (DOMAttr *held = element->getAttributeNode(name.get()))
                    held->setValue(value.get());
                else
                    declare(element, name.get(), value.get());
            }
            return createMessage(element);
        }));
        if (messages)
            messages->addValue(message.get());
        else
            messages.reset(new JmfAttribute(MESSAGES, message.get()));
        // Let go only after the attribute has taken the pointer, so a throw while adding still
        // frees the message.
        message.release();
    }
    if (!messages) throw JtRuntimeException(JtRuntimeException::JDF_SYNTAX_ERROR, "no message");
    set(messages.release());
}

XMLUtil::DOMElement *Jmf::writeSpecialAttributes() {
    DOMElement *root = getElement();
    setText(root, "xmlns", JDF_NAMESPACE);
    setText(root, "xmlns:" + Constants::LOWER_VELA_CREST, Constants::VELA_CREST);
    setText(root, "xmlns:" + Constants::XSI, Constants::XSINS_VALUE);
    // The old Comment is removed before a new one is created, so writing the same root repeatedly
    // leaves a single version Comment.
    XMLUtil::removeElementsByTagName(root, API_VERSION_COMMENT);
    DOMElement *comment = XMLUtil::createElementByPathName(root, API_VERSION_COMMENT);
    XMLUtil::setTextContent(comment, JmfFactory::apiVersion);
    return root;
}
