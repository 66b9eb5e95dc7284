// Building DOM elements from UTF-8 texts for the DevCap State writer.
#ifndef FERRIX_DOM_TEXT_H
#define FERRIX_DOM_TEXT_H

#include <xercesc/dom/DOM.hpp>

#include <string>

namespace dom_text {

// A new element of the document, not inserted.
XERCES_CPP_NAMESPACE::DOMElement *createElement(XERCES_CPP_NAMESPACE::DOMDocument *document,
                                                const std::string &name);
// Sets (or replaces) one attribute.
void setAttribute(XERCES_CPP_NAMESPACE::DOMElement *element, const std::string &name,
                  const std::string &value);

} // namespace dom_text

#endif // FERRIX_DOM_TEXT_H
