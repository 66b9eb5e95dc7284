/*
 * sheaf_dom.h - libsheaf's XML DOM layer over xerces-c: documents, the JDF
 * node, resource pools, element text, attributes, elements and partitions.
 *
 * C++ only (the functions take xerces types); not part of the C umbrella
 * sheaf.h. The free functions have C linkage. Every name and value crosses
 * this layer as UTF-8; the DOM holds UTF-16.
 *
 * No exception leaves any function here: whatever the parser or the DOM
 * throws (out of memory included) becomes status 8, or NULL, false or
 * nothing where a function answers no status.
 */
#ifndef SHEAF_DOM_H
#define SHEAF_DOM_H

#include "sheaf_defs.h"

#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class DOMDocument;
class DOMElement;
class DOMNode;
class DOMNamedNodeMap;
class XercesDOMParser;
class MemBufInputSource;
class XMLTranscoder;
XERCES_CPP_NAMESPACE_END

/* One document. For createDOMDocument the caller fills xmlVersion, encoding
 * and standalone with borrowed texts; after getDOMDocument the record owns
 * xmlVersion and encoding (destroyDocumentInfoContents) and parser and
 * inputSource (destroyParser). A parsed document belongs to its parser. */
typedef struct document_info_s {
    XERCES_CPP_NAMESPACE::DOMDocument *document;
    const char *xmlVersion;
    const char *encoding;
    int standalone; /* nonzero for yes */
    XERCES_CPP_NAMESPACE::XercesDOMParser *parser;
    XERCES_CPP_NAMESPACE::MemBufInputSource *inputSource;
} document_info_s;

/* The JDF node. createJDFNode reads borrowed texts; getJDFNode fills new
 * texts that destroyJDFNodeInfoContents frees. */
typedef struct jdf_node_info_s {
    XERCES_CPP_NAMESPACE::DOMElement *node;
    const char *ID;
    const char *Type;
    const char *Types;
    const char *Status;
    const char *Activation;
    const char *xmlns;
    const char *xmlnsOsdp; /* the attribute "xmlns:osdp" */
    const char *Version;
    const char *JobID;
} jdf_node_info_s;

/* A resource and its link: resource and link are out, the texts borrowed. */
typedef struct resource_info_s {
    XERCES_CPP_NAMESPACE::DOMElement *resource;
    XERCES_CPP_NAMESPACE::DOMElement *link;
    const char *name; /* element name of the resource, such as "Media" */
    const char *ID;
    const char *Class;
    const char *Status;
    const char *Usage;                /* of the link */
    const char *CombinedProcessIndex; /* of the link; NULL for none */
} resource_info_s;

/* One attribute, with the partition values it was found at or goes to. */
typedef struct attribute_value_s {
    const char *name;
    const char *value;
    const char *firstLvlValue;  /* value of the first partition key, or NULL */
    const char *secondLvlValue; /* value of the second partition key, or NULL */
} attribute_value_s;

/* One element; element is borrowed from its document. */
typedef struct element_info_s {
    XERCES_CPP_NAMESPACE::DOMElement *element;
    const char *name;
    const char *firstLvlValue;
    const char *secondLvlValue;
} element_info_s;

/*
 * UTF8Transcoder - conversion between UTF-8 and the DOM's UTF-16 texts.
 * Results are arrays made with array-new; free them with release (or a
 * UTF-8 result handed to other code with destroyText). Stateless.
 */
class SHEAF_API UTF8Transcoder {
  public:
    /* init - nothing to set up; true. */
    static bool init();
    /* transcode - new UTF-16 copy of at most maxChars units (0: the whole
     * text). Invalid UTF-8 or a NULL text give an empty text. */
    static XMLCh *transcode(const char *utf8, unsigned long maxChars);
    /* transcode - into target, which holds maxChars + 1 units; true when
     * every input byte was converted. Invalid UTF-8 leaves target empty. */
    static bool transcode(const char *utf8, XMLCh *target, unsigned long maxChars);
    /* transcode - new UTF-8 copy; NULL text gives an empty text, NULL only
     * when no converter could be made. */
    static char *transcode(const XMLCh *text);
    /* release - array-delete *text and set it to NULL. */
    static void release(char **text);
    static void release(XMLCh **text);
};

/*
 * ParserErrorHandler - the error handler getDOMDocument gives the parser:
 * warnings, errors and fatal errors alike mark the parse as failed, at the
 * position of the last one, and the parser goes on as far as it can.
 */
class SHEAF_API ParserErrorHandler : public XERCES_CPP_NAMESPACE::HandlerBase {
  public:
    void warning(const XERCES_CPP_NAMESPACE::SAXParseException &e) override;
    void error(const XERCES_CPP_NAMESPACE::SAXParseException &e) override;
    void fatalError(const XERCES_CPP_NAMESPACE::SAXParseException &e) override;

    /* handleException - record the problem and trace it. */
    void handleException(const XERCES_CPP_NAMESPACE::SAXParseException &e);
    int didErrorOccur() const;
    int getLineNumber() const;
    int getColumnNumber() const;

  private:
    int errorOccurred = 0;
    int lineNumber = 0;
    int columnNumber = 0;
};

SHEAF_BEGIN_DECLS

/* ---- Converters ---------------------------------------------------------- */

/* createXMLTranscoder - a new UTF-8 converter of the XML library; NULL and a
 * trace line when none can be made. Free with releaseXMLTranscoder. */
SHEAF_API XERCES_CPP_NAMESPACE::XMLTranscoder *createXMLTranscoder(void);
/* releaseXMLTranscoder - delete a converter; NULL ignored. */
SHEAF_API void releaseXMLTranscoder(XERCES_CPP_NAMESPACE::XMLTranscoder *transcoder);

/* ---- Documents ----------------------------------------------------------- */

/* initializeDocumentInfo - every field zero or NULL. */
SHEAF_API void initializeDocumentInfo(document_info_s *info);
/* createDOMDocument - empty document (no root) of info's XML version and
 * standalone flag into info->document; free it with destroyDOMDocument.
 * 12 NULL info, 11 no xmlVersion or encoding, 9 XML library not ready. */
SHEAF_API parser_result_s createDOMDocument(document_info_s *info);
/* destroyDOMDocument - release a document of createDOMDocument; NULL ignored. */
SHEAF_API void destroyDOMDocument(XERCES_CPP_NAMESPACE::DOMDocument *document);
/* getDOMDocument - parse NUL-terminated UTF-8 text into info (text must
 * outlive the parser). External DTDs and entities are refused and entity
 * expansion is limited. 12 NULL text, 9 not ready, 8 parser failure, 7 with
 * line and column of the last complaint. Free with destroyParser and
 * destroyDocumentInfoContents in every case. ticket is not used. */
SHEAF_API parser_result_s getDOMDocument(const char *text, document_info_s *info,
                                         sheaf_int_object_s *ticket);
/* destroyDocumentInfoContents - free xmlVersion and encoding of a parsed record. */
SHEAF_API void destroyDocumentInfoContents(document_info_s info);
/* destroyParser - delete parser (and its document), then inputSource. */
SHEAF_API void destroyParser(document_info_s *info);
/* writeJDFJobTicket - the document as pretty-printed UTF-8 text, freed with
 * releaseXMLBuffer; NULL for NULL or when serialising fails. */
SHEAF_API char *writeJDFJobTicket(XERCES_CPP_NAMESPACE::DOMDocument *document);
/* releaseXMLBuffer - free a text of writeJDFJobTicket; NULL ignored. */
SHEAF_API void releaseXMLBuffer(char *text);

/* ---- Element text -------------------------------------------------------- */

/* addText - append a text node; 12 NULL argument, 2 text not valid UTF-8. */
SHEAF_API parser_result_s addText(XERCES_CPP_NAMESPACE::DOMElement *element, const char *text);
/* getText - *text = new UTF-8 copy of the element's text and CDATA children
 * joined in document order (empty when none); free with destroyText.
 * 12 NULL argument (then *text is untouched). */
SHEAF_API parser_result_s getText(XERCES_CPP_NAMESPACE::DOMElement *element, char **text);
/* destroyText - free a text of this layer; NULL ignored. */
SHEAF_API void destroyText(char *text);

/* ---- JDF node ------------------------------------------------------------ */

/* initializeJDFNodeInfo - every field NULL. */
SHEAF_API void initializeJDFNodeInfo(jdf_node_info_s *info);
/* destroyJDFNodeInfoContents - free the nine texts of a getJDFNode record. */
SHEAF_API void destroyJDFNodeInfoContents(jdf_node_info_s info);
/* createJDFNode - root JDF element with ID, Type, Types, Status, Activation,
 * xmlns, Version "1.4" and JobID when given; info->node out.
 * 12 NULL argument, 11 a required text missing (Version must be given). */
SHEAF_API parser_result_s createJDFNode(XERCES_CPP_NAMESPACE::DOMDocument *document,
                                        jdf_node_info_s *info);
/* createJDFNodeChild - append an element named info->name to the JDF node;
 * info->element out. 12 NULL, 11 no name, 10 not the JDF node. */
SHEAF_API parser_result_s createJDFNodeChild(XERCES_CPP_NAMESPACE::DOMElement *jdfElement,
                                             element_info_s *info);
/* isValidJDFNode - a JDF element with Type "Combined" whose Types contains
 * "DigitalPrinting". */
SHEAF_API bool isValidJDFNode(XERCES_CPP_NAMESPACE::DOMNode *node);
/* getJDFStartingNode - first valid JDF node in document order, else the
 * root element (NULL without one). */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *
getJDFStartingNode(XERCES_CPP_NAMESPACE::DOMDocument *document);
/* getJDFNode - starting node and its nine attributes as new texts (empty
 * when absent). 12 NULL, 10 the starting node is not a JDF element. */
SHEAF_API parser_result_s getJDFNode(XERCES_CPP_NAMESPACE::DOMDocument *document,
                                     jdf_node_info_s *info);
/* getJDFNodeChildren - new list of the node's child elements (freeElementList);
 * 13 with the empty list when there are none. */
SHEAF_API parser_result_s getJDFNodeChildren(XERCES_CPP_NAMESPACE::DOMElement *jdfElement,
                                             element_info_s ***children);

/* ---- Resources and pool order -------------------------------------------- */

/* createResourcePoolElement - make (not insert) the resource and, with a
 * link pool, its link. 12 NULL, 11 a required text missing, 10 wrong pool. */
SHEAF_API parser_result_s createResourcePoolElement(XERCES_CPP_NAMESPACE::DOMElement *pool,
                                                    XERCES_CPP_NAMESPACE::DOMElement *linkPool,
                                                    resource_info_s *info);
/* createResourceElement - createResourcePoolElement, then insert resource and
 * link at their places by kind weight. */
SHEAF_API parser_result_s createResourceElement(XERCES_CPP_NAMESPACE::DOMElement *pool,
                                                XERCES_CPP_NAMESPACE::DOMElement *linkPool,
                                                resource_info_s *info);
/* createResourceElementTwoLink - createResourceElement plus an output link
 * whose CombinedProcessIndex is one less. */
SHEAF_API parser_result_s createResourceElementTwoLink(XERCES_CPP_NAMESPACE::DOMElement *pool,
                                                       XERCES_CPP_NAMESPACE::DOMElement *linkPool,
                                                       resource_info_s *info);
/* getResourceOutputLinkElement - a new, not inserted output link; NULL on
 * wrong arguments. */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *
getResourceOutputLinkElement(XERCES_CPP_NAMESPACE::DOMElement *pool,
                             XERCES_CPP_NAMESPACE::DOMElement *linkPool, resource_info_s *info);
/* findResourceToInsertBefore - the child before which element goes by
 * weight, NULL to append. */
SHEAF_API XERCES_CPP_NAMESPACE::DOMNode *
findResourceToInsertBefore(XERCES_CPP_NAMESPACE::DOMNode *parent,
                           XERCES_CPP_NAMESPACE::DOMNode *element);
/* getResourceWeight - position of the first order-table entry that is a
 * prefix of the node name; 99999 for none. */
SHEAF_API int getResourceWeight(XERCES_CPP_NAMESPACE::DOMNode *element);
/* getResourcePoolOrder - the NULL-terminated order table (constant). */
SHEAF_API const XMLCh *const *getResourcePoolOrder(void);

/* ---- Attributes ----------------------------------------------------------
 * Adding: 12 NULL element or record, 11 a required field missing, 2 a text
 * that is not valid UTF-8. An existing attribute is replaced. */

SHEAF_API parser_result_s addAttr(XERCES_CPP_NAMESPACE::DOMElement *element,
                                  const attribute_value_s *attribute);
SHEAF_API parser_result_s addAttrMaxNrChars(XERCES_CPP_NAMESPACE::DOMElement *element,
                                            const attribute_value_s *attribute,
                                            unsigned long maxChars);
SHEAF_API parser_result_s addRunLvlAttr(XERCES_CPP_NAMESPACE::DOMElement *element,
                                        const attribute_value_s *attribute);
SHEAF_API parser_result_s addDocIndexLvlAttr(XERCES_CPP_NAMESPACE::DOMElement *element,
                                             const attribute_value_s *attribute);
SHEAF_API parser_result_s addRunIndexLvlAttr(XERCES_CPP_NAMESPACE::DOMElement *element,
                                             const attribute_value_s *attribute);
SHEAF_API parser_result_s addDocRunIndexLvlAttr(XERCES_CPP_NAMESPACE::DOMElement *element,
                                                const attribute_value_s *attribute);
SHEAF_API parser_result_s add1stLvlAttr(XERCES_CPP_NAMESPACE::DOMElement *element,
                                        const attribute_value_s *attribute, const char *key);
SHEAF_API parser_result_s add2ndLvlAttr(XERCES_CPP_NAMESPACE::DOMElement *element,
                                        const attribute_value_s *attribute, const char *firstKey,
                                        const char *secondKey, const char *bothKeys);

/* Reading: *array = new NULL-terminated list (freeAttrList); 12 NULL
 * argument (nothing allocated), 1 out of memory (*array NULL). */
SHEAF_API parser_result_s getAttrs(XERCES_CPP_NAMESPACE::DOMElement *element,
                                   attribute_value_s ***array);
/* getAttrByName - new record (destroyAttributeValue) or NULL with code 0. */
SHEAF_API parser_result_s getAttrByName(XERCES_CPP_NAMESPACE::DOMElement *element, const char *name,
                                        attribute_value_s **attribute);
SHEAF_API parser_result_s getRunLvlAttrs(XERCES_CPP_NAMESPACE::DOMElement *element,
                                         attribute_value_s ***array);
SHEAF_API parser_result_s getDocIndexLvlAttrs(XERCES_CPP_NAMESPACE::DOMElement *element,
                                              attribute_value_s ***array);
SHEAF_API parser_result_s getRunIndexLvlAttrs(XERCES_CPP_NAMESPACE::DOMElement *element,
                                              attribute_value_s ***array);
SHEAF_API parser_result_s getDocRunIndexLvlAttrs(XERCES_CPP_NAMESPACE::DOMElement *element,
                                                 attribute_value_s ***array);
SHEAF_API parser_result_s get1stLvlAttrs(XERCES_CPP_NAMESPACE::DOMElement *element,
                                         attribute_value_s ***array, const char *key);
SHEAF_API parser_result_s get2ndLvlAttrs(XERCES_CPP_NAMESPACE::DOMElement *element,
                                         attribute_value_s ***array, const char *firstKey,
                                         const char *secondKey, const char *bothKeys);
/* addAttrsToArray - append the attributes of map except those named
 * firstKey or secondKey, with the given partition values; 0 or 1. */
SHEAF_API int addAttrsToArray(XERCES_CPP_NAMESPACE::DOMNamedNodeMap *attributes,
                              attribute_value_s ***array, const char *firstKey,
                              const char *firstValue, const char *secondKey,
                              const char *secondValue, int *count);

SHEAF_API void destroyAttributeValue(attribute_value_s *attribute);
SHEAF_API void destroyAttributeValueContents(attribute_value_s attribute);
SHEAF_API void freeAttrList(attribute_value_s **list);
/* addCellIndex - PartIDKeys "CellIndex RunIndex" when it exists, else "CellIndex". */
SHEAF_API parser_result_s addCellIndex(XERCES_CPP_NAMESPACE::DOMElement *element);

/* ---- Elements ------------------------------------------------------------
 * Adding: the new element is appended and stored in info->element. */

SHEAF_API parser_result_s addElement(XERCES_CPP_NAMESPACE::DOMElement *parent,
                                     element_info_s *info);
SHEAF_API parser_result_s addRunLvlElement(XERCES_CPP_NAMESPACE::DOMElement *parent,
                                           element_info_s *info);
SHEAF_API parser_result_s addDocIndexLvlElement(XERCES_CPP_NAMESPACE::DOMElement *parent,
                                                element_info_s *info);
SHEAF_API parser_result_s addRunIndexLvlElement(XERCES_CPP_NAMESPACE::DOMElement *parent,
                                                element_info_s *info);
SHEAF_API parser_result_s addDocRunIndexLvlElement(XERCES_CPP_NAMESPACE::DOMElement *parent,
                                                   element_info_s *info);
SHEAF_API parser_result_s addConditionRunIndexLvlElement(XERCES_CPP_NAMESPACE::DOMElement *parent,
                                                         element_info_s *info);
SHEAF_API parser_result_s add1stLvlElement(XERCES_CPP_NAMESPACE::DOMElement *parent,
                                           element_info_s *info, const char *key);
SHEAF_API parser_result_s add2ndLvlElement(XERCES_CPP_NAMESPACE::DOMElement *parent,
                                           element_info_s *info, const char *firstKey,
                                           const char *secondKey, const char *bothKeys);

/* Reading: same list rules as the attribute getters (freeElementList). */
SHEAF_API parser_result_s getElements(XERCES_CPP_NAMESPACE::DOMElement *parent,
                                      element_info_s ***array);
SHEAF_API parser_result_s findChildElements(XERCES_CPP_NAMESPACE::DOMElement *parent,
                                            element_info_s ***array);
SHEAF_API parser_result_s getRunLvlElements(XERCES_CPP_NAMESPACE::DOMElement *parent,
                                            element_info_s ***array);
SHEAF_API parser_result_s getDocIndexLvlElements(XERCES_CPP_NAMESPACE::DOMElement *parent,
                                                 element_info_s ***array);
SHEAF_API parser_result_s getRunIndexLvlElements(XERCES_CPP_NAMESPACE::DOMElement *parent,
                                                 element_info_s ***array);
SHEAF_API parser_result_s getDocRunIndexLvlElements(XERCES_CPP_NAMESPACE::DOMElement *parent,
                                                    element_info_s ***array);
SHEAF_API parser_result_s get1stLvlElements(XERCES_CPP_NAMESPACE::DOMElement *parent,
                                            element_info_s ***array, const char *key);
SHEAF_API parser_result_s get2ndLvlElements(XERCES_CPP_NAMESPACE::DOMElement *parent,
                                            element_info_s ***array, const char *firstKey,
                                            const char *secondKey, const char *bothKeys);
/* addChildElementsToArray - append the child elements of element with the
 * given partition values; 0 or 1. */
SHEAF_API int addChildElementsToArray(XERCES_CPP_NAMESPACE::DOMElement *element,
                                      element_info_s ***array, const char *firstValue,
                                      const char *secondValue, int *count);

/* getParentElement - the parent node (the document node for the root). */
SHEAF_API XERCES_CPP_NAMESPACE::DOMNode *
getParentElement(XERCES_CPP_NAMESPACE::DOMElement *element);
/* getElementName - new UTF-8 tag name, freed with destroyElementName. */
SHEAF_API char *getElementName(XERCES_CPP_NAMESPACE::DOMElement *element);
SHEAF_API void destroyElementName(char *name);
SHEAF_API void destroyElementInfoContents(element_info_s info);
SHEAF_API void freeElementList(element_info_s **list);
/* removeAllChildElements - remove every child node; they stay the document's. */
SHEAF_API void removeAllChildElements(XERCES_CPP_NAMESPACE::DOMElement *element);
/* cloneElementAttribute - copy source's attributes and element subtree
 * (without text) onto target. 12 NULL, 2 target inside source. */
SHEAF_API parser_result_s cloneElementAttribute(XERCES_CPP_NAMESPACE::DOMElement *source,
                                                XERCES_CPP_NAMESPACE::DOMElement *target);
/* addCellIndexLvlLayoutPreparationParams - move the LayoutPreparationParams
 * below source that carry a RunIndex under target. 12 NULL. */
SHEAF_API parser_result_s addCellIndexLvlLayoutPreparationParams(
    XERCES_CPP_NAMESPACE::DOMElement *source, XERCES_CPP_NAMESPACE::DOMElement *target);

/* Partition finders: the partition of key = value below element, made when
 * there is none; PartIDKeys as the partition rules say. NULL on failure. */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *
find1stPartition(XERCES_CPP_NAMESPACE::DOMElement *element, const char *value, const char *key);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *
find2ndPartition(XERCES_CPP_NAMESPACE::DOMElement *element, const char *firstKey,
                 const char *firstValue, const char *secondKey, const char *secondValue,
                 const char *bothKeys);

SHEAF_END_DECLS

#endif /* SHEAF_DOM_H */
