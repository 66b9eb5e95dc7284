/*
 * parser_navigation.cpp - moving up the element tree.
 */
#include "parser_navigation.h"
#include "parser_utils.h"

namespace sheaf::dom {

DOMElement *parentElementOf(DOMElement *element) {
    if (!element) return nullptr;
    DOMNode *parent = element->getParentNode();
    return parent && parent->getNodeType() == DOMNode::ELEMENT_NODE ? static_cast<DOMElement *>(parent)
                                                                  : nullptr;
}

} // namespace sheaf::dom
