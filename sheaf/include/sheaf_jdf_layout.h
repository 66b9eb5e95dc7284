/*
 * sheaf_jdf_layout.h - the JDF writer and reader of the layout: layout
 * preparation with its page cells, page ranges and job-only layout values,
 * the documents with their layout elements and containers, the run lists
 * with their insert sheets and start pages, and the page list.
 *
 * C++ only, beside sheaf_jdf_writer.h and sheaf_jdf_reader.h, which declare
 * the write steps and resource readers the writer and reader call in their
 * fixed order; this header declares the operations those are built from.
 * The free functions have C linkage. Writers return nothing unless stated
 * and never stop a write; readers trace what they cannot read and go on.
 */
#ifndef SHEAF_JDF_LAYOUT_H
#define SHEAF_JDF_LAYOUT_H

#include "sheaf_jdf_output.h" /* run_pages_s */
#include "sheaf_jdf_reader.h"
#include "sheaf_jdf_writer.h"

/*
 * One stretch of pages between special sheets. The runs of a run list form
 * a doubly linked list of disjoint page ranges in page order that together
 * cover every page. The sheets and start pages are borrowed from the ticket;
 * the page range and the two arrays belong to the run.
 */
typedef struct run_s {
    struct run_s *previous;
    struct run_s *next;
    sheaf_int_object_s **before; /* insert sheets before the first page; NULL-terminated or NULL */
    sheaf_int_object_s **after;  /* insert sheets after the last page; likewise */
    sheaf_int_start_page_s *frontStartPage;
    sheaf_int_start_page_s *backStartPage;
    sheaf_int_range_s *pages;
} run_s;

/* The runs of the job or of one document (borrowed). */
typedef struct run_list_s {
    run_s *head;
    sheaf_int_object_s *document;
} run_list_s;


SHEAF_BEGIN_DECLS

/* ---- Layout preparation writer --------------------------------------------- */

/*
 * writeAbstractJobDocPageAttributes() - the level writer: the shared layout,
 * media, marks, finishing and device values of a job (both texts NULL), a
 * document (docIndex "%i") or a page range (runIndex its page list) into the
 * partition of that level; for the job also the job-only values.
 */
SHEAF_API void writeAbstractJobDocPageAttributes(jdf_template_info_s *context,
                                                 sheaf_int_object_s *object, const char *runIndex,
                                                 const char *docIndex);
/* writePageRangeAttributes() - the level writer for each page range of the
 * list, with its page list as RunIndex text; NULL entries are skipped. */
SHEAF_API void writePageRangeAttributes(jdf_template_info_s *context, sheaf_int_attr_s *pageRanges,
                                        const char *docIndex);
/* writeFitPolicy() - the FitPolicy element of a level. */
SHEAF_API void writeFitPolicy(jdf_template_info_s *context, sheaf_int_object_s *object,
                              int pageCells, const char *runIndex, const char *docIndex);
/* writeImageShiftElement() - the ImageShift element of a level. */
SHEAF_API void writeImageShiftElement(jdf_template_info_s *context, sheaf_int_object_s *object,
                                      int pageCells, const char *runIndex, const char *docIndex);
/*
 * findImageShiftElement() - the ImageShift element of a level: the job's
 * single one without texts, else a new one in the level's partition; the
 * element is also stored in record->element. NULL on failure (traced).
 */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *
findImageShiftElement(jdf_template_info_s *context, element_info_s *record, const char *runIndex,
                      const char *docIndex);
/* writePageCell() - a PageCell under parent with its values and unit comments. */
SHEAF_API void writePageCell(jdf_template_info_s *context, sheaf_int_object_s *pageCell,
                             XERCES_CPP_NAMESPACE::DOMElement *parent);
/* writePageCellAttributes() - marks, ClipBox, TrimSize, Rotate, FitPolicy, ImageShift. */
SHEAF_API void writePageCellAttributes(jdf_template_info_s *context, sheaf_int_object_s *pageCell,
                                       XERCES_CPP_NAMESPACE::DOMElement *element);
/* writePageCellElements() - the units comments of TrimSize and ClipBox. */
SHEAF_API void writePageCellElements(sheaf_int_object_s *pageCell,
                                     XERCES_CPP_NAMESPACE::DOMElement *element);
/* findCellIndexElement() - the CellIndex partition of the range under the
 * resource, appended when there is none; NULL on failure. */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *
findCellIndexElement(const sheaf_int_range_s *cells, XERCES_CPP_NAMESPACE::DOMElement *resource);
/*
 * calculateRemainingCellIndex() - the cell ranges of 0 .. count - 1 (or of
 * every cell from the first uncovered one on, for count 0) that no range of
 * cells covers, as a new NULL-terminated array of new ranges in *remaining
 * (the caller frees both). cells is NULL-terminated, in any order, and may
 * overlap; whole ranges (0 ~ -1) are passed over. The number of ranges, or
 * -1 when memory runs out (*remaining NULL).
 */
SHEAF_API int calculateRemainingCellIndex(sheaf_int_range_s **cells, sheaf_int_range_s ***remaining,
                                          int count);
/* contatinsCellIndex() - 1 when the NULL-terminated list holds a range equal to range. */
SHEAF_API int contatinsCellIndex(sheaf_int_range_s **cells, const sheaf_int_range_s *range);

/* ---- Documents, layout elements, run lists and page lists writer ----------- */

/* writeObjectRuns() - one run list and the layout element of its document.
 * containers is the NULL-terminated list of the containers written so far. */
SHEAF_API void writeObjectRuns(jdf_template_info_s *context, run_list_s *runs, int documentNumber,
                               int perDocument, sheaf_int_object_s ***containers);
/* addLayoutElementRef() - a LayoutElementRef to id in the Run partition run; the DOM status. */
SHEAF_API int addLayoutElementRef(jdf_template_info_s *context, const char *run, const char *id);
/* writeStartPage() - the attributes of a start page's sheet. */
SHEAF_API void writeStartPage(XERCES_CPP_NAMESPACE::DOMElement *insertSheet,
                              const sheaf_int_start_page_s *startPage);
/* writeDocumentRef() - the LayoutElement resource id of one document. */
SHEAF_API void writeDocumentRef(jdf_template_info_s *context, sheaf_int_object_s *document,
                                const char *id, sheaf_int_object_s ***containers);
/* writeContainer() - Compression and the Container reference of a document's FileSpec. */
SHEAF_API void writeContainer(jdf_template_info_s *context, sheaf_int_object_s *document,
                              sheaf_int_object_s ***containers,
                              XERCES_CPP_NAMESPACE::DOMElement *fileSpec);
/*
 * findContainerObject() - the number of the document's container, writing
 * its FileSpec resource the first time an equal container is met; -1 when
 * the document has none, -2 when the list cannot grow.
 */
SHEAF_API int findContainerObject(jdf_template_info_s *context, sheaf_int_object_s *document,
                                  sheaf_int_object_s ***containers);
/* writeFileSpec() - the FileSpec resource "Container%i" of a container; 0, 1 when it cannot be made. */
SHEAF_API int writeFileSpec(jdf_template_info_s *context, sheaf_int_object_s *container, int number);

/* Run-list builder. */
/* getRuns() - a new run list placing the insert sheets and start pages; NULL without memory. */
SHEAF_API run_list_s *getRuns(sheaf_int_attr_s *insertSheets, sheaf_int_attr_s *startPages);
/* addInsertSheetRuns() - each insert sheet at the boundary of each of its page ranges. */
SHEAF_API void addInsertSheetRuns(run_list_s *runs, sheaf_int_attr_s *insertSheets);
/* addStartPageRuns() - each start page on the run that begins at its page. */
SHEAF_API void addStartPageRuns(run_list_s *runs, sheaf_int_attr_s *startPages);
/*
 * getRun() - in *out the run whose first page (before) or last page (after)
 * is page, splitting the run that holds it when needed; 0, 1 without memory,
 * 2 for a NULL argument.
 */
SHEAF_API int getRun(run_s **out, run_list_s *runs, long page, int before);
/* insertBeforeExistingRun() - link run in front of existing, which gives up its front part. */
SHEAF_API void insertBeforeExistingRun(run_s *run, run_s *existing);
/* newRun() - a run over pages (taken over) and nothing else; 0, 1 for a NULL out. */
SHEAF_API int newRun(run_s **out, sheaf_int_range_s *pages);
/* addInsertSheetToRun() - append the sheet to the run's before or after array; 0 or 1. */
SHEAF_API int addInsertSheetToRun(run_s *run, int before, sheaf_int_object_s *insertSheet);
/* comparePageOrder() - -1, 0, 1: negative pages (counted from the end) follow the others. */
SHEAF_API int comparePageOrder(long a, long b);
/* destroyRun() - one run with its range and arrays; not the borrowed objects. */
SHEAF_API void destroyRun(run_s *run);
/* destroyRunList() - the list, its runs and their ranges; not the borrowed objects. */
SHEAF_API void destroyRunList(run_list_s *runs);

/* ---- Layout preparation reader --------------------------------------------- */

/* setLPAttrsToObject() - the level setter of LayoutPreparationParams; 0. */
SHEAF_API int setLPAttrsToObject(sheaf_int_object_s **target, attribute_value_s **attrs,
                                 element_info_s **elements, const char *docIndex,
                                 const char *pageText, id_element_s **mediaList);
/* readPageRangeLPP() - the RunIndex partitions under element into the job's
 * page ranges, with their marks and page cells; 0. */
SHEAF_API int readPageRangeLPP(XERCES_CPP_NAMESPACE::DOMElement *element, sheaf_int_object_s *job,
                               id_element_s **mediaList);
/* readPageCellElement() - fill a page cell from its PageCell element; 0. */
SHEAF_API int readPageCellElement(XERCES_CPP_NAMESPACE::DOMElement *element,
                                  sheaf_int_object_s *pageCell);
/* readPageCellPartitions() - job-page-cells from the PageCell children and
 * the CellIndex and Side partitions; 0. */
SHEAF_API int readPageCellPartitions(XERCES_CPP_NAMESPACE::DOMElement *resource,
                                     sheaf_int_object_s *job, id_element_s **mediaList);
/* getPageCellElement() - the first PageCell child, or NULL. */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *
getPageCellElement(XERCES_CPP_NAMESPACE::DOMElement *element);
/* readJobPageCellWithPartition() - the older reading of job page cells from CellIndex partitions; 0. */
SHEAF_API int readJobPageCellWithPartition(XERCES_CPP_NAMESPACE::DOMElement *resource,
                                           sheaf_int_object_s *ticket, id_element_s **mediaList);

/* ---- Layout elements, run lists and page lists reader ---------------------- */

/* saveLayoutElementToDocument() - the document's values from a LayoutElement; 0. */
SHEAF_API int saveLayoutElementToDocument(XERCES_CPP_NAMESPACE::DOMElement *element,
                                          sheaf_int_object_s **document, id_element_s **fileList);
/* readContainerElement() - the document's container from a FileSpec; the last container's status. */
SHEAF_API int readContainerElement(XERCES_CPP_NAMESPACE::DOMElement *fileSpec,
                                   sheaf_int_object_s **document, id_element_s **fileList);
/* createContainerObject() - a new container read from a FileSpec resource; 0 or 1. */
SHEAF_API int createContainerObject(sheaf_int_object_s **out,
                                    XERCES_CPP_NAMESPACE::DOMElement *fileSpec);
/* readJobColorProfileReference() - job-color-profile-reference-output from ElementColorParams. */
SHEAF_API void readJobColorProfileReference(XERCES_CPP_NAMESPACE::DOMElement *element,
                                            sheaf_int_object_s *job);
/* setColorControlBarAttribute() - job-color-control-bar-type from the Layout; 3. */
SHEAF_API int setColorControlBarAttribute(XERCES_CPP_NAMESPACE::DOMElement *layout,
                                          sheaf_int_object_s *job);
/* readRunListElements() - the PageList and Disposition children; 0. */
SHEAF_API int readRunListElements(XERCES_CPP_NAMESPACE::DOMElement *runList,
                                  sheaf_int_object_s *ticket);
/* readIncludePagesVariant() - Pages and NPage of an unpartitioned RunList; 0. */
SHEAF_API int readIncludePagesVariant(XERCES_CPP_NAMESPACE::DOMElement *runList,
                                      sheaf_int_object_s *ticket);
/* readRunListRunLvlAttrs() - the run pages list (new, in *runPages) and job-level-pages; 0. */
SHEAF_API int readRunListRunLvlAttrs(XERCES_CPP_NAMESPACE::DOMElement *runList,
                                     sheaf_int_object_s *ticket, run_pages_s ***runPages);
/* readRunListRunLvlElements() - the insert sheets and start pages of the runs; 0. */
SHEAF_API int readRunListRunLvlElements(XERCES_CPP_NAMESPACE::DOMElement *runList,
                                        sheaf_int_object_s *ticket, run_pages_s **runPages,
                                        id_element_s **mediaList, id_object_s **layoutList);
/* destroyRunPagesList() - the entries, their Run texts and the array; NULL ignored. */
SHEAF_API void destroyRunPagesList(run_pages_s **runPages);
/* readPageListElement() - job-paginations and job-color-standard; 0. */
SHEAF_API int readPageListElement(XERCES_CPP_NAMESPACE::DOMElement *pageList,
                                  sheaf_int_object_s *job);
/* readPaginationElement() - append one pagination to the list; the append's status. */
SHEAF_API int readPaginationElement(XERCES_CPP_NAMESPACE::DOMElement *pageData,
                                    sheaf_int_attr_s *paginations);
/* readDispositionElement() - the job's retain from a RunList's Disposition. */
SHEAF_API void readDispositionElement(XERCES_CPP_NAMESPACE::DOMElement *runList,
                                      XERCES_CPP_NAMESPACE::DOMElement *disposition,
                                      sheaf_int_object_s *job);
/* setJobProcessPages() - job-process-pages from a page list, new (first) or appended. */
SHEAF_API int setJobProcessPages(sheaf_int_object_s *job, const char *pageList, int first);
/* addProcessPagesValue() - a range per page text of the list; the last status. */
SHEAF_API int addProcessPagesValue(sheaf_int_attr_s *attr, const char *pageList);
/* readMarkObject() - a new insert sheet (position 1, pages 0 ~ -1) holding
 * the marks of the MarkObject's parent; 0 or the status of making it. */
SHEAF_API int readMarkObject(XERCES_CPP_NAMESPACE::DOMElement *markObject,
                             sheaf_int_object_s **insertSheet);
/* readCTMAttr() - a rotation code (1 to 4, 0 for none) and an offset from a CTM text. */
SHEAF_API void readCTMAttr(char *ctm, int *rotation, double *x, double *y);

SHEAF_END_DECLS

#endif /* SHEAF_JDF_LAYOUT_H */
