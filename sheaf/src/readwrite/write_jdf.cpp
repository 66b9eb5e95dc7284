/*
 * write_jdf.cpp - the writer entry: the DOM document and its root JDF node,
 * the processes the ticket combines (Types and their indexes), the fixed
 * list of write steps, and the text the document serialises to.
 *
 * The order of the steps fixes the order of elements inside each resource
 * and the moment each resource is made; the pools order themselves by kind.
 * So the same ticket always gives the same text.
 */
#include "parser/parser_utils.h"
#include "rw_internal.h"
#include "sheaf_jdf_writer.h"

#include <cstring>

using namespace sheaf::rw;

namespace {

const char kJDFNamespace[] = "http://www.CIP4.org/JDFSchema_1_1";
const char kApiVersionComment[] = "1.4.10 Drop 304";
const char kXMLVersion[] = "1.0";

/* The processes a ticket can combine, in the order of Types. */
const char kLayoutPreparation[] = "LayoutPreparation";
const char kImposition[] = "Imposition";
const char kInterpreting[] = "Interpreting";
const char kTrapping[] = "Trapping";
const char kRendering[] = "Rendering";
const char kColorSpaceConversion[] = "ColorSpaceConversion";
const char kScreening[] = "Screening";
const char kDigitalPrinting[] = "DigitalPrinting";
const char kStitching[] = "Stitching";
const char kFolding[] = "Folding";
const char kBundleFolding[] = "BundleFolding";
const char kHoleMaking[] = "HoleMaking";
const char kTrimming[] = "Trimming";
const char kCoverApplication[] = "CoverApplication";
const char kSpineTaping[] = "SpineTaping";
const char kRingBinding[] = "RingBinding";

/* The finishing processes that follow a rule over job, documents and page
 * ranges: {process, job attribute, document attribute, page-range attribute}. */
struct LevelRule {
    const char *process;
    const char *job;
    const char *document;
    const char *pageRange;
};
const LevelRule kTrappingRule = {kTrapping, "job-trapping", "document-trapping", "page-range-trapping"};
const LevelRule kStitchingRule = {kStitching, "job-stitching", "document-stitching", "page-range-stitching"};
const LevelRule kFoldingRule = {kFolding, "job-folding", "document-folding", "page-range-folding"};
const LevelRule kHoleMakingRule = {kHoleMaking, "job-hole-making", "document-hole-making", "page-range-hole-making"};
const LevelRule kTrimmingRule = {kTrimming, "job-trimming", "document-trimming", "page-range-trimming"};

/* The job's colour settings: any one of them calls for ColorSpaceConversion. */
const char *const kColorSettings[] = {
    "job-black-point-compensation",
    "job-black-point-compensation-cmyk",
    "job-black-point-compensation-cmyk-image",
    "job-black-point-compensation-cmyk-line-art-smooth-shades-text",
    "job-black-point-compensation-gray",
    "job-black-point-compensation-gray-image",
    "job-black-point-compensation-gray-line-art-smooth-shades-text",
    "job-black-point-compensation-image",
    "job-black-point-compensation-line-art-smooth-shades-text",
    "job-black-point-compensation-rgb",
    "job-black-point-compensation-rgb-image",
    "job-black-point-compensation-rgb-line-art-smooth-shades-text",
    "job-black-substitution-cyan",
    "job-black-substitution-method",
    "job-color-profile-input-cmyk",
    "job-color-profile-input-cmyk-image",
    "job-color-profile-input-cmyk-line-art",
    "job-color-profile-input-cmyk-smooth-shades",
    "job-color-profile-input-cmyk-text",
    "job-color-profile-input-gray",
    "job-color-profile-input-gray-image",
    "job-color-profile-input-gray-line-art",
    "job-color-profile-input-gray-smooth-shades",
    "job-color-profile-input-gray-text",
    "job-color-profile-input-rgb",
    "job-color-profile-input-rgb-image",
    "job-color-profile-input-rgb-line-art",
    "job-color-profile-input-rgb-smooth-shades",
    "job-color-profile-input-rgb-text",
    "job-color-profile-output-back",
    "job-color-profile-output-front",
    "job-color-profile-output-image-back",
    "job-color-profile-output-image-front",
    "job-color-profile-output-line-art-back",
    "job-color-profile-output-line-art-front",
    "job-color-profile-output-smooth-shades-back",
    "job-color-profile-output-smooth-shades-front",
    "job-color-profile-output-text-back",
    "job-color-profile-output-text-front",
    "job-color-profile-reference-output",
    "job-color-rendering-intent",
    "job-color-rendering-intent-cmyk",
    "job-color-rendering-intent-cmyk-image",
    "job-color-rendering-intent-cmyk-image-source",
    "job-color-rendering-intent-cmyk-line-art",
    "job-color-rendering-intent-cmyk-line-art-source",
    "job-color-rendering-intent-cmyk-smooth-shades",
    "job-color-rendering-intent-cmyk-smooth-shades-source",
    "job-color-rendering-intent-cmyk-text",
    "job-color-rendering-intent-cmyk-text-source",
    "job-color-rendering-intent-gray",
    "job-color-rendering-intent-gray-image",
    "job-color-rendering-intent-gray-image-source",
    "job-color-rendering-intent-gray-line-art",
    "job-color-rendering-intent-gray-line-art-source",
    "job-color-rendering-intent-gray-smooth-shades",
    "job-color-rendering-intent-gray-smooth-shades-source",
    "job-color-rendering-intent-gray-text",
    "job-color-rendering-intent-gray-text-source",
    "job-color-rendering-intent-image",
    "job-color-rendering-intent-line-art",
    "job-color-rendering-intent-rgb",
    "job-color-rendering-intent-rgb-image",
    "job-color-rendering-intent-rgb-image-source",
    "job-color-rendering-intent-rgb-line-art",
    "job-color-rendering-intent-rgb-line-art-source",
    "job-color-rendering-intent-rgb-smooth-shades",
    "job-color-rendering-intent-rgb-smooth-shades-source",
    "job-color-rendering-intent-rgb-text",
    "job-color-rendering-intent-rgb-text-source",
    "job-color-rendering-intent-smooth-shades",
    "job-color-rendering-intent-text",
    "job-convert-cmy-gray-to-black",
    "job-convert-cmy-gray-to-black-threshold",
    "job-convert-rgb-gray-to-black",
    "job-convert-rgb-gray-to-black-image",
    "job-convert-rgb-gray-to-black-image-threshold",
    "job-convert-rgb-gray-to-black-line-art",
    "job-convert-rgb-gray-to-black-line-art-threshold",
    "job-convert-rgb-gray-to-black-smooth-shades",
    "job-convert-rgb-gray-to-black-smooth-shades-threshold",
    "job-convert-rgb-gray-to-black-text",
    "job-convert-rgb-gray-to-black-text-threshold",
    "job-convert-rgb-gray-to-black-threshold",
    "job-ignore-embedded-cmyk-profile",
    "job-ignore-embedded-gray-profile",
    "job-ignore-embedded-rgb-profile",
    "job-preserve-cmy-colors",
    "job-preserve-cmy-colors-image",
    "job-preserve-cmy-colors-image-mode",
    "job-preserve-cmy-colors-image-secondaries",
    "job-preserve-cmy-colors-line-art",
    "job-preserve-cmy-colors-line-art-mode",
    "job-preserve-cmy-colors-line-art-secondaries",
    "job-preserve-cmy-colors-mode",
    "job-preserve-cmy-colors-secondaries",
    "job-preserve-cmy-colors-smooth-shades",
    "job-preserve-cmy-colors-smooth-shades-mode",
    "job-preserve-cmy-colors-smooth-shades-secondaries",
    "job-preserve-cmy-colors-text",
    "job-preserve-cmy-colors-text-mode",
    "job-preserve-cmy-colors-text-secondaries",
    "job-preserve-k-black",
    "job-preserve-k-black-image",
    "job-preserve-k-black-image-mode",
    "job-preserve-k-black-line-art",
    "job-preserve-k-black-line-art-mode",
    "job-preserve-k-black-mode",
    "job-preserve-k-black-smooth-shades",
    "job-preserve-k-black-smooth-shades-mode",
    "job-preserve-k-black-text",
    "job-preserve-k-black-text-mode",
    "job-use-pdfx-output-intent-profile",
    "job-use-pdfx-output-intent-profile-as-input",
};

/* The media settings that count as a colour setting of the job. */
const char *const kMediaColorSettings[] = {
    "media-color-profile-input-cmyk",
    "media-color-profile-input-cmyk-image",
    "media-color-profile-input-cmyk-line-art",
    "media-color-profile-input-cmyk-text",
    "media-color-profile-input-cmyk-smooth-shades",
    "media-color-profile-input-gray",
    "media-color-profile-input-gray-image",
    "media-color-profile-input-gray-line-art",
    "media-color-profile-input-gray-smooth-shades",
    "media-color-profile-input-gray-text",
    "media-color-profile-input-rgb",
    "media-color-profile-input-rgb-image",
    "media-color-profile-input-rgb-line-art",
    "media-color-profile-input-rgb-smooth-shades",
    "media-color-profile-input-rgb-text",
    "media-color-profile-output-back",
    "media-color-profile-output-front",
    "media-color-profile-output-image-back",
    "media-color-profile-output-image-front",
    "media-color-profile-output-line-art-back",
    "media-color-profile-output-line-art-front",
    "media-color-profile-output-smooth-shades-back",
    "media-color-profile-output-smooth-shades-front",
    "media-color-profile-output-text-back",
    "media-color-profile-output-text-front",
    "media-color-rendering-intent",
    "media-color-rendering-intent-image",
    "media-color-rendering-intent-line-art",
    "media-color-rendering-intent-smooth-shades",
    "media-color-rendering-intent-text",
};

/* Restores the decoding switch on every way out of a write. */
class DecodingOff {
  public:
    DecodingOff() : saved_(getControlCharacterDecodingFlag()) {}
    ~DecodingOff() { setControlCharacterDecoding(saved_); }
    DecodingOff(const DecodingOff &) = delete;
    DecodingOff &operator=(const DecodingOff &) = delete;
    void switchOff() { setControlCharacterDecoding(0); }

  private:
    int16_t saved_;
};

void stepWriteExtensions(jdf_template_info_s *context, sheaf_int_object_s *ticket) {
    writeExtensions(context, ticket);
}

/* Step 25: every ticket carries these three resources and their links. */
void stepCoreResources(jdf_template_info_s *context, sheaf_int_object_s *) {
    getInterpretingParams(context);
    getDigitalPrintingParams(context);
    getLayoutPreparationParams(context);
}

/* One write step and whether it receives the ticket rather than the job. */
struct WriteStep {
    jdf_write_step_fn run;
    bool takesTicket;
};

/* The write steps, in the order they run. */
const WriteStep kWriteSteps[] = {
    {writeBanner, false},
    {writeJobComment, false},
    {writeJobCopies, false},
    {writeJobProcessingInformation, false},
    {writeJobOrientationHint, false},
    {writeHold, false},
    {writeHoldAction, false},
    {writeCustomerInfo, false},
    {writeContactInfo, false},
    {writeUsageCounters, false},
    {writeInkUsages, false},
    {writePhaseTimes, false},
    {writeConnectorInfo, false},
    {writeControllerInfo, false},
    {writeNotificationAudits, false},
    {writeJobNotifications, false},
    {writeProcessRun, false},
    {writePageCellPartitions, false},
    {writeJobLevelResources, false},
    {writePageList, false},
    {writeRuns, false},
    {writeColorControlBar, false},
    {writeNamedFeatures, false},
    {writeRecords, false},
    {stepCoreResources, false},
    {writeRenderingParams, false},
    {writeBindingEdge, false},
    {writeEdgeAndThinLineEnhancement, false},
    {stepWriteExtensions, true},
    {writeDocuments, false},
    {writePageRanges, false},
    {writeUseDefaultFont, false},
    {writePDFXOutput, false},
    {writeMirrorAttribute, false},
    {writePSDSCOptimization, false},
    {writeTonerLimit, false},
    {writeSporColorMatching, false},
    {writeICCProfile, false},
    {writeColorantControl, false},
    {writeMaxKDensity, false},
    {writeCalibrationType, false},
    {writeColorPlanes, false},
    {writePresentationOrder, false},
    {writeImplicitGutter, false},
    {writeSubstituteColorTable, false},
    {writeNumberUpFitBox, false},
    {writeColorRenderingIntent, false},
    {writeBlackPointCompensation, false},
    {writeRGBGray2Black, false},
    {writeCMYGray2Black, false},
    {writePreserveCMYColors, false},
    {writePreserveKBlack, false},
    {writeBlackSubstitution, false},
    {writeProofPrint, false},
    {writeRegisterMarks, false},
    {writeTrimBleedMarks, false},
    {writeJobUnits, false},
    {writeFinishingAndCreep, false},
    {writeJobAuditMedias, false},
    {writeDoubleImposition, false},
    {writeObjectResolutionElement, false},
    {writeJobPriority, false},
    {writeJobPrintTime, false},
    {writeJobPrintingType, false},
    {writeAuthentication, false},
    {writeRetain, false},
    {writeResolutionImage, false},
    {writeJobTicketAttrs, true},
};

/* The process at an entry of the table, with an index or -1. */
jdf_process_s entry(const char *name, int index) { return jdf_process_s{name, index}; }

/* Counts the process in: its index is the counter, which then advances. */
jdf_process_s countIn(const char *process, bool in, int *counter) {
    return in ? entry(process, (*counter)++) : entry(process, -1);
}

/* Some page range of a range list holds a value for the attribute. */
bool anyPageRangeHas(sheaf_int_object_s *holder, const char *list, const char *attribute) {
    for (void *range : objects(holder, list))
        if (hasValue(static_cast<sheaf_int_object_s *>(range), attribute)) return true;
    return false;
}

bool levelRule(sheaf_int_object_s *job, const LevelRule &rule) {
    if (hasValue(job, rule.job)) return true;
    int levelPages = 0;
    if (intValue(job, "job-level-pages", &levelPages) && levelPages == 0) {
        sheaf_int_object_s **documents = getDocuments(job);
        for (int i = 0; documents && documents[i]; ++i) {
            if (rule.document && hasValue(documents[i], rule.document)) return true;
            if (rule.pageRange &&
                anyPageRangeHas(documents[i], "document-page-ranges", rule.pageRange))
                return true;
        }
        return false;
    }
    return rule.pageRange && anyPageRangeHas(job, "job-page-ranges", rule.pageRange);
}

/* Texts that are not UTF-8 reach the DOM only past the setters' check
 * (an extension's write, an attribute a modification record lends out);
 * the DOM refuses each of them, and the write must not pass without it. */
class RefusedTextWatch {
  public:
    RefusedTextWatch() : start_(sheaf::dom::refusedTextCount()) {}
    /* status, or 2 when a text was refused meanwhile */
    int status(int otherwise) const {
        if (sheaf::dom::refusedTextCount() == start_) return otherwise;
        sheaf_trace("the ticket holds a text that is not UTF-8: no JDF is written\n");
        return SHEAF_ERR_INVALID;
    }

  private:
    unsigned long start_;
};

jdf_process_s addLevelRule(sheaf_int_object_s *job, const LevelRule &rule, int *counter) {
    return addType(job, rule.job, rule.document, rule.pageRange, rule.process, counter);
}

} // namespace

extern "C" {

/*
 * writeJDFString() - the JDF text of a ticket: the document skeleton, the
 * fixed list of write steps, then the serialised text.
 *
 * A text that cannot be serialised is a failure (1, nothing handed out),
 * never an empty success; so is a ticket text that is not UTF-8 (2): it
 * is not left out of the document without a word.
 */
SHEAF_API int writeJDFString(jdf_template_info_s *context, sheaf_int_object_s *ticket, char **text) {
    if (text) *text = nullptr;
    if (!context || !ticket || !text) return SHEAF_ERR_INVALID;
    DecodingOff decoding;
    RefusedTextWatch refused;
    sheaf_trace(">> entering writeJDFSTring\n");
    sheaf_int_object_s *job = getJob(ticket);
    int status = initExtensions();
    if (status != SHEAF_OK) return status;
    /* Texts keep their encoded control characters on their way out. */
    decoding.switchOff();

    std::string charset;
    bool hasCharset = stringValue(ticket, "jt-charset", &charset);
    parser_result_s r = createJDFDocument(context, hasCharset ? charset.c_str() : nullptr);
    if (r.code != SHEAF_OK) {
        traceParserError(r);
        return refused.status(SHEAF_ERR_MEMORY);
    }
    r = writeJDFElement(context, ticket);
    if (r.code != SHEAF_OK) {
        traceParserError(r);
        destroyDOMDocument(context->document);
        context->document = nullptr;
        return refused.status(SHEAF_ERR_MEMORY);
    }

    addComment(context->jdfElement, kApiVersionComment, nullptr, "velacrest:ApiVersion");
    std::string comment;
    if (stringValue(ticket, "jt-comment", &comment))
        addComment(context->jdfElement, comment.c_str(), nullptr, "TemplateDescription");

    for (const WriteStep &step : kWriteSteps)
        step.run(context, step.takesTicket ? ticket : job);

    char *written = writeJDFJobTicket(context->document);
    destroyMediaReferences(context);
    resetComponentCount(context);
    destroyDOMDocument(context->document);
    context->document = nullptr;
    if (!written) {
        sheaf_trace("serialising the JDF document failed\n");
        return refused.status(SHEAF_ERR_MEMORY);
    }
    status = refused.status(SHEAF_OK);
    if (status != SHEAF_OK) {
        releaseJDFString(written);
        return status;
    }
    *text = written;
    sheaf_trace("<< leaving writeJDFString\n");
    return SHEAF_OK;
}

/* releaseJDFString() - free a text of writeJDFString; NULL ignored. */
SHEAF_API void releaseJDFString(char *text) { releaseXMLBuffer(text); }

/*
 * createJDFDocument() - reset the context and make an empty XML 1.0
 * standalone document. The charset must be given; the text is written as
 * UTF-8 whatever it says.
 */
SHEAF_API parser_result_s createJDFDocument(jdf_template_info_s *context, const char *charset) {
    if (!context) return parser_result_s{SHEAF_ERR_ARG_MISSING, 0, 0};
    initializeJDFTemplate(context, charset);
    document_info_s info{};
    info.xmlVersion = kXMLVersion;
    info.encoding = charset;
    info.standalone = 1;
    parser_result_s r = createDOMDocument(&info);
    context->document = r.code == SHEAF_OK ? info.document : nullptr;
    return r;
}

/*
 * initializeJDFTemplate() - clear the resources, counters, flags and the
 * process table. The components, their pools and the media list are
 * cleared at the end of each write instead.
 */
SHEAF_API void initializeJDFTemplate(jdf_template_info_s *c, const char * /*charset*/) {
    if (!c) return;
    c->processCount = 0;
    c->finalComponentLink = c->auditPool = c->colorantControl = c->colorSpaceConversionParams = nullptr;
    for (int i = 0; i < SHEAF_PROCESS_TABLE_SIZE; ++i)
        c->inputComponents[i] = c->outputComponents[i] = c->outputComponentLinks[i] = nullptr;
    c->coverApplicationParams = c->customerInfo = c->device = c->digitalPrintingParams = nullptr;
    c->document = nullptr;
    c->foldingParams = c->holeMakingParams = c->interpretingParams = c->jdfElement = nullptr;
    c->imageShift = c->layoutPreparationParams = c->recordInfo = c->nodeInfo = nullptr;
    c->printCondition = c->renderingParams = c->resourceLinkPool = c->resourcePool = nullptr;
    c->ringBindingParams = nullptr;
    c->nextRun = 0;
    c->runList = c->runListDPP = c->runListMarks = c->runListLink = nullptr;
    c->screeningParams = c->spineTapingParams = c->stitchingParams = c->strippingParams = nullptr;
    c->trappingDetails = c->trimmingParams = c->fontPolicy = c->ink = nullptr;
    c->usageCounterCount = c->pdlResourceAliasCount = 0;
    c->markRunListID = 0;
    c->pageRangeCellsFlag = c->cellIndexFlag = c->unusedTabsFlag = 0;
    c->frontSideFlag = c->backSideFlag = 0;
    initializeTypes(c);
}

/* initializeTypes() - every process entry {none, -1}. */
SHEAF_API void initializeTypes(jdf_template_info_s *c) {
    if (!c) return;
    for (jdf_process_s &p : c->processTable)
        p = entry(nullptr, -1);
}

/*
 * createJDFElement() - the root JDF node: identity, the combined type with
 * an empty Types, the namespace, ICS versions and category, and the vendor
 * namespace declarations. The version must be given; 1.4 is written.
 */
SHEAF_API parser_result_s createJDFElement(jdf_template_info_s *context, const char *version,
                                           const char *jobId) {
    if (!context) return parser_result_s{SHEAF_ERR_ARG_MISSING, 0, 0};
    jdf_node_info_s node{};
    node.ID = "JDF1";
    node.Type = "Combined";
    node.Types = "";
    node.Status = "Ready";
    node.Activation = "Informative";
    node.xmlns = kJDFNamespace;
    node.Version = version;
    node.JobID = jobId;
    parser_result_s r = createJDFNode(context->document, &node);
    if (r.code != SHEAF_OK) {
        traceParserError(r);
        return r;
    }
    r = setAttr(node.node, "ICSVersions", "IDP_L0-1.3");
    traceParserError(r);
    r = setAttr(node.node, "Category", "IDP.DigitalPrinting");
    traceParserError(r);
    for (const sheaf_name_space_s *ns = vendor_name_spaces; ns->prefix; ++ns) {
        if (!ns->name) continue;
        std::string attribute = std::string("xmlns:") + ns->prefix;
        r = setAttr(node.node, attribute.c_str(), ns->name);
        if (r.code != SHEAF_OK)
            sheaf_trace("error adding vendor namespace attribute %s: %i, \n", ns->name, r.code);
    }
    context->jdfElement = node.node;
    return r;
}

/*
 * writeJDFElement() - the root node with Types and the ticket's and job's
 * identity on it; a failure to make the root is returned and nothing more
 * is written.
 */
SHEAF_API parser_result_s writeJDFElement(jdf_template_info_s *context, sheaf_int_object_s *ticket) {
    sheaf_int_object_s *job = getJob(ticket);
    std::string jobId, version;
    bool hasJobId = stringValue(job, "job-id", &jobId);
    bool hasVersion = stringValue(ticket, "jt-syntax-version", &version);
    parser_result_s r = createJDFElement(context, hasVersion ? version.c_str() : nullptr,
                                         hasJobId ? jobId.c_str() : nullptr);
    if (r.code != SHEAF_OK) return r;
    setTypes(context, ticket);

    std::string text;
    if (stringValue(ticket, "jt-jdf-node-id", &text))
        writeJDFAttr(context, "ID", text.c_str(), 0, nullptr, nullptr, getJDFElement);
    if (stringValue(job, "job-jdf-node-name", &text))
        writeJDFAttr(context, "DescriptiveName", text.c_str(), 0, nullptr, nullptr, getJDFElement);
    int value = 0;
    if (intValue(job, "job-jdf-node-status", &value))
        writeJDFAttr(context, "Status", getJobStatusString(value), 0, nullptr, nullptr, getJDFElement);
    if (intValue(job, "job-jdf-node-status-details", &value))
        writeJDFAttr(context, "StatusDetails", getJobStatusDetailsString(value), 0, nullptr, nullptr,
                     getJDFElement);
    if (stringValue(job, "job-internal-id", &text))
        writeJDFAttr(context, "JobPartID", text.c_str(), 0, nullptr, nullptr, getJDFElement);
    return r;
}

/*
 * setTypes() - decide which processes the ticket combines: each process in
 * Types gets the next index in table order, which is its CombinedProcessIndex.
 */
SHEAF_API void setTypes(jdf_template_info_s *context, sheaf_int_object_s *ticket) {
    if (!context) return;
    sheaf_int_object_s *job = getJob(ticket);
    int counter = 0;
    jdf_process_s *t = context->processTable;
    t[0] = countIn(kLayoutPreparation, true, &counter);
    t[1] = countIn(kImposition, true, &counter);
    t[2] = countIn(kInterpreting, true, &counter);
    t[3] = addLevelRule(job, kTrappingRule, &counter);
    t[4] = countIn(kRendering, true, &counter);
    t[5] = addColorSpaceConversion(job, kColorSpaceConversion, &counter);
    t[6] = countIn(kScreening, hasValue(job, "job-screenings"), &counter);
    t[7] = countIn(kDigitalPrinting, true, &counter);
    t[8] = addLevelRule(job, kStitchingRule, &counter);
    t[9] = addLevelRule(job, kFoldingRule, &counter);
    t[10] = entry(kBundleFolding, -1);
    t[11] = addLevelRule(job, kHoleMakingRule, &counter);
    t[12] = addLevelRule(job, kTrimmingRule, &counter);
    if (t[12].index < 0 && hasValue(job, "job-trimming-units")) t[12] = countIn(kTrimming, true, &counter);
    t[13] = addBinding(job, kCoverApplication, &counter);
    t[14] = addBinding(job, kSpineTaping, &counter);
    t[15] = addBinding(job, kRingBinding, &counter);
    t[16] = t[17] = entry(nullptr, -1);
    context->processCount = counter;

    std::string types;
    for (const jdf_process_s &p : context->processTable) {
        if (p.index < 0) continue;
        if (!types.empty()) types += ' ';
        types += p.name;
    }
    traceParserError(setAttr(context->jdfElement, "Types", types.c_str()));
}

/* getCombinedProcessIndex() - the index of the first entry of that name; -1 when absent. */
SHEAF_API int getCombinedProcessIndex(jdf_template_info_s *context, const char *process) {
    if (!context || !process) return -1;
    for (const jdf_process_s &p : context->processTable)
        if (p.name && std::strcmp(p.name, process) == 0) return p.index;
    return -1;
}

SHEAF_API xercesc::DOMDocument *getDocumentElement(jdf_template_info_s *context) {
    return context ? context->document : nullptr;
}

SHEAF_API DOMElement *getJDFElement(jdf_template_info_s *context) {
    return context ? context->jdfElement : nullptr;
}

/* getAuditPool() - the AuditPool child of the root, appended on first use. */
SHEAF_API DOMElement *getAuditPool(jdf_template_info_s *context) {
    if (!context) return nullptr;
    if (!context->auditPool) {
        element_info_s info{nullptr, "AuditPool", nullptr, nullptr};
        traceParserError(createJDFNodeChild(context->jdfElement, &info));
        context->auditPool = info.element;
    }
    return context->auditPool;
}

/*
 * addType() - a finishing process is in when the job has its setting, or,
 * with pages given per document (job-level-pages 0), a document or one of
 * its page ranges has it, or else a page range of the job has it.
 */
SHEAF_API jdf_process_s addType(sheaf_int_object_s *job, const char *jobAttr, const char *docAttr,
                                const char *pageRangeAttr, const char *process, int *counter) {
    LevelRule rule{process, jobAttr, docAttr, pageRangeAttr};
    return countIn(process, jobAttr && counter && levelRule(job, rule), counter);
}

/*
 * addBinding() - a binding process is in when the job's first binding asks
 * for it; a binding of type None asks for all three.
 */
SHEAF_API jdf_process_s addBinding(sheaf_int_object_s *job, const char *process, int *counter) {
    bool in = false;
    auto *binding = static_cast<sheaf_int_object_s *>(firstObject(job, "job-binding"));
    int type = 0;
    if (process && counter && binding && intValue(binding, "binding-type", &type)) {
        switch (type) {
        case 1: in = true; break;
        case 2: in = std::strcmp(process, kCoverApplication) == 0; break;
        case 3: in = std::strcmp(process, kSpineTaping) == 0; break;
        case 4: case 5: case 6: case 7: in = std::strcmp(process, kRingBinding) == 0; break;
        default: break;
        }
    }
    return countIn(process, in, counter);
}

/* addColorSpaceConversion() - in when the job, its media or colour planes set any colour. */
SHEAF_API jdf_process_s addColorSpaceConversion(sheaf_int_object_s *job, const char *process,
                                                int *counter) {
    bool in = false;
    if (counter) {
        for (const char *name : kColorSettings)
            if (hasValue(job, name)) {
                in = true;
                break;
            }
        if (!in) in = isMediaColorProfileSet(job) || isColorPlaneSet(job);
    }
    return countIn(process, in, counter);
}

/*
 * isMediaColorProfileSet() - 1 when the job's media, the media of its first
 * binding or of its first insert sheet has a colour setting.
 */
SHEAF_API int isMediaColorProfileSet(sheaf_int_object_s *job) {
    auto media = [](void *holder, const char *name) {
        return static_cast<sheaf_int_object_s *>(
            holder ? firstObject(static_cast<sheaf_int_object_s *>(holder), name) : nullptr);
    };
    if (isMediaColorProfileSetToMedia(media(job, "job-media"))) return 1;
    if (isMediaColorProfileSetToMedia(media(firstObject(job, "job-binding"), "binding-media")))
        return 1;
    if (isMediaColorProfileSetToMedia(
            media(firstObject(job, "job-insert-sheets"), "insert-sheet-media")))
        return 1;
    return 0;
}

/* isMediaColorProfileSetToMedia() - 1 when a colour profile or intent of the media is set. */
SHEAF_API int isMediaColorProfileSetToMedia(sheaf_int_object_s *media) {
    if (!media) return 0;
    for (const char *name : kMediaColorSettings)
        if (hasValue(media, name)) return 1;
    return 0;
}

/* isColorPlaneSet() - 1 when a colour plane of the job names its object types. */
SHEAF_API int isColorPlaneSet(sheaf_int_object_s *job) {
    for (void *plane : objects(job, "job-color-planes"))
        if (hasValue(static_cast<sheaf_int_object_s *>(plane), "color-plane-object-types")) return 1;
    return 0;
}

} // extern "C"
