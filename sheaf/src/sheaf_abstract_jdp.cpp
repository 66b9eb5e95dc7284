/*
 * sheaf_abstract_jdp.cpp - the shared-attribute object behind every job,
 * document, page range and page cell, and what those four types share.
 *
 * The thirty shared settings live in one object of type
 * "SHEAF_ABSTRACT_JDP" that stands as parent behind their owner. get and
 * set reach it along the chain when the owner's own table does not know a
 * name; it takes its prefix off the name and looks the rest up.
 */
#include "abstract_jdp_info.h"
#include "sheaf_jdp_internal.h"

#include <cstdlib>
#include <cstring>

namespace sheaf {

const char kJobTicketType[] = "SHEAF_JOB_TICKET";
const char kAbstractJdpType[] = "SHEAF_ABSTRACT_JDP";
const char kJobType[] = "SHEAF_JOB";
const char kDocumentType[] = "SHEAF_DOCUMENT";
const char kPageRangeType[] = "SHEAF_PAGE_RANGE";
const char kPageCellType[] = "SHEAF_PAGE_CELL";

} // namespace sheaf

namespace {

using sheaf::Rule;

constexpr double kUnsetNumber = -1.0;
const char kNumberUpText[] = "Attempted to set %s to %i. Must be a value greater than 0.\n";

/* Keyed by the name without prefix. */
const Rule kSharedRules[] = {
    sheaf::noSpaces("number-up-distribution", sheaf::kSpacesText),
    sheaf::notBlank("output-bin-name"),
    sheaf::intRange("number-up-x", kNumberUpText, 0),
    sheaf::intRange("number-up-y", kNumberUpText, 0),
};

/* Scan-box corners: >= 0, or -1 for not set. */
const char *const kScanBoxRows[] = {"number-up-scb-lower-left-x", "number-up-scb-lower-left-y",
                                    "number-up-scb-upper-right-x", "number-up-scb-upper-right-y"};

const sheaf::TypeDesc kJdp = {sheaf::kAbstractJdpType,
                              abstract_jdp_info,
                              abstract_jdp_infoRows,
                              sizeof(sheaf_abstract_jdp_s),
                              nullptr,
                              nullptr, /* checked by setJDPAttrValue under the prefix-free name */
                              destroyAbstractJDP,
                              getJDPAttrValue,
                              setJDPAttrValue,
                              nullptr, /* cloned through its owner */
                              compareAbstractJDP};

/* The row a name reads, as getJDPAttrValue finds it. */
const char *jdpRowName(void *data, const char *name) {
    return removePrefix(static_cast<sheaf_abstract_jdp_s *>(data)->prefix, name);
}

/* The rules of a key, run as rules of the full name so that their traces
 * name the attribute as the client did. */
int runSharedRules(const char *key, const char *name, sheaf_int_attr_s *attr) {
    for (Rule rule : kSharedRules) {
        if (std::strcmp(rule.attr, key) != 0) continue;
        rule.attr = name;
        int status = sheaf::runRules(&rule, 1, name, attr);
        if (status != SHEAF_OK) return status;
    }
    return SHEAF_OK;
}

int checkShared(const char *key, const char *name, sheaf_int_attr_s *attr) {
    int status = runSharedRules(key, name, attr);
    if (status != SHEAF_OK || !sheaf::holdsValue(attr)) return status;
    double d = 0.0;
    for (const char *row : kScanBoxRows) {
        if (std::strcmp(key, row) != 0 || !sheaf::firstNumber(attr, &d) ||
            !(d < 0 && d != kUnsetNumber))
            continue;
        sheaf_trace("Attempted to set %s to %f. Must be a value greater than or equal to 0.\n",
                    name, d);
        return SHEAF_ERR_INVALID;
    }
    return SHEAF_OK;
}

} // namespace

namespace sheaf {

int typeNewShared(const TypeDesc &d, const char *prefix, sheaf_int_object_s **out) {
    if (!out) return SHEAF_ERR_INVALID;
    sheaf_int_object_s *shared = nullptr;
    int status = newAbstractJDP(&shared, prefix);
    if (status != SHEAF_OK) return status;
    sheaf_int_object_s *obj = nullptr;
    status = typeNew(d, &obj);
    if (status != SHEAF_OK) {
        destroy(shared);
        return status;
    }
    setParent(obj, shared);
    *out = obj;
    return SHEAF_OK;
}

int typeCloneShared(const TypeDesc &d, sheaf_int_object_s **out, sheaf_int_object_s *src,
                    int (*make)(sheaf_int_object_s **fresh)) {
    if (!out) return SHEAF_ERR_INVALID;
    *out = nullptr;
    sheaf_int_object_s *copy = nullptr;
    int status = typeClone(d, &copy, src, make);
    if (status != SHEAF_OK) return status;
    status = cloneAbstractJDP(copy, src);
    if (status != SHEAF_OK) {
        destroy(copy);
        return status;
    }
    *out = copy;
    return SHEAF_OK;
}

int typeCompareShared(const TypeDesc &d, sheaf_int_object_s *a, sheaf_int_object_s *b) {
    if (typeCompare(d, a, b) != 0) return 1;
    if (!getParent(a) || !getParent(b)) return 1;
    return compareObject(getParent(a), getParent(b));
}

int typeAttributesShared(const TypeDesc &d, const char *prefix, char ***names) {
    return genericGetAttributesExt(d.table, d.rows, names, getJDPAttributes, prefix);
}

int setEveryPage(sheaf_int_object_s *obj, const char *name) {
    sheaf_int_range_s *pages = nullptr;
    int status = newRange(&pages, 0, -1);
    if (status != SHEAF_OK) return status;
    status = setObjectAttribute(obj, name, pages);
    if (status != SHEAF_OK) destroyRange(pages);
    return status;
}

int extensionCompare(const sheaf_extension_entry_s *table, sheaf_int_object_s *a,
                     sheaf_int_object_s *b) {
    return table[0].compare ? table[0].compare(a, b) : 0;
}

void keepUnsetRows(sheaf_int_object_s *src, sheaf_int_object_s *copy, const char *const *names) {
    for (int i = 0; names[i]; ++i) {
        sheaf_int_attr_s *value = get(src, names[i]);
        /* holds no object, so nothing changes hands */
        if (value && !holdsValue(value)) set(copy, value);
        destroyAttribute(value);
    }
}

sheaf_int_object_s *baseObject(sheaf_int_object_s *obj, const char *type) {
    for (sheaf_int_object_s *o = obj; o; o = getParent(o)) {
        if (!getIsExtension(o) && isValid(o, type)) return o;
    }
    return nullptr;
}

int putExtensions(const char *type, const sheaf_extension_entry_s *table, sheaf_int_object_s *base,
                  sheaf_int_object_s **top, const char *fail_text) {
    *top = base;
    if (!table[0].create) return SHEAF_OK;
    if (createExtensionObjects(type, top, table, base) == SHEAF_OK) return SHEAF_OK;
    sheaf_trace("%s", fail_text);
    *top = nullptr;
    return SHEAF_ERR_MEMORY;
}

} // namespace sheaf

extern "C" {

/*
 * newAbstractJDP() - a shared-attribute object for an owner addressed with
 * prefix ("job-", "document-", "page-range-", "page-cell-").
 *
 * The prefix is a static text and is not copied.
 */
SHEAF_API int newAbstractJDP(sheaf_int_object_s **out, const char *prefix) {
    if (!out) return SHEAF_ERR_INVALID;
    sheaf::registerRowReader(getJDPAttrValue, abstract_jdp_info, jdpRowName);
    sheaf_int_object_s *obj = nullptr;
    int status = sheaf::typeNew(kJdp, &obj);
    if (status != SHEAF_OK) return status;
    static_cast<sheaf_abstract_jdp_s *>(getData(obj))->prefix = prefix;
    *out = obj;
    return SHEAF_OK;
}

/* destroyAbstractJDP() - destroy operation: frees the shared settings. */
SHEAF_API void destroyAbstractJDP(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kJdp, obj, "destroyAbstractJDP");
}

/*
 * getJDPAttrValue() - get operation: the row of the name without the
 * prefix, in an attribute named as asked ("job-media").
 */
SHEAF_API sheaf_int_attr_s *getJDPAttrValue(void *data, const char *name) {
    if (!data) return nullptr;
    return genericGet(abstract_jdp_info, data, jdpRowName(data, name), name);
}

/*
 * setJDPAttrValue() - set operation: checks and stores under the name
 * without the prefix; 3 for a name no shared row has.
 */
SHEAF_API int setJDPAttrValue(void *data, sheaf_int_attr_s *attr) {
    if (!data || !attr) return SHEAF_ERR_INVALID;
    const char *key = removePrefix(static_cast<sheaf_abstract_jdp_s *>(data)->prefix, attr->name);
    genericInitAttr(abstract_jdp_info, key, attr);
    int status = checkShared(key, attr->name, attr);
    if (status != SHEAF_OK) return status;
    resetIterator(attr);
    return genericSet(abstract_jdp_info, data, key, attr);
}

/* compareAbstractJDP() - 0 when the shared settings of both chains are equal. */
SHEAF_API int compareAbstractJDP(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kJdp, a, b);
}

/*
 * cloneAbstractJDP() - copy the shared settings that read as set from
 * source's chain into target's (objects through their clone operations).
 */
SHEAF_API int cloneAbstractJDP(sheaf_int_object_s *target, sheaf_int_object_s *source) {
    return genericClone(abstract_jdp_info, source, target);
}

/* getJDPAttributes() - the 30 shared names without prefix, in table order. */
SHEAF_API int getJDPAttributes(char ***names) {
    return sheaf::typeAttributes(kJdp, names);
}

} // extern "C"
