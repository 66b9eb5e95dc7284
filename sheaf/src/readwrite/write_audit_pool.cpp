/*
 * write_audit_pool.cpp - the AuditPool: Created, Deleted and Modified from
 * the job's creator and modification records, ProcessRun, PhaseTime and
 * Notification audits, the resource audits of usage counters, and the
 * media that only audits name.
 *
 * Every audit is appended to the pool, so the pool lists the audits in the
 * order the steps run. A time stamp an audit needs and the job does not
 * hold is written as the placeholder SHEAF_NO_TIME_STAMP.
 */
#include "jobnode_internal.h"

#include <cstring>

using namespace sheaf::rw;
using namespace sheaf::rw::jobnode;

namespace {

const char kTimeStamp[] = "TimeStamp";
const char kInProgress[] = "InProgress";

const int kCreatedRecord = 1;
const int kDeletedRecord = 2;
const int kModifiedRecord = 3;

/* How the value of a changed attribute follows its path in an XPath. */
enum class XPathValue { None, Text, Number, Keyword, Hold };

/* The changed attributes whose XPath carries their value, and how. The
 * other attributes of the path table keep the bare path. */
struct XPathValueRow {
    const char *attribute;
    XPathValue kind;
    const char *(*keyword)(int value);
};
const XPathValueRow kXPathValues[] = {
    {"job-created-by", XPathValue::Text, nullptr},
    {"job-name", XPathValue::Text, nullptr},
    {"notification-comment", XPathValue::Text, nullptr},
    {"notification-language", XPathValue::Text, nullptr},
    {"job-comment", XPathValue::Text, nullptr},
    {"job-processing-information", XPathValue::Text, nullptr},
    {"job-collate", XPathValue::Keyword, getCollateString},
    {"job-copies", XPathValue::Number, nullptr},
    {"job-delivery-method", XPathValue::Keyword, getDeliveryMethodString},
    {"job-page-delivery", XPathValue::Keyword, getPageDeliveryString},
    {"job-page-rotation", XPathValue::Keyword, getPageRotationString},
    {"job-sides", XPathValue::Keyword, getSideString},
    {"job-hold", XPathValue::Hold, nullptr},
    {"job-hold-action", XPathValue::Keyword, getJobHoldActionString},
};

/* The JDF path of a changed attribute, or NULL when the table lists none. */
const char *xpathOf(const char *attribute) {
    for (const sheaf_string_pair_s *p = jtAttributetoXPathStrings; p->object_string; ++p)
        if (std::strcmp(p->object_string, attribute) == 0) return p->parser_string;
    return nullptr;
}

/* The activation keyword of a job-hold value; NULL for one without. */
const char *holdKeyword(int hold) {
    switch (hold) {
    case 0: return "Active";
    case -1: return "Informative";
    case 1: return "Held";
    default: return nullptr;
    }
}

/* The value text of a changed attribute as its XPath carries it; false
 * when it carries none (no value, a value without keyword, negative copies). */
bool xpathValueText(sheaf_int_attr_s *attr, std::string *out) {
    const char *name = getName(attr);
    for (const XPathValueRow &row : kXPathValues) {
        if (std::strcmp(row.attribute, name) != 0) continue;
        int number = 0;
        const char *text = nullptr;
        switch (row.kind) {
        case XPathValue::Text:
            text = sheaf::firstString(attr);
            if (!text) return false;
            *out = encodedText(text);
            return true;
        case XPathValue::Number:
            if (!sheaf::firstInt(attr, &number) || number < 0) return false;
            *out = formatInt(number);
            return true;
        case XPathValue::Keyword:
            text = sheaf::firstInt(attr, &number) ? row.keyword(number) : nullptr;
            break;
        case XPathValue::Hold:
            text = sheaf::firstInt(attr, &number) ? holdKeyword(number) : nullptr;
            break;
        case XPathValue::None:
            break;
        }
        if (!text) return false;
        *out = text;
        return true;
    }
    return false;
}

/*
 * The XPath of a record's changed attribute: its path, followed by ="value"
 * where the attribute carries its value. Empty for an attribute the path
 * table does not list. An attribute without a value keeps the bare path,
 * so a record read back from a bare path writes the same path again.
 */
std::string xpathText(sheaf_int_attr_s *attr) {
    const char *name = getName(attr);
    const char *path = name ? xpathOf(name) : nullptr;
    if (!path) return std::string();
    std::string text = path;
    std::string value;
    if (xpathValueText(attr, &value)) text += "=\"" + value + "\"";
    resetIterator(attr);
    return text;
}

/*
 * The parts a creation, deletion or change record gives its audit, in
 * order: Employee, TimeStamp, AgentName, AgentVersion. Stops at the first
 * failing DOM operation; false then.
 */
bool writeRecordAgent(DOMElement *audit, const sheaf_int_modified_s *record) {
    const char *by = getModifiedBy(record);
    if (by && *by) {
        DOMElement *employee = appendElement(audit, "Employee");
        if (!employee || put(employee, "PersonalID", encodedText(by)) != SHEAF_OK) return false;
    }
    const sheaf_int_date_time_s *dt = getDateTime(record);
    if (put(audit, kTimeStamp, dt ? dateTimeText(dt) : SHEAF_NO_TIME_STAMP) != SHEAF_OK) return false;
    if (const char *id = getProjectID(record))
        if (put(audit, "AgentName", encodedText(id)) != SHEAF_OK) return false;
    if (const char *version = getProjectVersion(record))
        if (put(audit, "AgentVersion", encodedText(version)) != SHEAF_OK) return false;
    return true;
}

std::vector<sheaf_int_modified_s *> modificationRecords(sheaf_int_object_s *job) {
    std::vector<sheaf_int_modified_s *> records;
    for (void *p : objects(job, "job-modifications"))
        records.push_back(static_cast<sheaf_int_modified_s *>(p));
    return records;
}

/* An audit's date-time attribute, written only when set. */
void putDateTime(DOMElement *element, const char *jdfName, sheaf_int_object_s *obj, const char *name) {
    if (auto *dt = static_cast<sheaf_int_date_time_s *>(firstObject(obj, name)))
        put(element, jdfName, dateTimeText(dt));
}

void putText(DOMElement *element, const char *jdfName, sheaf_int_object_s *obj, const char *name) {
    std::string text;
    if (stringValue(obj, name, &text)) put(element, jdfName, text);
}

} // namespace

extern "C" {

/*
 * writeJobCreated() - the Created audit: the creator as Employee and the
 * creation time, on the last Created of the pool or a new one. Without
 * them, the first creation record of job-modifications makes the Created
 * audit, unless the pool has one already.
 */
SHEAF_API void writeJobCreated(jdf_template_info_s *context, sheaf_int_object_s *job) {
    sheaf_trace(">> entering writeJobCreated\n");
    std::string createdBy;
    bool hasCreator = stringValue(job, "job-created-by", &createdBy);
    auto *created = static_cast<sheaf_int_date_time_s *>(firstObject(job, "job-create-date-time"));
    if (hasCreator || created) {
        DOMElement *pool = getAuditPool(context);
        DOMElement *audit = lastChildElement(pool, "Created");
        if (!audit) audit = appendElement(pool, "Created");
        if (audit) {
            if (hasCreator) put(appendElement(audit, "Employee"), "PersonalID", createdBy);
            put(audit, kTimeStamp, created ? dateTimeText(created) : SHEAF_NO_TIME_STAMP);
        }
    } else {
        for (sheaf_int_modified_s *record : modificationRecords(job)) {
            if (getModifiedType(record) != kCreatedRecord) continue;
            DOMElement *pool = getAuditPool(context);
            if (!lastChildElement(pool, "Created"))
                if (DOMElement *audit = appendElement(pool, "Created")) writeRecordAgent(audit, record);
            break;
        }
    }
    sheaf_trace("<< leaving writeJobCreated\n");
}

/*
 * writeJobModified() - a Deleted or Modified audit per deletion or change
 * record, in order, with the XPath of the changed attribute.
 */
SHEAF_API void writeJobModified(jdf_template_info_s *context, sheaf_int_object_s *job) {
    sheaf_trace(">> entering writeJobModified\n");
    for (sheaf_int_modified_s *record : modificationRecords(job)) {
        int type = getModifiedType(record);
        if (type != kDeletedRecord && type != kModifiedRecord) continue;
        DOMElement *audit =
            appendElement(getAuditPool(context), type == kDeletedRecord ? "Deleted" : "Modified");
        if (!audit || !writeRecordAgent(audit, record)) continue;
        if (sheaf_int_attr_s *changed = getModifiedAttribute(record)) {
            std::string xpath = xpathText(changed);
            if (!xpath.empty()) put(audit, "XPath", xpath);
        }
    }
    sheaf_trace("<< leaving writeJobModified\n");
}

/* writeProcessRun() - a ProcessRun per process run; End, Start and TimeStamp always. */
SHEAF_API void writeProcessRun(jdf_template_info_s *context, sheaf_int_object_s *job) {
    for (void *p : objects(job, "job-process-runs")) {
        auto *run = static_cast<sheaf_int_object_s *>(p);
        DOMElement *audit = appendElement(getAuditPool(context), "ProcessRun");
        if (!audit) continue;
        put(audit, "End", timeStampText(run, "process-run-end"));
        if (auto *tp = static_cast<sheaf_time_period_s *>(firstObject(run, "process-run-duration")))
            put(audit, "Duration", timePeriodText(tp));
        put(audit, "Start", timeStampText(run, "process-run-start"));
        put(audit, kTimeStamp, timeStampText(run, "process-run-time-stamp"));
        int status = 0;
        if (intValue(run, "process-run-end-status", &status))
            put(audit, "EndStatus", getProcessRunEndStatusString(status));
        putDateTime(audit, "SubmissionTime", run, "process-run-submission-time");
    }
}

/*
 * writePhaseTimes() - a PhaseTime with its Device and ModulePhase per phase
 * time: printing (type 1) on the marker, any other type on the RIP.
 */
SHEAF_API void writePhaseTimes(jdf_template_info_s *context, sheaf_int_object_s *job) {
    for (void *p : objects(job, "job-phase-times")) {
        auto *phase = static_cast<sheaf_int_object_s *>(p);
        DOMElement *audit = appendElement(getAuditPool(context), "PhaseTime");
        if (!audit) continue;
        DOMElement *device = appendElement(audit, "Device");
        DOMElement *module = appendElement(audit, "ModulePhase");
        put(audit, "Status", kInProgress);
        putDateTime(audit, "Start", phase, "phase-time-start-time");
        putDateTime(audit, "End", phase, "phase-time-end-time");
        putDateTime(audit, kTimeStamp, phase, "phase-time-time-stamp");
        std::string deviceId;
        if (stringValue(phase, "phase-time-device-id", &deviceId)) {
            put(module, "DeviceID", deviceId);
            put(device, "DeviceID", deviceId);
        }
        int type = 0;
        if (intValue(phase, "phase-time-type", &type)) {
            bool printing = type == 1;
            const char *details = printing ? "Good" : "Processing";
            put(module, "CombinedProcessIndex",
                formatInt(getCombinedProcessIndex(context, printing ? "DigitalPrinting" : "Rendering")));
            put(module, "ModuleType", printing ? "Marker" : "RIP");
            put(module, "StatusDetails", details);
            put(audit, "StatusDetails", details);
        }
        put(module, "DeviceStatus", "Running");
        put(module, "ModuleIndex", "0");
    }
}

/* writeNotificationAudits() - a Notification per notification audit. */
SHEAF_API void writeNotificationAudits(jdf_template_info_s *context, sheaf_int_object_s *job) {
    for (void *p : objects(job, "job-notification-audits")) {
        auto *notification = static_cast<sheaf_int_object_s *>(p);
        DOMElement *audit = appendElement(getAuditPool(context), "Notification");
        if (!audit) continue;
        put(audit, kTimeStamp, timeStampText(notification, "notification-audit-time-stamp"));
        int auditClass = 0;
        if (intValue(notification, "notification-audit-class", &auditClass))
            put(audit, "Class", getNotificationAuditClassString(auditClass));
        std::string text, language, errorId;
        if (stringValue(notification, "notification-audit-text", &text)) {
            bool hasLanguage = stringValue(notification, "notification-audit-language", &language);
            addComment(audit, text.c_str(), hasLanguage ? language.c_str() : nullptr, "Description");
        }
        if (stringValue(notification, "notification-audit-error-id", &errorId))
            put(appendElement(audit, "Error"), "ErrorID", errorId);
        putText(audit, "JobID", notification, "notification-audit-job-id");
        putText(audit, "JobPartID", notification, "notification-audit-job-part-id");
        putText(audit, "QueueEntryID", notification, "notification-audit-queue-entry-id");
    }
}

/*
 * writeUsageCounterResourceAudit() - when the counter's amount, reason or
 * time stamp is set: a ResourceAudit holding a copy of the counter's link,
 * which carries the amount used.
 */
SHEAF_API void writeUsageCounterResourceAudit(jdf_template_info_s *context, sheaf_int_object_s *counter,
                                              DOMElement *link) {
    double amount = 0;
    int reason = 0;
    bool hasAmount = doubleValue(counter, "usage-counter-actual-amount", &amount);
    bool hasReason = intValue(counter, "usage-counter-reason", &reason);
    bool hasTimeStamp = hasValue(counter, "usage-counter-time-stamp");
    if (!link || (!hasAmount && !hasReason && !hasTimeStamp)) return;
    DOMElement *audit = appendElement(getAuditPool(context), "ResourceAudit");
    if (!audit) return;
    put(audit, "NodeStatus", kInProgress);
    DOMElement *copy = appendElement(audit, elementName(link).c_str());
    if (hasAmount) put(link, "ActualAmount", formatDouble("%g", amount));
    if (hasReason) put(audit, "Reason", getUsageCounterReasonString(reason));
    put(audit, kTimeStamp, timeStampText(counter, "usage-counter-time-stamp"));
    if (copy) traceParserError(cloneElementAttribute(link, copy));
}

/* writeJobAuditMedias() - each audited media whose amount used is set, as a
 * Media resource with its audit and no referring parent. */
SHEAF_API void writeJobAuditMedias(jdf_template_info_s *context, sheaf_int_object_s *job) {
    for (void *p : objects(job, "job-audit-medias")) {
        auto *media = static_cast<sheaf_int_object_s *>(p);
        if (hasValue(media, "media-amount-used")) writeMedia(context, media, nullptr, nullptr, nullptr);
    }
}

} // extern "C"
