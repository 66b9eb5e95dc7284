/*
 * read_screening_params.cpp - ScreeningParams back into the job's
 * screenings and TrappingDetails into the trapping of the job and of its
 * page ranges.
 *
 * The writer puts Locked, ProductID and the base screens on the resource
 * once; every screening read takes them.
 */
#include "color_internal.h"

#include "read_internal.h"
#include "sheaf_color.h"

#include <cstring>

using namespace sheaf::rw;

namespace {

void readScreenSelector(DOMElement *selector, sheaf_int_object_s *screening) {
    AttrList attrs;
    getAttrs(selector, attrs.out());
    for (attribute_value_s *a : attrs) {
        if (!a->name || !a->value) continue;
        if (std::strcmp(a->name, "Frequency") == 0) {
            double frequency = 0;
            convertStringToDouble(a->value, &frequency);
            setDoubleAttribute(screening, "screening-frequency", frequency);
        } else if (std::strcmp(a->name, "SpotFunction") == 0) {
            setIntegerAttribute(screening, "screening-spot-function", fromStrGetScreeningSpotFunction(a->value));
        } else if (std::strcmp(a->name, "ScreeningType") == 0) {
            setIntegerAttribute(screening, "screening-type", fromStrGetScreeningType(a->value));
        } else if (std::strcmp(a->name, "SourceObjects") == 0) {
            setIntList(screening, "screening-object-types", keywordValues(a->value, fromStrGetSourceObject));
        }
    }
}

/* The trapping built for a level, set on the target; freed when the set fails. */
void setTrapping(sheaf_int_object_s *target, const char *name, attribute_value_s **attrs,
                 const char *runIndex) {
    sheaf_int_object_s *trapping = nullptr;
    if (createTrappingObject(&trapping, attrs, nullptr, runIndex) != SHEAF_OK) return;
    if (setObjectAttribute(target, name, trapping) != SHEAF_OK) destroy(trapping);
}

} // namespace

extern "C" {

/*
 * readScreeningParamsResource() - a new job-screenings, one screening per
 * ScreenSelector; the status of appending the last one, 1 when the
 * children cannot be listed.
 */
SHEAF_API int readScreeningParamsResource(DOMElement *element, sheaf_int_object_s *ticket) {
    sheaf_trace(">> Entering readScreeningParamsResource \n");
    ElementList children;
    if (getElements(element, children.out()).code != SHEAF_OK) {
        sheaf_trace("call to getElements failed for %s: internal error \n", "ScreeningParams");
        return 1;
    }
    sheaf_int_object_s *job = getJob(ticket);
    sheaf_int_attr_s *screenings = nullptr;
    int status = newAttribute(&screenings, "job-screenings", VT_OBJECT, nullptr);
    if (status != SHEAF_OK) return status;
    std::string productId, baseScreens, text;
    bool hasProductId = attrText(element, "ProductID", &productId);
    bool hasBaseScreens = attrText(element, "velacrest:BaseScreens", &baseScreens);
    int locked = -1;
    if (attrText(element, "Locked", &text) && !booleanText(text.c_str(), &locked)) locked = -1;
    for (element_info_s *child : children) {
        if (!isNamed(child, "ScreenSelector")) continue;
        std::string family;
        sheaf_int_object_s *screening = nullptr;
        bool hasFamily = attrText(child->element, "ScreeningFamily", &family);
        if (newScreening(&screening, hasFamily ? fromStrGetScreeningFamily(family.c_str()) : nullptr, 0) !=
            SHEAF_OK)
            continue;
        if (hasProductId) setStringAttribute(screening, "screening-product-id", productId.c_str());
        if (locked != -1) setIntegerAttribute(screening, "screening-read-only", locked);
        if (hasBaseScreens)
            setIntList(screening, "screening-base-screens", keywordValues(baseScreens.c_str(), fromStrGetBaseScreen));
        readScreenSelector(child->element, screening);
        status = addValue(screenings, screening);
        if (status != SHEAF_OK) destroy(screening);
    }
    setOwnedObjects(job, screenings);
    sheaf_trace("<< Leaving readScreeningParamsResource \n");
    return status;
}

/*
 * readTrappingDetailsResource() - the job's trapping from the resource, and
 * one per page range of the RunIndex partitions; the status of the last
 * page-range lookup. Document partitions are not read.
 */
SHEAF_API int readTrappingDetailsResource(DOMElement *element, sheaf_int_object_s *ticket) {
    sheaf_trace(">> Entering readTrappingDetailsResource \n");
    sheaf_int_object_s *job = getJob(ticket);
    int status = SHEAF_OK;
    AttrList rootAttrs;
    getAttrs(element, rootAttrs.out());
    if (job && rootAttrs.get() && rootAttrs.get()[0]) setTrapping(job, "job-trapping", rootAttrs.get(), nullptr);
    AttrList attrs;
    getRunIndexLvlAttrs(element, attrs.out());
    char **runIndexes = nullptr;
    if (job && attrs.get() && createRunIndexListFromAttrs(attrs.get(), &runIndexes) == SHEAF_OK) {
        PageRanges ranges(job);
        for (char **runIndex = runIndexes; runIndex && *runIndex; ++runIndex) {
            char **pages = nullptr;
            if (parsePages(*runIndex, &pages) != SHEAF_OK) continue;
            const std::unordered_set<const char *> lists{*runIndex}; /* borrowed from attrs */
            for (char **page = pages; page && *page; ++page) {
                KnownPageLists known(*page, lists);
                if (sheaf_int_object_s *pageRange = ranges.find(*page, &status))
                    setTrapping(pageRange, "page-range-trapping", attrs.get(), *page);
                std::free(*page);
            }
            std::free(pages);
        }
        if (ranges.commit() != SHEAF_OK) status = SHEAF_ERR_MEMORY;
    }
    std::free(runIndexes);
    sheaf_trace("<< Leaving readTrappingDetailsResource \n");
    return status;
}

/*
 * createTrappingObject() - a trapping "On", or "None" when a NoOp "true" of
 * the level says so. Any other NoOp text leaves it On: the type is
 * required, and the object model has no value for "unknown".
 */
SHEAF_API int createTrappingObject(sheaf_int_object_s **out, attribute_value_s **attrs,
                                   const char *docIndex, const char *runIndex) {
    sheaf_trace(">> Entering createTrappingObject \n");
    int status = newTrapping(out, SHEAF_TRAPPING_ON);
    for (attribute_value_s **a = attrs; status == SHEAF_OK && a && *a; ++a) {
        if (!(*a)->name || std::strcmp((*a)->name, "NoOp") != 0 || !(*a)->value) continue;
        if (!shouldRead(docIndex, runIndex, (*a)->firstLvlValue, (*a)->secondLvlValue)) continue;
        if (std::strcmp((*a)->value, "true") == 0) setIntegerAttribute(*out, "trapping-type", SHEAF_TRAPPING_NONE);
    }
    sheaf_trace("<< Leaving createTrappingObject \n");
    return status;
}

} // extern "C"
