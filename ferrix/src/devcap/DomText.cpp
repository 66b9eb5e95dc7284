#include "DomText.h"

#include <sheaf_dom.h>

#include <memory>

XERCES_CPP_NAMESPACE_USE

namespace dom_text {

namespace {

// The UTF-16 form of a UTF-8 text, released with the holder.
struct Utf16 {
    explicit Utf16(const std::string &text) : units(UTF8Transcoder::transcode(text.c_str(), 0)) {}
    ~Utf16() { UTF8Transcoder::release(&units); }
    Utf16(const Utf16 &) = delete;
    Utf16 &operator=(const Utf16 &) = delete;
    XMLCh *units;
};

} // namespace

DOMElement *createElement(DOMDocument *document, const std::string &name) {
    const Utf16 text(name);
    return document->createElement(text.units);
}

void setAttribute(DOMElement *element, const std::string &name, const std::string &value) {
    const Utf16 attribute(name);
    const Utf16 text(value);
    element->setAttribute(attribute.units, text.units);
}

} // namespace dom_text
