/*
 * parser_resource.cpp - resources and their links, and the fixed order of
 * kinds in which they stand in their pools (FileSpec first,
 * page cells last; links weigh like their resources).
 */
#include "parser_utils.h"

#include <xercesc/util/XMLString.hpp>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace xercesc;
using namespace sheaf::dom;

namespace {

/* The order of kinds; a kind's weight is its position. */
constexpr const XMLCh *kResourceOrder[] = {
    u"FileSpec",
    u"LayoutElement",
    u"RunList",
    u"LayoutPreparationParams",
    u"velacrest:StrippingParams",
    u"InterpretingParams",
    u"FontPolicy",
    u"PDLResourceAlias",
    u"TrappingDetails",
    u"ColorantControl",
    u"RenderingParams",
    u"ColorSpaceConversionParams",
    u"ScreeningParams",
    u"Component",
    u"Device",
    u"Media",
    u"Layout",
    u"UsageCounter",
    u"DigitalPrintingParams",
    u"Ink",
    u"PrintCondition",
    u"velacrest:RecordInfo",
    u"NodeInfo",
    u"StitchingParams",
    u"FoldingParams",
    u"TrimmingParams",
    u"HoleMakingParams",
    u"CoverApplicationParams",
    u"SpineTapingParams",
    u"RingBindingParams",
    u"PageCell",
    nullptr,
};

constexpr int kUnknownWeight = 99999;
constexpr XMLCh kLinkSuffix[] = u"Link";
constexpr size_t kIndexTextSize = 32;

/* A text that is a whole integer, else 0 (as the link index rule wants). */
long wholeInteger(const char *text) {
    if (!text || !*text) return 0;
    errno = 0;
    char *end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) return 0;
    return value;
}

/* The checks shared by the functions that make a resource or its link. */
parser_result_s checkPools(DOMElement *pool, DOMElement *linkPool, const resource_info_s *info) {
    if (!pool || !info) return result(SHEAF_ERR_ARG_MISSING);
    if (!info->name || !info->ID || !info->Class || !info->Status)
        return result(SHEAF_ERR_NAME_MISSING);
    if (!hasName(pool, u"ResourcePool")) {
        sheaf_trace(
            "resourcePoolElement that was passed in \t\t\t\t\tis not the resourcePool element\n ");
        return result(SHEAF_ERR_ELEMENT_MISSING);
    }
    if (linkPool && !hasName(linkPool, u"ResourceLinkPool")) {
        sheaf_trace("resourceLinkPoolElement that was passed in \t\t\t\t\t\tis not the "
                    "resourceLinkPool element\n ");
        return result(SHEAF_ERR_ELEMENT_MISSING);
    }
    return result(SHEAF_OK);
}

/* A link named after the resource, with Usage, rRef and the index text. */
DOMElement *makeLink(DOMDocument *doc, const XStr &name, const XMLCh *usage, const XMLCh *ref,
                     const XMLCh *combinedProcessIndex) {
    std::u16string linkName(name.get());
    linkName += kLinkSuffix;
    DOMElement *link = doc->createElement(linkName.c_str());
    setAttr(link, u"Usage", usage);
    setAttr(link, u"rRef", ref);
    if (combinedProcessIndex) setAttr(link, u"CombinedProcessIndex", combinedProcessIndex);
    return link;
}

/* Insert a node into its pool at its place by weight. */
void insertByWeight(DOMElement *pool, DOMElement *node) {
    int weight = getResourceWeight(node);
    DomIndex *index = DomIndex::of(pool, true);
    DOMNode *before = index->insertionPoint(pool, weight);
    insertNode(pool, node, before);
    index->inserted(pool, node, weight);
}

bool textsValid(std::initializer_list<const XStr *> texts) {
    for (const XStr *t : texts)
        if (!t->valid()) return false;
    return true;
}

} // namespace

extern "C" {

/*
 * getResourcePoolOrder - the NULL-terminated table of kinds; constant, so
 * there is nothing to fill and nothing to race on.
 */
const XMLCh *const *getResourcePoolOrder(void) {
    return kResourceOrder;
}

/*
 * getResourceWeight - the position of the first kind that is a prefix of
 * the node's name ("MediaLink" weighs like "Media", "LayoutElement" takes
 * its own entry before "Layout"); 99999 for none or NULL.
 */
int getResourceWeight(DOMNode *element) {
    if (!element) return kUnknownWeight;
    const XMLCh *name = element->getNodeName();
    for (int weight = 0; kResourceOrder[weight]; ++weight)
        if (XMLString::startsWith(name, kResourceOrder[weight])) return weight;
    return kUnknownWeight;
}

/*
 * findResourceToInsertBefore - the first child that weighs more than
 * element (kinds of equal weight keep their order of creation), or NULL to
 * append.
 */
DOMNode *findResourceToInsertBefore(DOMNode *parent, DOMNode *element) {
    if (!parent || !element) return nullptr;
    return guarded("findResourceToInsertBefore", static_cast<DOMNode *>(nullptr), [&] {
        return DomIndex::of(parent, true)->insertionPoint(parent, getResourceWeight(element));
    });
}

/*
 * createResourcePoolElement - make, without inserting, the resource (ID,
 * Class, Status) and, with a link pool, its link (Usage, rRef and the
 * CombinedProcessIndex when given).
 */
parser_result_s createResourcePoolElement(DOMElement *pool, DOMElement *linkPool,
                                          resource_info_s *info) {
    parser_result_s checked = checkPools(pool, linkPool, info);
    if (checked.code != SHEAF_OK) return checked;
    if (linkPool && !info->Usage) return result(SHEAF_ERR_NAME_MISSING);
    return guardedResult("createResourcePoolElement", [&] {
        XStr name(info->name), id(info->ID), cls(info->Class), status(info->Status);
        XStr usage(info->Usage), index(info->CombinedProcessIndex);
        if (!textsValid({&name, &id, &cls, &status}) || (linkPool && !usage.valid()) ||
            (info->CombinedProcessIndex && !index.valid()))
            return result(SHEAF_ERR_INVALID);
        DOMDocument *doc = pool->getOwnerDocument();
        DOMElement *resource = doc->createElement(name.get());
        setAttr(resource, u"ID", id.get());
        setAttr(resource, u"Class", cls.get());
        setAttr(resource, u"Status", status.get());
        DOMElement *link = nullptr;
        if (linkPool)
            link = makeLink(doc, name, usage.get(), id.get(),
                            info->CombinedProcessIndex ? index.get() : nullptr);
        info->resource = resource;
        info->link = link;
        return result(SHEAF_OK);
    });
}

/*
 * createResourceElement - make the resource and its link and insert each
 * into its pool at its place by kind.
 */
parser_result_s createResourceElement(DOMElement *pool, DOMElement *linkPool,
                                      resource_info_s *info) {
    parser_result_s made = createResourcePoolElement(pool, linkPool, info);
    if (made.code != SHEAF_OK) return made;
    return guardedResult("createResourceElement", [&] {
        insertByWeight(pool, info->resource);
        if (linkPool && info->link) insertByWeight(linkPool, info->link);
        return result(SHEAF_OK);
    });
}

/*
 * createResourceElementTwoLink - as createResourceElement, plus an output
 * link for a component that one process makes and the next consumes.
 */
parser_result_s createResourceElementTwoLink(DOMElement *pool, DOMElement *linkPool,
                                             resource_info_s *info) {
    parser_result_s made = createResourceElement(pool, linkPool, info);
    if (made.code != SHEAF_OK || !linkPool) return made;
    return guardedResult("createResourceElementTwoLink", [&] {
        DOMElement *output = getResourceOutputLinkElement(pool, linkPool, info);
        if (!output) return result(SHEAF_ERR_PARSER_FAILURE);
        insertByWeight(linkPool, output);
        return result(SHEAF_OK);
    });
}

/*
 * getResourceOutputLinkElement - a new output link (not inserted) whose
 * CombinedProcessIndex is the record's minus 1; a text that is not a whole
 * integer counts as 0. NULL on wrong arguments.
 */
DOMElement *getResourceOutputLinkElement(DOMElement *pool, DOMElement *linkPool,
                                         resource_info_s *info) {
    if (checkPools(pool, linkPool, info).code != SHEAF_OK) return nullptr;
    return guarded("getResourceOutputLinkElement", static_cast<DOMElement *>(nullptr),
                   [&]() -> DOMElement * {
                       XStr name(info->name), id(info->ID);
                       if (!name.valid() || !id.valid()) return nullptr;
                       std::u16string indexText;
                       if (info->CombinedProcessIndex) {
                           char text[kIndexTextSize];
                           std::snprintf(text, sizeof text, "%ld",
                                         wholeInteger(info->CombinedProcessIndex) - 1);
                           indexText = XStr(text).get();
                       }
                       return makeLink(pool->getOwnerDocument(), name, u"Output", id.get(),
                                       info->CombinedProcessIndex ? indexText.c_str() : nullptr);
                   });
}

} // extern "C"
