/*
 * read_usage_counter.cpp - the consumables read back: each UsageCounter
 * into a usage counter, and the Ink into the ink usages and toner limits;
 * amounts come from the input links, time stamps and reasons from the
 * matching resource audits.
 */
#include "jobnode_internal.h"
#include "read_internal.h"
#include "parser/parser_navigation.h"

#include <cstring>

using namespace sheaf::rw;
using namespace sheaf::rw::jobnode;

namespace {

/* The toner limit attribute of each source object (sourceObjectsStrings). */
struct TonerRow {
    int sourceObject;
    const char *attribute;
};
const TonerRow kTonerLimits[] = {
    {1, "job-toner-limit"},
    {2, "job-toner-limit-image"},
    {3, "job-toner-limit-line-art"},
    {4, "job-toner-limit-smooth-shades"},
    {5, "job-toner-limit-text"},
};

/*
 * The first ResourceAudit of the resource's JDF node whose first child
 * named linkName refers to rRef: the audits of the node's first AuditPool.
 */
DOMElement *matchingAudit(DOMElement *resource, const char *linkName, const char *rRef) {
    DOMElement *node = sheaf::dom::parentElementOf(sheaf::dom::parentElementOf(resource));
    DOMElement *pool = firstChildNamed(node, "AuditPool");
    for (DOMElement *audit : childrenNamed(pool, "ResourceAudit"))
        if (isCorrespondingResourceAudit(audit, linkName, rRef)) return audit;
    return nullptr;
}

/* The audit's TimeStamp into a date-time attribute, when it parses. */
void readAuditTimeStamp(DOMElement *audit, sheaf_int_object_s *obj, const char *name) {
    sheaf_int_date_time_s *dt = parseDateTime(ElementAttr(audit, "TimeStamp").value());
    if (dt && setDateTimeAttribute(obj, name, dt) != SHEAF_OK) destroyDateTime(dt);
}

/* Append an int to an integer-list attribute of obj. */
void appendInt(sheaf_int_object_s *obj, const char *name, int value) {
    std::vector<int> values = intValues(obj, name);
    values.push_back(value);
    sheaf_int_attr_s *attr = nullptr;
    if (newAttribute(&attr, name, VT_INTEGER_LIST, nullptr) != SHEAF_OK) return;
    for (int &v : values)
        addValue(attr, &v);
    set(obj, attr);
    destroyAttribute(attr);
}

} // namespace

extern "C" {

/* readUsageCounterResource() - one more usage counter of the job; 0. */
SHEAF_API int readUsageCounterResource(DOMElement *element, sheaf_int_object_s *ticket) {
    sheaf_int_object_s *job = getJob(ticket);
    sheaf_int_object_s *counter = nullptr;
    if (newUsageCounter(&counter) != SHEAF_OK) return SHEAF_OK;
    readUsageCounterAttributes(element, counter);
    readUsageCounterLink(element, counter);
    if (appendObject(job, "job-usage-counters", counter) != SHEAF_OK) destroy(counter);
    return SHEAF_OK;
}

/*
 * readUsageCounterAttributes() - CounterID, and each token of CounterTypes
 * as the unit, a colorant or a media side, whichever table knows it.
 */
SHEAF_API void readUsageCounterAttributes(DOMElement *element, sheaf_int_object_s *counter) {
    ElementAttr id(element, "CounterID"), types(element, "CounterTypes");
    if (id.value()) setStringAttribute(counter, "usage-counter-id", id.value());
    for (const std::string &token : splitTokens(types.value(), ", ")) {
        if (int unit = fromStrGetUsageCounterUnit(token.c_str()))
            setIntegerAttribute(counter, "usage-counter-unit", unit);
        else if (int colorant = fromStrGetUsageCounterColorants(token.c_str()))
            appendInt(counter, "usage-counter-colorants", colorant);
        else if (int side = fromStrGetUsageCounterMediaSides(token.c_str()))
            appendInt(counter, "usage-counter-media-sides", side);
    }
}

/* readUsageCounterLink() - the amount used from the input link, then its audit; NULL. */
SHEAF_API DOMElement *readUsageCounterLink(DOMElement *element, sheaf_int_object_s *counter) {
    DOMElement *link = getElementLinkFromElement(element, "Input");
    if (!link) return nullptr;
    double amount = 0;
    if (convertStringToDouble(ElementAttr(link, "ActualAmount").value(), &amount))
        setDoubleAttribute(counter, "usage-counter-actual-amount", amount);
    ElementAttr ref(link, "rRef");
    if (ref.value()) readUsageCounterResourceAudit(element, counter, ref.value());
    return nullptr;
}

/* readUsageCounterResourceAudit() - time stamp and reason of the counter's audit. */
SHEAF_API void readUsageCounterResourceAudit(DOMElement *element, sheaf_int_object_s *counter,
                                             const char *rRef) {
    DOMElement *audit = matchingAudit(element, "UsageCounterLink", rRef);
    if (!audit) return;
    readAuditTimeStamp(audit, counter, "usage-counter-time-stamp");
    ElementAttr reason(audit, "Reason");
    if (reason.value())
        setIntegerAttribute(counter, "usage-counter-reason", fromStrGetUsageCounterReason(reason.value()));
}

/* readInkResource() - toner limits and ink usages of the Ink; 0. */
SHEAF_API int readInkResource(DOMElement *element, sheaf_int_object_s *ticket) {
    sheaf_int_object_s *job = getJob(ticket);
    readJobToner(element, job);
    readInkUsages(element, job);
    return SHEAF_OK;
}

/*
 * readJobToner() - each velacrest:TonerDetails on its own: its print mode,
 * and its limit for the source object it names.
 */
SHEAF_API void readJobToner(DOMElement *ink, sheaf_int_object_s *job) {
    for (DOMElement *details : childrenNamed(ink, "velacrest:TonerDetails")) {
        ElementAttr mode(details, "SpecialTonerPrintMode"), limit(details, "TonerLimit"),
            source(details, "SourceObjects");
        if (mode.value())
            setIntegerAttribute(job, "job-toner-limit-print-mode", fromStrGetTonerLimitPrintMode(mode.value()));
        int value = 0;
        if (!decimalInt(limit.value(), &value) || !source.value()) continue;
        int object = fromStrGetSourceObject(source.value());
        for (const TonerRow &row : kTonerLimits)
            if (row.sourceObject == object) setIntegerAttribute(job, row.attribute, value);
    }
}

/*
 * readInkUsages() - the unit, then from the input link the time stamp of
 * its audit and one ink usage per PartAmount whose first Part names a
 * separation.
 */
SHEAF_API void readInkUsages(DOMElement *ink, sheaf_int_object_s *job) {
    ElementAttr unit(ink, "Unit");
    if (unit.value()) setIntegerAttribute(job, "job-ink-usages-units", fromStrGetInkUsageUnits(unit.value()));
    DOMElement *link = getElementLinkFromElement(ink, "Input");
    if (!link) return;
    ElementAttr ref(link, "rRef");
    if (ref.value())
        if (DOMElement *audit = matchingAudit(ink, "InkLink", ref.value()))
            readAuditTimeStamp(audit, job, "job-ink-usages-time-stamp");
    sheaf_int_attr_s *usages = nullptr;
    if (newAttribute(&usages, "job-ink-usages", VT_OBJECT, nullptr) != SHEAF_OK) return;
    for (DOMElement *amount : childrenNamed(firstChildNamed(link, "AmountPool"), "PartAmount")) {
        ElementAttr separation(firstChildNamed(amount, "Part"), "Separation");
        if (!separation.value()) continue;
        sheaf_int_object_s *usage = nullptr;
        if (newInkUsage(&usage, fromStrGetInkName(separation.value())) != SHEAF_OK) continue;
        double used = -1;
        if (!convertStringToDouble(ElementAttr(amount, "ActualAmount").value(), &used)) used = -1;
        setDoubleAttribute(usage, "ink-usage-amount", used);
        if (addValue(usages, usage) != SHEAF_OK) destroy(usage);
    }
    setBuiltList(job, usages);
}

} // extern "C"
