// XMLUtil.h - libferrix's only layer over the XML parser: initialisation,
// safe parsing of text in memory, new documents, serialisation, and the
// small path language through which every element and attribute is found,
// made and changed.
//
// Paths only move to direct children. A path is cut at every slash
// (brackets do not protect one); a step is a qualified name, Name[Predicate]
// or, when creating, Name[+]. A predicate is conditions joined by the word
// "and" between blanks; a condition is ref=value, ref!=value or a bare ref
// (always true), where ref is an attribute name with or without "@" or a
// relative path to a descendant's attribute. Texts cross this layer as UTF-8.
//
// No exception of the XML library leaves this layer: a value that is not
// UTF-8, a name the DOM refuses, a document holding a character XML 1.0
// cannot carry (toString) and any other failure of the library throw
// JtRuntimeException SHEAF_INVALID_REQUEST.
#ifndef FERRIX_XML_UTIL_H
#define FERRIX_XML_UTIL_H

#include "ferrix_export.h"

#include <xercesc/util/XercesDefs.hpp>

#include <string>
#include <vector>

XERCES_CPP_NAMESPACE_BEGIN
class DOMDocument;
class DOMElement;
class DOMNode;
class MemBufInputSource;
class XercesDOMParser;
XERCES_CPP_NAMESPACE_END

class FERRIX_API XMLUtil {
  public:
    using DOMDocument = XERCES_CPP_NAMESPACE::DOMDocument;
    using DOMElement = XERCES_CPP_NAMESPACE::DOMElement;
    using DOMNode = XERCES_CPP_NAMESPACE::DOMNode;
    using MemBufInputSource = XERCES_CPP_NAMESPACE::MemBufInputSource;
    using XercesDOMParser = XERCES_CPP_NAMESPACE::XercesDOMParser;

    // Outstanding initialisations of the XML library by this library.
    static int refCount;
    // Holds one reference from load to unload.
    static XMLUtil INIT_OBJ;

    XMLUtil();
    ~XMLUtil();
    XMLUtil(const XMLUtil &) = delete;
    XMLUtil &operator=(const XMLUtil &) = delete;

    // initialize - one more reference; the first initialises the library.
    // False (count unchanged) when the library cannot be initialised.
    static bool initialize();
    // terminate - one reference less; the last terminates the library.
    static bool terminate();

    // parse - the document element of text. The caller owns *source and
    // *parser (the parser owns the tree). Empty text: null, out-parameters
    // untouched. Malformed text, or text reaching for an external DTD or
    // entity: null, both out-parameters null, nothing to free.
    static DOMElement *parse(std::string text, MemBufInputSource **source,
                             XercesDOMParser **parser);
    // newElement - document element of a new document the caller owns
    // (release its owner document); null for a blank name.
    static DOMElement *newElement(std::string name);
    // toString - the element, or its whole document (marked standalone,
    // with the XML declaration), as text; empty for null.
    static std::string toString(DOMElement *element, bool wholeDocument, bool prettyPrint);

    static std::string getNodeName(const DOMElement *element);
    static std::string getNodeValue(const DOMElement *element);
    static std::string getNodeValue(const DOMNode *node);
    static std::string getTextContent(const DOMElement *element);
    // setTextContent - replace the content by text; empty text changes nothing.
    static void setTextContent(DOMElement *element, std::string text);
    // createTextNode - a new, not inserted text node; null for a null document.
    static DOMNode *createTextNode(DOMDocument *document, std::string text);
    static std::string xmlchToString(const XMLCh *text);

    static DOMElement *getElementByTagName(const DOMElement *element, std::string step);
    static std::vector<DOMElement *> getElementsByTagName(const DOMElement *element,
                                                          std::string step, bool firstOnly);
    // getElementByPathName - first match at every step, no backtracking.
    static DOMElement *getElementByPathName(const DOMElement *element, std::string path);
    // getElementsByXPath - every match of every step, grouped by the
    // match of the earlier step.
    static std::vector<DOMElement *> getElementsByXPath(const DOMElement *element,
                                                        std::string path);
    static DOMElement *getElementByXPath(const DOMElement *element, std::string path);

    static bool hasAttributes(const DOMElement *element, std::string predicate);
    static bool hasAttribute(const DOMElement *element, std::string condition);
    static std::string getAttributeByPathName(const DOMElement *element, std::string path);
    // setAttributeByPathName - creates the path's missing elements and sets
    // the attribute, cut to maxChars UTF-16 units after whole characters
    // (0: no limit). Answers the element passed in.
    static DOMElement *setAttributeByPathName(DOMElement *element, std::string path,
                                              std::string value, unsigned long maxChars);
    static void setAttribute(DOMElement *element, std::string condition);
    static void setAttributes(DOMElement *element, std::string predicate);
    static DOMElement *createElementByPathName(DOMElement *element, std::string path);
    // createElementByPathName - only the last step honours reuse false.
    static DOMElement *createElementByPathName(DOMElement *element, std::string path, bool reuse);
    // removeElementsByTagName - detach (not free) every matching child.
    static void removeElementsByTagName(DOMElement *element, std::string step);
    // getAttributeFromElementXPath - the value written for @name=... in a
    // path or predicate text; empty when absent.
    static std::string getAttributeFromElementXPath(std::string name, std::string text);
    // makeUniqueID - ID prefix_0, prefix_1, ... on every element the path finds.
    static void makeUniqueID(DOMElement *element, std::string path, std::string prefix);
};

#endif // FERRIX_XML_UTIL_H
