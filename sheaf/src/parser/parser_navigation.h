/*
 * parser_navigation.h - moving up the element tree, for the JDF reader's
 * lookups within the JDF node that holds a resource or link. Not installed.
 */
#ifndef SHEAF_PARSER_NAVIGATION_H
#define SHEAF_PARSER_NAVIGATION_H

#include "sheaf_dom.h"

namespace sheaf::dom {

/* The element's parent when that is an element, else NULL (also for NULL). */
XERCES_CPP_NAMESPACE::DOMElement *parentElementOf(XERCES_CPP_NAMESPACE::DOMElement *element);

} // namespace sheaf::dom

#endif /* SHEAF_PARSER_NAVIGATION_H */
