/*
 * read_layout_preparation_params.cpp - LayoutPreparationParams back into
 * the job, its documents and page ranges (the level walk with its setter),
 * the page cells of page ranges, and the job's page cells with the CellIndex
 * and Side partitions that hold them.
 */
#include "layout_internal.h"
#include "read_internal.h"

#include "sheaf_keywords.h"

#include <cstring>
#include <map>

using namespace sheaf::rw;
using namespace sheaf::layout;
using xercesc::DOMElement;

namespace {

enum class Level { Job, Document, PageRange };

Level levelOf(sheaf_int_object_s *target) {
    const char *type = getObjectType(target);
    if (type && std::strcmp(type, "SHEAF_JOB") == 0) return Level::Job;
    if (type && std::strcmp(type, "SHEAF_DOCUMENT") == 0) return Level::Document;
    return Level::PageRange;
}

const char *prefixOf(Level level) {
    return level == Level::Job ? "job-" : level == Level::Document ? "document-" : "page-range-";
}

/* A value whose setting the object refuses is traced by the object model
 * and dropped; reading goes on. */
void setInt(sheaf_int_object_s *obj, const std::string &name, int value) {
    setIntegerAttribute(obj, name.c_str(), value);
}

/* The pair and four-number setters split their text in place. */
void setPair(sheaf_int_object_s *obj, const char *text, const std::string &x, const std::string &y) {
    std::string copy = text ? text : "";
    setPairDoubleAttrs(&obj, copy.data(), x.c_str(), y.c_str());
}

void setFour(sheaf_int_object_s *obj, const char *text, const std::string &stem) {
    std::string copy = text ? text : "";
    setFourDoubleAttrs(obj, copy.data(), (stem + "lower-left-x").c_str(), (stem + "lower-left-y").c_str(),
                       (stem + "upper-right-x").c_str(), (stem + "upper-right-y").c_str());
}

/* A fit policy's values onto a target under the given names (none: not read). */
void readFitPolicy(DOMElement *element, sheaf_int_object_s *target, const char *size, const char *rotate,
                   const char *toBindingEdge) {
    AttrList attrs;
    getAttrs(element, attrs.out());
    for (attribute_value_s *a : attrs) {
        if (size && sameText(a->name, "SizePolicy")) setIntegerAttribute(target, size, fromStrGetFitPolicy(a->value));
        if (rotate && sameText(a->name, "RotatePolicy")) setIntegerAttribute(target, rotate, fromStrGetRotatePolicy(a->value));
        if (toBindingEdge && sameText(a->name, "velacrest:RotateToMatchBindingEdge"))
            setIntegerAttribute(target, toBindingEdge, fromStrGetBoolean(a->value));
    }
}

/* An image shift's values onto a target: stem + "fit-policy-position-x" and so on. */
void readImageShift(DOMElement *element, sheaf_int_object_s *target, const std::string &stem) {
    AttrList attrs;
    getAttrs(element, attrs.out());
    for (attribute_value_s *a : attrs) {
        if (sameText(a->name, "PositionX")) setInt(target, stem + "fit-policy-position-x", fromStrGetFitPolicyReference(a->value));
        if (sameText(a->name, "PositionY")) setInt(target, stem + "fit-policy-position-y", fromStrGetFitPolicyReference(a->value));
        if (sameText(a->name, "ShiftBack")) setPair(target, a->value, stem + "image-shift-back-x", stem + "image-shift-back-y");
        if (sameText(a->name, "ShiftFront")) setPair(target, a->value, stem + "image-shift-front-x", stem + "image-shift-front-y");
    }
}

/* The blank-separated numbers of a text, as texts. */
std::vector<std::string> numbers(const char *text) { return splitTokens(text, " "); }

/* A new page cell over the cells of text ("0 ~ -1" when none), with its sheet side. */
sheaf_int_object_s *newCell(const char *cells, int side) {
    sheaf_int_range_s *range = nullptr;
    int status = cells ? newRangeFromString(&range, cells) : newRange(&range, 0, -1);
    if (status != SHEAF_OK) return nullptr;
    sheaf_int_object_s *cell = nullptr;
    if (newPageCellInfo(&cell, range) != SHEAF_OK) return nullptr;
    if (side) setIntegerAttribute(cell, "page-cell-sheet-side", side);
    return cell;
}


/*
 * The job's page ranges by their first range while one resource is read.
 * The page ranges with page cells stand again in every CellIndex and Side
 * partition, so each is looked up many times; only this reader adds page
 * ranges meanwhile. New page ranges are kept aside and appended to the job
 * in one set at the end, in the order they were met, so neither lookups
 * nor appends grow with the page ranges read before.
 */
class PageRangeIndex {
  public:
    explicit PageRangeIndex(sheaf_int_object_s *job) : job_(job) {
        for (void *p : objects(job, "job-page-ranges")) {
            auto *range = static_cast<sheaf_int_object_s *>(p);
            if (auto *first = static_cast<sheaf_int_range_s *>(firstObject(range, "page-range-pages")))
                ranges_.emplace(std::make_pair(getLower(first), getUpper(first)), range); /* the first one counts */
        }
    }
    /* On failure the job keeps its list and the new page ranges go. */
    ~PageRangeIndex() { appendValues(job_, "job-page-ranges", VT_OBJECT, added_); }
    PageRangeIndex(const PageRangeIndex &) = delete;
    PageRangeIndex &operator=(const PageRangeIndex &) = delete;
    sheaf_int_object_s *job() const { return job_; }
    sheaf_int_object_s *find(const char *pageText) {
        long lower = 0, upper = 0;
        pageTextRange(pageText, &lower, &upper);
        auto found = ranges_.find({lower, upper});
        if (found != ranges_.end()) return found->second;
        sheaf_int_range_s *pages = nullptr;
        sheaf_int_object_s *range = nullptr;
        if (newRange(&pages, lower, upper) != SHEAF_OK) return nullptr; /* no valid range: none made */
        if (newPageRange(&range, pages, nullptr) != SHEAF_OK) {
            destroyRange(pages);
            return nullptr;
        }
        added_.push_back(range);
        ranges_.emplace(std::make_pair(lower, upper), range);
        return range;
    }

  private:
    sheaf_int_object_s *job_;
    std::vector<void *> added_;
    std::map<std::pair<long, long>, sheaf_int_object_s *> ranges_;
};

thread_local PageRangeIndex *activeRanges = nullptr;

/* The job's page range of a page text, found or made. */
sheaf_int_object_s *pageRangeOf(sheaf_int_object_s *job, const char *pageText) {
    if (activeRanges && activeRanges->job() == job) return activeRanges->find(pageText);
    sheaf_int_object_s *range = nullptr;
    return findPageRangeObject(&range, job, pageText) == SHEAF_OK ? range : nullptr;
}

} // namespace

extern "C" {

/*
 * setLPAttrsToObject() - the level setter: of the records that belong to
 * the level, the layout values the target's kind carries.
 */
SHEAF_API int setLPAttrsToObject(sheaf_int_object_s **target, attribute_value_s **attrs,
                                 element_info_s **elements, const char *docIndex,
                                 const char *pageText, id_element_s **mediaList) {
    sheaf_trace(">> Entering setLPAttrsToObject \n");
    if (!target || !*target) return SHEAF_OK;
    sheaf_int_object_s *obj = *target;
    Level level = levelOf(obj);
    std::string p = prefixOf(level);
    bool job = level == Level::Job, doc = level == Level::Document, range = level == Level::PageRange;
    bool topLevel = !docIndex && !pageText;
    std::vector<std::string> numberUp;
    bool haveNumberUp = false;
    for (attribute_value_s **ap = attrs; ap && *ap; ++ap) {
        attribute_value_s *a = *ap;
        if (!a->name || !a->value || !shouldRead(docIndex, pageText, a->firstLvlValue, a->secondLvlValue)) continue;
        const char *n = a->name, *v = a->value;
        if (sameText(n, "Sides")) {
            setInt(obj, p + "sides", fromStrGetSide(v));
        } else if (sameText(n, "NumberUp")) {
            numberUp = numbers(v);
            haveNumberUp = true;
            int value = 0;
            if (!docIndex && !doc) {
                if (numberUp.size() > 0 && convertStringToInt(numberUp[0].c_str(), &value)) setInt(obj, p + "number-up-x", value);
                if (numberUp.size() > 1 && convertStringToInt(numberUp[1].c_str(), &value)) setInt(obj, p + "number-up-y", value);
            }
        } else if (sameText(n, "SurfaceContentsBox")) {
            if (!doc) setFour(obj, v, p + "number-up-scb-");
        } else if (sameText(n, "PresentationDirection")) {
            if (!doc) setInt(obj, p + "number-up-presentation-direction", fromStrGetPresentationDirection(v));
        } else if (sameText(n, "StepRepeat")) {
            if (!haveNumberUp) continue;
            std::vector<std::string> step = numbers(v);
            if (job && step.size() == 3 && numberUp.size() >= 2 && step[0] == numberUp[0] && step[1] == numberUp[1])
                setInt(obj, "job-number-up-copies", 1);
            haveNumberUp = false; /* only the first StepRepeat after a NumberUp counts */
        } else if (sameText(n, "PageDistributionScheme")) {
            if (!doc) setStringAttribute(obj, (p + "number-up-distribution").c_str(), fromStrGetNumberUpDistribution(v));
        } else if (sameText(n, "Rotate")) {
            setInt(obj, p + "page-rotation", fromStrGetPageRotation(v));
        } else if (sameText(n, "PageOrder")) {
            if (!range) setInt(obj, p + "page-order", fromStrGetPageOrder(v));
        } else if (!job) {
            continue;
        } else if (sameText(n, "BindingEdge")) {
            if (topLevel) setInt(obj, "job-binding-edge", fromStrGetBindingEdge(v));
        } else if (sameText(n, "velacrest:PresentationOrder")) {
            if (!topLevel) continue;
            sheaf_int_attr_s *order = nullptr;
            if (newAttribute(&order, "job-number-up-presentation-order", VT_INTEGER_LIST, nullptr) != SHEAF_OK) continue;
            int last = 0;
            for (const std::string &token : numbers(v)) {
                int value = 0;
                if (convertStringToInt(token.c_str(), &value)) last = value;
                int32_t cell = last;
                addValue(order, &cell);
            }
            set(obj, order);
            destroyAttribute(order);
        } else if (sameText(n, "velacrest:PageRangeImposition")) {
            if (topLevel) setInt(obj, "job-page-range-imposition", fromStrGetPageRangeImposition(v));
        } else if (sameText(n, "FinishingOrder")) {
            setInt(obj, "job-number-up-finishing-order", fromStrGetFinishingOrder(v));
        } else if (sameText(n, "velacrest:DoubleImpositionCellToRotate")) {
            setInt(obj, "job-number-up-double-imposition-cell-to-rotate", fromStrGetCellToRotate(v));
        } else if (sameText(n, "velacrest:FitBox")) {
            setInt(obj, "job-number-up-fit-box", fromStrGetNumberUpFitBox(v));
        } else if (sameText(n, "CreepValue")) {
            setPair(obj, v, "job-number-up-creep-x", "job-number-up-creep-y");
        } else if (sameText(n, "ImplicitGutter")) {
            setPair(obj, v, "job-number-up-gutter-x", "job-number-up-gutter-y");
        } else if (sameText(n, "Status") && sameText(v, "Unavailable")) {
            if (auto *retain = static_cast<sheaf_int_object_s *>(firstObject(obj, "job-retain")))
                setIntegerAttribute(retain, "retain-print-first", 0);
        }
    }
    JobSheets sheets(obj);
    for (element_info_s **ep = elements; ep && *ep; ++ep) {
        element_info_s *e = *ep;
        if (!shouldRead(docIndex, pageText, e->firstLvlValue, e->secondLvlValue)) continue;
        if (isNamed(e, "FitPolicy")) {
            readFitPolicy(e->element, obj, (p + "fit-policy").c_str(), job ? "job-rotate-policy" : nullptr,
                          job && topLevel ? "job-rotate-to-match-binding-edge" : nullptr);
        } else if (isNamed(e, "ImageShift")) {
            if (job) readUnitsComment(e->element, obj, "job-image-shift-units", nullptr);
            readImageShift(e->element, obj, p);
        } else if (isNamed(e, "InsertSheet")) {
            sheets.read(e, mediaList);
        }
    }
    sheets.commit();
    sheaf_trace("<< Leaving setLPAttrsToObject \n");
    return SHEAF_OK;
}

/* getPageCellElement() - the first PageCell child of the element, or NULL. */
SHEAF_API DOMElement *getPageCellElement(DOMElement *element) { return firstChildNamed(element, kPageCell); }

/* readPageCellElement() - marks, units, rotation, sizes, fit policy and image shift of a page cell. */
SHEAF_API int readPageCellElement(DOMElement *element, sheaf_int_object_s *pageCell) {
    sheaf_trace(">> Entering readPageCell \n");
    readMark(element, pageCell, "page-cell-marks");
    readUnitsComment(element, pageCell, "page-cell-clip-box-units", "ClipBox");
    readUnitsComment(element, pageCell, "page-cell-trim-size-units", "TrimSize");
    AttrList attrs;
    getAttrs(element, attrs.out());
    for (attribute_value_s *a : attrs) {
        if (sameText(a->name, "Rotate")) setInt(pageCell, "page-cell-rotation", fromStrGetPageRotation(a->value));
        if (sameText(a->name, "TrimSize")) setPair(pageCell, a->value, "page-cell-trim-size-x", "page-cell-trim-size-y");
        if (sameText(a->name, "ClipBox")) setFour(pageCell, a->value, "page-cell-clip-box-");
    }
    ElementList children;
    getElements(element, children.out());
    for (element_info_s *c : children) {
        if (isNamed(c, "ImageShift")) readImageShift(c->element, pageCell, "page-cell-");
        if (isNamed(c, "FitPolicy"))
            readFitPolicy(c->element, pageCell, "page-cell-fit-policy", "page-cell-rotate-policy",
                          "page-cell-rotate-to-match-binding-edge");
    }
    sheaf_trace("<< Leaving readPageCell \n");
    return SHEAF_OK;
}

/*
 * readPageRangeLPP() - each RunIndex partition directly under the element
 * into the job's page ranges of its page list: marks, the last page cell,
 * and the partition's values.
 */
SHEAF_API int readPageRangeLPP(DOMElement *element, sheaf_int_object_s *job, id_element_s **mediaList) {
    for (DOMElement *partition : childrenNamed(element, kLPP)) {
        std::string run;
        if (!attrValue(partition, kRunIndex, &run)) continue;
        char **texts = nullptr;
        if (parsePages(run.c_str(), &texts) != SHEAF_OK || !texts) continue;
        AttrList attrs;
        ElementList elements;
        getAttrs(partition, attrs.out());
        getElements(partition, elements.out());
        /* The records belong to the partition's page list; the lists own
         * their texts, so the borrowed one is taken back before they go. */
        for (attribute_value_s *a : attrs)
            a->secondLvlValue = run.c_str();
        for (element_info_s *e : elements)
            e->secondLvlValue = run.c_str();
        const std::unordered_set<const char *> lists{run.c_str()};
        for (char **t = texts; *t; ++t) {
            sheaf_int_object_s *range = pageRangeOf(job, *t);
            if (!range) continue;
            readMark(partition, range, "page-range-marks");
            for (element_info_s *e : elements) {
                if (!isNamed(e, kPageCell)) continue;
                if (sheaf_int_object_s *cell = newCell(nullptr, 0)) {
                    readPageCellElement(e->element, cell);
                    if (setObjectAttribute(range, "page-range-page-cells", cell) != SHEAF_OK) destroy(cell);
                }
            }
            KnownPageLists known(*t, lists);
            setLPAttrsToObject(&range, attrs.get(), elements.get(), nullptr, *t, mediaList);
        }
        for (attribute_value_s *a : attrs)
            a->secondLvlValue = nullptr;
        for (element_info_s *e : elements)
            e->secondLvlValue = nullptr;
        for (char **t = texts; *t; ++t)
            std::free(*t);
        std::free(texts);
    }
    return SHEAF_OK;
}

/*
 * readPageCellPartitions() - job-page-cells from the PageCell children of
 * the resource and of its CellIndex and Side partitions, with the page
 * ranges' page cells below those partitions. Partitions without a page
 * cell of their own (remaining cells, empty partner sides) give nothing.
 */
SHEAF_API int readPageCellPartitions(DOMElement *resource, sheaf_int_object_s *job, id_element_s **mediaList) {
    std::vector<sheaf_int_object_s *> cells;
    auto take = [&](DOMElement *pageCell, const char *range, int side) {
        if (sheaf_int_object_s *cell = newCell(range, side)) {
            readPageCellElement(pageCell, cell);
            cells.push_back(cell);
        }
    };
    ElementList children;
    getElements(resource, children.out());
    for (element_info_s *child : children) {
        if (isNamed(child, kPageCell)) {
            take(child->element, nullptr, 0);
            continue;
        }
        if (!isNamed(child, kLPP)) continue;
        std::string cellIndex, side;
        if (attrValue(child->element, kCellIndex, &cellIndex)) {
            DOMElement *own = getPageCellElement(child->element);
            if (own) take(own, cellIndex.c_str(), 0);
            for (DOMElement *sidePartition : childrenNamed(child->element, kLPP)) {
                DOMElement *pageCell = getPageCellElement(sidePartition);
                if (!attrValue(sidePartition, kSide, &side) || !pageCell) continue;
                take(pageCell, cellIndex.c_str(), fromStrGetSheetSide(side.c_str()));
                readPageRangeLPP(sidePartition, job, mediaList);
            }
            if (own) readPageRangeLPP(child->element, job, mediaList);
        } else if (attrValue(child->element, kSide, &side)) {
            if (DOMElement *pageCell = getPageCellElement(child->element)) {
                take(pageCell, nullptr, fromStrGetSheetSide(side.c_str()));
                readPageRangeLPP(child->element, job, mediaList);
            }
        }
    }
    std::vector<void *> values(cells.begin(), cells.end());
    setList(job, "job-page-cells", VT_OBJECT, values);
    return SHEAF_OK;
}

/*
 * readJobPageCellWithPartition() - the older reading: one job page cell
 * over every cell from the PageCell children of CellIndex partitions, and
 * the partitions below them as page ranges.
 */
SHEAF_API int readJobPageCellWithPartition(DOMElement *resource, sheaf_int_object_s *ticket,
                                           id_element_s **mediaList) {
    sheaf_trace(">> Entering readJobPageCell \n");
    sheaf_int_object_s *job = getJob(ticket);
    for (DOMElement *partition : childrenNamed(resource, kLPP)) {
        std::string cellIndex;
        if (!attrValue(partition, kCellIndex, &cellIndex)) continue;
        sheaf_int_object_s *cell = newCell(nullptr, 0);
        if (!cell) continue;
        ElementList children;
        getElements(partition, children.out());
        for (element_info_s *c : children)
            if (isNamed(c, kPageCell)) readPageCellElement(c->element, cell);
        for (DOMElement *inner : childrenNamed(partition, kLPP))
            readRunIndexResource(inner, ticket, mediaList, setLPAttrsToObject);
        if (setObjectAttribute(job, "job-page-cells", cell) != SHEAF_OK) destroy(cell);
    }
    sheaf_trace("<< Leaving readJobPageCell \n");
    return SHEAF_OK;
}

/*
 * readLayoutPreparationParamsResource() - the whole resource: the levels,
 * the page ranges with their page cells, the job's marks and units, and
 * the job's page cells; the status of the level walk.
 */
SHEAF_API int readLayoutPreparationParamsResource(DOMElement *element, sheaf_int_object_s *ticket,
                                                  id_element_s **mediaList) {
    sheaf_trace(">> Entering readLayoutPreparationParamsResource \n");
    int status = readResource(element, ticket, mediaList, setLPAttrsToObject);
    sheaf_int_object_s *job = getJob(ticket);
    PageRangeIndex *previous = activeRanges;
    {
        PageRangeIndex ranges(job);
        activeRanges = &ranges;
        readPageRangeLPP(element, job, mediaList);
    readMark(element, job, "job-marks");
    readUnitsComment(element, job, "job-number-up-creep-units", "CreepValue");
    readUnitsComment(element, job, "job-number-up-scb-units", "SurfaceContentsBox");
    readUnitsComment(element, job, "job-number-up-gutter-units", "ImplicitGutter");
        readPageCellPartitions(element, job, mediaList);
        activeRanges = previous;
    }
    sheaf_trace("<< Leaving readLayoutPreparationParamsResource \n");
    return status;
}

} // extern "C"
