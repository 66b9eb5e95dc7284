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

/* The audit's TimeStamp into a date-time attribute, when it parses. */
void readAuditTimeStamp(DOMElement *audit, sheaf_int_object_s *obj, const char *name) {
    sheaf_int_date_time_s *dt = parseDateTime(ElementAttr(audit, "TimeStamp").value());
    if (dt && setDateTimeAttribute(obj, name, dt) != SHEAF_OK) destroyDateTime(dt);
}

/* Set an integer-list attribute of obj to the values; the status of the set. */
int setInts(sheaf_int_object_s *obj, const char *name, std::vector<int> values) {
    sheaf_int_attr_s *attr = nullptr;
    int status = newAttribute(&attr, name, VT_INTEGER_LIST, nullptr);
    if (status != SHEAF_OK) return status;
    for (int &v : values)
        addValue(attr, &v);
    status = set(obj, attr);
    destroyAttribute(attr);
    return status;
}

/* Append ints to an integer-list attribute of obj with one set; when obj
 * refuses them, one by one, each kept when its own set succeeds. */
void appendInts(sheaf_int_object_s *obj, const char *name, const std::vector<int> &added) {
    if (added.empty()) return;
    std::vector<int> values = intValues(obj, name);
    const size_t before = values.size();
    values.insert(values.end(), added.begin(), added.end());
    if (setInts(obj, name, values) == SHEAF_OK) return;
    values.resize(before);
    for (int v : added) {
        values.push_back(v);
        if (setInts(obj, name, values) != SHEAF_OK) values.pop_back();
    }
}

} // namespace

namespace sheaf::rw::jobnode {

sheaf_int_object_s *readUsageCounter(DOMElement *element) {
    sheaf_int_object_s *counter = nullptr;
    if (newUsageCounter(&counter) != SHEAF_OK) return nullptr;
    readUsageCounterAttributes(element, counter);
    readUsageCounterLink(element, counter);
    return counter;
}

} // namespace sheaf::rw::jobnode

extern "C" {

/* readUsageCounterResource() - one more usage counter of the job; 0. */
SHEAF_API int readUsageCounterResource(DOMElement *element, sheaf_int_object_s *ticket) {
    sheaf_int_object_s *job = getJob(ticket);
    sheaf_int_object_s *counter = readUsageCounter(element);
    if (counter && appendObject(job, "job-usage-counters", counter) != SHEAF_OK) destroy(counter);
    return SHEAF_OK;
}

/*
 * readUsageCounterAttributes() - CounterID, and each token of CounterTypes
 * as the unit, a colorant or a media side, whichever table knows it.
 */
SHEAF_API void readUsageCounterAttributes(DOMElement *element, sheaf_int_object_s *counter) {
    ElementAttr id(element, "CounterID"), types(element, "CounterTypes");
    if (id.value()) setStringAttribute(counter, "usage-counter-id", id.value());
    std::vector<int> colorants, sides;
    for (const std::string &token : splitTokens(types.value(), ", ")) {
        if (int unit = fromStrGetUsageCounterUnit(token.c_str()))
            setIntegerAttribute(counter, "usage-counter-unit", unit);
        else if (int colorant = fromStrGetUsageCounterColorants(token.c_str()))
            colorants.push_back(colorant);
        else if (int side = fromStrGetUsageCounterMediaSides(token.c_str()))
            sides.push_back(side);
    }
    appendInts(counter, "usage-counter-colorants", colorants);
    appendInts(counter, "usage-counter-media-sides", sides);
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
    DOMElement *audit = findResourceAudit(element, "UsageCounterLink", rRef);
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
        if (DOMElement *audit = findResourceAudit(ink, "InkLink", ref.value()))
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
