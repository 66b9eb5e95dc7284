// XMLText.h - texts on their way into the DOM, and the line the XML
// library's exceptions do not cross: a call of libferrix reports every
// failure as JtRuntimeException.
#ifndef FERRIX_XML_TEXT_H
#define FERRIX_XML_TEXT_H

#include "JtRuntimeException.h"

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

#include <string>

namespace xml_text {

// The UTF-16 copy of a UTF-8 text, released with the holder. A name or a
// path step is copied as it is (the DOM refuses bad names itself). A value
// that is not well-formed UTF-8 (an encoded surrogate, unpaired or not,
// included) throws JtRuntimeException SHEAF_INVALID_REQUEST instead of
// being written as the empty text; characters XML 1.0 cannot carry are
// refused by the serialiser. maxChars (0: no limit) cuts a value to as many
// UTF-16 units, never inside a surrogate pair.
class Utf16 {
  public:
    enum Kind { NAME, VALUE };
    explicit Utf16(const std::string &utf8, Kind kind = NAME, unsigned long maxChars = 0);
    ~Utf16();
    Utf16(const Utf16 &) = delete;
    Utf16 &operator=(const Utf16 &) = delete;
    const XMLCh *get() const { return units; }

  private:
    XMLCh *units;
};

// Runs body; an exception of the XML library leaves it as JtRuntimeException
// SHEAF_INVALID_REQUEST: the DOM or the serialiser refused what it was given.
template <typename Body> auto guarded(Body &&body) -> decltype(body()) {
    try {
        return body();
    } catch (const XERCES_CPP_NAMESPACE::DOMException &) {
    } catch (const XERCES_CPP_NAMESPACE::XMLException &) {
    } catch (const XERCES_CPP_NAMESPACE::SAXException &) {
    } catch (const XERCES_CPP_NAMESPACE::OutOfMemoryException &) {
    }
    throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST,
                             "refused by the XML library");
}

} // namespace xml_text

#endif // FERRIX_XML_TEXT_H
