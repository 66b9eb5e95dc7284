/*
 * sheaf_jdf_writer.h - the JDF writer: the writer context, the document
 * skeleton and its fixed list of write steps, the resource getters and
 * components, the shared writing utilities and the media resources.
 *
 * C++ only (the functions take DOM types of sheaf_dom.h); not part of the C
 * umbrella sheaf.h. The free functions have C linkage. Whole tickets are
 * written through sheaf_ticket_io.h; these functions serve the write steps
 * and clients that build on the writer.
 */
#ifndef SHEAF_JDF_WRITER_H
#define SHEAF_JDF_WRITER_H

#include "sheaf_dom.h"

/* Processes a ticket can combine, and the per-process component rows. */
#define SHEAF_PROCESS_TABLE_SIZE 18
/* Texts the writer formats an index or list into. */
#define SHEAF_INDEX_TEXT_SIZE 256

/* One process of the Types list; index -1 when it is not in Types. */
typedef struct jdf_process_s {
    const char *name; /* static text, or none */
    int index;
} jdf_process_s;

/* One media written into the document: its number (the N of "MediaN"). */
typedef struct media_reference_t {
    int32_t number;
    sheaf_int_object_s *media; /* not owned */
} media_reference_t;

/*
 * The writer context: one per write, zeroed by the caller, alive for that
 * write only. Resources are made on first use by the getters and kept here.
 * The last two fields are the writer's own bookkeeping of the media list.
 */
typedef struct jdf_template_info_s {
    XERCES_CPP_NAMESPACE::DOMElement *auditPool;
    XERCES_CPP_NAMESPACE::DOMElement *colorantControl;
    XERCES_CPP_NAMESPACE::DOMElement *colorSpaceConversionParams;
    XERCES_CPP_NAMESPACE::DOMElement *inputComponents[SHEAF_PROCESS_TABLE_SIZE];
    XERCES_CPP_NAMESPACE::DOMElement *outputComponents[SHEAF_PROCESS_TABLE_SIZE];
    XERCES_CPP_NAMESPACE::DOMElement *outputComponentLinks[SHEAF_PROCESS_TABLE_SIZE];
    XERCES_CPP_NAMESPACE::DOMElement *coverApplicationParams;
    XERCES_CPP_NAMESPACE::DOMElement *customerInfo;
    XERCES_CPP_NAMESPACE::DOMElement *device;
    XERCES_CPP_NAMESPACE::DOMElement *digitalPrintingParams;
    XERCES_CPP_NAMESPACE::DOMDocument *document;
    XERCES_CPP_NAMESPACE::DOMElement *foldingParams;
    XERCES_CPP_NAMESPACE::DOMElement *holeMakingParams;
    XERCES_CPP_NAMESPACE::DOMElement *interpretingParams;
    XERCES_CPP_NAMESPACE::DOMElement *jdfElement;
    XERCES_CPP_NAMESPACE::DOMElement *imageShift;
    XERCES_CPP_NAMESPACE::DOMElement *layoutPreparationParams;
    XERCES_CPP_NAMESPACE::DOMElement *recordInfo;
    XERCES_CPP_NAMESPACE::DOMElement *nodeInfo;
    XERCES_CPP_NAMESPACE::DOMElement *printCondition;
    XERCES_CPP_NAMESPACE::DOMElement *renderingParams;
    XERCES_CPP_NAMESPACE::DOMElement *resourceLinkPool;
    XERCES_CPP_NAMESPACE::DOMElement *resourcePool;
    XERCES_CPP_NAMESPACE::DOMElement *ringBindingParams;
    int nextRun;
    XERCES_CPP_NAMESPACE::DOMElement *runList;
    XERCES_CPP_NAMESPACE::DOMElement *runListDPP;
    XERCES_CPP_NAMESPACE::DOMElement *runListMarks;
    XERCES_CPP_NAMESPACE::DOMElement *runListLink;
    XERCES_CPP_NAMESPACE::DOMElement *screeningParams;
    XERCES_CPP_NAMESPACE::DOMElement *spineTapingParams;
    XERCES_CPP_NAMESPACE::DOMElement *stitchingParams;
    XERCES_CPP_NAMESPACE::DOMElement *strippingParams;
    XERCES_CPP_NAMESPACE::DOMElement *trappingDetails;
    XERCES_CPP_NAMESPACE::DOMElement *trimmingParams;
    XERCES_CPP_NAMESPACE::DOMElement *fontPolicy;
    XERCES_CPP_NAMESPACE::DOMElement *ink;
    jdf_process_s processTable[SHEAF_PROCESS_TABLE_SIZE];
    int processCount;
    XERCES_CPP_NAMESPACE::DOMElement *finalComponentLink;
    XERCES_CPP_NAMESPACE::DOMElement *foldingComponent;
    XERCES_CPP_NAMESPACE::DOMElement *foldingComponentLink;
    XERCES_CPP_NAMESPACE::DOMElement *foldingAmountPool;
    int usageCounterCount;
    int pdlResourceAliasCount;
    int componentCount;
    int runListCount;
    XERCES_CPP_NAMESPACE::DOMElement *stitchingComponentLink;
    XERCES_CPP_NAMESPACE::DOMElement *stitchingAmountPool;
    XERCES_CPP_NAMESPACE::DOMElement *holeMakingComponentLink;
    XERCES_CPP_NAMESPACE::DOMElement *holeMakingAmountPool;
    XERCES_CPP_NAMESPACE::DOMElement *bindingComponentLink;
    XERCES_CPP_NAMESPACE::DOMElement *bindingAmountPool;
    XERCES_CPP_NAMESPACE::DOMElement *cscBackPartition;
    XERCES_CPP_NAMESPACE::DOMElement *cscFrontPartition;
    XERCES_CPP_NAMESPACE::DOMElement *layout;
    media_reference_t **mediaReferences;
    int32_t mediaReferenceCount;
    int markRunListID;
    int pageRangeCellsFlag;
    int cellIndexFlag;
    int unusedTabsFlag;
    int frontSideFlag;
    int backSideFlag;
    int32_t mediaReferenceCapacity; /* room of mediaReferences */
    void *mediaIndex;               /* lookup of the media written so far */
} jdf_template_info_s;

/* An element getter: the element of the context, made on first use. */
typedef XERCES_CPP_NAMESPACE::DOMElement *(*jdf_element_getter_fn)(jdf_template_info_s *context);
/* A write step: writes one part of the ticket; nothing stops the write. */
typedef void (*jdf_write_step_fn)(jdf_template_info_s *context, sheaf_int_object_s *object);
/* A media extension writer; 0 or a status. */
typedef int (*jdf_media_extension_write_fn)(XERCES_CPP_NAMESPACE::DOMElement *element,
                                            sheaf_int_object_s *object);

SHEAF_BEGIN_DECLS

/* ---- Writer entry and document skeleton --------------------------------- */

/*
 * writeJDFString() - render a job ticket as JDF text into *text.
 *
 * The context must be zeroed by the caller. On 0 *text is a NUL-terminated
 * UTF-8 text, freed with releaseJDFString. 1 when the document, its root or
 * its text could not be made (nothing is handed out); the status of the
 * extension set-up otherwise. The decoding switch is off while the ticket is
 * read and has its earlier value again on every return.
 */
SHEAF_API int writeJDFString(jdf_template_info_s *context, sheaf_int_object_s *ticket, char **text);
/* releaseJDFString() - free a text of writeJDFString; NULL ignored. */
SHEAF_API void releaseJDFString(char *text);
/* createJDFDocument() - reset the context and make its empty DOM document. */
SHEAF_API parser_result_s createJDFDocument(jdf_template_info_s *context, const char *charset);
/* initializeJDFTemplate() - every resource, counter, flag and process entry cleared. */
SHEAF_API void initializeJDFTemplate(jdf_template_info_s *context, const char *charset);
/* initializeTypes() - every process entry {none, -1}. */
SHEAF_API void initializeTypes(jdf_template_info_s *context);
/* createJDFElement() - the root JDF node with its fixed attributes; 11 without a version. */
SHEAF_API parser_result_s createJDFElement(jdf_template_info_s *context, const char *version,
                                           const char *jobId);
/* writeJDFElement() - root node, Types and the root attributes of ticket and job. */
SHEAF_API parser_result_s writeJDFElement(jdf_template_info_s *context, sheaf_int_object_s *ticket);
/* setTypes() - fill the process table from the job and write Types. */
SHEAF_API void setTypes(jdf_template_info_s *context, sheaf_int_object_s *ticket);
/* getCombinedProcessIndex() - the process's index in Types, or -1. */
SHEAF_API int getCombinedProcessIndex(jdf_template_info_s *context, const char *process);
SHEAF_API XERCES_CPP_NAMESPACE::DOMDocument *getDocumentElement(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getJDFElement(jdf_template_info_s *context);
/* getAuditPool() - the AuditPool child of the root, made on first use. */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getAuditPool(jdf_template_info_s *context);

/* Rules of setTypes: each answers the process with its index (the counter,
 * which then advances) or -1. */
SHEAF_API jdf_process_s addType(sheaf_int_object_s *job, const char *jobAttr, const char *docAttr,
                                const char *pageRangeAttr, const char *process, int *counter);
SHEAF_API jdf_process_s addBinding(sheaf_int_object_s *job, const char *process, int *counter);
SHEAF_API jdf_process_s addColorSpaceConversion(sheaf_int_object_s *job, const char *process,
                                                int *counter);
/* 1 when the job's, binding's or first insert sheet's media has a colour setting. */
SHEAF_API int isMediaColorProfileSet(sheaf_int_object_s *job);
/* 1 when the media has a colour profile or rendering intent; 0 for NULL. */
SHEAF_API int isMediaColorProfileSetToMedia(sheaf_int_object_s *media);
/* 1 when a colour plane of the job names its object types. */
SHEAF_API int isColorPlaneSet(sheaf_int_object_s *job);

/* ---- Resource getters --------------------------------------------------- */

/* The pools of the root, made on first use. */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getResourcePoolElement(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getResourceLinkElement(jdf_template_info_s *context);

/* Fixed resources: made with their link on the first call, the same element
 * afterwards. A process missing from Types gives the link index "-1". */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getCoverApplication(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getLayoutParams(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getStrippingParamsResource(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getInkResource(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getFontPolicyResource(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getColorantControl(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getColorSpaceConversionParams(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getCustomerInfo(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getDevice(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getDigitalPrintingParams(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getFolding(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getHoleMaking(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getInterpretingParams(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getLayoutPreparationParams(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getRecordInfo(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getNodeInfo(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getRenderingParams(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getScreening(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getSpineTaping(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getRingBinding(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getPrintCondition(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getStitching(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getTrapping(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getTrimming(jdf_template_info_s *context);

/* Numbered resources: a new one on every call ("UC0", "UC1" ...). */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getUsageCounterResource(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getPDLResourceAliasResource(jdf_template_info_s *context);

/* Run lists, each made once per document with the next "RL%i". */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getRunList(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getRunListMark(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getRunListDPP(jdf_template_info_s *context);
/* getRunListLink() - the document run list's link, making the run list when needed. */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getRunListLink(jdf_template_info_s *context);
/* getNextRun() - the current run number, which then goes up by one. */
SHEAF_API int getNextRun(jdf_template_info_s *context);
SHEAF_API int getMarkRunListID(jdf_template_info_s *context);
SHEAF_API void increaseMarkRunListID(jdf_template_info_s *context);
/* getLayoutElement() - the first LayoutElement of the pool, or NULL; makes nothing. */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getLayoutElement(jdf_template_info_s *context);
/* CSC0 with ICCProfileUsage "UseSupplied", and its Side partitions. */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *
getColorSpaceConversionParamsWithICCProfile(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *
getColorSpaceConversionParamsBack(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *
getColorSpaceConversionParamsFront(jdf_template_info_s *context);
/* getJobImageShiftElement() - the job's ImageShift child of LayoutPreparationParams. */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getJobImageShiftElement(jdf_template_info_s *context);

/* Components ("C%i", class Quantity) and their links. */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getComponent(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getComponentLink(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *getFinalComponentLink(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *addFoldingComponent(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *addFoldingComponentLink(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *add1stLvlComponent(jdf_template_info_s *context,
                                                               const char *process);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *addComponent(jdf_template_info_s *context,
                                                         const char *process);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *addBindingMediaComponent(jdf_template_info_s *context);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *addOutputComponentType(jdf_template_info_s *context,
                                                                   const char *process);
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *addInputComponentType(jdf_template_info_s *context,
                                                                  const char *process);
/*
 * add2ndLvlComponent() - file a page list under the PartAmount of its
 * orientation in the process's amount pool; the PartAmount, or NULL when
 * the process is not a finishing process in Types or no orientation is given.
 */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *
add2ndLvlComponent(jdf_template_info_s *context, const char *process, const char *pageList,
                   const attribute_value_s *orientation);
/* findPartAmount() - the PartAmount child with that Orientation, or NULL. */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *
findPartAmount(XERCES_CPP_NAMESPACE::DOMElement *amountPool, const char *orientation);
/* resetComponentCount() - clear the component numbering, links, pools and partitions. */
SHEAF_API void resetComponentCount(jdf_template_info_s *context);

/* ---- Writer utilities --------------------------------------------------- */

/*
 * writeJDFAttr() - write one attribute on the getter's element: on the
 * element itself, or in its RunIndex, DocIndex or DocIndex/DocRunIndex
 * partition, or (page-cell flag 1 on LayoutPreparationParams with cell or
 * side partitions) in the RunIndex partitions below those. A NULL value
 * writes nothing.
 */
SHEAF_API void writeJDFAttr(jdf_template_info_s *context, const char *name, const char *value,
                            int pageCells, const char *runIndex, const char *docIndex,
                            jdf_element_getter_fn getter);
/*
 * addLPPRunIndexElement() - new elements named name in the page-range
 * partitions of LayoutPreparationParams, handed out as a new element list
 * (freeElementList); 0.
 */
SHEAF_API int addLPPRunIndexElement(jdf_template_info_s *context, const char *name,
                                    const char *runIndex, int pageCells, element_info_s ***list);
/* getRunIndexElement() - the first child with that RunIndex, or NULL. */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *
getRunIndexElement(XERCES_CPP_NAMESPACE::DOMElement *parent, const char *runIndex);
/* addComment() - append a Comment named name with the text; NULL for a NULL text. */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *addComment(XERCES_CPP_NAMESPACE::DOMElement *element,
                                                       const char *text, const char *language,
                                                       const char *name);
/* addCommentWithAttribute() - a "Description" comment naming the attribute it explains. */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *
addCommentWithAttribute(XERCES_CPP_NAMESPACE::DOMElement *element, const char *text,
                        const char *attribute);
/* A value converter of createValueString: the value as text in buffer
 * (SHEAF_INDEX_TEXT_SIZE bytes); the page-range text is the one in use. */
typedef char *(*sheaf_value_text_fn)(char *buffer, const sheaf_int_range_s *value);
/*
 * createValueString() - the attribute's values joined by blanks, each after
 * the prefix, into buffer (size bytes); cut after the last value that fits.
 */
SHEAF_API char *createValueString(char *buffer, size_t size, sheaf_int_attr_s *attr,
                                  const char *prefix, sheaf_value_text_fn converter);
/* isEmptyOrHasOnlySpaces() - 1 for an empty or white-space text, 0 otherwise or for NULL. */
SHEAF_API int isEmptyOrHasOnlySpaces(const char *text);
/* isInterleave() - 1 when the insert sheet goes between the pages it names. */
SHEAF_API int isInterleave(sheaf_int_object_s *insertSheet);

/* ---- Extension hooks ---------------------------------------------------- */

/* initExtensions() - nothing to set up; 0. */
SHEAF_API int initExtensions(void);
/* writeExtensions() - the write hooks of the ticket, job and notification tables; 0. */
SHEAF_API int writeExtensions(jdf_template_info_s *context, sheaf_int_object_s *ticket);
/* writeMediaExtensions() - the media extension writers; the first failing status. */
SHEAF_API int writeMediaExtensions(XERCES_CPP_NAMESPACE::DOMElement *element,
                                   sheaf_int_object_s *object);
/* Media extension writers, ended by NULL; empty. */
SHEAF_API extern jdf_media_extension_write_fn writeMediaExtensionFunctions[1];

/* ---- Media resources ---------------------------------------------------- */

/*
 * writeMedia() - refer each parent to the media's resource, writing the
 * resource the first time an equal media is met. 0, also for a NULL media;
 * 1 when no ID could be made (no reference is written). parents is NULL or
 * a NULL-terminated array; runIndex and docIndex are partition texts or NULL.
 */
SHEAF_API int writeMedia(jdf_template_info_s *context, sheaf_int_object_s *media,
                         XERCES_CPP_NAMESPACE::DOMElement **parents, const char *runIndex,
                         const char *docIndex);
/* generateMediaId() - the media's number, written first when new; negative on failure. */
SHEAF_API int generateMediaId(jdf_template_info_s *context, sheaf_int_object_s *media,
                              XERCES_CPP_NAMESPACE::DOMElement **parents);
/* addMediaToMediaReferences() - a new entry's number; -99 or -105 when memory runs out. */
SHEAF_API int addMediaToMediaReferences(jdf_template_info_s *context, sheaf_int_object_s *media);
/* getNextMediaId() - the current count, which then goes up by one. */
SHEAF_API int getNextMediaId(jdf_template_info_s *context);
/* mediaIdNumToStr() - "Media%i" into buffer (SHEAF_INDEX_TEXT_SIZE bytes); the buffer. */
SHEAF_API char *mediaIdNumToStr(int number, char *buffer);
/* writeMediaRef() - a MediaRef to id under parent, in its partition when indexes are given. */
SHEAF_API void writeMediaRef(XERCES_CPP_NAMESPACE::DOMElement *parent, const char *id,
                             const char *docIndex, const char *runIndex);
SHEAF_API void writeMediaResource(jdf_template_info_s *context, sheaf_int_object_s *media,
                                  const char *id, XERCES_CPP_NAMESPACE::DOMElement **parents);
SHEAF_API void writeHoleList(sheaf_int_object_s *media, XERCES_CPP_NAMESPACE::DOMElement *element);
SHEAF_API void writeMediaCalibration(sheaf_int_object_s *media,
                                     XERCES_CPP_NAMESPACE::DOMElement *element);
SHEAF_API void writeMediaResourceAudit(jdf_template_info_s *context, sheaf_int_object_s *media,
                                       XERCES_CPP_NAMESPACE::DOMElement *link,
                                       XERCES_CPP_NAMESPACE::DOMElement **parents);
SHEAF_API void writeMediaICCProfile(jdf_template_info_s *context, sheaf_int_object_s *media);
SHEAF_API void writeMediaColorSpaceConversionOp(jdf_template_info_s *context,
                                                XERCES_CPP_NAMESPACE::DOMElement *parent,
                                                const char *sourceCS, const char *sourceObjects,
                                                const char *resourceUsage, const char *profile,
                                                sheaf_int_object_s *media);
SHEAF_API void writeHole(sheaf_int_object_s *hole, XERCES_CPP_NAMESPACE::DOMElement *parent);
SHEAF_API void writeHoleLine(sheaf_int_object_s *holeLine,
                             XERCES_CPP_NAMESPACE::DOMElement *element);
/* destroyMediaReferences() - free the media list (not the media); count 0. */
SHEAF_API void destroyMediaReferences(jdf_template_info_s *context);

/* ---- Write steps ----------------------------------------------------------
 * The writer runs these in a fixed order (writeJDFString); each writes one
 * part of the ticket and traces what fails. The object is the job, except
 * for writeExtensions and writeJobTicketAttrs, which receive the ticket. */

/* Job node, node info, customer info, audits, device and job-level resources. */
SHEAF_API void writeJobComment(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeJobProcessingInformation(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeJobOrientationHint(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeHold(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeHoldAction(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeCustomerInfo(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeContactInfo(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeUsageCounters(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeInkUsages(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writePhaseTimes(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeConnectorInfo(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeControllerInfo(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeNotificationAudits(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeJobNotifications(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeProcessRun(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeJobLevelResources(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeNamedFeatures(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeRecords(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeUseDefaultFont(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeJobUnits(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeJobAuditMedias(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeJobPriority(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeJobPrintTime(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeJobPrintingType(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeAuthentication(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeRetain(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeJobTicketAttrs(jdf_template_info_s *context, sheaf_int_object_s *ticket);

/* Layout preparation, documents, layout elements, run lists and page lists. */
SHEAF_API void writePageCellPartitions(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writePageList(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeRuns(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeBindingEdge(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeDocuments(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writePageRanges(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeMirrorAttribute(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writePresentationOrder(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeImplicitGutter(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeNumberUpFitBox(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeFinishingAndCreep(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeDoubleImposition(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeResolutionImage(jdf_template_info_s *context, sheaf_int_object_s *job);

/* Output, finishing, marks and special sheets. */
SHEAF_API void writeBanner(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeJobCopies(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeColorControlBar(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeProofPrint(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeRegisterMarks(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeTrimBleedMarks(jdf_template_info_s *context, sheaf_int_object_s *job);

/* Colour-space conversion, colorant control, colour planes, screening,
 * trapping, rendering, interpreting and calibration. */
SHEAF_API void writeRenderingParams(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeEdgeAndThinLineEnhancement(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writePDFXOutput(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writePSDSCOptimization(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeTonerLimit(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeSporColorMatching(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeICCProfile(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeColorantControl(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeMaxKDensity(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeCalibrationType(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeColorPlanes(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeSubstituteColorTable(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeColorRenderingIntent(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeBlackPointCompensation(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeRGBGray2Black(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeCMYGray2Black(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writePreserveCMYColors(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writePreserveKBlack(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeBlackSubstitution(jdf_template_info_s *context, sheaf_int_object_s *job);
SHEAF_API void writeObjectResolutionElement(jdf_template_info_s *context, sheaf_int_object_s *job);

SHEAF_END_DECLS

#endif /* SHEAF_JDF_WRITER_H */
