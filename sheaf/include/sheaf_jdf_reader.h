/*
 * sheaf_jdf_reader.h - the JDF reader: the entry checks, the JDF node, the
 * resource-pool passes and the link pool, the shared reading utilities (the
 * level walk, page texts, numbers, lookups) and the media reader.
 *
 * C++ only (the functions take DOM types of sheaf_dom.h); not part of the C
 * umbrella sheaf.h. The free functions have C linkage. Whole tickets are
 * read through sheaf_ticket_io.h.
 */
#ifndef SHEAF_JDF_READER_H
#define SHEAF_JDF_READER_H

#include "sheaf_dom.h"
#include "sheaf_job.h" /* read_env_s */

/*
 * A resource of the pool by its ID: the element (borrowed from the document)
 * and a media object read from it (owned by the list). Lists of them are
 * NULL-terminated arrays, freed with destroyIdElementList.
 */
typedef struct id_element_s {
    char *ID;
    XERCES_CPP_NAMESPACE::DOMElement *element;
    sheaf_int_object_s *media;
} id_element_s;

/* An object read from a resource by its ID (the object is not owned);
 * freed with destroyIdObjectList. */
typedef struct id_object_s {
    char *ID;
    sheaf_int_object_s *object;
} id_object_s;

/*
 * A level setter: sets on *target (the job, a document or a page range) what
 * the lists hold for the level that docIndex and pageText name (shouldRead).
 */
typedef int (*sheaf_set_attrs_fn)(sheaf_int_object_s **target, attribute_value_s **attrs,
                                  element_info_s **elements, const char *docIndex,
                                  const char *pageText, id_element_s **mediaList);
/* A reader set-up extension; 0 or a status. */
typedef int (*jdf_read_setup_extension_fn)(XERCES_CPP_NAMESPACE::DOMElement *node,
                                           sheaf_int_object_s *ticket);
/* A media extension reader; 0 or a status. */
typedef int (*jdf_media_extension_read_fn)(XERCES_CPP_NAMESPACE::DOMElement *element,
                                           sheaf_int_object_s *media);

SHEAF_BEGIN_DECLS

/* ---- Reader entry and JDF node ------------------------------------------ */

/*
 * readJDFString() - fill ticket from JDF text (XML 1.0, UTF-8).
 *
 * 12 NULL text, 9 XML library not ready, 8 parser failure, 7 with line and
 * column of the parser's complaint, 17 declared XML version other than
 * "1.0", 18 declared encoding other than UTF-8, 10 no JDF node; the status
 * of a failed store of the node's identity. A text without a declaration,
 * or without an encoding in it, is XML 1.0 in UTF-8. Problems inside the
 * JDF content are traced and skipped. What was stored before a failure
 * stays in the ticket.
 */
SHEAF_API parser_result_s readJDFString(const char *text, sheaf_int_object_s *ticket);
/* getDOMDocumentInfo() - parse and check the XML declaration; info keeps the
 * open document on 0 and holds nothing on failure. */
SHEAF_API parser_result_s getDOMDocumentInfo(const char *text, document_info_s *info,
                                             sheaf_int_object_s *ticket);
/* getJDFNodeInfo() - the JDF node, and the job's job-id from its JobID. */
SHEAF_API int getJDFNodeInfo(XERCES_CPP_NAMESPACE::DOMDocument *document, jdf_node_info_s *info,
                             sheaf_int_object_s *ticket);
/* readJDFNodeAttributes() - the node's attributes into ticket and job. */
SHEAF_API int readJDFNodeAttributes(XERCES_CPP_NAMESPACE::DOMElement *node,
                                    sheaf_int_object_s *ticket);
/* readJDFVersionCurrent() - the passes over the node's children. */
SHEAF_API int readJDFVersionCurrent(element_info_s **children, sheaf_int_object_s *ticket);

/* ---- Resource pool and link pool ---------------------------------------- */

/*
 * readResourcePoolElement() - the pool in four passes: FileSpec elements,
 * layout elements and media, colour resources, everything else. The media
 * read are appended to *mediaList (the caller frees it).
 */
SHEAF_API int readResourcePoolElement(XERCES_CPP_NAMESPACE::DOMElement *pool,
                                      sheaf_int_object_s *ticket, id_element_s ***mediaList);
/* readResourceLinkPoolElement() - the process table, then the component and run-list links. */
SHEAF_API int readResourceLinkPoolElement(XERCES_CPP_NAMESPACE::DOMElement *linkPool,
                                          sheaf_int_object_s *ticket);
SHEAF_API void initializeResourceTypes(read_env_s *env);
/* putJDFType() - record the process of one link element; 0. */
SHEAF_API int putJDFType(read_env_s *env, element_info_s *child);
/* getJDFType() - the process recorded for a CombinedProcessIndex, or NULL. */
SHEAF_API const char *getJDFType(sheaf_int_object_s *ticket, int index);
/* getIndexJDFTypes() - the process's position in the node's Types, or -1. */
SHEAF_API int getIndexJDFTypes(XERCES_CPP_NAMESPACE::DOMElement *node, const char *process);

/* ---- Level walk --------------------------------------------------------- */

/* readResource() - the resource at job, page-range and document level; 0. */
SHEAF_API int readResource(XERCES_CPP_NAMESPACE::DOMElement *resource, sheaf_int_object_s *ticket,
                           id_element_s **mediaList, sheaf_set_attrs_fn setter);
SHEAF_API int setAttrsToPageRanges(XERCES_CPP_NAMESPACE::DOMElement *resource,
                                   sheaf_int_object_s *target, id_element_s **mediaList,
                                   const char *docIndex, sheaf_set_attrs_fn setter);
SHEAF_API int setAttrsToDocuments(XERCES_CPP_NAMESPACE::DOMElement *resource,
                                  sheaf_int_object_s *job, id_element_s **mediaList,
                                  sheaf_set_attrs_fn setter);
/* The partition records of a level and their texts; the text lists are
 * malloc'd arrays of texts borrowed from the records (free the array). */
SHEAF_API int getRunIndexList(XERCES_CPP_NAMESPACE::DOMElement *resource,
                              sheaf_int_object_s *target, char ***pageLists,
                              attribute_value_s ***attrs, element_info_s ***elements);
SHEAF_API int getDocIndexList(XERCES_CPP_NAMESPACE::DOMElement *resource, char ***docIndexList,
                              attribute_value_s ***attrs, element_info_s ***elements);
SHEAF_API int getDocSpecificRunIndexList(element_info_s **elements, attribute_value_s **attrs,
                                         const char *docIndex, char ***pageLists);
SHEAF_API int createRunIndexListFromAttrs(attribute_value_s **attrs, char ***list);
SHEAF_API int createRunIndexListFromElements(element_info_s **elements, char ***list);
SHEAF_API int createDocIndexListFromAttrs(attribute_value_s **attrs, char ***list);
SHEAF_API int createDocIndexListFromElements(element_info_s **elements, char ***list);
/* combineLists() - a new array of a's texts then b's (borrowed); NULL without memory. */
SHEAF_API char **combineLists(char **a, char **b);
/* shouldRead() - 1 when a record of partition values first/second belongs to the level. */
SHEAF_API int shouldRead(const char *docIndex, const char *pageText, const char *first,
                         const char *second);
/* isPartOfRunIndex() - 1 when the page text's range is one of the page list's. */
SHEAF_API int isPartOfRunIndex(const char *pageList, const char *pageText);
/* readRunIndexResource() - one RunIndex partition into the job's page range; 0. */
SHEAF_API int readRunIndexResource(XERCES_CPP_NAMESPACE::DOMElement *partition,
                                   sheaf_int_object_s *ticket, id_element_s **mediaList,
                                   sheaf_set_attrs_fn setter);

/* ---- Page texts and page ranges ----------------------------------------- */

/* parsePages() - the page texts of a page list ("0~4", "7"), new strings in
 * a NULL-terminated array; each and the array freed with free. 2 for NULL out. */
SHEAF_API int parsePages(const char *pageList, char ***out);
/* findPageRangeObject() - the target's page range of that page text, made
 * and appended when there is none; 1 when it cannot be made. */
SHEAF_API int findPageRangeObject(sheaf_int_object_s **out, sheaf_int_object_s *target,
                                  const char *pageText);
/* readAndSetMultiplePageRangesAttribute() - a range list from a page list; the set's status. */
SHEAF_API int readAndSetMultiplePageRangesAttribute(sheaf_int_object_s **object, const char *name,
                                                    const char *text);

/* ---- Numbers and value pairs -------------------------------------------- */

/* 1 and *out when the whole text is a number, else 0 and *out untouched. */
SHEAF_API int convertStringToDouble(const char *text, double *out);
/* The same with base 0: "0x" hexadecimal, a leading "0" octal. */
SHEAF_API int convertStringToInt(const char *text, int *out);
/* Two blank-separated numbers into two attributes, only when both convert.
 * The text is split in place. */
SHEAF_API void setPairDoubleAttrs(sheaf_int_object_s **object, char *text, const char *nameX,
                                  const char *nameY);
SHEAF_API void setPairDoubleCovertToPointsAttrs(sheaf_int_object_s **object, char *text,
                                                const char *nameX, const char *nameY);
SHEAF_API void setPairIntegerAttrs(sheaf_int_object_s **object, char *text, const char *nameX,
                                   const char *nameY);
SHEAF_API void setFourDoubleAttrs(sheaf_int_object_s *object, char *text, const char *name1,
                                  const char *name2, const char *name3, const char *name4);
SHEAF_API double ConvertFromMicrometersToPoints(double micrometers);
/* The blank-separated tokens of text (split in place), each without its
 * prefix, in a malloc'd NULL-terminated array; NULL without memory. */
SHEAF_API char **parseStringIntoArray(char *text, const char *prefix);
SHEAF_API char **parseXPath(char *text, const char *prefix, const char *delimiters);

/* ---- Elements, links and lists ------------------------------------------ */

/* readUnitsComment() - a units text from the element's Comment children. */
SHEAF_API void readUnitsComment(XERCES_CPP_NAMESPACE::DOMElement *element,
                                sheaf_int_object_s *object, const char *name, const char *filter);
/* getElementLinkFromElement() - the resource's link of that Usage in its node, or NULL. */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *
getElementLinkFromElement(XERCES_CPP_NAMESPACE::DOMElement *resource, const char *usage);
/* getComponentFromComponentLink() - the Component the link names, or NULL. */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *
getComponentFromComponentLink(XERCES_CPP_NAMESPACE::DOMElement *link);
SHEAF_API int isCorrespondingResourceAudit(XERCES_CPP_NAMESPACE::DOMElement *audit,
                                           const char *linkName, const char *id);
/* addIdElementToList() - append the element with its ID and media object; 0. */
SHEAF_API int addIdElementToList(XERCES_CPP_NAMESPACE::DOMElement *element, id_element_s ***list);
/* destroyIdElementList() - free the entries, their media objects and the array. */
SHEAF_API void destroyIdElementList(id_element_s **list);
/* destroyIdObjectList() - free the entries and the array, not the objects. */
SHEAF_API void destroyIdObjectList(id_object_s **list);

/* ---- Extension hooks ---------------------------------------------------- */

/* readExtensions() - the read hooks of the ticket, job and notification tables; 0. */
SHEAF_API int readExtensions(element_info_s *child, sheaf_int_object_s *ticket);
/* readSetupExtensions() - the reader set-up extensions; the first failing status. */
SHEAF_API int readSetupExtensions(XERCES_CPP_NAMESPACE::DOMElement *node,
                                  sheaf_int_object_s *ticket);
/* readMediaExtensions() - the media extension readers; the first failing status. */
SHEAF_API int readMediaExtensions(XERCES_CPP_NAMESPACE::DOMElement *element,
                                  sheaf_int_object_s *media);
/* Set-up and media extension readers, ended by NULL; empty. */
SHEAF_API extern jdf_read_setup_extension_fn readExtensionSetupFunctions[1];
SHEAF_API extern jdf_media_extension_read_fn readMediaExtensionFunctions[1];

/* ---- Media reader ------------------------------------------------------- */

/*
 * createMediaObject() - a new media object read from a Media element into
 * *media (the caller owns it); the status of the media extension readers.
 */
SHEAF_API int createMediaObject(sheaf_int_object_s **media,
                                XERCES_CPP_NAMESPACE::DOMElement *element);
/* A new hole or hole line read from its element (the caller owns it), or NULL. */
SHEAF_API sheaf_int_object_s *readAndCreateHole(XERCES_CPP_NAMESPACE::DOMElement *element);
SHEAF_API sheaf_int_object_s *readAndCreateHoleLine(XERCES_CPP_NAMESPACE::DOMElement *element);
/* readMediaHoleList() - the HoleList into media-hole-list; the set's status. */
SHEAF_API int readMediaHoleList(sheaf_int_object_s *media, XERCES_CPP_NAMESPACE::DOMElement *element);
SHEAF_API void readMediaCalibration(sheaf_int_object_s *media,
                                    XERCES_CPP_NAMESPACE::DOMElement *element);
/* readMediaResourceAudit() - the amount used from the link and its audit. */
SHEAF_API void readMediaResourceAudit(sheaf_int_object_s **media,
                                      XERCES_CPP_NAMESPACE::DOMElement *element);

/* ---- Resource readers ------------------------------------------------------
 * The pool passes and the link pool hand each element to the reader of its
 * kind. Readers trace their own failures and never stop the read. */

/* Comments, node info, customer info, device, record info, aliases, fonts,
 * audits, usage counters and ink. */
SHEAF_API parser_result_s readCommentElement(XERCES_CPP_NAMESPACE::DOMElement *element,
                                             sheaf_int_object_s *ticket);
SHEAF_API int readNodeInfoElement(XERCES_CPP_NAMESPACE::DOMElement *element,
                                  sheaf_int_object_s *ticket);
SHEAF_API int readAuditPoolElement(XERCES_CPP_NAMESPACE::DOMElement *pool,
                                   sheaf_int_object_s *ticket, id_element_s **mediaList);
SHEAF_API int readDeviceResource(XERCES_CPP_NAMESPACE::DOMElement *element,
                                 sheaf_int_object_s *ticket);
SHEAF_API int readInkResource(XERCES_CPP_NAMESPACE::DOMElement *element, sheaf_int_object_s *ticket);
SHEAF_API int readUsageCounterResource(XERCES_CPP_NAMESPACE::DOMElement *element,
                                       sheaf_int_object_s *ticket);
SHEAF_API int readFontPolicyResource(XERCES_CPP_NAMESPACE::DOMElement *element,
                                     sheaf_int_object_s *ticket);
SHEAF_API int readPDLResourceAliasResource(XERCES_CPP_NAMESPACE::DOMElement *element,
                                           sheaf_int_object_s *ticket);
SHEAF_API int readRecordInfoElement(XERCES_CPP_NAMESPACE::DOMElement *element,
                                    sheaf_int_object_s *ticket);
SHEAF_API int readCustomerInfoElement(XERCES_CPP_NAMESPACE::DOMElement *element,
                                      sheaf_int_object_s *ticket);

/* Layout preparation, layout elements, run lists and their links. */
SHEAF_API int readLayoutElementResource(XERCES_CPP_NAMESPACE::DOMElement *element,
                                        sheaf_int_object_s *ticket, id_object_s ***layoutList,
                                        id_element_s **fileList);
SHEAF_API int readInlineLayoutElementResource(XERCES_CPP_NAMESPACE::DOMElement *element,
                                              sheaf_int_object_s *ticket,
                                              id_object_s ***layoutList, id_element_s **fileList);
SHEAF_API int readLayoutResource(XERCES_CPP_NAMESPACE::DOMElement *element,
                                 sheaf_int_object_s *ticket);
SHEAF_API int readLayoutPreparationParamsResource(XERCES_CPP_NAMESPACE::DOMElement *element,
                                                  sheaf_int_object_s *ticket,
                                                  id_element_s **mediaList);
SHEAF_API int readRunListResource(XERCES_CPP_NAMESPACE::DOMElement *element,
                                  sheaf_int_object_s *ticket, id_element_s **mediaList,
                                  id_object_s **layoutList);
SHEAF_API int readRunListLinkElement(XERCES_CPP_NAMESPACE::DOMElement *element,
                                     sheaf_int_object_s *ticket);

/* Output, finishing, marks and special sheets. */
SHEAF_API int readComponentResource(XERCES_CPP_NAMESPACE::DOMElement *element,
                                    sheaf_int_object_s *ticket, id_element_s **mediaList);
SHEAF_API int readDigitalPrintingParamsResource(XERCES_CPP_NAMESPACE::DOMElement *element,
                                                sheaf_int_object_s *ticket,
                                                id_element_s **mediaList);
SHEAF_API int readBindingResource(XERCES_CPP_NAMESPACE::DOMElement *element, const char *name,
                                  sheaf_int_object_s *ticket);
SHEAF_API int readFoldingParamsResource(XERCES_CPP_NAMESPACE::DOMElement *element,
                                        sheaf_int_object_s *ticket);
SHEAF_API int readHoleMakingParamsResource(XERCES_CPP_NAMESPACE::DOMElement *element,
                                           sheaf_int_object_s *ticket);
SHEAF_API int readStitchingParamsResource(XERCES_CPP_NAMESPACE::DOMElement *element,
                                          sheaf_int_object_s *ticket);
SHEAF_API int readTrimmingParamsResource(XERCES_CPP_NAMESPACE::DOMElement *element,
                                         sheaf_int_object_s *ticket);
SHEAF_API int readStrippingParamsResource(XERCES_CPP_NAMESPACE::DOMElement *element,
                                          sheaf_int_object_s *ticket);
SHEAF_API int readComponentLinkElement(XERCES_CPP_NAMESPACE::DOMElement *element,
                                       sheaf_int_object_s *ticket);

/* Colour-space conversion, colorant control, screening, trapping,
 * rendering, interpreting and calibration. */
SHEAF_API int readColorSpaceConversionParams(XERCES_CPP_NAMESPACE::DOMElement *element,
                                             sheaf_int_object_s *ticket, id_element_s **mediaList);
SHEAF_API int readColorantControl(XERCES_CPP_NAMESPACE::DOMElement *element,
                                  sheaf_int_object_s *ticket);
SHEAF_API int readCalibrationType(XERCES_CPP_NAMESPACE::DOMElement *element,
                                  sheaf_int_object_s *job);
SHEAF_API int readRenderingParamsResource(XERCES_CPP_NAMESPACE::DOMElement *element,
                                          sheaf_int_object_s *ticket);
SHEAF_API int readScreeningParamsResource(XERCES_CPP_NAMESPACE::DOMElement *element,
                                          sheaf_int_object_s *ticket);
SHEAF_API int readPrintConditionResource(XERCES_CPP_NAMESPACE::DOMElement *element,
                                         sheaf_int_object_s *ticket);
SHEAF_API int readTrappingDetailsResource(XERCES_CPP_NAMESPACE::DOMElement *element,
                                          sheaf_int_object_s *ticket);
SHEAF_API int readVelacrestInterpretingParamsResource(XERCES_CPP_NAMESPACE::DOMElement *element,
                                                      sheaf_int_object_s *ticket);

SHEAF_END_DECLS

#endif /* SHEAF_JDF_READER_H */
