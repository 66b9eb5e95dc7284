/*
 * read_run_list_resource.cpp - the document run list back into the job:
 * per-job or per-document runs with their insert sheets and start pages,
 * the page list (pagination, colour standard), the retention, the
 * included pages, and the process pages of the run-list link.
 */
#include "layout_internal.h"
#include "read_internal.h"
#include "parser/parser_navigation.h"

#include "sheaf_audit.h"
#include "sheaf_color.h"
#include "sheaf_keywords.h"
#include "sheaf_sheets_marks.h"

#include <cstdio>
#include <cstring>
#include <utility>

using namespace sheaf::rw;
using namespace sheaf::layout;
using xercesc::DOMElement;

namespace {

/* The page texts of a page list, each with its range. */
struct PageText {
    std::string text;
    long lower, upper;
};

std::vector<PageText> rangesOf(const char *pageList) {
    std::vector<PageText> out;
    for (const std::string &t : pageTexts(pageList)) {
        PageText p{t, 0, 0};
        pageTextRange(t.c_str(), &p.lower, &p.upper);
        out.push_back(p);
    }
    return out;
}

/* A new range for a page text; NULL (with the status) when it is no valid range. */
sheaf_int_range_s *rangeOf(const PageText &p, int *status) {
    sheaf_int_range_s *range = nullptr;
    *status = newRange(&range, p.lower, p.upper);
    return *status == SHEAF_OK ? range : nullptr;
}

/* A new pagination read from a PageData, or NULL without memory. */
sheaf_int_object_s *readPagination(DOMElement *pageData) {
    sheaf_int_object_s *pagination = nullptr;
    if (newPagination(&pagination) != SHEAF_OK) return nullptr;
    AttrList attrs;
    getAttrs(pageData, attrs.out());
    for (attribute_value_s *a : attrs) {
        auto range = [&](const char *name) {
            sheaf_int_range_s *r = nullptr;
            if (newRangeFromString(&r, a->value) == SHEAF_OK && sheaf::setOne(pagination, name, VT_RANGE, r) != SHEAF_OK)
                destroyRange(r);
        };
        if (sameText(a->name, "velacrest:Pages")) range("pagination-pages");
        if (sameText(a->name, "PageIndex")) range("pagination-pages-to-paginate");
        if (sameText(a->name, "velacrest:PageStart")) setStringAttribute(pagination, "pagination-start", a->value);
        if (sameText(a->name, "velacrest:PrintPages"))
            setIntegerAttribute(pagination, "pagination-print", fromStrGetBoolean(a->value));
        if (sameText(a->name, "PageLabelPrefix")) setStringAttribute(pagination, "pagination-prefix", a->value);
    }
    return pagination;
}

} // namespace

extern "C" {

/* destroyRunPagesList() - the entries, their Run texts and the array. */
SHEAF_API void destroyRunPagesList(run_pages_s **runPages) {
    if (!runPages) return;
    for (run_pages_s **p = runPages; *p; ++p) {
        std::free(const_cast<char *>((*p)->run));
        std::free(*p);
    }
    std::free(runPages);
}

/* readPaginationElement() - one pagination from a PageData, appended to the list. */
SHEAF_API int readPaginationElement(DOMElement *pageData, sheaf_int_attr_s *paginations) {
    sheaf_int_object_s *pagination = readPagination(pageData);
    if (!pagination) return SHEAF_ERR_MEMORY;
    int status = addValue(paginations, pagination);
    if (status != SHEAF_OK) destroy(pagination);
    return status;
}

/* readPageListElement() - the paginations (an empty list clears them) and the colour standard. */
SHEAF_API int readPageListElement(DOMElement *pageList, sheaf_int_object_s *job) {
    sheaf_trace(">> Entering readPageListElement \n");
    std::vector<void *> paginations;
    ElementList children;
    getElements(pageList, children.out());
    for (element_info_s *c : children) {
        if (isNamed(c, "PageData"))
            if (sheaf_int_object_s *p = readPagination(c->element)) paginations.push_back(p);
        if (isNamed(c, "ColorPool")) {
            std::string name;
            int standard = attrValue(c->element, "ColorantSetName", &name) ? fromStrGetColorStandard(name.c_str()) : 1;
            setIntegerAttribute(job, "job-color-standard", standard);
        }
    }
    setList(job, "job-paginations", VT_OBJECT, paginations);
    sheaf_trace("<< Leaving readPageListElement \n");
    return SHEAF_OK;
}

/*
 * readDispositionElement() - the job's retain: until a time (action 4), for
 * a duration (action 3, which wins), or kept on (1) or acted on (2).
 */
SHEAF_API void readDispositionElement(DOMElement *runList, DOMElement *disposition, sheaf_int_object_s *job) {
    sheaf_int_object_s *retain = nullptr;
    std::string text;
    if (attrValue(disposition, "Until", &text) && newRetain(&retain, static_cast<sheaf_retain_action_t>(4)) == SHEAF_OK) {
        sheaf_int_date_time_s *until = nullptr;
        if (newDateTimeFromString(&until, text.c_str()) == SHEAF_OK &&
            sheaf::setOne(retain, "retain-until", VT_DATE_TIME, until) != SHEAF_OK)
            destroyDateTime(until);
    }
    if (attrValue(disposition, "MinDuration", &text)) {
        sheaf_int_object_s *duration = nullptr;
        if (newRetain(&duration, static_cast<sheaf_retain_action_t>(3)) == SHEAF_OK) {
            destroy(retain);
            retain = duration;
            sheaf_time_period_s *period = nullptr;
            if (newTimePeriodFromString(&period, text.c_str()) == SHEAF_OK &&
                sheaf::setOne(retain, "retain-time-period", VT_TIME_PERIOD, period) != SHEAF_OK)
                destroyTimePeriod(period);
        }
    }
    if (!retain && attrValue(disposition, "ExtraDuration", &text))
        newRetain(&retain, static_cast<sheaf_retain_action_t>(1));
    if (!retain && attrValue(disposition, "DispositionAction", &text))
        newRetain(&retain, static_cast<sheaf_retain_action_t>(2));
    if (!retain) return;
    if (attrValue(disposition, "Priority", &text)) {
        int priority = -1;
        if (!convertStringToInt(text.c_str(), &priority)) priority = -1;
        setIntegerAttribute(retain, "retain-priority", priority);
    }
    int format = 0;
    DOMElement *link = getElementLinkFromElement(runList, "Input");
    std::string index;
    DOMElement *node = sheaf::dom::parentElementOf(sheaf::dom::parentElementOf(runList));
    if (link && node && attrValue(link, "CombinedProcessIndex", &index)) {
        char printing[32];
        std::snprintf(printing, sizeof printing, "%d", getIndexJDFTypes(node, "DigitalPrinting"));
        if (index == printing) format = 2;
    }
    setIntegerAttribute(retain, "retain-format", format);
    if (setObjectAttribute(job, "job-retain", retain) != SHEAF_OK) destroy(retain);
}

/* readRunListElements() - the page lists and dispositions of the run list. */
SHEAF_API int readRunListElements(DOMElement *runList, sheaf_int_object_s *ticket) {
    sheaf_trace(">> Entering readRunListElements \n");
    sheaf_int_object_s *job = getJob(ticket);
    ElementList children;
    getElements(runList, children.out());
    for (element_info_s *c : children) {
        if (isNamed(c, "PageList")) readPageListElement(c->element, job);
        if (isNamed(c, "Disposition")) readDispositionElement(runList, c->element, job);
    }
    sheaf_trace("<< Leaving readRunListElements \n");
    return SHEAF_OK;
}

/* readIncludePagesVariant() - the pages and page count of a run list that is not partitioned. */
SHEAF_API int readIncludePagesVariant(DOMElement *runList, sheaf_int_object_s *ticket) {
    std::string text;
    if (attrValue(runList, "PartIDKeys", &text)) return SHEAF_OK;
    sheaf_int_object_s *job = getJob(ticket);
    if (attrValue(runList, "Pages", &text)) {
        std::vector<void *> ranges;
        for (const PageText &p : rangesOf(text.c_str())) {
            int status = 0;
            if (sheaf_int_range_s *r = rangeOf(p, &status)) ranges.push_back(r);
        }
        setList(job, "job-include-pages-variant", VT_RANGE, ranges);
    }
    if (attrValue(runList, "NPage", &text)) {
        int pages = -1;
        if (!convertStringToInt(text.c_str(), &pages)) pages = -1;
        setIntegerAttribute(job, "job-include-npage-variant", pages);
    }
    return SHEAF_OK;
}

/*
 * readRunListRunLvlAttrs() - one run pages entry per page text of each
 * Run's Pages; job-level-pages 0 when a run ends a document, else 1.
 */
SHEAF_API int readRunListRunLvlAttrs(DOMElement *runList, sheaf_int_object_s *ticket, run_pages_s ***runPages) {
    sheaf_trace(">> Entering readRunListRunLvlAttrs \n");
    std::vector<run_pages_s *> entries;
    bool perDocument = false;
    AttrList attrs;
    getRunLvlAttrs(runList, attrs.out());
    for (attribute_value_s *a : attrs) {
        if (sameText(a->name, "EndOfDocument") && sameText(a->value, "true")) perDocument = true;
        if (!sameText(a->name, "Pages")) continue;
        for (const PageText &p : rangesOf(a->value)) {
            auto *entry = static_cast<run_pages_s *>(std::malloc(sizeof(run_pages_s)));
            char *run = sheaf::copyText(a->firstLvlValue ? a->firstLvlValue : "");
            if (!entry || !run) {
                std::free(entry);
                std::free(run);
                continue;
            }
            *entry = {run, p.lower, p.upper};
            entries.push_back(entry);
        }
    }
    run_pages_s **list = newNullTerminated(entries);
    if (!list)
        for (run_pages_s *e : entries) {
            std::free(const_cast<char *>(e->run));
            std::free(e);
        }
    if (runPages)
        *runPages = list;
    else
        destroyRunPagesList(list);
    setIntegerAttribute(getJob(ticket), "job-level-pages", perDocument ? 0 : 1);
    sheaf_trace("<< Leaving readRunListRunLvlAttrs \n");
    return SHEAF_OK;
}

/*
 * readRunListRunLvlElements() - the insert sheets and start pages of the
 * runs: once for the job in job-level mode, else for the document each
 * run's layout element reference names.
 */
SHEAF_API int readRunListRunLvlElements(DOMElement *runList, sheaf_int_object_s *ticket, run_pages_s **runPages,
                                        id_element_s **mediaList, id_object_s **layoutList) {
    sheaf_trace(">> Entering readRunListRunLvlElements \n");
    sheaf_int_object_s *job = getJob(ticket);
    ElementList elements;
    getRunLvlElements(runList, elements.out());
    /* Built once: each document asks for its own run's sheets. */
    RunSheetIndex sheets(elements.get(), runPages);
    /* The layout objects by ID, the first of an ID winning. */
    std::unordered_map<std::string, sheaf_int_object_s *> layouts;
    for (id_object_s **l = layoutList; l && *l; ++l)
        if ((*l)->ID) layouts.emplace((*l)->ID, (*l)->object);
    bool first = true, jobLevel = false;
    for (element_info_s *e : elements) {
        if (!isNamed(e, "LayoutElementRef")) continue;
        if (first) {
            first = false;
            int level = 0;
            jobLevel = intValue(job, "job-level-pages", &level) && level == 1;
            if (jobLevel) {
                sheets.read(job, nullptr, mediaList);
                break;
            }
        }
        std::string id;
        if (!sheets.hasSheets(e->firstLvlValue)) continue;
        if (!attrValue(e->element, "rRef", &id)) continue;
        auto layout = layouts.find(id);
        if (layout != layouts.end()) sheets.read(layout->second, e->firstLvlValue, mediaList);
    }
    sheets.commit();
    sheaf_trace("<< Leaving readRunListRunLvlElements \n");
    return SHEAF_OK;
}

/*
 * readRunListResource() - page list, disposition and included pages, then
 * the runs; a run list linked to one process only (the digital-printing
 * and marks run lists) has no runs of documents.
 */
SHEAF_API int readRunListResource(DOMElement *element, sheaf_int_object_s *ticket, id_element_s **mediaList,
                                  id_object_s **layoutList) {
    sheaf_trace(">> Entering readRunListResource \n");
    readRunListElements(element, ticket);
    readIncludePagesVariant(element, ticket);
    std::string index;
    DOMElement *link = getElementLinkFromElement(element, "Input");
    if (link && attrValue(link, "CombinedProcessIndex", &index) && index.size() < 2) return SHEAF_OK;
    run_pages_s **runPages = nullptr;
    readRunListRunLvlAttrs(element, ticket, &runPages);
    readRunListRunLvlElements(element, ticket, runPages, mediaList, layoutList);
    destroyRunPagesList(runPages);
    sheaf_trace("<< Leaving readRunListResource \n");
    return SHEAF_OK;
}

/* addProcessPagesValue() - a range per page text; a text that is no range is skipped. */
SHEAF_API int addProcessPagesValue(sheaf_int_attr_s *attr, const char *pageList) {
    sheaf_trace(">> Entering addProcessPagesValue \n");
    int status = SHEAF_OK;
    for (const PageText &p : rangesOf(pageList)) {
        sheaf_int_range_s *range = rangeOf(p, &status);
        if (!range) {
            sheaf_trace("call to newRange failed: error code %d \n", status);
            continue;
        }
        status = addValue(attr, range);
        if (status != SHEAF_OK) destroyRange(range);
    }
    sheaf_trace("<< Leaving addProcessPagesValue \n");
    return status;
}

/* setJobProcessPages() - the page list's ranges as a new job-process-pages, or appended to it. */
SHEAF_API int setJobProcessPages(sheaf_int_object_s *job, const char *pageList, int first) {
    sheaf_trace(">> Entering setJobProcessPages \n");
    sheaf_int_attr_s *attr = nullptr;
    int status = SHEAF_OK;
    if (first) {
        status = newAttribute(&attr, "job-process-pages", VT_RANGE, nullptr);
    } else {
        Attr current(job, "job-process-pages");
        status = current.get() ? cloneAttribute(&attr, current.get()) : newAttribute(&attr, "job-process-pages", VT_RANGE, nullptr);
    }
    if (status == SHEAF_OK) status = addProcessPagesValue(attr, pageList);
    if (status == SHEAF_OK && set(job, attr) != SHEAF_OK) {
        for (int i = 0; i < getNumValues(attr); ++i)
            destroyRange(static_cast<sheaf_int_range_s *>(sheaf::pointerAt(attr, i)));
    }
    destroyAttribute(attr);
    sheaf_trace("<< Leaving setJobProcessPages \n");
    return status;
}

/*
 * readRunListLinkElement() - the job's process pages from the link's Part
 * RunIndex texts. The ranges of the parts are gathered and set in one go:
 * setting the grown list per part would copy it once per part. A part whose
 * last page text is no range adds nothing, as setJobProcessPages does; when
 * the set fails, the job keeps what it had and the ranges go.
 */
SHEAF_API int readRunListLinkElement(DOMElement *element, sheaf_int_object_s *ticket) {
    sheaf_trace(">> Entering readRunListLinkElement \n");
    sheaf_int_object_s *job = getJob(ticket);
    int status = SHEAF_OK;
    bool any = false;
    sheaf_int_attr_s *gathered = nullptr;
    auto freeRanges = [](sheaf_int_attr_s *attr) {
        for (int i = 0; i < getNumValues(attr); ++i)
            destroyRange(static_cast<sheaf_int_range_s *>(sheaf::pointerAt(attr, i)));
    };
    ElementList parts;
    getElements(element, parts.out());
    for (element_info_s *part : parts) {
        std::string pages;
        if (!isNamed(part, "Part") || !attrValue(part->element, kRunIndex, &pages)) continue;
        /* Each part is still traced as the step it was. */
        sheaf_trace(">> Entering setJobProcessPages \n");
        sheaf_int_attr_s *attr = nullptr;
        status = newAttribute(&attr, "job-process-pages", VT_RANGE, nullptr);
        if (status == SHEAF_OK) status = addProcessPagesValue(attr, pages.c_str());
        if (status != SHEAF_OK) {
            freeRanges(attr);
        } else if (!gathered) {
            std::swap(gathered, attr);
        } else {
            for (int i = 0; i < getNumValues(attr); ++i) {
                auto *range = static_cast<sheaf_int_range_s *>(sheaf::pointerAt(attr, i));
                if (addValue(gathered, range) != SHEAF_OK) destroyRange(range);
            }
        }
        any = any || status == SHEAF_OK;
        destroyAttribute(attr);
        sheaf_trace("<< Leaving setJobProcessPages \n");
    }
    if (any && set(job, gathered) != SHEAF_OK) freeRanges(gathered);
    destroyAttribute(gathered);
    sheaf_trace("<< Leaving readRunListLinkElement \n");
    return status;
}

/* readMarkObject() - a temporary insert sheet holding the marks beside the MarkObject. */
SHEAF_API int readMarkObject(DOMElement *markObject, sheaf_int_object_s **insertSheet) {
    if (!insertSheet) return SHEAF_ERR_INVALID;
    sheaf_int_range_s *all = nullptr;
    int status = newRange(&all, 0, -1);
    sheaf_int_range_s *pages[] = {all, nullptr};
    if (status == SHEAF_OK) status = newInsertSheet(insertSheet, static_cast<sheaf_position_t>(1), pages, nullptr);
    if (status != SHEAF_OK) return status;
    DOMElement *parent = sheaf::dom::parentElementOf(markObject);
    if (parent) readMark(parent, *insertSheet, "insert-sheet-marks");
    return SHEAF_OK;
}

/*
 * readCTMAttr() - the rotation code of a CTM (2 for 90, 3 for 180, 4 for
 * 270 degrees, 1 for none) and its offset; all 0 when the text has no
 * known rotation or the offset does not read.
 */
SHEAF_API void readCTMAttr(char *ctm, int *rotation, double *x, double *y) {
    sheaf_trace(">> Entering readCTMAttr \n");
    int code = 0;
    double ox = 0, oy = 0;
    if (ctm) {
        if (std::strstr(ctm, "0 1 -1 0"))
            code = 2;
        else if (std::strstr(ctm, "-1 0 0 -1"))
            code = 3;
        else if (std::strstr(ctm, "0 -1 1 0"))
            code = 4;
        else if (std::strstr(ctm, "1 0 0 1"))
            code = 1;
        std::vector<std::string> tokens = splitTokens(ctm, " ");
        if (code && !(tokens.size() >= 6 && convertStringToDouble(tokens[4].c_str(), &ox) &&
                      convertStringToDouble(tokens[5].c_str(), &oy)))
            code = 0, ox = oy = 0;
    }
    if (rotation) *rotation = code;
    if (x) *x = code ? ox : 0;
    if (y) *y = code ? oy : 0;
    sheaf_trace("<< Leaving readCTMAttr \n");
}

} // extern "C"
