/*
 * read_audit_pool.cpp - the AuditPool read back into the job's history:
 * phase times, process runs, notification audits, the Created audit, the
 * Modified and Deleted audits as modification records with the changed
 * attribute rebuilt from its XPath, and the media of media audits.
 *
 * A changed attribute holds only what its XPath carries: a value that is
 * not there, or does not parse, is left not set rather than made up.
 */
#include "jobnode_internal.h"
#include "read_internal.h"

#include <cstring>
#include <utility>

using namespace sheaf::rw;
using namespace sheaf::rw::jobnode;

namespace {

using TextPair = std::pair<const char *, const char *>;

const char kModifications[] = "job-modifications";
/* A Created, Modified or Deleted audit whose lists cannot be had ends the pool walk. */
const int kStructureFailed = -1;
const int kDeletedRecord = 2;
const int kModifiedRecord = 3;

/* How the value of an XPath becomes the value of the changed attribute. */
enum class ValueKind { Text, Double, Keyword, Copies, Hold, Object };

struct ChangedRow {
    const char *attribute;
    ValueKind kind;
    int (*keyword)(const char *text);
};
const ChangedRow kChanged[] = {
    {"media-type-details", ValueKind::Text, nullptr},
    {"media-type-manual-mode", ValueKind::Text, nullptr},
    {"job-processing-information", ValueKind::Text, nullptr},
    {"job-created-by", ValueKind::Text, nullptr},
    {"job-name", ValueKind::Text, nullptr},
    {"notification-comment", ValueKind::Text, nullptr},
    {"notification-language", ValueKind::Text, nullptr},
    {"job-comment", ValueKind::Text, nullptr},
    {"media-weight", ValueKind::Double, nullptr},
    {"media-x-dimension", ValueKind::Double, nullptr},
    {"media-y-dimension", ValueKind::Double, nullptr},
    {"job-collate", ValueKind::Keyword, fromStrGetCollate},
    {"job-delivery-method", ValueKind::Keyword, fromStrGetDeliveryMethod},
    {"job-page-delivery", ValueKind::Keyword, fromStrGetPageDelivery},
    {"job-page-rotation", ValueKind::Keyword, fromStrGetPageRotation},
    {"job-sides", ValueKind::Keyword, fromStrGetSide},
    {"job-hold-action", ValueKind::Keyword, fromStrGetHoldAction},
    {"job-copies", ValueKind::Copies, nullptr},
    {"job-hold", ValueKind::Hold, nullptr},
    {"job-folding", ValueKind::Object, nullptr},
    {"job-media", ValueKind::Object, nullptr},
    {"job-stitching", ValueKind::Object, nullptr},
};

const char *valueTypeOf(ValueKind kind) {
    switch (kind) {
    case ValueKind::Text: return VT_STRING;
    case ValueKind::Double: return VT_DOUBLE;
    case ValueKind::Object: return VT_OBJECT;
    default: return VT_INTEGER;
    }
}

/* The job-hold value of an activation keyword; false for another text. */
bool holdOf(const std::string &text, int *out) {
    if (text == "Held") *out = 1;
    else if (text == "Active") *out = 0;
    else if (text == "Informative") *out = -1;
    else return false;
    return true;
}

/*
 * The path and the value of an XPath: the longest path of the table that
 * the text is, or that is followed by "=" and the value (its double quotes
 * removed). A value may itself hold "=". False when no path of the table fits.
 */
bool splitXPath(const char *xpath, const char **attribute, std::string *value, bool *hasValue) {
    size_t best = 0;
    *attribute = nullptr;
    for (const sheaf_string_pair_s *p = jtAttributetoXPathStrings; p->object_string; ++p) {
        size_t n = std::strlen(p->parser_string);
        if (n <= best || std::strncmp(xpath, p->parser_string, n) != 0) continue;
        if (xpath[n] != '\0' && xpath[n] != '=') continue;
        best = n;
        *attribute = p->object_string;
    }
    if (!*attribute) return false;
    const char *rest = xpath + best;
    *hasValue = *rest == '=';
    while (*rest == '=')
        ++rest;
    std::string v = rest;
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    *value = v;
    return true;
}

/* Adds the parsed value to the changed attribute; nothing when it does not parse. */
int addParsedValue(sheaf_int_attr_s *attr, const ChangedRow &row, const std::string &value) {
    int number = 0;
    double real = 0;
    switch (row.kind) {
    case ValueKind::Text:
        return addValue(attr, const_cast<char *>(value.c_str()));
    case ValueKind::Double:
        return convertStringToDouble(value.c_str(), &real) ? addValue(attr, &real) : SHEAF_OK;
    case ValueKind::Keyword:
        number = row.keyword(value.c_str());
        return number != 0 ? addValue(attr, &number) : SHEAF_OK;
    case ValueKind::Copies:
        return decimalInt(value.c_str(), &number) ? addValue(attr, &number) : SHEAF_OK;
    case ValueKind::Hold:
        return holdOf(value, &number) ? addValue(attr, &number) : SHEAF_OK;
    case ValueKind::Object:
        break; /* an object is not carried by a path */
    }
    return SHEAF_OK;
}

/* Append a record to job-modifications; the job owns it on success. */
void appendRecord(sheaf_int_object_s *job, sheaf_int_modified_s *record) {
    sheaf_int_attr_s *list = get(job, kModifications);
    int status = list ? SHEAF_OK : newAttribute(&list, kModifications, VT_MODIFIED, nullptr);
    if (status == SHEAF_OK && addValue(list, record) != SHEAF_OK) {
        sheaf_trace("call to addValue failed for %s: internal error \n", kModifications);
        status = SHEAF_ERR_MEMORY;
    } else if (status == SHEAF_OK && set(job, list) != SHEAF_OK) {
        sheaf_trace("call to set failed for %s: internal error \n", kModifications);
        status = SHEAF_ERR_MEMORY;
    }
    if (status != SHEAF_OK) destroyModified(record);
    destroyAttribute(list);
}

/*
 * What the pool walk reads into the job's lists, kept aside and appended
 * with one set per list when the walk ends (commit, also on destruction),
 * so that a pool of n audits does not copy a growing list n times. When a
 * batch cannot be set, its elements are appended one by one as they were
 * read, so a failing allocation keeps what it kept before and frees the rest.
 */
class AuditLists {
  public:
    explicit AuditLists(sheaf_int_object_s *job) : job_(job) {}
    ~AuditLists() { commit(); }
    AuditLists(const AuditLists &) = delete;
    AuditLists &operator=(const AuditLists &) = delete;

    std::vector<sheaf_int_object_s *> runs, notifications, medias;
    std::vector<sheaf_int_modified_s *> records;

    void commit() {
        appendObjects(job_, "job-process-runs", runs);
        appendObjects(job_, "job-notification-audits", notifications);
        appendObjects(job_, "job-audit-medias", medias);
        if (!appendAll(job_, kModifications, VT_MODIFIED, records))
            for (sheaf_int_modified_s *record : records)
                appendRecord(job_, record);
        runs.clear();
        notifications.clear();
        medias.clear();
        records.clear();
    }

  private:
    sheaf_int_object_s *job_;
};

/* The media of an audit-only MediaLink of the audit, by its rRef: a new
 * object read from the first entry of the list with that ID, or none. */
sheaf_int_object_s *auditMedia(DOMElement *audit, id_element_s **mediaList) {
    DOMElement *link = firstChildNamed(audit, "MediaLink");
    ElementAttr auditOnly(link, "velacrest:AuditOnly"), ref(link, "rRef");
    if (!auditOnly.value() || std::strcmp(auditOnly.value(), "true") != 0 || !ref.value()) return nullptr;
    id_element_s *listed = listedMediaEntry(mediaList, ref.value(), false);
    sheaf_int_object_s *media = nullptr;
    if (listed) createMediaObject(&media, listed->element);
    return media;
}

/* The Created audit into the ticket's project and the job's creator and time. */
int readCreated(DOMElement *element, sheaf_int_object_s *ticket) {
    sheaf_int_object_s *job = getJob(ticket);
    AttrList attrs;
    if (getAttrs(element, attrs.out()).code != SHEAF_OK) {
        sheaf_trace("call to getAttrs failed for %s: internal error \n", "Created");
        return kStructureFailed;
    }
    ElementList children;
    if (getElements(element, children.out()).code != SHEAF_OK) {
        sheaf_trace("call to getElements failed for %s\n", "Created");
        return kStructureFailed;
    }
    int status = SHEAF_OK;
    auto setText = [&status](sheaf_int_object_s *obj, const char *name, const char *text) {
        status = setStringAttribute(obj, name, text);
        if (status != SHEAF_OK)
            sheaf_trace("call to setStringAttribute failed for %s: error code %d \n", name, status);
    };
    for (attribute_value_s *a : attrs) {
        if (!a->name || !a->value) continue;
        if (std::strcmp(a->name, "AgentName") == 0) {
            setText(ticket, "jt-project-id", a->value);
        } else if (std::strcmp(a->name, "AgentVersion") == 0) {
            setText(ticket, "jt-project-version", a->value);
        } else if (std::strcmp(a->name, "Author") == 0) {
            setText(job, "job-created-by", a->value);
        } else if (std::strcmp(a->name, "TimeStamp") == 0) {
            sheaf_int_date_time_s *dt = parseDateTime(a->value);
            if (!dt) {
                sheaf_trace("call to newDateTimeFromString failed for %s:internal error \n", "job-create-date-time");
                continue;
            }
            status = setDateTimeAttribute(job, "job-create-date-time", dt);
            if (status != SHEAF_OK) {
                sheaf_trace("call to setDateTimeAttribute failed for %s:internal error \n", "job-create-date-time");
                destroyDateTime(dt);
            }
        }
    }
    for (element_info_s *child : children) {
        if (!isNamed(child, "Employee")) continue;
        ElementAttr id(child->element, "PersonalID");
        if (id.value()) setText(job, "job-created-by", id.value());
    }
    return status;
}

/* A Modified or Deleted audit as a modification record, for the job's list. */
int readModified(DOMElement *element, const char *name, int type, std::vector<sheaf_int_modified_s *> &records) {
    AttrList attrs;
    if (getAttrs(element, attrs.out()).code != SHEAF_OK) {
        sheaf_trace("call to getAttrs failed for %s: internal error \n", name);
        return kStructureFailed;
    }
    ElementList children;
    if (getElements(element, children.out()).code != SHEAF_OK) {
        sheaf_trace("call to getElements failed for %s\n", name);
        return kStructureFailed;
    }
    sheaf_int_modified_s *record = nullptr;
    if (newModified(&record, nullptr, nullptr) != SHEAF_OK) {
        sheaf_trace("call to newModified for %s:internal error \n", name);
        return kStructureFailed;
    }
    setModifiedType(record, type);
    int status = SHEAF_OK;
    for (attribute_value_s *a : attrs) {
        if (!a->name || !a->value) continue;
        if (std::strcmp(a->name, "Author") == 0) {
            status = setModifiedBy(record, decodedText(a->value).c_str());
        } else if (std::strcmp(a->name, "AgentName") == 0) {
            status = setProjectID(record, decodedText(a->value).c_str());
        } else if (std::strcmp(a->name, "AgentVersion") == 0) {
            status = setProjectVersion(record, decodedText(a->value).c_str());
        } else if (std::strcmp(a->name, "TimeStamp") == 0) {
            sheaf_int_date_time_s *dt = parseDateTime(a->value);
            if (!dt) {
                sheaf_trace("call to newDateTimeFromString failed for %s: internal error \n", kModifications);
                continue;
            }
            status = setDateTime(record, dt);
            if (status != SHEAF_OK) {
                sheaf_trace("call to set failed for %s: internal error \n", kModifications);
                destroyDateTime(dt);
            }
        } else if (std::strcmp(a->name, "XPath") == 0) {
            status = readXPath(a->value, record);
        }
    }
    for (element_info_s *child : children) {
        if (!isNamed(child, "Employee")) continue;
        ElementAttr id(child->element, "PersonalID");
        if (!id.value()) continue;
        status = setModifiedBy(record, decodedText(id.value()).c_str());
        if (status != SHEAF_OK)
            sheaf_trace("call to setModifiedBy failed for %s: error code %d \n", kModifications, status);
    }
    records.push_back(record);
    return status;
}

/* The phase-time object of one PhaseTime element, or none. */
sheaf_int_object_s *readPhaseTime(DOMElement *element) {
    ElementAttr end(element, "End"), start(element, "Start"), stamp(element, "TimeStamp");
    DOMElement *module = firstChildNamed(element, "ModulePhase");
    ElementAttr deviceId(module, "DeviceID"), moduleType(module, "ModuleType");
    if (!deviceId.value() || !moduleType.value()) return nullptr;
    sheaf_int_date_time_s *startTime = parseDateTime(start.value());
    sheaf_int_date_time_s *timeStamp = parseDateTime(stamp.value());
    int type = std::strcmp(moduleType.value(), "RIP") == 0 ? 2 : 1;
    sheaf_int_object_s *phase = nullptr;
    if (newPhaseTime(&phase, type, deviceId.value(), startTime, timeStamp) != SHEAF_OK) {
        destroyDateTime(startTime);
        destroyDateTime(timeStamp);
        return nullptr;
    }
    if (sheaf_int_date_time_s *endTime = parseDateTime(end.value()))
        if (setDateTimeAttribute(phase, "phase-time-end-time", endTime) != SHEAF_OK) destroyDateTime(endTime);
    return phase;
}

} // namespace

extern "C" {

/*
 * readAuditPoolElement() - the phase times first, then each audit in
 * document order. 1 when a list of the pool, or of a Created, Modified or
 * Deleted audit, cannot be had, or a record cannot be made (what was read
 * stays); otherwise the status of the last Created, Modified or Deleted.
 */
SHEAF_API int readAuditPoolElement(DOMElement *pool, sheaf_int_object_s *ticket, id_element_s **mediaList) {
    sheaf_trace(">> Entering getAuditPoolElement \n");
    ReadScope scope;
    sheaf_int_object_s *job = getJob(ticket);
    ElementList children;
    if (!pool || getElements(pool, children.out()).code != SHEAF_OK) {
        sheaf_trace("call to getElements failed for %s\n", "AuditPool");
        return SHEAF_ERR_MEMORY;
    }
    readPhaseTimeElements(pool, job);
    int status = SHEAF_OK;
    AuditLists lists(job);
    for (element_info_s *child : children) {
        DOMElement *element = child->element;
        if (isNamed(child, "ProcessRun")) {
            sheaf_int_object_s *run = nullptr;
            readProcessRunElement(element, &run);
            if (run) lists.runs.push_back(run);
        } else if (isNamed(child, "ResourceAudit")) {
            if (sheaf_int_object_s *media = auditMedia(element, mediaList)) lists.medias.push_back(media);
        } else if (isNamed(child, "Notification")) {
            sheaf_int_object_s *audit = nullptr;
            readNotificationElement(element, &audit);
            if (audit) lists.notifications.push_back(audit);
        } else if (isNamed(child, "Created")) {
            status = readCreated(element, ticket);
        } else if (isNamed(child, "Modified") || isNamed(child, "Deleted")) {
            bool modified = isNamed(child, "Modified");
            status = readModified(element, child->name, modified ? kModifiedRecord : kDeletedRecord, lists.records);
        }
        if (status == kStructureFailed) {
            status = SHEAF_ERR_MEMORY;
            break;
        }
    }
    lists.commit();
    sheaf_trace("<< Leaving getAuditPoolElement \n");
    return status;
}

/* readPhaseTimeElements() - job-phase-times from every PhaseTime of the pool. */
SHEAF_API int readPhaseTimeElements(DOMElement *pool, sheaf_int_object_s *job) {
    sheaf_int_attr_s *phases = nullptr;
    int status = newAttribute(&phases, "job-phase-times", VT_OBJECT, nullptr);
    if (status != SHEAF_OK) return status;
    for (DOMElement *element : childrenNamed(pool, "PhaseTime"))
        if (sheaf_int_object_s *phase = readPhaseTime(element))
            if (addValue(phases, phase) != SHEAF_OK) destroy(phase);
    return setBuiltList(job, phases);
}

/* readProcessRunElement() - a process run from its times, duration and end status. */
SHEAF_API int readProcessRunElement(DOMElement *element, sheaf_int_object_s **run) {
    if (!run) return SHEAF_ERR_INVALID;
    sheaf_int_date_time_s *end = parseDateTime(ElementAttr(element, "End").value());
    sheaf_int_date_time_s *start = parseDateTime(ElementAttr(element, "Start").value());
    sheaf_int_date_time_s *stamp = parseDateTime(ElementAttr(element, "TimeStamp").value());
    sheaf_int_date_time_s *submitted = parseDateTime(ElementAttr(element, "SubmissionTime").value());
    sheaf_time_period_s *duration = nullptr;
    ElementAttr durationText(element, "Duration");
    if (durationText.value() && newTimePeriodFromString(&duration, durationText.value()) != SHEAF_OK)
        duration = nullptr;
    ElementAttr endStatus(element, "EndStatus");
    int status = endStatus.value() ? fromStrGetProcessRunEndStatus(endStatus.value()) : 0;
    sheaf_int_object_s *made = nullptr;
    int result = newProcessRun(&made, end, status, start, stamp);
    if (result != SHEAF_OK) {
        destroyDateTime(end);
        destroyDateTime(start);
        destroyDateTime(stamp);
        destroyDateTime(submitted);
        destroyTimePeriod(duration);
        return result;
    }
    if (submitted) {
        result = setDateTimeAttribute(made, "process-run-submission-time", submitted);
        if (result != SHEAF_OK) destroyDateTime(submitted);
    }
    if (duration) {
        result = setTimePeriodAttribute(made, "process-run-duration", duration);
        if (result != SHEAF_OK) destroyTimePeriod(duration);
    }
    *run = made;
    return result;
}

/* readNotificationElement() - a notification audit when the element has a time stamp and a class. */
SHEAF_API void readNotificationElement(DOMElement *element, sheaf_int_object_s **audit) {
    if (!audit) return;
    sheaf_int_date_time_s *stamp = parseDateTime(ElementAttr(element, "TimeStamp").value());
    ElementAttr classText(element, "Class");
    int auditClass = classText.value() ? fromStrGetNotificationAuditClass(classText.value()) : 0;
    sheaf_int_object_s *made = nullptr;
    if (!stamp || auditClass == 0 || newNotificationAudit(&made, auditClass, stamp) != SHEAF_OK) {
        destroyDateTime(stamp);
        return;
    }
    const TextPair ids[] = {{"JobID", "notification-audit-job-id"},
                            {"JobPartID", "notification-audit-job-part-id"},
                            {"QueueEntryID", "notification-audit-queue-entry-id"}};
    for (const TextPair &id : ids) {
        ElementAttr value(element, id.first);
        if (value.value()) setStringAttribute(made, id.second, value.value());
    }
    for (DOMElement *child : childrenNamed(element, nullptr)) {
        std::string name = elementName(child);
        if (name == "Comment") {
            ElementAttr language(child, "Language");
            if (language.value()) setStringAttribute(made, "notification-audit-language", language.value());
            char *text = nullptr;
            if (getText(child, &text).code == SHEAF_OK) setStringAttribute(made, "notification-audit-text", text);
            destroyText(text);
        } else if (name == "Error") {
            ElementAttr errorId(child, "ErrorID");
            if (errorId.value()) setStringAttribute(made, "notification-audit-error-id", errorId.value());
        }
    }
    *audit = made;
}

/* readJobAuditMedias() - the media of an audit-only MediaLink, by its rRef. */
SHEAF_API void readJobAuditMedias(sheaf_int_object_s *job, DOMElement *audit, id_element_s **mediaList) {
    sheaf_int_object_s *media = auditMedia(audit, mediaList);
    if (media && appendObject(job, "job-audit-medias", media) != SHEAF_OK) destroy(media);
}

/*
 * readXPath() - the changed attribute named by the XPath's path, with the
 * value the XPath carries when it parses: a text, a number, a keyword of the
 * attribute's table, or an activation keyword for job-hold ("Informative"
 * is not held, -1). An object is never carried by a path; the attribute
 * then holds no value, as it does for a bare path.
 */
SHEAF_API int readXPath(const char *xpath, sheaf_int_modified_s *record) {
    const char *attribute = nullptr;
    std::string value;
    bool hasValue = false;
    if (!xpath || !record || !splitXPath(xpath, &attribute, &value, &hasValue)) return SHEAF_OK;
    const ChangedRow *row = nullptr;
    for (const ChangedRow &r : kChanged)
        if (std::strcmp(r.attribute, attribute) == 0) row = &r;
    if (!row) return SHEAF_OK;
    sheaf_int_attr_s *attr = nullptr;
    if (newAttribute(&attr, attribute, valueTypeOf(row->kind), nullptr) != SHEAF_OK) {
        sheaf_trace("call to newAttribute failed for %s: internal error \n", kModifications);
        return SHEAF_ERR_MEMORY;
    }
    if (hasValue) addParsedValue(attr, *row, value);
    int status = setModifiedAttribute(record, attr);
    if (status != SHEAF_OK) {
        sheaf_trace("call to setModifiedAttribute failed for %s: internal error \n", kModifications);
        destroyAttribute(attr);
    }
    return status;
}

} // extern "C"
