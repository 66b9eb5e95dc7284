/*
 * sheaf_modified.cpp - modification records: one entry of a job's
 * modification history (when, by whom, in which project, of which kind,
 * and the attribute as it was set).
 *
 * Unlike other attributes, the record's attribute owns its objects and
 * value records: the record is their only holder.
 */
#include "sheaf_internal.h"

#include <cstdlib>
#include <cstring>

namespace {

const int kNoModifiedType = 0;

/* What the trace of a refused text calls the record's fields. */
const char kModifiedBy[] = "modified-by";
const char kProjectID[] = "project-id";
const char kProjectVersion[] = "project-version";

/* True for the value types whose values an attribute only lends. */
bool holdsLentValues(const sheaf_int_attr_s *attr) {
    switch (sheaf::vtype(attr->value_type)) {
    case sheaf::VType::Object:
    case sheaf::VType::Range:
    case sheaf::VType::DateTime:
    case sheaf::VType::RGB:
    case sheaf::VType::TimePeriod:
    case sheaf::VType::Modified:
    case sheaf::VType::StartPage:
        return true;
    default:
        return false;
    }
}

/* Frees an attribute together with the objects and value records it
 * holds; texts and integer cells go with destroyAttribute itself. */
void destroyOwnedAttribute(sheaf_int_attr_s *attr) {
    if (!attr) return;
    if (holdsLentValues(attr)) {
        resetIterator(attr);
        while (hasNextValue(attr)) {
            void *value = nextValue(attr);
            if (value) freeValue(value, attr->value_type);
        }
    }
    destroyAttribute(attr);
}

/* Replaces a text field with a copy of text; a missing or empty text
 * leaves the field none. 1 when the copy cannot be made (field none); 2
 * for a text that is not UTF-8 (field unchanged). The copy is made before
 * the old text is freed, since text may be the field's own as the getters
 * lend it. */
int replaceText(char **field, const char *name, const char *text) {
    int status = sheaf::checkText(name, text);
    if (status != SHEAF_OK) return status;
    char *copy = nullptr;
    if (text && *text) {
        copy = sheaf::copyText(text);
        if (!copy) {
            std::free(*field);
            *field = nullptr;
            return SHEAF_ERR_MEMORY;
        }
    }
    std::free(*field);
    *field = copy;
    return SHEAF_OK;
}

/* Texts present on both sides and different. */
bool bothDiffer(const char *a, const char *b) {
    return a && b && std::strcmp(a, b) != 0;
}

} // namespace

extern "C" {

/*
 * newModified - a new record of the date-time and author.
 *
 * The record takes the date-time over (none allowed) once it returns 0;
 * the author is copied (an empty text means none). 2 when out is none or
 * the author is not UTF-8, 1 out of memory.
 */
SHEAF_API int newModified(sheaf_int_modified_s **out, sheaf_int_date_time_s *dt,
                          const char *modified_by) {
    if (!out) return SHEAF_ERR_INVALID;
    auto *m = static_cast<sheaf_int_modified_s *>(std::calloc(1, sizeof(sheaf_int_modified_s)));
    if (!m) return SHEAF_ERR_MEMORY;
    int status = replaceText(&m->modified_by, kModifiedBy, modified_by);
    if (status != SHEAF_OK) {
        std::free(m);
        return status;
    }
    m->date_time = dt;
    m->modified_type = kNoModifiedType;
    *out = m;
    return SHEAF_OK;
}

/*
 * destroyModified - frees the record with its texts, date-time, attribute
 * and the attribute's objects and value records; nothing for none.
 */
SHEAF_API void destroyModified(sheaf_int_modified_s *m) {
    if (!m) return;
    std::free(m->modified_by);
    destroyDateTime(m->date_time);
    std::free(m->project_id);
    std::free(m->project_version);
    destroyOwnedAttribute(m->attribute);
    std::free(m);
}

/*
 * setDateTime - destroys the current date-time and takes dt over; 2 for
 * no record.
 */
SHEAF_API int setDateTime(sheaf_int_modified_s *m, sheaf_int_date_time_s *dt) {
    if (!m) return SHEAF_ERR_INVALID;
    if (m->date_time != dt) destroyDateTime(m->date_time);
    m->date_time = dt;
    return SHEAF_OK;
}

/*
 * getDateTime - the date-time, lent; none for none.
 */
SHEAF_API sheaf_int_date_time_s *getDateTime(const sheaf_int_modified_s *m) {
    return m ? m->date_time : nullptr;
}

/*
 * setModifiedBy, setProjectID, setProjectVersion - replace the text with
 * a copy; a missing or empty text removes it. 1 when the copy cannot be
 * made (the text is then none), 2 for no record or a text that is not
 * UTF-8 (the text is then unchanged).
 */
SHEAF_API int setModifiedBy(sheaf_int_modified_s *m, const char *text) {
    return m ? replaceText(&m->modified_by, kModifiedBy, text) : SHEAF_ERR_INVALID;
}

SHEAF_API int setProjectID(sheaf_int_modified_s *m, const char *text) {
    return m ? replaceText(&m->project_id, kProjectID, text) : SHEAF_ERR_INVALID;
}

SHEAF_API int setProjectVersion(sheaf_int_modified_s *m, const char *text) {
    return m ? replaceText(&m->project_version, kProjectVersion, text) : SHEAF_ERR_INVALID;
}

/*
 * getModifiedBy, getProjectID, getProjectVersion - the text, lent; none
 * when not given.
 */
SHEAF_API const char *getModifiedBy(const sheaf_int_modified_s *m) {
    return m ? m->modified_by : nullptr;
}

SHEAF_API const char *getProjectID(const sheaf_int_modified_s *m) {
    return m ? m->project_id : nullptr;
}

SHEAF_API const char *getProjectVersion(const sheaf_int_modified_s *m) {
    return m ? m->project_version : nullptr;
}

/*
 * setModifiedType - stores the kind of modification (0 not given); 2 for
 * no record.
 */
SHEAF_API int setModifiedType(sheaf_int_modified_s *m, int type) {
    if (!m) return SHEAF_ERR_INVALID;
    m->modified_type = type;
    return SHEAF_OK;
}

/*
 * getModifiedType - the kind of modification; 0 for none.
 */
SHEAF_API int getModifiedType(const sheaf_int_modified_s *m) {
    return m ? m->modified_type : kNoModifiedType;
}

/*
 * setModifiedAttribute - stores the attribute; the record owns it and its
 * objects and value records from then on. A previous attribute is freed
 * with its values. 2 for no record or an attribute holding a text that is
 * not UTF-8; the attribute then stays the caller's.
 */
SHEAF_API int setModifiedAttribute(sheaf_int_modified_s *m, sheaf_int_attr_s *attr) {
    if (!m) return SHEAF_ERR_INVALID;
    int status = sheaf::checkTexts(attr);
    if (status != SHEAF_OK) return status;
    if (m->attribute != attr) destroyOwnedAttribute(m->attribute);
    m->attribute = attr;
    return SHEAF_OK;
}

/*
 * getModifiedAttribute - the attribute, lent; none for none.
 */
SHEAF_API sheaf_int_attr_s *getModifiedAttribute(const sheaf_int_modified_s *m) {
    return m ? m->attribute : nullptr;
}

/*
 * cloneModified - an independent copy, its attribute's objects and value
 * records copied too.
 *
 * 2 when out or the record is none; 1 when memory runs out or a value
 * cannot be copied, and nothing is handed out.
 */
SHEAF_API int cloneModified(sheaf_int_modified_s **out, const sheaf_int_modified_s *m) {
    if (!out || !m) return SHEAF_ERR_INVALID;
    *out = nullptr;
    sheaf_int_modified_s *copy = nullptr;
    if (newModified(&copy, nullptr, nullptr) != SHEAF_OK) return SHEAF_ERR_MEMORY;
    if (m->attribute) {
        sheaf_int_attr_s *attr = nullptr;
        int rc = cloneAttribute(&attr, m->attribute);
        copy->attribute = attr;
        if (rc != SHEAF_OK) {
            destroyModified(copy);
            return SHEAF_ERR_MEMORY;
        }
    }
    if (m->date_time && cloneDateTime(&copy->date_time, m->date_time) != SHEAF_OK) {
        destroyModified(copy);
        return SHEAF_ERR_MEMORY;
    }
    copy->modified_type = m->modified_type;
    if (setModifiedBy(copy, m->modified_by) != SHEAF_OK ||
        setProjectID(copy, m->project_id) != SHEAF_OK ||
        setProjectVersion(copy, m->project_version) != SHEAF_OK) {
        destroyModified(copy);
        return SHEAF_ERR_MEMORY;
    }
    *out = copy;
    return SHEAF_OK;
}

/*
 * compareModified - 0 when equal, else 1.
 *
 * Date-times, attributes and types must be equal; texts differ when both
 * are present and different. A project id or version on one side only
 * differs; an author on one side only does not.
 */
SHEAF_API int compareModified(const sheaf_int_modified_s *a, const sheaf_int_modified_s *b) {
    if (!a || !b) return a == b ? 0 : 1;
    if (compareDateTime(a->date_time, b->date_time) != 0) return 1;
    if (attributesEqual(a->attribute, b->attribute) != 1) return 1;
    if (a->modified_type != b->modified_type) return 1;
    if (bothDiffer(a->modified_by, b->modified_by) || bothDiffer(a->project_id, b->project_id) ||
        bothDiffer(a->project_version, b->project_version))
        return 1;
    if (!a->project_id != !b->project_id || !a->project_version != !b->project_version) return 1;
    return 0;
}

/*
 * setModificationsAttribute - sets a NULL-terminated list of records (none
 * for no value) in an object.
 *
 * On 0 the object owns the records; otherwise they stay the caller's.
 */
SHEAF_API int setModificationsAttribute(sheaf_int_object_s *obj, const char *name,
                                        sheaf_int_modified_s **records) {
    return sheaf::setMany(obj, name, VT_MODIFIED, reinterpret_cast<void *const *>(records));
}

} // extern "C"
