/*
 * Turns UTF-8 names and values into UTF-16 texts and makes the DOM call inside xml_text::guarded,
 * while the converted texts are still alive in the calling function.
 */
#include "DomText.h"

#include "XMLText.h"

XERCES_CPP_NAMESPACE_USE

namespace dom_text {

using xml_text::Utf16;

DOMElement *createElement(DOMDocument *document, const std::string &name) {
    const Utf16 text(name);
    return xml_text::guarded([&] { return document->createElement(text.get()); });
}

void setAttribute(DOMElement *element, const std::string &name, const std::string &value) {
    const Utf16 attribute(name);
    const Utf16 text(value, Utf16::VALUE);
    xml_text::guarded([&] { element->setAttribute(attribute.get(), text.get()); });
}

} // namespace dom_text
