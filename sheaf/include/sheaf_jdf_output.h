/*
 * sheaf_jdf_output.h - the JDF writer and reader of the job's output
 * (copies, collation, jog offset, process pages), its finishing (folding,
 * stitching, hole making, binding, trimming), its printer marks and its
 * special sheets (insert, interleave, separator and banner sheets).
 *
 * C++ only, beside sheaf_jdf_writer.h and sheaf_jdf_reader.h, which declare
 * the write steps and resource readers the writer and reader call in their
 * fixed order; this header declares the operations those steps are built
 * from. The free functions have C linkage. Writers return nothing and never
 * stop a write; readers trace what they cannot read and go on.
 */
#ifndef SHEAF_JDF_OUTPUT_H
#define SHEAF_JDF_OUTPUT_H

#include "sheaf_jdf_reader.h"
#include "sheaf_jdf_writer.h"

#include <stddef.h>

/* A CTM text of six "%e" numbers always fits in this many bytes. */
#define SHEAF_CTM_TEXT_SIZE 128

#ifndef SHEAF_RUN_PAGES_S_DEFINED
#define SHEAF_RUN_PAGES_S_DEFINED
/*
 * One page range of a Run partition's Pages, as the run-list reader lists
 * them for the insert sheets of that run: the Run value (owned by whoever
 * built the list), the first and the last page. Lists are NULL-terminated
 * arrays of pointers.
 */
typedef struct run_pages_s {
    const char *run;
    long firstPage;
    long lastPage;
} run_pages_s;
#endif

SHEAF_BEGIN_DECLS

/* ---- Output writer -------------------------------------------------------- */

/* Job-level steps of the output handling: collation, jog offset and the
 * pages to process (the entry's own steps writeBanner and writeJobCopies
 * are declared with the other write steps). */
SHEAF_API void writeJobCollate(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeJogOffset(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeJobProcessPages(jdf_template_info_s *context, sheaf_int_object_s *job);
/*
 * getDPPDisjoint() - the one Disjointing element of DigitalPrintingParams,
 * appended on first use; the jog offset and the separator sheets share it.
 */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getDPPDisjoint(jdf_template_info_s *context);
/*
 * writeJobLevelNoOp() - switch a finishing resource on or off for one page
 * range (value "false" or "true") when the job level says otherwise.
 *
 * name is the attribute that carries the job's own setting ("FoldCatalog",
 * "StitchType", "HoleType"). Without one, the resource is off at job level
 * and each page range says its own NoOp; with one, only a page range that
 * switches the finishing off is written, and the job level is marked on.
 */
SHEAF_API void writeJobLevelNoOp(jdf_template_info_s *context, jdf_element_getter_fn getter,
                                 const char *name, const char *value, const char *runIndex,
                                 const char *docIndex);

/* ---- Finishing writer ------------------------------------------------------
 * Each writer takes the finishing attribute of one level (the job's, a
 * document's with docIndex "%i", a page range's with runIndex "a ~ b"),
 * writes its first value and destroys the attribute. Binding is written at
 * job level only. */

SHEAF_API void writeFolding(jdf_template_info_s *context, sheaf_int_attr_s *folding,
                            const char *runIndex, const char *docIndex);
/* writeFoldingComponentType() - the orientation and component type of a
 * folding on the Folding input component. */
SHEAF_API void writeFoldingComponentType(jdf_template_info_s *context,
                                         sheaf_int_object_s *folding, const char *runIndex);
SHEAF_API void writeStitching(jdf_template_info_s *context, sheaf_int_attr_s *stitching,
                              const char *runIndex, const char *docIndex);
SHEAF_API void writeHoleMaking(jdf_template_info_s *context, sheaf_int_attr_s *holeMaking,
                               const char *runIndex, const char *docIndex);
SHEAF_API void writeBinding(jdf_template_info_s *context, sheaf_int_attr_s *binding,
                            const char *runIndex, const char *docIndex);
/*
 * writeCoverSideAndImageShift() - the cover components of a cover
 * application: the cover sheet with the side and source it is printed
 * from and the shift of its image. Returns the element the cover media is
 * written into (the cover sheet, or its Side partition), or NULL.
 */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *
writeCoverSideAndImageShift(jdf_template_info_s *context, sheaf_int_object_s *binding,
                            int referenceEdge, const attribute_value_s *orientation);
SHEAF_API void writeTrimming(jdf_template_info_s *context, sheaf_int_attr_s *trimming,
                             const char *runIndex, const char *docIndex);

/* ---- Marks writer ----------------------------------------------------------- */

/*
 * writeMark() - one free mark. With an existing mark element (an insert
 * sheet's MarkObject) only its CTM and children are written; without, a
 * velacrest:MarkObject (with its content object when the mark has an order)
 * is made in parent, inside the RunIndex partition runIndex when given.
 */
SHEAF_API void writeMark(jdf_template_info_s *context, sheaf_int_object_s *mark,
                         XERCES_CPP_NAMESPACE::DOMElement *parent, const char *runIndex,
                         XERCES_CPP_NAMESPACE::DOMElement *markElement);
/* getMark() - a new mark element in parent (partition runIndex), before or
 * after its content object as the mark's order says; NULL on failure. */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getMark(sheaf_int_object_s *mark,
                                                    XERCES_CPP_NAMESPACE::DOMElement *parent,
                                                    const char *runIndex);
/* writeContentObject() - a velacrest:ContentObject with the identity CTM. */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *
writeContentObject(XERCES_CPP_NAMESPACE::DOMElement *parent, const char *runIndex);
/*
 * calculateCTM() - the mark's transformation as "%e" six times into buffer
 * (at least SHEAF_CTM_TEXT_SIZE bytes); the buffer. A rotation or placement
 * that is not set counts as 0.
 */
SHEAF_API char *calculateCTM(sheaf_int_object_s *mark, char *buffer, size_t size);
SHEAF_API void writeDeviceMark(XERCES_CPP_NAMESPACE::DOMElement *markElement,
                               sheaf_int_object_s *mark);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *
writeRefAnchor(XERCES_CPP_NAMESPACE::DOMElement *markElement, const char *anchor);
SHEAF_API void writeJobField(XERCES_CPP_NAMESPACE::DOMElement *markElement,
                             sheaf_int_object_s *mark);
SHEAF_API void writeMarkComment(XERCES_CPP_NAMESPACE::DOMElement *markElement,
                                sheaf_int_object_s *mark);
/* writeMarkRunList() - the mark's image as a partition of the marks run list. */
SHEAF_API void writeMarkRunList(jdf_template_info_s *context,
                                XERCES_CPP_NAMESPACE::DOMElement *markElement,
                                sheaf_int_object_s *mark);

/* ---- Special sheets writer ------------------------------------------------- */

/* writeInsertSheet() - fill an InsertSheet of a run from an insert sheet. */
SHEAF_API void writeInsertSheet(jdf_template_info_s *context,
                                XERCES_CPP_NAMESPACE::DOMElement *element,
                                sheaf_int_object_s *insertSheet);
/* writeInsertSheetChildElements() - copies, media, marks and folding. */
SHEAF_API void writeInsertSheetChildElements(jdf_template_info_s *context,
                                             XERCES_CPP_NAMESPACE::DOMElement *element,
                                             sheaf_int_object_s *insertSheet);
/* writeInsertSheetFolding() - the sheet's folding; destroys the attribute. */
SHEAF_API void writeInsertSheetFolding(sheaf_int_attr_s *folding,
                                       XERCES_CPP_NAMESPACE::DOMElement *foldingParams);
/* Job steps; the caller keeps the attribute of the last two. */
SHEAF_API void writeInterleaves(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeBannerSheets(jdf_template_info_s *context, sheaf_int_attr_s *bannerSheets);
SHEAF_API void writeSeparatorSheets(jdf_template_info_s *context,
                                    sheaf_int_attr_s *separatorSheets);

/* ---- Output reader ---------------------------------------------------------- */

/* setDPAttrsToObject() - the level setter of DigitalPrintingParams; 0, 1
 * for an object without type, or the status of a failed media clone. */
SHEAF_API int setDPAttrsToObject(sheaf_int_object_s **target, attribute_value_s **attrs,
                                 element_info_s **elements, const char *docIndex,
                                 const char *pageText, id_element_s **mediaList);
/* Steps of readComponentLinkElement; process is the link's process or NULL. */
SHEAF_API void readJobCopies(XERCES_CPP_NAMESPACE::DOMElement *link, sheaf_int_object_s *job,
                             const char *process);
SHEAF_API void readAmountPool(XERCES_CPP_NAMESPACE::DOMElement *link, sheaf_int_object_s *job,
                              const char *process);
SHEAF_API void readOutputBinName(XERCES_CPP_NAMESPACE::DOMElement *link, sheaf_int_object_s *job);
SHEAF_API void readOutputBinNameFromParentComponent(XERCES_CPP_NAMESPACE::DOMElement *component,
                                                    sheaf_int_object_s *object,
                                                    const char *name);
SHEAF_API void readObjectOutputBinName(XERCES_CPP_NAMESPACE::DOMElement *link,
                                       sheaf_int_object_s *object, const char *name);

/* ---- Finishing reader -------------------------------------------------------
 * The create operations read the attributes of one level (pageText none for
 * the job) into a new object in *object; the caller owns it. */

SHEAF_API int createBindingObject(sheaf_int_object_s **object, attribute_value_s **attrs,
                                  const char *docIndex, const char *pageText, int initialType);
SHEAF_API int createFoldingObjectWithComponent(sheaf_int_object_s *ticket,
                                               XERCES_CPP_NAMESPACE::DOMElement *element,
                                               sheaf_int_object_s **object,
                                               attribute_value_s **attrs, const char *docIndex,
                                               const char *pageText);
/* createFoldingObject() - 0, 8 when the level has no folding, 1 without memory. */
SHEAF_API int createFoldingObject(sheaf_int_object_s **object, attribute_value_s **attrs,
                                  const char *docIndex, const char *pageText);
SHEAF_API void readFoldingComponentType(sheaf_int_object_s *ticket,
                                        XERCES_CPP_NAMESPACE::DOMElement *element,
                                        sheaf_int_object_s **object, const char *pageText);
SHEAF_API void setFoldingComponentType(XERCES_CPP_NAMESPACE::DOMElement *component,
                                       sheaf_int_object_s **object);
SHEAF_API int createHoleMakingObject(sheaf_int_object_s **object, attribute_value_s **attrs,
                                     element_info_s **elements, const char *docIndex,
                                     const char *pageText);
/* createStitchingObject() - 0; *object NULL when the level has no stitching. */
SHEAF_API int createStitchingObject(sheaf_int_object_s **object, attribute_value_s **attrs,
                                    const char *docIndex, const char *pageText);
SHEAF_API int createTrimmingObject(sheaf_int_object_s **object, attribute_value_s **attrs,
                                   const char *docIndex, const char *pageText);

/* ---- Marks reader ------------------------------------------------------------ */

/*
 * readMark() - the marks among the children of holder into a new list set
 * as listName of object, replacing its earlier marks; 0, or the status of
 * making the list.
 */
SHEAF_API int readMark(XERCES_CPP_NAMESPACE::DOMElement *holder, sheaf_int_object_s *object,
                       const char *listName);
SHEAF_API void readMarkAttributes(XERCES_CPP_NAMESPACE::DOMElement *markElement,
                                  sheaf_int_object_s *mark);
SHEAF_API void readMarkElements(XERCES_CPP_NAMESPACE::DOMElement *markElement,
                                sheaf_int_object_s *mark);
SHEAF_API void readDeviceMarkAttributes(XERCES_CPP_NAMESPACE::DOMElement *element,
                                        sheaf_int_object_s *mark);
SHEAF_API void readJobFieldAttributes(XERCES_CPP_NAMESPACE::DOMElement *element,
                                      sheaf_int_object_s *mark);
SHEAF_API void readMarkCommentElement(XERCES_CPP_NAMESPACE::DOMElement *element,
                                      sheaf_int_object_s *mark);
/* findMarkRunList() - the mark's image from the marks run list partition run. */
SHEAF_API void findMarkRunList(XERCES_CPP_NAMESPACE::DOMElement *markElement,
                               sheaf_int_object_s *mark, const char *run);
SHEAF_API void readMarkRunList(XERCES_CPP_NAMESPACE::DOMElement *partition,
                               sheaf_int_object_s *mark);
SHEAF_API void readStripMark(XERCES_CPP_NAMESPACE::DOMElement *element, sheaf_int_object_s *job);
SHEAF_API void readRegisterMark(XERCES_CPP_NAMESPACE::DOMElement *element,
                                sheaf_int_object_s *job, int name);
SHEAF_API void readTrimBleedMark(XERCES_CPP_NAMESPACE::DOMElement *element,
                                 sheaf_int_object_s *job, int name);

/* ---- Special sheets reader ------------------------------------------------- */

/*
 * readInsertSheetElement() - an InsertSheet of LayoutPreparationParams or of
 * Disjointing into the job's interleaves, banner or separator sheets. 0 when
 * read or passed over, 1 when the element lacks what it needs, else the
 * status of the sheet that refused its values.
 */
SHEAF_API int readInsertSheetElement(sheaf_int_object_s **object, element_info_s *entry,
                                     id_element_s **mediaList);
/* readInsertSheetIndex() - append the ranges of a page-list text to attr. */
SHEAF_API void readInsertSheetIndex(sheaf_int_attr_s *attr, const char *text);
/*
 * readInsertSheetElements() - the InsertSheet elements of the Run partitions
 * of runList into the insert sheets and start pages of target (a document
 * when run is given, else the job); the status of the last sheet made.
 */
SHEAF_API int readInsertSheetElements(XERCES_CPP_NAMESPACE::DOMElement *runList,
                                      sheaf_int_object_s *target, const char *run,
                                      run_pages_s **runPages, id_element_s **mediaList);

SHEAF_END_DECLS

#endif /* SHEAF_JDF_OUTPUT_H */
