/*
 * read_finishing.cpp - the finishing parameter resources back into the
 * finishing objects of the job and its page ranges: binding from the three
 * binding resources, folding, hole making, stitching and trimming from
 * theirs. Orientations, output bins and the cover placement are read from
 * the components afterwards (read_component.cpp).
 */
#include "output_internal.h"
#include "parser/parser_navigation.h"
#include "read_internal.h"
#include "sheaf_read_env.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <utility>

using namespace sheaf::rw;

namespace {

/* Result of createFoldingObject for a level without folding. */
constexpr int kNoFolding = 8;
/* Values the keyword tables have no constant for. */
constexpr int kBindingOutputBinOnly = 7;
constexpr int kTrimmingOutputBinOnly = 2;
constexpr sheaf_reference_edge_t kNoEdge = 0;

bool belongs(const attribute_value_s *a, const char *docIndex, const char *pageText) {
    return a->name && shouldRead(docIndex, pageText, a->firstLvlValue, a->secondLvlValue);
}

/* The page texts of the RunIndex partitions the records name, in order. */
std::vector<std::string> pageTextsOf(char **runIndexList) {
    std::vector<std::string> out;
    for (char **r = runIndexList; r && *r; ++r)
        for (std::string &page : pageTexts(*r))
            out.push_back(std::move(page));
    return out;
}

std::vector<std::string> pageTextsOfAttrs(attribute_value_s **attrs) {
    char **list = nullptr;
    createRunIndexListFromAttrs(attrs, &list);
    std::vector<std::string> out = pageTextsOf(list);
    std::free(list);
    return out;
}

std::vector<std::string> pageTextsOfElements(element_info_s **elements) {
    char **list = nullptr;
    createRunIndexListFromElements(elements, &list);
    std::vector<std::string> out = pageTextsOf(list);
    std::free(list);
    return out;
}

/*
 * Records grouped by the ranges their page lists name, each record once per
 * range and in the order given: a page range is handed the records that
 * shouldRead takes for its page text, not every record of the resource,
 * which made n page ranges cost n * n. A group is read as a level of no
 * page text: testing each of its records against the page text again would
 * parse the record's page list once per range it names.
 */
template <typename T> class ByRange {
  public:
    template <typename PageList> ByRange(T *const *records, PageList pageList) {
        for (T *const *r = records; r && *r; ++r) {
            std::set<std::pair<long, long>> named;
            const std::string pages = pageList(*r);
            for (const std::string &page : pageTexts(pages.c_str()))
                if (named.insert(rangeOf(page.c_str())).second) groups_[rangeOf(page.c_str())].push_back(*r);
        }
        for (auto &group : groups_)
            group.second.push_back(nullptr);
    }
    /* The records of the page text's range, NULL-terminated (lent). */
    T **of(const char *pageText) {
        auto found = groups_.find(rangeOf(pageText));
        return found == groups_.end() ? none_ : found->second.data();
    }

  private:
    static std::pair<long, long> rangeOf(const char *pageText) {
        std::pair<long, long> range;
        pageTextRange(pageText, &range.first, &range.second);
        return range;
    }
    std::map<std::pair<long, long>, std::vector<T *>> groups_;
    T *none_[1] = {nullptr};
};

using AttrsByRange = ByRange<attribute_value_s>;
using ElementsByRange = ByRange<element_info_s>;

std::string textOf(const char *text) { return text ? text : ""; }

AttrsByRange byRange(attribute_value_s **attrs) {
    return AttrsByRange(attrs, [](const attribute_value_s *a) { return textOf(a->secondLvlValue); });
}

ElementsByRange byRange(element_info_s **elements) {
    return ElementsByRange(elements, [](const element_info_s *e) { return textOf(e->secondLvlValue); });
}

/*
 * The page ranges that a resource's partitions have given their finishing,
 * with the status of each read. What a page text reads depends on its range
 * alone, so a range named again by a later partition already has what a
 * second read would give it; reading it again made n partitions that
 * alternate between two ranges cost n * n.
 */
class RangesRead {
  public:
    /* True when the page text's range was read into range before, with
     * *status set to the status that read gave. */
    bool before(sheaf_int_object_s *range, const char *pageText, int *status) const {
        auto found = read_.find(keyOf(range, pageText));
        if (found == read_.end()) return false;
        *status = found->second;
        return true;
    }
    void read(sheaf_int_object_s *range, const char *pageText, int status) {
        read_.emplace(keyOf(range, pageText), status);
    }

  private:
    using Key = std::tuple<const sheaf_int_object_s *, long, long>;
    static Key keyOf(const sheaf_int_object_s *range, const char *pageText) {
        long lower = 0, upper = 0;
        pageTextRange(pageText, &lower, &upper);
        return Key(range, lower, upper);
    }
    std::map<Key, int> read_;
};

/* The last Folding input component of the JDF node holding element, or NULL. */
DOMElement *foldingComponentOf(DOMElement *element) {
    DOMElement *node = sheaf::dom::parentElementOf(sheaf::dom::parentElementOf(element));
    int index = node ? getIndexJDFTypes(node, "Folding") : -1;
    if (index < 0) return nullptr;
    DOMElement *found = nullptr;
    for (DOMElement *links : childrenNamed(node, "ResourceLinkPool"))
        for (DOMElement *link : childrenNamed(links, "ComponentLink")) {
            int linkIndex = 0;
            ElementAttr cpi(link, "CombinedProcessIndex"), usage(link, "Usage");
            if (sameText(usage.value(), "Input") && convertStringToInt(cpi.value(), &linkIndex) &&
                linkIndex == index)
                found = link;
        }
    return getComponentFromComponentLink(found);
}

/* Set an object on its holder; the object is destroyed when refused. */
int takeObject(sheaf_int_object_s *holder, const char *name, sheaf_int_object_s *object) {
    int status = setObjectAttribute(holder, name, object);
    if (status != SHEAF_OK) {
        sheaf_trace("call to setObjectAttribute failed for %s: internal error \n", name);
        destroy(object);
    }
    return status;
}

void setInteger(sheaf_int_object_s *object, const char *name, int value, int *status) {
    *status = setIntegerAttribute(object, name, value);
    if (*status != SHEAF_OK) sheaf_trace("call to setIntegerAttribute failed for %s: internal error \n", name);
}

} // namespace

extern "C" {

/* ---- Binding ---------------------------------------------------------------- */

/*
 * createBindingObject() - a binding of the initial type, switched off by
 * NoOp "true" or made output-bin-only by velacrest:OutputBinOnly "true".
 */
SHEAF_API int createBindingObject(sheaf_int_object_s **object, attribute_value_s **attrs,
                                  const char *docIndex, const char *pageText, int initialType) {
    if (!object) return SHEAF_ERR_INVALID;
    *object = nullptr;
    sheaf_trace(">> Entering createBindingObject \n");
    sheaf_int_object_s *binding = nullptr;
    if (newBinding(&binding, static_cast<sheaf_binding_t>(initialType), kNoEdge) != SHEAF_OK) {
        sheaf_trace("call to newBinding failed: internal error \n");
        return SHEAF_ERR_MEMORY;
    }
    int type = initialType, status = SHEAF_OK;
    for (attribute_value_s **p = attrs; p && *p; ++p) {
        const attribute_value_s *a = *p;
        if (!belongs(a, docIndex, pageText)) continue;
        if (std::strcmp(a->name, "velacrest:OutputBinOnly") == 0) {
            if (isTrue(a->value)) type = kBindingOutputBinOnly;
        } else if (std::strcmp(a->name, "NoOp") == 0) {
            if (isTrue(a->value)) type = SHEAF_BINDING_NONE;
        } else {
            continue;
        }
        setInteger(binding, "binding-type", type, &status);
    }
    *object = binding;
    sheaf_trace("<< Leaving createBindingObject \n");
    return status;
}

/*
 * readBindingResource() - the job's binding from one of the binding
 * resources. A binding switched off everywhere is written on all three; it
 * never replaces a binding that one of them switched on.
 */
SHEAF_API int readBindingResource(DOMElement *element, const char *name, sheaf_int_object_s *ticket) {
    sheaf_int_object_s *job = ticket ? getJob(ticket) : nullptr;
    if (!element || !job) return SHEAF_ERR_INVALID;
    sheaf_trace(">> Entering readBindingResource \n");
    int initial = sameText(name, "CoverApplicationParams") ? SHEAF_BINDING_COVER_APPLICATION_PARAMS
                  : sameText(name, "SpineTapingParams")    ? SHEAF_BINDING_SPINE_TAPING_PARAMS
                  : sameText(name, "RingBindingParams")    ? SHEAF_BINDING_RING
                                                           : SHEAF_BINDING_NONE;
    AttrList attrs;
    if (getAttrs(element, attrs.out()).code != SHEAF_OK) {
        sheaf_trace("call to getAttrs failed for %s: internal error \n", name ? name : "");
        sheaf_trace("<< Leaving readBindingResource \n");
        return SHEAF_ERR_MEMORY;
    }
    if (!attrs.get() || !attrs.get()[0]) {
        sheaf_trace("<< Leaving readBindingResource \n");
        return SHEAF_OK;
    }
    sheaf_int_object_s *binding = nullptr;
    int status = createBindingObject(&binding, attrs.get(), nullptr, nullptr, initial);
    if (!binding) {
        sheaf_trace("<< Leaving readBindingResource \n");
        return status;
    }
    if (sameText(name, "RingBindingParams")) {
        if (DOMElement *holes = firstChildNamed(element, "HoleMakingParams")) {
            int type = ElementAttr(holes, "velacrest:IgnoreNoOp").value() ? SHEAF_BINDING_RING_HOLE_MAKING_ONLY
                                                                         : SHEAF_BINDING_RING_AND_HOLE_MAKING;
            int s = SHEAF_OK;
            setInteger(binding, "binding-type", type, &s);
        }
    }
    int type = 0, current = 0;
    intValue(binding, "binding-type", &type);
    auto *existing = static_cast<sheaf_int_object_s *>(firstObject(job, "job-binding"));
    bool existingTyped = existing && intValue(existing, "binding-type", &current);
    bool becomesJobs = type != SHEAF_BINDING_NONE || !existingTyped || current == SHEAF_BINDING_NONE;
    if (!becomesJobs) {
        destroy(binding);
    } else if (takeObject(job, "job-binding", binding) == SHEAF_OK && type == SHEAF_BINDING_COVER_APPLICATION_PARAMS) {
        read_env_s *env = getReadEnv(ticket);
        if (!env) {
            sheaf_trace("call to getReadEnv returned NULL \n");
        } else if (env->pending_cover_media) {
            if (setObjectAttribute(binding, "binding-media", env->pending_cover_media) == SHEAF_OK)
                env->pending_cover_media = nullptr;
            else
                sheaf_trace("call to setObjectAttribute failed for %s: internal error \n", "binding-media");
        }
    }
    sheaf_trace("<< Leaving readBindingResource \n");
    return status;
}

/* ---- Folding ---------------------------------------------------------------- */

/*
 * createFoldingObject() - the folding of one level: switched off (NoOp),
 * output bin only, or a fold catalogue; 8 when the level has none.
 */
SHEAF_API int createFoldingObject(sheaf_int_object_s **object, attribute_value_s **attrs,
                                  const char *docIndex, const char *pageText) {
    if (!object) return SHEAF_ERR_INVALID;
    *object = nullptr;
    sheaf_trace(">> Entering createFoldingObject \n");
    sheaf_int_object_s *folding = nullptr;
    if (newFolding(&folding, "None") != SHEAF_OK) {
        sheaf_trace("<< Leaving createFoldingObject \n");
        return SHEAF_ERR_MEMORY;
    }
    const char *type = nullptr;
    bool off = false;
    for (attribute_value_s **p = attrs; p && *p; ++p) {
        const attribute_value_s *a = *p;
        if (!belongs(a, docIndex, pageText)) continue;
        if (std::strcmp(a->name, "velacrest:OutputBinOnly") == 0) {
            if (isTrue(a->value)) type = "velacrest:OutputBinOnly";
        } else if (std::strcmp(a->name, "NoOp") == 0) {
            if (isTrue(a->value)) {
                type = "None";
                off = true;
            }
        } else {
            continue;
        }
        if (setStringAttribute(folding, "folding-type", type) != SHEAF_OK)
            sheaf_trace("call to setStringAttribute failed for %s: internal error \n", "folding-type");
    }
    bool typed = type != nullptr;
    for (attribute_value_s **p = attrs; !typed && p && *p; ++p) {
        const attribute_value_s *a = *p;
        if (!belongs(a, docIndex, pageText) || std::strcmp(a->name, "FoldCatalog") != 0) continue;
        typed = true;
        if (setStringAttribute(folding, "folding-type", fromStrGetFoldType(a->value)) != SHEAF_OK)
            sheaf_trace("call to setIntegerAttribute failed for %s: internal error \n", "folding-type");
    }
    sheaf_trace("<< Leaving createFoldingObject \n");
    if (!typed && !off) {
        destroy(folding);
        return kNoFolding;
    }
    *object = folding;
    return SHEAF_OK;
}

/* setFoldingComponentType() - the component type of a Folding component. */
SHEAF_API void setFoldingComponentType(DOMElement *component, sheaf_int_object_s **object) {
    ElementAttr type(component, "ComponentType");
    if (object && *object && type.value())
        setIntegerAttribute(*object, "folding-component-type", fromStrGetFoldingComponent(type.value()));
}

/*
 * readFoldingComponentType() - the component type from the last Folding
 * input component: the component itself for the job, its RunIndex
 * partitions for a page range. A partition counts when one of its ranges
 * is the page range's (11 ~ 14 is not 1 ~ 14).
 */
SHEAF_API void readFoldingComponentType(sheaf_int_object_s *ticket, DOMElement *element,
                                        sheaf_int_object_s **object, const char *pageText) {
    (void)ticket;
    if (!element || !object || !*object) return;
    DOMElement *component = foldingComponentOf(element);
    if (!component) return;
    if (!pageText) {
        setFoldingComponentType(component, object);
        return;
    }
    for (DOMElement *partition : childrenNamed(component, "Component")) {
        ElementAttr runIndex(partition, "RunIndex");
        if (runIndex.value() && isPartOfRunIndex(runIndex.value(), pageText))
            setFoldingComponentType(partition, object);
    }
}

/* createFoldingObjectWithComponent() - the folding of a level with its component type. */
SHEAF_API int createFoldingObjectWithComponent(sheaf_int_object_s *ticket, DOMElement *element,
                                               sheaf_int_object_s **object, attribute_value_s **attrs,
                                               const char *docIndex, const char *pageText) {
    int status = createFoldingObject(object, attrs, docIndex, pageText);
    if (status == SHEAF_OK) readFoldingComponentType(ticket, element, object, pageText);
    return status;
}

/* readFoldingParamsResource() - the job's folding and its page ranges'. */
SHEAF_API int readFoldingParamsResource(DOMElement *element, sheaf_int_object_s *ticket) {
    sheaf_int_object_s *job = ticket ? getJob(ticket) : nullptr;
    if (!element || !job) return SHEAF_OK;
    sheaf_trace(">> Entering readFoldingParamsResource \n");
    AttrList attrs;
    getAttrs(element, attrs.out());
    sheaf_int_object_s *folding = nullptr;
    if (attrs.get() && attrs.get()[0] &&
        createFoldingObjectWithComponent(ticket, element, &folding, attrs.get(), nullptr, nullptr) == SHEAF_OK)
        takeObject(job, "job-folding", folding);
    AttrList partitions;
    getRunIndexLvlAttrs(element, partitions.out());
    /* What createFoldingObjectWithComponent does per page range, over the
     * records and component partitions of its range only. */
    AttrsByRange levels = byRange(partitions.get());
    std::vector<DOMElement *> components = childrenNamed(foldingComponentOf(element), "Component");
    components.push_back(nullptr);
    ByRange<DOMElement> componentsByRange(components.data(),
                                          [](DOMElement *c) { return textOf(ElementAttr(c, "RunIndex").value()); });
    PageRanges ranges(job);
    RangesRead done;
    for (const std::string &page : pageTextsOfAttrs(partitions.get())) {
        int status = SHEAF_OK;
        sheaf_int_object_s *range = ranges.find(page.c_str(), &status);
        folding = nullptr;
        if (!range || done.before(range, page.c_str(), &status)) continue;
        done.read(range, page.c_str(), status);
        if (createFoldingObject(&folding, levels.of(page.c_str()), nullptr, nullptr) != SHEAF_OK) continue;
        for (DOMElement **c = componentsByRange.of(page.c_str()); *c; ++c)
            setFoldingComponentType(*c, &folding);
        takeObject(range, "page-range-folding", folding);
    }
    sheaf_trace("<< Leaving readFoldingParamsResource \n");
    return SHEAF_OK;
}

/* ---- Hole making ------------------------------------------------------------ */

/*
 * createHoleMakingObject() - the hole making of one level: switched off
 * (count 0), a hole pattern, its spacing and explicit hole lines.
 */
SHEAF_API int createHoleMakingObject(sheaf_int_object_s **object, attribute_value_s **attrs,
                                     element_info_s **elements, const char *docIndex,
                                     const char *pageText) {
    if (!object) return SHEAF_ERR_INVALID;
    *object = nullptr;
    sheaf_trace(">> Entering createHoleMakingObject \n");
    sheaf_int_object_s *making = nullptr;
    if (newHoleMaking(&making, -2, kNoEdge) != SHEAF_OK) {
        sheaf_trace("call to newHoleMaking failed: internal error \n");
        sheaf_trace("<< Exiting createHoleMakingObject \n");
        return SHEAF_ERR_MEMORY;
    }
    int status = SHEAF_OK;
    bool off = false;
    for (attribute_value_s **p = attrs; p && *p; ++p)
        if (belongs(*p, docIndex, pageText) && std::strcmp((*p)->name, "NoOp") == 0 && isTrue((*p)->value)) {
            setInteger(making, "hole-making-count", 0, &status);
            off = true;
        }
    for (attribute_value_s **p = attrs; p && *p; ++p) {
        const attribute_value_s *a = *p;
        if (!belongs(a, docIndex, pageText) || !a->value) continue;
        if (std::strcmp(a->name, "velacrest:HoleSpacing") == 0) {
            setIntegerAttribute(making, "hole-making-spacing", fromStrGetHoleSpacing(a->value));
        } else if (std::strcmp(a->name, "HoleType") == 0 && !off) {
            int count = fromStrGetHoleType(a->value);
            if (count == 0 && std::sscanf(a->value, "S%d-generic", &count) != 1) count = -2;
            setInteger(making, "hole-making-count", count, &status);
        }
    }
    std::vector<void *> lines;
    for (element_info_s **p = elements; p && *p; ++p)
        if (isNamed(*p, "HoleLine") && shouldRead(docIndex, pageText, (*p)->firstLvlValue, (*p)->secondLvlValue))
            if (sheaf_int_object_s *line = readAndCreateHoleLine((*p)->element)) lines.push_back(line);
    lines.push_back(nullptr);
    if (setObjectsAttribute(making, "hole-making-hole-lines", lines.data()) != SHEAF_OK)
        for (void *line : lines)
            if (line) destroy(static_cast<sheaf_int_object_s *>(line));
    *object = making;
    sheaf_trace("<< Exiting createHoleMakingObject \n");
    return status;
}

/* readHoleMakingParamsResource() - the job's hole making and its page ranges'. */
SHEAF_API int readHoleMakingParamsResource(DOMElement *element, sheaf_int_object_s *ticket) {
    sheaf_int_object_s *job = ticket ? getJob(ticket) : nullptr;
    if (!element || !job) return SHEAF_ERR_INVALID;
    sheaf_trace(">> Entering readHoleMakingParamsResource \n");
    int status = SHEAF_OK;
    AttrList attrs;
    ElementList children;
    if (getAttrs(element, attrs.out()).code != SHEAF_OK) {
        sheaf_trace("call to getAttrs failed for %s: internal error \n", "HoleMakingParams");
        sheaf_trace("<< Leaving readHoleMakingParamsResource \n");
        return SHEAF_ERR_MEMORY;
    }
    if (attrs.get() && attrs.get()[0]) {
        getElements(element, children.out());
        sheaf_int_object_s *making = nullptr;
        status = createHoleMakingObject(&making, attrs.get(), children.get(), nullptr, nullptr);
        if (status != SHEAF_OK) sheaf_trace("call to createHoleMakingObject failed\n");
        if (making) {
            int s = takeObject(job, "job-hole-making", making);
            if (status == SHEAF_OK) status = s;
        }
    }
    AttrList partitions;
    ElementList partitionElements;
    if (getRunIndexLvlAttrs(element, partitions.out()).code != SHEAF_OK) {
        sheaf_trace("call to getRunIndexLvlAttrs failed for %s: internal error \n", "HoleMakingParams");
        sheaf_trace("<< Leaving readHoleMakingParamsResource \n");
        return SHEAF_ERR_MEMORY;
    }
    getRunIndexLvlElements(element, partitionElements.out());
    std::vector<std::string> pages = pageTextsOfAttrs(partitions.get());
    if (pages.empty()) pages = pageTextsOfElements(partitionElements.get());
    AttrsByRange attrLevels = byRange(partitions.get());
    ElementsByRange elementLevels = byRange(partitionElements.get());
    PageRanges ranges(job);
    RangesRead done;
    for (const std::string &page : pages) {
        sheaf_int_object_s *range = ranges.find(page.c_str(), &status);
        if (!range || done.before(range, page.c_str(), &status)) continue;
        sheaf_int_object_s *making = nullptr;
        status = createHoleMakingObject(&making, attrLevels.of(page.c_str()), elementLevels.of(page.c_str()), nullptr,
                                        nullptr);
        if (making) status = takeObject(range, "page-range-hole-making", making);
        done.read(range, page.c_str(), status);
    }
    if (ranges.commit() != SHEAF_OK) status = SHEAF_ERR_MEMORY;
    sheaf_trace("<< Leaving readHoleMakingParamsResource \n");
    return status;
}

/* ---- Stitching -------------------------------------------------------------- */

/*
 * createStitchingObject() - the stitching of one level; none when the level
 * has neither a NoOp, an angle, a stitch count nor a stitch type.
 */
SHEAF_API int createStitchingObject(sheaf_int_object_s **object, attribute_value_s **attrs,
                                    const char *docIndex, const char *pageText) {
    if (!object) return SHEAF_OK;
    *object = nullptr;
    sheaf_trace(">> Entering createStitchingObject \n");
    sheaf_int_object_s *stitching = nullptr;
    if (newStitching(&stitching, -1, kNoEdge, SHEAF_STITCH_TYPE_NONE) != SHEAF_OK) {
        sheaf_trace("<< Leaving createStitchingObject \n");
        return SHEAF_OK;
    }
    bool noOp = false, parsed = false;
    int type = 0;
    for (attribute_value_s **p = attrs; p && *p; ++p)
        if (belongs(*p, docIndex, pageText) && std::strcmp((*p)->name, "NoOp") == 0) {
            noOp = true;
            if (isTrue((*p)->value)) type = SHEAF_STITCH_TYPE_NONE;
        }
    for (attribute_value_s **p = attrs; p && *p; ++p) {
        const attribute_value_s *a = *p;
        if (!belongs(a, docIndex, pageText)) continue;
        int value = 0;
        if (std::strcmp(a->name, "Angle") == 0 && convertStringToInt(a->value, &value)) {
            setIntegerAttribute(stitching, "stitching-angle", value);
            parsed = true;
        } else if (std::strcmp(a->name, "NumberOfStitches") == 0 && convertStringToInt(a->value, &value)) {
            setIntegerAttribute(stitching, "stitching-count", value);
            parsed = true;
        } else if (std::strcmp(a->name, "StitchType") == 0) {
            type = fromStrGetStitchType(a->value);
            setIntegerAttribute(stitching, "stitching-type", type);
        }
    }
    if (!noOp && !parsed && type == 0)
        destroy(stitching);
    else
        *object = stitching;
    sheaf_trace("<< Leaving createStitchingObject \n");
    return SHEAF_OK;
}

/* readStitchingParamsResource() - the job's stitching and its page ranges'. */
SHEAF_API int readStitchingParamsResource(DOMElement *element, sheaf_int_object_s *ticket) {
    sheaf_int_object_s *job = ticket ? getJob(ticket) : nullptr;
    if (!element || !job) return SHEAF_OK;
    sheaf_trace(">> Entering readStitchingParamsResource \n");
    AttrList attrs;
    getAttrs(element, attrs.out());
    sheaf_int_object_s *stitching = nullptr;
    createStitchingObject(&stitching, attrs.get(), nullptr, nullptr);
    if (stitching) takeObject(job, "job-stitching", stitching);
    AttrList partitions;
    getRunIndexLvlAttrs(element, partitions.out());
    AttrsByRange levels = byRange(partitions.get());
    PageRanges ranges(job);
    RangesRead done;
    for (const std::string &page : pageTextsOfAttrs(partitions.get())) {
        int status = SHEAF_OK;
        sheaf_int_object_s *range = ranges.find(page.c_str(), &status);
        /* without a range the stitching would only be made and freed */
        if (!range || done.before(range, page.c_str(), &status)) continue;
        done.read(range, page.c_str(), status);
        stitching = nullptr;
        createStitchingObject(&stitching, levels.of(page.c_str()), nullptr, nullptr);
        if (stitching) takeObject(range, "page-range-stitching", stitching);
    }
    sheaf_trace("<< Leaving readStitchingParamsResource \n");
    return SHEAF_OK;
}

/* ---- Trimming --------------------------------------------------------------- */

/* createTrimmingObject() - the trimming of one level; always one. */
SHEAF_API int createTrimmingObject(sheaf_int_object_s **object, attribute_value_s **attrs,
                                   const char *docIndex, const char *pageText) {
    if (!object) return SHEAF_OK;
    *object = nullptr;
    sheaf_trace(">> Entering createTrimmingObject \n");
    sheaf_int_object_s *trimming = nullptr;
    if (newTrimming(&trimming, SHEAF_TRIMMING_ON) != SHEAF_OK) {
        sheaf_trace("<< Leaving createTrimmingObject \n");
        return SHEAF_OK;
    }
    static const struct {
        const char *jdf, *attribute;
    } kLengths[] = {
        {"Height", "trimming-height"},
        {"Width", "trimming-width"},
        {"TrimmingOffset", "trimming-offset"},
        {"velacrest:TrimmingOffsetWidth", "trimming-offset-width"},
        {"velacrest:TrimmingOffsetHeight", "trimming-offset-height"},
    };
    int type = 0;
    for (attribute_value_s **p = attrs; p && *p; ++p) {
        const attribute_value_s *a = *p;
        if (!belongs(a, docIndex, pageText)) continue;
        double value = 0;
        for (const auto &row : kLengths)
            if (std::strcmp(a->name, row.jdf) == 0 && convertStringToDouble(a->value, &value))
                setDoubleAttribute(trimming, row.attribute, value);
        if (std::strcmp(a->name, "velacrest:OutputBinOnly") == 0 || std::strcmp(a->name, "NoOp") == 0) {
            if (isTrue(a->value)) type = a->name[0] == 'N' ? SHEAF_TRIMMING_NONE : kTrimmingOutputBinOnly;
            setIntegerAttribute(trimming, "trimming-type", type);
        }
    }
    *object = trimming;
    sheaf_trace("<< Leaving createTrimmingObject \n");
    return SHEAF_OK;
}

/* readTrimmingParamsResource() - the job's trimming, its units and its page ranges'. */
SHEAF_API int readTrimmingParamsResource(DOMElement *element, sheaf_int_object_s *ticket) {
    sheaf_int_object_s *job = ticket ? getJob(ticket) : nullptr;
    if (!element || !job) return SHEAF_OK;
    sheaf_trace(">> Entering readTrimmingParamsResource \n");
    AttrList attrs;
    getAttrs(element, attrs.out());
    sheaf_int_object_s *trimming = nullptr;
    createTrimmingObject(&trimming, attrs.get(), nullptr, nullptr);
    if (trimming) takeObject(job, "job-trimming", trimming);
    readUnitsComment(element, job, "job-trimming-units", nullptr);
    int status = SHEAF_OK;
    AttrList partitions;
    getRunIndexLvlAttrs(element, partitions.out());
    AttrsByRange levels = byRange(partitions.get());
    PageRanges ranges(job);
    RangesRead done;
    for (const std::string &page : pageTextsOfAttrs(partitions.get())) {
        sheaf_int_object_s *range = ranges.find(page.c_str(), &status);
        if (!range || done.before(range, page.c_str(), &status)) continue;
        done.read(range, page.c_str(), status);
        trimming = nullptr;
        createTrimmingObject(&trimming, levels.of(page.c_str()), nullptr, nullptr);
        if (trimming) takeObject(range, "page-range-trimming", trimming);
    }
    if (ranges.commit() != SHEAF_OK) status = SHEAF_ERR_MEMORY;
    sheaf_trace("<< Leaving readTrimmingParamsResource \n");
    return status;
}

} // extern "C"
