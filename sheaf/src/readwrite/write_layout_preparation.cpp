/*
 * write_layout_preparation.cpp - the layout of a job in LayoutPreparationParams:
 * the page cells of the job and of its page ranges with the CellIndex, Side
 * and RunIndex partitions they open, the values job, documents and page
 * ranges share (the level writer), and the job-only layout values.
 */
#include "layout_internal.h"

#include "sheaf_keywords.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

using namespace sheaf::rw;
using namespace sheaf::layout;
using xercesc::DOMElement;

namespace sheaf::layout {

std::string rangeText(const sheaf_int_range_s *range) {
    char buffer[SHEAF_RANGE_TEXT_SIZE];
    const char *text = toStringRange(buffer, range);
    return text ? text : "";
}

std::string pageListText(sheaf_int_object_s *object, const char *name) {
    std::string text;
    for (void *p : objects(object, name)) {
        if (!text.empty()) text += ' ';
        text += rangeText(static_cast<sheaf_int_range_s *>(p));
    }
    return text;
}

bool isWholeRange(const sheaf_int_range_s *range) {
    return range && getLower(range) == 0 && getUpper(range) == -1;
}

bool attrValue(DOMElement *element, const char *name, std::string *out) {
    ElementAttr a(element, name);
    if (!a.value()) return false;
    *out = a.value();
    return true;
}

int setList(sheaf_int_object_s *object, const char *name, const char *valueType,
            const std::vector<void *> &values) {
    /* An empty set would leave an empty list where the object had none. */
    if (values.empty() && !hasValue(object, name)) return SHEAF_OK;
    sheaf_int_attr_s *attr = nullptr;
    int status = newAttribute(&attr, name, valueType, nullptr);
    size_t added = 0;
    for (; status == SHEAF_OK && added < values.size(); ++added)
        status = addValue(attr, values[added]);
    if (status == SHEAF_OK) status = set(object, attr);
    if (status != SHEAF_OK) {
        /* Objects and records were not taken; texts and cells stay the caller's. */
        for (void *v : values)
            freeValue(v, valueType);
    }
    destroyAttribute(attr);
    return status;
}

} // namespace sheaf::layout

namespace {

/* "%g %g" of two values. */
std::string pairText(double a, double b) {
    return formatDouble("%g", a) + " " + formatDouble("%g", b);
}

/* A double of the object; fallback when it reads as not set. */
double doubleOr(sheaf_int_object_s *obj, const char *name, double fallback, bool *set = nullptr) {
    double v = fallback;
    bool has = doubleValue(obj, name, &v);
    if (set) *set = *set || has;
    return has ? v : fallback;
}

/* An int of the object, or fallback when it reads as not set. */
int intOr(sheaf_int_object_s *obj, const char *name, int fallback) {
    int v = fallback;
    return intValue(obj, name, &v) ? v : fallback;
}

/* The stored value of a three-state switch (-1 not set) as "true"/"false". */
const char *switchText(sheaf_int_object_s *obj, const char *name) {
    int v = -1;
    if (!intValue(obj, name, &v) || (v != 0 && v != 1)) return nullptr;
    return getBooleanString(v);
}

/* Set one attribute and trace a DOM failure. */
void setTraced(DOMElement *element, const char *name, const char *value) {
    if (element && value) traceParserError(setAttr(element, name, value));
}

/* An element named name at the level of the partition texts under parent. */
DOMElement *levelElement(DOMElement *parent, const char *name, const char *runIndex,
                         const char *docIndex) {
    if (!parent) return nullptr;
    if (!runIndex && !docIndex) return appendElement(parent, name);
    element_info_s info{nullptr, name, docIndex, runIndex};
    parser_result_s r = !docIndex   ? addRunIndexLvlElement(parent, &info)
                        : !runIndex ? addDocIndexLvlElement(parent, &info)
                                    : addDocRunIndexLvlElement(parent, &info);
    traceParserError(r);
    return r.code == SHEAF_OK ? info.element : nullptr;
}

bool anyPartitionFlag(const jdf_template_info_s *c) {
    return c->cellIndexFlag || c->frontSideFlag || c->backSideFlag;
}

/*
 * The page-range partitions below the page-cell partitions of
 * LayoutPreparationParams, where a page range with page cells writes its
 * values: the RunIndex child of each CellIndex partition, of each Side
 * partition inside one, or of each Side partition.
 *
 * The page-cell partitions are laid out before any page range is written
 * and only page ranges add to them, so they are walked once and their
 * RunIndex children kept in an index; a page range costs as much as it has
 * partitions, not as much as all page ranges written before it.
 */
class PageCellPartitions {
  public:
    explicit PageCellPartitions(jdf_template_info_s *c) : context_(c) {
        bool side = c->frontSideFlag || c->backSideFlag;
        for (DOMElement *p : childrenNamed(getLayoutPreparationParams(c), kLPP)) {
            std::string value;
            if (c->cellIndexFlag && !side) {
                if (attrValue(p, kCellIndex, &value)) addTarget(p);
            } else if (c->cellIndexFlag) {
                if (!attrValue(p, kCellIndex, &value)) continue;
                for (DOMElement *q : childrenNamed(p, kLPP))
                    if (attrValue(q, kSide, &value)) addTarget(q);
            } else if (attrValue(p, kSide, &value)) {
                addTarget(p);
            }
        }
    }
    const jdf_template_info_s *context() const { return context_; }

    /* The partition runIndex in each page-cell partition, made where missing. */
    const std::vector<DOMElement *> &partitionsOf(const char *runIndex) {
        if (runIndex == current_) return partitions_;
        current_ = runIndex;
        partitions_.clear();
        for (Target &t : targets_) {
            auto found = t.runs.find(current_);
            if (found == t.runs.end()) {
                DOMElement *partition = appendElement(t.element, kLPP);
                if (!partition) continue;
                setTraced(partition, kRunIndex, runIndex);
                found = t.runs.emplace(current_, partition).first;
            }
            partitions_.push_back(found->second);
        }
        return partitions_;
    }

  private:
    struct Target {
        DOMElement *element;
        std::map<std::string, DOMElement *> runs; /* the first child of each RunIndex */
    };
    void addTarget(DOMElement *element) {
        Target t{element, {}};
        ElementList children;
        getElements(element, children.out());
        for (element_info_s *c : children) {
            std::string run;
            if (attrValue(c->element, kRunIndex, &run)) t.runs.emplace(run, c->element);
        }
        targets_.push_back(std::move(t));
    }
    jdf_template_info_s *context_;
    std::vector<Target> targets_;
    std::string current_;
    std::vector<DOMElement *> partitions_;
};

/* The index in use while page ranges are written (one write per thread at a time). */
thread_local PageCellPartitions *activePartitions = nullptr;

/* Makes an index active for its lifetime when page cells opened partitions,
 * it is needed and none is active for this context yet. */
class PartitionScope {
  public:
    explicit PartitionScope(jdf_template_info_s *c, bool needed = true) {
        if (!needed || !anyPartitionFlag(c) || (activePartitions && activePartitions->context() == c)) return;
        own_ = std::make_unique<PageCellPartitions>(c);
        previous_ = activePartitions;
        activePartitions = own_.get();
    }
    ~PartitionScope() {
        if (own_) activePartitions = previous_;
    }
    PartitionScope(const PartitionScope &) = delete;
    PartitionScope &operator=(const PartitionScope &) = delete;

  private:
    std::unique_ptr<PageCellPartitions> own_;
    PageCellPartitions *previous_ = nullptr;
};

/* The page-range partitions of runIndex below the page cells, when a page
 * range with page cells writes there; none otherwise. */
const std::vector<DOMElement *> *splitPartitions(jdf_template_info_s *c, int pageCells, const char *runIndex,
                                                 const char *docIndex) {
    if (pageCells != 1 || !runIndex || docIndex || !anyPartitionFlag(c) || !activePartitions ||
        activePartitions->context() != c)
        return nullptr;
    return &activePartitions->partitionsOf(runIndex);
}

/* The elements a level value goes into: one in each page-range partition
 * below the page cells when the page range has page cells, else the one
 * element of its level. */
std::vector<DOMElement *> levelElements(jdf_template_info_s *c, const char *name, int pageCells,
                                        const char *runIndex, const char *docIndex) {
    std::vector<DOMElement *> out;
    if (const std::vector<DOMElement *> *parts = splitPartitions(c, pageCells, runIndex, docIndex)) {
        for (DOMElement *p : *parts)
            if (DOMElement *e = appendElement(p, name)) out.push_back(e);
    } else if (runIndex && !docIndex) {
        ElementList list;
        addLPPRunIndexElement(c, name, runIndex, pageCells, list.out());
        for (element_info_s *e : list)
            if (e->element) out.push_back(e->element);
    } else if (DOMElement *e = levelElement(getLayoutPreparationParams(c), name, runIndex, docIndex)) {
        out.push_back(e);
    }
    return out;
}

void writeLPPAttr(jdf_template_info_s *c, const char *name, const std::string &value, int pageCells,
                  const char *runIndex, const char *docIndex) {
    if (const std::vector<DOMElement *> *parts = splitPartitions(c, pageCells, runIndex, docIndex)) {
        for (DOMElement *p : *parts)
            setTraced(p, name, value.c_str());
        return;
    }
    writeJDFAttr(c, name, value.c_str(), pageCells, runIndex, docIndex, getLayoutPreparationParams);
}

/* The Location of an output bin in the DigitalPrinting output component. */
DOMElement *addLocation(DOMElement *component, const char *condition, const char *runIndex,
                        const std::string &bin) {
    DOMElement *location = nullptr;
    if (!condition && !runIndex) {
        location = appendElement(component, "Location");
    } else {
        element_info_s info{nullptr, "Location", condition, runIndex};
        parser_result_s r = condition ? addConditionRunIndexLvlElement(component, &info)
                                      : addRunIndexLvlElement(component, &info);
        traceParserError(r);
        if (r.code == SHEAF_OK) location = info.element;
    }
    const char *mapped = getOutputBinString(bin.c_str());
    setTraced(location, "LocationName", mapped ? mapped : bin.c_str());
    return location;
}

/* The finishing and trapping writers take their attribute over. */
void passFinishing(void (*writer)(jdf_template_info_s *, sheaf_int_attr_s *, const char *, const char *),
                   jdf_template_info_s *c, sheaf_int_object_s *obj, const char *name,
                   const char *runIndex, const char *docIndex) {
    if (sheaf_int_attr_s *attr = ::get(obj, name)) writer(c, attr, runIndex, docIndex);
}

/* A job-only keyword on a resource, when the value has one. */
void writeJobKeyword(jdf_template_info_s *c, sheaf_int_object_s *job, const char *name,
                     const char *(*keyword)(int), const char *jdf, jdf_element_getter_fn getter) {
    int value = intOr(job, name, 0);
    if (const char *text = value ? keyword(value) : nullptr) setTraced(getter(c), jdf, text);
}

/* A job-only pair "%g %g" on LayoutPreparationParams when either value is set. */
void writeJobPair(jdf_template_info_s *c, sheaf_int_object_s *job, const char *nameX, const char *nameY,
                  const char *jdf) {
    bool set = false;
    double x = doubleOr(job, nameX, 0, &set);
    double y = doubleOr(job, nameY, 0, &set);
    if (set) setTraced(getLayoutPreparationParams(c), jdf, pairText(x, y).c_str());
}

/* The cells of the first range of a page cell, or none. */
const sheaf_int_range_s *cellsOf(sheaf_int_object_s *cell) {
    return static_cast<const sheaf_int_range_s *>(firstObject(cell, "page-cell-cells"));
}

bool sameRange(const sheaf_int_range_s *a, const sheaf_int_range_s *b) {
    return getLower(a) == getLower(b) && getUpper(a) == getUpper(b);
}

DOMElement *appendPartition(DOMElement *parent, const char *key, const std::string &value) {
    DOMElement *partition = appendElement(parent, kLPP);
    setTraced(partition, key, value.c_str());
    return partition;
}

} // namespace

extern "C" {

/*
 * findCellIndexElement() - the first CellIndex partition of the resource
 * with the range's text, or a new one appended with it.
 */
SHEAF_API DOMElement *findCellIndexElement(const sheaf_int_range_s *cells, DOMElement *resource) {
    if (!cells || !resource) return nullptr;
    std::string text = rangeText(cells);
    ElementList children;
    getElements(resource, children.out());
    for (element_info_s *child : children) {
        std::string value;
        if (isNamed(child, kLPP) && attrValue(child->element, kCellIndex, &value) && value == text)
            return child->element;
    }
    return appendPartition(resource, kCellIndex, text);
}

/* contatinsCellIndex() - 1 when the list holds a range equal to range, else 0. */
SHEAF_API int contatinsCellIndex(sheaf_int_range_s **cells, const sheaf_int_range_s *range) {
    if (!cells || !range) return 0;
    for (sheaf_int_range_s **p = cells; *p; ++p)
        if (sameRange(*p, range)) return 1;
    return 0;
}

/*
 * calculateRemainingCellIndex() - the cell ranges no range of the list
 * covers, up to count - 1 (open to the end for count 0).
 *
 * The ranges are sorted and merged first, so overlapping or unordered
 * page cells never make a covered cell or a range appear twice.
 */
SHEAF_API int calculateRemainingCellIndex(sheaf_int_range_s **cells, sheaf_int_range_s ***remaining,
                                          int count) {
    if (!remaining) return -1;
    *remaining = nullptr;
    struct Span {
        long lower, upper; /* upper < 0: open to the end */
    };
    std::vector<Span> spans;
    for (sheaf_int_range_s **p = cells; p && *p; ++p)
        if (!isWholeRange(*p)) spans.push_back({getLower(*p), getUpper(*p)});
    std::sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) { return a.lower < b.lower; });
    std::vector<Span> gaps;
    long next = 0;
    bool open = false; /* some range runs to the end: nothing trails it */
    for (const Span &s : spans) {
        if (next < s.lower) gaps.push_back({next, s.lower - 1});
        if (s.upper < 0) {
            open = true;
            break;
        }
        next = std::max(next, s.upper + 1);
    }
    if (!open && next > 0) {
        if (count == 0)
            gaps.push_back({next, -1});
        else if (next < count)
            gaps.push_back({next, static_cast<long>(count) - 1});
    }
    auto **out = static_cast<sheaf_int_range_s **>(std::calloc(gaps.size() + 1, sizeof(sheaf_int_range_s *)));
    if (!out) return -1;
    size_t n = 0;
    for (const Span &g : gaps) {
        if (newRange(&out[n], g.lower, g.upper) != SHEAF_OK) {
            for (size_t i = 0; i < n; ++i)
                destroyRange(out[i]);
            std::free(out);
            return -1;
        }
        ++n;
    }
    *remaining = out;
    return static_cast<int>(n);
}

/*
 * writePageCellElements() - the units of the trim size and the clip box
 * as "Description" comments naming the attribute they explain.
 */
SHEAF_API void writePageCellElements(sheaf_int_object_s *pageCell, DOMElement *element) {
    std::string units;
    if (stringValue(pageCell, "page-cell-trim-size-units", &units))
        addCommentWithAttribute(element, units.c_str(), "TrimSize");
    if (stringValue(pageCell, "page-cell-clip-box-units", &units))
        addCommentWithAttribute(element, units.c_str(), "ClipBox");
}

/*
 * writePageCellAttributes() - the marks, clip box, trim size, rotation, fit
 * policy and image shift of one page cell on its PageCell element.
 */
SHEAF_API void writePageCellAttributes(jdf_template_info_s *context, sheaf_int_object_s *pageCell,
                                       DOMElement *element) {
    if (!pageCell || !element) return;
    for (void *mark : objects(pageCell, "page-cell-marks"))
        writeMark(context, static_cast<sheaf_int_object_s *>(mark), element, nullptr, nullptr);

    bool clip = false;
    double llx = doubleOr(pageCell, "page-cell-clip-box-lower-left-x", 0, &clip);
    double lly = doubleOr(pageCell, "page-cell-clip-box-lower-left-y", 0, &clip);
    double urx = doubleOr(pageCell, "page-cell-clip-box-upper-right-x", 0, &clip);
    double ury = doubleOr(pageCell, "page-cell-clip-box-upper-right-y", 0, &clip);
    if (clip) setTraced(element, "ClipBox", (pairText(llx, lly) + " " + pairText(urx, ury)).c_str());

    double tx = doubleOr(pageCell, "page-cell-trim-size-x", 0);
    double ty = doubleOr(pageCell, "page-cell-trim-size-y", 0);
    if (tx != 0 || ty != 0) setTraced(element, "TrimSize", pairText(tx, ty).c_str());

    int rotation = intOr(pageCell, "page-cell-rotation", 0);
    if (rotation != 0) setTraced(element, "Rotate", getPageRotationString(rotation));

    int fit = intOr(pageCell, "page-cell-fit-policy", 0);
    bool rotatePolicy = hasValue(pageCell, "page-cell-rotate-policy");
    const char *toBindingEdge = switchText(pageCell, "page-cell-rotate-to-match-binding-edge");
    if (fit != 0 || rotatePolicy || toBindingEdge) {
        DOMElement *policy = appendElement(element, "FitPolicy");
        if (fit != 0) setTraced(policy, "SizePolicy", getFitPolicyString(fit));
        if (rotatePolicy)
            setTraced(policy, "RotatePolicy", getRotatePolicyString(intOr(pageCell, "page-cell-rotate-policy", 0)));
        setTraced(policy, "velacrest:RotateToMatchBindingEdge", toBindingEdge);
    }

    /* A shift is written only as a complete pair. */
    const double unset = 999999.0;
    double bx = doubleOr(pageCell, "page-cell-image-shift-back-x", unset);
    double by = doubleOr(pageCell, "page-cell-image-shift-back-y", unset);
    double fx = doubleOr(pageCell, "page-cell-image-shift-front-x", unset);
    double fy = doubleOr(pageCell, "page-cell-image-shift-front-y", unset);
    int px = intOr(pageCell, "page-cell-fit-policy-position-x", 0);
    int py = intOr(pageCell, "page-cell-fit-policy-position-y", 0);
    bool back = bx != unset && by != unset;
    bool front = fx != unset && fy != unset;
    if (back || front || (px != 0 && py != 0)) {
        DOMElement *shift = appendElement(element, "ImageShift");
        if (back) setTraced(shift, "ShiftBack", pairText(bx, by).c_str());
        if (front) setTraced(shift, "ShiftFront", pairText(fx, fy).c_str());
        if (px != 0) setTraced(shift, "PositionX", getFitPolicyReferenceString(px));
        if (py != 0) setTraced(shift, "PositionY", getFitPolicyReferenceString(py));
    }
}

/* writePageCell() - a PageCell under parent, its values, then its unit comments. */
SHEAF_API void writePageCell(jdf_template_info_s *context, sheaf_int_object_s *pageCell,
                             DOMElement *parent) {
    DOMElement *element = appendElement(parent, kPageCell);
    if (!element) return;
    writePageCellAttributes(context, pageCell, element);
    writePageCellElements(pageCell, element);
}

/*
 * writePageCellPartitions() - the PartIDKeys and the CellIndex and Side
 * partitions the job's page cells open, with the job's page cells in them,
 * and the empty partitions that receive the page ranges' page cells.
 */
SHEAF_API void writePageCellPartitions(jdf_template_info_s *context, sheaf_int_object_s *job) {
    if (!context || !job) return;
    int x = 0, y = 0;
    bool hasX = intValue(job, "job-number-up-x", &x), hasY = intValue(job, "job-number-up-y", &y);
    int count = hasX || hasY ? (hasX ? x : 1) * (hasY ? y : 1) : 0;

    for (void *range : objects(job, "job-page-ranges"))
        if (hasValue(static_cast<sheaf_int_object_s *>(range), "page-range-page-cells"))
            context->pageRangeCellsFlag = 1;

    std::vector<sheaf_int_object_s *> cells;
    std::vector<const sheaf_int_range_s *> cellList; /* distinct ranges, first appearance first */
    for (void *p : objects(job, "job-page-cells")) {
        auto *cell = static_cast<sheaf_int_object_s *>(p);
        cells.push_back(cell);
        if (const sheaf_int_range_s *r = cellsOf(cell)) {
            if (std::none_of(cellList.begin(), cellList.end(),
                             [r](const sheaf_int_range_s *q) { return sameRange(q, r); }))
                cellList.push_back(r);
            if (!isWholeRange(r)) context->cellIndexFlag = 1;
        }
        int side = 0;
        if (intValue(cell, "page-cell-sheet-side", &side)) {
            if (side == 2) context->frontSideFlag = 1;
            if (side == 1) context->backSideFlag = 1;
        }
    }
    bool anySide = context->frontSideFlag || context->backSideFlag;
    if (!context->cellIndexFlag && !context->pageRangeCellsFlag && !anySide) {
        /* Nothing opens partitions; the cells go straight into the resource. */
    } else {
        std::string keys;
        if (context->cellIndexFlag) keys += "CellIndex ";
        if (anySide) keys += "Side ";
        if (context->pageRangeCellsFlag) keys += "RunIndex ";
        setTraced(getLayoutPreparationParams(context), "PartIDKeys", keys.c_str());
    }

    DOMElement *lpp = getLayoutPreparationParams(context);
    for (sheaf_int_object_s *cell : cells) {
        const sheaf_int_range_s *r = cellsOf(cell);
        int side = 0;
        bool hasSide = intValue(cell, "page-cell-sheet-side", &side);
        DOMElement *cellPartition = r && !isWholeRange(r) ? findCellIndexElement(r, lpp) : nullptr;
        if (!hasSide) {
            if (cellPartition)
                writePageCell(context, cell, cellPartition);
            else if (r)
                writePageCell(context, cell, lpp);
            continue;
        }
        DOMElement *sideParent = cellPartition ? cellPartition : lpp;
        const char *text = getSheetSideString(side);
        if (!text) continue;
        writePageCell(context, cell, appendPartition(sideParent, kSide, text));
        if (context->pageRangeCellsFlag)
            appendPartition(sideParent, kSide, side == 1 ? "Front" : "Back");
    }

    if (context->cellIndexFlag && context->pageRangeCellsFlag) {
        std::vector<sheaf_int_range_s *> list;
        for (const sheaf_int_range_s *r : cellList)
            list.push_back(const_cast<sheaf_int_range_s *>(r));
        list.push_back(nullptr);
        sheaf_int_range_s **remaining = nullptr;
        calculateRemainingCellIndex(list.data(), &remaining, count);
        for (sheaf_int_range_s **p = remaining; p && *p; ++p) {
            DOMElement *partition = appendPartition(lpp, kCellIndex, rangeText(*p));
            if (anySide && partition) {
                appendPartition(partition, kSide, "Back");
                appendPartition(partition, kSide, "Front");
            }
            destroyRange(*p);
        }
        std::free(remaining);
    }
}

/*
 * findImageShiftElement() - the ImageShift of a level: the job's single
 * one, or a new one in the DocIndex, DocIndex/DocRunIndex or RunIndex
 * partition.
 */
SHEAF_API DOMElement *findImageShiftElement(jdf_template_info_s *context, element_info_s *record,
                                            const char *runIndex, const char *docIndex) {
    DOMElement *element = nullptr;
    if (!runIndex && !docIndex) {
        element = getJobImageShiftElement(context);
        if (!element) sheaf_trace("parser_error %i, \n", SHEAF_ERR_MEMORY);
    } else {
        element = levelElement(getLayoutPreparationParams(context), "ImageShift", runIndex, docIndex);
    }
    if (record) record->element = element;
    return element;
}

/* writeFitPolicy() - the FitPolicy of a level, when it has a fit or rotate policy. */
SHEAF_API void writeFitPolicy(jdf_template_info_s *context, sheaf_int_object_s *object, int pageCells,
                              const char *runIndex, const char *docIndex) {
    bool fit = hasValue(object, "fit-policy");
    bool rotate = hasValue(object, "job-rotate-policy");
    if (!fit && !rotate) return;
    int size = intOr(object, "fit-policy", 0);
    const char *toBindingEdge = switchText(object, "job-rotate-to-match-binding-edge");
    for (DOMElement *policy : levelElements(context, "FitPolicy", pageCells, runIndex, docIndex)) {
        if (size != 0) setTraced(policy, "SizePolicy", getFitPolicyString(size));
        if (rotate) setTraced(policy, "RotatePolicy", getRotatePolicyString(intOr(object, "job-rotate-policy", 0)));
        setTraced(policy, "velacrest:RotateToMatchBindingEdge", toBindingEdge);
    }
}

/* writeImageShiftElement() - the ImageShift of a level, when it has a position or shift. */
SHEAF_API void writeImageShiftElement(jdf_template_info_s *context, sheaf_int_object_s *object,
                                      int pageCells, const char *runIndex, const char *docIndex) {
    bool px = hasValue(object, "fit-policy-position-x"), py = hasValue(object, "fit-policy-position-y");
    bool back = false, front = false;
    double bx = doubleOr(object, "image-shift-back-x", 0, &back);
    double by = doubleOr(object, "image-shift-back-y", 0, &back);
    double fx = doubleOr(object, "image-shift-front-x", 0, &front);
    double fy = doubleOr(object, "image-shift-front-y", 0, &front);
    if (!px && !py && !back && !front) return;
    std::vector<DOMElement *> targets;
    if (pageCells == 1) {
        targets = levelElements(context, "ImageShift", pageCells, runIndex, docIndex);
    } else if (DOMElement *e = findImageShiftElement(context, nullptr, runIndex, docIndex)) {
        targets.push_back(e);
    }
    for (DOMElement *shift : targets) {
        if (px) setTraced(shift, "PositionX", getFitPolicyReferenceString(intOr(object, "fit-policy-position-x", 0)));
        if (py) setTraced(shift, "PositionY", getFitPolicyReferenceString(intOr(object, "fit-policy-position-y", 0)));
        if (back) setTraced(shift, "ShiftBack", pairText(bx, by).c_str());
        if (front) setTraced(shift, "ShiftFront", pairText(fx, fy).c_str());
    }
}

/*
 * writeAbstractJobDocPageAttributes() - the level writer. The partition
 * texts decide the level: none for the job, docIndex for a document,
 * runIndex (its page list) for a page range.
 */
SHEAF_API void writeAbstractJobDocPageAttributes(jdf_template_info_s *context,
                                                 sheaf_int_object_s *object, const char *runIndex,
                                                 const char *docIndex) {
    if (!context || !object) return;
    const char *R = runIndex, *D = docIndex;
    int pageCells = 0;
    std::vector<void *> cells = R ? objects(object, "page-range-page-cells") : std::vector<void *>();
    pageCells = cells.empty() ? 0 : 1;
    PartitionScope scope(context, pageCells == 1);
    if (R) {
        for (void *cell : cells)
            for (DOMElement *e : levelElements(context, kPageCell, pageCells, R, D))
                writePageCellAttributes(context, static_cast<sheaf_int_object_s *>(cell), e);
    }

    if (auto *media = static_cast<sheaf_int_object_s *>(firstObject(object, "media"))) {
        DOMElement *parents[] = {getDigitalPrintingParams(context), nullptr};
        writeMedia(context, media, parents, R, D);
    }
    writeFitPolicy(context, object, pageCells, R, D);
    writeImageShiftElement(context, object, pageCells, R, D);
    for (void *mark : objects(object, "marks"))
        writeMark(context, static_cast<sheaf_int_object_s *>(mark), getLayoutPreparationParams(context), R, nullptr);

    int sides = intOr(object, "sides", 0);
    if (sides != 0)
        if (const char *text = getSideString(sides)) writeLPPAttr(context, "Sides", text, pageCells, R, D);

    const struct {
        const char *attribute, *jdf;
    } device[] = {{"destination-name", "DeviceID"},
                  {"destination-manufacturer", "Manufacturer"},
                  {"destination-model", "ModelNumber"}};
    for (const auto &d : device) {
        std::string text;
        if (stringValue(object, d.attribute, &text)) writeJDFAttr(context, d.jdf, text.c_str(), 0, R, D, getDevice);
    }

    passFinishing(writeBinding, context, object, "binding", R, D);
    passFinishing(writeFolding, context, object, "folding", R, D);
    passFinishing(writeHoleMaking, context, object, "hole-making", R, D);
    passFinishing(writeStitching, context, object, "stitching", R, D);
    passFinishing(writeTrapping, context, object, "trapping", R, D);
    passFinishing(writeTrimming, context, object, "trimming", R, D);

    int x = 0, y = 0;
    bool hasX = intValue(object, "number-up-x", &x), hasY = intValue(object, "number-up-y", &y);
    std::string numberUp;
    if (hasX || hasY) {
        numberUp = formatInt(hasX ? x : 1) + " " + formatInt(hasY ? y : 1);
        writeLPPAttr(context, "NumberUp", numberUp, pageCells, R, D);
    }
    bool box = false;
    double llx = doubleOr(object, "number-up-scb-lower-left-x", 0, &box);
    double lly = doubleOr(object, "number-up-scb-lower-left-y", 0, &box);
    double urx = doubleOr(object, "number-up-scb-upper-right-x", 0, &box);
    double ury = doubleOr(object, "number-up-scb-upper-right-y", 0, &box);
    if (box) writeLPPAttr(context, "SurfaceContentsBox", pairText(llx, lly) + " " + pairText(urx, ury), pageCells, R, D);
    int direction = intOr(object, "number-up-presentation-direction", 0);
    if (const char *text = direction ? getPresentationDirectionString(direction) : nullptr)
        writeLPPAttr(context, "PresentationDirection", text, pageCells, R, D);
    if (!numberUp.empty() && intOr(object, "number-up-copies", 0) == 1)
        writeLPPAttr(context, "StepRepeat", numberUp + " 1", pageCells, R, D);
    std::string distribution;
    if (stringValue(object, "number-up-distribution", &distribution)) {
        const char *mapped = getNumberUpDistributionString(distribution.c_str());
        writeLPPAttr(context, "PageDistributionScheme", mapped && *mapped ? mapped : distribution, pageCells, R, D);
    }
    int rotation = intOr(object, "page-rotation", 0);
    if (const char *text = rotation ? getPageRotationString(rotation) : nullptr)
        writeLPPAttr(context, "Rotate", text, pageCells, R, D);

    /* Job-only values: a document or page range has no such attribute. */
    DOMElement *dpp = nullptr;
    auto onDPP = [&](const char *name, const char *value) {
        if (!value) return;
        if (!dpp) dpp = getDigitalPrintingParams(context);
        setTraced(dpp, name, value);
    };
    int delivery = intOr(object, "job-delivery-method", 0);
    onDPP("velacrest:DeliveryMethod", delivery ? getDeliveryMethodString(delivery) : nullptr);
    int carriage = intOr(object, "job-carriage-control-type", 0);
    onDPP("velacrest:CarriageControlType", carriage ? getCarriageControlTypeString(carriage) : nullptr);
    onDPP("velacrest:EjectToFrontFace", switchText(object, "job-eject-to-front-face"));
    std::string text;
    if (stringValue(object, "job-pin", &text)) setTraced(getComponent(context), "velacrest:PIN", text.c_str());
    if (stringValue(object, "job-snapshot-name", &text))
        setTraced(getJDFElement(context), "velacrest:SnapshotName", text.c_str());
    onDPP("velacrest:TableReferenceChars", switchText(object, "job-table-reference-chars"));
    onDPP("velacrest:UseRIPSpool", switchText(object, "job-use-rip-spool"));

    if (!R && stringValue(object, "job-output-bin-name-unused-tabs", &text)) {
        context->unusedTabsFlag = 1;
        addLocation(getComponent(context), "velacrest:UnusedTabs", nullptr, text);
    }
    if (stringValue(object, "output-bin-name", &text)) {
        DOMElement *component = getComponent(context);
        if (!R)
            addLocation(component, nullptr, nullptr, text);
        else
            addLocation(component, context->unusedTabsFlag ? "Good" : nullptr, R, text);
    }
}

/*
 * writePageRangeAttributes() - the level writer for each page range, its
 * page list as RunIndex text. The text is as long as the list, so two page
 * ranges never meet in one partition; a page range without pages has no
 * partition to go to and is left out.
 */
SHEAF_API void writePageRangeAttributes(jdf_template_info_s *context, sheaf_int_attr_s *pageRanges,
                                        const char *docIndex) {
    if (!context || !pageRanges) return;
    PartitionScope scope(context, context->pageRangeCellsFlag != 0);
    for (int i = 0; i < getNumValues(pageRanges); ++i) {
        auto *range = static_cast<sheaf_int_object_s *>(sheaf::pointerAt(pageRanges, i));
        if (!range) continue;
        std::string pages = pageListText(range, "page-range-pages");
        if (pages.empty()) continue;
        writeAbstractJobDocPageAttributes(context, range, pages.c_str(), docIndex);
    }
}

/* writePageRanges() - the job's page ranges, whatever job-level-pages says. */
SHEAF_API void writePageRanges(jdf_template_info_s *context, sheaf_int_object_s *job) {
    Attr ranges(job, "job-page-ranges");
    writePageRangeAttributes(context, ranges.get(), nullptr);
}

/* writeBindingEdge() - BindingEdge of the job. */
SHEAF_API void writeBindingEdge(jdf_template_info_s *context, sheaf_int_object_s *job) {
    writeJobKeyword(context, job, "job-binding-edge", getBindingEdgeString, "BindingEdge", getLayoutPreparationParams);
}

/* writePresentationOrder() - the job's cell order as blank-separated integers. */
SHEAF_API void writePresentationOrder(jdf_template_info_s *context, sheaf_int_object_s *job) {
    Attr order(job, "job-number-up-presentation-order");
    std::string text;
    for (void *p : order.pointers()) {
        if (!text.empty()) text += ' ';
        text += formatInt(*static_cast<int32_t *>(p));
    }
    if (!text.empty()) setTraced(getLayoutPreparationParams(context), "velacrest:PresentationOrder", text.c_str());
}

/* writeImplicitGutter() - ImplicitGutter of the job. */
SHEAF_API void writeImplicitGutter(jdf_template_info_s *context, sheaf_int_object_s *job) {
    writeJobPair(context, job, "job-number-up-gutter-x", "job-number-up-gutter-y", "ImplicitGutter");
}

/* writeNumberUpFitBox() - velacrest:FitBox of the job. */
SHEAF_API void writeNumberUpFitBox(jdf_template_info_s *context, sheaf_int_object_s *job) {
    writeJobKeyword(context, job, "job-number-up-fit-box", getNumberUpFitBoxString, "velacrest:FitBox",
                    getLayoutPreparationParams);
}

/* writeFinishingAndCreep() - FinishingOrder and CreepValue of the job. */
SHEAF_API void writeFinishingAndCreep(jdf_template_info_s *context, sheaf_int_object_s *job) {
    writeJobKeyword(context, job, "job-number-up-finishing-order", getFinishingOrderString, "FinishingOrder",
                    getLayoutPreparationParams);
    writeJobPair(context, job, "job-number-up-creep-x", "job-number-up-creep-y", "CreepValue");
}

/* writeDoubleImposition() - the cell a double imposition rotates. */
SHEAF_API void writeDoubleImposition(jdf_template_info_s *context, sheaf_int_object_s *job) {
    writeJobKeyword(context, job, "job-number-up-double-imposition-cell-to-rotate", getCellToRotateString,
                    "velacrest:DoubleImpositionCellToRotate", getLayoutPreparationParams);
}

/* writeResolutionImage() - the image resolution, only with both values. */
SHEAF_API void writeResolutionImage(jdf_template_info_s *context, sheaf_int_object_s *job) {
    int x = 0, y = 0;
    if (!intValue(job, "job-resolution-image-x", &x) || !intValue(job, "job-resolution-image-y", &y)) return;
    DOMElement *resolution = appendElement(getInterpretingParams(context), "ObjectResolution");
    setTraced(resolution, "Resolution", (formatInt(x) + " " + formatInt(y)).c_str());
    setTraced(resolution, "SourceObjects", "ImagePhotographic");
}

/* writeMirrorAttribute() - MirrorAround of the job. */
SHEAF_API void writeMirrorAttribute(jdf_template_info_s *context, sheaf_int_object_s *job) {
    writeJobKeyword(context, job, "job-mirror-surface", getMirrorString, "MirrorAround", getInterpretingParams);
}

} // extern "C"
