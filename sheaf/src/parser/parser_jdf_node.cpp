/*
 * parser_jdf_node.cpp - the JDF node: made by the writer as the root of a
 * new ticket, found by the reader in a parsed one.
 */
#include "parser_utils.h"

#include <xercesc/util/XMLString.hpp>

#include <string>

using namespace xercesc;
using namespace sheaf::dom;

namespace {

constexpr XMLCh kJDF[] = u"JDF";
/* Every ticket is written as JDF 1.4, whatever the record says. */
constexpr XMLCh kWrittenVersion[] = u"1.4";

/* A new UTF-8 copy of an attribute, empty when it is absent. */
const char *attributeText(DOMElement *element, const XMLCh *name) {
    char *text = UTF8Transcoder::transcode(element->getAttribute(name));
    return text ? text : newText("");
}

} // namespace

extern "C" {

/*
 * initializeJDFNodeInfo - every field NULL.
 */
void initializeJDFNodeInfo(jdf_node_info_s *info) {
    if (info) *info = jdf_node_info_s{};
}

/*
 * destroyJDFNodeInfoContents - free the texts that getJDFNode made.
 */
void destroyJDFNodeInfoContents(jdf_node_info_s info) {
    for (const char *text : {info.ID, info.Type, info.Types, info.Status, info.Activation,
                             info.xmlns, info.xmlnsOsdp, info.Version, info.JobID})
        delete[] text;
}

/*
 * createJDFNode - the root JDF element with ID, Type, Types, Status,
 * Activation, xmlns, Version "1.4" and JobID when given. Version must be
 * given but is not used; xmlnsOsdp is not written. Empty texts are fine.
 */
parser_result_s createJDFNode(DOMDocument *document, jdf_node_info_s *info) {
    if (!document || !info) return result(SHEAF_ERR_ARG_MISSING);
    if (!info->ID || !info->Type || !info->Types || !info->Status || !info->Activation ||
        !info->xmlns || !info->Version)
        return result(SHEAF_ERR_NAME_MISSING);
    return guardedResult("createJDFNode", [&] {
        XStr id(info->ID), type(info->Type), types(info->Types), status(info->Status);
        XStr activation(info->Activation), xmlns(info->xmlns), jobId(info->JobID);
        for (const XStr *t : {&id, &type, &types, &status, &activation, &xmlns})
            if (!t->valid()) return result(SHEAF_ERR_INVALID);
        if (info->JobID && !jobId.valid()) return result(SHEAF_ERR_INVALID);
        DOMElement *node = document->createElement(kJDF);
        appendNode(document, node);
        setAttr(node, u"ID", id.get());
        setAttr(node, u"Type", type.get());
        setAttr(node, u"Types", types.get());
        setAttr(node, u"Status", status.get());
        setAttr(node, u"Activation", activation.get());
        setAttr(node, u"xmlns", xmlns.get());
        setAttr(node, u"Version", kWrittenVersion);
        if (info->JobID) setAttr(node, u"JobID", jobId.get());
        info->node = node;
        return result(SHEAF_OK);
    });
}

/*
 * createJDFNodeChild - append an element named info->name to the JDF node
 * and hand it out in info->element.
 */
parser_result_s createJDFNodeChild(DOMElement *jdfElement, element_info_s *info) {
    if (!jdfElement || !info) return result(SHEAF_ERR_ARG_MISSING);
    if (!info->name) return result(SHEAF_ERR_NAME_MISSING);
    if (!hasName(jdfElement, kJDF)) {
        sheaf_trace("jdfNodeElement that was passed in is not the JDF node element. \n");
        return result(SHEAF_ERR_ELEMENT_MISSING);
    }
    return guardedResult("createJDFNodeChild", [&] {
        XStr name(info->name);
        if (!name.valid()) return result(SHEAF_ERR_INVALID);
        DOMElement *child = jdfElement->getOwnerDocument()->createElement(name.get());
        appendNode(jdfElement, child);
        info->element = child;
        return result(SHEAF_OK);
    });
}

/*
 * isValidJDFNode - a JDF element of Type "Combined" whose Types contains
 * "DigitalPrinting".
 */
bool isValidJDFNode(DOMNode *node) {
    if (!node || node->getNodeType() != DOMNode::ELEMENT_NODE || !hasName(node, kJDF)) return false;
    return guarded("isValidJDFNode", false, [&] {
        auto *element = static_cast<DOMElement *>(node);
        if (!XMLString::equals(element->getAttribute(u"Type"), u"Combined")) return false;
        return std::u16string(element->getAttribute(u"Types")).find(u"DigitalPrinting") !=
               std::u16string::npos;
    });
}

/*
 * getJDFStartingNode - the first valid JDF node in document order (an outer
 * node wins over those nested in it), else the root element or NULL.
 */
DOMElement *getJDFStartingNode(DOMDocument *document) {
    if (!document) return nullptr;
    return guarded("getJDFStartingNode", static_cast<DOMElement *>(nullptr), [&] {
        DOMNodeList *nodes = document->getElementsByTagName(kJDF);
        for (XMLSize_t i = 0; nodes && i < nodes->getLength(); ++i)
            if (isValidJDFNode(nodes->item(i))) return static_cast<DOMElement *>(nodes->item(i));
        return document->getDocumentElement();
    });
}

/*
 * getJDFNode - the starting node and new copies of its nine attributes
 * (empty for absent ones); freed with destroyJDFNodeInfoContents. On 10 the
 * node found is still in info->node and the texts are NULL.
 */
parser_result_s getJDFNode(DOMDocument *document, jdf_node_info_s *info) {
    initializeJDFNodeInfo(info);
    if (!document || !info) return result(SHEAF_ERR_ARG_MISSING);
    DOMElement *node = getJDFStartingNode(document);
    info->node = node;
    if (!node || !hasName(node, kJDF)) {
        sheaf_trace("DOM document's element is not the JDF node element.\n");
        return result(SHEAF_ERR_ELEMENT_MISSING);
    }
    parser_result_s filled = guardedResult("getJDFNode", [&] {
        info->ID = attributeText(node, u"ID");
        info->Type = attributeText(node, u"Type");
        info->Types = attributeText(node, u"Types");
        info->Status = attributeText(node, u"Status");
        info->Activation = attributeText(node, u"Activation");
        info->xmlns = attributeText(node, u"xmlns");
        info->xmlnsOsdp = attributeText(node, u"xmlns:osdp");
        info->Version = attributeText(node, u"Version");
        info->JobID = attributeText(node, u"JobID");
        return result(SHEAF_OK);
    });
    if (filled.code != SHEAF_OK) {
        destroyJDFNodeInfoContents(*info);
        initializeJDFNodeInfo(info);
        info->node = node;
    }
    return filled;
}

/*
 * getJDFNodeChildren - the node's child elements as a new list
 * (freeElementList); 13 with the empty list when it has none.
 */
parser_result_s getJDFNodeChildren(DOMElement *jdfElement, element_info_s ***children) {
    parser_result_s found = findChildElements(jdfElement, children);
    if (found.code == SHEAF_OK && (*children)[0] == nullptr) {
        sheaf_trace("The JDF node has no children nodes. \n");
        return result(SHEAF_ERR_NO_CHILDREN);
    }
    return found;
}

} // extern "C"
