/*
 * sheaf.cpp - the functions that handle any object by attribute name.
 */
#include "sheaf_internal.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

/* The type text and listing function of every type that lists names. */
#define SHEAF_LISTING_FUNCTIONS(X)                                                                 \
    X("SHEAF_BANNER_SHEET", getBannerSheetAttributes)                                              \
    X("SHEAF_BINDING", getBindingAttributes)                                                       \
    X("SHEAF_CALIBRATION_TYPE", getCalibrationTypeAttributes)                                      \
    X("SHEAF_COLOR_PLANE", getColorPlaneAttributes)                                                \
    X("SHEAF_CONTACT_INFO", getContactInfoAttributes)                                              \
    X("SHEAF_CONTAINER", getContainerAttributes)                                                   \
    X("SHEAF_DOCUMENT", getDocumentAttributes)                                                     \
    X("SHEAF_FOLDING", getFoldingAttributes)                                                       \
    X("SHEAF_HOLE", getHoleAttributes)                                                             \
    X("SHEAF_HOLE_LINE", getHoleLineAttributes)                                                    \
    X("SHEAF_HOLE_LIST", getHoleListAttributes)                                                    \
    X("SHEAF_HOLE_MAKING", getHoleMakingAttributes)                                                \
    X("SHEAF_INK_USAGE", getInkUsageAttributes)                                                    \
    X("SHEAF_INSERT_SHEET", getInsertSheetAttributes)                                              \
    X("SHEAF_JOB_TICKET", getJobTicketInfoAttributes)                                              \
    X("SHEAF_JOB", getJobAttributes)                                                               \
    X("SHEAF_MARK", getMarkAttributes)                                                             \
    X("SHEAF_MEDIA", getMediaAttributes)                                                           \
    X("SHEAF_NAMED_FEATURE", getNamedFeatureAttributes)                                            \
    X("SHEAF_NOTIFICATION", getNotificationAttributes)                                             \
    X("SHEAF_NOTIFICATION_AUDIT", getNotificationAuditAttributes)                                  \
    X("SHEAF_PAGE_CELL", getPageCellAttributes)                                                    \
    X("SHEAF_PAGE_RANGE", getPageRangeAttributes)                                                  \
    X("SHEAF_PAGINATION", getPaginationAttributes)                                                 \
    X("SHEAF_PHASE_TIME", getPhaseTimeAttributes)                                                  \
    X("SHEAF_PROCESS_RUN", getProcessRunAttributes)                                                \
    X("SHEAF_PROOF_PRINT", getProofPrintAttributes)                                                \
    X("SHEAF_REGISTER_MARK", getRegisterMarkAttributes)                                            \
    X("SHEAF_RETAIN", getRetainAttributes)                                                         \
    X("SHEAF_RIP_PARAMS", getRipParamsAttributes)                                                  \
    X("SHEAF_SCREENING", getScreeningAttributes)                                                   \
    X("SHEAF_SEPARATOR_SHEET", getSeparatorSheetAttributes)                                        \
    X("SHEAF_STITCHING", getStitchingtAttributes)                                                  \
    X("SHEAF_TRAPPING", getTrappingAttributes)                                                     \
    X("SHEAF_TRIM_BLEED_MARK", getTrimBleedMarkAttributes)                                         \
    X("SHEAF_TRIMMING", getTrimmingAttributes)                                                     \
    X("SHEAF_USAGE_COUNTER", getUsageCounterAttributes)

#define SHEAF_MAP_ROW(type, fn) {type, fn},

namespace {

/* Attributes whose values never reach a trace line. */
const char *const kMaskedAttributes[] = {"job-authentication-password", "job-pin"};
const char kMaskText[] = "(hidden)";

bool isMasked(const char *name) {
    if (!name) return false;
    for (const char *masked : kMaskedAttributes) {
        if (std::strcmp(name, masked) == 0) return true;
    }
    return false;
}

struct AttrDeleter {
    void operator()(sheaf_int_attr_s *a) const { destroyAttribute(a); }
};
using AttrPtr = std::unique_ptr<sheaf_int_attr_s, AttrDeleter>;

} // namespace

namespace sheaf {

/* Builds a one-value attribute, sets it and frees it. */
int setOne(sheaf_int_object_s *obj, const char *name, const char *value_type, void *value) {
    sheaf_int_attr_s *attr = nullptr;
    int status = newAttribute(&attr, name, value_type, value);
    if (status != SHEAF_OK) return status;
    AttrPtr owner(attr);
    return set(obj, attr);
}

/* Builds a many-value attribute from a NULL-terminated array, sets it. */
int setMany(sheaf_int_object_s *obj, const char *name, const char *value_type,
            void *const *values) {
    sheaf_int_attr_s *attr = nullptr;
    int status = newAttribute(&attr, name, value_type, nullptr);
    if (status != SHEAF_OK) return status;
    AttrPtr owner(attr);
    for (int i = 0; values && values[i]; ++i) {
        status = addValue(attr, values[i]);
        if (status != SHEAF_OK) return status;
    }
    return set(obj, attr);
}

} // namespace sheaf

namespace sheaf {

const char *traceText(const char *name, const char *value) {
    if (isMasked(name)) return kMaskText;
    return value ? value : "(null)";
}

} // namespace sheaf

extern "C" {

const sheaf_attr_name_map_s get_AttrName_Map[] = {
    SHEAF_LISTING_FUNCTIONS(SHEAF_MAP_ROW){nullptr, nullptr}};

/*
 * get() - a new attribute from the first object of the chain that knows
 * the name, or none. Freed with destroyAttribute; objects in it are lent.
 */
SHEAF_API sheaf_int_attr_s *get(sheaf_int_object_s *obj, const char *name) {
    if (!obj || !name) {
        sheaf_trace("object and attribute name must be specified");
        return nullptr;
    }
    for (sheaf_int_object_s *o = obj; o; o = o->parent) {
        sheaf_int_attr_s *attr = callGetFunction(o, name);
        if (attr) return attr;
    }
    return nullptr;
}

/*
 * set() - offer an attribute to the object and then to each parent until
 * one stores it (0), refuses its value (2) or runs out of memory (1): a
 * parent's "unknown" must not hide that the owner of the name failed.
 *
 * The attribute stays the caller's; after 0 its objects and value records
 * belong to the object.
 */
SHEAF_API int set(sheaf_int_object_s *obj, sheaf_int_attr_s *attr) {
    if (!attr) return SHEAF_ERR_INVALID;
    if (!obj) return SHEAF_ERR_UNKNOWN_ATTR;
    int status = SHEAF_ERR_UNKNOWN_ATTR;
    for (sheaf_int_object_s *o = obj; o; o = o->parent) {
        status = callSetFunction(o, attr);
        if (status == SHEAF_OK || status == SHEAF_ERR_INVALID || status == SHEAF_ERR_MEMORY) break;
    }
    return status;
}

/* destroy() - free an object with its whole parent chain. */
SHEAF_API void destroy(sheaf_int_object_s *obj) {
    if (!obj) {
        sheaf_trace("object must be specified");
        return;
    }
    while (obj) {
        sheaf_int_object_s *parent = obj->parent;
        callDestroyFunction(obj);
        destroyObject(obj);
        obj = parent;
    }
}

SHEAF_API int setIntegerAttribute(sheaf_int_object_s *obj, const char *name, int value) {
    char *fn = getFunctionName(__func__);
    sheaftrace(0, "%s with object = [object type = %s], attribute = %s, value = %d", fn ? fn : "",
               obj ? obj->type : "(null)", name ? name : "(null)", value);
    std::free(fn);
    return sheaf::setOne(obj, name, VT_INTEGER, &value);
}

SHEAF_API int setDoubleAttribute(sheaf_int_object_s *obj, const char *name, double value) {
    char *fn = getFunctionName(__func__);
    sheaftrace(0, "%s with object = [object type = %s], attribute = %s, value = %f", fn ? fn : "",
               obj ? obj->type : "(null)", name ? name : "(null)", value);
    std::free(fn);
    return sheaf::setOne(obj, name, VT_DOUBLE, &value);
}

/*
 * setStringAttribute() - set a text (copied); none leaves no value.
 *
 * Passwords and PINs are masked in the trace line.
 */
SHEAF_API int setStringAttribute(sheaf_int_object_s *obj, const char *name, const char *value) {
    char *fn = getFunctionName(__func__);
    sheaftrace(0, "%s with object = [object type = %s], attribute = %s, value = %s", fn ? fn : "",
               obj ? obj->type : "(null)", name ? name : "(null)", sheaf::traceText(name, value));
    std::free(fn);
    return sheaf::setOne(obj, name, VT_STRING, const_cast<char *>(value));
}

/* setObjectAttribute() - set an object or value record; on 0 the object owns it. */
SHEAF_API int setObjectAttribute(sheaf_int_object_s *obj, const char *name, void *value) {
    char *fn = getFunctionName(__func__);
    sheaftrace(0, "%s with object = [object type = %s], attribute = %s", fn ? fn : "",
               obj ? obj->type : "(null)", name ? name : "(null)");
    std::free(fn);
    return sheaf::setOne(obj, name, VT_OBJECT, value);
}

SHEAF_API int setObjectsAttribute(sheaf_int_object_s *obj, const char *name, void **values) {
    return sheaf::setMany(obj, name, VT_OBJECT, values);
}

SHEAF_API int setStringsAttribute(sheaf_int_object_s *obj, const char *name, char **values) {
    return sheaf::setMany(obj, name, VT_STRING, reinterpret_cast<void *const *>(values));
}

SHEAF_API char **getAttributeNames(sheaf_int_object_s *obj) {
    return obj ? getAttributeNamesFromObjectType(obj->type) : nullptr;
}

/*
 * getAttributeNamesFromObjectType() - a new NULL-terminated list of a
 * type's names, freed with freeAttributeNames; none for unknown types.
 */
SHEAF_API char **getAttributeNamesFromObjectType(const char *type) {
    if (!type) return nullptr;
    for (const sheaf_attr_name_map_s *row = get_AttrName_Map; row->type; ++row) {
        if (std::strcmp(row->type, type) != 0) continue;
        char **names = nullptr;
        if (!row->list || row->list(&names) != SHEAF_OK) return nullptr;
        return names;
    }
    return nullptr;
}

/*
 * getSetAttributes() - a new NULL-terminated list of the object's attributes
 * that hold a value, freed with freeSetAttributesList.
 */
SHEAF_API void getSetAttributes(sheaf_int_object_s *obj, sheaf_int_attr_s ***list) {
    if (!list) return;
    *list = nullptr;
    char **names = getAttributeNames(obj);
    std::vector<sheaf_int_attr_s *> found;
    bool complete = true;
    for (int i = 0; names && names[i]; ++i) {
        sheaf_int_attr_s *attr = get(obj, names[i]);
        if (!hasNextValue(attr)) {
            destroyAttribute(attr);
            continue;
        }
        try {
            found.push_back(attr);
        } catch (...) { /* out of memory: no list, nothing thrown through C */
            destroyAttribute(attr);
            complete = false;
            break;
        }
    }
    freeAttributeNames(names);
    if (!complete) {
        for (sheaf_int_attr_s *a : found)
            destroyAttribute(a);
        return;
    }
    auto **out =
        static_cast<sheaf_int_attr_s **>(std::calloc(found.size() + 1, sizeof(sheaf_int_attr_s *)));
    if (!out) {
        for (sheaf_int_attr_s *a : found)
            destroyAttribute(a);
        return;
    }
    for (size_t i = 0; i < found.size(); ++i)
        out[i] = found[i];
    *list = out;
}

SHEAF_API void freeAttributeNames(char **names) {
    if (!names) return;
    for (int i = 0; names[i]; ++i)
        std::free(names[i]);
    std::free(names);
}

SHEAF_API void freeSetAttributesList(sheaf_int_attr_s **list) {
    if (!list) return;
    for (int i = 0; list[i]; ++i)
        destroyAttribute(list[i]);
    std::free(list);
}

SHEAF_API int compareObjects(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return compareObject(a, b);
}

SHEAF_API sheaf_int_object_s *cloneObj(sheaf_int_object_s *obj) {
    return cloneObject(obj);
}

SHEAF_API const char *getObjectType(const sheaf_int_object_s *obj) {
    return getType(obj);
}

} // extern "C"
