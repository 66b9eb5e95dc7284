/*
 * write_usage_counter.cpp - the consumables of the job: one UsageCounter
 * resource per usage counter, and the Ink resource with its unit and the
 * amounts of ink used, each with its resource audit.
 */
#include "jobnode_internal.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

using namespace sheaf::rw;
using namespace sheaf::rw::jobnode;

namespace {

/* CounterTypes: the unit, the colorants and the media sides as keywords,
 * each followed by a blank. A value without keyword is left out. */
std::string counterTypes(sheaf_int_object_s *counter) {
    std::string text;
    auto add = [&text](const char *keyword) {
        if (keyword) text.append(keyword).append(" ");
    };
    int unit = 0;
    if (intValue(counter, "usage-counter-unit", &unit)) add(getUsageCounterUnitString(unit));
    for (int colorant : intValues(counter, "usage-counter-colorants"))
        add(getUsageCounterColorantsString(colorant));
    for (int side : intValues(counter, "usage-counter-media-sides"))
        add(getUsageCounterMediaSidesString(side));
    return text;
}

/*
 * The input links of usage counters that the link pool holds before the
 * counters are written, the first of each rRef. A counter's own link comes
 * after them (links of one kind keep their order of creation), so one of
 * these with its ID is the link inputLinkOf would find; without, its own.
 */
std::unordered_map<std::string, DOMElement *> earlierCounterLinks(jdf_template_info_s *context) {
    std::unordered_map<std::string, DOMElement *> links;
    for (DOMElement *link : childrenNamed(context ? context->resourceLinkPool : nullptr, "UsageCounterLink")) {
        ElementAttr ref(link, "rRef"), usage(link, "Usage");
        if (ref.value() && usage.value() && std::strcmp(usage.value(), "Input") == 0)
            links.emplace(ref.value(), link);
    }
    return links;
}

} // namespace

extern "C" {

/*
 * writeUsageCounters() - a UsageCounter "UC<n>" per counter with its input
 * link and resource audit; its scope is always the job.
 */
SHEAF_API void writeUsageCounters(jdf_template_info_s *context, sheaf_int_object_s *job) {
    std::vector<void *> counters = objects(job, "job-usage-counters");
    std::unordered_map<std::string, DOMElement *> earlier;
    if (!counters.empty()) earlier = earlierCounterLinks(context);
    for (void *p : counters) {
        auto *counter = static_cast<sheaf_int_object_s *>(p);
        DOMElement *link = nullptr;
        DOMElement *resource = usageCounterResource(context, &link);
        if (!resource) continue;
        ElementAttr resourceId(resource, "ID");
        auto found = resourceId.value() ? earlier.find(resourceId.value()) : earlier.end();
        if (found != earlier.end()) link = found->second;
        writeUsageCounterResourceAudit(context, counter, link);
        std::string id;
        if (stringValue(counter, "usage-counter-id", &id)) put(resource, "CounterID", id);
        std::string types = counterTypes(counter);
        if (!types.empty()) put(resource, "CounterTypes", types);
        put(resource, "Scope", "Job");
    }
}

/*
 * writeInkUsages() - the Unit of the Ink resource, and the ink usages as
 * PartAmounts of an AmountPool under the Ink's input link, copied into one
 * ResourceAudit of the amounts used.
 */
SHEAF_API void writeInkUsages(jdf_template_info_s *context, sheaf_int_object_s *job) {
    int units = 0;
    if (intValue(job, "job-ink-usages-units", &units))
        writeJDFAttr(context, "Unit", getInkUsageUnitsString(units), 0, nullptr, nullptr, getInkResource);
    std::vector<void *> usages = objects(job, "job-ink-usages");
    if (usages.empty()) return;
    DOMElement *audit = appendElement(getAuditPool(context), "ResourceAudit");
    put(audit, "TimeStamp", timeStampText(job, "job-ink-usages-time-stamp"));
    put(audit, "NodeStatus", "InProgress");
    put(audit, "Reason", "ProcessResult");
    DOMElement *link = inputLinkOf(context, getInkResource(context));
    DOMElement *pool = appendElement(link, "AmountPool");
    if (!pool) return;
    for (void *p : usages) {
        auto *usage = static_cast<sheaf_int_object_s *>(p);
        DOMElement *amount = appendElement(pool, "PartAmount");
        double used = 0;
        if (doubleValue(usage, "ink-usage-amount", &used)) put(amount, "ActualAmount", formatDouble("%g", used));
        int name = 0;
        if (intValue(usage, "ink-usage-name", &name))
            put(appendElement(amount, "Part"), "Separation", getInkNameString(name));
    }
    if (!audit) return;
    if (DOMElement *copy = appendElement(audit, elementName(link).c_str()))
        traceParserError(cloneElementAttribute(link, copy));
}

} // extern "C"
