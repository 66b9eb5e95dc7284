/*
 * read_resource_pool_element.cpp - the resource pool, read in four passes
 * because its resources refer to each other by ID: first the FileSpec
 * elements are indexed, then the layout elements are read and the
 * media indexed, then the colour resources (which name media), and last
 * every other resource goes to the reader of its kind.
 */
#include "jobnode_internal.h"
#include "read_internal.h"

#include <cstdlib>
#include <cstring>

using namespace sheaf::rw;

namespace {

/* What a last-pass reader is given; the usage counters read join the
 * job's list in one set after the pass. */
struct PoolContext {
    const char *name;
    sheaf_int_object_s *ticket;
    id_element_s **mediaList;
    id_object_s **layoutList;
    std::vector<sheaf_int_object_s *> *usageCounters;
};

using PoolReadFn = void (*)(DOMElement *element, const PoolContext &c);

struct PoolReader {
    const char *name;
    PoolReadFn read;
};

/* The last pass: each kind of resource and its reader, names compared exactly. */
const PoolReader kPoolReaders[] = {
    {"Component", [](DOMElement *e, const PoolContext &c) { readComponentResource(e, c.ticket, c.mediaList); }},
    {"Layout", [](DOMElement *e, const PoolContext &c) { readLayoutResource(e, c.ticket); }},
    {"velacrest:CalibrationTypeParams", [](DOMElement *e, const PoolContext &c) { readCalibrationType(e, getJob(c.ticket)); }},
    {"CoverApplicationParams", [](DOMElement *e, const PoolContext &c) { readBindingResource(e, c.name, c.ticket); }},
    {"Device", [](DOMElement *e, const PoolContext &c) { readDeviceResource(e, c.ticket); }},
    {"DigitalPrintingParams", [](DOMElement *e, const PoolContext &c) { readDigitalPrintingParamsResource(e, c.ticket, c.mediaList); }},
    {"Ink", [](DOMElement *e, const PoolContext &c) { readInkResource(e, c.ticket); }},
    {"velacrest:StrippingParams", [](DOMElement *e, const PoolContext &c) { readStrippingParamsResource(e, c.ticket); }},
    {"UsageCounter",
     [](DOMElement *e, const PoolContext &c) {
         if (sheaf_int_object_s *counter = jobnode::readUsageCounter(e)) c.usageCounters->push_back(counter);
     }},
    {"FontPolicy", [](DOMElement *e, const PoolContext &c) { readFontPolicyResource(e, c.ticket); }},
    {"PDLResourceAlias", [](DOMElement *e, const PoolContext &c) { readPDLResourceAliasResource(e, c.ticket); }},
    {"velacrest:RecordInfo", [](DOMElement *e, const PoolContext &c) { readRecordInfoElement(e, c.ticket); }},
    {"NodeInfo", [](DOMElement *e, const PoolContext &c) { readNodeInfoElement(e, c.ticket); }},
    {"FoldingParams", [](DOMElement *e, const PoolContext &c) { readFoldingParamsResource(e, c.ticket); }},
    {"HoleMakingParams", [](DOMElement *e, const PoolContext &c) { readHoleMakingParamsResource(e, c.ticket); }},
    {"CustomerInfo", [](DOMElement *e, const PoolContext &c) { readCustomerInfoElement(e, c.ticket); }},
    {"LayoutPreparationParams", [](DOMElement *e, const PoolContext &c) { readLayoutPreparationParamsResource(e, c.ticket, c.mediaList); }},
    {"RunList", [](DOMElement *e, const PoolContext &c) { readRunListResource(e, c.ticket, c.mediaList, c.layoutList); }},
    {"RingBindingParams", [](DOMElement *e, const PoolContext &c) { readBindingResource(e, c.name, c.ticket); }},
    {"SpineTapingParams", [](DOMElement *e, const PoolContext &c) { readBindingResource(e, c.name, c.ticket); }},
    {"RenderingParams", [](DOMElement *e, const PoolContext &c) { readRenderingParamsResource(e, c.ticket); }},
    {"ScreeningParams", [](DOMElement *e, const PoolContext &c) { readScreeningParamsResource(e, c.ticket); }},
    {"StitchingParams", [](DOMElement *e, const PoolContext &c) { readStitchingParamsResource(e, c.ticket); }},
    {"PrintCondition", [](DOMElement *e, const PoolContext &c) { readPrintConditionResource(e, c.ticket); }},
    {"TrappingDetails", [](DOMElement *e, const PoolContext &c) { readTrappingDetailsResource(e, c.ticket); }},
    {"TrimmingParams", [](DOMElement *e, const PoolContext &c) { readTrimmingParamsResource(e, c.ticket); }},
    {"InterpretingParams", [](DOMElement *e, const PoolContext &c) { readVelacrestInterpretingParamsResource(e, c.ticket); }},
};

const PoolReader *poolReader(const char *name) {
    for (const PoolReader &r : kPoolReaders)
        if (std::strcmp(r.name, name) == 0) return &r;
    return nullptr;
}

template <typename T> T **emptyList() { return static_cast<T **>(std::calloc(1, sizeof(T *))); }

size_t countOf(id_element_s **list) {
    size_t n = 0;
    while (list && list[n])
        ++n;
    return n;
}

} // namespace

extern "C" {

/*
 * readResourcePoolElement() - the pool in its four passes. The media read
 * are appended to *mediaList, which the caller frees. The status of the
 * last FileSpec element indexed (0 when there is none).
 */
SHEAF_API int readResourcePoolElement(DOMElement *pool, sheaf_int_object_s *ticket,
                                      id_element_s ***mediaList) {
    sheaf_trace(">> Entering readResourcePoolElement \n");
    ReadScope scope;
    if (!pool || !ticket || !mediaList) return SHEAF_OK;
    int status = SHEAF_OK;
    id_element_s **fileList = emptyList<id_element_s>();
    id_object_s **layoutList = emptyList<id_object_s>();
    size_t fileCount = 0;
    size_t mediaCount = countOf(*mediaList);
    ElementList children;
    getElements(pool, children.out());

    for (element_info_s *c : children)
        if (isNamed(c, "FileSpec")) status = appendIdElement(c->element, &fileList, &fileCount);

    for (element_info_s *c : children) {
        if (isNamed(c, "LayoutElement"))
            readLayoutElementResource(c->element, ticket, &layoutList, fileList);
        else if (isNamed(c, "RunList"))
            readInlineLayoutElementResource(c->element, ticket, &layoutList, fileList);
        else if (isNamed(c, "Media"))
            appendIdElement(c->element, mediaList, &mediaCount);
    }

    for (element_info_s *c : children) {
        if (isNamed(c, "ColorSpaceConversionParams"))
            readColorSpaceConversionParams(c->element, ticket, *mediaList);
        else if (isNamed(c, "ColorantControl"))
            readColorantControl(c->element, ticket);
    }

    std::vector<sheaf_int_object_s *> usageCounters;
    for (element_info_s *c : children)
        if (const PoolReader *reader = poolReader(c->name))
            reader->read(c->element, PoolContext{c->name, ticket, *mediaList, layoutList, &usageCounters});
    jobnode::appendObjects(getJob(ticket), "job-usage-counters", usageCounters);

    destroyIdObjectList(layoutList);
    destroyIdElementList(fileList);
    sheaf_trace("<< Leaving readResourcePoolElement \n");
    return status;
}

} // extern "C"
