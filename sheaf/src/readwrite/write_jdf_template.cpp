/*
 * write_jdf_template.cpp - the resources of the document being written:
 * each made the first time a step asks for it, with the fixed ID, class and
 * link the ticket format prescribes; the numbered resources, run lists and
 * the Component resources that connect the combined processes.
 */
#include "jobnode_internal.h"
#include "sheaf_jdf_writer.h"

#include <cstdio>
#include <cstring>

using namespace sheaf::rw;

namespace {

const char kAvailable[] = "Available";
const char kInput[] = "Input";
const char kOutput[] = "Output";
const char kParameter[] = "Parameter";
const char kComponent[] = "Component";
const char kQuantity[] = "Quantity";
const char kComponentType[] = "ComponentType";
const char kPipeProtocol[] = "PipeProtocol";
const char kInternal[] = "Internal";
const char kPartialProduct[] = "PartialProduct";
const char kFinalProduct[] = "FinalProduct";
const char kColorSpaceConversionParams[] = "ColorSpaceConversionParams";

const char kLayoutPreparation[] = "LayoutPreparation";
const char kImposition[] = "Imposition";
const char kInterpreting[] = "Interpreting";
const char kDigitalPrinting[] = "DigitalPrinting";
const char kFolding[] = "Folding";
const char kStitching[] = "Stitching";
const char kHoleMaking[] = "HoleMaking";
const char kCoverApplication[] = "CoverApplication";
const char kSpineTaping[] = "SpineTaping";
const char kRingBinding[] = "RingBinding";

using Field = DOMElement *jdf_template_info_s::*;

/* One fixed resource: where the context keeps it, what it is, and the
 * processes its link names (none, one or two). */
struct FixedResource {
    Field field;
    const char *name;
    const char *id;
    const char *resourceClass;
    const char *process;
    const char *secondProcess;
};

const FixedResource kCoverApplicationParams = {&jdf_template_info_s::coverApplicationParams, "CoverApplicationParams", "CA0", kParameter, kCoverApplication, nullptr};
const FixedResource kLayout = {&jdf_template_info_s::layout, "Layout", "L0", kParameter, kDigitalPrinting, nullptr};
const FixedResource kStrippingParams = {&jdf_template_info_s::strippingParams, "velacrest:StrippingParams", "STR0", kParameter, kLayoutPreparation, nullptr};
const FixedResource kInk = {&jdf_template_info_s::ink, "Ink", "I0", "Consumable", kDigitalPrinting, nullptr};
const FixedResource kFontPolicy = {&jdf_template_info_s::fontPolicy, "FontPolicy", "FP0", kParameter, kInterpreting, nullptr};
const FixedResource kColorantControl = {&jdf_template_info_s::colorantControl, "ColorantControl", "CC0", kParameter, kInterpreting, kDigitalPrinting};
const FixedResource kColorSpaceConversion = {&jdf_template_info_s::colorSpaceConversionParams, kColorSpaceConversionParams, "CSC0", kParameter, "ColorSpaceConversion", nullptr};
const FixedResource kCustomerInfo = {&jdf_template_info_s::customerInfo, "CustomerInfo", "CI0", kParameter, nullptr, nullptr};
const FixedResource kDevice = {&jdf_template_info_s::device, "Device", "D0", "Implementation", nullptr, nullptr};
const FixedResource kDigitalPrintingParams = {&jdf_template_info_s::digitalPrintingParams, "DigitalPrintingParams", "DPP0", kParameter, kDigitalPrinting, nullptr};
const FixedResource kFoldingParams = {&jdf_template_info_s::foldingParams, "FoldingParams", "FL0", kParameter, kFolding, nullptr};
const FixedResource kHoleMakingParams = {&jdf_template_info_s::holeMakingParams, "HoleMakingParams", "HM0", kParameter, kHoleMaking, nullptr};
const FixedResource kInterpretingParams = {&jdf_template_info_s::interpretingParams, "InterpretingParams", "IIP0", kParameter, kInterpreting, nullptr};
const FixedResource kLayoutPreparationParams = {&jdf_template_info_s::layoutPreparationParams, "LayoutPreparationParams", "LPP0", kParameter, kLayoutPreparation, nullptr};
const FixedResource kRecordInfo = {&jdf_template_info_s::recordInfo, "velacrest:RecordInfo", "RI0", kParameter, kDigitalPrinting, nullptr};
const FixedResource kNodeInfo = {&jdf_template_info_s::nodeInfo, "NodeInfo", "N0", kParameter, nullptr, nullptr};
const FixedResource kRenderingParams = {&jdf_template_info_s::renderingParams, "RenderingParams", "RP0", kParameter, "Rendering", nullptr};
const FixedResource kScreeningParams = {&jdf_template_info_s::screeningParams, "ScreeningParams", "SCR0", kParameter, "Screening", nullptr};
const FixedResource kSpineTapingParams = {&jdf_template_info_s::spineTapingParams, "SpineTapingParams", "ST0", kParameter, kSpineTaping, nullptr};
const FixedResource kRingBindingParams = {&jdf_template_info_s::ringBindingParams, "RingBindingParams", "RB0", kParameter, kRingBinding, nullptr};
const FixedResource kPrintCondition = {&jdf_template_info_s::printCondition, "PrintCondition", "PC0", kParameter, kDigitalPrinting, nullptr};
const FixedResource kStitchingParams = {&jdf_template_info_s::stitchingParams, "StitchingParams", "S0", kParameter, kStitching, nullptr};
const FixedResource kTrappingDetails = {&jdf_template_info_s::trappingDetails, "TrappingDetails", "TP0", kParameter, "Trapping", nullptr};
const FixedResource kTrimmingParams = {&jdf_template_info_s::trimmingParams, "TrimmingParams", "TR0", kParameter, "Trimming", nullptr};

/* The run lists: the document's, the marks' and the digital-printing one. */
const FixedResource kRunList = {&jdf_template_info_s::runList, "RunList", nullptr, kParameter, kLayoutPreparation, kImposition};
const FixedResource kRunListMarks = {&jdf_template_info_s::runListMarks, "RunList", nullptr, kParameter, kLayoutPreparation, nullptr};
const FixedResource kRunListDPP = {&jdf_template_info_s::runListDPP, "RunList", nullptr, kParameter, kDigitalPrinting, nullptr};

/* The index of a process for a link, traced when it is not in Types. */
int linkIndex(jdf_template_info_s *c, const char *process, const char *resource) {
    int index = getCombinedProcessIndex(c, process);
    if (index < 0)
        sheaf_trace("error: %s is linked to process %s, which is not in Types\n", resource, process);
    return index;
}

/* The CombinedProcessIndex text of a link: "%i" or "%i %i"; empty for none. */
std::string indexText(jdf_template_info_s *c, const char *process, const char *second,
                      const char *resource) {
    if (!process) return std::string();
    std::string text = formatInt(linkIndex(c, process, resource));
    if (second) text += ' ' + formatInt(linkIndex(c, second, resource));
    return text;
}

/* Make a resource with its link; the resource (link in *link), NULL when
 * the DOM layer refuses (traced). */
DOMElement *makeResource(jdf_template_info_s *c, const char *name, const char *id,
                         const char *resourceClass, const char *usage, const std::string &index,
                         bool hasIndex, DOMElement **link, bool twoLinks = false) {
    DOMElement *pool = getResourcePoolElement(c);
    DOMElement *linkPool = getResourceLinkElement(c);
    resource_info_s info{nullptr, nullptr, name, id, resourceClass, kAvailable, usage,
                         hasIndex ? index.c_str() : nullptr};
    parser_result_s r = twoLinks ? createResourceElementTwoLink(pool, linkPool, &info)
                                 : createResourceElement(pool, linkPool, &info);
    traceParserError(r);
    if (link) *link = r.code == SHEAF_OK ? info.link : nullptr;
    return r.code == SHEAF_OK ? info.resource : nullptr;
}

/* setAttr with the failure traced. */
void put(DOMElement *element, const char *name, const char *value) {
    if (element) traceParserError(setAttr(element, name, value));
}

DOMElement *fixedResource(jdf_template_info_s *c, const FixedResource &r, const char *id,
                          DOMElement **link = nullptr) {
    if (!c) return nullptr;
    if (c->*r.field) return c->*r.field;
    std::string index = indexText(c, r.process, r.secondProcess, r.name);
    DOMElement *resource =
        makeResource(c, r.name, id, r.resourceClass, kInput, index, r.process != nullptr, link);
    c->*r.field = resource;
    return resource;
}

DOMElement *fixedResource(jdf_template_info_s *c, const FixedResource &r) {
    return fixedResource(c, r, r.id);
}

/* A run list with the next "RL%i". */
DOMElement *runListResource(jdf_template_info_s *c, const FixedResource &r, DOMElement **link) {
    if (!c) return nullptr;
    if (c->*r.field) return c->*r.field;
    char id[SHEAF_INDEX_TEXT_SIZE];
    std::snprintf(id, sizeof id, "RL%i", c->runListCount++);
    return fixedResource(c, r, id, link);
}

/* A new component "C%i" with one link; the component. */
DOMElement *newComponent(jdf_template_info_s *c, const char *usage, int index, DOMElement **link,
                         bool twoLinks = false) {
    char id[SHEAF_INDEX_TEXT_SIZE];
    std::snprintf(id, sizeof id, "C%i", c->componentCount++);
    return makeResource(c, kComponent, id, kQuantity, usage, formatInt(index), true, link, twoLinks);
}

bool inTable(int index) { return index >= 0 && index < SHEAF_PROCESS_TABLE_SIZE; }

bool isBindingProcess(const char *process) {
    return std::strcmp(process, kCoverApplication) == 0 || std::strcmp(process, kRingBinding) == 0 ||
           std::strcmp(process, kSpineTaping) == 0;
}

/* Where the input link of a finishing process's component is kept; none
 * for other processes. */
DOMElement **inputLinkField(jdf_template_info_s *c, const char *process) {
    if (std::strcmp(process, kStitching) == 0) return &c->stitchingComponentLink;
    if (std::strcmp(process, kHoleMaking) == 0) return &c->holeMakingComponentLink;
    if (std::strcmp(process, kFolding) == 0) return &c->foldingComponentLink;
    if (isBindingProcess(process)) return &c->bindingComponentLink;
    return nullptr;
}

DOMElement **amountPoolField(jdf_template_info_s *c, const char *process) {
    if (std::strcmp(process, kStitching) == 0) return &c->stitchingAmountPool;
    if (std::strcmp(process, kHoleMaking) == 0) return &c->holeMakingAmountPool;
    if (std::strcmp(process, kFolding) == 0) return &c->foldingAmountPool;
    if (isBindingProcess(process)) return &c->bindingAmountPool;
    return nullptr;
}

/* The attributes of a component that the process at index makes: the final
 * product when it is the last process, else an internal partial product. */
void markOutput(jdf_template_info_s *c, DOMElement *component, DOMElement *link, int index) {
    if (c->processCount == index + 1) {
        put(component, kComponentType, kFinalProduct);
        c->finalComponentLink = link;
    } else {
        put(component, kPipeProtocol, kInternal);
        put(component, kComponentType, kPartialProduct);
    }
}

/* A child of a kept element, made and kept on the first call. */
DOMElement *keptChild(DOMElement **kept, DOMElement *parent, const char *name) {
    if (!*kept && parent) *kept = appendElement(parent, name);
    return *kept;
}

DOMElement *cscPartition(jdf_template_info_s *c, DOMElement **kept, const char *side) {
    if (!c) return nullptr;
    if (*kept) return *kept;
    DOMElement *csc = getColorSpaceConversionParams(c);
    put(csc, "ICCProfileUsage", "UseSupplied");
    if (DOMElement *partition = keptChild(kept, csc, kColorSpaceConversionParams))
        put(partition, "Side", side);
    return *kept;
}

} // namespace

namespace sheaf::rw::jobnode {

DOMElement *usageCounterResource(jdf_template_info_s *c, DOMElement **link) {
    if (link) *link = nullptr;
    if (!c) return nullptr;
    char id[SHEAF_INDEX_TEXT_SIZE];
    std::snprintf(id, sizeof id, "%s%d", "UC", c->usageCounterCount++);
    std::string index = indexText(c, kDigitalPrinting, nullptr, "UsageCounter");
    return makeResource(c, "UsageCounter", id, "Consumable", kInput, index, true, link);
}

} // namespace sheaf::rw::jobnode

extern "C" {

/* getResourcePoolElement() - the ResourcePool of the root, appended on first use. */
SHEAF_API DOMElement *getResourcePoolElement(jdf_template_info_s *context) {
    if (!context) return nullptr;
    if (!context->resourcePool) {
        element_info_s info{nullptr, "ResourcePool", nullptr, nullptr};
        traceParserError(createJDFNodeChild(context->jdfElement, &info));
        context->resourcePool = info.element;
    }
    return context->resourcePool;
}

/* getResourceLinkElement() - the ResourceLinkPool of the root, appended on first use. */
SHEAF_API DOMElement *getResourceLinkElement(jdf_template_info_s *context) {
    if (!context) return nullptr;
    if (!context->resourceLinkPool) {
        element_info_s info{nullptr, "ResourceLinkPool", nullptr, nullptr};
        traceParserError(createJDFNodeChild(context->jdfElement, &info));
        context->resourceLinkPool = info.element;
    }
    return context->resourceLinkPool;
}

SHEAF_API DOMElement *getCoverApplication(jdf_template_info_s *c) { return fixedResource(c, kCoverApplicationParams); }
SHEAF_API DOMElement *getLayoutParams(jdf_template_info_s *c) { return fixedResource(c, kLayout); }
SHEAF_API DOMElement *getStrippingParamsResource(jdf_template_info_s *c) { return fixedResource(c, kStrippingParams); }
SHEAF_API DOMElement *getInkResource(jdf_template_info_s *c) { return fixedResource(c, kInk); }
SHEAF_API DOMElement *getColorantControl(jdf_template_info_s *c) { return fixedResource(c, kColorantControl); }
SHEAF_API DOMElement *getColorSpaceConversionParams(jdf_template_info_s *c) { return fixedResource(c, kColorSpaceConversion); }
SHEAF_API DOMElement *getCustomerInfo(jdf_template_info_s *c) { return fixedResource(c, kCustomerInfo); }
SHEAF_API DOMElement *getDevice(jdf_template_info_s *c) { return fixedResource(c, kDevice); }
SHEAF_API DOMElement *getDigitalPrintingParams(jdf_template_info_s *c) { return fixedResource(c, kDigitalPrintingParams); }
SHEAF_API DOMElement *getFolding(jdf_template_info_s *c) { return fixedResource(c, kFoldingParams); }
SHEAF_API DOMElement *getHoleMaking(jdf_template_info_s *c) { return fixedResource(c, kHoleMakingParams); }
SHEAF_API DOMElement *getInterpretingParams(jdf_template_info_s *c) { return fixedResource(c, kInterpretingParams); }
SHEAF_API DOMElement *getLayoutPreparationParams(jdf_template_info_s *c) { return fixedResource(c, kLayoutPreparationParams); }
SHEAF_API DOMElement *getRecordInfo(jdf_template_info_s *c) { return fixedResource(c, kRecordInfo); }
SHEAF_API DOMElement *getNodeInfo(jdf_template_info_s *c) { return fixedResource(c, kNodeInfo); }
SHEAF_API DOMElement *getRenderingParams(jdf_template_info_s *c) { return fixedResource(c, kRenderingParams); }
SHEAF_API DOMElement *getScreening(jdf_template_info_s *c) { return fixedResource(c, kScreeningParams); }
SHEAF_API DOMElement *getSpineTaping(jdf_template_info_s *c) { return fixedResource(c, kSpineTapingParams); }
SHEAF_API DOMElement *getRingBinding(jdf_template_info_s *c) { return fixedResource(c, kRingBindingParams); }
SHEAF_API DOMElement *getPrintCondition(jdf_template_info_s *c) { return fixedResource(c, kPrintCondition); }
SHEAF_API DOMElement *getStitching(jdf_template_info_s *c) { return fixedResource(c, kStitchingParams); }
SHEAF_API DOMElement *getTrapping(jdf_template_info_s *c) { return fixedResource(c, kTrappingDetails); }
SHEAF_API DOMElement *getTrimming(jdf_template_info_s *c) { return fixedResource(c, kTrimmingParams); }

/*
 * getFontPolicyResource() - "FP0", made with the font defaults the printer
 * expects: its own font choice and no emulation.
 */
SHEAF_API DOMElement *getFontPolicyResource(jdf_template_info_s *c) {
    if (!c) return nullptr;
    if (c->fontPolicy) return c->fontPolicy;
    DOMElement *policy = fixedResource(c, kFontPolicy);
    put(policy, "PreferredFont", "velacrest:SystemSpecified");
    put(policy, "UseFontEmulation", "false");
    return policy;
}

/* getUsageCounterResource() - a new UsageCounter "UC%d" on every call. */
SHEAF_API DOMElement *getUsageCounterResource(jdf_template_info_s *c) {
    return sheaf::rw::jobnode::usageCounterResource(c, nullptr);
}

/* getPDLResourceAliasResource() - a new PDLResourceAlias "PRA%d" on every call. */
SHEAF_API DOMElement *getPDLResourceAliasResource(jdf_template_info_s *c) {
    if (!c) return nullptr;
    char id[SHEAF_INDEX_TEXT_SIZE];
    std::snprintf(id, sizeof id, "%s%d", "PRA", c->pdlResourceAliasCount++);
    std::string index = indexText(c, kInterpreting, nullptr, "PDLResourceAlias");
    return makeResource(c, "PDLResourceAlias", id, kParameter, kInput, index, true, nullptr);
}

/* getRunList() - the document run list, linked to LayoutPreparation and Imposition. */
SHEAF_API DOMElement *getRunList(jdf_template_info_s *c) {
    if (!c || c->runList) return c ? c->runList : nullptr;
    DOMElement *link = nullptr;
    DOMElement *runList = runListResource(c, kRunList, &link);
    c->runListLink = link;
    return runList;
}

/* getRunListMark() - the marks run list; its link has ProcessUsage "Marks". */
SHEAF_API DOMElement *getRunListMark(jdf_template_info_s *c) {
    if (!c || c->runListMarks) return c ? c->runListMarks : nullptr;
    DOMElement *link = nullptr;
    DOMElement *runList = runListResource(c, kRunListMarks, &link);
    put(link, "ProcessUsage", "Marks");
    return runList;
}

SHEAF_API DOMElement *getRunListDPP(jdf_template_info_s *c) {
    return c ? runListResource(c, kRunListDPP, nullptr) : nullptr;
}

SHEAF_API DOMElement *getRunListLink(jdf_template_info_s *c) {
    if (!c) return nullptr;
    if (!c->runListLink) getRunList(c);
    return c->runListLink;
}

SHEAF_API int getNextRun(jdf_template_info_s *c) { return c ? c->nextRun++ : 0; }
SHEAF_API int getMarkRunListID(jdf_template_info_s *c) { return c ? c->markRunListID : 0; }
SHEAF_API void increaseMarkRunListID(jdf_template_info_s *c) {
    if (c) ++c->markRunListID;
}

/* getLayoutElement() - the first LayoutElement of the pool, or NULL; makes nothing. */
SHEAF_API DOMElement *getLayoutElement(jdf_template_info_s *c) {
    if (!c || !c->resourcePool) return nullptr;
    ElementList children;
    getElements(c->resourcePool, children.out());
    for (element_info_s *e : children)
        if (isNamed(e, "LayoutElement")) return e->element;
    return nullptr;
}

/* getColorSpaceConversionParamsWithICCProfile() - CSC0, with ICCProfileUsage "UseSupplied". */
SHEAF_API DOMElement *getColorSpaceConversionParamsWithICCProfile(jdf_template_info_s *c) {
    DOMElement *csc = getColorSpaceConversionParams(c);
    put(csc, "ICCProfileUsage", "UseSupplied");
    return csc;
}

/* The Side "Back" and "Front" partitions of CSC0, made on first use. */
SHEAF_API DOMElement *getColorSpaceConversionParamsBack(jdf_template_info_s *c) {
    return c ? cscPartition(c, &c->cscBackPartition, "Back") : nullptr;
}

SHEAF_API DOMElement *getColorSpaceConversionParamsFront(jdf_template_info_s *c) {
    return c ? cscPartition(c, &c->cscFrontPartition, "Front") : nullptr;
}

/* getJobImageShiftElement() - the job's ImageShift child of LayoutPreparationParams. */
SHEAF_API DOMElement *getJobImageShiftElement(jdf_template_info_s *c) {
    if (!c) return nullptr;
    return keptChild(&c->imageShift, getLayoutPreparationParams(c), "ImageShift");
}

/*
 * getComponent() - the output component of DigitalPrinting, made once: the
 * final product when printing is the last process.
 */
SHEAF_API DOMElement *getComponent(jdf_template_info_s *c) {
    if (!c) return nullptr;
    if (c->outputComponents[0]) return c->outputComponents[0];
    int index = linkIndex(c, kDigitalPrinting, kComponent);
    DOMElement *link = nullptr;
    DOMElement *component = newComponent(c, kOutput, index, &link);
    if (!component) return nullptr;
    markOutput(c, component, link, index);
    c->outputComponents[0] = component;
    c->outputComponentLinks[0] = link;
    return component;
}

SHEAF_API DOMElement *getComponentLink(jdf_template_info_s *c) {
    if (!c) return nullptr;
    if (!c->outputComponentLinks[0]) getComponent(c);
    return c->outputComponentLinks[0];
}

/* getFinalComponentLink() - the output link of the final product of the last process. */
SHEAF_API DOMElement *getFinalComponentLink(jdf_template_info_s *c) {
    if (!c) return nullptr;
    if (c->finalComponentLink) return c->finalComponentLink;
    int last = c->processCount - 1;
    DOMElement *link = nullptr;
    DOMElement *component = newComponent(c, kOutput, last, &link);
    if (!component) return nullptr;
    put(component, kComponentType, kFinalProduct);
    if (inTable(last)) c->outputComponents[last] = component;
    c->finalComponentLink = link;
    return link;
}

/* addFoldingComponent() - Folding's input component, made once; NULL without Folding. */
SHEAF_API DOMElement *addFoldingComponent(jdf_template_info_s *c) {
    if (!c) return nullptr;
    if (c->foldingComponent) return c->foldingComponent;
    int index = getCombinedProcessIndex(c, kFolding);
    if (index < 0) return nullptr;
    DOMElement *link = nullptr;
    DOMElement *component = newComponent(c, kInput, index, &link);
    if (!component) return nullptr;
    put(component, kComponentType, kPartialProduct);
    put(component, kPipeProtocol, kInternal);
    c->foldingComponent = component;
    c->foldingComponentLink = link;
    return component;
}

SHEAF_API DOMElement *addFoldingComponentLink(jdf_template_info_s *c) {
    if (!c) return nullptr;
    if (!c->foldingComponentLink) addFoldingComponent(c);
    return c->foldingComponentLink;
}

/*
 * add1stLvlComponent() - the input component of a process, made once; its
 * link (kept for the finishing processes), NULL when the process is not in
 * Types.
 */
SHEAF_API DOMElement *add1stLvlComponent(jdf_template_info_s *c, const char *process) {
    if (!c || !process) return nullptr;
    int index = getCombinedProcessIndex(c, process);
    if (!inTable(index)) return nullptr;
    DOMElement **kept = inputLinkField(c, process);
    if (c->inputComponents[index]) return kept ? *kept : nullptr;
    DOMElement *link = nullptr;
    DOMElement *component = newComponent(c, kInput, index, &link);
    if (!component) return nullptr;
    put(component, kComponentType, kPartialProduct);
    put(component, kPipeProtocol, kInternal);
    c->inputComponents[index] = component;
    if (kept) *kept = link;
    return link;
}

/*
 * addComponent() - a new component that the process before this one makes
 * and this one consumes: an output link of the earlier process and an input
 * link of this one; the input link.
 */
SHEAF_API DOMElement *addComponent(jdf_template_info_s *c, const char *process) {
    if (!c || !process) return nullptr;
    int index = linkIndex(c, process, kComponent);
    DOMElement *link = nullptr;
    DOMElement *component = newComponent(c, kInput, index, &link, true);
    if (!component) return nullptr;
    put(component, kPipeProtocol, kInternal);
    put(component, kComponentType, kPartialProduct);
    if (inTable(index - 1)) c->outputComponents[index - 1] = component;
    if (DOMElement **kept = inputLinkField(c, process)) *kept = link;
    if (std::strcmp(process, kFolding) == 0) c->foldingComponent = component;
    return link;
}

/* addBindingMediaComponent() - a new cover sheet consumed by CoverApplication. */
SHEAF_API DOMElement *addBindingMediaComponent(jdf_template_info_s *c) {
    if (!c) return nullptr;
    DOMElement *link = nullptr;
    DOMElement *component =
        newComponent(c, kInput, linkIndex(c, kCoverApplication, kComponent), &link);
    put(link, "ProcessUsage", "Cover");
    put(component, kComponentType, "Sheet");
    put(component, "ProductType", "Cover");
    return component;
}

/* addOutputComponentType() - the output component of a process, made once; NULL without it. */
SHEAF_API DOMElement *addOutputComponentType(jdf_template_info_s *c, const char *process) {
    if (!c || !process) return nullptr;
    int index = getCombinedProcessIndex(c, process);
    if (!inTable(index)) return nullptr;
    if (c->outputComponents[index]) return c->outputComponents[index];
    DOMElement *link = nullptr;
    DOMElement *component = newComponent(c, kOutput, index, &link);
    if (!component) return nullptr;
    markOutput(c, component, link, index);
    c->outputComponents[index] = component;
    return component;
}

/* addInputComponentType() - a new sheet component consumed by the process. */
SHEAF_API DOMElement *addInputComponentType(jdf_template_info_s *c, const char *process) {
    if (!c || !process) return nullptr;
    DOMElement *component = newComponent(c, kInput, linkIndex(c, process, kComponent), nullptr);
    put(component, kPipeProtocol, kInternal);
    put(component, kComponentType, "Sheet");
    return component;
}

/*
 * add2ndLvlComponent() - file a page list under the PartAmount of its
 * orientation in the amount pool of a finishing process's input link, so
 * that page ranges sharing an orientation stand together.
 */
SHEAF_API DOMElement *add2ndLvlComponent(jdf_template_info_s *c, const char *process,
                                         const char *pageList,
                                         const attribute_value_s *orientation) {
    if (!c || !process) return nullptr;
    DOMElement **linkField = inputLinkField(c, process);
    DOMElement **poolField = amountPoolField(c, process);
    if (!linkField || !poolField) return nullptr;
    if (!*linkField) {
        if (std::strcmp(process, kFolding) == 0)
            addFoldingComponent(c);
        else
            add1stLvlComponent(c, process);
    }
    if (!*linkField || !orientation || !orientation->name || !orientation->value) return nullptr;
    if (!keptChild(poolField, *linkField, "AmountPool")) return nullptr;
    DOMElement *partAmount = findPartAmount(*poolField, orientation->value);
    if (!partAmount) partAmount = appendElement(*poolField, "PartAmount");
    if (!partAmount) return nullptr;
    DOMElement *part = appendElement(partAmount, "Part");
    put(partAmount, orientation->name, orientation->value);
    put(part, "RunIndex", pageList);
    return partAmount;
}

/* findPartAmount() - the first PartAmount of the pool with that Orientation, or NULL. */
SHEAF_API DOMElement *findPartAmount(DOMElement *amountPool, const char *orientation) {
    if (!amountPool || !orientation) return nullptr;
    ElementList children;
    getElements(amountPool, children.out());
    for (element_info_s *e : children) {
        if (!isNamed(e, "PartAmount")) continue;
        ElementAttr o(e->element, "Orientation");
        if (o.value() && std::strcmp(o.value(), orientation) == 0) return e->element;
    }
    return nullptr;
}

/* resetComponentCount() - forget the components, their pools, CSC's partitions and Layout. */
SHEAF_API void resetComponentCount(jdf_template_info_s *c) {
    if (!c) return;
    c->foldingComponent = c->foldingComponentLink = c->foldingAmountPool = nullptr;
    c->stitchingComponentLink = c->stitchingAmountPool = nullptr;
    c->holeMakingComponentLink = c->holeMakingAmountPool = nullptr;
    c->bindingComponentLink = c->bindingAmountPool = nullptr;
    c->cscBackPartition = c->cscFrontPartition = nullptr;
    c->layout = nullptr;
    c->componentCount = 0;
    c->runListCount = 0;
}

} // extern "C"
